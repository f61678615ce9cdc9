/*
 * Takes HTML or Markdown, as a string or as a file's bytes, to a finished `Resultat`. Both kinds
 * end up as UTF-8 read by one reader, which writes through a `Redacteur` that is closed once the
 * reading is over. Only the path from a file's bytes has to find an encoding, and it alone puts
 * the word-wrap tag in front of the text. A separate function turns the counters gathered on the
 * way into a sentence for the user.
 */
#include "correspondance.h"

#include "charset/nomsfichiers.h"
#include "charset/utf8.h"
#include "lecturehtml.h"
#include "lecturemarkdown.h"
#include "markup/tags.h"
#include "redacteur.h"

#include "charset/substitution.h"

#include <QStringDecoder>

#include <algorithm>
#include <cctype>

namespace importation {

namespace {

// UTF-8 is tried on the whole input, and a single error sends all of it to Latin-1, so that the
// result never mixes the two readings.
QString decoder(QByteArrayView octets, std::optional<QStringConverter::Encoding> declare) {
    if (declare && *declare != QStringConverter::Utf8) {
        QStringDecoder decodeur(*declare);
        return decodeur.decode(octets);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    QString texte = utf8.decode(octets);
    if (!utf8.hasError())
        return texte;
    return QString::fromLatin1(octets);
}

// The encoding of an HTML page as the HTML standard finds it: its
// byte-order mark, then the charset its meta declares in its first 1024
// bytes, where UTF-16 and UTF-32 can only mean UTF-8 (the meta was read as
// ASCII); nothing when neither says.
std::optional<QStringConverter::Encoding> codageHtml(QByteArrayView octets) {
    // The mark comes first because it wins over the meta: a page with a UTF-16 mark is read as
    // UTF-16, while one that only declares UTF-16 is read as UTF-8.
    if (const auto bom = QStringConverter::encodingForData(octets))
        return bom;
    std::optional<QStringConverter::Encoding> declare = QStringConverter::encodingForHtml(octets);
    if (!declare)
        return declare;
    switch (*declare) {
    case QStringConverter::Utf16:
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE:
    case QStringConverter::Utf32:
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE:
        return QStringConverter::Utf8;
    default:
        return declare;
    }
}

// The reader and the writer share `resultat`, so `terminer` has to wait until the reader has
// returned. Progress is then set to its end, 1000 per mille, even when the reading stopped on
// request.
Resultat lireHtmlUtf8(std::string_view html, const Titres &titres, const Suivi &suivi) {
    Resultat resultat;
    Redacteur redacteur(titres, resultat);
    lireHtml(html, redacteur, resultat, suivi);
    redacteur.terminer();
    suivi.avancer(1000);
    return resultat;
}

Resultat lireMarkdownUtf8(std::string_view markdown, const Titres &titres, const Suivi &suivi) {
    Resultat resultat;
    Redacteur redacteur(titres, resultat);
    lireMarkdown(markdown, redacteur, resultat, suivi);
    redacteur.terminer();
    suivi.avancer(1000);
    return resultat;
}

} // namespace

Resultat depuisHtml(const QString &html, const Titres &titres, const Suivi &suivi) {
    // The reader gets a view into these bytes, so they are held in a local that lives until it
    // returns.
    const QByteArray utf8 = html.toUtf8();
    return lireHtmlUtf8(std::string_view(utf8.constData(), std::size_t(utf8.size())), titres,
                        suivi);
}

Resultat depuisMarkdown(const QString &markdown, const Titres &titres, const Suivi &suivi) {
    const QByteArray utf8 = markdown.toUtf8();
    return lireMarkdownUtf8(std::string_view(utf8.constData(), std::size_t(utf8.size())), titres,
                            suivi);
}

std::optional<Format> formatParExtension(std::string_view chemin) {
    if (charset::finitPar(chemin, ".md") || charset::finitPar(chemin, ".markdown"))
        return Format::Markdown;
    if (charset::finitPar(chemin, ".html") || charset::finitPar(chemin, ".htm"))
        return Format::Html;
    return std::nullopt;
}

Resultat depuisFichier(std::string_view octets, Format format, const Titres &titres,
                       const Suivi &suivi) {
    // Markdown has no place to declare an encoding, so only a byte-order mark is looked for there.
    const QByteArrayView vue(octets.data(), static_cast<qsizetype>(octets.size()));
    const auto codage =
        format == Format::Html ? codageHtml(vue) : QStringConverter::encodingForData(vue);
    Resultat resultat;
    if (!codage || *codage == QStringConverter::Utf8) {
        // Valid UTF-8 goes to the readers as it is, its byte-order mark left out.
        std::string_view texte = octets;
        if (texte.starts_with("\xEF\xBB\xBF"))
            texte.remove_prefix(3);
        QStringDecoder utf8(QStringConverter::Utf8);
        // `decode` gives back an object that does its work when it is turned into a QString, so
        // `hasError` means something only after this assignment. The decoded text itself is not
        // used: the reader gets the original bytes.
        const QString essai =
            utf8.decode(QByteArrayView(texte.data(), static_cast<qsizetype>(texte.size())));
        if (!utf8.hasError()) {
            resultat = format == Format::Html ? lireHtmlUtf8(texte, titres, suivi)
                                              : lireMarkdownUtf8(texte, titres, suivi);
        } else {
            const QString latin1 = QString::fromLatin1(vue);
            resultat = format == Format::Html ? depuisHtml(latin1, titres, suivi)
                                              : depuisMarkdown(latin1, titres, suivi);
        }
    } else {
        const QString texte = decoder(vue, codage);
        resultat = format == Format::Html ? depuisHtml(texte, titres, suivi)
                                          : depuisMarkdown(texte, titres, suivi);
    }
    if (!resultat.notreExport)
        retourALaLigne(resultat.texte);
    return resultat;
}

// "abc" becomes "#W", a line end, then "abc". A second call changes nothing, since the text then
// starts with the tag.
void retourALaLigne(std::string &texte) {
    if (texte.empty() || texte.starts_with(RetourALaLigne))
        return;
    texte.insert(0, std::string(RetourALaLigne) + "\r\n");
}

std::string resume(const Resultat &resultat, std::size_t premiers) {
    std::string phrase = charset::phrase(resultat.remplaces.rapport, premiers);
    if (const std::size_t n = resultat.latex; n > 0) {
        if (!phrase.empty())
            phrase += " ; ";
        phrase += std::to_string(n) + (n > 1 ? " commandes LaTeX non converties : "
                                             : " commande LaTeX non convertie : ");
        // `latex` counts each occurrence while this list holds each name once: "\oint" met three
        // times gives "3 commandes LaTeX non converties : \oint". `premiers` limits the names here
        // as well.
        const auto &noms = resultat.commandesLatex;
        for (std::size_t i = 0; i < std::min(premiers, noms.size()); ++i) {
            if (i > 0)
                phrase += ", ";
            phrase += noms[i];
        }
        if (noms.size() > premiers)
            phrase += ", …";
    }
    // Adds one counter to the sentence, or nothing when it is zero, with " ; " only when something
    // stands before it. Two images and one deep nesting alone give "2 images non chargées ; 1
    // imbrication trop profonde lue à plat" before the final stop.
    auto ajouter = [&phrase](std::size_t nombre, std::string_view un, std::string_view plusieurs) {
        if (nombre == 0)
            return;
        if (!phrase.empty())
            phrase += " ; ";
        phrase += std::to_string(nombre);
        phrase += nombre > 1 ? plusieurs : un;
    };
    ajouter(resultat.images, " image non chargée", " images non chargées");
    ajouter(resultat.ressources, " fond ou feuille de style non chargé",
            " fonds ou feuilles de style non chargés");
    ajouter(resultat.coupes, " imbrication trop profonde lue à plat",
            " imbrications trop profondes lues à plat");
    if (!phrase.empty())
        phrase += ".";
    return phrase;
}

} // namespace importation
