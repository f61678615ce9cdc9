#include "caracteres.h"

#include "charset/display.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace importation {

namespace {

// The nearest calculator characters of what the display table lacks, sorted
// by character.
constexpr std::pair<char16_t, std::string_view> Voisins[] = {
    {0x00A0, " "},    // no-break space
    {0x0152, "OE"},   // Œ
    {0x0153, "oe"},   // œ
    {0x02C6, "^"},    // modifier circumflex
    {0x02DC, "~"},    // small tilde
    {0x2002, " "},    // en space ... hair space
    {0x2003, " "},    //
    {0x2004, " "},    //
    {0x2005, " "},    //
    {0x2006, " "},    //
    {0x2007, " "},    //
    {0x2008, " "},    //
    {0x2009, " "},    //
    {0x200A, " "},    //
    {0x2010, "-"},    // hyphen
    {0x2011, "-"},    // non-breaking hyphen
    {0x2012, "-"},    // figure dash
    {0x2013, "-"},    // en dash
    {0x2014, "-"},    // em dash
    {0x2015, "-"},    // horizontal bar
    {0x2018, "'"},    // ‘
    {0x2019, "'"},    // ’
    {0x201A, "'"},    // ‚
    {0x201B, "'"},    // ‛
    {0x201C, "\""},   // “
    {0x201D, "\""},   // ”
    {0x201E, "\""},   // „
    {0x201F, "\""},   // ‟
    {0x2022, "\x7F"}, // bullet
    {0x2023, "\x7F"}, // triangular bullet
    {0x202F, " "},    // narrow no-break space
    {0x2032, "'"},    // prime
    {0x2033, "\""},   // double prime
    {0x2039, "<"},    // ‹
    {0x203A, ">"},    // ›
    {0x2043, "-"},    // hyphen bullet
    {0x205F, " "},    // medium mathematical space
    {0x2219, "\xB7"}, // bullet operator
    {0x25CF, "\x7F"}, // black circle
    {0x25E6, "\x7F"}, // white bullet
    {0x3000, " "},    // ideographic space
    {0xFB00, "ff"},   // ligatures
    {0xFB01, "fi"},   //
    {0xFB02, "fl"},   //
    {0xFB03, "ffi"},  //
    {0xFB04, "ffl"},  //
};

static_assert(std::is_sorted(std::begin(Voisins), std::end(Voisins),
                             [](const auto &a, const auto &b) { return a.first < b.first; }));

bool invisible(char16_t c) {
    return c == 0x00AD || c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060 || c == 0xFEFF ||
           c == 0xFFFC;
}

bool espace(char16_t c) {
    return c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029 || (c >= 0x80 && c < 0xA0);
}

} // namespace

void Remplacements::ajouter(char32_t c) {
    ++nombre;
    if (std::find(distincts.begin(), distincts.end(), c) == distincts.end())
        distincts.push_back(c);
}

void ajouterCodes(std::string &sortie, QStringView texte, Remplacements &remplacements) {
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t c = texte[i].unicode();
        if (c >= 0x20 && c < 0x7F) {
            sortie += static_cast<char>(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < texte.size() && texte[i + 1].isLowSurrogate()) {
            remplacements.ajouter(QChar::surrogateToUcs4(c, texte[i + 1].unicode()));
            sortie += '?';
            ++i;
            continue;
        }
        if (invisible(c))
            continue;
        if (espace(c)) {
            sortie += ' ';
            continue;
        }
        // Codes 0, 10 and 13 end a text or a line on the calculator: their
        // pictures stay outside the text like the characters no code shows.
        if (const auto code = charset::depuisUnicode(c);
            code && *code != 0 && *code != 10 && *code != 13) {
            sortie += static_cast<char>(*code);
            continue;
        }
        const auto voisin = std::lower_bound(std::begin(Voisins), std::end(Voisins), c,
                                             [](const auto &v, char16_t x) { return v.first < x; });
        if (voisin != std::end(Voisins) && voisin->first == c) {
            sortie += voisin->second;
            continue;
        }
        remplacements.ajouter(c);
        sortie += '?';
    }
}

} // namespace importation
