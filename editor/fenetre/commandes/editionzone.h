#pragma once
// The program's own edits of the document and moves of the caret, made for
// a command, with the text area following: the selection it leaves, the text
// shown from below, the focus back to the text.

#include "editor/document/document.h"

#include <initializer_list>

namespace quillet {

class ZoneTexte;

// Edits the document in one undo step, then selects [selStart, selStart +
// selLength) and gives the text area the focus.
void modifierEtSelectionner(Document &document, ZoneTexte &zone,
                            std::initializer_list<Document::Morceau> morceaux, int selStart,
                            int selLength);

// The caret to a calculator position, by way of the end of the text so that
// the view shows it from below.
void placerDepuisLaFin(const Document &document, ZoneTexte &zone, int position);

// The same, and the focus to the text.
void allerA(const Document &document, ZoneTexte &zone, int position);

} // namespace quillet
