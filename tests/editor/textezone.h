#pragma once
// The whole text of a text area's document in the tests' short form: its
// codes, its replacement through the document (one step of the history, the
// caret then at the start), and its codes with their colours.

#include "editor/document/document.h"
#include "editor/fenetre/zonetexte.h"

#include <string>
#include <string_view>

namespace quillet::test {

inline std::string codesDe(const ZoneTexte &zone) {
    return zone.modele().codes();
}

inline void ecrireTout(ZoneTexte &zone, std::string_view codes) {
    Document &document = zone.modele();
    document.modifier({{0, document.longueur(), std::string(codes)}});
    zone.setSelStart(0);
}

inline TexteColore coloreDe(const ZoneTexte &zone) {
    const Document &document = zone.modele();
    return {document.codes(), document.couleursAffichees(0, document.longueur())};
}

} // namespace quillet::test
