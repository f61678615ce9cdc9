#pragma once
// Commands that put a text on paper and on the web:
//
//   calctext pdf [--mise-en-page ecrans|document] [--modele 89|92] [--papier A4|Letter]
//                ENTRÉE SORTIE.pdf
//   calctext html ENTRÉE SORTIE.html
//
// They need no display: the PDF is painted on Qt's offscreen platform.

#include <ostream>
#include <string>
#include <vector>

namespace calctext {

int pdf(const std::vector<std::string> &args, std::ostream &sortie, std::ostream &erreurs);
int html(const std::vector<std::string> &args, std::ostream &sortie, std::ostream &erreurs);

// The lines of the usage and of the help that describe them.
extern const char *const UsageExportation;
extern const char *const AideExportation;

} // namespace calctext
