#pragma once
// What the style tags leave in force from one line to the next. Style tags
// ("#U" ... "#W") hold past the end of their line, to the end of the text or
// to the tag that changes them again; line tags ("&C", "&,"...) hold for
// their own line only. A text cut in pieces keeps its look when each piece
// starts with the tags that bring back the styles in force at its cut.

#include <cstdint>
#include <string>
#include <string_view>

namespace markup {

struct EtatStyles {
    bool retour = false;     // "#W" seen: long lines wrap
    char taille = '2';       // "#1", "#2" or "#3"
    std::uint8_t bascules{}; // the six switched styles on, one bit each in "UVINSE" order
    bool operator==(const EtatStyles &) const = default;
};

// The switched styles: each tag turns its style on, then off again.
constexpr std::string_view LettresBascules = "UVINSE";

// What the style tags of `texte` (calculator codes) leave in force after
// `avant`, by the tag scan.
EtatStyles stylesApres(std::string_view texte, EtatStyles avant = {});

// The style tags that turn a text's start (no style in force) into `etat`:
// "#W", then the size, then the switched styles; "" for the start itself.
std::string balisesPour(const EtatStyles &etat);

} // namespace markup
