#pragma once
// How each calculator code (one byte) is shown on a desktop: one Unicode
// character of the Basic Multilingual Plane per code, every code distinct
// both ways, so that text typed or pasted maps back to the same code.

#include <optional>
#include <string>
#include <string_view>

namespace charset {

// The character that shows calculator code `code`.
char16_t versUnicode(unsigned char code);

// The calculator code that `c` shows, or nothing when no code is shown by it.
std::optional<unsigned char> depuisUnicode(char16_t c);

// Calculator codes to UTF-8, one character per code.
std::string versUtf8(std::string_view codes);

// UTF-8 to calculator codes; nothing when the text is not valid UTF-8 or holds
// a character that no code shows.
std::optional<std::string> depuisUtf8(std::string_view utf8);

} // namespace charset
