#include "correspondance.h"

#include "charset/nomsfichiers.h"
#include "charset/utf8.h"
#include "lecturehtml.h"
#include "lecturemarkdown.h"
#include "markup/tags.h"
#include "redacteur.h"

#include <QStringDecoder>

#include <algorithm>
#include <cctype>

namespace importation {

namespace {

QString decoder(QByteArrayView octets, std::optional<QStringConverter::Encoding> declare) {
    if (declare) {
        QStringDecoder decodeur(*declare);
        return decodeur.decode(octets);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    QString texte = utf8.decode(octets);
    if (!utf8.hasError())
        return texte;
    return QString::fromLatin1(octets);
}

} // namespace

Resultat depuisHtml(const QString &html, const Titres &titres, const Suivi &suivi) {
    Resultat resultat;
    Redacteur redacteur(titres, resultat);
    lireHtml(html, redacteur, resultat, suivi);
    redacteur.terminer();
    suivi.avancer(1000);
    return resultat;
}

Resultat depuisMarkdown(const QString &markdown, const Titres &titres, const Suivi &suivi) {
    Resultat resultat;
    Redacteur redacteur(titres, resultat);
    lireMarkdown(markdown, redacteur, resultat, suivi);
    redacteur.terminer();
    suivi.avancer(1000);
    return resultat;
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
    const QByteArrayView vue(octets.data(), static_cast<qsizetype>(octets.size()));
    Resultat resultat =
        format == Format::Html
            ? depuisHtml(decoder(vue, QStringConverter::encodingForHtml(vue)), titres, suivi)
            : depuisMarkdown(decoder(vue, QStringConverter::encodingForData(vue)), titres, suivi);
    retourALaLigne(resultat.texte);
    return resultat;
}

void retourALaLigne(std::string &texte) {
    if (texte.empty() || texte.starts_with(RetourALaLigne))
        return;
    texte.insert(0, std::string(RetourALaLigne) + "\r\n");
}

std::string resume(const Resultat &resultat, std::size_t premiers) {
    std::string phrase;
    const std::size_t n = resultat.remplaces.nombre;
    if (n > 0) {
        phrase = std::to_string(n) +
                 (n > 1 ? " caractères absents de la calculatrice remplacés par « ? » : "
                        : " caractère absent de la calculatrice remplacé par « ? » : ");
        const auto &distincts = resultat.remplaces.distincts;
        for (std::size_t i = 0; i < std::min(premiers, distincts.size()); ++i) {
            if (i > 0)
                phrase += " ";
            charset::ajouterUtf8(phrase, distincts[i]);
        }
        if (distincts.size() > premiers)
            phrase += "…";
    }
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
