// Arbitrary bytes as a plain-text file, read for a calculator text or whole:
// lireTexteBrut gives an empty text and a reason, or a text with no code 0 and
// no lone CR or LF (for a calculator, lines that each end with CR LF and fit a
// file), every character that no code shows replaced; writing the text back
// in the form it was read in and reading that again gives the same text, with
// nothing left to replace. The same bytes as a file name come back whole
// through the byte-keeping codec, which keeps as bytes exactly what UTF-8
// does not read.

#include "calcfile/textebrut.h"
#include "charset/nomsfichiers.h"
#include "charset/utf8.h"
#include "verifier.h"

#include <cstdint>

using namespace calcfile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille) {
    const std::string_view octets(reinterpret_cast<const char *>(donnees), taille);
    const std::u16string nom = charset::nomDepuisOctets(octets);
    VERIFIER(charset::octetsDuNom(nom) == octets);
    bool gardes = false;
    for (std::size_t i = 0; i < nom.size(); ++i)
        gardes = gardes || charset::octetGarde(nom, i);
    VERIFIER(gardes != charset::estUtf8(octets));
    for (const Portee portee : {Portee::Calculatrice, Portee::Entiere}) {
        for (const bool octetParOctet : {false, true}) {
            const auto lecture = lireTexteBrut(octets, octetParOctet, portee);
            const auto &texte = lecture.texte;
            if (!lecture.ok()) {
                VERIFIER(texte.empty());
                VERIFIER(!octetParOctet || lecture.tropVolumineux);
                continue;
            }
            VERIFIER(!lecture.tropVolumineux);
            VERIFIER(!octetParOctet || lecture.forme == FormeTexte::Octets);
            VERIFIER(texte.find('\0') == std::string::npos);
            VERIFIER(fuzz::finsDeLigneAppariees(texte));
            VERIFIER(!octetParOctet || lecture.finsDeLigne == 0);
            if (portee == Portee::Calculatrice) {
                VERIFIER(tientDansFichier(texte));
                VERIFIER(texte.empty() || texte.ends_with("\r\n"));
            }

            const std::string fichier = ecrireTexteBrut(texte, lecture.forme, lecture.fins);
            const auto relecture = lireTexteBrut(fichier, octetParOctet, portee);
            VERIFIER(relecture.ok());
            VERIFIER(relecture.texte == texte);
            // The line ends it was written with, when it has any.
            VERIFIER(relecture.fins == lecture.fins || texte.find('\n') == std::string::npos);
            VERIFIER(relecture.zerosOtes == 0);
            VERIFIER(relecture.finsDeLigne == 0);
            VERIFIER(relecture.substitutions.vide());
            // A UTF-8 text of the ASCII range alone is written as plain ASCII,
            // which reads back byte for byte to the same codes.
            VERIFIER(relecture.forme == lecture.forme || relecture.forme == FormeTexte::Octets);
        }
    }
    return 0;
}
