#include "search.h"

#include <algorithm>

namespace charset {

unsigned char minuscule(unsigned char code) {
    const bool majusculeAscii = code >= 'A' && code <= 'Z';
    const bool majusculeAccentuee = code >= 192 && code <= 222 && code != 215;
    return majusculeAscii || majusculeAccentuee ? static_cast<unsigned char>(code + 32) : code;
}

namespace {

bool egaux(char a, char b, bool casse) {
    const auto ca = static_cast<unsigned char>(a);
    const auto cb = static_cast<unsigned char>(b);
    return casse ? ca == cb : minuscule(ca) == minuscule(cb);
}

} // namespace

std::optional<std::size_t> chercherTexte(std::string_view texte, std::string_view cherche,
                                         std::size_t debut, bool casse) {
    const std::size_t depart = debut == 0 ? 0 : debut - 1;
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
    const auto zone = texte.substr(0, limite);
    const auto trouve = std::find_end(zone.begin(), zone.end(), cherche.begin(), cherche.end(),
                                      [casse](char a, char b) { return egaux(a, b, casse); });
    if (trouve == zone.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(trouve - zone.begin());
}

std::vector<std::size_t> occurrences(std::string_view texte, std::string_view cherche,
                                     std::size_t debut, bool casse) {
    std::vector<std::size_t> resultat;
    std::size_t depart = debut;
    while (const auto trouve = chercherTexte(texte, cherche, depart + 1, casse)) {
        resultat.push_back(*trouve);
        depart = *trouve + cherche.size();
    }
    return resultat;
}

} // namespace charset
