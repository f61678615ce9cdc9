/*
 * Copies default styles 1 to 3 into slots 0 to 2, leaving out style 0.
 */
#include "markup/titres.h"

#include "markup/tags.h"

namespace markup {

Titres titresParDefaut() {
    Titres titres;
    for (int n = 1; n <= 3; ++n)
        titres[static_cast<std::size_t>(n - 1)] = {defautTexte(n), defautRetrait(n)};
    return titres;
}

} // namespace markup
