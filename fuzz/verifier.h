#pragma once
// Invariant checks for the fuzz targets: a broken invariant aborts, so that
// libFuzzer keeps the input as a crash.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#define VERIFIER(condition)                                                                        \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace fuzz {

// Whether every CR is followed by an LF and every LF preceded by a CR.
inline bool finsDeLigneAppariees(std::string_view texte) {
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '\r' && (i + 1 >= texte.size() || texte[i + 1] != '\n'))
            return false;
        if (texte[i] == '\n' && (i == 0 || texte[i - 1] != '\r'))
            return false;
    }
    return true;
}

} // namespace fuzz
