#include "fichiers.h"

#include "editor/document/affichage.h"

#include "calcfile/codec.h"
#include "calcfile/format.h"
#include "calcfile/textebrut.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

using calcfile::TypeFichier;

namespace {

const QString MessageEcriture = QStringLiteral("Erreur lors de l'écriture du fichier : ");
const QString MessageOuverture = QStringLiteral("Erreur lors de l'ouverture du fichier : ");

QString ecrireOctets(const QString &chemin, const std::string &octets) {
    // The new content goes to a temporary file that replaces the old one only
    // once it is complete, so a failed save leaves the old file whole. The
    // write is unbuffered: a buffered one hides a short write (a full disk)
    // and would let the incomplete file replace the old one.
    QSaveFile fichier(chemin);
    const bool ok = fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                    fichier.write(octets.data(), qint64(octets.size())) == qint64(octets.size()) &&
                    fichier.commit();
    if (ok)
        return {};
    fichier.cancelWriting();
    return MessageEcriture + chemin;
}

} // namespace

Ouverture lireFichier(const QString &chemin) {
    Ouverture ouverture;
    FichierCourant &fichier = ouverture.fichier;
    fichier.chemin = chemin;
    fichier.titre = nomDeFichier(chemin);
    TypeFichier type = calcfile::typeParExtension(chemin.toStdString());

    // Enough of the file for either reader: a calculator file's header, its
    // largest text, end bytes and checksum; for plain text one byte more than
    // the longest file read, so that a longer one is seen to be too large.
    constexpr qint64 LongueurLue = qint64(std::max(
        calcfile::TailleHorsTexte + calcfile::MaxTexteEcrit, calcfile::MaxOctetsTexte + 1));
    // A pipe or a device is not opened: it could wait for a writer for ever.
    QFile lu(chemin);
    bool ok = QFileInfo(chemin).isFile() && lu.open(QIODevice::ReadOnly);
    std::string octets;
    if (ok) {
        const QByteArray lus = lu.read(LongueurLue);
        ok = lu.error() == QFileDevice::NoError;
        octets.assign(lus.constData(), std::size_t(lus.size()));
    }
    if (ok && type == TypeFichier::Inconnu)
        type = calcfile::typeParSignature(std::string_view(octets).substr(0, 8));
    fichier.typeFichier = type;
    if (ok && type == TypeFichier::Texte) {
        calcfile::LectureTexteBrut lecture = calcfile::lireTexteBrut(octets);
        ok = lecture.ok();
        if (ok) {
            ouverture.zerosOtes = lecture.zerosOtes;
            fichier.forme = lecture.forme;
            ouverture.texte = std::move(lecture.texte);
        } else {
            ouverture.raisons << QString::fromStdString(lecture.erreur);
        }
    } else if (ok) {
        calcfile::Lecture lecture = calcfile::lireTI(octets);
        ok = lecture.ok();
        if (ok) {
            ouverture.zerosOtes = lecture.zerosOtes;
            fichier.forme = calcfile::FormeTexte::Utf8;
            fichier.nomDossier = versAffichage(lecture.contenu.dossier);
            fichier.nomVariable = versAffichage(lecture.contenu.variable);
            ouverture.texte = std::move(lecture.contenu.texte);
        } else {
            ouverture.raisons << QString::fromStdString(lecture.erreur);
        }
    }
    ouverture.ok = ok;
    if (!ok)
        ouverture.raisons << MessageOuverture + chemin;
    return ouverture;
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
    // What is written must open again: a text whose calculator form does not
    // fit a file is refused before anything is written.
    const std::size_t longueur = calcfile::tailleCalculatrice(texte);
    if (longueur > calcfile::MaxTexteEcrit) {
        return QStringLiteral("Texte trop long : ") +
               QString::fromStdString(calcfile::nombre(longueur)) +
               QStringLiteral(" octets sur la calculatrice, ") +
               QString::fromStdString(calcfile::nombre(calcfile::MaxTexteEcrit)) +
               QStringLiteral(" au plus. Le fichier n'a pas été enregistré.");
    }
    return ecrireOctets(fichier.chemin, calcfile::ecrireTexteBrut(texte, fichier.forme));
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
