#pragma once
// Find and replace over the Document, without a window: the search settings
// that Find and the replace window share, and the replace window's run once
// round the text. A run starts with its first search, which fixes its origin;
// going on from the start of the text (the wrap rule, "Reprendre au début"),
// the replacements stop at that origin, so that a replacement holding the
// text it replaces is never taken again. Positions are calculator positions
// (a CR LF counts two).

#include "editor/document/reglagesrecherche.h"

#include "charset/search.h"

#include <cstddef>
#include <optional>

namespace quillet {

class Document;

class Remplaceur {
public:
    explicit Remplaceur(Document &document);

    // The settings of the next commands. A new text to find or a new option
    // does not end the run by itself: `recommencer` does.
    const Recherche &recherche() const { return recherche_; }
    const Remplacement &remplacement() const { return remplacement_; }
    void setRecherche(const Recherche &recherche) { recherche_ = recherche; }
    void setRemplacement(const Remplacement &remplacement) { remplacement_ = remplacement; }

    // The next search is a run's first: it starts as Find does (at the cursor
    // or at the top of the text) and its start becomes the origin.
    void recommencer() { premiere_ = true; }
    bool premiere() const { return premiere_; }
    std::size_t origine() const { return origine_; }

    struct Selection {
        std::size_t debut = 0;
        std::size_t longueur = 0;
    };
    enum class Sens { Avant, Arriere };

    // The match after the selection (the run's first search: from the cursor
    // or the top of the text), or the last one that ends before the
    // selection's start; past the end of the text, on from the other end
    // with the wrap rule. Nothing for an empty text to find, and then the run
    // is left as it was.
    std::optional<charset::Trouvaille> suivant(Selection selection, Sens sens = Sens::Avant);

    struct Resultat {
        // Where the caret goes after the replacement; nothing when the
        // selection was not a match, and then only the next one is looked for.
        std::optional<std::size_t> curseur;
        std::optional<charset::Trouvaille> trouve; // the next match
    };
    // A selection that is a match is replaced (one step of the history), then
    // the next match is looked for: up to the origin once the run has gone on
    // from the start.
    Resultat remplacer(Selection selection);

    struct Total {
        std::size_t nombre = 0;  // the replacements made
        std::size_t curseur = 0; // after the last one
    };
    // Every match, from the top of the text (from the selection's start when
    // the search starts at the cursor and does not go on from the start), in
    // one step of the history; the next search begins a new run. Nothing is
    // done for an empty text to find.
    Total toutRemplacer(Selection selection);

private:
    Document &document_;
    Recherche recherche_;
    Remplacement remplacement_;
    bool premiere_ = true;
    std::size_t origine_ = 0;
};

} // namespace quillet
