#pragma once
// The Edit menu's edit commands: "Annuler", "Rétablir", "Couper", "Copier",
// "Coller" (clipboard HTML goes through the import's formatted paste first),
// "Supprimer", "Tout sélectionner"; their enable rule, run as the menu opens
// and before one of its shortcuts acts; and the text area's context menu,
// which offers the same commands under the spell check's entries. The
// document makes each edit, one step of its history.

#include "editor/fenetre/commandes/contexte.h"

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace quillet {

class CommandesImport;
class CommandesOrthographe;
class CommandesRecherche;
class Document;
class ZoneTexte;

class CommandesEdition : public Commandes {
    Q_OBJECT
public:
    // The context's window is the one whose keys the menu's shortcuts serve.
    CommandesEdition(const ContexteCommandes &contexte, CommandesImport &importations,
                     CommandesRecherche &recherches, CommandesOrthographe &orthographe);

    // The entries at the end of `menu` (the import's "Coller le texte brut"
    // among them), the menu's enable rule, and the text area's edit keys
    // and context menu over the same entries.
    void ajouterAuMenu(QMenu &menu);
    // The enable rule, the search commands' included.
    void actualiser();

    void mnuEditUndo_Click();
    void mnuEditRedo_Click();
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();
    void mnuEditSuppr_Click();
    void mnuEditSelectall_Click();

private:
    void preparerZoneTexte();

    Document &document_;
    ZoneTexte &txt_;
    CommandesImport &importations_;
    CommandesRecherche &recherches_;
    CommandesOrthographe &orthographe_;
    QWidget &fenetre_;
    // The menu's entries, in its order.
    QAction *mnuEditUndo_ = nullptr;
    QAction *mnuEditRedo_ = nullptr;
    QAction *mnuEditCut_ = nullptr;
    QAction *mnuEditCopy_ = nullptr;
    QAction *mnuEditPaste_ = nullptr;
    QAction *mnuEditSuppr_ = nullptr;
    QAction *mnuEditSelectall_ = nullptr;
};

} // namespace quillet
