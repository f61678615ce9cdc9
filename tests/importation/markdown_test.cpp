// Markdown read as CommonMark means it: the import of a Markdown text is the
// import of the HTML that the reference implementation (cmark) makes of it,
// and the cases where the old reader went its own way read as the standard
// says.

#include "casimport.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <string>

namespace importation {
namespace {

const CasImport Markdown[] = {
    {"commentaire sur plusieurs lignes", Format::Markdown, "<!-- Corrigé :\n\nx = 3\n\n-->\nÉnoncé",
     "\xC9nonc\xE9"},
    {"titre sous un commentaire", Format::Markdown, "<!-- note -->\n## Exercice 3",
     "\f&,#U* Exercice 3#U"},
    {"paragraphe qui commence comme une définition", Format::Markdown,
     "[0;1]: f est croissante\n\n[1]: voir le cours",
     "[0;1]: f est croissante\r\n\r\n[1]: voir le cours"},
    {"lien dont la destination a des espaces", Format::Markdown, "[mot](des mots)",
     "[mot](des mots)"},
    {"emphases imbriquées", Format::Markdown, "**a*b*c**", "#Iabc#I"},
    {"tabulation après le tiret", Format::Markdown, "-\tun\n-\tdeux", "&,\x7F un\r\n&,\x7F deux"},
    {"tabulation après le numéro", Format::Markdown, "1.\tun\n2.\tdeux", "&,1. un\r\n&,2. deux"},
    {"paragraphe HTML centré avec une image", Format::Markdown,
     "<p align=\"center\"><img src=\"l.png\" alt=\"Logo\"></p>", "&C[image : Logo]", 1},
    {"bloc HTML centré autour de Markdown", Format::Markdown,
     "<div align=\"center\">\n\n**Centré**\n\n</div>", "&C#ICentr\xE9#I"},
    {"bloc de code suivi de texte", Format::Markdown, "```\ncode\n```\naprès", "code\r\napr\xE8s"},
    {"entités du HTML5", Format::Markdown, "&leq; &geq; &pm; &in; &ne;",
     "\x9C \x9E \xB1 \x1F \x9D"},
    {"pas un commentaire en Markdown", Format::Markdown, "Texte<!-->visible", "Texte<!-->visible"},
    {"étoiles et soulignés seuls", Format::Markdown, "*_*_*_*_", "_**_"},
    {"paragraphes", Format::Markdown, "un\ndeux\n\ntrois\n\n# titre\n\nquatre",
     "un deux\r\n\r\ntrois\r\n\f&L#3#Utitre#U#2\r\nquatre"},
    {"tableau GitHub", Format::Markdown, "| x | y |\n|---|---|\n| 1 | 2 |", "x | y\r\n1 | 2"},
    {"liste de tâches", Format::Markdown, "- [x] fait\n- [ ] à faire",
     "&,\x7F fait\r\n&,\x7F \xE0 faire"},
    {"barré", Format::Markdown, "~~faux~~ vrai", "#Sfaux#S vrai"},
};

TEST(Markdown, ReadAsCommonMark) {
    verifier(Markdown);
}

// Block quotes and list items nested on one line past 64 are read as text,
// counted; below, the nesting is kept.
TEST(Markdown, DeepContainersOnALineAreCut) {
    auto repeter = [](std::string_view motif, std::size_t fois) {
        std::string s;
        for (std::size_t i = 0; i < fois; ++i)
            s += motif;
        return s;
    };
    for (const std::string_view motif : {"> ", "- ", "1. ", "> 2) "}) {
        SCOPED_TRACE(motif);
        const Resultat profond = depuisMarkdown(QString::fromStdString(repeter(motif, 100) + "x"));
        EXPECT_GE(profond.coupes, 1u);
        EXPECT_TRUE(profond.texte.ends_with("x")) << profond.texte;
        EXPECT_EQ(depuisMarkdown(QString::fromStdString(repeter(motif, 3) + "x")).coupes, 0u);
    }
}

// The HTML of the reference implementation, or nothing when it cannot run.
std::optional<std::string> htmlDeCmark(const std::string &markdown) {
    QProcess cmark;
    cmark.start(QStringLiteral("cmark"), {QStringLiteral("--unsafe")});
    if (!cmark.waitForStarted())
        return std::nullopt;
    cmark.write(markdown.data(), static_cast<qint64>(markdown.size()));
    cmark.closeWriteChannel();
    if (!cmark.waitForFinished() || cmark.exitCode() != 0)
        return std::nullopt;
    return cmark.readAllStandardOutput().toStdString();
}

// What plain CommonMark has no word for (GitHub's tables, strike-through
// and task lists, maths between "$") is left out of the comparison.
TEST(Markdown, ReadsAsTheHtmlThatCmarkMakesOfIt) {
    std::vector<std::string> textes;
    QFile corpus(QStringLiteral(DONNEES "/commonmark.md"));
    ASSERT_TRUE(corpus.open(QIODevice::ReadOnly));
    const std::string tout = corpus.readAll().toStdString();
    textes.push_back(tout);
    // Each block of the corpus alone, too.
    for (std::size_t debut = 0; debut < tout.size();) {
        std::size_t fin = tout.find("\n\n", debut);
        if (fin == std::string::npos)
            fin = tout.size();
        textes.push_back(tout.substr(debut, fin - debut));
        debut = fin + 2;
    }
    for (const CasImport &c : Markdown) {
        const std::string_view s(c.source);
        if (s.find('|') == std::string_view::npos && s.find("~~") == std::string_view::npos &&
            s.find("- [") == std::string_view::npos)
            textes.emplace_back(s);
    }
    for (const std::string &md : textes) {
        SCOPED_TRACE(md);
        const std::optional<std::string> html = htmlDeCmark(md);
        ASSERT_TRUE(html) << "cmark (Debian's package) must be installed";
        EXPECT_EQ(depuisMarkdown(QString::fromStdString(md)).texte,
                  depuisHtml(QString::fromStdString(*html)).texte)
            << *html;
    }
}

} // namespace
} // namespace importation
