#pragma once
// calctext's commands over the link to the calculator:
//
//   calctext envoyer [--cable auto|silverlink|usb|virtuel] [--port N] FICHIER...
//   calctext recevoir [--cable ...] [--port N] [--modele 89|92p|92] DOSSIER\VARIABLE SORTIE
//   calctext liste [--cable ...] [--port N] [--modele 89|92p|92]
//
// Exit status as the other commands: 0 only when the calculator acknowledged
// everything, 1 a refusal or a failure of the link, 2 a usage error.

#include <ostream>
#include <string>
#include <vector>

namespace calctext {

// `arguments` starts with the command's name.
int envoyer(const std::vector<std::string> &arguments, std::ostream &sortie, std::ostream &erreurs);
int recevoir(const std::vector<std::string> &arguments, std::ostream &sortie,
             std::ostream &erreurs);
int liste(const std::vector<std::string> &arguments, std::ostream &sortie, std::ostream &erreurs);

// The lines these commands add to the usage and to the help.
extern const char *const UsageLiaison;
extern const char *const AideLiaison;

} // namespace calctext
