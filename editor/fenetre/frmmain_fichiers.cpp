// The main window's file commands: the save-changes prompt, New, Open, Save,
// Save As and Quit, and the reading and writing of the document's file.

#include "frmmain.h"

#include "editor/document/affichage.h"
#include "editor/reglages.h"
#include "editor/fenetre/zonetexte.h"

#include "calcfile/codec.h"
#include "calcfile/format.h"
#include "calcfile/names.h"
#include "calcfile/textebrut.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QSaveFile>
#include <QScrollBar>
#include <QStatusBar>

using calcfile::TypeFichier;

namespace {

const QString MessageEcriture = QStringLiteral("Erreur lors de l'écriture du fichier : ");
const QString MessageOuverture = QStringLiteral("Erreur lors de l'ouverture du fichier : ");

const QStringList FiltresOuvrir = {
    QStringLiteral("Fichier texte TI68k (*.89T *.92T *.9XT)"),
    QStringLiteral("Fichier texte TI-89 (*.89T)"),
    QStringLiteral("Fichier texte TI-92+ (*.9XT)"),
    QStringLiteral("Fichier texte TI-92 (*.92T)"),
    QStringLiteral("Texte brut (*.txt)"),
    QStringLiteral("Tous les fichiers (*)"),
};

const QStringList FiltresEnregistrer = {
    QStringLiteral("Fichier texte TI-89 (*.89T)"),
    QStringLiteral("Fichier texte TI-92+ (*.9XT)"),
    QStringLiteral("Fichier texte TI-92 (*.92T)"),
    QStringLiteral("Texte brut (*.txt)"),
};

} // namespace

// ---------------------------------------------------------------------------
// File commands

QString FrmMain::dossierDialogue() const {
    if (premierDialogue_)
        return reglages_.dossierParDefaut();
    return dossierDe(document_->fichier().chemin);
}

void FrmMain::demanderEnregistrer() {
    abandon_ = false;
    if (!courant().modifie || txt_->text().empty())
        return;
    switch (dialogues_.questionOuiNonAnnuler(QStringLiteral("Enregistrer les modifications ?"))) {
    case Dialogues::Reponse::Oui:
        // A save that was cancelled or failed stops the command that asked.
        abandon_ = !enregistrer() || courant().modifie;
        break;
    case Dialogues::Reponse::Non:
        break;
    default:
        abandon_ = true;
        break;
    }
}

void FrmMain::mnuFileNew_Click() {
    demanderEnregistrer();
    if (abandon_)
        return;
    setWindowTitle(QStringLiteral("Quillet - [Sans titre]"));
    txt_->setText({});
    document_->oublierAnnulation();
    courant() = FichierCourant{};
    txtPath_->setText(QStringLiteral("main"));
    txtFile_->setText(QStringLiteral("untitled"));
    courant().modifie = false;
}

void FrmMain::mnuFileOpen_Click() {
    demanderEnregistrer();
    if (abandon_)
        return;
    const auto choix = dialogues_.ouvrirFichier(dossierDialogue(), FiltresOuvrir, 0);
    if (choix.chemin.isEmpty())
        return;
    premierDialogue_ = false;
    ouvrirFichier(choix.chemin);
}

void FrmMain::mnuFileSave_Click() {
    enregistrer();
}

void FrmMain::mnuFileSaveas_Click() {
    enregistrerSous();
}

void FrmMain::mnuFileQuit_Click() {
    if (quitter())
        close();
}

void FrmMain::tlbFile_ButtonClick(const QString &cle) {
    if (cle == QLatin1String("new"))
        mnuFileNew_Click();
    else if (cle == QLatin1String("open"))
        mnuFileOpen_Click();
    else if (cle == QLatin1String("save"))
        mnuFileSave_Click();
}

bool FrmMain::enregistrer() {
    if (courant().chemin.isEmpty())
        return enregistrerSous();
    if (courant().typeFichier == TypeFichier::Texte)
        return ecrireTexte();
    courant().nomDossier = txtPath_->text();
    courant().nomVariable = txtFile_->text();
    return ecrireTI();
}

bool FrmMain::enregistrerSous() {
    // An abandoned Save As puts back the content with its colours (which runs
    // the change handling, like any change), the two boxes and the record. The
    // caret, the selection and the view stay where the user had them.
    const TexteColore copieContenu = txt_->textColore();
    const int copieDebut = txt_->selStart();
    const int copieLongueur = txt_->selLength();
    const FichierCourant copie = courant();
    const QString copieDossier = txtPath_->text();
    const QString copieVariable = txtFile_->text();
    auto abandonner = [&] {
        const int vertical = txt_->verticalScrollBar()->value();
        const int horizontal = txt_->horizontalScrollBar()->value();
        txt_->setTextColore(copieContenu);
        txt_->setSelStart(copieDebut);
        txt_->setSelLength(copieLongueur);
        txt_->verticalScrollBar()->setValue(vertical);
        txt_->horizontalScrollBar()->setValue(horizontal);
        txtPath_->setText(copieDossier);
        txtFile_->setText(copieVariable);
        courant() = copie;
        return false;
    };

    const auto choix =
        dialogues_.enregistrerFichier(dossierDialogue(), sansExtension(courant().titre),
                                      FiltresEnregistrer, int(courant().typeFichier) - 1);
    if (choix.chemin.isEmpty())
        return abandonner();
    premierDialogue_ = false;
    courant().chemin = choix.chemin;
    courant().titre = nomDeFichier(choix.chemin);
    const TypeFichier type = calcfile::typeParExtension(courant().titre.toStdString());
    courant().typeFichier = type == TypeFichier::Inconnu ? TypeFichier::Texte : type;

    if (courant().typeFichier != TypeFichier::Texte &&
        txtFile_->text() == QLatin1String("untitled") &&
        !demanderNomVariable(sansExtension(courant().titre).left(int(calcfile::LongueurNom))))
        return abandonner();
    if (!enregistrer())
        return abandonner();
    setWindowTitle(QStringLiteral("Quillet - [") + courant().titre + ']');
    return true;
}

bool FrmMain::quitter() {
    demanderEnregistrer();
    if (abandon_)
        return false;
    ecrireReglagesFenetre();
    termine_ = true;
    return true;
}

void FrmMain::closeEvent(QCloseEvent *event) {
    if (termine_ || quitter())
        event->accept();
    else
        event->ignore();
}

// ---------------------------------------------------------------------------
// Reading and writing files

bool FrmMain::ecrireFichier(const QString &chemin, const std::string &octets) {
    // The new content goes to a temporary file that replaces the old one only
    // once it is complete, so a failed save leaves the old file whole. The
    // write is unbuffered: a buffered one hides a short write (a full disk)
    // and would let the incomplete file replace the old one.
    QSaveFile fichier(chemin);
    const bool ok = fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                    fichier.write(octets.data(), qint64(octets.size())) == qint64(octets.size()) &&
                    fichier.commit();
    if (!ok) {
        fichier.cancelWriting();
        dialogues_.message(MessageEcriture + chemin);
    }
    return ok;
}

bool FrmMain::ecrireTI() {
    const calcfile::Ecriture ecriture =
        calcfile::ecrireTI(courant().typeFichier, {versCodes(courant().nomDossier),
                                                   versCodes(courant().nomVariable), txt_->text()});
    if (!ecriture.ok()) {
        dialogues_.message(QString::fromStdString(ecriture.erreur));
        return false;
    }
    if (!ecrireFichier(courant().chemin, ecriture.octets))
        return false;
    courant().modifie = false;
    return true;
}

bool FrmMain::ecrireTexte() {
    // What is written must open again: a text whose calculator form does not
    // fit a file is refused before anything is written.
    const std::string texte = txt_->text();
    const std::size_t longueur = calcfile::tailleCalculatrice(texte);
    if (longueur > calcfile::MaxTexteEcrit) {
        dialogues_.message(QStringLiteral("Texte trop long : ") +
                           QString::fromStdString(calcfile::nombre(longueur)) +
                           QStringLiteral(" octets sur la calculatrice, ") +
                           QString::fromStdString(calcfile::nombre(calcfile::MaxTexteEcrit)) +
                           QStringLiteral(" au plus. Le fichier n'a pas été enregistré."));
        return false;
    }
    if (!ecrireFichier(courant().chemin, calcfile::ecrireTexteBrut(texte, courant().forme)))
        return false;
    courant().modifie = false;
    return true;
}

bool FrmMain::lireTI(const std::string &octets) {
    const calcfile::Lecture lecture = calcfile::lireTI(octets);
    if (!lecture.ok()) {
        dialogues_.message(QString::fromStdString(lecture.erreur));
        return false;
    }
    zerosOtes_ = lecture.zerosOtes;
    courant().forme = calcfile::FormeTexte::Utf8;
    courant().nomDossier = versAffichage(lecture.contenu.dossier);
    txtPath_->setText(courant().nomDossier);
    courant().nomVariable = versAffichage(lecture.contenu.variable);
    txtFile_->setText(courant().nomVariable);
    txt_->setText(lecture.contenu.texte);
    return true;
}

bool FrmMain::lireTexte(const std::string &octets) {
    const calcfile::LectureTexteBrut lecture = calcfile::lireTexteBrut(octets);
    if (!lecture.ok()) {
        dialogues_.message(QString::fromStdString(lecture.erreur));
        return false;
    }
    zerosOtes_ = lecture.zerosOtes;
    courant().forme = lecture.forme;
    txt_->setText(lecture.texte);
    txtPath_->setText(QStringLiteral("main"));
    txtFile_->setText(QStringLiteral("untitled"));
    return true;
}

void FrmMain::ouvrirFichier(const QString &chemin) {
    zerosOtes_ = 0;
    const FichierCourant copie = courant();
    const std::string copieTexte = txt_->text();
    txt_->setText({});

    TypeFichier type = calcfile::typeParExtension(chemin.toStdString());
    courant().chemin = chemin;
    courant().titre = nomDeFichier(chemin);

    // Enough of the file for either reader: a calculator file's header, its
    // largest text, end bytes and checksum; for plain text one byte more than
    // the longest file read, so that a longer one is seen to be too large.
    constexpr qint64 LongueurLue = qint64(std::max(
        calcfile::TailleHorsTexte + calcfile::MaxTexteEcrit, calcfile::MaxOctetsTexte + 1));
    // A pipe or a device is not opened: it could wait for a writer for ever.
    QFile fichier(chemin);
    bool ok = QFileInfo(chemin).isFile() && fichier.open(QIODevice::ReadOnly);
    std::string octets;
    if (ok) {
        const QByteArray lus = fichier.read(LongueurLue);
        ok = fichier.error() == QFileDevice::NoError;
        octets.assign(lus.constData(), std::size_t(lus.size()));
        fichier.close();
    }
    if (ok && type == TypeFichier::Inconnu)
        type = calcfile::typeParSignature(std::string_view(octets).substr(0, 8));
    courant().typeFichier = type;
    if (ok)
        ok = type == TypeFichier::Texte ? lireTexte(octets) : lireTI(octets);

    if (!ok) {
        dialogues_.message(MessageOuverture + chemin);
        txt_->setText(copieTexte);
        courant() = copie;
        document_->colorer(*txt_);
        return;
    }
    setWindowTitle(QStringLiteral("Quillet - [") + courant().titre + ']');
    document_->colorer(*txt_);
    // Code 0 ends a text on the calculator: what was left out of the file is
    // said, and the document, which differs from its file, is modified.
    courant().modifie = zerosOtes_ > 0;
    if (zerosOtes_ > 0) {
        statusBar()->showMessage(
            QLocale().toString(qulonglong(zerosOtes_)) +
            (zerosOtes_ > 1 ? QStringLiteral(" caractères de code 0 laissés de côté à l'ouverture")
                            : QStringLiteral(" caractère de code 0 laissé de côté à l'ouverture")));
    }
    premierDialogue_ = false;
}

// ---------------------------------------------------------------------------
// Path helpers

QString FrmMain::dossierDe(const QString &chemin) {
    const qsizetype barre = chemin.lastIndexOf('/');
    return barre < 0 ? QString() : chemin.left(barre + 1);
}

QString FrmMain::sansExtension(const QString &nom) {
    const qsizetype point = nom.indexOf('.');
    return point < 0 ? nom : nom.left(point);
}

QString FrmMain::nomDeFichier(const QString &chemin) {
    return chemin.mid(chemin.lastIndexOf('/') + 1);
}
