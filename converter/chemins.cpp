#include "chemins.h"

#include "calcfile/conversion.h"

namespace shuttle {

namespace {

constexpr char16_t BaseOctets = 0xDC00;

bool octetGarde(char16_t unite) {
    return unite >= BaseOctets + 0x80 && unite <= BaseOctets + 0xFF;
}

// The length of the valid UTF-8 sequence at `i` and its code point; 0 when
// the bytes there are no such sequence (overlong forms and surrogates
// included).
int sequence(const QByteArray &octets, qsizetype i, char32_t &point) {
    const auto octet = [&](qsizetype j) { return static_cast<unsigned char>(octets[j]); };
    const unsigned char premier = octet(i);
    if (premier < 0x80) {
        point = premier;
        return 1;
    }
    int longueur = 0;
    char32_t minimum = 0;
    if ((premier & 0xE0) == 0xC0) {
        longueur = 2;
        point = premier & 0x1F;
        minimum = 0x80;
    } else if ((premier & 0xF0) == 0xE0) {
        longueur = 3;
        point = premier & 0x0F;
        minimum = 0x800;
    } else if ((premier & 0xF8) == 0xF0) {
        longueur = 4;
        point = premier & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + longueur > octets.size())
        return 0;
    for (int k = 1; k < longueur; ++k) {
        if ((octet(i + k) & 0xC0) != 0x80)
            return 0;
        point = point << 6 | (octet(i + k) & 0x3F);
    }
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return longueur;
}

} // namespace

QString cheminDepuisOctets(const QByteArray &octets) {
    QString chemin;
    chemin.reserve(octets.size());
    for (qsizetype i = 0; i < octets.size();) {
        char32_t point = 0;
        const int longueur = sequence(octets, i, point);
        if (longueur == 0) {
            chemin.append(QChar(BaseOctets + static_cast<unsigned char>(octets[i])));
            ++i;
            continue;
        }
        if (point >= 0x10000) {
            chemin.append(QChar(QChar::highSurrogate(point)));
            chemin.append(QChar(QChar::lowSurrogate(point)));
        } else {
            chemin.append(QChar(static_cast<char16_t>(point)));
        }
        i += longueur;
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
