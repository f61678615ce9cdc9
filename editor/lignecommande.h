#pragma once
// Quillet's command line: the whole argument text is the path of a file to
// open, except for the options that answer on the terminal and end the
// program (-h, --help, --version), alone on the line. "--" first makes the
// rest a path even when it reads like an option.

#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>

namespace quillet {

// The usage and the version, as `quillet --help` and `quillet --version`
// print them.
extern const char *const TexteAide;
QString texteVersionLigne();

// An option that answers on `sortie`: the exit code, 1 when the answer could
// not be written (a full disk, a closed pipe); nothing when the arguments
// name a file to open (or none).
std::optional<int> repondreOption(const QStringList &arguments, std::ostream &sortie);

// Where the path begins among the arguments (argv[0] being the program's):
// after a leading "--".
int debutChemin(int argc, const char *const *argv);

} // namespace quillet
