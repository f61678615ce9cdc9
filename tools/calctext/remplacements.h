#pragma once
// Characters of a plain text that no calculator code shows were replaced as
// it was read: the change is said on standard error, the command goes on. A
// few changes fit one line; more are listed one a line.

#include "calcfile/raisons.h"
#include "charset/substitution.h"

#include <cstddef>
#include <ostream>
#include <string>

namespace calctext {

inline void signalerRemplacements(std::ostream &erreurs,
                                  const charset::Substitutions &substitutions,
                                  const std::string &chemin) {
    constexpr std::size_t SurUneLigne = 3;
    if (substitutions.vide())
        return;
    const std::string lisible = calcfile::cheminLisible(chemin);
    if (substitutions.liste().size() <= SurUneLigne) {
        erreurs << "calctext : " << charset::phrase(substitutions) << " (" << lisible << ")\n";
        return;
    }
    erreurs << "calctext : " << charset::phrase(substitutions, 0) << " (" << lisible << ") :\n";
    for (const charset::Substitution &s : substitutions.liste())
        erreurs << "  " << charset::ligne(s) << '\n';
}

} // namespace calctext
