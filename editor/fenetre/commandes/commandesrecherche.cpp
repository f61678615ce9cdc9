/*
 * Finds and replaces text in the document, from the Edit menu and from a replace window that stays
 * open beside the text. Both store their search in the same Remplaceur, so find next and find
 * previous continue whichever search was set last. Positions come from the text area's selection,
 * the search runs on the document's codes, and the outcome comes back to one method that selects
 * the match or says there is none. The replace window's commands read its fields before they act,
 * and take the keyboard back at the end.
 */
#include "editor/fenetre/commandes/commandesrecherche.h"

#include "editor/dialogues.h"
#include "editor/dialogues/frmrecherch.h"
#include "editor/dialogues/frmremplacer.h"
#include "editor/document/document.h"
#include "editor/fenetre/commandes/entreemenu.h"
#include "editor/fenetre/zonetexte.h"

#include <QAction>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>

#include <algorithm>

namespace quillet {

CommandesRecherche::CommandesRecherche(const ContexteCommandes &contexte)
    : Commandes(contexte), dialogues_(contexte.dialogues), document_(contexte.document),
      txt_(contexte.txt), fenetre_(&contexte.fenetre), remplaceur_(contexte.document) {}

void CommandesRecherche::ajouterAuMenu(QMenu &menu) {
    auto entree = [this, &menu](const char *nom, const QString &texte,
                                void (CommandesRecherche::*commande)(),
                                const QKeySequence &raccourci) {
        return entreeMenu(menu, nom, texte, this, commande, raccourci);
    };
    mnuEditFind_ = entree("mnuEditFind", QStringLiteral("R&echercher..."),
                          &CommandesRecherche::mnuEditFind_Click, Qt::CTRL | Qt::Key_F);
    mnuEditFindnext_ = entree("mnuEditFindnext", QStringLiteral("Rechercher le suiva&nt"),
                              &CommandesRecherche::mnuEditFindnext_Click, Qt::Key_F3);
    mnuEditFindprev_ = entree("mnuEditFindprev", QStringLiteral("Rechercher le précé&dent"),
                              &CommandesRecherche::mnuEditFindprev_Click, Qt::SHIFT | Qt::Key_F3);
    mnuEditReplace_ = entree("mnuEditReplace", QStringLiteral("Re&mplacer..."),
                             &CommandesRecherche::mnuEditReplace_Click, Qt::CTRL | Qt::Key_H);
}

void CommandesRecherche::actualiser() {
    const bool texte = txt_.longueur() > 0;
    // Find next and find previous repeat a search, so they also need one to have been set; the two
    // commands that open a window need only some text.
    const bool cherche = !recherche().texte.empty();
    mnuEditFind_->setEnabled(texte);
    mnuEditFindnext_->setEnabled(texte && cherche);
    mnuEditFindprev_->setEnabled(texte && cherche);
    mnuEditReplace_->setEnabled(texte);
}

Remplaceur::Selection CommandesRecherche::selection() const {
    return {std::size_t(txt_.selStart()), std::size_t(txt_.selLength())};
}

// ---------------------------------------------------------------------------
// Find, find next and find previous

void CommandesRecherche::mnuEditFind_Click() {
    FrmRecherch frmRecherch(recherche(), fenetre_);
    frmRecherch.exec();
    if (frmRecherch.annule())
        return;
    remplaceur_.setRecherche(frmRecherch.recherche());
    // chercherTexte() counts from 1: a caret at 12 is passed as 13, and a search of the whole text
    // as 1.
    chercherTexte((recherche().curseur ? txt_.selStart() : 0) + 1);
}

void CommandesRecherche::mnuEditFindnext_Click() {
    // Starts just past the selection, so the current match isn't found again: a selection at 10 of
    // length 4 passes 15, which is offset 14.
    chercherTexte(txt_.selStart() + txt_.selLength() + 1);
}

// Backwards from the selection's start: the last match that ends before it;
// no wrap, as forwards.
void CommandesRecherche::mnuEditFindprev_Click() {
    montrerOccurrence(charset::chercherPrecedent(document_.codes(), recherche().texte,
                                                 std::size_t(txt_.selStart()), recherche().casse,
                                                 false),
                      true, true);
}

void CommandesRecherche::chercherTexte(int debut) {
    // The start is brought back to an offset from 0. Anything below 1 becomes 0, since a negative
    // value converted to size_t would be a huge offset.
    montrerOccurrence(charset::chercherSuivant(document_.codes(), recherche().texte,
                                               std::size_t(std::max(debut, 1) - 1),
                                               recherche().casse, false),
                      false, true);
}

// A match is selected, the view showing it from below (the caret goes by the
// end of the text first); a search that went on from the other end of the
// text says so on the status bar.
void CommandesRecherche::montrerOccurrence(const std::optional<charset::Trouvaille> &trouve,
                                           bool arriere, bool versLeTexte) {
    // The selection is left as it was when nothing is found.
    if (!trouve) {
        dialogues_.message(QStringLiteral("Texte introuvable dans la zone de recherche."));
        return;
    }
    txt_.setSelStart(document_.longueur());
    txt_.setSelStart(static_cast<int>(trouve->position));
    // The match carries no length of its own here: it is as long as the text searched for. The
    // start is set first, as the length extends from it.
    txt_.setSelLength(static_cast<int>(recherche().texte.size()));
    if (trouve->reprise)
        emit annonce(arriere ? QStringLiteral("Recherche reprise à la fin du texte.")
                             : QStringLiteral("Recherche reprise au début du texte."),
                     5000);
    // The menu's searches give the keyboard to the text. The replace window's pass false, so
    // typing stays in that window.
    if (versLeTexte)
        txt_.setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// The replace window

void CommandesRecherche::mnuEditReplace_Click() {
    // Created on first use and then kept: the connections are made once, as repeating them would
    // run each command several times per click, and the window stays where the user moved it.
    if (!frmRemplacer_) {
        frmRemplacer_ = new FrmRemplacer(fenetre_);
        connect(frmRemplacer_, &FrmRemplacer::rechercheChangee, this, [this] {
            remplaceur_.setRecherche(frmRemplacer_->recherche());
            remplaceur_.recommencer();
        });
        connect(frmRemplacer_, &FrmRemplacer::suivant, this, &CommandesRecherche::remplacerSuivant);
        connect(frmRemplacer_, &FrmRemplacer::precedent, this,
                &CommandesRecherche::remplacerPrecedent);
        connect(frmRemplacer_, &FrmRemplacer::remplacer, this,
                &CommandesRecherche::remplacerCourant);
        connect(frmRemplacer_, &FrmRemplacer::remplacerTout, this,
                &CommandesRecherche::remplacerTout);
        placerRemplacer();
    }
    // Filled on each opening from the current search, so a search made in the find box meanwhile
    // appears here too.
    frmRemplacer_->afficher(recherche(), remplaceur_.remplacement());
    remplaceur_.recommencer();
    frmRemplacer_->show();
    // The window may already be open behind another one, where show() alone would not bring it
    // forward.
    frmRemplacer_->raise();
    frmRemplacer_->activateWindow();
}

// The first time, beside the window at the height of the text when the
// screen has room there, else below it, else over the text's bottom right
// corner; then where the user left it.
void CommandesRecherche::placerRemplacer() {
    // The window has not been shown yet, so its size is settled first; the positions below are
    // computed from it.
    frmRemplacer_->adjustSize();
    const QSize taille = frmRemplacer_->frameGeometry().size();
    const QRect cadre = fenetre_->frameGeometry();
    // With no screen known, the window's own frame stands for the available area. Neither the
    // place beside it nor the one below then fits, which leads to the place over the text.
    const QRect dispo = fenetre_->screen() ? fenetre_->screen()->availableGeometry() : cadre;
    // QRect::right() is the last column inside, hence the + 1: a frame at 100 of width 800 has
    // right() 899, and the first free column is 900.
    QPoint coin(cadre.right() + 1, txt_.mapToGlobal(QPoint(0, 0)).y());
    // On a screen 1280 wide, starting at 900, a width of 300 ends at 1200 and fits; a width of 400
    // would end at 1300, so the place below is tried, with the right edges aligned.
    if (coin.x() + taille.width() > dispo.right() + 1) {
        coin = QPoint(cadre.right() + 1 - taille.width(), cadre.bottom() + 1);
        if (coin.y() + taille.height() > dispo.bottom() + 1) {
            const QPoint basDroite = txt_.mapToGlobal(QPoint(txt_.width(), txt_.height()));
            coin = basDroite - QPoint(taille.width() + 24, taille.height() + 8);
        }
    }
    // The coin is brought back inside the available area whatever the place chosen. The inner max
    // keeps the upper bound from falling under the lower one, which std::clamp doesn't allow: a
    // window 1100 wide on a screen of 1024 would give -76, and gets 0, so its left edge stays
    // visible.
    coin.setX(std::clamp(coin.x(), dispo.left(),
                         std::max(dispo.left(), dispo.right() + 1 - taille.width())));
    coin.setY(std::clamp(coin.y(), dispo.top(),
                         std::max(dispo.top(), dispo.bottom() + 1 - taille.height())));
    frmRemplacer_->move(coin);
}

// The settings as the window shows them become the search's, so that F3 and
// Shift+F3 in the text look for the same.
void CommandesRecherche::lireRemplacement() {
    remplaceur_.setRecherche(frmRemplacer_->recherche());
    remplaceur_.setRemplacement(frmRemplacer_->remplacement());
}

// The window keeps the keyboard after a message box of its commands.
void CommandesRecherche::revenirAuRemplacement() {
    if (frmRemplacer_ && frmRemplacer_->isVisible())
        frmRemplacer_->activateWindow();
}

void CommandesRecherche::remplacerSuivant() {
    lireRemplacement();
    // An empty search is stored like any other, but the command ends there without a message.
    if (recherche().texte.empty())
        return;
    montrerOccurrence(remplaceur_.suivant(selection()), false, false);
    revenirAuRemplacement();
}

void CommandesRecherche::remplacerPrecedent() {
    lireRemplacement();
    if (recherche().texte.empty())
        return;
    // The first flag only chooses which end of the text the announcement names if the search went
    // round.
    montrerOccurrence(remplaceur_.suivant(selection(), Remplaceur::Sens::Arriere), true, false);
    revenirAuRemplacement();
}

void CommandesRecherche::remplacerCourant() {
    lireRemplacement();
    if (recherche().texte.empty())
        return;
    const Remplaceur::Resultat resultat = remplaceur_.remplacer(selection());
    // The caret is moved before the next match is shown. If there is one, its selection takes
    // over; if not, the caret stays at this position under the "not found" message.
    if (resultat.curseur)
        txt_.setSelStart(int(*resultat.curseur));
    montrerOccurrence(resultat.trouve, false, false);
    revenirAuRemplacement();
}

// The count is said in a message; the caret ends after the last replacement.
void CommandesRecherche::remplacerTout() {
    lireRemplacement();
    if (recherche().texte.empty())
        return;
    // The selection is passed along with the request, so it has to be read before the caret is
    // moved below.
    const Remplaceur::Total total = remplaceur_.toutRemplacer(selection());
    if (total.nombre == 0) {
        // An empty result gives the same message as a failed search, and the caret doesn't move.
        montrerOccurrence(std::nullopt, false, false);
        revenirAuRemplacement();
        return;
    }
    txt_.setSelStart(int(total.curseur));
    // The locale groups the digits of large counts. Zero has already returned and 1 has its own
    // sentence, so this text is used from 2 upwards.
    const QString nombre = QLocale().toString(qulonglong(total.nombre));
    dialogues_.message(total.nombre == 1 ? QStringLiteral("1 remplacement effectué.")
                                         : nombre + QStringLiteral(" remplacements effectués."),
                       Dialogues::Icone::Information);
    revenirAuRemplacement();
}

} // namespace quillet
