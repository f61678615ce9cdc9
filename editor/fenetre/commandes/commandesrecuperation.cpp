#include "editor/fenetre/commandes/commandesrecuperation.h"

#include "editor/dialogues.h"
#include "editor/document/affichage.h"
#include "editor/document/document.h"
#include "editor/document/recuperation.h"
#include "editor/fenetre/commandes/commandesfichiers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QProcess>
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

CommandesRecuperation::CommandesRecuperation(const ContexteCommandes &contexte,
                                             CommandesFichiers &fichiers)
    : Commandes(contexte), document_(contexte.document), fichiers_(fichiers),
      dialogues_(contexte.dialogues), copies_(std::make_unique<Recuperation>()) {
    minuterie_ = new QTimer(this);
    minuterie_->setSingleShot(true);
    minuterie_->setInterval(PauseAvantCopie);
    echeance_ = new QTimer(this);
    echeance_->setSingleShot(true);
    echeance_->setInterval(AttenteMaximale);
    connect(minuterie_, &QTimer::timeout, this, &CommandesRecuperation::ecrire);
    connect(echeance_, &QTimer::timeout, this, &CommandesRecuperation::ecrire);
    auto relancer = [this] {
        if (termine_)
            return;
        minuterie_->start();
        if (!echeance_->isActive())
            echeance_->start();
    };
    connect(&document_, &Document::change, this, relancer);
    // A name typed in its box is a change of the record; an opening, which
    // leaves nothing unsaved, is not.
    connect(&document_, &Document::fichierChange, this, [this, relancer] {
        if (document_.modifie())
            relancer();
    });
    // Saved, or its changes dropped: no copy is left behind.
    connect(&document_, &Document::modifieChange, this, [this, relancer](bool modifie) {
        if (modifie)
            relancer();
        else
            ecrire();
    });
    lancerFenetre = [](const QStringList &arguments) {
        QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
    };
}

CommandesRecuperation::~CommandesRecuperation() = default;

void CommandesRecuperation::ecrire() {
    minuterie_->stop();
    echeance_->stop();
    // An empty text asks nothing at Quit: it needs no copy either.
    if (termine_ || !document_.modifie() || document_.longueur() == 0) {
        copies_->effacer();
        return;
    }
    const TexteRecupere texte{document_.codes(), document_.fichier()};
    if (const QString raison = copies_->enregistrer(texte); !raison.isEmpty())
        emit annonce(QStringLiteral("Copie de récupération impossible : ") + raison);
}

void CommandesRecuperation::terminer() {
    termine_ = true;
    ecrire();
}

void CommandesRecuperation::restaurer(const TexteRecupere &texte) {
    document_.ouvrir({texte.texte, texte.fichier, true});
    fichiers_.texteRestaure();
    emit annonce(QStringLiteral("Texte restauré : il n'est pas encore enregistré"));
}

void CommandesRecuperation::proposer() {
    QStringList messages;
    std::vector<CopieOrpheline> copies = copies_->orphelines(&messages);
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
            const QString ouvert = document_.fichier().chemin;
            restaurer(copie.texte);
            // Copied as this window's before the old copy goes.
            ecrire();
            if (QFileInfo::exists(copies_->cheminCopie()))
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
