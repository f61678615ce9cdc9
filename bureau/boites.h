#pragma once
// The modal boxes that every program shows: messages and the file dialogs.
// A program's own interface derives from this one, virtually, and adds its
// questions; its Qt form then takes these boxes from BoitesQt, and tests
// answer them with a scripted double.

#include <QString>
#include <QStringList>

namespace bureau {

class Boites {
public:
    enum class Icone { Aucune, Information, Question, Avertissement, Critique };

    // What a file dialog is asked for.
    struct DemandeFichier {
        // The folder it opens in: empty, the current one (or the proposed
        // name's); a folder that no longer exists, the home folder.
        QString dossier{};
        // The proposed name; a path chooses the folder too.
        QString nom{};
        // Filters in Qt form ("Fichier texte TI-89 (*.89T)") and the one
        // selected, 0-based.
        QStringList filtres{};
        int filtre = 0;
        // Save dialog: asks before replacing an existing file.
        bool confirmerRemplacement = true;
        // Save dialog: a name typed without an extension gets the selected
        // filter's, when the filter names exactly one.
        bool completerExtension = true;
        // The title, what the dialog is for ("Importer", "Exporter en PDF");
        // empty, "Ouvrir" or "Enregistrer sous".
        QString titre{};
    };

    // What a file dialog answers: the chosen path, empty when cancelled, and
    // the filter selected at that moment (0-based).
    struct ChoixFichier {
        QString chemin{};
        int filtre = 0;
    };

    virtual ~Boites() = default;

    // A message with an OK button, titled with the program's name unless a
    // title is given.
    virtual void message(const QString &texte, Icone icone = Icone::Aucune,
                         const QString &titre = QString()) = 0;

    virtual ChoixFichier ouvrirFichier(const DemandeFichier &demande) = 0;
    virtual ChoixFichier enregistrerFichier(const DemandeFichier &demande) = 0;
};

} // namespace bureau
