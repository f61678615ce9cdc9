#include "lecturemarkdown.h"

#include "lecturehtml.h"

#include <md4c-html.h>

#include <chrono>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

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

namespace {

// md4c cannot be stopped: when the conversion may be cancelled, it runs on a
// thread of its own that the conversion waits for while it is wanted, and
// that finishes alone (its result dropped) once the conversion is
// cancelled, so that Annuler answers at once.
struct Rendu {
    std::string markdown;
    std::string html;
    bool fini = false;
    std::mutex verrou;
    std::condition_variable signal;
};

std::optional<std::string> htmlInterruptible(std::string markdown, const Suivi &suivi) {
    if (!suivi.annuler)
        return htmlDuMarkdown(markdown);
    auto rendu = std::make_shared<Rendu>();
    rendu->markdown = std::move(markdown);
    std::thread([rendu] {
        std::string html = htmlDuMarkdown(rendu->markdown);
        const std::lock_guard verrou(rendu->verrou);
        rendu->html = std::move(html);
        rendu->fini = true;
        rendu->signal.notify_one();
    }).detach();
    std::unique_lock verrou(rendu->verrou);
    while (!rendu->signal.wait_for(verrou, std::chrono::milliseconds(20),
                                   [&] { return rendu->fini; })) {
        if (suivi.arrete())
            return std::nullopt;
    }
    return std::move(rendu->html);
}

} // namespace

void lireMarkdown(std::string_view markdown, Redacteur &redacteur, Resultat &resultat,
                  const Suivi &suivi) {
    if (suivi.arrete()) {
        resultat.annule = true;
        return;
    }
    std::string borne = bornerConteneurs(markdown, resultat.coupes);
    if (borne.empty())
        borne = markdown;
    const std::optional<std::string> rendu = htmlInterruptible(std::move(borne), suivi);
    if (!rendu) {
        resultat.annule = true;
        return;
    }
    const std::string &html = *rendu;
    suivi.avancer(100);
    lireHtml(html, redacteur, resultat, suivi, 100, 1000);
}

} // namespace importation
