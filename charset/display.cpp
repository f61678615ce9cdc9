/*
 * Maps calculator codes to Unicode characters and back, from a single table indexed by code. The
 * way out reads the table directly; the way back searches a copy sorted by character, which
 * inverse() builds once from the same table, so the two cannot drift apart. Code 154 is the
 * special case: its table entry is a private-use character, so versEchange writes "x" and a
 * combining macron instead, and avecMacron lets the readers join that pair again. UTF-8 itself is
 * read and written by lireUtf8 and ajouterUtf8.
 */
#include "display.h"

#include "utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace charset {

namespace {

// The Unicode character shown for each calculator code, index = code.
// clang-format off
constexpr std::array<char16_t, 256> Affichage = {
    0x2400, 0x2401, 0x2402, 0x2403, 0x2404, 0x2405, 0x2406, 0x2407, // 0-7
    0x2408, 0x2409, 0x240A, 0x2934, 0x240C, 0x240D, 0x2693, 0x2713, // 8-15
    0x25FE, 0x25C2, 0x25B8, 0x25B4, 0x25BE, 0x2190, 0x2192, 0x2191, // 16-23
    0x2193, 0x25C0, 0x25B6, 0x2B06, 0x222A, 0x2229, 0x2282, 0x2208, // 24-31
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, // 32-39
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F, // 40-47
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, // 48-55
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, // 56-63
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047, // 64-71
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, // 72-79
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, // 80-87
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F, // 88-95
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, // 96-103
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F, // 104-111
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, // 112-119
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x25C6, // 120-127
    0x03B1, 0x03B2, 0x0393, 0x03B3, 0x0394, 0x03B4, 0x03B5, 0x03B6, // 128-135
    0x03B8, 0x03BB, 0x03BE, 0x03A0, 0x03C0, 0x03C1, 0x03A3, 0x03C3, // 136-143
    0x03C4, 0x03C6, 0x03C8, 0x03A9, 0x03C9, 0x2148, 0x212F, 0x1D07, // 144-151
    0x02B3, 0x22BA, 0xE09A, 0x0233, 0x2264, 0x2260, 0x2265, 0x2220, // 152-159
    0x2026, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, // 160-167
    0x221A, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x2212, 0x00AE, 0x00AF, // 168-175
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // 176-183
    0x207A, 0x00B9, 0x00BA, 0x00BB, 0x2202, 0x222B, 0x221E, 0x00BF, // 184-191
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, // 192-199
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, // 200-207
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, // 208-215
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, // 216-223
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, // 224-231
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, // 232-239
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, // 240-247
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF, // 248-255
};
// clang-format on

// The mean signs: x̄, which has no Unicode character of its own, and ȳ.
constexpr unsigned char XBarre = 154;
// Unlike 154, this code has a Unicode character, U+0233, so versEchange needs no case for it. Both
// U+0233 and "y" with a combining macron are read as 155.
constexpr unsigned char YBarre = 155;

// Printable ASCII characters are their own codes (depuisUnicode's shortcut).
static_assert([] {
    // Checked at compile time: an entry from 32 to 126 that is changed stops the build here, since
    // depuisUnicode answers for that range without looking at the table.
    for (char16_t c = 0x20; c <= 0x7E; ++c)
        if (Affichage[c] != c)
            return false;
    return true;
}());

using Paire = std::pair<char16_t, unsigned char>;

// The same table ordered by Unicode character, for the way back.
const std::array<Paire, 256> &inverse() {
    // Built on the first call and shared from then on; the language makes this initialisation
    // happen once even when several threads arrive together.
    static const std::array<Paire, 256> table = [] {
        std::array<Paire, 256> t{};
        for (std::size_t code = 0; code < t.size(); ++code) {
            t[code] = {Affichage[code], static_cast<unsigned char>(code)};
        }
        // Pairs compare by character first, which is the order the binary search in depuisUnicode
        // needs.
        std::sort(t.begin(), t.end());
        return t;
    }();
    return table;
}

} // namespace

char16_t versUnicode(unsigned char code) {
    return Affichage[code];
}

std::optional<unsigned char> depuisUnicode(char16_t c) {
    // Printable ASCII, most of any text, is its own code.
    if (c >= 0x20 && c <= 0x7E)
        return static_cast<unsigned char>(c);
    const auto &t = inverse();
    // 0 is the smallest code, so the search cannot step past a pair that holds c. For U+03B1 it
    // stops at {U+03B1, 128}; for a character not in the table it stops at the next greater one or
    // at the end, hence the two tests.
    const auto it = std::lower_bound(t.begin(), t.end(), Paire{c, 0});
    if (it == t.end() || it->first != c) {
        return std::nullopt;
    }
    return it->second;
}

std::string versUtf8(std::string_view codes) {
    std::string sortie;
    // Every table entry is a 16-bit character, at most three bytes in UTF-8, so the string does
    // not grow again.
    sortie.reserve(codes.size() * 3);
    for (const char code : codes) {
        ajouterUtf8(sortie, versUnicode(static_cast<unsigned char>(code)));
    }
    return sortie;
}

// Both results view static storage, the literal or one entry of the table, so the view stays valid
// after the call.
std::u16string_view versEchange(unsigned char code) {
    if (code == XBarre)
        return u"x\u0304";
    return {&Affichage[code], 1};
}

// Differs from versUtf8 for code 154 alone, which becomes the three bytes 78 CC 84; the reserve of
// three bytes a code still holds.
std::string versUtf8Echange(std::string_view codes) {
    std::string sortie;
    sortie.reserve(codes.size() * 3);
    for (const char code : codes) {
        for (const char16_t c : versEchange(static_cast<unsigned char>(code)))
            ajouterUtf8(sortie, c);
    }
    return sortie;
}

// Capitals give nothing: a macron after "X" is left to the caller as a character of its own.
std::optional<unsigned char> avecMacron(unsigned char lettre) {
    if (lettre == 'x')
        return XBarre;
    if (lettre == 'y')
        return YBarre;
    return std::nullopt;
}

// The strict reading: one character without a code refuses the whole text, where ajouterCaractere
// would replace it. Raw controls are refused too: a line feed has no entry in the table, while ␊
// gives code 10.
std::optional<std::string> depuisUtf8(std::string_view utf8) {
    std::string codes;
    codes.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::optional<char32_t> c = lireUtf8(utf8, pos);
        // Characters beyond the BMP are shown by no code.
        if (!c || *c > 0xFFFF)
            return std::nullopt;
        // Tried before the table, which has no entry for U+0304: after "x" the last code, 120, is
        // changed to 154 and nothing is added. At the start of the text, or after another letter,
        // the macron falls through and the text is refused.
        if (*c == Macron && !codes.empty()) {
            if (const auto barre = avecMacron(static_cast<unsigned char>(codes.back()))) {
                codes.back() = static_cast<char>(*barre);
                continue;
            }
        }
        const auto code = depuisUnicode(static_cast<char16_t>(*c));
        if (!code)
            return std::nullopt;
        codes += static_cast<char>(*code);
    }
    return codes;
}

} // namespace charset
