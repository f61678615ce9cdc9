/*
 * Folds the style tags of a text piece into a state, and writes a state back as tags, so that
 * styles can be carried over a cut.
 */
#include "styles.h"

#include "tags.h"

namespace markup {

EtatStyles stylesApres(std::string_view texte, EtatStyles etat) {
    for (std::size_t i = 0; i + 1 < texte.size();) {
        const char lettre = texte[i + 1];
        if (texte[i] == '&' && estLettreLigne(lettre)) {
            i += 2;
        } else if (texte[i] == '#' && estLettreStyle(lettre)) {
            // Only the six letters of LettresBascules reach the last branch, so find never returns
            // npos and the shift stays within 0..5. "#U#U" flips bit 0 twice and leaves it as it
            // was.
            if (lettre == 'W')
                etat.retour = true;
            else if (lettre >= '1' && lettre <= '3')
                etat.taille = lettre;
            else
                etat.bascules ^= static_cast<std::uint8_t>(1u << LettresBascules.find(lettre));
            i += 2;
        } else {
            ++i;
        }
    }
    return etat;
}

std::string balisesPour(const EtatStyles &etat) {
    std::string balises;
    if (etat.retour)
        balises += "#W";
    if (etat.taille != EtatStyles{}.taille)
        balises += {'#', etat.taille};
    for (std::size_t k = 0; k < LettresBascules.size(); ++k) {
        if (etat.bascules & (1u << k))
            balises += {'#', LettresBascules[k]};
    }
    return balises;
}

} // namespace markup
