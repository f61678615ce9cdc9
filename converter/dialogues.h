#pragma once
// Every modal box of the converter goes through this interface: the window
// uses the Qt implementation, the command line without a display the console
// one, tests a scripted double. Messages and file dialogs are the ones every
// program has; the converter adds its Yes/No question.

#include "bureau/boites.h"

#include <QString>

namespace shuttle {

class Dialogues : public virtual bureau::Boites {
public:
    enum class Reponse { Oui, Non };

    // Yes and No, titled "Shuttle"; Entrée, Échap and closing the box answer
    // Non: a reflex never replaces a file.
    virtual Reponse questionOuiNon(const QString &texte) = 0;
};

// The title of the converter's own messages.
inline const QString TitreProgramme = QStringLiteral("Shuttle");

} // namespace shuttle
