#pragma once
// A menu entry wired to its command: the entry carries an object name (tests
// and the window's code find it by it) and its shortcut, and choosing it
// runs `commande` on `objet`. Made in `menu`, or owned by `objet` for the
// window to lay out in its menus and toolbars.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QString>

namespace quillet {

template <typename Objet, typename Resultat>
QAction *entreeMenu(Objet *objet, const char *nom, const QString &texte,
                    Resultat (Objet::*commande)(), const QKeySequence &raccourci = {}) {
    auto *action = new QAction(texte, objet);
    action->setObjectName(QString::fromLatin1(nom));
    action->setShortcut(raccourci);
    QObject::connect(action, &QAction::triggered, objet, commande);
    return action;
}

template <typename Objet, typename Resultat>
QAction *entreeMenu(QMenu &menu, const char *nom, const QString &texte, Objet *objet,
                    Resultat (Objet::*commande)(), const QKeySequence &raccourci = {}) {
    QAction *action = entreeMenu(objet, nom, texte, commande, raccourci);
    menu.addAction(action);
    return action;
}

} // namespace quillet
