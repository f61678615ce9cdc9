#pragma once
// The edit boxes of calculator codes that the dialogs ask for (the options
// dialog's style texts), of the text area's kind: the text shows, takes keys
// and keeps its caret as in the document.

#include "editor/dialogues/boitecodes.h"

namespace quillet {

std::unique_ptr<BoiteCodes> boiteZoneTexte(QWidget *parent);

} // namespace quillet
