/*
 * Builds a fixed-size box with the program's icon, version, description, credits and licence,
 * closed by OK. The constructor does all the work: it creates the labels, stacks them in layouts,
 * then freezes the size and centres the box. The version text is formatted once from the build's
 * numbers, and version() reads it back from its label.
 */
#include "editor/dialogues/frmabout.h"

#include "bureau/twips.h"
#include "editor/dialogues/ecran.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The build's version numbers (the project's version in CMake).
#ifndef QUILLET_VERSION_MAJEUR
#error "QUILLET_VERSION_MAJEUR, _MINEUR and _REVISION come from the build"
#endif

namespace quillet {

using bureau::px;

namespace {

// The object name lets findChild reach the label, as version() does. Plain text keeps Qt from
// interpreting markup in the string.
QLabel *etiquette(const QString &texte, const char *nom, QWidget *parent) {
    auto *label = new QLabel(texte, parent);
    label->setObjectName(QString::fromLatin1(nom));
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

FrmAbout::FrmAbout(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("À propos de Quillet"));
    // A fixed dialog frame: a close button, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    // The program's icon: the main window's, else the application's.
    const QIcon icone = parent != nullptr ? parent->window()->windowIcon() : windowIcon();
    setWindowIcon(icone);
    auto *picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setFixedSize(px(540), px(540));
    // The pixmap can be smaller than the label when the icon has no larger image, hence the
    // centring that follows.
    picIcon->setPixmap(icone.pixmap(picIcon->size()));
    picIcon->setAlignment(Qt::AlignCenter);

    auto *lblTitle =
        etiquette(QStringLiteral("Quillet, par les auteurs du projet Quillet"), "lblTitle", this);
    auto *lblVersion = etiquette(texteVersionProgramme(), "lblVersion", this);
    QFont grasse = lblVersion->font();
    grasse.setBold(true);
    // Scales the label's own font, so the line follows the user's font size: 10 points become 11.
    grasse.setPointSizeF(grasse.pointSizeF() * 1.1);
    lblVersion->setFont(grasse);
    auto *lblDescription =
        etiquette(QStringLiteral("Création de textes visualisables sur TI-89, TI-92 et TI-92 Plus "
                                 "avec Pagelume."),
                  "lblDescription", this);
    lblDescription->setWordWrap(true);

    auto *haut = new QHBoxLayout;
    haut->addWidget(picIcon, 0, Qt::AlignTop);
    auto *textes = new QVBoxLayout;
    textes->addWidget(lblTitle);
    textes->addWidget(lblVersion);
    textes->addSpacing(px(300));
    textes->addWidget(lblDescription);
    textes->addStretch();
    haut->addSpacing(px(240));
    haut->addLayout(textes, 1);

    // An engraved separator across the box.
    auto *line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);

    auto *lblDisclaimer = etiquette(QString(), "lblDisclaimer", this);
    // A hidden widget takes no room in the layout, so the empty label leaves no gap under the
    // separator.
    lblDisclaimer->hide();
    auto *cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Enter presses this button wherever the focus is, unless another button that takes Enter has
    // it.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // No contact lines: the project has no address to give, and a box that
    // sends people to one that does not answer helps nobody.
    auto *bas = new QGridLayout;
    bas->addWidget(etiquette(QStringLiteral("Merci à :"), "Label4", this), 2, 0);
    bas->addWidget(
        etiquette(QStringLiteral("Qt, DejaVu Sans Mono, libtifiles, libticalcs et libticables "
                                 "(TiLP)"),
                  "Label5", this),
        2, 1);
    bas->addWidget(etiquette(QStringLiteral("Licence :"), "Label6", this), 3, 0);
    bas->addWidget(etiquette(QStringLiteral("logiciel libre sous licence GNU GPL, version 2 ou "
                                            "ultérieure (GPL-2.0-or-later)"),
                             "lblLicence", this),
                   3, 1);
    // The button shares the grid with the credits but sits in row 0, while they begin at row 2;
    // row 1 holds nothing.
    bas->addWidget(cmdOK, 0, 2, Qt::AlignTop | Qt::AlignRight);
    // The middle column takes the spare width, which keeps the captions narrow on the left and the
    // button against the right edge.
    bas->setColumnStretch(1, 1);
    bas->setVerticalSpacing(px(60));

    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(px(240), px(240), px(240), px(240));
    colonne->addLayout(haut);
    colonne->addWidget(line1);
    colonne->addWidget(lblDisclaimer);
    colonne->addLayout(bas);

    // Comes after the layouts are filled, because sizeHint is computed from them. The given size
    // is a minimum: longer text or a larger font makes the box grow instead of being cut. The size
    // must be settled before centring, which uses the window's width and height.
    setFixedSize(sizeHint().expandedTo(QSize(px(5730), px(3510))));
    centrerSurEcran(*this);
}

// Depends on the object name given in the constructor; renaming that label would make findChild
// return null here.
QString FrmAbout::version() const {
    return findChild<QLabel *>(QStringLiteral("lblVersion"))->text();
}

// The revision is padded to three digits and follows the minor number without a separator: 1, 2
// and 7 give "Version 1.2007". The width is a minimum, so a revision of 1234 is written whole.
QString FrmAbout::texteVersion(int majeur, int mineur, int revision) {
    return QStringLiteral("Version %1.%2%3")
        .arg(majeur)
        .arg(mineur)
        .arg(revision, 3, 10, QLatin1Char('0'));
}

QString FrmAbout::texteVersionProgramme() {
    return texteVersion(QUILLET_VERSION_MAJEUR, QUILLET_VERSION_MINEUR, QUILLET_VERSION_REVISION);
}

} // namespace quillet
