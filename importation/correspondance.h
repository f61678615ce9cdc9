#pragma once
// The structure of a formatted text (a web page, a word processor's copy, a
// Markdown file), read by our own HTML and Markdown readers, as the viewer's
// markup:
//
// - headings of level 1, 2 and 3: title styles 1, 2 and 3 as their buttons
//   insert them, the heading's text at the style's caret place;
// - underline "#U", strike-through "#S", superscript "#E", around their text,
//   closed at the end of each line; a style the title style already has open
//   is not written again inside it;
// - a centred or right-aligned paragraph "&C" / "&R"; a horizontal rule a
//   line "&-";
// - a list item a margin "&," (nested "&;", deeper "&.") and its bullet (the
//   diamond) or number;
// - bold, italic and code: their text; links: their text; table rows: one
//   line each, cells apart by " | "; images left out and counted, and so
//   are backgrounds and style sheets, never loaded;
// - every character through the calculator's codes (caracteres.h), "?" for
//   those that none shows.

#include "caracteres.h"

#include <QString>

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace importation {

// A title style: its text (calculator codes) and how many of its last
// characters go after the heading's text.
struct StyleTitre {
    std::string texte;
    int retrait = 0;
};

// Title styles 1, 2, 3 (the buttons "Titre1" to "Titre3").
using Titres = std::array<StyleTitre, 3>;

// The default title styles 1 to 3.
Titres titresParDefaut();

struct Resultat {
    std::string texte; // calculator codes, CR LF line ends, no line end after the last line
    Remplacements remplaces;
    std::size_t images = 0;     // images left out
    std::size_t ressources = 0; // backgrounds, style sheets, frames named and not loaded
    std::size_t coupes = 0;     // nestings past the depth that is read, read flat
    bool annule = false;        // stopped on request: the text is incomplete
};

// A conversion run off the window's thread: it stops soon after `annuler`
// turns true and keeps `avancement` (per mille of its input) up to date.
struct Suivi {
    const std::atomic<bool> *annuler = nullptr;
    std::atomic<int> *avancement = nullptr;

    bool arrete() const { return annuler && annuler->load(std::memory_order_relaxed); }
    void avancer(int pourMille) const {
        if (avancement)
            avancement->store(pourMille, std::memory_order_relaxed);
    }
};

// Both read in a time and memory that grow with the length of the text
// alone, whatever its shape; nothing they name is loaded.
Resultat depuisHtml(const QString &html, const Titres &titres = titresParDefaut(),
                    const Suivi &suivi = {});
Resultat depuisMarkdown(const QString &markdown, const Titres &titres = titresParDefaut(),
                        const Suivi &suivi = {});

enum class Format { Markdown, Html };

// ".md" and ".markdown" are Markdown, ".html" and ".htm" HTML, any letter
// case; nothing for any other name.
std::optional<Format> formatParExtension(std::string_view chemin);

// A file's bytes: HTML in the encoding it declares (else UTF-8 when valid,
// else Latin-1), Markdown in UTF-8 (else Latin-1); a byte-order mark is
// left out.
Resultat depuisFichier(std::string_view octets, Format format,
                       const Titres &titres = titresParDefaut(), const Suivi &suivi = {});

// What a conversion could not keep, in a sentence for the status bar (UTF-8);
// empty when everything was kept. At most `premiers` characters are named.
std::string resume(const Resultat &resultat, std::size_t premiers = 5);

} // namespace importation
