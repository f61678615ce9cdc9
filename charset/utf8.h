#pragma once
// UTF-8, the platform's encoding of text files and terminals: validation and
// decoding of one character at a time, and encoding.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace charset {

// The character that starts at `pos` of `octets`, and `pos` moved past it;
// nothing, with `pos` unchanged, for a byte that starts no valid sequence
// (stray continuation byte, truncated or overlong sequence, UTF-16 surrogate,
// beyond U+10FFFF).
std::optional<char32_t> lireUtf8(std::string_view octets, std::size_t &pos);

// Whether `octets` is valid UTF-8 throughout.
bool estUtf8(std::string_view octets);

// Appends `c` (at most U+10FFFF) to `sortie` in UTF-8.
void ajouterUtf8(std::string &sortie, char32_t c);

} // namespace charset
