// The main window's recovery copy: the document's unsaved changes copied a
// pause after typing stops, the copy removed once they are saved or dropped,
// and at start-up the texts of windows that ended without their Quit offered
// back (editor/document/recuperation.h keeps the copies).

#include "frmmain.h"

#include "editor/document/affichage.h"
#include "editor/document/recuperation.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStatusBar>
#include <QTimer>

namespace quillet {

namespace {

// The pause after the last change before the copy is written, and the
// longest wait after the first change, for typing that never pauses.
constexpr int PauseAvantCopie = 2500;   // ms
constexpr int AttenteMaximale = 30'000; // ms

// The first line of a text, shortened, to tell the texts apart.
QString debutDe(const std::string &codes) {
    constexpr std::size_t Longueur = 60;
    const std::string_view texte(codes);
    const std::string_view ligne = texte.substr(0, texte.find('\r'));
    const QString debut = versAffichage(ligne.substr(0, Longueur)).trimmed();
    return ligne.size() > Longueur ? debut + QStringLiteral("…") : debut;
}

QString question(const CopieOrpheline &copie) {
    const FichierCourant &fichier = copie.texte.fichier;
    const QDateTime date = QFileInfo(copie.chemin).lastModified();
    return QStringLiteral("Quillet s'est arrêté sans que ce texte soit enregistré :\n« ") +
           fichier.titre + QStringLiteral(" » ") +
           (fichier.chemin.isEmpty() ? QStringLiteral("(jamais enregistré)")
                                     : QStringLiteral("(") + fichier.chemin + ')') +
           QStringLiteral(", copie du ") + QLocale().toString(date, QLocale::ShortFormat) +
           QStringLiteral("\nqui commence par : « ") + debutDe(copie.texte.texte) +
           QStringLiteral(" »\n\nLe restaurer ?\n"
                          "Oui : le rouvrir, non enregistré.\n"
                          "Non : supprimer cette copie.\n"
                          "Annuler : la garder pour le prochain démarrage.");
}

} // namespace

void FrmMain::preparerRecuperation() {
    recuperation_ = std::make_unique<Recuperation>();
    minuterieRecuperation_ = new QTimer(this);
    minuterieRecuperation_->setSingleShot(true);
    minuterieRecuperation_->setInterval(PauseAvantCopie);
    echeanceRecuperation_ = new QTimer(this);
    echeanceRecuperation_->setSingleShot(true);
    echeanceRecuperation_->setInterval(AttenteMaximale);
    connect(minuterieRecuperation_, &QTimer::timeout, this, &FrmMain::ecrireRecuperation);
    connect(echeanceRecuperation_, &QTimer::timeout, this, &FrmMain::ecrireRecuperation);
    auto relancer = [this] {
        if (termine_)
            return;
        minuterieRecuperation_->start();
        if (!echeanceRecuperation_->isActive())
            echeanceRecuperation_->start();
    };
    connect(document_.get(), &Document::change, this, relancer);
    // A name typed in its box is a change of the record; an opening, which
    // leaves nothing unsaved, is not.
    connect(document_.get(), &Document::fichierChange, this, [this, relancer] {
        if (document_->modifie())
            relancer();
    });
    // Saved, or its changes dropped: no copy is left behind.
    connect(document_.get(), &Document::modifieChange, this, [this, relancer](bool modifie) {
        if (modifie)
            relancer();
        else
            ecrireRecuperation();
    });
    lancerFenetre = [](const QStringList &arguments) {
        QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
    };
}

void FrmMain::ecrireRecuperation() {
    minuterieRecuperation_->stop();
    echeanceRecuperation_->stop();
    // An empty text asks nothing at Quit: it needs no copy either.
    if (termine_ || !document_->modifie() || document_->longueur() == 0) {
        recuperation_->effacer();
        return;
    }
    const TexteRecupere texte{document_->codes(), courant()};
    if (const QString raison = recuperation_->enregistrer(texte); !raison.isEmpty())
        statusBar()->showMessage(QStringLiteral("Copie de récupération impossible : ") + raison);
}

void FrmMain::restaurer(const TexteRecupere &texte) {
    document_->ouvrir({texte.texte, texte.fichier, true});
    fichiers_->texteRestaure();
    statusBar()->showMessage(QStringLiteral("Texte restauré : il n'est pas encore enregistré"));
}

void FrmMain::proposerRecuperation() {
    QStringList messages;
    std::vector<CopieOrpheline> copies = recuperation_->orphelines(&messages);
    if (!messages.isEmpty())
        dialogues_.message(messages.join(QStringLiteral("\n\n")), Dialogues::Icone::Avertissement);
    bool restaure = false;
    bool autres = false;
    for (CopieOrpheline &copie : copies) {
        if (restaure) {
            // This window holds a text now: the next one offers the others.
            Recuperation::laisser(copie);
            autres = true;
            continue;
        }
        switch (dialogues_.questionOuiNonAnnuler(question(copie))) {
        case Dialogues::Reponse::Oui: {
            // A file opened at start-up goes to a window of its own.
            const QString ouvert = courant().chemin;
            restaurer(copie.texte);
            // Copied as this window's before the old copy goes.
            ecrireRecuperation();
            if (QFileInfo::exists(recuperation_->cheminCopie()))
                Recuperation::supprimer(copie);
            else
                Recuperation::laisser(copie);
            if (!ouvert.isEmpty() && lancerFenetre)
                lancerFenetre({ouvert});
            restaure = true;
            break;
        }
        case Dialogues::Reponse::Non:
            Recuperation::supprimer(copie);
            break;
        default:
            Recuperation::laisser(copie);
            break;
        }
    }
    if (autres && lancerFenetre)
        lancerFenetre({});
}

} // namespace quillet
