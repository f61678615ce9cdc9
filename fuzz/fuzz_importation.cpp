// Arbitrary bytes as a Markdown or an HTML file (the first byte chooses),
// through the entry the programs use: the conversion ends, its markup has
// paired line ends, no code 0, and a length bounded by the input's.

#include "importation/correspondance.h"
#include "verifier.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille) {
    if (taille == 0)
        return 0;
    const auto format =
        (donnees[0] & 1) ? importation::Format::Html : importation::Format::Markdown;
    const std::string_view octets(reinterpret_cast<const char *>(donnees) + 1, taille - 1);
    const importation::Resultat r = importation::depuisFichier(octets, format);
    VERIFIER(!r.annule);
    VERIFIER(r.texte.find('\0') == std::string::npos);
    VERIFIER(fuzz::finsDeLigneAppariees(r.texte));
    // A heading of one character gets a whole title style: about 16 bytes.
    VERIFIER(r.texte.size() <= 16 * taille + 64);
    VERIFIER(!importation::resume(r).empty() ||
             (r.remplaces.nombre == 0 && r.images == 0 && r.ressources == 0 && r.coupes == 0));
    return 0;
}
