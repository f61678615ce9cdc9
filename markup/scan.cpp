#include "scan.h"

#include <algorithm>
#include <array>

namespace markup {

namespace {

// The tag that starts at `i`, if any: a sign followed by one of its letters.
// A sign that is the last character of the text is ordinary.
bool baliseEn(std::string_view texte, std::size_t i, Genre &genre) {
    if (i + 1 >= texte.size()) {
        return false;
    }
    if (texte[i] == '&' && estLettreLigne(texte[i + 1])) {
        genre = Genre::Ligne;
        return true;
    }
    if (texte[i] == '#' && estLettreStyle(texte[i + 1])) {
        genre = Genre::Style;
        return true;
    }
    return false;
}

bool debutDeLigne(std::string_view texte, std::size_t i) {
    return i == 0 || texte[i - 1] == '\n';
}

bool signetEn(std::string_view texte, std::size_t i) {
    return texte[i] == Signet && debutDeLigne(texte, i);
}

} // namespace

std::vector<Marque> marques(std::string_view texte) {
    // A mark takes at least two characters, but for a marker that opens the
    // text: one allocation holds them all, instead of a growth by copies.
    std::vector<Marque> resultat;
    resultat.reserve(texte.size() / 2 + 1);
    // Only these three characters can start a mark; the rest is skipped.
    static constexpr auto debutPossible = [] {
        std::array<bool, 256> table{};
        table[static_cast<unsigned char>('&')] = true;
        table[static_cast<unsigned char>('#')] = true;
        table[static_cast<unsigned char>(Signet)] = true;
        return table;
    }();
    const std::size_t n = texte.size();
    std::size_t i = 0;
    while (i < n) {
        if (!debutPossible[static_cast<unsigned char>(texte[i])]) {
            ++i;
            continue;
        }
        Genre genre{};
        if (baliseEn(texte, i, genre)) {
            resultat.push_back({i, 2, genre});
            i += 2;
        } else {
            if (signetEn(texte, i)) {
                resultat.push_back({i, 1, Genre::Signet});
            }
            i += 1;
        }
    }
    return resultat;
}

std::string supprBalises(std::string_view chaine) {
    std::string resultat;
    resultat.reserve(chaine.size());
    std::size_t i = 0;
    while (i < chaine.size()) {
        Genre genre{};
        if (baliseEn(chaine, i, genre)) {
            i += 2;
        } else {
            resultat += chaine[i];
            i += 1;
        }
    }
    return resultat;
}

std::vector<EntreeSignet> signets(std::string_view texte) {
    std::vector<std::size_t> debuts;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (signetEn(texte, i)) {
            debuts.push_back(i);
        }
    }

    std::vector<EntreeSignet> entrees;
    entrees.reserve(debuts.size());
    // The next CR LF at or after the last search start; searches only move
    // forward, so the whole table costs one pass over the text.
    std::size_t finLigne = 0;
    bool finConnue = false;
    for (std::size_t k = 0; k < debuts.size(); ++k) {
        const std::size_t debut = debuts[k] + 1;
        if (!finConnue || (finLigne != std::string_view::npos && finLigne < debut)) {
            finLigne = texte.find("\r\n", debut);
            finConnue = true;
        }
        std::size_t fin = finLigne == std::string_view::npos ? texte.size() : finLigne;
        // A lone LF followed by a marker starts the next bookmark line: the
        // title stops there rather than running on into the next entry.
        if (k + 1 < debuts.size()) {
            fin = std::min(fin, debuts[k + 1] - 1);
        }
        entrees.push_back({supprBalises(texte.substr(debut, fin - debut)), debuts[k]});
    }
    return entrees;
}

} // namespace markup
