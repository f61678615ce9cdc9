#include "editor/document/chemins.h"

#include "charset/nomsfichiers.h"

namespace quillet {

QString cheminDepuisOctets(const QByteArray &octets) {
    const std::u16string nom = charset::nomDepuisOctets(
        std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
    return QString::fromUtf16(nom.data(), static_cast<qsizetype>(nom.size()));
}

std::string octetsDuChemin(const QString &chemin) {
    return charset::octetsDuNom(
        std::u16string_view(reinterpret_cast<const char16_t *>(chemin.utf16()),
                            static_cast<std::size_t>(chemin.size())));
}

QString cheminDepuisUrl(const QUrl &url) {
    // The URL's path as sent, percent-encoded: decoding it gives the bytes
    // that toLocalFile() would turn to replacement characters.
    return cheminDepuisOctets(
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

} // namespace quillet
