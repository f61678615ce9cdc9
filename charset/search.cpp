#include "search.h"

#include <algorithm>

namespace charset {

unsigned char minuscule(unsigned char code) {
    const bool majusculeAscii = code >= 'A' && code <= 'Z';
    const bool majusculeAccentuee = code >= 192 && code <= 222 && code != 215;
    return majusculeAscii || majusculeAccentuee ? static_cast<unsigned char>(code + 32) : code;
}

std::optional<std::size_t> chercherTexte(std::string_view texte, std::string_view cherche,
                                         std::size_t debut, bool casse) {
    const std::size_t depart = debut == 0 ? 0 : debut - 1;
    if (cherche.empty() || depart > texte.size() || cherche.size() > texte.size() - depart) {
        return std::nullopt;
    }
    const auto egaux = [casse](char a, char b) {
        const auto ca = static_cast<unsigned char>(a);
        const auto cb = static_cast<unsigned char>(b);
        return casse ? ca == cb : minuscule(ca) == minuscule(cb);
    };
    const auto zone = texte.substr(depart);
    const auto trouve =
        std::search(zone.begin(), zone.end(), cherche.begin(), cherche.end(), egaux);
    if (trouve == zone.end()) {
        return std::nullopt;
    }
    return depart + static_cast<std::size_t>(trouve - zone.begin());
}

} // namespace charset
