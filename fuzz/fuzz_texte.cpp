// Arbitrary bytes as a plain-text file: lireTexteBrut gives an empty text and
// a reason, or lines that each end with CR LF and fit a calculator file, with
// no code 0; writing the text back in the form it was read in and reading
// that again gives the same text.

#include "calcfile/textebrut.h"
#include "verifier.h"

#include <cstdint>

using namespace calcfile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille) {
    const std::string_view octets(reinterpret_cast<const char *>(donnees), taille);
    for (const bool octetParOctet : {false, true}) {
        const auto lecture = lireTexteBrut(octets, octetParOctet);
        const auto &texte = lecture.texte;
        if (!lecture.ok()) {
            VERIFIER(texte.empty());
            VERIFIER(!octetParOctet || lecture.tropVolumineux);
            continue;
        }
        VERIFIER(!lecture.tropVolumineux);
        VERIFIER(!octetParOctet || lecture.forme == FormeTexte::Octets);
        VERIFIER(tientDansFichier(texte));
        VERIFIER(texte.find('\0') == std::string::npos);
        VERIFIER(texte.empty() || texte.ends_with("\r\n"));
        if (lecture.forme == FormeTexte::Octets) {
            // Every CR and LF byte ended a line: none is left unpaired.
            for (std::size_t i = 0; i < texte.size(); ++i) {
                if (texte[i] == '\r')
                    VERIFIER(i + 1 < texte.size() && texte[i + 1] == '\n');
                if (texte[i] == '\n')
                    VERIFIER(i > 0 && texte[i - 1] == '\r');
            }
        }

        const std::string fichier = ecrireTexteBrut(texte, lecture.forme);
        const auto relecture = lireTexteBrut(fichier, octetParOctet);
        VERIFIER(relecture.ok());
        VERIFIER(relecture.texte == texte);
        VERIFIER(relecture.zerosOtes == 0);
        // A UTF-8 text of the ASCII range alone is written as plain ASCII,
        // which reads back byte for byte to the same codes.
        VERIFIER(relecture.forme == lecture.forme || relecture.forme == FormeTexte::Octets);
    }
    return 0;
}
