#include "dialoguesqt.h"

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

} // namespace

void DialoguesQt::message(const QString &texte, Icone icone, const QString &titre) {
    QMessageBox boite(iconeQt(icone), titre.isEmpty() ? TitreProgramme : titre, texte,
                      QMessageBox::Ok, parent_);
    boite.exec();
}

Dialogues::Reponse DialoguesQt::questionOuiNon(const QString &texte) {
    QMessageBox boite(QMessageBox::NoIcon, TitreProgramme, texte,
                      QMessageBox::Yes | QMessageBox::No, parent_);
    boite.setDefaultButton(QMessageBox::Yes);
    boite.setEscapeButton(QMessageBox::No);
    return boite.exec() == QMessageBox::Yes ? Reponse::Oui : Reponse::Non;
}

QString DialoguesQt::ouvrirFichier(const QString &nom, const QStringList &filtres) {
    return QFileDialog::getOpenFileName(parent_, QString(), nom,
                                        filtres.join(QStringLiteral(";;")));
}

QString DialoguesQt::enregistrerFichier(const QString &nom, const QStringList &filtres) {
    return QFileDialog::getSaveFileName(parent_, QString(), nom, filtres.join(QStringLiteral(";;")),
                                        nullptr, QFileDialog::DontConfirmOverwrite);
}

} // namespace shuttle
