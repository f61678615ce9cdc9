#pragma once
// Where the editor finds its data files: the calculator font and the manual
// "manuel-fr.md".
//
// A program run from the build tree has them beside its executable; an
// installed one has them in share/quillet/ of its prefix, found from the
// executable's own folder (<prefix>/bin/../share/quillet/), so that any
// installation prefix works.

#include <QString>

namespace quillet {

// The folder of the installed data, relative to the program's folder.
inline constexpr char DossierDonneesInstallees[] = "../share/quillet";

// The absolute path of the data file `nom` for a program in `dossierProgramme`:
// beside the program when the file is there, else in the installed data
// folder. When the file is in neither place, the path returned is the one in
// the installed data folder if that folder exists, else the one beside the
// program: the place where the file was expected, for a message to name.
QString cheminDonnee(const QString &nom, const QString &dossierProgramme);

// The same for the running program.
QString cheminDonnee(const QString &nom);

} // namespace quillet
