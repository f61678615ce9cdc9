#pragma once
// Walking a text (calculator codes, CR LF line ends) for its marks, left to
// right and never backtracking; and what the bookmark table shows.

#include "tags.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace markup {

// A coloured stretch of text: 0-based start, length and kind.
struct Marque {
    std::size_t position;
    std::size_t longueur;
    Genre genre;
    bool operator==(const Marque &) const = default;
};

// Every tag and bookmark marker of the text, in order: what the whole-text
// recolouring paints (everything else is black).
std::vector<Marque> marques(std::string_view texte);

// The text without its line and style tags; bookmark markers stay.
std::string supprBalises(std::string_view chaine);

// A stretch [debut, fin) of one line (a word that a double click took, say)
// narrowed so that neither end cuts a tag: a tag's sign and letter are not
// the word's, so "CAttention" in "&CAttention" becomes "Attention". A
// stretch that is all tag comes back empty, at its start.
struct Etendue {
    std::size_t debut;
    std::size_t fin;
    bool operator==(const Etendue &) const = default;
};
Etendue sansBalisesAuxBords(std::string_view ligne, Etendue etendue);

// One entry of the bookmark table: the title without tags, and the 0-based
// position of the marker.
struct EntreeSignet {
    std::string titre;
    std::size_t position;
    bool operator==(const EntreeSignet &) const = default;
};

std::vector<EntreeSignet> signets(std::string_view texte);

} // namespace markup
