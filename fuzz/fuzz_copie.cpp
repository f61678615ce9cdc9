// Arbitrary bytes as a recovery copy: the reader must never read out of
// bounds, and a copy it accepts, written again, must be the same bytes and
// read back to the same text and record.

#include "editor/document/recuperation.h"
#include "verifier.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille) {
    const std::string_view octets(reinterpret_cast<const char *>(donnees), taille);
    QString raison;
    const auto copie = quillet::lireCopie(octets, &raison);
    VERIFIER(copie.has_value() == raison.isEmpty());
    if (copie) {
        const std::string forme = quillet::formeCopie(*copie);
        const auto relue = quillet::lireCopie(forme);
        VERIFIER(relue && *relue == *copie);
    }
    return 0;
}
