#pragma once
// Commands that bring texts from other writing tools to the calculator and
// check them before sending:
//
//   calctext importer [--modele 89|92p|92|v200] [--dossier D] [--variable V] ENTRÉE SORTIE
//   calctext verifier [--modele 89|92p|92|v200] FICHIER
//   calctext decouper [--taille N] [--modele 89|92p|92|v200] [--groupe] ENTRÉE NOM

#include <ostream>
#include <string>
#include <vector>

namespace calctext {

int importer(const std::vector<std::string> &args, std::ostream &sortie, std::ostream &erreurs);
int verifier(const std::vector<std::string> &args, std::ostream &sortie, std::ostream &erreurs);
int decouper(const std::vector<std::string> &args, std::ostream &sortie, std::ostream &erreurs);

// The lines of the usage and of the help that describe them.
extern const char *const UsageImportation;
extern const char *const AideImportation;

} // namespace calctext
