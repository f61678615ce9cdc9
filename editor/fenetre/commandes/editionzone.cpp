/*
 * Moves the selection after the document has changed, so the positions callers give count in the
 * edited text.
 */
#include "editor/fenetre/commandes/editionzone.h"

#include "editor/fenetre/zonetexte.h"

namespace quillet {

void modifierEtSelectionner(Document &document, ZoneTexte &zone,
                            std::initializer_list<Document::Morceau> morceaux, int selStart,
                            int selLength) {
    document.modifier(morceaux);
    zone.setSelStart(selStart);
    zone.setSelLength(selLength);
    zone.setFocus(Qt::OtherFocusReason);
}

void placerDepuisLaFin(const Document &document, ZoneTexte &zone, int position) {
    // In a text of 500 characters, position 120 is reached by way of 500, so the view comes back
    // up to it.
    zone.setSelStart(document.longueur());
    zone.setSelStart(position);
}

void allerA(const Document &document, ZoneTexte &zone, int position) {
    placerDepuisLaFin(document, zone, position);
    zone.setFocus(Qt::OtherFocusReason);
}

} // namespace quillet
