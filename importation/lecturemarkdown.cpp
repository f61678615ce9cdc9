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

// Block quotes and list items opened on one line past this depth are read as
// text: their marks are escaped.
constexpr std::size_t ConteneursMax = 64;

// The length of the container mark at `i` ("> ", "- ", "12. "), with the
// spaces after it, or 0.
std::size_t marqueConteneur(std::string_view ligne, std::size_t i) {
    std::size_t j = i;
    if (j < ligne.size() && ligne[j] == '>') {
        ++j;
    } else if (j < ligne.size() && (ligne[j] == '-' || ligne[j] == '*' || ligne[j] == '+')) {
        ++j;
        if (j >= ligne.size() || (ligne[j] != ' ' && ligne[j] != '\t'))
            return 0;
    } else {
        while (j < ligne.size() && j - i < 9 && ligne[j] >= '0' && ligne[j] <= '9')
            ++j;
        if (j == i || j >= ligne.size() || (ligne[j] != '.' && ligne[j] != ')'))
            return 0;
        ++j;
        if (j >= ligne.size() || (ligne[j] != ' ' && ligne[j] != '\t'))
            return 0;
    }
    while (j < ligne.size() && (ligne[j] == ' ' || ligne[j] == '\t'))
        ++j;
    return j - i;
}

// `markdown` with the container marks past ConteneursMax on a line escaped,
// each line cut so counted in `coupes`; the text itself when none is.
std::string bornerConteneurs(std::string_view markdown, std::size_t &coupes) {
    std::string borne;
    std::size_t copie = 0; // what of `markdown` is in `borne` already
    for (std::size_t debut = 0; debut < markdown.size();) {
        std::size_t fin = markdown.find('\n', debut);
        if (fin == std::string_view::npos)
            fin = markdown.size();
        const std::string_view ligne = markdown.substr(debut, fin - debut);
        std::size_t i = 0;
        std::size_t profondeur = 0;
        while (i < ligne.size() && ligne[i] == ' ')
            ++i;
        for (std::size_t n; profondeur < ConteneursMax && (n = marqueConteneur(ligne, i)) > 0;
             i += n)
            ++profondeur;
        if (profondeur == ConteneursMax && marqueConteneur(ligne, i) > 0) {
            // A number's mark is escaped at its full stop or parenthesis.
            while (ligne[i] >= '0' && ligne[i] <= '9')
                ++i;
            borne.append(markdown, copie, debut + i - copie);
            borne += '\\';
            copie = debut + i;
            ++coupes;
        }
        debut = fin + 1;
    }
    if (copie == 0)
        return {};
    borne.append(markdown, copie);
    return borne;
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
    const std::string borne = bornerConteneurs(markdown, resultat.coupes);
    const std::string html = htmlDuMarkdown(borne.empty() ? markdown : std::string_view(borne));
    suivi.avancer(100);
    lireHtml(html, redacteur, resultat, suivi, 100, 1000);
}

} // namespace importation
