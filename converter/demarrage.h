#pragma once
// The converter's start: the window when the command line is empty, else the
// conversion of the TI-92 Plus file it names into a Voyage 200 file beside it
// (of a Voyage 200 file, ".v2t", into a TI-92 Plus file).

#include "convertisseur.h"

#include <QString>
#include <QStringList>

#include <iosfwd>
#include <optional>

namespace shuttle {

// The option that has a command-line conversion say its success, with the
// file written, as the window does (a desktop entry passes it: a person who
// opens a file with the converter sees what became of it). Without it, a
// script's conversion shows only refusals and the overwrite question.
inline const QString OptionMessage = QStringLiteral("--message");

// Takes OptionMessage out when it is the first argument; whether it was.
bool retirerOptionMessage(QStringList &arguments);

// The arguments joined with single spaces.
QString ligneDeCommande(const QStringList &arguments);

// The source file that a non-empty command line names, taken relative to
// `dossierCourant` (the folder the command runs in, as for every command
// here) unless it starts with "/". A name whose file part holds no "." is
// first looked for with ".9xt" appended, then as it stands. A line with a
// space is taken whole when it names a file so; otherwise its first word
// counts. When nothing exists, the first word with its ".9xt".
QString sourceDeLigne(const QString &ligne, const QString &dossierCourant);

// Whether Qt can show windows: the X server or Wayland compositor that the
// platform needs answers, or a platform that needs none is chosen explicitly
// (QT_QPA_PLATFORM or a "-platform" argument).
bool affichageDisponible(const QStringList &arguments);

// The program's arguments, names kept byte for byte (chemins.h).
QStringList argumentsDe(int argc, char **argv);

// The folder the command runs in, in the form of chemins.h.
QString dossierCourant();

// The answer to "-h", "--help" (the usage) or "--version" as the first
// argument, written to `sortie`: the exit status; nothing for other arguments.
std::optional<int> repondreOption(const QStringList &arguments, std::ostream &sortie);

// Exit status of a command-line conversion: 0 converted, 1 refused or failed,
// 2 declined.
int codeSortie(Resultat resultat);

// The whole program; returns its exit status.
int demarrer(int argc, char **argv);

} // namespace shuttle
