#pragma once
// The structure of a formatted text (a web page, a word processor's copy, a
// Markdown file), read as HTML5 and CommonMark read it, as the viewer's
// markup:
//
// - a whole file starts, as the "Début" title style does, with word wrap "#W"
//   on a line of its own, so that long lines wrap on the calculator instead of
//   being cut (a fragment pasted into a text gets none);
// - headings of level 1, 2 and 3: title styles 1, 2 and 3 as their buttons
//   insert them, the heading's text at the style's caret place;
// - bold (b, strong, font-weight bold, Markdown's ** and __) inverted colours
//   "#I", the viewer's only emphasis that no other rule uses; underline "#U",
//   strike-through "#S", superscript "#E", a definition list's term
//   underlined "#U"; each around its text, closed at
//   the end of each line; a style the title style already has open is not
//   written again inside it;
// - a centred or right-aligned paragraph "&C" / "&R"; a horizontal rule a
//   line "&-";
// - a list item a margin "&," (nested "&;", deeper "&.") and its bullet (the
//   diamond) or number;
// - italic and code: their text (the viewer has no slanted face, and a dotted
//   underline would read as title style 3); links: their text;
// - table rows: one line each, cells apart by " | "; when every row then fits
//   the TI-89's 26 columns, each column is padded with spaces to its widest
//   cell so that the columns line up (style tags take no column; a cell with
//   a line or size tag leaves the table as written, as does a table of more
//   than 4096 rows);
// - an image, never loaded, "[image : " + its alternative text + "]" in its
//   place, "[image]" when it has none, and counted; backgrounds and style
//   sheets are counted and never loaded;
// - maths (TeX, MathML) as the calculator writes them (latex.h);
// - every character through the calculator's codes (caracteres.h), "?" for
//   those that none shows;
// - a page that our HTML export wrote (its meta "generator" says Quillet)
//   gives back the calculator text its blocks carry, byte for byte.

#include "caracteres.h"
#include "markup/titres.h"

#include <QString>

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace importation {

// The title styles that headings become (markup/titres.h).
using markup::StyleTitre;
using markup::Titres;
using markup::titresParDefaut;

struct Resultat {
    std::string texte; // calculator codes, CR LF line ends, no line end after the last line
    Remplacements remplaces;
    std::size_t images = 0;     // images, never loaded, written as their text
    std::size_t ressources = 0; // backgrounds, style sheets, frames named and not loaded
    std::size_t coupes = 0;     // nestings past the depth that is read, read flat
    std::size_t latex = 0;      // TeX commands kept as written
    std::vector<std::string> commandesLatex; // each one once, "\\oint", in order
    bool notreExport = false; // a page of our HTML export, its calculator text read back
    bool annule = false;      // stopped on request: the text is incomplete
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
// alone, whatever its shape; nothing they name is loaded. Markdown is read
// as CommonMark with GitHub's tables, strike-through and task lists, and
// maths between "$" (md4c), written as HTML and read by the HTML reader.
Resultat depuisHtml(const QString &html, const Titres &titres = titresParDefaut(),
                    const Suivi &suivi = {});
Resultat depuisMarkdown(const QString &markdown, const Titres &titres = titresParDefaut(),
                        const Suivi &suivi = {});

enum class Format { Markdown, Html };

// ".md" and ".markdown" are Markdown, ".html" and ".htm" HTML, any letter
// case; nothing for any other name.
std::optional<Format> formatParExtension(std::string_view chemin);

// A file's bytes: HTML in the encoding the HTML standard finds (its
// byte-order mark, then its meta, where UTF-16 and UTF-32 mean UTF-8; else
// UTF-8 when valid, else Windows-1252), Markdown in UTF-8 (else Latin-1); a
// byte-order mark is left out. The text is a whole one: it starts with word
// wrap (retourALaLigne), but for a page of our export, which gives back its
// text as it was.
Resultat depuisFichier(std::string_view octets, Format format,
                       const Titres &titres = titresParDefaut(), const Suivi &suivi = {});

// The word-wrap tag that starts the "Début" title style.
constexpr std::string_view RetourALaLigne = "#W";

// Puts "#W" and a line end before a text that does not start with "#W"
// already; an empty text stays empty.
void retourALaLigne(std::string &texte);

// What a conversion could not keep, in a sentence for the status bar (UTF-8);
// empty when everything was kept. At most `premiers` characters are named.
std::string resume(const Resultat &resultat, std::size_t premiers = 5);

} // namespace importation
