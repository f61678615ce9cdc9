#include "editor/dialoguesqt.h"

#include "bureau/formatfrancais.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>

namespace quillet {

DialoguesQt::DialoguesQt(QWidget *parent) : bureau::BoitesQt(QStringLiteral("Quillet"), parent) {}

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

QString DialoguesQt::saisie(const QString &invite, const QString &proposition) {
    QInputDialog boite(parent());
    boite.setWindowTitle(titre());
    boite.setInputMode(QInputDialog::TextInput);
    boite.setLabelText(invite);
    boite.setTextValue(proposition);
    return boite.exec() == QDialog::Accepted ? boite.textValue() : QString();
}

std::optional<QColor> DialoguesQt::choisirCouleur(const QColor &initiale) {
    QColorDialog dialogue(initiale, parent());
    dialogue.setOption(QColorDialog::DontUseNativeDialog);
    if (dialogue.exec() != QDialog::Accepted || !dialogue.selectedColor().isValid()) {
        return std::nullopt;
    }
    return dialogue.selectedColor();
}

QString DialoguesQt::choisirDossier(const QString &dossier) {
    QFileDialog dialogue(parent());
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setOption(QFileDialog::ShowDirsOnly);
    bureau::franciser(dialogue);
    dialogue.setWindowTitle(QStringLiteral("Dossier par défaut"));
    dialogue.setFileMode(QFileDialog::Directory);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setDirectory(QDir(dossier).exists() ? dossier : QDir::homePath());
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) {
        return {};
    }
    return QDir::cleanPath(dialogue.selectedFiles().constFirst());
}

} // namespace quillet
