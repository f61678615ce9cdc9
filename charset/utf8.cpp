/*
 * Decodes and encodes UTF-8 one character at a time. The decoder takes the sequence length from
 * the first byte, folds in six bits per continuation byte, and moves the caller's position only
 * once the whole sequence has passed its checks. The validator skips ASCII itself and hands the
 * rest to that decoder, so the two accept the same texts.
 */
#include "utf8.h"

#include <cstdint>

namespace charset {

namespace {

bool estSuite(unsigned char octet) {
    return (octet & 0xC0) == 0x80;
}

} // namespace

std::optional<char32_t> lireUtf8(std::string_view octets, std::size_t &pos) {
    if (pos >= octets.size())
        return std::nullopt;
    const auto premier = static_cast<unsigned char>(octets[pos]);
    if (premier < 0x80) {
        ++pos;
        return premier;
    }
    std::size_t longueur = 0;
    char32_t c = 0;
    // The smallest value that needs this length; anything lower was written in more bytes than
    // necessary and is refused below.
    char32_t minimum = 0;
    if (premier >= 0xC2 && premier <= 0xDF) {
        longueur = 2;
        c = premier & 0x1Fu;
        minimum = 0x80;
    } else if (premier >= 0xE0 && premier <= 0xEF) {
        longueur = 3;
        c = premier & 0x0Fu;
        minimum = 0x800;
    } else if (premier >= 0xF0 && premier <= 0xF4) {
        longueur = 4;
        c = premier & 0x07u;
        minimum = 0x10000;
    } else {
        return std::nullopt; // continuation byte, C0, C1, F5 to FF
    }
    // Written as a subtraction because `pos` is known to be below the size here, so it cannot wrap
    // around.
    if (octets.size() - pos < longueur)
        return std::nullopt;
    for (std::size_t i = 1; i < longueur; ++i) {
        const auto suite = static_cast<unsigned char>(octets[pos + i]);
        if (!estSuite(suite))
            return std::nullopt;
        // E2 82 AC, for example: 0x2, then 0x82, then 0x20AC, the euro sign.
        c = (c << 6) | (suite & 0x3Fu);
    }
    // The first byte alone does not exclude these: E0 80 80 decodes to 0, below 0x800; ED A0 80 to
    // the surrogate D800; F4 90 80 80 to 0x110000.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    pos += longueur;
    return c;
}

bool estUtf8(std::string_view octets) {
    std::size_t pos = 0;
    while (pos < octets.size()) {
        // Runs of ASCII, the bulk of most texts, need no decoding.
        if (static_cast<unsigned char>(octets[pos]) < 0x80) {
            ++pos;
            continue;
        }
        if (!lireUtf8(octets, pos))
            return false;
    }
    return true;
}

void ajouterUtf8(std::string &sortie, char32_t c) {
    const auto u = static_cast<std::uint32_t>(c);
    if (u < 0x80) {
        sortie += static_cast<char>(u);
    } else if (u < 0x800) {
        sortie += static_cast<char>(0xC0 | (u >> 6));
        sortie += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        sortie += static_cast<char>(0xE0 | (u >> 12));
        sortie += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | (u >> 18));
        sortie += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        sortie += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (u & 0x3F));
    }
}

} // namespace charset
