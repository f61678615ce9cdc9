/*
 * Turns UTF-16 text into calculator codes, one character at a time: printable ASCII is copied as
 * it is, and the rest goes through the shared table. Changes go into one report, and characters
 * lost to "?" are also counted apart.
 */
#include "caracteres.h"

#include <algorithm>

namespace importation {

namespace {

constexpr char16_t ImageLF = 0x240A;
constexpr char16_t ImageCR = 0x240D;

} // namespace

void Remplacements::ajouter(char32_t c) {
    ++nombre;
    if (std::find(distincts.begin(), distincts.end(), c) == distincts.end())
        distincts.push_back(c);
}

void ajouterCodes(std::string &sortie, QStringView texte, Remplacements &remplacements) {
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t unite = texte[i].unicode();
        if (unite >= 0x20 && unite < 0x7F) {
            sortie += static_cast<char>(unite);
            continue;
        }
        char32_t c = unite;
        if (QChar::isHighSurrogate(unite) && i + 1 < texte.size() &&
            texte[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(unite, texte[i + 1].unicode());
            ++i;
        }
        if (c == ImageLF || c == ImageCR) {
            sortie += '?';
            remplacements.rapport.noter(c, "?");
            remplacements.ajouter(c);
            continue;
        }
        // A higher total only says that `c` was changed, which a near character does too; the test
        // on `voisin` keeps the count to those lost.
        const std::size_t avant = remplacements.rapport.total();
        charset::ajouterCaractere(sortie, c, remplacements.rapport);
        if (remplacements.rapport.total() != avant && charset::voisin(c) == "?")
            remplacements.ajouter(c);
    }
}

} // namespace importation
