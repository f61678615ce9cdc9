#include "chemins.h"

#include "calcfile/conversion.h"
#include "charset/utf8.h"

#include <optional>
#include <string_view>

namespace shuttle {

namespace {

constexpr char16_t BaseOctets = 0xDC00;

bool octetGarde(char16_t unite) {
    return unite >= BaseOctets + 0x80 && unite <= BaseOctets + 0xFF;
}

} // namespace

QString cheminDepuisOctets(const QByteArray &octets) {
    const std::string_view vue(octets.constData(), static_cast<std::size_t>(octets.size()));
    QString chemin;
    chemin.reserve(octets.size());
    for (std::size_t i = 0; i < vue.size();) {
        const std::optional<char32_t> point = charset::lireUtf8(vue, i);
        if (!point) {
            chemin.append(QChar(BaseOctets + static_cast<unsigned char>(vue[i])));
            ++i;
        } else if (*point >= 0x10000) {
            chemin.append(QChar(QChar::highSurrogate(*point)));
            chemin.append(QChar(QChar::lowSurrogate(*point)));
        } else {
            chemin.append(QChar(static_cast<char16_t>(*point)));
        }
    }
    return chemin;
}

QByteArray octetsDuChemin(const QString &chemin) {
    QByteArray octets;
    octets.reserve(chemin.size());
    qsizetype debut = 0; // start of the run of ordinary text not yet encoded
    for (qsizetype i = 0; i < chemin.size(); ++i) {
        const char16_t unite = chemin[i].unicode();
        const bool apresHaute = i > 0 && chemin[i - 1].isHighSurrogate();
        if (octetGarde(unite) && !apresHaute) {
            octets += QStringView(chemin).mid(debut, i - debut).toUtf8();
            octets += static_cast<char>(unite - BaseOctets);
            debut = i + 1;
        }
    }
    octets += QStringView(chemin).mid(debut).toUtf8();
    return octets;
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
    QString texte = chemin;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (octetGarde(texte[i].unicode()) && !(i > 0 && texte[i - 1].isHighSurrogate()))
            texte[i] = QChar::ReplacementCharacter;
    }
    return texte;
}

} // namespace shuttle
