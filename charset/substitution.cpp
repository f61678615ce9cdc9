/*
 * Replaces characters that the calculator cannot show by near ones, and reports the changes in
 * French. ajouterCaractere takes one character at a time: it tries the macron pair, then the
 * display table, then voisin, and only this last step is recorded in Substitutions. The record
 * keeps one entry per distinct character with its count, plus a running total. phrase turns it
 * into a summary, using ligne for each entry and nomCaractere for characters that would be
 * invisible in it.
 */
#include "substitution.h"

#include "display.h"
#include "utf8.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

namespace charset {

namespace {

// One replacement rule. Empty codes mean that the character is dropped; a null nom means that it
// can be printed as it is.
struct Voisin {
    char32_t caractere;
    // Calculator codes, not display text: "\x7F" is code 127, shown as ◆.
    std::string_view codes;
    const char *nom; // for characters that do not show themselves
};

// The nearest calculator characters of what the display table lacks, sorted
// by character. The display table comes first: « », … and the accented
// letters that the calculator has keep their own codes.
constexpr Voisin Voisins[] = {
    {0x00A0, " ", "espace insécable"},
    {0x00AD, "", "trait d'union conditionnel"},
    {0x0152, "OE", nullptr},
    {0x0153, "oe", nullptr},
    {0x02C6, "^", nullptr},
    {0x02DC, "~", nullptr},
    {0x2002, " ", "espace demi-cadratin"},
    {0x2003, " ", "espace cadratin"},
    {0x2004, " ", "espace fine"},
    {0x2005, " ", "espace fine"},
    {0x2006, " ", "espace fine"},
    {0x2007, " ", "espace de chiffre"},
    {0x2008, " ", "espace de ponctuation"},
    {0x2009, " ", "espace fine"},
    {0x200A, " ", "espace ultrafine"},
    {0x200B, "", "espace sans chasse"},
    {0x200C, "", "antiliant sans chasse"},
    {0x200D, "", "liant sans chasse"},
    {0x2010, "-", nullptr},
    {0x2011, "-", "trait d'union insécable"},
    {0x2012, "-", nullptr},
    {0x2013, "-", nullptr},
    {0x2014, "-", nullptr},
    {0x2015, "-", nullptr},
    {0x2018, "'", nullptr},
    {0x2019, "'", nullptr},
    {0x201A, "'", nullptr},
    {0x201B, "'", nullptr},
    {0x201C, "\"", nullptr},
    {0x201D, "\"", nullptr},
    {0x201E, "\"", nullptr},
    {0x201F, "\"", nullptr},
    {0x2022, "\x7F", nullptr}, // bullets as the diamond
    {0x2023, "\x7F", nullptr},
    {0x2028, " ", "séparateur de ligne"},
    {0x2029, " ", "séparateur de paragraphe"},
    {0x202F, " ", "espace fine insécable"},
    {0x2032, "'", nullptr},
    {0x2033, "\"", nullptr},
    {0x2039, "<", nullptr},
    {0x203A, ">", nullptr},
    {0x2043, "-", nullptr},
    {0x205F, " ", "espace moyenne mathématique"},
    {0x2060, "", "gluon de mots"},
    {0x2219, "\xB7", nullptr},
    {0x25CF, "\x7F", nullptr},
    {0x25E6, "\x7F", nullptr},
    {0x3000, " ", "espace idéographique"},
    {0xFB00, "ff", nullptr},
    {0xFB01, "fi", nullptr},
    {0xFB02, "fl", nullptr},
    {0xFB03, "ffi", nullptr},
    {0xFB04, "ffl", nullptr},
    {0xFEFF, "", "indicateur d'ordre des octets"},
    {0xFFFC, "", "objet remplacé"},
};

// chercher does a binary search, so an entry added out of order must stop the build rather than be
// missed at run time.
static_assert(std::is_sorted(std::begin(Voisins), std::end(Voisins),
                             [](const Voisin &a, const Voisin &b) {
                                 return a.caractere < b.caractere;
                             }));

const Voisin *chercher(char32_t c) {
    const auto v =
        std::lower_bound(std::begin(Voisins), std::end(Voisins), c,
                         [](const Voisin &voisin, char32_t x) { return voisin.caractere < x; });
    // lower_bound gives the first entry not below c, which may be another character or the end of
    // the table.
    return v != std::end(Voisins) && v->caractere == c ? &*v : nullptr;
}

// C0 and C1 controls and DEL: the calculator's codes 0 to 31 show as other
// characters, so these come only from other tools' texts.
bool controle(char32_t c) {
    // U+00A0 lies just outside the range and has its own entry in the table.
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
}

std::string pointDeCode(char32_t c) {
    // Eight hexadecimal digits, the longest case, take 11 bytes with "U+" and the final zero.
    char tampon[16];
    std::snprintf(tampon, sizeof tampon, "U+%04X", static_cast<unsigned>(c));
    return tampon;
}

std::string nombre(std::size_t n) {
    std::string chiffres = std::to_string(n);
    // Works from the right, so an inserted space does not shift the positions still to come:
    // 1234567 becomes "1234 567", then "1 234 567".
    for (auto pos = chiffres.size(); pos > 3; pos -= 3)
        chiffres.insert(pos - 3, 1, ' ');
    return chiffres;
}

} // namespace

void Substitutions::noter(char32_t caractere, std::string_view codes, std::size_t fois) {
    total_ += fois;
    // index_ maps a character to its place in liste_. The size is taken before the push below, so
    // it is the place the new entry will have; for a known character try_emplace changes nothing
    // and gives the existing place.
    const auto [place, nouveau] = index_.try_emplace(caractere, liste_.size());
    if (nouveau)
        liste_.push_back({caractere, codes, fois});
    else
        liste_[place->second].fois += fois;
}

// Goes through noter, so that counts of shared characters add up and total_ follows; new
// characters go after those already listed.
void Substitutions::ajouter(const Substitutions &autres) {
    for (const Substitution &s : autres.liste_)
        noter(s.caractere, s.codes, s.fois);
}

std::string_view voisin(char32_t c) {
    // The table goes first, then controls become a space, and "?" is left for the rest. The views
    // returned are onto literals, which last as long as the program.
    if (const Voisin *v = chercher(c))
        return v->codes;
    if (controle(c))
        return " ";
    return "?";
}

void ajouterCaractere(std::string &codes, char32_t c, Substitutions &substitutions) {
    // "x" and a combining macron, as other programs write x̄.
    if (c == Macron && !codes.empty()) {
        if (const auto barre = avecMacron(static_cast<unsigned char>(codes.back()))) {
            codes.back() = static_cast<char>(*barre);
            return;
        }
    }
    if (c <= 0xFFFF) {
        // Code 0 is refused here, so its picture, U+2400, would be noted and replaced by "?";
        // ligneUtf8 handles that character before calling.
        if (const auto code = depuisUnicode(static_cast<char16_t>(c)); code && *code != 0) {
            codes += static_cast<char>(*code);
            return;
        }
    }
    const std::string_view proche = voisin(c);
    codes += proche;
    // Noted even when proche is empty: a dropped character still counts.
    substitutions.noter(c, proche);
}

std::string nomCaractere(char32_t c) {
    // Must precede the test for controls, which would name it "U+0009".
    if (c == '\t')
        return "tabulation";
    if (const Voisin *v = chercher(c); v && v->nom)
        return v->nom;
    // Controls, surrogates and values past U+10FFFF have no visible character to print, so their
    // number is given.
    if (controle(c) || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF)
        return pointDeCode(c);
    std::string nom;
    ajouterUtf8(nom, c);
    return nom;
}

// Five bullets give "• → ◆ (5)"; dropped characters and spaces are put in words, as they would
// leave nothing to see after the arrow.
std::string ligne(const Substitution &substitution) {
    std::string texte = nomCaractere(substitution.caractere) + " → ";
    if (substitution.codes.empty())
        texte += "ôté";
    else if (substitution.codes == " ")
        texte += "espace";
    else
        texte += versUtf8(substitution.codes);
    return texte + " (" + nombre(substitution.fois) + ")";
}

// total counts occurrences, while liste holds distinct characters. Three ’ followed by one œ, with
// premiers 1, give "4 caractères remplacés : ’ → ' (3), …".
std::string phrase(const Substitutions &substitutions, std::size_t premiers) {
    if (substitutions.vide())
        return {};
    const std::size_t n = substitutions.total();
    std::string texte = nombre(n) + (n > 1 ? " caractères remplacés" : " caractère remplacé");
    if (premiers == 0)
        return texte;
    texte += " : ";
    const auto &liste = substitutions.liste();
    for (std::size_t i = 0; i < std::min(premiers, liste.size()); ++i) {
        if (i > 0)
            texte += ", ";
        texte += ligne(liste[i]);
    }
    // The ellipsis tells that some distinct characters were not listed.
    if (liste.size() > premiers)
        texte += ", …";
    return texte;
}

} // namespace charset
