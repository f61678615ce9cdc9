#include "lecturemarkdown.h"

#include "lecturehtml.h"

#include <md4c-html.h>

#include <limits>

namespace importation {

namespace {

constexpr unsigned Drapeaux = MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH | MD_FLAG_TASKLISTS |
                              MD_FLAG_PERMISSIVEAUTOLINKS | MD_FLAG_LATEXMATHSPANS;

void ajouter(const MD_CHAR *texte, MD_SIZE taille, void *html) {
    static_cast<std::string *>(html)->append(texte, taille);
}

} // namespace

std::string htmlDuMarkdown(std::string_view markdown) {
    std::string html;
    html.reserve(markdown.size() + markdown.size() / 4 + 64);
    // md4c reads sizes of 32 bits: a longer text is cut, which no file
    // that opens here reaches.
    const auto taille = static_cast<MD_SIZE>(
        std::min<std::size_t>(markdown.size(), std::numeric_limits<MD_SIZE>::max()));
    md_html(markdown.data(), taille, &ajouter, &html, Drapeaux, 0);
    return html;
}

void lireMarkdown(std::string_view markdown, Redacteur &redacteur, Resultat &resultat,
                  const Suivi &suivi) {
    if (suivi.arrete()) {
        resultat.annule = true;
        return;
    }
    const std::string html = htmlDuMarkdown(markdown);
    suivi.avancer(100);
    lireHtml(html, redacteur, resultat, suivi, 100, 1000);
}

} // namespace importation
