#include "dialoguesqt.h"

namespace shuttle {

Dialogues::Reponse DialoguesQt::questionOuiNon(const QString &texte) {
    return question(texte, Icone::Aucune, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
                   QMessageBox::Yes
               ? Reponse::Oui
               : Reponse::Non;
}

} // namespace shuttle
