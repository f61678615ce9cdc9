#pragma once
// calctext: packs plain texts into calculator text files and back, for
// people who build their texts with scripts.
//
//   calctext pack [--folder F] [--name V] INPUT OUTPUT
//   calctext unpack INPUT OUTPUT
//   calctext info FILE
//   calctext apercu [--modele 89|92] [--echelle N] INPUT OUTPUT.png
//
// Exit status: 0 done, 1 input refused (one line on the error stream, no
// output file), 2 usage error.

#include <ostream>
#include <string>
#include <vector>

namespace calctext {

constexpr int Succes = 0;
constexpr int Refus = 1;
constexpr int Usage = 2;

// Runs one command; `arguments` excludes the program's name.
int executer(const std::vector<std::string> &arguments, std::ostream &sortie,
             std::ostream &erreurs);

} // namespace calctext
