/*
 * Checks the HTML page made from a calculator text: it needs no outside resource, it escapes text
 * and title, and it writes calculator codes as Unicode. When AVEC_IMPORTATION is defined, the page
 * also goes through the importer and must give back the same text, byte for byte. One table of
 * samples feeds both round trips, through the file entry point and through the HTML one, so a
 * sample added there is tested twice.
 */
#include "exportation/html.h"

#ifdef AVEC_IMPORTATION
#include "importation/correspondance.h"
#endif

#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace exportation {
namespace {

// The default title is the one ThePageStandsAlone looks for in the title element.
std::string page(const std::string &texte, const QString &titre = QStringLiteral("cours")) {
    return html(texte, titresParDefaut(), titre);
}

#ifdef AVEC_IMPORTATION
// Texts as Quillet writes them: the importer reads their page back into the
// same text ("\f" the bookmark marker, "\x7F" the bullet, other codes the
// calculator's: 0xE9 é, 0x80 α, 0x9C ≤).
const struct {
    // Names the sample in the failure trace of the importer test.
    const char *nom;
    std::string texte;
} AllerRetour[] = {
    {"titres", "\f&L#3#UChapitre un#U#2\r\n\f&,#U* Partie#U\r\n&.#NPoint#N"},
    {"styles", "Le #Uth\xE9or\xE8me#U de x#E2#E est #Sfaux#S."},
    {"styles qui se suivent", "#Ua#Sb#Uc#S"},
    {"alignements", "&Cau milieu\r\n&R\xE0 droite"},
    {"règle", "avant\r\n&-\r\napr\xE8s"},
    {"listes", "&,\x7F un\r\n&;\x7F deux\r\n&.\x7F trois\r\n&,\x7F quatre"},
    {"liste numérotée", "&,1. un\r\n&,2. deux"},
    {"suite d'un élément", "&,\x7F un\r\n&,  suite"},
    {"caractères de la calculatrice", "\x80 \x9C \x81, \xAB guillemets \xBB"},
    {"espaces", "a   b  c"},
    {"signes du HTML", "a < b && c > d # \"e\""},
    {"lignes vides", "a\r\n\r\n\r\nb"},
    {"signet et balises de ligne", "\f&C#1petit#2\r\n\f&,marge\r\n\f"},
    {"signets vides", "\f\r\n\fa\r\n\f\r\n"},
    {"retour à la ligne", "#W\r\n\f&L#3#UTitre#U#2\r\ntexte"},
    {"deux retours à la ligne", "#W\r\n#W\r\na"},
    {"titre 2 suivi de texte", "\f&,#U* Partie#U et la suite"},
    {"règle suivie de texte", "&-x\r\n&=\r\ny&-"},
    {"marges et marques sans espace", "&,\x7Fun\r\n&;1.deux\r\n&.  trois"},
    {"lignes de fin vides", "a\r\n\r\n"},
};

// Every code a text may hold, on lines of their own and together.
std::string tousLesCodes() {
    // Code 0 is left out, and CR and LF appear only as the pair that ends a line. A line closes
    // after each multiple of 16, so the first holds 1 to 16 without 10 and 13, and the last, 241
    // to 255, has no line end.
    std::string t;
    for (int c = 1; c < 256; ++c) {
        if (c == '\r' || c == '\n')
            continue;
        t += static_cast<char>(c);
        if (c % 16 == 0)
            t += "\r\n";
    }
    return t;
}

TEST(Html, EveryTextComesBackByteForByteAsAFile) {
    std::vector<std::string> textes{tousLesCodes()};
    for (const auto &c : AllerRetour)
        textes.push_back(c.texte);
    for (const std::string &texte : textes) {
        SCOPED_TRACE(texte);
        const std::string p = page(texte);
        // Read as a file: no word wrap line of its own, only the text's.
        const importation::Resultat r = importation::depuisFichier(p, importation::Format::Html);
        // The comparison covers line ends too, so a trailing empty line that is lost or added
        // fails here.
        EXPECT_EQ(r.texte, texte) << p;
        EXPECT_TRUE(r.notreExport);
    }
    // Any other page gets the word wrap line once.
    const std::string autre = "<p>a</p>";
    EXPECT_EQ(importation::depuisFichier(autre, importation::Format::Html).texte, "#W\r\na");
    // This page already begins with a #W line, so the importer must not put a second one before
    // it.
    EXPECT_EQ(importation::depuisFichier("<p>#W</p><p>a</p>", importation::Format::Html).texte,
              "#W\r\na");
}

TEST(Html, TheImporterReadsThePageBackIntoTheSameText) {
    for (const auto &c : AllerRetour) {
        SCOPED_TRACE(c.nom);
        const std::string p = page(c.texte);
        // This entry point takes decoded characters, so the UTF-8 page is converted first, whereas
        // depuisFichier above receives the bytes themselves.
        EXPECT_EQ(importation::depuisHtml(QString::fromUtf8(p)).texte, c.texte) << p;
    }
}
#endif

TEST(Html, ThePageStandsAlone) {
    const std::string p = page("\f&L#3#UT#U#2\r\n&Pimage\r\n#Ia#I x#E2#E &Ey");
    EXPECT_TRUE(p.starts_with("<!DOCTYPE html>\n"));
    EXPECT_NE(p.find("<meta charset=\"utf-8\">"), std::string::npos);
    // The search covers the whole page, text included, so the sample must not contain any of these
    // strings itself.
    for (const char *externe : {"src=", "href=", "<link", "<script", "url(", "@import"})
        EXPECT_EQ(p.find(externe), std::string::npos) << externe;
    EXPECT_NE(p.find("<title>cours</title>"), std::string::npos);
}

TEST(Html, TextNeverBecomesMarkup) {
    // The &amp; here is five literal characters of the text, not an entity. Its ampersand must be
    // escaped again, giving &amp;amp;, or a browser would show a lone & instead of what was typed.
    const std::string p = page("<script>alert(1)</script> &amp;", QStringLiteral("<b>nom</b>"));
    EXPECT_EQ(p.find("<script>"), std::string::npos);
    EXPECT_EQ(p.find("<b>"), std::string::npos);
    EXPECT_NE(p.find("&lt;script&gt;alert(1)&lt;/script&gt; &amp;amp;"), std::string::npos);
    EXPECT_NE(p.find("<title>&lt;b&gt;nom&lt;/b&gt;</title>"), std::string::npos);
}

TEST(Html, CalculatorCharactersAreTheirUnicodeCharactersInUtf8) {
    const std::string p = page("\x80\x9C\x81\xE9\x7F");
    // The five characters are sought as one unbroken string, so a tag or an entity between two of
    // them would fail the test. Code 0x7F has to come out as the black diamond U+25C6, not as the
    // ASCII delete character.
    EXPECT_NE(p.find("\u03B1\u2264\u03B2\u00E9\u25C6"), std::string::npos);
}

} // namespace
} // namespace exportation
