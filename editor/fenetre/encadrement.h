#pragma once
// What a markup widget asks to put around the selection: `avant` before it,
// `apres` after it (calculator codes, CR LF for a line end). The selected
// characters stay selected, moved on by the length of `avant`; with nothing
// selected the caret ends between the two. Both empty: nothing to insert.

#include <string>

namespace quillet {

struct Encadrement {
    std::string avant;
    std::string apres;

    bool vide() const { return avant.empty() && apres.empty(); }
    bool operator==(const Encadrement &) const = default;
};

} // namespace quillet
