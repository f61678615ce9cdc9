/*
 * Builds the replace window and turns its buttons and shortcuts into signals; it does no searching
 * itself. afficher() loads the settings without announcing a change, while recherche() and
 * remplacement() read the widgets each time they are called. The three action buttons are enabled
 * only while the text to find is not empty, a state that Text1_Change() keeps up to date.
 */
#include "frmremplacer.h"

#include "editor/dialogues/validateurrecherche.h"
#include "editor/document/affichage.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillet {

FrmRemplacer::FrmRemplacer(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmRemplacer"));
    setWindowTitle(QStringLiteral("Remplacer"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto boite = [this](const char *nom) {
        auto *ligne = new QLineEdit(this);
        ligne->setObjectName(QString::fromLatin1(nom));
        preparerBoiteRecherche(*ligne);
        return ligne;
    };
    // Takes the box as an argument because the label needs it as its buddy: the label's Alt
    // shortcut then moves the focus there. Each box must therefore exist before its label.
    auto etiquette = [this](const QString &texte, const char *nom, QLineEdit *boite) {
        auto *label = new QLabel(texte, this);
        label->setObjectName(QString::fromLatin1(nom));
        label->setBuddy(boite);
        return label;
    };
    auto caseACocher = [this](const QString &texte, const char *nom) {
        auto *coche = new QCheckBox(texte, this);
        coche->setObjectName(QString::fromLatin1(nom));
        return coche;
    };
    auto bouton = [this](const QString &texte, const char *nom) {
        auto *b = new QPushButton(texte, this);
        b->setObjectName(QString::fromLatin1(nom));
        return b;
    };

    // Created in the order that Tab follows.
    Text1_ = boite("Text1");
    Label1_ = etiquette(QStringLiteral("Rec&hercher :"), "Label1", Text1_);
    Text2_ = boite("Text2");
    Label2_ = etiquette(QStringLiteral("Re&mplacer par :"), "Label2", Text2_);
    chkCasse_ = caseACocher(QStringLiteral("Respecter la &casse"), "chkCasse");
    chkTotal_ = caseACocher(QStringLiteral("Rechercher à partir du c&urseur"), "chkTotal");
    chkReprendre_ = caseACocher(QStringLiteral("Reprendre au &début"), "chkReprendre");
    cmdSuivant_ = bouton(QStringLiteral("&Suivant"), "cmdSuivant");
    cmdSuivant_->setDefault(true);
    cmdRemplacer_ = bouton(QStringLiteral("&Remplacer"), "cmdRemplacer");
    cmdRemplacerTout_ = bouton(QStringLiteral("Remplacer &tout"), "cmdRemplacerTout");
    cmdFermer_ = bouton(QStringLiteral("Fermer"), "cmdFermer");
    // Matches the empty box the window starts with; from then on Text1_Change() sets the three
    // together.
    for (QPushButton *b : {cmdSuivant_, cmdRemplacer_, cmdRemplacerTout_})
        b->setEnabled(false);

    auto *champs = new QGridLayout;
    champs->addWidget(Label1_, 0, 0);
    champs->addWidget(Text1_, 0, 1);
    champs->addWidget(Label2_, 1, 0);
    champs->addWidget(Text2_, 1, 1);
    auto *saisie = new QVBoxLayout;
    saisie->addLayout(champs);
    saisie->addWidget(chkCasse_);
    saisie->addWidget(chkTotal_);
    saisie->addWidget(chkReprendre_);
    saisie->addStretch();
    auto *boutons = new QVBoxLayout;
    boutons->addWidget(cmdSuivant_);
    boutons->addWidget(cmdRemplacer_);
    boutons->addWidget(cmdRemplacerTout_);
    boutons->addStretch();
    boutons->addWidget(cmdFermer_);
    auto *tout = new QHBoxLayout(this);
    tout->addLayout(saisie, 1);
    tout->addLayout(boutons);
    tout->setSizeConstraint(QLayout::SetFixedSize);

    // F3 and Shift+F3 search from here as they do from the text.
    auto touche = [this](const QKeySequence &sequence, void (FrmRemplacer::*signal)()) {
        auto *action = new QAction(this);
        action->setShortcut(sequence);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, signal] {
            // A shortcut does not go through the buttons, so their disabled state would not stop
            // it; the empty text has to be refused here.
            if (!Text1_->text().isEmpty())
                emit(this->*signal)();
        });
        addAction(action);
    };
    touche(Qt::Key_F3, &FrmRemplacer::suivant);
    touche(Qt::SHIFT | Qt::Key_F3, &FrmRemplacer::precedent);

    connect(Text1_, &QLineEdit::textChanged, this, &FrmRemplacer::Text1_Change);
    // Chained signal to signal. chkReprendre_ is left out, as it belongs to Remplacement and not
    // to Recherche; toggling it emits nothing from the window.
    for (QCheckBox *coche : {chkCasse_, chkTotal_})
        connect(coche, &QCheckBox::toggled, this, &FrmRemplacer::rechercheChangee);
    connect(cmdSuivant_, &QPushButton::clicked, this, &FrmRemplacer::suivant);
    connect(cmdRemplacer_, &QPushButton::clicked, this, &FrmRemplacer::remplacer);
    connect(cmdRemplacerTout_, &QPushButton::clicked, this, &FrmRemplacer::remplacerTout);
    connect(cmdFermer_, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmRemplacer::afficher(const Recherche &recherche, const Remplacement &remplacement) {
    // Blocks only the signals of the window, not those of its children. Text1_Change() therefore
    // still runs and sets the buttons, while the rechercheChangee it emits, and those chained from
    // the boxes, go nowhere until this function returns.
    const QSignalBlocker garde(this);
    chkCasse_->setChecked(recherche.casse);
    chkTotal_->setChecked(recherche.curseur);
    chkReprendre_->setChecked(remplacement.reprendre);
    Text1_->setText(versAffichage(recherche.texte));
    Text2_->setText(versAffichage(remplacement.par));
    Text1_->selectAll();
    Text1_->setFocus(Qt::OtherFocusReason);
}

Recherche FrmRemplacer::recherche() const {
    // Same order as in FrmRecherch::recherche(): text, from the cursor, case.
    return {versCodes(Text1_->text()), chkTotal_->isChecked(), chkCasse_->isChecked()};
}

Remplacement FrmRemplacer::remplacement() const {
    // The replacement may be empty: Text2_ is not checked anywhere, and an empty box gives an
    // empty text to put in place of what is found.
    return {versCodes(Text2_->text()), chkReprendre_->isChecked()};
}

void FrmRemplacer::Text1_Change() {
    const bool texte = !Text1_->text().isEmpty();
    // Buttons are set before the signal goes out, so a slot connected to rechercheChangee sees the
    // window already consistent.
    for (QPushButton *b : {cmdSuivant_, cmdRemplacer_, cmdRemplacerTout_})
        b->setEnabled(texte);
    emit rechercheChangee();
}

} // namespace quillet
