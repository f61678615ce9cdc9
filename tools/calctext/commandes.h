#pragma once
// calctext: packs plain texts into calculator text files and back, for
// people who build their texts with scripts.
//
//   calctext creer [--octets] [--dossier D] [--variable V] INPUT OUTPUT
//   calctext extraire [--octets] INPUT OUTPUT
//   calctext decrire FILE
//   calctext apercu [--modele 89|92] [--echelle N] INPUT OUTPUT.png
//
// "-" as a file names standard input or output.
//
// Plain text is read and written as the editor does (UTF-8 when the file is
// UTF-8, else byte for byte; extraire writes UTF-8); --octets keeps to one
// byte per calculator code. The English names of the first versions (pack,
// unpack, info, --bytes, --folder, --name, --help) still work.
//
// Exit status: 0 done, 1 input refused (one line on the error stream, no
// output file), 2 usage error.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace calctext {

constexpr int Succes = 0;
constexpr int Refus = 1;
constexpr int Usage = 2;

// Runs one command; `arguments` excludes the program's name. "-" names
// `entree` where the command reads a file and `sortie` where it writes one;
// without `entree`, standard input.
int executer(const std::vector<std::string> &arguments, std::istream &entree, std::ostream &sortie,
             std::ostream &erreurs);
int executer(const std::vector<std::string> &arguments, std::ostream &sortie,
             std::ostream &erreurs);

} // namespace calctext
