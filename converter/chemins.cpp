/*
 * Carries file names between the system's bytes and QString, both ways, through a codec that works
 * on UTF-16 units. The derived names make the round trip: to bytes, through the calcfile rule, and
 * back. The form for messages goes one way only, since its replacement characters no longer say
 * which bytes they stood for; it must not be used to open a file.
 */
#include "chemins.h"

#include "calcfile/conversion.h"
#include "charset/nomsfichiers.h"

#include <string_view>

namespace shuttle {

QString cheminDepuisOctets(const QByteArray &octets) {
    const std::u16string nom = charset::nomDepuisOctets(
        std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
    return QString::fromUtf16(nom.data(), static_cast<qsizetype>(nom.size()));
}

QByteArray octetsDuChemin(const QString &chemin) {
    return QByteArray::fromStdString(
        charset::octetsDuNom(std::u16string_view(reinterpret_cast<const char16_t *>(chemin.utf16()),
                                                 static_cast<std::size_t>(chemin.size()))));
}

std::filesystem::path cheminSysteme(const QString &chemin) {
    return octetsDuChemin(chemin).toStdString();
}

QString nomV200(const QString &nom) {
    return cheminDepuisOctets(
        QByteArray::fromStdString(calcfile::nomV200(octetsDuChemin(nom).toStdString())));
}

QString nomTI92(const QString &nom) {
    return cheminDepuisOctets(
        QByteArray::fromStdString(calcfile::nomTI92(octetsDuChemin(nom).toStdString())));
}

QString cheminAffichable(const QString &chemin) {
    const std::u16string_view nom(reinterpret_cast<const char16_t *>(chemin.utf16()),
                                  static_cast<std::size_t>(chemin.size()));
    QString texte = chemin;
    for (std::size_t i = 0; i < nom.size(); ++i) {
        // The test reads `chemin`, not `texte`: the first write gives `texte` its own buffer, so
        // earlier replacements do not change what later positions see.
        if (charset::octetGarde(nom, i))
            texte[static_cast<qsizetype>(i)] = QChar::ReplacementCharacter;
    }
    return texte;
}

} // namespace shuttle
