#include "convertisseur.h"

#include "calcfile/codec.h"
#include "calcfile/conversion.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace shuttle {

namespace {

// The content of a regular file, at most `maximum` bytes and one more to show
// that there are more; nothing when it cannot be read. A pipe or a device is
// not opened: it could wait for a writer or never end.
std::optional<QByteArray> lire(const QString &chemin, qint64 maximum) {
    if (!QFileInfo(chemin).isFile())
        return std::nullopt;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray octets = fichier.read(maximum + 1);
    if (fichier.error() != QFileDevice::NoError)
        return std::nullopt;
    return octets;
}

// Writes beside the target and puts the result in place only once complete,
// so that a failure leaves any existing target as it was. Unbuffered: a short
// write hidden in Qt's buffer would otherwise let the incomplete file be
// committed as a success.
bool ecrire(const QString &chemin, const std::string &octets) {
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (fichier.write(octets.data(), static_cast<qint64>(octets.size())) !=
        static_cast<qint64>(octets.size())) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
}

} // namespace

std::tm heureLocale() {
    const std::time_t maintenant = std::time(nullptr);
    std::tm heure{};
    localtime_r(&maintenant, &heure);
    return heure;
}

Resultat Convertisseur::convertirV200(const QString &source, const QString &cible) {
    return convertir(source, cible, [this](std::string_view octets) {
        return calcfile::versV200(octets, calcfile::dateConversion(horloge_()));
    });
}

Resultat Convertisseur::convertirTI92(const QString &source, const QString &cible) {
    return convertir(source, cible,
                     [](std::string_view octets) { return calcfile::versTI92(octets); });
}

Resultat Convertisseur::convertir(const QString &source, const QString &cible,
                                  const Reecriture &reecrire) {
    const QFileInfo infoSource(source);
    if (!infoSource.exists() || infoSource.isDir()) {
        dialogues_.message(QStringLiteral("Le fichier ") + source +
                           QStringLiteral(" n'existe pas"));
        return Resultat::Echec;
    }
    const QFileInfo infoCible(cible);
    if (infoCible.exists() && infoSource.canonicalFilePath() == infoCible.canonicalFilePath()) {
        dialogues_.message(QStringLiteral("La source et la cible sont le même fichier : ") + cible,
                           Dialogues::Icone::Critique);
        return Resultat::Echec;
    }
    if (infoCible.isDir()) {
        dialogues_.message(QStringLiteral("Erreur lors de l'écriture du fichier : ") + cible,
                           Dialogues::Icone::Critique);
        return Resultat::Echec;
    }

    const std::optional<QByteArray> octets =
        lire(source, static_cast<qint64>(calcfile::TailleMaxConversion));
    if (!octets) {
        dialogues_.message(QStringLiteral("Erreur lors de la lecture du fichier : ") + source,
                           Dialogues::Icone::Critique);
        return Resultat::Echec;
    }
    if (static_cast<std::size_t>(octets->size()) < calcfile::TailleMinConversion) {
        dialogues_.message(QStringLiteral("Le fichier ") + source +
                               QStringLiteral(" est trop court pour être un fichier texte de "
                                              "calculatrice."),
                           Dialogues::Icone::Critique);
        return Resultat::Echec;
    }

    if (static_cast<std::size_t>(octets->size()) > calcfile::TailleMaxConversion) {
        dialogues_.message(QStringLiteral("Le fichier ") + source +
                               QStringLiteral(" est trop grand pour être un fichier texte de "
                                              "calculatrice."),
                           Dialogues::Icone::Critique);
        return Resultat::Echec;
    }

    // Only a text variable is converted: a string, a group or a backup
    // would come out as a damaged file.
    const std::string raison = calcfile::verifierVariableTexte(
        std::string_view(octets->constData(), static_cast<std::size_t>(octets->size())));
    if (!raison.empty()) {
        dialogues_.message(QString::fromStdString(raison) + QLatin1Char('\n') +
                               QStringLiteral("Erreur lors de l'ouverture du fichier : ") + source,
                           Dialogues::Icone::Critique);
        return Resultat::Echec;
    }

    if (infoCible.exists() &&
        dialogues_.questionOuiNon(cible +
                                  QStringLiteral(" existe déjà. Voulez-vous l'écraser ?")) ==
            Dialogues::Reponse::Non)
        return Resultat::Abandon;

    // Rewritten only now, so that the date is that of the conversion.
    const std::optional<std::string> converti =
        reecrire(std::string_view(octets->constData(), static_cast<std::size_t>(octets->size())));
    if (!converti || !ecrire(cible, *converti)) {
        dialogues_.message(QStringLiteral("Erreur lors de l'écriture du fichier : ") + cible,
                           Dialogues::Icone::Critique);
        return Resultat::Echec;
    }
    return Resultat::Converti;
}

} // namespace shuttle
