#include "insertion.h"

#include "tags.h"

#include <algorithm>

namespace markup {

namespace {

// `texte` split so that its last `apres` characters (kept within
// 0..length) go after the selection (s, n) and the rest before it.
Insertion autourDeLaSelection(std::string_view texte, int apres, std::size_t s, std::size_t n) {
    const std::size_t fermeture =
        std::min(static_cast<std::size_t>(std::max(apres, 0)), texte.size());
    const std::size_t longueurOuverture = texte.size() - fermeture;
    return Insertion{
        .positionOuverture = s,
        .ouverture = std::string(texte.substr(0, longueurOuverture)),
        .positionFermeture = s + longueurOuverture + n,
        .fermeture = std::string(texte.substr(longueurOuverture)),
        .selStart = s + longueurOuverture,
        .selLength = n,
    };
}

} // namespace

Insertion insererBalise(std::string_view texte, int fermeture, std::size_t s, std::size_t n) {
    return autourDeLaSelection(texte, fermeture, s, n);
}

Insertion insererStyle(std::string_view texte, int retrait, std::size_t s, std::size_t n) {
    return autourDeLaSelection(texte, retrait, s, n);
}

Bascule basculerSignet(std::string_view texte, std::size_t s, std::size_t n) {
    s = std::min(s, texte.size());
    n = std::min(n, texte.size() - s);
    const std::size_t dernierLf = texte.substr(0, s).rfind('\n');
    const std::size_t b = dernierLf == std::string_view::npos ? 0 : dernierLf + 1;

    if (b < texte.size() && texte[b] == Signet) {
        const std::size_t debut = s > b ? s - 1 : s;
        // With the selection starting on the marker itself, the text is now
        // one shorter: keep the selection inside it.
        const std::size_t longueur = std::min(n, texte.size() - 1 - debut);
        return Bascule{b, true, debut, longueur};
    }
    return Bascule{b, false, s + 1, n};
}

} // namespace markup
