/*
 * Builds the bookmark table from one scan of the document's codes, made in the constructor: each
 * bookmark adds a row to the list and its position to positions_, so one row number indexes both.
 * A double click or Enter on a row goes through sauter, which turns it into a position, emits
 * allerA and closes the dialog. The two radio buttons choose a fixed window size, and disposer
 * places the children again from the window's actual size. Layout figures are in twips and become
 * pixels through px and rectTwips.
 */
#include "frmbreakpoints.h"

#include "bureau/twips.h"
#include "editor/document/affichage.h"
#include "editor/document/document.h"
#include "editor/document/reglages.h"
#include "editor/police.h"

#include "markup/scan.h"
#include "markup/tags.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <string>

namespace quillet {

using bureau::px;
using bureau::rectTwips;
using bureau::twips;

namespace {

QFrame *ligne(QWidget *parent) {
    auto *trait = new QFrame(parent);
    trait->setFrameShape(QFrame::HLine);
    trait->setFrameShadow(QFrame::Sunken);
    return trait;
}

} // namespace

FrmBreakPoints::FrmBreakPoints(const Document &document, int curseur, Reglages &reglages,
                               QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      reglages_(reglages) {
    setObjectName(QStringLiteral("frmBreakPoints"));
    setWindowTitle(QStringLiteral("Quillet - Table des signets"));

    lin1_ = ligne(this);
    lin1_->setObjectName(QStringLiteral("lin1"));
    lin2_ = ligne(this);
    lin2_->setObjectName(QStringLiteral("lin2"));

    const std::string marque(1, markup::Signet);
    lblTitre_ = new QLabel(versAffichage(marque + "    Marques Pages :    " + marque), this);
    lblTitre_->setObjectName(QStringLiteral("lblTitre"));
    lblTitre_->setAlignment(Qt::AlignCenter);
    lblTitre_->setFont(policeBoites());

    List1_ = new QListWidget(this);
    List1_->setObjectName(QStringLiteral("List1"));
    List1_->setFont(policeBoites());
    // The filter sees key presses before the list handles them, which is how Enter becomes a jump.
    List1_->installEventFilter(this);
    connect(List1_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *entree) { sauter(List1_->row(entree)); });

    frameTaille_ = new QGroupBox(QStringLiteral("Taille de la fenêtre"), this);
    frameTaille_->setObjectName(QStringLiteral("frameTaille"));
    Option89_ = new QRadioButton(QStringLiteral("TI-89"), frameTaille_);
    Option89_->setObjectName(QStringLiteral("Option89"));
    Option89_->setGeometry(rectTwips(150, 330, 1100, 285));
    Option92_ = new QRadioButton(QStringLiteral("TI-92"), frameTaille_);
    Option92_->setObjectName(QStringLiteral("Option92"));
    Option92_->setGeometry(rectTwips(1500, 330, 1100, 285));

    cmdOk_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    // Enter belongs to the list (a jump); OK is pressed by a click or Space.
    cmdOk_->setAutoDefault(false);
    connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);

    // The entries, in text order; the one of the caret's line, or the last
    // before it, is current.
    const std::string texte = document.codes();
    // A negative caret counts as 0: cast directly to an unsigned type, -1 would become a huge
    // position and select the last entry.
    const auto caret = static_cast<std::size_t>(std::max(curseur, 0));
    int courante = 0;
    // With markers at 10, 50 and 90 and the caret at 60, rows 0 and 1 pass the test and courante
    // ends at 1. count() is read before addItem, so it is the number of the row about to be added.
    // A caret before the first marker leaves row 0 current.
    for (const markup::EntreeSignet &entree : markup::signets(texte)) {
        if (entree.position <= caret)
            courante = List1_->count();
        List1_->addItem(versAffichage(entree.titre));
        positions_.push_back(entree.position);
    }
    if (List1_->count() > 0)
        List1_->setCurrentRow(courante);

    // The size stored at the last closing.
    (reglages_.formatBp92() ? Option92_ : Option89_)->setChecked(true);
    // One connection is enough: the two buttons exclude each other, so any change of choice
    // toggles Option89_. It is made after setChecked, and the call below does the first sizing,
    // once the list is filled, because the number of entries decides the width.
    connect(Option89_, &QRadioButton::toggled, this, &FrmBreakPoints::appliquerTaille);
    appliquerTaille();
    List1_->setFocus(Qt::OtherFocusReason);
}

QSize FrmBreakPoints::taille(bool ti92, int entrees) {
    if (ti92)
        return {entrees >= 13 ? 7670 : 7420, 5000};
    return {entrees >= 10 ? 5340 : 5090, 4150};
}

// Calls disposer itself because setFixedSize brings no resize event when the size stays the same,
// and a window not yet shown gets its event later. The scroll comes last, as the new list height
// decides which rows are visible.
void FrmBreakPoints::appliquerTaille() {
    const QSize t = taille(Option92_->isChecked(), List1_->count());
    setFixedSize(px(t.width()), px(t.height()));
    disposer();
    if (List1_->currentItem())
        List1_->scrollToItem(List1_->currentItem());
}

void FrmBreakPoints::resizeEvent(QResizeEvent *evenement) {
    QDialog::resizeEvent(evenement);
    disposer();
}

// Converts the real pixel size back to twips and measures from the edges. At a height of 4150 the
// list runs from 600 to 2850, the size frame starts at 2950 and OK at 3250, so the three do not
// overlap.
void FrmBreakPoints::disposer() {
    const int l = twips(width());
    const int h = twips(height());
    // Each rule is 3 pixels high and starts one pixel early, which centres it on its twips
    // coordinate. Its width is the difference of two converted coordinates, so its right end falls
    // exactly on px(l - 200).
    lin1_->setGeometry(px(120), px(120) - 1, px(l - 200) - px(120), 3);
    lin2_->setGeometry(px(120), px(500) - 1, px(l - 200) - px(120), 3);
    lblTitre_->setGeometry(rectTwips(120, 200, l - 300, 285));
    List1_->setGeometry(rectTwips(120, 600, l - 300, h - 1900));
    frameTaille_->setGeometry(rectTwips(120, h - 1200, 2900, 735));
    cmdOk_->setGeometry(rectTwips(l - 180 - 1215, h - 900, 1215, 375));
}

bool FrmBreakPoints::eventFilter(QObject *objet, QEvent *evenement) {
    if (objet == List1_ && evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent *>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            // With no entry chosen there is nowhere to go: the key does nothing.
            const QList<QListWidgetItem *> choisies = List1_->selectedItems();
            if (!choisies.isEmpty())
                sauter(List1_->row(choisies.first()));
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

// The bounds test also covers the -1 that row() gives for an item outside the list. The signal
// goes out before accept, so a directly connected receiver moves the caret before the table
// closes.
void FrmBreakPoints::sauter(int entree) {
    if (entree < 0 || std::size_t(entree) >= positions_.size())
        return;
    emit allerA(static_cast<int>(positions_[std::size_t(entree)]));
    accept();
}

// accept and reject both end here, so this one override stores the size choice for OK, a jump and
// a cancel alike.
void FrmBreakPoints::done(int resultat) {
    reglages_.ecrireFormatBp92(Option92_->isChecked());
    QDialog::done(resultat);
}

} // namespace quillet
