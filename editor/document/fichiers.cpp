#include "fichiers.h"

#include "editor/document/affichage.h"
#include "editor/document/chemins.h"
#include "editor/document/erreurfichier.h"

#include "calcfile/codec.h"
#include "calcfile/disque.h"
#include "calcfile/format.h"
#include "calcfile/textebrut.h"

#include <QLocale>

#include <algorithm>
#include <filesystem>

namespace quillet {

using calcfile::TypeFichier;

namespace {

QString ecrireOctets(const QString &chemin, const std::string &octets) {
    // A temporary file renamed over the old one once complete, or the file
    // rewritten in place where the folder refuses it: a failed save leaves
    // the old file whole, and says why.
    const std::string raison = calcfile::ecrireFichier(octetsDuChemin(chemin), octets);
    if (raison.empty())
        return {};
    return erreurFichier(calcfile::OperationFichier::Ecriture, chemin, raison);
}

} // namespace

Ouverture lireFichier(const QString &chemin) {
    Ouverture ouverture;
    FichierCourant &fichier = ouverture.fichier;
    fichier.chemin = chemin;
    fichier.titre = nomDeFichier(chemin);
    const std::string octetsChemin = octetsDuChemin(chemin);
    TypeFichier type = calcfile::typeParExtension(octetsChemin);

    // Enough of the file for either reader: a calculator file's header, its
    // largest text, end bytes and checksum; for plain text one byte more than
    // the longest file read, so that a longer one is seen to be too large. A
    // pipe or a device is not opened: it could wait for a writer for ever.
    constexpr std::size_t LongueurLue = std::max(
        calcfile::TailleHorsTexte + calcfile::MaxTexteEcrit, calcfile::MaxOctetsTexteLong + 1);
    fichier.empreinte = calcfile::empreinte(octetsChemin);
    std::string raisonSysteme;
    std::uint64_t taille = 0;
    const std::optional<std::string> lus =
        calcfile::lireFichier(octetsChemin, LongueurLue, &raisonSysteme, &taille);
    bool ok = lus.has_value();
    const std::string octets = lus.value_or(std::string());
    if (ok && type == TypeFichier::Inconnu)
        type = calcfile::typeParSignature(std::string_view(octets).substr(0, 8));
    fichier.typeFichier = type;
    if (ok && type == TypeFichier::Texte) {
        calcfile::LectureTexteBrut lecture =
            calcfile::lireTexteBrut(octets, false, calcfile::Portee::Entiere);
        ok = lecture.ok();
        if (ok) {
            ouverture.zerosOtes = lecture.zerosOtes;
            ouverture.finsDeLigne = lecture.finsDeLigne;
            ouverture.substitutions = std::move(lecture.substitutions);
            fichier.forme = lecture.forme;
            fichier.fins = lecture.fins;
            ouverture.texte = std::move(lecture.texte);
        } else if (lecture.tropVolumineux) {
            ouverture.raisons << messageTropVolumineux(chemin, taille,
                                                       calcfile::MaxOctetsTexteLong);
        } else {
            ouverture.raisons << QString::fromStdString(lecture.erreur);
        }
    } else if (ok) {
        calcfile::Lecture lecture = calcfile::lireTI(octets);
        ok = lecture.ok();
        if (ok) {
            ouverture.zerosOtes = lecture.zerosOtes;
            ouverture.finsDeLigne = lecture.finsDeLigne;
            fichier.forme = calcfile::FormeTexte::Utf8;
            fichier.nomDossier = versAffichage(lecture.contenu.dossier);
            fichier.nomVariable = versAffichage(lecture.contenu.variable);
            ouverture.texte = std::move(lecture.contenu.texte);
            ouverture.sommeIncorrecte = !calcfile::checksumValide(octets);
        } else {
            ouverture.raisons << QString::fromStdString(lecture.erreur);
        }
    }
    ouverture.ok = ok;
    // A file the system would not read says why, as a failed write does.
    if (!lus)
        ouverture.raisons << erreurFichier(calcfile::OperationFichier::Ouverture, chemin,
                                           raisonSysteme);
    else if (!ok)
        ouverture.raisons << erreurFichier(calcfile::OperationFichier::Ouverture, chemin);
    return ouverture;
}

QString messageTropVolumineux(const QString &chemin, std::uint64_t octets, std::uint64_t borne) {
    return QStringLiteral("Fichier trop volumineux : %1 fait %2 octets, pour %3 au plus.")
        .arg(chemin, QLocale().toString(qulonglong(octets)), QLocale().toString(qulonglong(borne)));
}

LectureImport lireImport(const QString &chemin, std::size_t limite) {
    LectureImport lecture;
    std::string raison;
    std::uint64_t taille = 0;
    // One byte more than the limit shows a longer file.
    std::optional<std::string> octets =
        calcfile::lireFichier(octetsDuChemin(chemin), limite + 1, &raison, &taille);
    if (!octets) {
        lecture.raison = erreurFichier(calcfile::OperationFichier::Ouverture, chemin, raison);
    } else if (octets->size() > limite) {
        lecture.raison = messageTropVolumineux(chemin, taille, std::uint64_t(limite));
    } else {
        lecture.octets = std::move(octets);
    }
    return lecture;
}

std::optional<QString> lireManuel(const QString &chemin) {
    // Far more than any manual: a file this size is not one, and reading it
    // would only fill the memory.
    constexpr std::size_t TailleMaximale = 16 * 1024 * 1024;
    const LectureImport lecture = lireImport(chemin, TailleMaximale);
    if (!lecture.octets)
        return std::nullopt;
    return QString::fromUtf8(lecture.octets->data(),
                             static_cast<qsizetype>(lecture.octets->size()));
}

QString ecrireFichier(const std::string &texte, const FichierCourant &fichier) {
    if (fichier.typeFichier != TypeFichier::Texte) {
        const calcfile::Ecriture ecriture =
            calcfile::ecrireTI(fichier.typeFichier, {versCodes(fichier.nomDossier),
                                                     versCodes(fichier.nomVariable), texte});
        if (!ecriture.ok())
            return QString::fromStdString(ecriture.erreur);
        return ecrireOctets(fichier.chemin, ecriture.octets);
    }
    return ecrireOctets(fichier.chemin,
                        calcfile::ecrireTexteBrut(texte, fichier.forme, fichier.fins));
}

calcfile::Empreinte empreinteSurDisque(const FichierCourant &fichier) {
    return calcfile::empreinte(octetsDuChemin(fichier.chemin));
}

bool changeSurDisque(const FichierCourant &fichier) {
    if (fichier.chemin.isEmpty() || !fichier.empreinte.existe)
        return false;
    // A file put in its place by another program, not a folder or a device:
    // writing there fails with its own reason.
    std::error_code erreur;
    if (!std::filesystem::is_regular_file(octetsDuChemin(fichier.chemin), erreur))
        return false;
    const calcfile::Empreinte maintenant = empreinteSurDisque(fichier);
    return maintenant.existe && maintenant != fichier.empreinte;
}

std::optional<calcfile::Empreinte>
VeilleDisque::changementAQuestionner(const FichierCourant &fichier) const {
    if (!changeSurDisque(fichier))
        return std::nullopt;
    const calcfile::Empreinte maintenant = empreinteSurDisque(fichier);
    if (maintenant == refusee_)
        return std::nullopt;
    return maintenant;
}

QString dossierDe(const QString &chemin) {
    const qsizetype barre = chemin.lastIndexOf('/');
    return barre < 0 ? QString() : chemin.left(barre + 1);
}

QString sansExtension(const QString &nom) {
    const qsizetype point = nom.indexOf('.');
    return point < 0 ? nom : nom.left(point);
}

QString nomDeFichier(const QString &chemin) {
    return chemin.mid(chemin.lastIndexOf('/') + 1);
}

} // namespace quillet
