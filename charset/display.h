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

// The combining macron, which draws the calculator's mean signs over a letter.
inline constexpr char16_t Macron = 0x0304;

// What stands for calculator code `code` in text for other programs (files,
// web pages, PDF text, the clipboard, the command line's output): its
// display character, but for code 154 (x̄), which only this program's font
// draws through a private-use point: "x" and a combining macron.
std::u16string_view versEchange(unsigned char code);

// Calculator codes to UTF-8 for other programs (versEchange).
std::string versUtf8Echange(std::string_view codes);

// The code of `lettre` under a combining macron: 154 (x̄) for "x", 155 (ȳ)
// for "y"; nothing for any other code.
std::optional<unsigned char> avecMacron(unsigned char lettre);

// UTF-8 to calculator codes; nothing when the text is not valid UTF-8 or holds
// a character that no code shows.
std::optional<std::string> depuisUtf8(std::string_view utf8);

} // namespace charset
