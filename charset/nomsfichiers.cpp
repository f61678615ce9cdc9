/*
 * Carries file names between bytes and UTF-16 without losing bytes that are not valid UTF-8.
 * nomDepuisOctets keeps each such byte as a lone low surrogate, octetsDuNom turns it back into the
 * byte, and octetGarde tells such a unit from the second half of a pair.
 */
#include "charset/nomsfichiers.h"

#include "charset/utf8.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace charset {

namespace {

constexpr char16_t PremierGarde = 0xDC80; // U+DC80 + byte - 0x80, for bytes 0x80 to 0xFF
constexpr char16_t DernierGarde = 0xDCFF;

bool haute(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool basse(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

} // namespace

std::u16string nomDepuisOctets(std::string_view octets) {
    std::u16string nom;
    nom.reserve(octets.size());
    for (std::size_t pos = 0; pos < octets.size();) {
        const std::optional<char32_t> c = lireUtf8(octets, pos);
        if (!c) {
            // Byte E9 becomes U+DCE9. Reading octets[pos] here relies on lireUtf8 leaving pos in
            // place when it fails.
            nom += static_cast<char16_t>(PremierGarde + static_cast<unsigned char>(octets[pos]) -
                                         0x80);
            ++pos;
        } else if (*c >= 0x10000) {
            // U+1F480 less 0x10000 is F480, which gives the units D83D and DC80.
            nom += static_cast<char16_t>(0xD800 + ((*c - 0x10000) >> 10));
            nom += static_cast<char16_t>(0xDC00 + ((*c - 0x10000) & 0x3FF));
        } else {
            nom += static_cast<char16_t>(*c);
        }
    }
    return nom;
}

std::string octetsDuNom(std::u16string_view nom) {
    std::string octets;
    octets.reserve(nom.size());
    for (std::size_t i = 0; i < nom.size(); ++i) {
        const char16_t u = nom[i];
        // The DC80 of such a pair does not reach this test: the next branch consumes both units at
        // once.
        if (u >= PremierGarde && u <= DernierGarde) {
            octets += static_cast<char>(u - PremierGarde + 0x80);
        } else if (haute(u) && i + 1 < nom.size() && basse(nom[i + 1])) {
            ajouterUtf8(octets, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (nom[i + 1] - 0xDC00));
            ++i;
        } else if (haute(u) || basse(u)) {
            ajouterUtf8(octets, 0xFFFD);
        } else {
            ajouterUtf8(octets, u);
        }
    }
    return octets;
}

// The caller must keep i below the length of nom.
bool octetGarde(std::u16string_view nom, std::size_t i) {
    return nom[i] >= PremierGarde && nom[i] <= DernierGarde && !(i > 0 && haute(nom[i - 1]));
}

// The length test must come first: the subtraction from nom.end() depends on it.
bool finitPar(std::string_view nom, std::string_view fin) {
    return nom.size() >= fin.size() &&
           std::equal(
               fin.begin(), fin.end(), nom.end() - static_cast<std::ptrdiff_t>(fin.size()),
               [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

} // namespace charset
