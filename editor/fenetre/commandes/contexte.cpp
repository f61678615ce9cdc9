/*
 * Makes the window each command's QObject parent, which deletes it.
 */
#include "editor/fenetre/commandes/contexte.h"

#include <QMainWindow>

namespace quillet {

Commandes::Commandes(const ContexteCommandes &contexte) : QObject(&contexte.fenetre) {}

} // namespace quillet
