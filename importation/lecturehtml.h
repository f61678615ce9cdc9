#pragma once
// HTML read in one pass, as browsers forgive it: unclosed and misnested
// tags, stray end tags, tag soup in tables. The text of <head>, <script>,
// <style> and the like is left out; nothing the page names (images,
// backgrounds, style sheets, frames) is ever loaded: each is counted.

#include "correspondance.h"
#include "redacteur.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace importation {

// A tag, from its "<" to its ">".
struct Balise {
    std::string nom; // lower case
    bool fermante = false;
    bool autoFermante = false; // "<br/>"
    qsizetype longueur = 0;
    std::vector<std::pair<std::string, QString>> attributs; // names in lower case

    const QString *attribut(std::string_view nom) const;
};

// The tag that `texte` starts with ("<" first), or nothing when "<" starts
// no tag there. Strict, as Markdown takes inline HTML: a tag ends with ">"
// and holds no "<" outside quotes; else a tag without ">" runs to the end.
std::optional<Balise> lireBalise(QStringView texte, bool strict = false);

// Reads `html` into `redacteur`; counts in `resultat` what it leaves out.
// `suivi` may stop it; its progress goes from `debut` to `fin` (per mille).
void lireHtml(QStringView html, Redacteur &redacteur, Resultat &resultat, const Suivi &suivi,
              int debut = 0, int fin = 1000);

// Resources a style sheet or a style attribute names: each "url(" and
// "@import".
std::size_t ressourcesStyle(QStringView css);

} // namespace importation
