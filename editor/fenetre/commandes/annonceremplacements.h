#pragma once
// Says what was changed as text came in (characters that no calculator code
// shows): on the status bar when few characters changed, in a message that
// lists each one otherwise, so that nothing changes unseen.

#include "charset/substitution.h"

#include <QString>

#include <functional>

namespace bureau {
class Boites;
}

namespace quillet {

// The most distinct characters the status bar names; more go to a message.
inline constexpr std::size_t MaxRemplacementsEnBarre = 3;

// "12 caractères remplacés :" then one line a character ("’ → ' (2)").
QString listeRemplacements(const charset::Substitutions &substitutions);

// The status bar's words go to `annoncer`.
void annoncerRemplacements(const charset::Substitutions &substitutions,
                           const std::function<void(const QString &)> &annoncer,
                           bureau::Boites &boites);

} // namespace quillet
