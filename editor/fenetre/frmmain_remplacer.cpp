// The replace window's commands: find the next or previous match, replace the
// selected match and go on to the next, replace every match in one step of
// the history. The search is the find commands' own (charset/search.h), and
// every replacement goes through the Document.

#include "frmmain.h"

#include "editor/dialogues/frmremplacer.h"
#include "editor/fenetre/zonetexte.h"

#include "calcfile/format.h"
#include "charset/search.h"

#include <QAction>
#include <QLocale>
#include <QScreen>

#include <vector>

namespace quillet {

void FrmMain::mnuEditReplace_Click() {
    if (!frmRemplacer_) {
        frmRemplacer_ = new FrmRemplacer(this);
        connect(frmRemplacer_, &FrmRemplacer::rechercheChangee, this, [this] {
            recherche_ = frmRemplacer_->recherche();
            nouvelleRecherche_ = true;
        });
        connect(frmRemplacer_, &FrmRemplacer::suivant, this, &FrmMain::remplacerSuivant);
        connect(frmRemplacer_, &FrmRemplacer::precedent, this, &FrmMain::remplacerPrecedent);
        connect(frmRemplacer_, &FrmRemplacer::remplacer, this, &FrmMain::remplacerCourant);
        connect(frmRemplacer_, &FrmRemplacer::remplacerTout, this, &FrmMain::remplacerTout);
        placerRemplacer();
    }
    frmRemplacer_->afficher(recherche_, remplacement_);
    nouvelleRecherche_ = true;
    frmRemplacer_->show();
    frmRemplacer_->raise();
    frmRemplacer_->activateWindow();
}

// The first time, beside the window at the height of the text when the
// screen has room there, else below it, else over the text's bottom right
// corner; then where the user left it.
void FrmMain::placerRemplacer() {
    frmRemplacer_->adjustSize();
    const QSize taille = frmRemplacer_->frameGeometry().size();
    const QRect cadre = frameGeometry();
    const QRect dispo = screen() ? screen()->availableGeometry() : cadre;
    QPoint coin(cadre.right() + 1, txt_->mapToGlobal(QPoint(0, 0)).y());
    if (coin.x() + taille.width() > dispo.right() + 1) {
        coin = QPoint(cadre.right() + 1 - taille.width(), cadre.bottom() + 1);
        if (coin.y() + taille.height() > dispo.bottom() + 1) {
            const QPoint basDroite = txt_->mapToGlobal(QPoint(txt_->width(), txt_->height()));
            coin = basDroite - QPoint(taille.width() + 24, taille.height() + 8);
        }
    }
    coin.setX(std::clamp(coin.x(), dispo.left(),
                         std::max(dispo.left(), dispo.right() + 1 - taille.width())));
    coin.setY(std::clamp(coin.y(), dispo.top(),
                         std::max(dispo.top(), dispo.bottom() + 1 - taille.height())));
    frmRemplacer_->move(coin);
}

// The window keeps the keyboard after a message box of its commands.
void FrmMain::revenirAuRemplacement() {
    if (frmRemplacer_ && frmRemplacer_->isVisible())
        frmRemplacer_->activateWindow();
}

// The settings as the window shows them become the search's, so that F3 and
// Shift+F3 in the text look for the same.
void FrmMain::lireRemplacement() {
    recherche_ = frmRemplacer_->recherche();
    remplacement_ = frmRemplacer_->remplacement();
}

// The window's first search starts as Find does (at the cursor or at the top
// of the text), the next ones after the selection, as F3 does.
void FrmMain::remplacerSuivant() {
    lireRemplacement();
    if (recherche_.texte.empty())
        return;
    const int debut = nouvelleRecherche_ ? (recherche_.curseur ? txt_->selStart() : 0)
                                         : txt_->selStart() + txt_->selLength();
    if (nouvelleRecherche_)
        origine_ = std::size_t(debut);
    nouvelleRecherche_ = false;
    montrerOccurrence(charset::chercherSuivant(document_->codes(), recherche_.texte,
                                               std::size_t(debut), recherche_.casse,
                                               remplacement_.reprendre),
                      false, false);
    revenirAuRemplacement();
}

void FrmMain::remplacerPrecedent() {
    lireRemplacement();
    if (recherche_.texte.empty())
        return;
    if (nouvelleRecherche_)
        origine_ = std::size_t(txt_->selStart());
    nouvelleRecherche_ = false;
    montrerOccurrence(charset::chercherPrecedent(document_->codes(), recherche_.texte,
                                                 std::size_t(txt_->selStart()), recherche_.casse,
                                                 remplacement_.reprendre),
                      true, false);
    revenirAuRemplacement();
}

namespace {

// The replacement as it enters the text: a lone CR or LF becomes a line
// break, as everywhere text comes in.
std::string remplacant(const Remplacement &remplacement) {
    std::string par = remplacement.par;
    calcfile::reglerFinsDeLigne(par);
    return par;
}

} // namespace

// A selection that is a match is replaced (one step of the history), then the
// next match is selected. The replacements go once round the text: going on
// from the start, they stop where the window's first search began, so that a
// replacement that holds the text it replaces is never taken again.
void FrmMain::remplacerCourant() {
    lireRemplacement();
    if (recherche_.texte.empty())
        return;
    if (!charset::correspond(txt_->selText(), recherche_.texte, recherche_.casse)) {
        remplacerSuivant();
        return;
    }
    const std::string par = remplacant(remplacement_);
    const auto debut = std::size_t(txt_->selStart());
    if (nouvelleRecherche_)
        origine_ = debut;
    nouvelleRecherche_ = false;
    document_->modifier({{int(debut), txt_->selLength(), par}});
    if (debut < origine_)
        origine_ = origine_ >= debut + recherche_.texte.size()
                       ? origine_ + par.size() - recherche_.texte.size()
                       : debut;
    const auto fin = debut + par.size();
    txt_->setSelStart(int(fin));

    const std::string texte = document_->codes();
    std::optional<charset::Trouvaille> trouve;
    if (fin < origine_) {
        // Already gone on from the start: up to the origin only.
        trouve = charset::chercherSuivant(texte, recherche_.texte, fin, recherche_.casse, false);
        if (trouve && trouve->position + recherche_.texte.size() > origine_)
            trouve.reset();
    } else {
        trouve = charset::chercherSuivant(texte, recherche_.texte, fin, recherche_.casse,
                                          remplacement_.reprendre, origine_);
    }
    montrerOccurrence(trouve, false, false);
    revenirAuRemplacement();
}

// Every match, from the top of the text (from the cursor when the search
// starts there and does not go on from the start), in one step of the
// history; the caret ends after the last replacement.
void FrmMain::remplacerTout() {
    lireRemplacement();
    if (recherche_.texte.empty())
        return;
    const std::string texte = document_->codes();
    const std::size_t debut =
        recherche_.curseur && !remplacement_.reprendre ? std::size_t(txt_->selStart()) : 0;
    const std::vector<std::size_t> trouves =
        charset::occurrences(texte, recherche_.texte, debut, recherche_.casse);
    nouvelleRecherche_ = true;
    if (trouves.empty()) {
        montrerOccurrence(std::nullopt, false, false);
        revenirAuRemplacement();
        return;
    }
    const std::string par = remplacant(remplacement_);
    // From the last to the first, so that each position holds when its turn comes.
    std::vector<Document::Morceau> morceaux;
    morceaux.reserve(trouves.size());
    for (auto position = trouves.rbegin(); position != trouves.rend(); ++position)
        morceaux.push_back({int(*position), int(recherche_.texte.size()), par});
    document_->modifier(morceaux);
    const auto decalage = std::ptrdiff_t(par.size()) - std::ptrdiff_t(recherche_.texte.size());
    txt_->setSelStart(int(std::ptrdiff_t(trouves.back()) +
                          std::ptrdiff_t(trouves.size() - 1) * decalage +
                          std::ptrdiff_t(par.size())));
    const QString nombre = QLocale().toString(qulonglong(trouves.size()));
    dialogues_.message(trouves.size() == 1 ? QStringLiteral("1 remplacement effectué.")
                                           : nombre + QStringLiteral(" remplacements effectués."),
                       Dialogues::Icone::Information);
    revenirAuRemplacement();
}

} // namespace quillet
