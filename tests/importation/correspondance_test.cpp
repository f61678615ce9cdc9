/*
 * Checks how HTML and Markdown become calculator markup, one rule a case, then what the summary
 * says and how files are recognised and decoded. The table goes through verifier(), which picks
 * the reader by format and compares the text and both counts. depuisHtml() and depuisMarkdown()
 * take decoded text and return the markup alone, while depuisFichier() takes raw bytes, finds
 * their encoding and puts a "#W" line first, hence the different beginnings of the expected
 * strings.
 */
#include "casimport.h"

#include "importation/correspondance.h"

#include <gtest/gtest.h>

#include <string>

namespace importation {
namespace {

// One case per rule; the markup is written with "\f" for the bookmark marker,
// "\x7F" for the bullet and calculator codes (é is 233) for the others.
const CasImport Regles[] = {
    {"titre 1", Format::Markdown, "# Chapitre", "\f&L#3#UChapitre#U#2"},
    {"titre 2", Format::Markdown, "## Partie", "\f&,#U* Partie#U"},
    {"titre 3", Format::Html, "<h3>Point</h3>", "&.#NPoint#N"},
    {"titre 4 sans style", Format::Markdown, "#### Détail", "D\xE9tail"},
    {"titre souligné dedans", Format::Html, "<h1>Un <u>mot</u> ici</h1>", "\f&L#3#UUn mot ici#U#2"},
    {"souligné", Format::Html, "<p>un <u>mot</u> ici</p>", "un #Umot#U ici"},
    {"barré", Format::Markdown, "un ~~mot~~ ici", "un #Smot#S ici"},
    {"exposant", Format::Html, "<p>x<sup>2</sup></p>", "x#E2#E"},
    {"styles qui se suivent", Format::Html, "<p><u>a<s>b</s></u><s>c</s></p>", "#Ua#Sb#Uc#S"},
    {"centré", Format::Html, "<p align=center>milieu</p>", "&Cmilieu"},
    {"à droite", Format::Html, "<p style='text-align:right'>fin</p>", "&Rfin"},
    {"règle", Format::Markdown, "avant\n\n---\n\naprès", "avant\r\n&-\r\napr\xE8s"},
    {"liste", Format::Markdown, "- un\n- deux", "&,\x7F un\r\n&,\x7F deux"},
    {"listes imbriquées", Format::Html,
     "<ul><li>un<ul><li>deux<ul><li>trois</li></ul></li></ul></li></ul>",
     "&,\x7F un\r\n&;\x7F deux\r\n&.\x7F trois"},
    {"liste numérotée", Format::Markdown, "1. un\n2. deux", "&,1. un\r\n&,2. deux"},
    {"gras, italique et code", Format::Markdown, "**gras** *ital* `code`", "#Igras#I ital code"},
    {"lien", Format::Html, "<p>voir <a href='http://x.fr'>ici</a>.</p>", "voir ici."},
    {"tableau", Format::Markdown, "| a | b |\n|---|---|\n| c | d |", "a | b\r\nc | d"},
    {"image", Format::Markdown, "a ![img](x.png) b", "a [image : img] b", 1},
    {"saut de ligne dans un paragraphe centré", Format::Html, "<p align=center>a<br><u>b</u></p>",
     "&Ca\r\n&C#Ub#U"},
    {"saut de ligne dans une liste", Format::Html, "<ul><li>a<br>b</li></ul>", "&,\x7F a\r\n&,  b"},
    {"typographie", Format::Html, "<p>“l’été” – déjà… a&nbsp;b cœur •</p>",
     "\"l'\xE9t\xE9\" - d\xE9j\xE0\xA0 a b coeur \x7F"},
    {"caractère sans code", Format::Markdown, "5 € et 😀 et € encore", "5 ? et ? et ? encore", 0, 3},
    {"image de contrôle de fin de ligne", Format::Markdown, "a␍b", "a?b", 0, 1},
};

// A case that gives no counts still checks that they are zero. Style codes are switches, so an
// underlined word inside a title that is already underlined must add no code: a second "#U" would
// turn the underline off in the middle of the heading.
TEST(Correspondance, EachRule) {
    verifier(Regles);
}

TEST(Correspondance, TitleStylesAreParameters) {
    Titres titres = titresParDefaut();
    // The number is an offset from the end of the style: with 2, the text goes before the last two
    // characters, giving "\f&C#3", then "Un", then "#2".
    titres[0] = {"\f&C#3#2", 2}; // heading text before "#2"
    titres[1] = {"", 0};         // an empty style: the text alone
    // An offset of 5 in a style of two characters is cut to 2, so the title lands in front of
    // "&-".
    titres[2] = {"&-", 5};       // an offset past the text is kept within it
    const Resultat r = depuisMarkdown("# Un\n\n## Deux\n\n### Trois", titres);
    EXPECT_EQ(r.texte, "\f&C#3Un#2\r\nDeux\r\nTrois&-");
}

TEST(Correspondance, WhatWasLeftOutIsSaid) {
    const Resultat r = depuisMarkdown(QString::fromUtf8("€ ☃ € 😀 ♥ ✓ ☂ ![a](a.png) ![b](b.png)"));
    // Occurrences are counted, not distinct characters: "€" twice, then ☃, 😀, ♥ and ☂ once each
    // make 6.
    EXPECT_EQ(r.remplaces.nombre, 6u); // ✓ has a code
    // The limit of 3 bears on the distinct characters named, and "…" stands for the two left over;
    // the total in front still covers all 6.
    EXPECT_EQ(resume(r, 3), "6 caractères remplacés : € → ? (2), ☃ → ? (1), 😀 → ? (1), … ; "
                            "2 images non chargées.");
    EXPECT_EQ(resume(depuisMarkdown("€")), "1 caractère remplacé : € → ? (1).");
    // Near characters are named too, as every way in names them.
    EXPECT_EQ(resume(depuisHtml(QString::fromUtf8("<p>l’œuf&nbsp;— oui</p>"))),
              "4 caractères remplacés : ’ → ' (1), œ → oe (1), espace insécable → espace (1), "
              "— → - (1).");
    // Nothing replaced and nothing left out gives an empty summary, not a sentence with zeros.
    EXPECT_EQ(resume(depuisMarkdown("rien")), "");
}

TEST(Correspondance, FilesByExtensionAndEncoding) {
    // The extension is compared without regard to case, and a directory in front of the name does
    // not matter.
    EXPECT_EQ(formatParExtension("a/cours.MD"), Format::Markdown);
    EXPECT_EQ(formatParExtension("cours.markdown"), Format::Markdown);
    EXPECT_EQ(formatParExtension("page.Htm"), Format::Html);
    EXPECT_EQ(formatParExtension("page.html"), Format::Html);
    EXPECT_EQ(formatParExtension("notes.txt"), std::nullopt);
    // A name without a dot has no extension, even when it spells one.
    EXPECT_EQ(formatParExtension("md"), std::nullopt);

    // UTF-8 with a byte-order mark, Latin-1, and a declared encoding.
    EXPECT_EQ(depuisFichier("\xEF\xBB\xBF# \xC3\xA9t\xC3\xA9", Format::Markdown).texte,
              "#W\r\n\f&L#3#U\xE9t\xE9#U#2");
    // There is no mark or declaration here, and E9 followed by "t" is not valid UTF-8, so the
    // bytes are read as Latin-1.
    EXPECT_EQ(depuisFichier("\xE9t\xE9", Format::Markdown).texte, "#W\r\n\xE9t\xE9");
    EXPECT_EQ(depuisFichier("<meta charset=\"iso-8859-1\"><p>\xE9t\xE9</p>", Format::Html).texte,
              "#W\r\n\xE9t\xE9");
    // Undeclared bytes that are valid UTF-8 are read as such: C3 A9 becomes the one code E9, not
    // two Latin-1 characters.
    EXPECT_EQ(depuisFichier("<p>\xC3\xA9t\xC3\xA9</p>", Format::Html).texte, "#W\r\n\xE9t\xE9");
}

// Code blocks keep their lines, which no heading cuts; reference links hold
// wherever they are defined.
TEST(Correspondance, CodeAndReferences) {
    // The reference is defined on the last line but used twice above it, so definitions must be
    // known before the text is written. The block opened by four tildes holds three backquotes as
    // plain text, since a fence closes only on its own character.
    const QString markdown = QString::fromUtf8("# Un\n\ntexte [lien][ref] et *plus*\n\n"
                                               "1. premier\n2. second\n\n"
                                               "```\n\n# pas un titre\n\n```\n\n"
                                               "~~~~\n```\n# toujours du code\n~~~~\n\n"
                                               "### Trois [encore][ref]\nsuite\n\n"
                                               "[ref]: http://exemple.fr\n");
    // The blank lines inside the first code block come out as empty lines, and both "#" lines stay
    // text without the codes of a title.
    EXPECT_EQ(depuisMarkdown(markdown).texte, "\f&L#3#UUn#U#2\r\n"
                                              "texte lien et plus\r\n"
                                              "&,1. premier\r\n&,2. second\r\n"
                                              "\r\n# pas un titre\r\n\r\n"
                                              "```\r\n# toujours du code\r\n"
                                              "&.#NTrois encore#N\r\nsuite");
}

} // namespace
} // namespace importation
