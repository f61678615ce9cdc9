#pragma once
// The Edit menu's search commands: "Rechercher..." (Ctrl+F, the find dialog,
// then one search forward, never wrapping), "Rechercher le suivant" (F3),
// "Rechercher le précédent" (Shift+F3) and "Remplacer..." (Ctrl+H, the replace
// window that stays open beside the text). The search and the replacements
// are the Remplaceur's, over the Document; these commands show what it found
// in the text area.

#include "editor/document/remplaceur.h"
#include "editor/fenetre/commandes/contexte.h"

#include <QObject>
#include <QString>

#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace quillet {

class Dialogues;
class Document;
class FrmRemplacer;
class ZoneTexte;

class CommandesRecherche : public Commandes {
    Q_OBJECT
public:
    // The window owns the dialogs; the commands show their matches in the text area.
    explicit CommandesRecherche(const ContexteCommandes &contexte);

    // The four entries, at the end of `menu`.
    void ajouterAuMenu(QMenu &menu);
    // The Edit menu's enable rule for them: a text to search, and for F3 and
    // Shift+F3 a text to look for.
    void actualiser();

    void mnuEditFind_Click();
    void mnuEditFindnext_Click();
    void mnuEditFindprev_Click();
    void mnuEditReplace_Click();

    const Recherche &recherche() const { return remplaceur_.recherche(); }
    Remplaceur &remplaceur() { return remplaceur_; }

private:
    Remplaceur::Selection selection() const;
    // Looks for the search text from the 1-based position `debut` on,
    // forward only.
    void chercherTexte(int debut);
    // Selects what a search found, or says that it found nothing; with
    // `versLeTexte`, the focus goes to the text.
    void montrerOccurrence(const std::optional<charset::Trouvaille> &trouve, bool arriere,
                           bool versLeTexte);

    // The replace window's commands.
    void placerRemplacer();
    void lireRemplacement();
    void revenirAuRemplacement();
    void remplacerSuivant();
    void remplacerPrecedent();
    void remplacerCourant();
    void remplacerTout();

    Dialogues &dialogues_;
    Document &document_;
    ZoneTexte &txt_;
    QWidget *fenetre_;
    Remplaceur remplaceur_;
    FrmRemplacer *frmRemplacer_ = nullptr;
    QAction *mnuEditFind_ = nullptr;
    QAction *mnuEditFindnext_ = nullptr;
    QAction *mnuEditFindprev_ = nullptr;
    QAction *mnuEditReplace_ = nullptr;
};

} // namespace quillet
