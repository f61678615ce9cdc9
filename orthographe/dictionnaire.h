#pragma once
// Where a French Hunspell dictionary lies on this system, and the encoding
// its files declare.

#include <QString>
#include <QStringList>

namespace orthographe {

// The Debian package that brings the French dictionary.
inline constexpr auto PaquetDictionnaire = "hunspell-fr";

// The folders searched by default: Hunspell's own and the older myspell ones.
QStringList dossiersDictionnaires();

// The two files of a dictionary; both empty when none was found.
struct Dictionnaire {
    QString affixes; // .aff
    QString mots;    // .dic
    bool trouve() const { return !affixes.isEmpty() && !mots.isEmpty(); }
};

// The first French dictionary of the folders, in their order: fr_FR, then
// fr, then any other French one (fr_BE, fr_CA...), the first by name.
Dictionnaire trouverDictionnaire(const QStringList &dossiers = dossiersDictionnaires());

} // namespace orthographe
