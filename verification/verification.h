#pragma once
// The check before sending: what the calculator will not show as written,
// line by line, for one screen.
//
// - a line that the screen cuts (word wrap off), as the preview lays it out;
// - a style tag left open at the end of the line where it was opened ("#U",
//   "#N", "#S", "#I", "#V", "#E", or a size other than "#2"), or up to the
//   end of the text;
// - a bookmark whose title, tags left out, is empty;
// - a text longer than a calculator file holds, or than the link sends whole;
// - characters that the screen does not show (the preview's boxes).
//
// Checking again after an edit lays out again only what the edit touched.

#include "apercu/miseenpage.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace verification {

enum class Genre { LigneCoupee, StyleOuvert, SignetVide, TropLong, CaractereAbsent };

struct Remarque {
    Genre genre;
    std::size_t ligne;    // 0-based
    std::size_t position; // 0-based offset of the line's first character
    std::string message;  // French, UTF-8, without the line number
    bool operator==(const Remarque &) const = default;
};

class Verification {
public:
    // The remarks on `texte` (calculator codes, CR LF line ends) for the
    // screen of `modele`, in line order; the size comes first.
    const std::vector<Remarque> &verifier(std::string_view texte, apercu::Modele modele);

    const std::vector<Remarque> &remarques() const { return remarques_; }
    const apercu::MiseEnPage &page() const { return page_; }

private:
    apercu::MiseEnPage page_;
    std::vector<Remarque> remarques_;
};

// The same, once.
std::vector<Remarque> verifier(std::string_view texte, apercu::Modele modele);

// An entry as a list shows it: "Ligne 12 : " and the message (UTF-8).
std::string libelle(const Remarque &remarque);

} // namespace verification
