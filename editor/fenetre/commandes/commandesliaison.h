#pragma once
// The link to the calculator: "Envoyer à la calculatrice..." sends the text
// as it stands as the variable its record names (no save needed);
// "Recevoir de la calculatrice..." opens a text received as a new, unsaved
// document, after the save-changes question.

#include "editor/fenetre/commandes/contexte.h"

#include <QObject>

class QAction;
class QStatusBar;
class QWidget;

namespace quillet {

class CommandesFichiers;
class Document;
class Reglages;

class CommandesLiaison : public Commandes {
    Q_OBJECT
public:
    CommandesLiaison(const ContexteCommandes &contexte, CommandesFichiers &fichiers);

    // mnuToolsEnvoyer (Ctrl+E, which the window's text fields leave to it)
    // and mnuToolsRecevoir.
    QAction &actionEnvoyer() { return *envoyer_; }
    QAction &actionRecevoir() { return *recevoir_; }

    void envoyer();
    void recevoir();

private:
    Reglages &reglages_;
    Document &document_;
    CommandesFichiers &fichiers_;
    QWidget *fenetre_;
    QAction *envoyer_ = nullptr;
    QAction *recevoir_ = nullptr;
};

} // namespace quillet
