// What makes an imported text read well on the calculator's screen: word wrap
// from the start, bold that shows, tables in columns, images that leave a mark.

#include "casimport.h"

#include "importation/correspondance.h"

#include <gtest/gtest.h>

#include <string>

namespace importation {
namespace {

// A whole file starts as the "Début" title style does: word wrap on a line of
// its own. A fragment (a paste) gets none.
TEST(Lisibilite, WholeFilesStartWithWordWrap) {
    // A "#W" already at the start of the text is not doubled, whether it has a line to itself or
    // is followed by words, and it stays where it was. A file that yields no text gives an empty
    // result rather than a lone "#W" line, which is why a page with just a title in its head
    // expects "".
    const struct {
        const char *nom;
        Format format;
        std::string octets;
        std::string markup;
    } cas[] = {
        {"HTML", Format::Html, "<p>un</p><p>deux</p>", "#W\r\nun\r\n\r\ndeux"},
        {"Markdown", Format::Markdown, "# Titre\n\ntexte", "#W\r\n\f&L#3#UTitre#U#2\r\ntexte"},
        {"déjà là en Markdown", Format::Markdown, "#W\n\ntexte", "#W\r\ntexte"},
        {"déjà là en HTML", Format::Html, "<p>#W suite</p>", "#W suite"},
        {"fichier vide", Format::Markdown, "", ""},
        {"page sans texte", Format::Html, "<html><head><title>t</title></head></html>", ""},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(depuisFichier(c.octets, c.format).texte, c.markup);
    }
    // The direct readers stand for a paste: the same kind of text, but no "#W", which would
    // otherwise land in the middle of an existing document.
    EXPECT_EQ(depuisHtml(QStringLiteral("<p>collé</p>")).texte, "coll\xE9");
    EXPECT_EQ(depuisMarkdown(QStringLiteral("collé")).texte, "coll\xE9");
}

// Bold is inverted ("#I"); italics stay plain.
const CasImport Gras[] = {
    {"b et strong", Format::Html, "<p><b>un</b> <strong>deux</strong></p>", "#Iun#I #Ideux#I"},
    {"font-weight", Format::Html,
     "<p><span style='font-weight:bold'>a</span> <span style='font-weight: 700'>b</span> "
     "<span style='font-weight:300'>c</span></p>",
     "#Ia#I #Ib#I c"},
    {"gras annulé par le style", Format::Html,
     "<b style='font-weight:normal'><p>tout</p><p>x <span style='font-weight:600'>y</span></p></b>",
     "tout\r\n\r\nx #Iy#I"},
    {"italique sans style", Format::Html, "<p><i>a</i> <em>b</em></p>", "a b"},
    {"gras et souligné", Format::Html, "<p><b><u>x</u> y</b></p>", "#U#Ix#U y#I"},
    {"gras sur deux lignes", Format::Html, "<p><b>a<br>b</b></p>", "#Ia#I\r\n#Ib#I"},
    {"gras dans un titre", Format::Markdown, "# Un **mot**", "\f&L#3#UUn #Imot#I#U#2"},
    {"étoiles et soulignés", Format::Markdown, "**a b** __c__ *d* _e_", "#Ia b#I #Ic#I d e"},
    {"gras dans l'italique", Format::Markdown, "***a*** *b **c** d*", "#Ia#I b #Ic#I d"},
    {"gras imbriqué", Format::Markdown, "****a** b**", "#Ia b#I"},
    {"HTML en ligne", Format::Markdown, "x <b>gras</b> <strong>fort</strong>",
     "x #Igras#I #Ifort#I"},
    {"étoiles non fermées", Format::Markdown, "**a", "**a"},
};

// What counts is the resulting weight, not the element: 600, 700 and "bold" are bold, 300 is not,
// and a b element set to normal writes no code. As "#I" is a switch, bold inside bold must not
// write it again: "****a** b**" has two levels over "a" and one over "b", yet gives a single pair.
// Bold is closed at a line break and opened again on the next line. Codes of different styles are
// independent, so "#U" may open before "#I" and close before it too. Stars without a partner
// remain text.
TEST(Lisibilite, BoldIsInverted) {
    verifier(Gras);
}

// Columns padded to their widest cell when every row fits the TI-89's 26
// columns, else cells apart by " | " as they come.
const CasImport Tableaux[] = {
    {"colonnes alignées", Format::Markdown, "| x | f(x) |\n|---|---|\n| 0 | 1 |\n| 10 | e |",
     "x  | f(x)\r\n0  | 1\r\n10 | e"},
    {"colonnes alignées en HTML", Format::Html,
     "<table><tr><th>Nom<th>Âge<tr><td>Éloïse<td>7</table>", "Nom    | \xC2ge\r\n\xC9lo\xEFse | 7"},
    {"tableau vide", Format::Html, "<p>a</p><table></table><table><tr></tr></table><p>b</p>",
     "a\r\n\r\nb"},
    {"cellules vides", Format::Html, "<table><tr><td><td>b<tr><td>aa<td></table>",
     "   | b\r\naa | "},
    {"rangées inégales", Format::Html,
     "<table><tr><td>a<td>bb<td>c<tr><td>dddd<tr><td>e<td>f</table>",
     "a    | bb | c\r\ndddd\r\ne    | f"},
    {"rangées inégales en Markdown", Format::Markdown, "a | b\n---|---\nccc\n",
     "a   | b\r\nccc | "},
    {"cellules stylées", Format::Html,
     "<table><tr><td><b>gras</b><td><u>x</u><tr><td>a<td>y</table>",
     "#Igras#I | #Ux#U\r\na    | y"},
    {"cellules stylées en Markdown", Format::Markdown, "|**a**|~~bb~~|\n|---|---|\n|ccc|d|",
     "#Ia#I   | #Sbb#S\r\nccc | d"},
    {"juste la largeur", Format::Html,
     "<table><tr><td>abcdefghijklmnopqrstuv<td>x<tr><td>a<td>y</table>",
     "abcdefghijklmnopqrstuv | x\r\na                      | y"},
    {"plus large que l'écran", Format::Html,
     "<table><tr><td>abcdefghijklmnopqrstuvw<td>x<tr><td>a<td>y</table>",
     "abcdefghijklmnopqrstuvw | x\r\na | y"},
    {"trop de colonnes", Format::Markdown,
     "|a|b|c|d|e|f|g|h|i|j|\n|---|---|---|---|---|---|---|---|---|---|\n|1|2|3|4|5|6|7|8|9|10|",
     "a | b | c | d | e | f | g | h | i | j\r\n1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10"},
    {"balise de taille dans une cellule", Format::Html,
     "<table><tr><td>#3x#2<td>y<tr><td>aaa<td>b</table>", "#3x#2 | y\r\naaa | b"},
    {"deux tableaux alignés chacun", Format::Html,
     "<table><tr><td>a<td>b</table><table><tr><td>ccc<td>d</table>", "a | b\r\nccc | d"},
    {"deux tableaux Markdown", Format::Markdown, "a|b\n---|---\n\nccc|d\n---|---\n",
     "a | b\r\nccc | d"},
    {"texte après le tableau", Format::Markdown, "a|b\n---|---\nccc|d\n\nfin\n\n---",
     "a   | b\r\nccc | d\r\nfin\r\n&-"},
    {"tableau dans une cellule", Format::Html,
     "<table><tr><td>a<table><tr><td>b<td>c</table><td>d<tr><td>e<td>f</table>",
     "a b c | d\r\ne     | f"},
    {"image dans une cellule", Format::Html,
     "<table><tr><td><img alt=logo><td>x<tr><td>a<td>b</table>",
     "[image : logo] | x\r\na              | b", 1},
};

// The separator counts in the width: 22 letters, " | " and one more letter make 26 and are
// aligned, while 23 letters make 27 and are not. Style codes take no room on the screen, so
// "#Igras#I" is 4 wide and "a" gets three spaces of padding. A size code in a cell leaves the
// table unaligned. The last cell of a row gets no padding, and each table has its own widths even
// when two follow each other. A short row ends early in HTML, whereas Markdown fills it with empty
// cells.
TEST(Lisibilite, TablesInColumns) {
    verifier(Tableaux);
}

// A table longer than any calculator text keeps its rows as written; below
// that, however long, it is aligned, in one pass.
TEST(Lisibilite, LongTables) {
    // One size on each side of the limit of 4096 rows that the expectations below use; neither is
    // near the edge, so the header and the last row do not matter to the choice.
    for (const std::size_t rangees : {std::size_t{4000}, std::size_t{5000}}) {
        SCOPED_TRACE(rangees);
        std::string md = "a|b\n---|---\n";
        for (std::size_t i = 0; i < rangees; ++i)
            md += "x|y\n";
        // The widest cell comes last, so the first line can be padded to 3 only once the whole
        // table has been read.
        md += "xyz|w\n";
        const std::string texte = depuisMarkdown(QString::fromStdString(md)).texte;
        // The two prefixes exclude each other: below the limit "a" is padded to the width of
        // "xyz", from the limit on it is followed directly by the separator.
        EXPECT_EQ(texte.starts_with("a   | b\r\nx   | y\r\n"), rangees < 4096);
        EXPECT_EQ(texte.starts_with("a | b\r\nx | y\r\n"), rangees >= 4096);
        // The widest row needs no padding, so it reads the same in both cases, and finding it at
        // the end shows that no rows were dropped.
        EXPECT_TRUE(texte.ends_with("\r\nxyz | w"));
    }
}

// An image, never loaded, leaves its alternative text where it stood.
const CasImport Images[] = {
    {"texte de remplacement", Format::Html, "<p>voir <img src=a.png alt='le plan'> ici</p>",
     "voir [image : le plan] ici", 1},
    {"sans texte", Format::Html, "<p><img src=a.png><img alt=''><img alt='  '></p>",
     "[image][image][image]", 3},
    {"références dans le texte", Format::Html, "<img alt='&eacute;t&eacute; &amp; &lt;b&gt;'>",
     "[image : \xE9t\xE9 & <b>]", 1},
    {"caractères sans code", Format::Html, "<img alt='5 € 😀'>", "[image : 5 ? ?]", 1, 2},
    {"dessins", Format::Html, "<p>a <svg><text>t</text></svg> b <math><mi>x</mi></math></p>",
     "a [image] b x", 1},
    {"objet", Format::Html, "<p>a <object data=x.swf>repli</object></p>", "a [image]", 1},
    {"dans un titre", Format::Html, "<h1><img alt=logo> Société</h1>",
     "\f&L#3#U[image : logo] Soci\xE9t\xE9#U#2", 1},
    {"dans du gras", Format::Html, "<p><b>a <img alt=b></b></p>", "#Ia [image : b]#I", 1},
    {"Markdown", Format::Markdown, "![le plan](plan.png)\n\n![](x.png)",
     "[image : le plan]\r\n\r\n[image]", 2},
    {"Markdown stylé dans le texte", Format::Markdown, "![*a* **b** `c`](x.png)", "[image : a b c]",
     1},
    {"Markdown imbriquée", Format::Markdown, "![a ![b](y.png)](x.png)", "[image : a b]", 1},
    {"Markdown dans un lien", Format::Markdown, "[![logo](l.png)](http://x.fr) suite",
     "[image : logo] suite", 1},
    {"Markdown dans un titre", Format::Markdown, "## Plan ![carte](c.png)",
     "\f&,#U* Plan [image : carte]#U", 1},
    {"Markdown dans une cellule", Format::Markdown, "|a|b|\n|---|---|\n|![x](x.png)|c|",
     "a           | b\r\n[image : x] | c", 1},
    {"Markdown, HTML en ligne", Format::Markdown, "a <img src=x alt=\"€\"> b", "a [image : ?] b", 1,
     1},
    {"Markdown par référence", Format::Markdown, "![logo][l]\n\n[l]: l.png", "[image : logo]", 1},
    {"Markdown sans destination", Format::Markdown, "![pas une image]", "![pas une image]"},
};

// Alternative text of blanks counts as none and leaves a bare "[image]". The text goes through the
// character table like any other, so "5 € 😀" becomes "5 ? ?" and adds 2 to the replaced
// characters. Entities in it are decoded but not read again as elements. A drawing or an object
// counts as an image and its inner text is dropped, while maths is read as text. An image inside
// the text of another adds its words to the outer mark and is not counted again. Without a
// destination the Markdown stays as typed.
TEST(Lisibilite, ImagesLeaveTheirText) {
    verifier(Images);
    // The summary gives the number of images and not their texts, which already stand in the
    // markup.
    EXPECT_EQ(resume(depuisHtml(QStringLiteral("<img alt=a>"))), "1 image non chargée.");
}

} // namespace
} // namespace importation
