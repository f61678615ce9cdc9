/*
 * Works out where markup goes around a selection of n characters at s, and where the selection
 * ends up, without editing the text itself. insererBalise() and insererStyle() split a template
 * into an opening and a closing part, which entourer() turns into positions. basculerSignet()
 * toggles a marker at the start of a line, and positionSaut() moves a position past closing style
 * codes.
 */
#include "insertion.h"

#include "tags.h"

#include <algorithm>
#include <utility>

namespace markup {

namespace {

// The length of `texte` less its last `apres` characters (kept within
// 0..length): where it splits around a selection.
std::size_t coupure(std::string_view texte, int apres) {
    return texte.size() - std::min(static_cast<std::size_t>(std::max(apres, 0)), texte.size());
}

Insertion autourDeLaSelection(std::string_view texte, std::size_t coupure, std::size_t s,
                              std::size_t n) {
    return entourer(std::string(texte.substr(0, coupure)), std::string(texte.substr(coupure)), s,
                    n);
}

} // namespace

Insertion entourer(std::string avant, std::string apres, std::size_t s, std::size_t n) {
    // Taken before avant is moved from. The closing position counts the opening as already
    // inserted, so the opening must go in first: s = 10, n = 4 and a 3-character opening give a
    // closing at 17 and a selection at 13.
    const std::size_t longueurOuverture = avant.size();
    return Insertion{
        .positionOuverture = s,
        .ouverture = std::move(avant),
        .positionFermeture = s + longueurOuverture + n,
        .fermeture = std::move(apres),
        .selStart = s + longueurOuverture,
        .selLength = n,
    };
}

Insertion insererBalise(std::string_view texte, int fermeture, std::size_t s, std::size_t n) {
    return autourDeLaSelection(texte, coupure(texte, fermeture), s, n);
}

Insertion insererStyle(std::string_view texte, int retrait, std::size_t s, std::size_t n) {
    std::size_t c = coupure(texte, retrait);
    // A split between CR and LF would tear the line break apart; one step on keeps the pair whole
    // in the opening.
    if (c > 0 && c < texte.size() && texte[c - 1] == '\r' && texte[c] == '\n')
        ++c;
    return autourDeLaSelection(texte, c, s, n);
}

Bascule basculerSignet(std::string_view texte, std::size_t s, std::size_t n) {
    // Clamped first, since substr() throws on a start past the end and the subtractions below must
    // not wrap.
    s = std::min(s, texte.size());
    n = std::min(n, texte.size() - s);
    const std::size_t dernierLf = texte.substr(0, s).rfind('\n');
    const std::size_t b = dernierLf == std::string_view::npos ? 0 : dernierLf + 1;

    if (b < texte.size() && texte[b] == Signet) {
        // Removing the marker shifts back only what lies after it; a selection starting on it
        // stays at s.
        const std::size_t debut = s > b ? s - 1 : s;
        // With the selection starting on the marker itself, the text is now
        // one shorter: keep the selection inside it.
        const std::size_t longueur = std::min(n, texte.size() - 1 - debut);
        return Bascule{b, true, debut, longueur};
    }
    return Bascule{b, false, s + 1, n};
}

std::size_t positionSaut(std::string_view texte, std::size_t position) {
    if (position >= texte.size())
        return position;
    const std::size_t finLigne = std::min(texte.find_first_of("\r\n", position), texte.size());
    if (finLigne == position)
        return position;
    // Jumps only if the rest of the line is nothing but pairs of '#' and a style letter: from 3
    // with two pairs, i visits 3 and 5 and the result is 7. A lone '#' at the end leaves the
    // position unchanged.
    for (std::size_t i = position; i < finLigne; i += 2)
        if (texte[i] != '#' || i + 1 >= finLigne || !estLettreStyle(texte[i + 1]))
            return position;
    return finLigne;
}

} // namespace markup
