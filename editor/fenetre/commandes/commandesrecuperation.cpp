#include "editor/fenetre/commandes/commandesrecuperation.h"

#include "editor/dialogues.h"
#include "editor/document/affichage.h"
#include "editor/document/document.h"
#include "editor/document/recuperation.h"
#include "editor/fenetre/commandes/commandesfichiers.h"
#include "editor/fenetre/placesfenetre.h"

#include "markup/scan.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <algorithm>

namespace quillet {

namespace {

// The pause after the last change before the copy is written, and the
// longest wait after the first change, for typing that never pauses.
constexpr int PauseAvantCopie = 2500;   // ms
constexpr int AttenteMaximale = 30'000; // ms

// The first words of a text, as it reads: without its tags and bookmark
// markers, its lines run together, cut after a whole word.
QString debutDe(const std::string &codes) {
    constexpr qsizetype Longueur = 60;
    constexpr std::size_t Lu = 4096; // enough text for the words wanted
    std::string texte = markup::supprBalises(std::string_view(codes).substr(0, Lu));
    std::erase(texte, markup::Signet);
    std::replace(texte.begin(), texte.end(), '\r', ' ');
    std::replace(texte.begin(), texte.end(), '\n', ' ');
    const QString mots = versAffichage(texte).simplified();
    if (mots.size() <= Longueur)
        return mots;
    const qsizetype coupe = mots.lastIndexOf(u' ', Longueur);
    return mots.left(coupe > Longueur / 2 ? coupe : Longueur) + QStringLiteral(" …");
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
    // The window started comes a step down and right of this one.
    lancerFenetre = [](const QStringList &arguments) {
        QProcess fenetre;
        fenetre.setProgram(QCoreApplication::applicationFilePath());
        fenetre.setArguments(arguments);
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QString::fromLatin1(VariableCascade),
                             QString::number(qEnvironmentVariableIntValue(VariableCascade) + 1));
        fenetre.setProcessEnvironment(environnement);
        fenetre.startDetached();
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
    // Many copies set aside make a long list: it scrolls in its box.
    if (messages.size() == 1)
        dialogues_.message(messages.front(), Dialogues::Icone::Avertissement);
    else if (messages.size() > 1)
        dialogues_.messageListe(
            QStringLiteral("Quillet a trouvé au démarrage %1 copies de récupération à signaler :")
                .arg(messages.size()),
            messages, Dialogues::Icone::Avertissement);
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
