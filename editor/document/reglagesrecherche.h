#pragma once
// The search settings: what Find looks for, and what the replace window puts
// in its place. They live as long as the main window and are never stored.

#include <string>

namespace quillet {

// What the last confirmed search looked for.
struct Recherche {
    std::string texte;    // calculator codes, CR LF for a line end
    bool curseur = false; // from the cursor, else from the start of the text
    bool casse = false;   // letter case must match
};

// What the replace window replaces with.
struct Remplacement {
    std::string par;        // calculator codes, CR LF for a line end
    bool reprendre = false; // past the end, the search goes on from the start
};

} // namespace quillet
