#include "dialoguesqt.h"

namespace shuttle {

// The one question is whether to replace a file: Entrée, Échap and closing
// the box all keep it.
Dialogues::Reponse DialoguesQt::questionOuiNon(const QString &texte) {
    return question(texte, Icone::Aucune, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                    QMessageBox::No) == QMessageBox::Yes
               ? Reponse::Oui
               : Reponse::Non;
}

} // namespace shuttle
