#pragma once
// Every modal box of the converter goes through this interface: the window
// uses the Qt implementation, the command line without a display the console
// one, tests a scripted double.

#include <QString>
#include <QStringList>

namespace shuttle {

class Dialogues {
public:
    enum class Reponse { Oui, Non };
    enum class Icone { Aucune, Information, Question, Avertissement, Critique };

    virtual ~Dialogues() = default;

    // A message with an OK button, titled "Shuttle" unless a title is given.
    virtual void message(const QString &texte, Icone icone = Icone::Aucune,
                         const QString &titre = QString()) = 0;
    // Yes and No, titled "Shuttle"; closing the box answers Non.
    virtual Reponse questionOuiNon(const QString &texte) = 0;

    // File dialogs starting from a proposed name, with filters in Qt form
    // ("Fichier V200 (*.v2t)"). The chosen path, or an empty string when
    // cancelled. The save dialog asks nothing about overwriting.
    virtual QString ouvrirFichier(const QString &nom, const QStringList &filtres) = 0;
    virtual QString enregistrerFichier(const QString &nom, const QStringList &filtres) = 0;
};

// The title of the converter's own messages.
inline const QString TitreProgramme = QStringLiteral("Shuttle");

} // namespace shuttle
