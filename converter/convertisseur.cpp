/*
 * Converts one file on disk, in either direction, through a single private routine; the directions
 * differ only in the model expected of the source and in the rewrite function passed in. The
 * routine checks the paths, reads the source, checks its size and content, asks before
 * overwriting, then rewrites in memory and writes the target. A check that fails shows one message
 * and returns before the target is touched. Success is only returned, not announced: the caller
 * shows that message if it wants one.
 */
#include "convertisseur.h"

#include "calcfile/codec.h"
#include "calcfile/conversion.h"
#include "calcfile/disque.h"
#include "calcfile/raisons.h"

#include "chemins.h"

#include <filesystem>
#include <system_error>

namespace shuttle {

namespace {

// A reason of the file layer as the first line of a message: a sentence.
QString phrase(const std::string &raison) {
    return QString::fromStdString(raison) + QLatin1Char('.');
}

} // namespace

QString messageReussite(const QString &source, const QString &cible) {
    return QStringLiteral("Conversion de ") + cheminAffichable(source) + QStringLiteral(" vers ") +
           cheminAffichable(cible) + QStringLiteral(" terminée avec succès");
}

std::tm heureLocale() {
    const std::time_t maintenant = std::time(nullptr);
    std::tm heure{};
    // The reentrant form fills the caller's structure, where localtime would return a shared
    // static one.
    localtime_r(&maintenant, &heure);
    return heure;
}

Resultat Convertisseur::convertirV200(const QString &source, const QString &cible) {
    return convertir(source, cible, calcfile::ModeleSource::TI92Plus,
                     [this](std::string_view octets) {
                         // The clock is read when the rewrite runs, not when this lambda is built,
                         // so time spent on the overwrite question does not make the date stale.
                         // Capturing `this` is sound because the lambda is used only during the
                         // call.
                         return calcfile::versV200(octets, calcfile::dateConversion(horloge_()));
                     });
}

Resultat Convertisseur::convertirTI92(const QString &source, const QString &cible) {
    return convertir(source, cible, calcfile::ModeleSource::Voyage200,
                     [](std::string_view octets) { return calcfile::versTI92(octets); });
}

Resultat Convertisseur::convertir(const QString &source, const QString &cible,
                                  calcfile::ModeleSource modele, const Reecriture &reecrire) {
    const QString sourceAffichee = cheminAffichable(source);
    const QString cibleAffichee = cheminAffichable(cible);
    // The reason, then the file layer's sentence under it.
    using calcfile::OperationFichier;
    // Takes the displayable form of a path, since the text ends up in a message. It returns Echec
    // so that a check can report and leave in one statement.
    auto refuser = [&](const QString &raison, OperationFichier quoi, const QString &chemin) {
        dialogues_.message(
            raison + QLatin1Char('\n') +
                QString::fromStdString(calcfile::erreurFichier(quoi, chemin.toStdString())),
            Dialogues::Icone::Critique);
        return Resultat::Echec;
    };

    namespace fs = std::filesystem;
    const fs::path cheminSource = cheminSysteme(source);
    const fs::path cheminCible = cheminSysteme(cible);
    std::error_code erreur;
    // With an error code, a path that cannot be examined does not throw; it counts as missing, as
    // does a directory. Symbolic links are followed.
    const fs::file_status etatSource = fs::status(cheminSource, erreur);
    if (!fs::exists(etatSource) || fs::is_directory(etatSource)) {
        dialogues_.message(QStringLiteral("Le fichier ") + sourceAffichee +
                           QStringLiteral(" n'existe pas"));
        return Resultat::Echec;
    }
    // Writing over the source would replace the user's only input by its conversion, so this is
    // refused outright rather than left to the overwrite question.
    if (calcfile::memeFichier(cheminSource, cheminCible)) {
        dialogues_.message(QStringLiteral("La source et la cible sont le même fichier : ") +
                               cibleAffichee,
                           Dialogues::Icone::Critique);
        return Resultat::Echec;
    }
    // Asked before the source is read, so that a target refused here costs neither a read nor a
    // question. An empty string means no objection.
    if (const std::string refus = calcfile::cibleRefusee(cheminCible); !refus.empty())
        return refuser(phrase(refus), OperationFichier::Ecriture, cibleAffichee);

    // One byte more than the largest source shows a larger one.
    std::string raisonLecture;
    const std::optional<std::string> lu =
        calcfile::lireFichier(cheminSource, calcfile::TailleMaxConversion + 1, &raisonLecture);
    if (!lu)
        return refuser(phrase(raisonLecture), OperationFichier::Lecture, sourceAffichee);
    // Refers to the string inside `lu`, which lives until the end of the routine; the view taken
    // from it below stays valid for the rewrite.
    const std::string &octets = *lu;
    if (octets.size() < calcfile::TailleMinConversion) {
        dialogues_.message(QStringLiteral("Le fichier ") + sourceAffichee +
                               QStringLiteral(" est trop court pour être un fichier texte de "
                                              "calculatrice."),
                           Dialogues::Icone::Critique);
        return Resultat::Echec;
    }

    if (octets.size() > calcfile::TailleMaxConversion) {
        dialogues_.message(QStringLiteral("Le fichier ") + sourceAffichee +
                               QStringLiteral(" est trop grand pour être un fichier texte de "
                                              "calculatrice."),
                           Dialogues::Icone::Critique);
        return Resultat::Echec;
    }

    // Only a whole text variable of the direction's model is converted: a
    // TI-89 file, a string, a group or a backup would come out as a file
    // that nothing reads, a truncated one as a damaged file.
    const std::string_view vue = octets;
    // This reason is shown as it comes, without the full stop that `phrase` adds to the others.
    if (const std::string raison = calcfile::verifierSource(vue, modele); !raison.empty())
        return refuser(QString::fromStdString(raison), OperationFichier::Ouverture, sourceAffichee);

    // Comes after the checks on the source, so that the user is not asked about a file that would
    // be refused anyway.
    if (fs::exists(cheminCible, erreur) &&
        dialogues_.questionOuiNon(cibleAffichee +
                                  QStringLiteral(" existe déjà. Voulez-vous l'écraser ?")) ==
            Dialogues::Reponse::Non)
        return Resultat::Abandon;

    // Rewritten only now, so that the date is that of the conversion.
    const std::optional<std::string> converti = reecrire(vue);
    // The rewrite is complete in memory before the target is opened for writing, so a failure here
    // leaves an existing target as it was.
    if (!converti)
        return refuser(QStringLiteral("Conversion impossible."), OperationFichier::Ecriture,
                       cibleAffichee);
    if (const std::string echec = calcfile::ecrireFichier(cheminCible, *converti); !echec.empty())
        return refuser(phrase(echec), OperationFichier::Ecriture, cibleAffichee);
    return Resultat::Converti;
}

} // namespace shuttle
