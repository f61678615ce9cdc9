// The spell check as one types: the checker over the document, the Tools
// menu's switch (remembered; disabled when no French dictionary is
// installed) and the suggestions at the top of the text area's context menu.

#include "frmmain.h"

#include "editor/document/affichage.h"
#include "editor/document/orthographe.h"
#include "editor/fenetre/zonetexte.h"
#include "editor/reglages.h"

#include "orthographe/correcteur.h"
#include "orthographe/motsperso.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace quillet {

namespace {

// Misspelt words are marked through the document's own colouring: the colourer asks orthographe_
// for a block's underlines, and orthographe_ holds a callback that has a range coloured again.
// Both orthographe_ and the context menu use the one correcteur_, so a word added or ignored from
// the menu counts at the next pass. creerOrthographe must run before the other two methods, which
// dereference what it creates. The switch is stored as "1" or "0" under the section and key below.
const QString Section = QStringLiteral("Settings");
const QString Cle = QStringLiteral("Orthographe");

} // namespace

void FrmMain::creerOrthographe() {
    correcteur_ = std::make_shared<orthographe::Correcteur>(
        orthographe::trouverDictionnaire(),
        orthographe::cheminMotsPersonnels(reglages_.emplacement()));
    Document &document = *document_;
    orthographe_ = new Orthographe(
        document.texte(), correcteur_,
        [&document](int debut, int fin) { document.coloriste().colorer(debut, fin); }, this);
    // Set only once orthographe_ is assigned, because the lambda reads that member each time a
    // block is coloured.
    document.coloriste().setSupplement(
        [this](const QTextBlock &bloc) { return orthographe_->soulignements(bloc); });
    // Once the window stands, over the status bar's own text.
    if (const QString probleme = correcteur_->problemePersonnel(); !probleme.isEmpty())
        QTimer::singleShot(0, this, [this, probleme] { statusBar()->showMessage(probleme); });

    if (!correcteur_->disponible()) {
        mnuToolsOrthographe_->setEnabled(false);
        mnuToolsOrthographe_->setChecked(false);
        mnuToolsOrthographe_->setToolTip(
            QStringLiteral("Aucun dictionnaire français trouvé : installez le paquet %1.")
                .arg(QString::fromLatin1(orthographe::PaquetDictionnaire)));
        mnuToolsOrthographe_->setStatusTip(mnuToolsOrthographe_->toolTip());
        // The menu shows an entry's tooltip only when asked to.
        if (auto *menu = qobject_cast<QMenu *>(mnuToolsOrthographe_->parent()))
            menu->setToolTipsVisible(true);
        // The stored choice is neither read nor rewritten here, so it still applies at a later
        // start that finds a dictionary.
        return;
    }
    // On unless switched off before; any other stored value reads as on.
    const bool actif = reglages_.lire(Section, Cle, QStringLiteral("1")).trimmed() != "0";
    mnuToolsOrthographe_->setChecked(actif);
    orthographe_->setActif(actif);
}

void FrmMain::mnuToolsOrthographe_Click() {
    const bool actif = mnuToolsOrthographe_->isChecked();
    orthographe_->setActif(actif);
    reglages_.ecrire(Section, Cle, actif ? QStringLiteral("1") : QStringLiteral("0"));
}

// Appends its entries to the menu, so those already there stay above; off a misspelt word the menu
// is left untouched.
void FrmMain::completerMenuTexte(QMenu &menu, const QPoint &position) {
    const QTextCursor sous = txt_->cursorForPosition(position);
    const int positionDocument = sous.position();
    const auto faute = orthographe_->fauteEn(positionDocument);
    if (!faute)
        return;
    // The fault's position counts from the start of its block: in a block starting at 120, a fault
    // at 4 of length 6 spans 124 to 130 in the document.
    const int debutLigne = sous.block().position();
    const int debut = debutLigne + int(faute->position);
    const int fin = debut + int(faute->longueur);
    const QString mot = faute->texte;

    const QStringList suggestions = correcteur_->suggestions(mot);
    for (const QString &suggestion : suggestions) {
        QAction *action = menu.addAction(suggestion);
        QFont gras = action->font();
        gras.setBold(true);
        action->setFont(gras);
        // Runs after this method has returned, hence the captures by value. Both ends are
        // converted to calculator positions, so the length replaced is counted in codes, and the
        // caret lands just after the new word: start 124 and 5 codes give 129.
        connect(action, &QAction::triggered, this, [this, debut, fin, suggestion] {
            const int debutTI = document_->versCalculatrice(debut);
            const int finTI = document_->versCalculatrice(fin);
            document_->modifier({{debutTI, finTI - debutTI, versCodes(suggestion)}});
            txt_->setSelStart(debutTI + int(versCodes(suggestion).size()));
            txt_->setFocus(Qt::OtherFocusReason);
        });
    }
    if (suggestions.isEmpty())
        menu.addAction(QStringLiteral("(aucune suggestion)"))->setEnabled(false);
    // A non-empty result from ajouter is the reason to show; the text is checked again either way.
    menu.addAction(QStringLiteral("Ajouter au dictionnaire"), this, [this, mot] {
        const QString raison = correcteur_->ajouter(mot);
        if (!raison.isEmpty())
            dialogues_.message(raison);
        orthographe_->toutRevoir();
    });
    menu.addAction(QStringLiteral("Ignorer"), this, [this, mot] {
        correcteur_->ignorer(mot);
        orthographe_->toutRevoir();
    });
    menu.addSeparator();
}

} // namespace quillet
