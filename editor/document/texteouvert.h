#pragma once
// A whole text that becomes the document at once: a file opened, a new
// document, an import, a text received from the calculator, a recovery copy
// restored. The document takes its codes without history, its record, and
// whether it already differs from its file.

#include "editor/document/fichiercourant.h"

#include <string>

namespace quillet {

struct TexteOuvert {
    std::string codes;      // calculator codes, a CR LF pair a line break
    FichierCourant fichier; // the record: file, title, calculator names
    bool modifie = false;   // not what its file holds (or no file holds it)
};

} // namespace quillet
