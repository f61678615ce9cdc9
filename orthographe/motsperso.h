#pragma once
// The personal word list: words the user added to the dictionary, one per
// line in UTF-8, in a file beside the settings. Several windows may add to
// it at once: a word is added at the end of the list as it is on the disk
// then, under a lock, and a list that cannot be read whole is never written.

#include <QSet>
#include <QString>

namespace orthographe {

// The list's file in the folder of the settings file `fichierReglages`.
QString cheminMotsPersonnels(const QString &fichierReglages);

// The longest list read; a longer one is left as it is.
constexpr qsizetype LimiteMotsPersonnels = 4 * 1024 * 1024;

struct ListePersonnelle {
    // Each non-empty line, spaces around it removed: of the part read when
    // the list is too long, the lines in UTF-8 when some are not.
    QSet<QString> mots;
    // Why no word will be added to the file (French); empty when words may
    // be, and when there is no list yet.
    QString probleme;
};

// The list at `chemin`. Only a regular file is read: a pipe or a device
// could hold the caller for ever.
ListePersonnelle lireListePersonnelle(const QString &chemin);

// The words of the list at `chemin` (lireListePersonnelle's).
QSet<QString> lireMotsPersonnels(const QString &chemin);

struct AjoutPersonnel {
    QSet<QString> mots; // the list as read before adding, `mot` included
    QString raison;     // empty when `mot` is in the file, else why not (French)
};

// Adds `mot` to the list at `chemin` unless it holds it already: the list is
// read again under a lock and the word written at its end, so that the words
// other windows added stay. A list that cannot be read whole or is no UTF-8
// is left alone; the folder is made when needed.
AjoutPersonnel ajouterMotPersonnel(const QString &chemin, const QString &mot);

} // namespace orthographe
