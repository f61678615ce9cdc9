#pragma once
// "-" on a command line names standard input where a command reads a file,
// and standard output where it writes one, as every command-line tool of
// this platform does: `calctext extraire cours.89t -` writes the text to the
// terminal, `… | calctext creer - cours.89t` reads it from a pipe. Other
// paths go through the guarded read and the safe writer of calcfile/.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace calctext {

// Whether `chemin` names standard input or output.
bool estStandard(std::string_view chemin);

// The streams that "-" names for the time of a command; the previous ones
// come back when it ends.
class FluxStandards {
public:
    FluxStandards(std::istream &entree, std::ostream &sortie);
    FluxStandards(const FluxStandards &) = delete;
    FluxStandards &operator=(const FluxStandards &) = delete;
    ~FluxStandards();

private:
    std::istream *entreeAvant_;
    std::ostream *sortieAvant_;
};

// calcfile::lireFichier, and "-" read from standard input up to `limite`
// bytes (`taille`, then, what was read of it).
std::optional<std::string> lireChemin(const std::string &chemin, std::size_t limite,
                                      std::string *raison = nullptr,
                                      std::uint64_t *taille = nullptr);

// calcfile::ecrireFichier, and "-" written to standard output, flushed.
// Empty on success, otherwise the French reason.
std::string ecrireChemin(const std::string &chemin, std::string_view octets);

// The refusal of a file of `taille` bytes, for `borne` at most, the path
// written as given; standard input, read only up to its bound, is said to be
// longer than it.
std::string tropVolumineux(const std::string &chemin, std::uint64_t taille, std::uint64_t borne);

} // namespace calctext
