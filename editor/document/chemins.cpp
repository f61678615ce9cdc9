#include "editor/document/chemins.h"

#include "charset/utf8.h"

namespace quillet {

namespace {

constexpr char16_t PremierEchappe = 0xDC80; // U+DC80 + byte, for bytes 0x80 to 0xFF

} // namespace

QString cheminDepuisOctets(const QByteArray &octets) {
    const std::string_view vue(octets.constData(), static_cast<std::size_t>(octets.size()));
    QString chemin;
    chemin.reserve(octets.size());
    std::size_t pos = 0;
    while (pos < vue.size()) {
        const std::optional<char32_t> c = charset::lireUtf8(vue, pos);
        if (c) {
            chemin.append(QString::fromUcs4(&*c, 1));
        } else {
            chemin.append(QChar(static_cast<char16_t>(
                PremierEchappe + static_cast<unsigned char>(vue[pos]) - 0x80)));
            ++pos;
        }
    }
    return chemin;
}

std::string octetsDuChemin(const QString &chemin) {
    std::string octets;
    octets.reserve(static_cast<std::size_t>(chemin.size()));
    for (qsizetype i = 0; i < chemin.size(); ++i) {
        const char16_t u = chemin.at(i).unicode();
        if (u >= PremierEchappe && u <= PremierEchappe + 0x7F) {
            octets += static_cast<char>(u - PremierEchappe + 0x80);
        } else if (QChar::isHighSurrogate(u) && i + 1 < chemin.size() &&
                   chemin.at(i + 1).isLowSurrogate()) {
            charset::ajouterUtf8(octets, QChar::surrogateToUcs4(u, chemin.at(i + 1).unicode()));
            ++i;
        } else {
            charset::ajouterUtf8(octets, u);
        }
    }
    return octets;
}

QString cheminDepuisUrl(const QUrl &url) {
    // The URL's path as sent, percent-encoded: decoding it gives the bytes
    // that toLocalFile() would turn to replacement characters.
    return cheminDepuisOctets(
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

} // namespace quillet
