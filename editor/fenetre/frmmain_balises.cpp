// The main window's markup commands: the tag toolbar, the title-style
// buttons, the bookmark toggle and table, and the special-character palette.
// Every insertion is one edit of the document, so each is one undo step.

#include "frmmain.h"

#include "editor/dialogues/frmbreakpoints.h"
#include "editor/document/affichage.h"
#include "editor/fenetre/zonetexte.h"
#include "editor/reglages.h"

#include "charset/palette.h"
#include "markup/insertion.h"
#include "markup/tags.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>

namespace {

int entier(std::size_t valeur) {
    return static_cast<int>(valeur);
}

} // namespace

// ---------------------------------------------------------------------------
// Tag toolbar

void FrmMain::tlbTags_ButtonClick(const QString &cle) {
    if (cle == QLatin1String(markup::BoutonSignet.cle.data(), markup::BoutonSignet.cle.size())) {
        mnuToolsInsertbp_Click();
        return;
    }
    const QByteArray utf8 = cle.toUtf8();
    const markup::BoutonBalise *bouton =
        markup::boutonParCle(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    if (bouton)
        insererBalise(*bouton);
}

void FrmMain::insererBalise(const markup::BoutonBalise &bouton) {
    const auto insertion =
        markup::insererBalise(bouton.texte, bouton.fermeture, std::size_t(txt_->selStart()),
                              std::size_t(txt_->selLength()));
    inserer(
        {
            {entier(insertion.positionOuverture), 0, insertion.ouverture},
            {entier(insertion.positionFermeture), 0, insertion.fermeture},
        },
        entier(insertion.selStart), entier(insertion.selLength));
}

// ---------------------------------------------------------------------------
// Title styles

void FrmMain::cmdPerso_Click(int n) {
    insererStyle(reglages_.texteStyle(n), reglages_.retraitStyle(n));
}

void FrmMain::insererStyle(const std::string &texte, int retrait) {
    // An empty style has nothing to insert.
    if (texte.empty()) {
        txt_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A hand-edited offset may fall between the CR and the LF of a line
    // break: the break then stays whole, before the selection.
    const auto coupure = texte.size() - std::size_t(std::clamp<int>(retrait, 0, int(texte.size())));
    if (coupure > 0 && coupure < texte.size() && texte[coupure - 1] == '\r' &&
        texte[coupure] == '\n')
        retrait = int(texte.size() - coupure) - 1;
    const auto insertion = markup::insererStyle(texte, retrait, std::size_t(txt_->selStart()),
                                                std::size_t(txt_->selLength()));
    const std::size_t avant = insertion.ouverture.size();
    inserer(
        {
            {entier(insertion.positionOuverture), 0, texte.substr(0, avant)},
            {entier(insertion.positionFermeture), 0, texte.substr(avant)},
        },
        entier(insertion.selStart), entier(insertion.selLength));
}

void FrmMain::inserer(std::initializer_list<Document::Morceau> morceaux, int selStart,
                      int selLength) {
    document_->modifier(morceaux);
    txt_->setSelStart(selStart);
    txt_->setSelLength(selLength);
    txt_->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Bookmarks

void FrmMain::mnuToolsInsertbp_Click() {
    const auto bascule = markup::basculerSignet(txt_->text(), std::size_t(txt_->selStart()),
                                                std::size_t(txt_->selLength()));
    const int debut = entier(bascule.debutLigne);
    if (bascule.retrait)
        inserer({{debut, 1, {}}}, entier(bascule.selStart), entier(bascule.selLength));
    else
        inserer({{debut, 0, std::string(1, markup::Signet)}}, entier(bascule.selStart),
                entier(bascule.selLength));
}

void FrmMain::mnuToolsSeebp_Click() {
    FrmBreakPoints table(*txt_, reglages_, this);
    table.exec();
    txt_->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Special-character palette

void FrmMain::choisirCategorie(int categorie) {
    if (cboCharcategory_->currentIndex() == categorie)
        cboCharcategory_Click();
    else
        cboCharcategory_->setCurrentIndex(categorie);
}

void FrmMain::cboCharcategory_Click() {
    const int categorie = cboCharcategory_->currentIndex();
    if (categorie < 0 || categorie >= int(charset::categories().size()))
        return;
    const auto &codes = charset::categories()[std::size_t(categorie)].codes;
    for (std::size_t i = 0; i < cmdSpechar_.size(); ++i) {
        QPushButton *bouton = cmdSpechar_[i];
        bouton->setVisible(i < codes.size());
        if (i < codes.size()) {
            const auto code = codes[i];
            bouton->setText(versAffichage(std::string(1, static_cast<char>(code))));
            bouton->setToolTip(
                QStringLiteral("code %1 (0x%2)")
                    .arg(code)
                    .arg(QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0'))));
        }
    }
    // At start-up the window is not shown yet: the text keeps the focus.
    if (isVisible())
        cmdSpechar_[std::size_t(dernierSpechar_[std::size_t(categorie)])]->setFocus(
            Qt::OtherFocusReason);
}

void FrmMain::cmdSpechar_Click(int index) {
    if (index < 0 || index >= int(cmdSpechar_.size()))
        return;
    const std::string code = versCodes(cmdSpechar_[std::size_t(index)]->text());
    if (code.size() != 1)
        return;
    inserer({{txt_->selStart(), txt_->selLength(), code}}, txt_->selStart() + 1, 0);
    const int categorie = cboCharcategory_->currentIndex();
    if (categorie >= 0 && categorie < int(dernierSpechar_.size()))
        dernierSpechar_[std::size_t(categorie)] = index;
}

void FrmMain::mnuToolsSpecharTable_Click() {
    // The first character map installed, started on its own, without a shell.
    for (const QString &programme : {QStringLiteral("gucharmap"), QStringLiteral("kcharselect")}) {
        const QString chemin = QStandardPaths::findExecutable(programme);
        if (!chemin.isEmpty() && QProcess::startDetached(chemin, {}))
            return;
    }
    dialogues_.message(
        QStringLiteral("Aucune table des caractères n'a été trouvée (gucharmap, kcharselect).\r\n"
                       "Installez par exemple le paquet gucharmap."));
}
