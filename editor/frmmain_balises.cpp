// The main window's markup commands: the tag toolbar, the title-style
// buttons, the bookmark toggle and table, and the special-character palette.

#include "frmmain.h"

#include "editor/affichage.h"

#include "charset/palette.h"

#include <QComboBox>
#include <QPushButton>

void FrmMain::tlbTags_ButtonClick(const QString &) {}

void FrmMain::cmdPerso_Click(int) {}

void FrmMain::mnuToolsInsertbp_Click() {}

void FrmMain::mnuToolsSeebp_Click() {}

// ---------------------------------------------------------------------------
// Special-character palette

void FrmMain::choisirCategorie(int categorie) {
    // Qt sends no index-changed signal when the index stays the same, so the buttons are then
    // filled by a direct call.
    if (cboCharcategory_->currentIndex() == categorie)
        cboCharcategory_Click();
    else
        cboCharcategory_->setCurrentIndex(categorie);
}

void FrmMain::cboCharcategory_Click() {
    const int categorie = cboCharcategory_->currentIndex();
    // A combo box with nothing selected gives -1, which must be stopped before the cast to an
    // unsigned index.
    if (categorie < 0 || categorie >= int(charset::categories().size()))
        return;
    const auto &codes = charset::categories()[std::size_t(categorie)].codes;
    // With 10 codes, buttons 0 to 9 show and 10 to 59 are hidden, so nothing remains from a longer
    // category.
    for (std::size_t i = 0; i < cmdSpechar_.size(); ++i) {
        QPushButton *bouton = cmdSpechar_[i];
        bouton->setVisible(i < codes.size());
        if (i < codes.size())
            bouton->setText(versAffichage(std::string(1, static_cast<char>(codes[i]))));
    }
}

void FrmMain::cmdSpechar_Click(int) {}

void FrmMain::mnuToolsSpecharTable_Click() {}
