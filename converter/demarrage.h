#pragma once
// The converter's start: the window when the command line is empty, else the
// conversion of the TI-92 Plus file it names into a Voyage 200 file beside it
// (of a Voyage 200 file, ".v2t", into a TI-92 Plus file).

#include "convertisseur.h"

#include <QString>
#include <QStringList>

namespace shuttle {

// The arguments joined with single spaces.
QString ligneDeCommande(const QStringList &arguments);

// The source file that a non-empty command line names: the whole line when it
// names an existing file (a path with spaces), else its first word, taken
// relative to `dossierCourant` (the folder the command runs in, as for every
// command here) unless it starts with "/", with ".9xt" appended when its file
// part holds no ".".
QString sourceDeLigne(const QString &ligne, const QString &dossierCourant);

// Whether Qt can show windows: a display is named in the environment or the
// platform is chosen explicitly (QT_QPA_PLATFORM or a "-platform" argument).
bool affichageDisponible(const QStringList &arguments);

// Exit status of a command-line conversion: 0 converted, 1 refused or failed,
// 2 declined.
int codeSortie(Resultat resultat);

// The whole program; returns its exit status.
int demarrer(int argc, char **argv);

} // namespace shuttle
