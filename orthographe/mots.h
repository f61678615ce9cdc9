#pragma once
// The words of one line of a calculator text, as the spell checker sees them:
// tags and bookmark markers left out (a word glued to a tag is the word
// alone), the rest of a line after "&E" (an expression) or "&P" (a picture's
// name) left out, each code shown as its Unicode character.

#include <QList>
#include <QString>

#include <string_view>
#include <vector>

namespace orthographe {

// A word of the line: 0-based start and length in the line's codes (a tag
// inside the word is within the range), and the word itself without tags.
// A hyphenated word also lists its parts worth checking alone, each with its
// own range: a compound the dictionary does not know is judged by them.
struct Mot {
    qsizetype position = 0;
    qsizetype longueur = 0;
    QString texte;
    std::vector<Mot> parties;
    bool operator==(const Mot &) const = default;
};

// Every word worth checking, in order. Runs of letters joined by an
// apostrophe or a hyphen are one word ("l'intégrale", "peut-être");
// apostrophes around a word are quotation marks and stay out of it. Left
// out: single letters (variables), anything holding a digit ("TI-89", "2x")
// or a letter of another script than Latin (Greek variables).
QList<Mot> motsDeLigne(std::string_view ligne);

// The same for a line as the text area shows it (one character per code);
// a character no code shows separates words.
QList<Mot> motsDeLigne(const QString &ligne);

} // namespace orthographe
