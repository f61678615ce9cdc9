/*
 * Turns HTML character references into characters, working on UTF-16 text. Both entry points hand
 * the text just after an "&" to one recognizer, which gives back a code point and the length it
 * takes; a length of 0, not a code point of 0, means that there is no reference. The code point
 * then goes through one function that corrects values no text may hold and splits those above
 * U+FFFF in two. Names are found by binary search, so their table has to stay sorted by byte
 * value, capitals before small letters.
 */
#include "entites.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace importation {

namespace {

// Sorted by name.
constexpr std::pair<std::string_view, char32_t> Noms[] = {
    {"AElig", 0x00C6},   {"Aacute", 0x00C1},  {"Acirc", 0x00C2},  {"Agrave", 0x00C0},
    {"Aring", 0x00C5},   {"Atilde", 0x00C3},  {"Auml", 0x00C4},   {"Ccedil", 0x00C7},
    {"Dagger", 0x2021},  {"Delta", 0x0394},   {"ETH", 0x00D0},    {"Eacute", 0x00C9},
    {"Ecirc", 0x00CA},   {"Egrave", 0x00C8},  {"Euml", 0x00CB},   {"Gamma", 0x0393},
    {"Iacute", 0x00CD},  {"Icirc", 0x00CE},   {"Igrave", 0x00CC}, {"Iuml", 0x00CF},
    {"Lambda", 0x039B},  {"Ntilde", 0x00D1},  {"OElig", 0x0152},  {"Oacute", 0x00D3},
    {"Ocirc", 0x00D4},   {"Ograve", 0x00D2},  {"Omega", 0x03A9},  {"Oslash", 0x00D8},
    {"Otilde", 0x00D5},  {"Ouml", 0x00D6},    {"Phi", 0x03A6},    {"Pi", 0x03A0},
    {"Prime", 0x2033},   {"Psi", 0x03A8},     {"Scaron", 0x0160}, {"Sigma", 0x03A3},
    {"THORN", 0x00DE},   {"Theta", 0x0398},   {"Uacute", 0x00DA}, {"Ucirc", 0x00DB},
    {"Ugrave", 0x00D9},  {"Uuml", 0x00DC},    {"Xi", 0x039E},     {"Yacute", 0x00DD},
    {"Yuml", 0x0178},    {"aacute", 0x00E1},  {"acirc", 0x00E2},  {"acute", 0x00B4},
    {"aelig", 0x00E6},   {"agrave", 0x00E0},  {"alpha", 0x03B1},  {"amp", 0x0026},
    {"and", 0x2227},     {"ang", 0x2220},     {"apos", 0x0027},   {"aring", 0x00E5},
    {"asymp", 0x2248},   {"atilde", 0x00E3},  {"auml", 0x00E4},   {"bdquo", 0x201E},
    {"beta", 0x03B2},    {"brvbar", 0x00A6},  {"bull", 0x2022},   {"cap", 0x2229},
    {"ccedil", 0x00E7},  {"cedil", 0x00B8},   {"cent", 0x00A2},   {"chi", 0x03C7},
    {"circ", 0x02C6},    {"cong", 0x2245},    {"copy", 0x00A9},   {"cup", 0x222A},
    {"curren", 0x00A4},  {"dagger", 0x2020},  {"darr", 0x2193},   {"deg", 0x00B0},
    {"delta", 0x03B4},   {"divide", 0x00F7},  {"eacute", 0x00E9}, {"ecirc", 0x00EA},
    {"egrave", 0x00E8},  {"empty", 0x2205},   {"emsp", 0x2003},   {"ensp", 0x2002},
    {"epsilon", 0x03B5}, {"equiv", 0x2261},   {"eta", 0x03B7},    {"eth", 0x00F0},
    {"euml", 0x00EB},    {"euro", 0x20AC},    {"exist", 0x2203},  {"fnof", 0x0192},
    {"forall", 0x2200},  {"frac12", 0x00BD},  {"frac14", 0x00BC}, {"frac34", 0x00BE},
    {"frasl", 0x2044},   {"gamma", 0x03B3},   {"ge", 0x2265},     {"gt", 0x003E},
    {"hArr", 0x21D4},    {"harr", 0x2194},    {"hellip", 0x2026}, {"iacute", 0x00ED},
    {"icirc", 0x00EE},   {"iexcl", 0x00A1},   {"igrave", 0x00EC}, {"infin", 0x221E},
    {"int", 0x222B},     {"iota", 0x03B9},    {"iquest", 0x00BF}, {"isin", 0x2208},
    {"iuml", 0x00EF},    {"kappa", 0x03BA},   {"lArr", 0x21D0},   {"lambda", 0x03BB},
    {"laquo", 0x00AB},   {"larr", 0x2190},    {"ldquo", 0x201C},  {"le", 0x2264},
    {"lowast", 0x2217},  {"loz", 0x25CA},     {"lrm", 0x200E},    {"lsaquo", 0x2039},
    {"lsquo", 0x2018},   {"lt", 0x003C},      {"macr", 0x00AF},   {"mdash", 0x2014},
    {"micro", 0x00B5},   {"middot", 0x00B7},  {"minus", 0x2212},  {"mu", 0x03BC},
    {"nabla", 0x2207},   {"nbsp", 0x00A0},    {"ndash", 0x2013},  {"ne", 0x2260},
    {"ni", 0x220B},      {"not", 0x00AC},     {"notin", 0x2209},  {"ntilde", 0x00F1},
    {"nu", 0x03BD},      {"oacute", 0x00F3},  {"ocirc", 0x00F4},  {"oelig", 0x0153},
    {"ograve", 0x00F2},  {"oline", 0x203E},   {"omega", 0x03C9},  {"omicron", 0x03BF},
    {"oplus", 0x2295},   {"or", 0x2228},      {"ordf", 0x00AA},   {"ordm", 0x00BA},
    {"oslash", 0x00F8},  {"otilde", 0x00F5},  {"otimes", 0x2297}, {"ouml", 0x00F6},
    {"para", 0x00B6},    {"part", 0x2202},    {"permil", 0x2030}, {"perp", 0x22A5},
    {"phi", 0x03C6},     {"pi", 0x03C0},      {"plusmn", 0x00B1}, {"pound", 0x00A3},
    {"prime", 0x2032},   {"prod", 0x220F},    {"prop", 0x221D},   {"psi", 0x03C8},
    {"quot", 0x0022},    {"rArr", 0x21D2},    {"radic", 0x221A},  {"raquo", 0x00BB},
    {"rarr", 0x2192},    {"rdquo", 0x201D},   {"reg", 0x00AE},    {"rho", 0x03C1},
    {"rlm", 0x200F},     {"rsaquo", 0x203A},  {"rsquo", 0x2019},  {"sbquo", 0x201A},
    {"scaron", 0x0161},  {"sdot", 0x22C5},    {"sect", 0x00A7},   {"shy", 0x00AD},
    {"sigma", 0x03C3},   {"sigmaf", 0x03C2},  {"sim", 0x223C},    {"sub", 0x2282},
    {"sube", 0x2286},    {"sum", 0x2211},     {"sup", 0x2283},    {"sup1", 0x00B9},
    {"sup2", 0x00B2},    {"sup3", 0x00B3},    {"supe", 0x2287},   {"szlig", 0x00DF},
    {"tau", 0x03C4},     {"there4", 0x2234},  {"theta", 0x03B8},  {"thinsp", 0x2009},
    {"thorn", 0x00FE},   {"tilde", 0x02DC},   {"times", 0x00D7},  {"trade", 0x2122},
    {"uacute", 0x00FA},  {"uarr", 0x2191},    {"ucirc", 0x00FB},  {"ugrave", 0x00F9},
    {"uml", 0x00A8},     {"upsilon", 0x03C5}, {"uuml", 0x00FC},   {"xi", 0x03BE},
    {"yacute", 0x00FD},  {"yen", 0x00A5},     {"yuml", 0x00FF},   {"zeta", 0x03B6},
    {"zwj", 0x200D},     {"zwnj", 0x200C}};

// Takes ASCII digits only: QChar's own digit test also accepts those of other scripts, which the
// arithmetic in `reference` would turn into wrong values.
bool chiffre(QChar c, int base) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return true;
    return base == 16 && ((u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F'));
}

// Appends one code point as one or two UTF-16 units, correcting it first, so that callers can pass
// on whatever number a reference held.
void ajouterPoint(QString &sortie, char32_t c) {
    // Zero, lone surrogates and values past U+10FFFF become the replacement character; a number
    // too large arrives here as 0x110000.
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    // Windows-1252's characters where references wrongly name C1 controls.
    static constexpr char16_t Fenetres[32] = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    // "&#150;" is 0x96, so index 22 of the table: U+2013, the en dash. Codes such as 0x81 stand
    // for themselves in the table and pass unchanged.
    if (c >= 0x80 && c < 0xA0)
        c = Fenetres[c - 0x80];
    // U+1F600 is written as the pair D83D DE00.
    if (c > 0xFFFF) {
        sortie += QChar(QChar::highSurrogate(c));
        sortie += QChar(QChar::lowSurrogate(c));
    } else {
        sortie += QChar(static_cast<char16_t>(c));
    }
}

// The reference at the start of `texte` (just after "&"): its character and
// length, or a length of 0.
std::pair<char32_t, qsizetype> reference(QStringView texte) {
    // The lengths returned leave out the "&" but count the "#", the "x" and the ";" when they are
    // there: "#xE9;" gives U+00E9 and 5.
    if (texte.startsWith(u'#')) {
        qsizetype i = 1;
        int base = 10;
        if (i < texte.size() && (texte[i] == u'x' || texte[i] == u'X'))
            base = 16, ++i;
        const qsizetype debut = i;
        char32_t valeur = 0;
        while (i < texte.size() && chiffre(texte[i], base)) {
            const char16_t u = texte[i].unicode();
            // Setting bit 0x20 makes a capital small: "E" becomes "e", which gives 14, and "E9"
            // then gives 14 * 16 + 9 = 233.
            const int d = u <= '9' ? u - '0' : (u | 0x20) - 'a' + 10;
            // Held at 0x110000, one past the last code point, so that a number of any length
            // neither overflows 32 bits nor wraps round to a valid character; the remaining digits
            // are still read and counted in the length.
            valeur = std::min<char32_t>(valeur * static_cast<char32_t>(base) + d, 0x110000);
            ++i;
        }
        // "&#;" and "&#x" have no digit: no reference, and the "&" stays as text. "&#0;" does have
        // one, and becomes U+FFFD.
        if (i == debut)
            return {0, 0};
        if (i < texte.size() && texte[i] == u';')
            ++i;
        return {valeur, i};
    }
    // Nine characters at most are read, which leaves room to spare for the longest names of the
    // table, seven letters, and bounds the work done for each "&".
    char nom[10];
    qsizetype i = 0;
    while (i < texte.size() && i < 9 && texte[i].isLetterOrNumber() && texte[i].unicode() < 128) {
        nom[i] = static_cast<char>(texte[i].unicode());
        ++i;
    }
    // The longest known name that the letters start with ("&eacutex").
    for (qsizetype l = i; l >= 2; --l) {
        // Two letters is the shortest name in the table ("Pi", "lt"), hence the end of the loop.
        const std::string_view cle(nom, static_cast<std::size_t>(l));
        const auto *it =
            std::lower_bound(std::begin(Noms), std::end(Noms), cle,
                             [](const auto &e, std::string_view k) { return e.first < k; });
        if (it != std::end(Noms) && it->first == cle) {
            // The ";" may be missing when the run of letters ends with the name: "&copy 2" gives
            // the sign and a length of 4, "&copy;" a length of 5.
            qsizetype fin = l;
            if (fin < texte.size() && texte[fin] == u';')
                ++fin;
            else if (l != i)
                return {0, 0}; // "&notit" is no reference to "&not"
            return {it->second, fin};
        }
    }
    return {0, 0};
}

} // namespace

qsizetype lireReference(QStringView apresEt, QString &sortie) {
    // A length of 0 leaves `sortie` as it was, so the caller can write the "&" itself.
    const auto [c, longueur] = reference(apresEt);
    if (longueur > 0)
        ajouterPoint(sortie, c);
    return longueur;
}

// Copies the stretches between references whole and goes through the text once. What a reference
// gives is not read again: "&amp;lt;" becomes "&lt;", not "<".
void ajouterDecode(QString &sortie, QStringView texte) {
    qsizetype i = 0;
    while (i < texte.size()) {
        const qsizetype et = texte.indexOf(u'&', i);
        if (et < 0) {
            sortie += texte.sliced(i);
            return;
        }
        sortie += texte.sliced(i, et - i);
        const auto [c, longueur] = reference(texte.sliced(et + 1));
        if (longueur == 0) {
            // Only the "&" is passed, so what follows is still searched: "&&lt;" becomes "&<".
            sortie += u'&';
            i = et + 1;
        } else {
            ajouterPoint(sortie, c);
            i = et + 1 + longueur;
        }
    }
}

} // namespace importation
