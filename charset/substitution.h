#pragma once
// Characters of other writing tools that no calculator code shows, as the
// nearest calculator characters: curly quotes as straight ones, dashes as
// "-", ligatures as their letters, special spaces as a space; invisible
// characters become nothing, other control characters a space, and what has
// no near character "?". Every change is counted, so that nothing enters a
// text changed without being said: one table and one report for every way
// in (typing, paste, drop, plain text, import).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace charset {

// One character changed and how many times.
struct Substitution {
    char32_t caractere = 0;
    std::string_view codes; // calculator codes it became; empty: left out
    std::size_t fois = 0;
};

// What changed on the way in, each character once, in order of first
// appearance.
class Substitutions {
public:
    void noter(char32_t caractere, std::string_view codes, std::size_t fois = 1);
    void ajouter(const Substitutions &autres);
    bool vide() const { return liste_.empty(); }
    std::size_t total() const { return total_; }
    const std::vector<Substitution> &liste() const { return liste_; }

private:
    std::vector<Substitution> liste_;
    std::unordered_map<char32_t, std::size_t> index_;
    std::size_t total_ = 0;
};

// The calculator codes that stand for `c` when no code shows it: the nearest
// characters, nothing for an invisible one, "?" when none is near.
std::string_view voisin(char32_t c);

// Appends the codes of `c` to `codes`: its own code when the display table
// has one (code 0 aside, which no text holds), else its neighbour, noted in
// `substitutions`. A combining macron after "x" or "y" makes it x̄ or ȳ
// (avecMacron).
void ajouterCaractere(std::string &codes, char32_t c, Substitutions &substitutions);

// A character as the report names it (UTF-8): itself when it shows, else its
// French name ("espace insécable") or its code point ("U+0007").
std::string nomCaractere(char32_t c);

// "’ → ' (2)": one change, UTF-8.
std::string ligne(const Substitution &substitution);

// "3 caractères remplacés : ’ → ' (2), œ → oe (1)" (UTF-8); at most
// `premiers` changes are named, then "…" (none: "3 caractères remplacés").
// Empty when nothing changed.
std::string phrase(const Substitutions &substitutions, std::size_t premiers = SIZE_MAX);

} // namespace charset
