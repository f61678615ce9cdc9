/*
 * Finds text in strings of calculator codes, forwards and backwards, with or without regard to
 * letter case. chercherTexte and chercherTexteArriere do the plain searches; premiere and derniere
 * repeat them until a match leaves every CR LF pair whole at its two ends. The public functions on
 * top collect all the matches, or go on from the other end of the text. Positions are 0-based
 * throughout, except the start given to chercherTexte, which is 1-based.
 */
#include "search.h"

#include <algorithm>

namespace charset {

// 201 (É) gives 233 (é). 215 is the multiplication sign, and adding 32 would turn it into 247, the
// division sign. Greek codes are not folded.
unsigned char minuscule(unsigned char code) {
    const bool majusculeAscii = code >= 'A' && code <= 'Z';
    const bool majusculeAccentuee = code >= 192 && code <= 222 && code != 215;
    return majusculeAscii || majusculeAccentuee ? static_cast<unsigned char>(code + 32) : code;
}

namespace {

// The cast to unsigned matters for codes from 128 up, which a plain char may hold as negative
// numbers.
bool egaux(char a, char b, bool casse) {
    const auto ca = static_cast<unsigned char>(a);
    const auto cb = static_cast<unsigned char>(b);
    return casse ? ca == cb : minuscule(ca) == minuscule(cb);
}

} // namespace

std::optional<std::size_t> chercherTexte(std::string_view texte, std::string_view cherche,
                                         std::size_t debut, bool casse) {
    // A start of 0 is taken as 1. In "abcabc", looking for "bc" from position 3 gives depart 2 and
    // the result 4.
    const std::size_t depart = debut == 0 ? 0 : debut - 1;
    // depart is compared with the size first, so that the unsigned subtraction after it cannot
    // wrap round.
    if (cherche.empty() || depart > texte.size() || cherche.size() > texte.size() - depart) {
        return std::nullopt;
    }
    const auto zone = texte.substr(depart);
    const auto trouve = std::search(zone.begin(), zone.end(), cherche.begin(), cherche.end(),
                                    [casse](char a, char b) { return egaux(a, b, casse); });
    if (trouve == zone.end()) {
        return std::nullopt;
    }
    return depart + static_cast<std::size_t>(trouve - zone.begin());
}

std::optional<std::size_t> chercherTexteArriere(std::string_view texte, std::string_view cherche,
                                                std::size_t fin, bool casse) {
    const std::size_t limite = std::min(fin, texte.size());
    if (cherche.empty() || cherche.size() > limite) {
        return std::nullopt;
    }
    // Cutting the text at the limit is what makes a match end there at the latest: in "abab" with
    // fin 3, "ab" is found at 0, as the one at 2 ends at 4.
    const auto zone = texte.substr(0, limite);
    const auto trouve = std::find_end(zone.begin(), zone.end(), cherche.begin(), cherche.end(),
                                      [casse](char a, char b) { return egaux(a, b, casse); });
    if (trouve == zone.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(trouve - zone.begin());
}

bool coupeFinDeLigne(std::string_view texte, std::size_t position, std::size_t longueur) {
    // True when p falls between a CR and its LF. In "a\r\nb" a match of "\n" starts at such a
    // point and one of "\r" ends there, but "\r\n" as a whole is accepted.
    const auto coupe = [texte](std::size_t p) {
        return p > 0 && p < texte.size() && texte[p - 1] == '\r' && texte[p] == '\n';
    };
    return coupe(position) || coupe(position + longueur);
}

bool correspond(std::string_view morceau, std::string_view cherche, bool casse) {
    // The sizes must be equal before std::equal runs, because it reads as many codes from cherche
    // as morceau has.
    return !cherche.empty() && morceau.size() == cherche.size() &&
           std::equal(morceau.begin(), morceau.end(), cherche.begin(),
                      [casse](char a, char b) { return egaux(a, b, casse); });
}

namespace {

// The first occurrence from the 0-based `debut` on that cuts no line end.
std::optional<std::size_t> premiere(std::string_view texte, std::string_view cherche,
                                    std::size_t debut, bool casse) {
    auto trouve = chercherTexte(texte, cherche, debut + 1, casse);
    // Adding 2 moves one code past the rejected start and converts to the 1-based position, so a
    // match overlapping the rejected one is still found.
    while (trouve && coupeFinDeLigne(texte, *trouve, cherche.size()))
        trouve = chercherTexte(texte, cherche, *trouve + 2, casse);
    return trouve;
}

// The last occurrence ending at or before `fin` that cuts no line end.
std::optional<std::size_t> derniere(std::string_view texte, std::string_view cherche,
                                    std::size_t fin, bool casse) {
    auto trouve = chercherTexteArriere(texte, cherche, fin, casse);
    // The new limit is one code before the rejected match's end, so each turn moves back and the
    // loop ends.
    while (trouve && coupeFinDeLigne(texte, *trouve, cherche.size()))
        trouve = chercherTexteArriere(texte, cherche, *trouve + cherche.size() - 1, casse);
    return trouve;
}

} // namespace

std::vector<std::size_t> occurrences(std::string_view texte, std::string_view cherche,
                                     std::size_t debut, bool casse) {
    std::vector<std::size_t> resultat;
    std::size_t depart = debut;
    while (const auto trouve = premiere(texte, cherche, depart, casse)) {
        resultat.push_back(*trouve);
        // Going on after the match keeps the results apart: "aa" in "aaaa" gives 0 and 2, not 1.
        depart = *trouve + cherche.size();
    }
    return resultat;
}

std::optional<Trouvaille> chercherSuivant(std::string_view texte, std::string_view cherche,
                                          std::size_t debut, bool casse, bool reprendre,
                                          std::size_t finReprise) {
    // In "ab ab", looking for "ab" from 4 finds nothing ahead, then 0 with reprise set; a
    // finReprise of 1 would refuse it, since that match ends at 2.
    if (const auto trouve = premiere(texte, cherche, debut, casse))
        return Trouvaille{*trouve, false};
    if (!reprendre)
        return std::nullopt;
    // Later occurrences end later: the first one decides.
    if (const auto trouve = premiere(texte, cherche, 0, casse);
        trouve && *trouve + cherche.size() <= finReprise)
        return Trouvaille{*trouve, true};
    return std::nullopt;
}

std::optional<Trouvaille> chercherPrecedent(std::string_view texte, std::string_view cherche,
                                            std::size_t fin, bool casse, bool reprendre) {
    if (const auto trouve = derniere(texte, cherche, fin, casse))
        return Trouvaille{*trouve, false};
    if (!reprendre)
        return std::nullopt;
    // The second search covers the whole text, so a match that lies beyond fin, even the only one,
    // is returned with reprise set.
    if (const auto trouve = derniere(texte, cherche, texte.size(), casse))
        return Trouvaille{*trouve, true};
    return std::nullopt;
}

} // namespace charset
