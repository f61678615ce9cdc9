#pragma once
// HTML read as a browser reads it (the HTML5 parsing algorithm, through
// Gumbo): implied and misnested tags, comments, every named character
// reference. The text of <head>, <script>, <style> and the like is left out;
// nothing the page names (images, backgrounds, style sheets, frames) is ever
// loaded: each is counted. Maths (MathML, MathJax's \(…\) and \[…\], the
// equations of the Markdown reader) become calculator text (latex.h).

#include "correspondance.h"
#include "redacteur.h"

#include <string_view>

namespace importation {

// Reads `html` (UTF-8) into `redacteur`; counts in `resultat` what it
// leaves out. `suivi` may stop it; its progress goes from `debut` to `fin`
// (per mille).
void lireHtml(std::string_view html, Redacteur &redacteur, Resultat &resultat, const Suivi &suivi,
              int debut = 0, int fin = 1000);

// Resources a style sheet or a style attribute names: each "url(" and
// "@import".
std::size_t ressourcesStyle(std::string_view css);

// The meta that marks a page written by our HTML export, whose blocks carry
// their calculator text (AttributTexte) and come back exactly.
constexpr std::string_view GenerateurQuillet = "Quillet";
constexpr std::string_view AttributTexte = "data-calc";
// A block whose calculator text an earlier block carries.
constexpr std::string_view AttributSuite = "data-calc-suite";

} // namespace importation
