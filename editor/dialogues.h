#pragma once
// Every modal box of the editor goes through this interface: the program uses
// the Qt implementation, tests a scripted double.

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

class Dialogues {
public:
    enum class Reponse { Oui, Non, Annuler, Ok };
    enum class Icone { Aucune, Information, Question, Avertissement, Critique };

    virtual ~Dialogues() = default;

    // A message with an OK button, titled "Quillet" unless a title is given.
    virtual void message(const QString &texte, Icone icone = Icone::Aucune,
                         const QString &titre = QString()) = 0;
    // Yes, No and Cancel; closing the box answers Annuler.
    virtual Reponse questionOuiNonAnnuler(const QString &texte) = 0;
    // An input box with a proposed answer; an empty string when cancelled.
    virtual QString saisie(const QString &invite, const QString &proposition) = 0;

    // File dialogs: filters in Qt form ("Fichier TI-89 (*.89T)"), 0-based filter index
    // in and out; an empty path when cancelled.
    struct ChoixFichier {
        QString chemin;
        int filtre = 0;
    };
    virtual ChoixFichier ouvrirFichier(const QString &dossier, const QStringList &filtres,
                                       int filtre) = 0;
    virtual ChoixFichier enregistrerFichier(const QString &dossier, const QString &nom,
                                            const QStringList &filtres, int filtre) = 0;

    // The colour dialog, opening on `initiale`; nothing when cancelled.
    virtual std::optional<QColor> choisirCouleur(const QColor &initiale) = 0;
    // A folder chooser over the file system, opening in `dossier`; an empty
    // path when cancelled.
    virtual QString choisirDossier(const QString &dossier) = 0;
};
