#pragma once
// The four categories of the special-character palette: each an ordered list
// of calculator codes, shown one per button from button 0 on.

#include <array>
#include <span>
#include <string_view>

namespace charset {

constexpr int NombreBoutons = 60;

struct Categorie {
    std::string_view libelle; // caption in the category list, e.g. "Math  (F5)"
    std::span<const unsigned char> codes;
};

// Index 0 Math, 1 Grec, 2 International, 3 Divers.
const std::array<Categorie, 4> &categories();

} // namespace charset
