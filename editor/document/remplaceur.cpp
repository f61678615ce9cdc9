/*
 * Finds and replaces over the document's codes, one match at a time or all at once. Two fields
 * hold a run: premiere_ says that the next command opens it, origine_ where it began. suivant and
 * remplacer clear the first and, if it was set, fix the second; remplacer then shifts that origin
 * as the text changes length and stops there once the search has wrapped. toutRemplacer uses no
 * origin and leaves the next command to open a new run. Positions index the string of codes, read
 * afresh after a change.
 */
#include "editor/document/remplaceur.h"

#include "editor/document/document.h"

#include "calcfile/format.h"

#include <string>
#include <vector>

namespace quillet {

namespace {

// The replacement as it enters the text: a lone CR or LF becomes a line
// break, as everywhere text comes in.
std::string remplacant(const Remplacement &remplacement) {
    std::string par = remplacement.par;
    calcfile::reglerFinsDeLigne(par);
    return par;
}

} // namespace

Remplaceur::Remplaceur(Document &document) : document_(document) {}

std::optional<charset::Trouvaille> Remplaceur::suivant(Selection selection, Sens sens) {
    if (recherche_.texte.empty())
        return std::nullopt;
    const std::string texte = document_.codes();
    if (sens == Sens::Arriere) {
        if (premiere_)
            origine_ = selection.debut;
        premiere_ = false;
        return charset::chercherPrecedent(texte, recherche_.texte, selection.debut,
                                          recherche_.casse, remplacement_.reprendre);
    }
    // After the first search the start is the selection's end, so the match just shown is skipped:
    // with debut 4 and longueur 3, the search goes on from 7.
    const std::size_t debut = premiere_ ? (recherche_.curseur ? selection.debut : 0)
                                        : selection.debut + selection.longueur;
    if (premiere_)
        origine_ = debut;
    premiere_ = false;
    return charset::chercherSuivant(texte, recherche_.texte, debut, recherche_.casse,
                                    remplacement_.reprendre);
}

Remplaceur::Resultat Remplaceur::remplacer(Selection selection) {
    if (recherche_.texte.empty())
        return {};
    const std::size_t debut = selection.debut;
    // The codes now under the selection decide, not an earlier search, so a selection moved in
    // between costs no text.
    if (!charset::correspond(document_.codes(int(debut), int(debut + selection.longueur)),
                             recherche_.texte, recherche_.casse))
        return {.curseur = std::nullopt, .trouve = suivant(selection)};
    const std::string par = remplacant(remplacement_);
    if (premiere_)
        origine_ = debut;
    premiere_ = false;
    document_.modifier({{int(debut), int(selection.longueur), par}});
    // The origin follows the text after it; inside the replaced match, it
    // comes to the match's start.
    if (debut < origine_)
        origine_ = origine_ >= debut + recherche_.texte.size()
                       ? origine_ + par.size() - recherche_.texte.size()
                       : debut;
    const std::size_t fin = debut + par.size();

    const std::string texte = document_.codes();
    std::optional<charset::Trouvaille> trouve;
    if (fin < origine_) {
        // Already gone on from the start: up to the origin only.
        trouve = charset::chercherSuivant(texte, recherche_.texte, fin, recherche_.casse, false);
        // The match must end at the origin or before it: with the origin at 20, three codes found
        // at 18 end at 21 and are dropped.
        if (trouve && trouve->position + recherche_.texte.size() > origine_)
            trouve.reset();
    } else {
        trouve = charset::chercherSuivant(texte, recherche_.texte, fin, recherche_.casse,
                                          remplacement_.reprendre, origine_);
    }
    return {.curseur = fin, .trouve = trouve};
}

Remplaceur::Total Remplaceur::toutRemplacer(Selection selection) {
    if (recherche_.texte.empty())
        return {.nombre = 0, .curseur = selection.debut};
    const std::size_t debut = recherche_.curseur && !remplacement_.reprendre ? selection.debut : 0;
    const std::vector<std::size_t> trouves =
        charset::occurrences(document_.codes(), recherche_.texte, debut, recherche_.casse);
    premiere_ = true;
    if (trouves.empty())
        return {.nombre = 0, .curseur = selection.debut};
    const std::string par = remplacant(remplacement_);
    // From the last to the first, so that each position holds when its turn comes.
    std::vector<Document::Morceau> morceaux;
    morceaux.reserve(trouves.size());
    for (auto position = trouves.rbegin(); position != trouves.rend(); ++position)
        morceaux.push_back({int(*position), int(recherche_.texte.size()), par});
    document_.modifier(morceaux);
    // Signed, since a shorter replacement gives a negative shift. With matches of 3 codes at 2 and
    // 10 replaced by 5 codes, the shift is 2, the last match moves to 12 and the caret goes to 17.
    const auto decalage = std::ptrdiff_t(par.size()) - std::ptrdiff_t(recherche_.texte.size());
    const std::ptrdiff_t curseur = std::ptrdiff_t(trouves.back()) +
                                   std::ptrdiff_t(trouves.size() - 1) * decalage +
                                   std::ptrdiff_t(par.size());
    return {.nombre = trouves.size(), .curseur = std::size_t(curseur)};
}

} // namespace quillet
