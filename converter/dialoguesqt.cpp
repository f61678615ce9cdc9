#include "dialoguesqt.h"

#include "formatfrancais.h"

#include <QFileDialog>
#include <QMessageBox>

namespace shuttle {

namespace {

QMessageBox::Icon iconeQt(Dialogues::Icone icone) {
    switch (icone) {
    case Dialogues::Icone::Information:
        return QMessageBox::Information;
    case Dialogues::Icone::Question:
        return QMessageBox::Question;
    case Dialogues::Icone::Avertissement:
        return QMessageBox::Warning;
    case Dialogues::Icone::Critique:
        return QMessageBox::Critical;
    case Dialogues::Icone::Aucune:
        break;
    }
    return QMessageBox::NoIcon;
}

// Qt's own dialog, so that sizes and dates read in French everywhere, starting
// from the proposed name (and its folder).
void preparer(QFileDialog &dialogue, const QString &nom, const QStringList &filtres) {
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    franciser(dialogue);
    dialogue.setNameFilters(filtres);
    if (!nom.isEmpty())
        dialogue.selectFile(nom);
}

QString choisir(QFileDialog &dialogue) {
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return {};
    return dialogue.selectedFiles().constFirst();
}

} // namespace

void DialoguesQt::message(const QString &texte, Icone icone, const QString &titre) {
    QMessageBox boite(iconeQt(icone), titre.isEmpty() ? TitreProgramme : titre, texte,
                      QMessageBox::Ok, parent_);
    boite.setTextFormat(Qt::PlainText); // a path is shown as it stands, markup included
    boite.exec();
}

Dialogues::Reponse DialoguesQt::questionOuiNon(const QString &texte) {
    QMessageBox boite(QMessageBox::NoIcon, TitreProgramme, texte,
                      QMessageBox::Yes | QMessageBox::No, parent_);
    boite.setTextFormat(Qt::PlainText);
    boite.setDefaultButton(QMessageBox::Yes);
    boite.setEscapeButton(QMessageBox::No);
    return boite.exec() == QMessageBox::Yes ? Reponse::Oui : Reponse::Non;
}

QString DialoguesQt::ouvrirFichier(const QString &nom, const QStringList &filtres) {
    QFileDialog dialogue(parent_);
    preparer(dialogue, nom, filtres);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    return choisir(dialogue);
}

QString DialoguesQt::enregistrerFichier(const QString &nom, const QStringList &filtres) {
    QFileDialog dialogue(parent_);
    preparer(dialogue, nom, filtres);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setOption(QFileDialog::DontConfirmOverwrite); // the conversion asks
    return choisir(dialogue);
}

} // namespace shuttle
