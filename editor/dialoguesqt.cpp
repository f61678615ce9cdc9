#include "editor/dialoguesqt.h"

#include "editor/formatfrancais.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString TitreProgramme = QStringLiteral("Quillet");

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

// Qt's own dialog (so that it behaves alike everywhere, sizes and dates in
// French), titled with the program's name, in `dossier`: an empty folder
// leaves the current one, a folder that does not exist gives the home folder.
void preparer(QFileDialog &dialogue, const QString &dossier, const QStringList &filtres,
              int filtre) {
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    franciser(dialogue);
    dialogue.setWindowTitle(TitreProgramme);
    if (!dossier.isEmpty()) {
        dialogue.setDirectory(QDir(dossier).exists() ? dossier : QDir::homePath());
    }
    dialogue.setNameFilters(filtres);
    if (filtre >= 0 && filtre < filtres.size()) {
        dialogue.selectNameFilter(filtres.at(filtre));
    }
}

Dialogues::ChoixFichier choisir(QFileDialog &dialogue, const QStringList &filtres) {
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) {
        return {};
    }
    const auto filtre = filtres.indexOf(dialogue.selectedNameFilter());
    return {dialogue.selectedFiles().constFirst(),
            static_cast<int>(std::max<qsizetype>(filtre, 0))};
}

} // namespace

void DialoguesQt::message(const QString &texte, Icone icone, const QString &titre) {
    QMessageBox boite(iconeQt(icone), titre.isEmpty() ? TitreProgramme : titre, texte,
                      QMessageBox::Ok, parent_);
    boite.setTextFormat(Qt::PlainText); // paths and names are shown as they are
    boite.exec();
}

Dialogues::Reponse DialoguesQt::questionOuiNonAnnuler(const QString &texte) {
    QMessageBox boite(QMessageBox::Question, TitreProgramme, texte,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    boite.setTextFormat(Qt::PlainText);
    boite.setDefaultButton(QMessageBox::Yes);
    boite.setEscapeButton(QMessageBox::Cancel); // closing the box too
    switch (boite.exec()) {
    case QMessageBox::Yes:
        return Reponse::Oui;
    case QMessageBox::No:
        return Reponse::Non;
    default:
        return Reponse::Annuler;
    }
}

QString DialoguesQt::saisie(const QString &invite, const QString &proposition) {
    QInputDialog boite(parent_);
    boite.setWindowTitle(TitreProgramme);
    boite.setInputMode(QInputDialog::TextInput);
    boite.setLabelText(invite);
    boite.setTextValue(proposition);
    return boite.exec() == QDialog::Accepted ? boite.textValue() : QString();
}

Dialogues::ChoixFichier DialoguesQt::ouvrirFichier(const QString &dossier,
                                                   const QStringList &filtres, int filtre) {
    QFileDialog dialogue(parent_);
    preparer(dialogue, dossier, filtres, filtre);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    return choisir(dialogue, filtres);
}

Dialogues::ChoixFichier DialoguesQt::enregistrerFichier(const QString &dossier, const QString &nom,
                                                        const QStringList &filtres, int filtre) {
    QFileDialog dialogue(parent_);
    preparer(dialogue, dossier, filtres, filtre);
    dialogue.setAcceptMode(QFileDialog::AcceptSave); // asks before replacing a file
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setDefaultSuffix(extensionParDefaut(dialogue.selectedNameFilter()));
    QObject::connect(&dialogue, &QFileDialog::filterSelected, &dialogue,
                     [&dialogue](const QString &choisi) {
                         dialogue.setDefaultSuffix(extensionParDefaut(choisi));
                     });
    if (!nom.isEmpty()) {
        dialogue.selectFile(nom);
    }
    return choisir(dialogue, filtres);
}

std::optional<QColor> DialoguesQt::choisirCouleur(const QColor &initiale) {
    QColorDialog dialogue(initiale, parent_);
    dialogue.setOption(QColorDialog::DontUseNativeDialog);
    if (dialogue.exec() != QDialog::Accepted || !dialogue.selectedColor().isValid()) {
        return std::nullopt;
    }
    return dialogue.selectedColor();
}

QString DialoguesQt::choisirDossier(const QString &dossier) {
    QFileDialog dialogue(parent_);
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setOption(QFileDialog::ShowDirsOnly);
    dialogue.setWindowTitle(QStringLiteral("Dossier par défaut"));
    dialogue.setFileMode(QFileDialog::Directory);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setDirectory(QDir(dossier).exists() ? dossier : QDir::homePath());
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) {
        return {};
    }
    return QDir::cleanPath(dialogue.selectedFiles().constFirst());
}

QString DialoguesQt::extensionParDefaut(const QString &filtre) {
    static const QRegularExpression motif(QStringLiteral(R"(\(\s*\*\.([^*?.;,\s()]+)\s*\)\s*$)"));
    const QRegularExpressionMatch trouve = motif.match(filtre);
    return trouve.hasMatch() ? trouve.captured(1) : QStringLiteral("txt");
}
