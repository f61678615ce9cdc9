/*
 * Turns coloured text into clipboard data and back. Going out, one QMimeData receives both the
 * plain text and a packed form; coming in, only the packed form is decoded, and plain text is
 * merely tested for. Packing and unpacking must agree on the byte order, since the data itself
 * says nothing of its layout.
 */
#include "pressepapiers.h"

#include "editor/document/affichage.h"

#include <QMimeData>

namespace quillet {

namespace {

// The platform's line end.
#ifdef Q_OS_WIN
const QString FinDeLigne = QStringLiteral("\r\n");
#else
const QString FinDeLigne = QStringLiteral("\n");
#endif

const QString TypeMime = QString::fromLatin1(TypeMimeQuillet);

// The editor's form: four bytes a character, its code then the red, green and
// blue of its colour.
constexpr int OctetsParCaractere = 4;

} // namespace

QString texteBrut(std::string_view codes) {
    QString texte;
    texte.reserve(qsizetype(codes.size()));
    std::size_t debut = 0;
    // For "a\r\nb" the pair is found at 1, "a" and a line end are added, debut becomes 3, and the
    // tail "b" is added after the loop. A lone CR or LF goes through versEchange with its
    // neighbours.
    for (std::size_t saut = codes.find("\r\n"); saut != std::string_view::npos;
         saut = codes.find("\r\n", debut)) {
        texte += versEchange(codes.substr(debut, saut - debut));
        texte += FinDeLigne;
        debut = saut + 2;
    }
    texte += versEchange(codes.substr(debut));
    return texte;
}

QMimeData *versMime(const TexteColore &texte) {
    auto *donnees = new QMimeData;
    donnees->setText(texteBrut(texte.codes));
    QByteArray forme;
    forme.reserve(qsizetype(texte.codes.size()) * OctetsParCaractere);
    for (std::size_t i = 0; i < texte.codes.size(); ++i) {
        // A character past the end of the colours gets colour 0, so the two lists may differ in
        // length.
        const std::uint32_t couleur = i < texte.couleurs.size() ? texte.couleurs[i] : 0;
        forme.append(texte.codes[i]);
        forme.append(char(couleur & 0xFF));
        forme.append(char((couleur >> 8) & 0xFF));
        forme.append(char((couleur >> 16) & 0xFF));
    }
    donnees->setData(TypeMime, forme);
    return donnees;
}

std::optional<TexteColore> texteColoreDe(const QMimeData &donnees) {
    if (!donnees.hasFormat(TypeMime))
        return std::nullopt;
    const QByteArray forme = donnees.data(TypeMime);
    // The loop reads three bytes past each i unchecked, so only whole groups of four may reach it.
    if (forme.size() % OctetsParCaractere != 0)
        return std::nullopt;
    TexteColore texte;
    texte.codes.reserve(std::size_t(forme.size() / OctetsParCaractere));
    texte.couleurs.reserve(texte.codes.capacity());
    for (qsizetype i = 0; i < forme.size(); i += OctetsParCaractere) {
        if (forme[i] == 0)
            continue;
        const auto octet = [&](qsizetype k) { return std::uint32_t(std::uint8_t(forme[i + k])); };
        texte.codes.push_back(forme[i]);
        texte.couleurs.push_back(octet(1) | octet(2) << 8 | octet(3) << 16);
    }
    return texte;
}

bool contientTexte(const QMimeData *donnees) {
    if (!donnees)
        return false;
    if (const auto texte = texteColoreDe(*donnees); texte && !texte->codes.empty())
        return true;
    return donnees->hasText() && !donnees->text().isEmpty();
}

} // namespace quillet
