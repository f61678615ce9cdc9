#pragma once
// File names as the system has them: bytes, most often UTF-8, but any bytes
// but "/" and 0. UTF-16 holds such a name without loss: the UTF-8 parts as
// their characters, every byte that starts no valid UTF-8 sequence as the
// lone low surrogate U+DC80 + (byte - 0x80), which no real character is
// (bytes below 0x80 are always valid). The file layer is given the bytes
// back. Each program wraps these for its QString.

#include <cstddef>
#include <string>
#include <string_view>

namespace charset {

// The name of `octets` in UTF-16, each byte that is no valid UTF-8 kept.
std::u16string nomDepuisOctets(std::string_view octets);

// The bytes of a name that nomDepuisOctets made, or of any UTF-16 text
// (its characters in UTF-8); a lone surrogate that keeps no byte becomes
// U+FFFD, as UTF-8 has no surrogates.
std::string octetsDuNom(std::u16string_view nom);

// Whether the unit at `i` of `nom` keeps a byte (a lone U+DC80 to U+DCFF,
// not the second half of a pair).
bool octetGarde(std::u16string_view nom, std::size_t i);

// Whether `nom` ends with `fin`, written in lower case, in any letter case
// ("cours.HTML" ends with ".html").
bool finitPar(std::string_view nom, std::string_view fin);

} // namespace charset
