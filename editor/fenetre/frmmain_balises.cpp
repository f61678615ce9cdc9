// The main window's markup commands: what the tag toolbar, the title-style
// buttons and the special-character palette ask for, the bookmark toggle and
// table, and the character map. Every insertion is one edit of the document,
// so each is one undo step.

#include "frmmain.h"

#include "editor/dialogues/frmbreakpoints.h"
#include "editor/fenetre/zonetexte.h"
#include "editor/reglages.h"

#include "markup/insertion.h"
#include "markup/tags.h"

#include <QProcess>
#include <QStandardPaths>

namespace quillet {

namespace {

// The markup functions count in std::size_t, the text area and the document's pieces in int:
// positions must fit in an int.
int entier(std::size_t valeur) {
    return static_cast<int>(valeur);
}

} // namespace

// ---------------------------------------------------------------------------
// Insertions

void FrmMain::encadrer(const Encadrement &encadrement) {
    // With nothing to put around the selection, the document is not edited, but the text area
    // still gets the focus.
    if (encadrement.vide()) {
        txt_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const auto insertion =
        markup::entourer(encadrement.avant, encadrement.apres, std::size_t(txt_->selStart()),
                         std::size_t(txt_->selLength()));
    // Both pieces replace zero characters, so the selected text itself is not rewritten; passing
    // them together keeps the pair one undo step.
    inserer(
        {
            {entier(insertion.positionOuverture), 0, insertion.ouverture},
            {entier(insertion.positionFermeture), 0, insertion.fermeture},
        },
        entier(insertion.selStart), entier(insertion.selLength));
}

// Replaces the selection, if any, with one code. With 3 characters selected at 10, those 3 go and
// the caret ends at 11.
void FrmMain::insererCaractere(char code) {
    inserer({{txt_->selStart(), txt_->selLength(), std::string(1, code)}}, txt_->selStart() + 1, 0);
}

// The selection is given in positions of the edited text, so it is set after the edit, its start
// before its length.
void FrmMain::inserer(std::initializer_list<Document::Morceau> morceaux, int selStart,
                      int selLength) {
    document_->modifier(morceaux);
    txt_->setSelStart(selStart);
    txt_->setSelLength(selLength);
    txt_->setFocus(Qt::OtherFocusReason);
}

// Goes through the end of the document first, so that the position is reached from below wherever
// the caret was.
void FrmMain::placerDepuisLaFin(int position) {
    txt_->setSelStart(document_->longueur());
    txt_->setSelStart(position);
}

void FrmMain::allerA(int position) {
    placerDepuisLaFin(position);
    txt_->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Bookmarks

void FrmMain::mnuToolsInsertbp_Click() {
    const auto bascule = markup::basculerSignet(document_->codes(), std::size_t(txt_->selStart()),
                                                std::size_t(txt_->selLength()));
    const int debut = entier(bascule.debutLigne);
    // The mark is a single code at the start of the line: taking it out removes 1 character there,
    // putting it in removes 0.
    if (bascule.retrait)
        inserer({{debut, 1, {}}}, entier(bascule.selStart), entier(bascule.selLength));
    else
        inserer({{debut, 0, std::string(1, markup::Signet)}}, entier(bascule.selStart),
                entier(bascule.selLength));
}

void FrmMain::mnuToolsSeebp_Click() {
    // The table lives on the stack while exec() runs, and its connection to allerA goes with it.
    FrmBreakPoints table(*document_, txt_->selStart(), reglages_, this);
    connect(&table, &FrmBreakPoints::allerA, this, &FrmMain::allerA);
    table.exec();
    txt_->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Character map

void FrmMain::mnuToolsSpecharTable_Click() {
    // The first character map installed, started on its own, without a shell.
    for (const QString &programme : {QStringLiteral("gucharmap"), QStringLiteral("kcharselect")}) {
        // A program that is missing or fails to start gives way to the next; the message comes
        // when neither has started.
        const QString chemin = QStandardPaths::findExecutable(programme);
        if (!chemin.isEmpty() && QProcess::startDetached(chemin, {}))
            return;
    }
    dialogues_.message(
        QStringLiteral("Aucune table des caractères n'a été trouvée (gucharmap, kcharselect).\r\n"
                       "Installez par exemple le paquet gucharmap."));
}

} // namespace quillet
