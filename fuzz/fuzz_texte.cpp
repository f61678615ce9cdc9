// Arbitrary bytes as a plain-text file: lireTexte gives an empty text or
// lines that each end with CR LF, at most 32,000 characters, and reading its
// own result gives it back.

#include "calcfile/codec.h"
#include "verifier.h"

#include <cstdint>

using namespace calcfile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille) {
    const std::string_view octets(reinterpret_cast<const char *>(donnees), taille);
    const auto lecture = lireTexte(octets);
    const auto &texte = lecture.texte;
    if (lecture.tropVolumineux) {
        VERIFIER(texte.empty());
        VERIFIER(taille > MaxCaracteresTexte / 2);
        return 0;
    }
    VERIFIER(texte.size() <= MaxCaracteresTexte);
    VERIFIER(texte.empty() == octets.empty());
    VERIFIER(texte.empty() || texte.ends_with("\r\n"));
    // No CR is left without its LF; the bytes other than CR are kept.
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '\r')
            VERIFIER(i + 1 < texte.size() && texte[i + 1] == '\n');
    }
    if (octets.find('\r') == std::string_view::npos && !octets.empty())
        VERIFIER(texte.substr(0, texte.size() - 2) == octets);

    const auto relecture = lireTexte(texte);
    VERIFIER(!relecture.tropVolumineux);
    VERIFIER(relecture.texte == texte);
    return 0;
}
