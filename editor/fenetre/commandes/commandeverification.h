#pragma once
// Tools ▸ "Vérifier" (Ctrl+Maj+K): the check pane beside the text
// (PanneauVerification), refreshed while it shows; the window widens by the
// pane's width as it opens, and narrows again as it closes.

#include "editor/fenetre/commandes/contexte.h"
#include <QObject>

class QAction;
class QMainWindow;
class QMenu;

namespace quillet {

class Document;
class PanneauVerification;
class ZoneTexte;

class CommandeVerification : public Commandes {
    Q_OBJECT
public:
    explicit CommandeVerification(const ContexteCommandes &contexte);

    // The entry mnuToolsCheck, checked while the pane shows, at the end of
    // `menu`.
    void ajouterAuMenu(QMenu &menu);
    // The pane, docked hidden on the window's right; after the docks that
    // come before it.
    void creerPanneau();

    void mnuToolsCheck_Click();
    PanneauVerification &panneau() { return *panneau_; }

private:
    void actualiser();

    Document &document_;
    ZoneTexte &txt_;
    QMainWindow &fenetre_;
    QAction *mnuToolsCheck_ = nullptr;
    PanneauVerification *panneau_ = nullptr;
};

} // namespace quillet
