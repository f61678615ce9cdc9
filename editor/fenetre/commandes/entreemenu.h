#pragma once
// A menu entry wired to its command: the entry carries an object name (tests
// and the window's code find it by it) and its shortcut, and choosing it
// runs `commande` on `objet`.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QString>

namespace quillet {

template <typename Objet>
QAction *entreeMenu(QMenu &menu, const char *nom, const QString &texte, Objet *objet,
                    void (Objet::*commande)(), const QKeySequence &raccourci = {}) {
    QAction *action = menu.addAction(texte);
    action->setObjectName(QString::fromLatin1(nom));
    action->setShortcut(raccourci);
    QObject::connect(action, &QAction::triggered, objet, commande);
    return action;
}

} // namespace quillet
