#pragma once
// The two forms in which the editor's text leaves it (clipboard, drag and
// drop): the plain text that every program reads (Unicode through the display
// table, line ends as the platform writes them) and the editor's own form,
// which keeps each character's code and colour under a MIME type of its own.

#include "editor/document/coloration.h"

#include <QString>

#include <optional>
#include <string_view>

class QMimeData;

namespace quillet {

inline constexpr char TypeMimeQuillet[] = "application/x-quillet-texte";

// The plain text of `codes`: each code as the characters that stand for it in
// other programs (versEchange), a CR LF pair as the platform's line end.
QString texteBrut(std::string_view codes);

// Both forms of `texte`; the caller owns the result.
QMimeData *versMime(const TexteColore &texte);

// The editor's own form, when `donnees` holds a well-formed one; code 0, which
// no text holds, is left out.
std::optional<TexteColore> texteColoreDe(const QMimeData &donnees);

// Whether `donnees` holds a text of at least one character, in either form.
bool contientTexte(const QMimeData *donnees);

} // namespace quillet
