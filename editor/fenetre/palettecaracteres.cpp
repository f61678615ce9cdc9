/*
 * Fills a fixed grid of buttons from the character table of the category chosen in the list, and
 * turns a press back into a calculator code. A change in the list runs remplir(), which writes
 * each character on its button in display form. presser() reads that text back, so the button's
 * text is the only record of its code. Both share derniers_, which presser() writes and remplir()
 * reads to place the focus.
 */
#include "palettecaracteres.h"

#include "bureau/twips.h"
#include "editor/document/affichage.h"
#include "editor/fenetre/boutonspechar.h"
#include "editor/police.h"

#include "charset/palette.h"

#include <QComboBox>

#include <string>

namespace quillet {

using bureau::rectTwips;

// The header states its own count, and this keeps it equal to the character tables' count.
static_assert(PaletteCaracteres::NombreBoutons == charset::NombreBoutons);

PaletteCaracteres::PaletteCaracteres(QWidget *parent)
    : QGroupBox(QStringLiteral("Caractères spéciaux"), parent) {
    setObjectName(QStringLiteral("fraSpechar"));
    categories_ = new QComboBox(this);
    categories_->setObjectName(QStringLiteral("cboCharcategory"));
    categories_->setGeometry(rectTwips(120, 300, 2040, 315));
    for (const auto &categorie : charset::categories())
        categories_->addItem(
            QString::fromUtf8(categorie.libelle.data(), qsizetype(categorie.libelle.size())));
    // Connected after the list is filled: the first addItem() already changes the index, and
    // remplir() would then use buttons not yet created.
    connect(categories_, &QComboBox::currentIndexChanged, this, &PaletteCaracteres::remplir);
    // The editor's font, its characters shaped: unshaped, Qt draws nothing for
    // the private-use character that shows x with a bar over it (code 154).
    QFont police = policeCalculatrice();
    police.setStyleStrategy(QFont::PreferDefault);
    for (int i = 0; i < NombreBoutons; ++i) {
        auto *bouton = new BoutonSpechar(i, this);
        bouton->setObjectName(QStringLiteral("cmdSpechar%1").arg(i));
        // Six to a row: button 8 is in column 2 of row 1, at 840, 1200 twips.
        bouton->setGeometry(rectTwips(120 + 360 * (i % 6), 840 + 360 * (i / 6), 375, 375));
        bouton->setFont(police);
        bouton->setFocusPolicy(Qt::StrongFocus);
        connect(bouton, &BoutonSpechar::insertion, this, &PaletteCaracteres::presser);
        connect(bouton, &BoutonSpechar::echappe, this, &PaletteCaracteres::echappe);
        boutons_[std::size_t(i)] = bouton;
    }
}

void PaletteCaracteres::choisirCategorie(int categorie) {
    // Setting the index it already has emits no signal, so remplir() is called directly to move
    // the focus.
    if (categories_->currentIndex() == categorie)
        remplir();
    else
        categories_->setCurrentIndex(categorie);
}

void PaletteCaracteres::remplir() {
    const int categorie = categories_->currentIndex();
    // The index is -1 when the list has no current entry.
    if (categorie < 0 || categorie >= int(charset::categories().size()))
        return;
    const auto &codes = charset::categories()[std::size_t(categorie)].codes;
    for (std::size_t i = 0; i < boutons_.size(); ++i) {
        QPushButton *bouton = boutons_[i];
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
        boutons_[std::size_t(derniers_[std::size_t(categorie)])]->setFocus(Qt::OtherFocusReason);
}

void PaletteCaracteres::presser(int index) {
    if (index < 0 || index >= NombreBoutons)
        return;
    // A text that does not convert to exactly one code emits nothing and leaves the remembered
    // button as it was.
    const std::string code = versCodes(boutons_[std::size_t(index)]->text());
    if (code.size() != 1)
        return;
    const int categorie = categories_->currentIndex();
    if (categorie >= 0 && categorie < int(derniers_.size()))
        derniers_[std::size_t(categorie)] = index;
    emit caractere(code.front());
}

} // namespace quillet
