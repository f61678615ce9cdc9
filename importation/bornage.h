#pragma once
// HTML made safe for the HTML5 parser before it reads it. The parser walks
// its open elements for most tags, so that a page nested very deep costs a
// time that grows with the square of its length: one cheap pass over the
// tags drops the start tags past a nesting depth (and their end tags), and
// the formatting tags (b, i, font…) left open past a number, each counted.
// The same pass cuts a long page into pieces that the parser reads one after
// the other, at a tag where no element is open (or, past a length, where
// elements are: they open again at the start of the next piece), so that
// the parser's tree never holds more than one piece.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace importation {

// Elements open at once past this depth are read as their parent's text.
constexpr std::size_t ProfondeurMax = 200;
// Formatting elements left open at once past this number are left out.
constexpr std::size_t FormatsOuvertsMax = 12;
// A piece ends at the first tag past this length where no element is open,
// and at the first tag past four times this length in any case.
constexpr std::size_t TailleMorceau = 128 * 1024;

class Bornage {
public:
    explicit Bornage(std::string_view html);

    // The next piece (UTF-8 HTML), or false when the page is read.
    bool suivant(std::string &morceau);

    // Start tags left out, with their elements' content read in their parent.
    std::size_t coupes() const { return coupes_; }
    // How much of the page the pieces given so far hold, in bytes.
    std::size_t lu() const { return i_; }

private:
    struct Ouvert {
        std::string nom;
        std::string_view balise; // the start tag as written
    };

    // Reads the markup at `i_` ("<"); returns false when the piece ends
    // before it.
    bool balisage(std::string &morceau);
    void debut(std::string_view nom, std::string_view balise, std::string &morceau);
    void fin_(std::string_view nom, std::string_view balise, std::string &morceau);
    void empiler(std::string_view nom, std::string_view balise);
    void depilerJusqua(std::size_t index);
    // The index of the nearest open `nom` below none of `bornes`, or npos.
    std::size_t chercher(std::string_view nom, std::initializer_list<std::string_view> bornes,
                         bool bornesSpeciales = false) const;

    std::string_view html_;
    std::size_t i_ = 0;
    std::string doctype_;
    std::vector<Ouvert> pile_;
    std::unordered_map<std::string, std::size_t> ouverts_; // names on the stack
    std::unordered_map<std::string, std::size_t> formats_; // formatting tags not closed
    std::size_t formatsOuverts_ = 0;
    std::unordered_map<std::string, std::size_t> laisses_; // start tags left out
    std::string brut_;          // the element whose text is read raw, until its end tag
    std::size_t etrangers_ = 0; // svg and math open
    std::size_t coupes_ = 0;
    bool premier_ = true;
};

} // namespace importation
