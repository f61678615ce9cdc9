#pragma once
// Calculator codes as the characters that the windows show, and back, through
// the display table: one character per code.

#include <QString>

#include <string>
#include <string_view>

namespace quillet {

// The characters that show `codes`.
QString versAffichage(std::string_view codes);

// The characters that stand for `codes` in text for other programs: the
// display characters, x̄ as "x" and a combining macron (charset::versEchange).
QString versEchange(std::string_view codes);

// The codes that `texte` shows; a character that no code shows becomes "?",
// which no calculator name accepts.
std::string versCodes(const QString &texte);

// Whether every character of `texte` is shown by a calculator code.
bool toutAffichable(const QString &texte);

// The code that the character `c` shows, or -1: the display table's way back,
// as a table look-up that reads a long text quickly.
int codeDe(QChar c);

// The character that shows `code`.
QChar glyphe(char code);

} // namespace quillet
