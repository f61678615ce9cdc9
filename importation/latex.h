#pragma once
// TeX maths ($…$ in Markdown, MathJax's \(…\) in HTML, the TeX annotation of
// MathML) as the calculator writes it: Greek letters, operators and
// relations as their characters, "x^2" as x², other exponents in the
// exponent style, "\frac{a}{b}" as (a)/(b), "\sqrt{x}" as √(x), "\bar{x}"
// as x̄, "\mathrm{e}" as ℯ, "\mathrm{i}" as ⅈ, spacing commands as spaces.
// The commands come from one table (latex.cpp); one it does not know stays
// as its TeX text and is counted. One pass, no recursion: the time grows
// with the length of the maths alone, whatever their nesting.

#include "redacteur.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace importation {

// A run of the maths' text, in the exponent style or not.
struct MorceauMaths {
    QString texte;
    bool exposant = false;
};

struct Maths {
    std::vector<MorceauMaths> morceaux;
    std::vector<QString> inconnues; // commands kept as TeX, in order, "\oint"
};

Maths depuisLatex(QStringView tex);

// Writes `tex` through `redacteur` in the styles `styles`; counts in
// `resultat` the commands kept as TeX.
void ecrireLatex(QStringView tex, std::uint8_t styles, Redacteur &redacteur, Resultat &resultat);

} // namespace importation
