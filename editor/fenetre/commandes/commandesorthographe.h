#pragma once
// The spell check as one types: the checker over the document, the Tools
// menu's switch (remembered; disabled when no French dictionary is
// installed) and the suggestions, "Ajouter au dictionnaire" and "Ignorer" at
// the top of the text area's context menu.

#include "editor/fenetre/commandes/contexte.h"
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QPoint;

namespace quillet {

class Dialogues;
class Document;
class Orthographe;
class Reglages;
class ZoneTexte;

class CommandesOrthographe : public Commandes {
    Q_OBJECT
public:
    explicit CommandesOrthographe(const ContexteCommandes &contexte);
    // The document's lines lose their underlines' source.
    ~CommandesOrthographe() override;

    // The switch "Vérification orthographique" (Maj+F7), at the end of
    // `outils`, checked as last left.
    void ajouterAuMenu(QMenu &outils);
    void mnuToolsOrthographe_Click();
    QAction &mnuToolsOrthographe() { return *mnuToolsOrthographe_; }

    // The misspelt word under `position` (the text area's viewport) put at
    // the top of `menu`: its suggestions, each one edit of the document, then
    // the personal list's entries. Nothing over a word spelt right.
    void completerMenuTexte(QMenu &menu, const QPoint &position);

    // The check over the document.
    Orthographe &verificateur() { return *orthographe_; }

private:
    Document &document_;
    ZoneTexte &zone_;
    Dialogues &dialogues_;
    Reglages &reglages_;
    Orthographe *orthographe_ = nullptr;
    QAction *mnuToolsOrthographe_ = nullptr;
};

} // namespace quillet
