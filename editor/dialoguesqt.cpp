/*
 * Shows modal boxes and turns their outcome into plain values: a refusal comes back as Annuler, a
 * null string, no colour or an empty path, so callers handle no Qt dialog codes. The three-button
 * question goes through question() of the bureau::BoitesQt base, which also supplies the title and
 * the parent window. The other boxes are built here on the stack, so their child widgets go with
 * them when the method returns.
 */
#include "editor/dialoguesqt.h"

#include "bureau/formatfrancais.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace quillet {

namespace {

QStyle::StandardPixmap imageIcone(bureau::Boites::Icone icone) {
    switch (icone) {
    case bureau::Boites::Icone::Avertissement:
        return QStyle::SP_MessageBoxWarning;
    case bureau::Boites::Icone::Critique:
        return QStyle::SP_MessageBoxCritical;
    case bureau::Boites::Icone::Question:
        return QStyle::SP_MessageBoxQuestion;
    // Aucune would land here too; messageListe tests for it first and draws no icon.
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

DialoguesQt::DialoguesQt(QWidget *parent) : bureau::BoitesQt(QStringLiteral("Quillet"), parent) {}

// The answer is mapped twice: parDefaut to a button before the box, the button to a Reponse after
// it. A result other than Yes or No counts as Annuler, so an unexpected one is not taken for a
// decision.
Dialogues::Reponse DialoguesQt::questionOuiNonAnnuler(const QString &texte, Reponse parDefaut) {
    const QMessageBox::StandardButton defaut = parDefaut == Reponse::Non       ? QMessageBox::No
                                               : parDefaut == Reponse::Annuler ? QMessageBox::Cancel
                                                                               : QMessageBox::Yes;
    switch (question(texte, Icone::Question,
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel,
                     defaut)) {
    case QMessageBox::Yes:
        return Reponse::Oui;
    case QMessageBox::No:
        return Reponse::Non;
    default:
        return Reponse::Annuler;
    }
}

void DialoguesQt::messageListe(const QString &texte, const QStringList &elements, Icone icone) {
    QDialog boite(parent());
    boite.setObjectName(QStringLiteral("MessageListe"));
    boite.setWindowTitle(titre());
    auto *colonne = new QVBoxLayout(&boite);
    auto *ligne = new QHBoxLayout;
    if (icone != Icone::Aucune) {
        auto *dessin = new QLabel(&boite);
        dessin->setPixmap(boite.style()->standardIcon(imageIcone(icone)).pixmap(32, 32));
        dessin->setAlignment(Qt::AlignTop);
        ligne->addWidget(dessin);
    }
    auto *message = new QLabel(texte, &boite);
    // Left to itself, QLabel guesses the format, and a text that looks like HTML would be shown as
    // rich text instead of literally.
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    ligne->addWidget(message, 1);
    colonne->addLayout(ligne);
    // One element a paragraph: the list scrolls; a line wraps at its spaces,
    // and a path longer than the box where it must.
    auto *liste = new QPlainTextEdit(&boite);
    liste->setObjectName(QStringLiteral("liste"));
    liste->setReadOnly(true);
    liste->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    liste->setPlainText(elements.join(QStringLiteral("\n\n")));
    colonne->addWidget(liste, 1);
    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Ok, &boite);
    QObject::connect(boutons, &QDialogButtonBox::accepted, &boite, &QDialog::accept);
    colonne->addWidget(boutons);
    // Room for a few lines of the list, and never more than two thirds of
    // the screen either way: the box and its OK button stay on the screen.
    QSize taille(640, 420);
    if (const QScreen *ecran = parent() ? parent()->screen() : QGuiApplication::primaryScreen()) {
        // With 900 by 600 pixels available this gives 600 by 400, and taille shrinks to that; with
        // 1920 by 1080 it gives 1280 by 720, and 640 by 420 stands. The maximum set below is the
        // whole available area, so the user can still enlarge the box.
        const QSize dispo = ecran->availableGeometry().size() * 2 / 3;
        taille = taille.boundedTo(dispo);
        boite.setMaximumSize(ecran->availableGeometry().size());
    }
    boite.resize(taille);
    boite.exec();
}

QString DialoguesQt::saisie(const QString &invite, const QString &proposition) {
    QInputDialog boite(parent());
    boite.setWindowTitle(titre());
    boite.setInputMode(QInputDialog::TextInput);
    boite.setLabelText(invite);
    boite.setTextValue(proposition);
    // isEmpty() is true of a cancelled box and of an accepted empty entry alike.
    return boite.exec() == QDialog::Accepted ? boite.textValue() : QString();
}

std::optional<QColor> DialoguesQt::choisirCouleur(const QColor &initiale) {
    QColorDialog dialogue(initiale, parent());
    dialogue.setOption(QColorDialog::DontUseNativeDialog);
    // selectedColor() is the colour confirmed by OK, so it is read only once the dialog is
    // accepted.
    if (dialogue.exec() != QDialog::Accepted || !dialogue.selectedColor().isValid()) {
        return std::nullopt;
    }
    return dialogue.selectedColor();
}

QString DialoguesQt::choisirDossier(const QString &dossier) {
    QFileDialog dialogue(parent());
    // Qt asks for dialog options to be set before the other properties.
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setOption(QFileDialog::ShowDirsOnly);
    bureau::franciser(dialogue);
    dialogue.setWindowTitle(QStringLiteral("Dossier par défaut"));
    dialogue.setFileMode(QFileDialog::Directory);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    // A folder that no longer exists is replaced by the home directory as the starting point.
    dialogue.setDirectory(QDir(dossier).exists() ? dossier : QDir::homePath());
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) {
        return {};
    }
    // cleanPath drops redundant parts: "/tmp/./x/" comes back as "/tmp/x".
    return QDir::cleanPath(dialogue.selectedFiles().constFirst());
}

} // namespace quillet
