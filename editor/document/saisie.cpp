/*
 * Turns incoming text into the display characters the widget holds, in one pass from left to
 * right. Each character meets the tests in a fixed order: line breaks, the pictures of CR and LF,
 * a macron joining the letter before it, characters that have a code, and last the substitution by
 * nearest codes. Lone pictures are counted and substitutions listed in the Saisie returned, beside
 * the text.
 */
#include "saisie.h"

#include "editor/document/affichage.h"

#include "charset/display.h"

#include <string>

namespace quillet {

namespace {

constexpr QChar Saut = QChar::ParagraphSeparator;
constexpr QChar FigureCR = QChar(0x240D); // ␍
constexpr QChar FigureLF = QChar(0x240A); // ␊

} // namespace

QString remplacant(char32_t c, charset::Substitutions &substitutions) {
    std::string codes;
    charset::ajouterCaractere(codes, c, substitutions);
    return versAffichage(codes);
}

Saisie filtrerSaisie(QStringView texte, bool sautsDeLigne) {
    Saisie saisie;
    saisie.garde.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (sautsDeLigne && (c == u'\r' || c == u'\n' || c == Saut || c == QChar::LineSeparator)) {
            // Steps over the LF, so that a pasted CR LF gives one break and not two.
            if (c == u'\r' && i + 1 < texte.size() && texte.at(i + 1) == u'\n')
                ++i;
            saisie.garde += Saut;
            continue;
        }
        if (c == FigureCR || c == FigureLF) {
            if (c == FigureCR && i + 1 < texte.size() && texte.at(i + 1) == FigureLF)
                ++i; // the pair is one line break
            else
                ++saisie.seules;
            saisie.garde += Saut;
            continue;
        }
        // "x" and a combining macron, as other programs write x̄.
        if (c == QChar(charset::Macron) && !saisie.garde.isEmpty()) {
            const int lettre = codeDe(saisie.garde.back());
            if (const auto barre = lettre > 0
                                       ? charset::avecMacron(static_cast<unsigned char>(lettre))
                                       : std::nullopt) {
                saisie.garde.back() = glyphe(static_cast<char>(*barre));
                continue;
            }
        }
        // Code 0 ends a calculator text, so no text can hold it.
        if (codeDe(c) > 0) {
            saisie.garde += c;
            continue;
        }
        char32_t caractere = c.unicode();
        // A character beyond U+FFFF takes two QChars, read here as one so that the table gets the
        // whole character. A half without its partner goes on alone.
        if (c.isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate()) {
            caractere = QChar::surrogateToUcs4(c, texte.at(i + 1));
            ++i;
        }
        saisie.garde += remplacant(caractere, saisie.substitutions);
    }
    return saisie;
}

} // namespace quillet
