#pragma once
// "Remplacer" pressed again and again: the cases that the replace engine's
// tests run on a document alone and the replace window's tests run through
// the real window, so that both meet the same text and selection.

#include <string>
#include <utility>
#include <vector>

namespace quillet::test {

// The settings as the replace window gives them.
struct ReglageRemplacement {
    std::string cherche{};
    std::string par{};
    bool casse = false;
    bool curseur = false;
    bool reprendre = false;
};

struct CasRemplacer {
    const char *nom;
    std::string texte;
    std::pair<int, int> depart; // the selection at the start
    ReglageRemplacement reglage;
    int appuis;
    std::string attendu;
    std::pair<int, int> fin; // the selection after the last press
    int introuvables;        // presses that found nothing
};

inline const std::vector<CasRemplacer> &casRemplacer() {
    static const std::vector<CasRemplacer> cas = {
        {"stops at the end without wrapping",
         "abc x ABC",
         {9, 0},
         {"abc", "Z"},
         3,
         "Z x Z",
         {5, 0},
         1},
        {"case must match", "abc x ABC", {9, 0}, {"abc", "Z", true}, 2, "Z x ABC", {1, 0}, 1},
        {"from the cursor, no wrap: what lies before stays",
         "abc x abc",
         {4, 0},
         {"abc", "Z", false, true},
         2,
         "abc x Z",
         {7, 0},
         1},
        {"from the cursor, wrapping: once round the text",
         "abc x abc",
         {4, 0},
         {"abc", "Z", false, true, true},
         3,
         "Z x Z",
         {1, 0},
         1},
        {"a replacement holding the text is not taken again",
         "a a",
         {0, 0},
         {"a", "aa", false, false, true},
         3,
         "aa aa",
         {5, 0},
         1},
        {"wrapping from the cursor with the text in the replacement",
         "a a a",
         {2, 0},
         {"a", "aa", false, true, true},
         4,
         "aa aa aa",
         {2, 0},
         1},
        {"across a line end", "ab\r\ncd\r\nab", {0, 0}, {"b\r\nc", "-"}, 2, "a-d\r\nab", {2, 0}, 1},
        {"a selected match is replaced at once", "abc", {0, 3}, {"abc", "Z"}, 1, "Z", {1, 0}, 1},
    };
    return cas;
}

} // namespace quillet::test
