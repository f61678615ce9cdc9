// HTML read as a browser shows it: what word processors and browsers put on
// the clipboard, the HTML5 parsing rules, the encoding the standard finds,
// and maths written in TeX or MathML.

#include "casimport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>

namespace importation {
namespace {

const CasImport Html[] = {
    {"commentaire vide", Format::Html, "<p>a<!-->b<!--->c</p>", "abc"},
    {"commentaire sur plusieurs lignes", Format::Html, "<p>a</p><!-- corrigé\n\nx = 3\n--><p>b</p>",
     "a\r\n\r\nb"},
    {"entités du HTML5", Format::Html, "<p>&leq; &geq; &pm; &in; &NotEqual; &eacute &amp</p>",
     "\x9C \x9E \xB1 \x1F \x9D \xE9 &"},
    {"balises mal imbriquées", Format::Html, "<p><b>a<i>b</b>c</i></p>", "#Iab#Ic"},
    {"gras annulé à la Google Docs", Format::Html,
     "<b style=\"font-weight:normal\"><p>a <span style=\"font-weight:700\">b</span></p></b>",
     "a #Ib#I"},
    {"commentaires conditionnels de Word", Format::Html,
     "<p>a<!--[if gte mso 9]><xml>x</xml><![endif]--><![if !supportLists]>· "
     "<![endif]>b<o:p></o:p></p>",
     "a\xB7 b"},
    {"paragraphe vide de Word", Format::Html,
     "<p class=MsoNormal>a<o:p></o:p></p><p class=MsoNormal><o:p>&nbsp;</o:p></p><p>b</p>",
     "a\r\n\r\nb"},
    {"texte caché", Format::Html,
     "<p>a<span style='display:none'>b</span><span hidden>c</span>d</p>", "ad"},
    {"liste de définitions", Format::Html, "<dl><dt>Terme</dt><dd>sens</dd></dl>",
     "#UTerme#U\r\nsens"},
    {"première ligne d'un pre", Format::Html, "<pre>\n\nx\n</pre>", "\r\nx"},
    {"centré autour de Markdown", Format::Html, "<div align=center><p>a</p></div>", "&Ca"},
    {"image dans un paragraphe centré", Format::Html, "<p align=center><img alt=Logo></p>",
     "&C[image : Logo]", 1},
};

// These go through depuisHtml(), so no "#W" line is expected. Some rows rest on a detail of HTML5:
// a comment may close at once, a few old entities work without their semicolon, and the first
// newline in a pre element is dropped, so two newlines before "x" leave one empty line. In the
// badly nested row, bold ends at its own end tag while the italics run on; italics have no code,
// hence "#Iab#Ic".
TEST(Html, ReadAsBrowsersRead) {
    verifier(Html);
}

// Returns the bytes of a saved page undecoded, because depuisFichier() has to find the encoding
// itself.
std::string fichier(const char *nom) {
    // DONNEES has to be defined by the build as a string literal, since it is joined to "/" by
    // literal concatenation.
    QFile f(QStringLiteral(DONNEES "/") + QString::fromUtf8(nom));
    // An ASSERT would not compile here, as it returns without a value from a function that must
    // give a string. After a failed open the reading yields nothing, so the comparison in the
    // caller fails as well.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
    return f.readAll().toStdString();
}

// Clipboards of the programs teachers copy from, as those programs write
// them: each reads as the page looked.
TEST(Html, ClipboardsOfWordProcessorsAndBrowsers) {
    const struct {
        const char *fichier;
        // Some literals are cut after an escape such as \xE9 because the next letter, "a" or "f",
        // is a hex digit and would be taken into the escape.
        std::string markup;
        std::size_t images;
    } cas[] = {
        {"word.html",
         "#W\r\n\f&L#3#UFonctions#U#2\r\nUne fonction est #Icroissante#I sur un intervalle I "
         "si pour tous a < b de I, f(a) \x9C f(b).\r\n&,\x7F premier point\r\n&,\x7F second "
         "point\r\n&C#UCentr\xE9#U",
         0},
        {"googledocs.html",
         "#W\r\n\f&L#3#USuites#U#2\r\nUne suite est #Iarithm\xE9tique#I si u#En+1#E = u#Un#U "
         "+ r.\r\n\r\n&,\x7F raison r\r\n&Cfin",
         0},
        {"libreoffice.html",
         "#W\r\n\f&L#3#UProbabilit\xE9s#U#2\r\nUne #Iloi#I de probabilit\xE9 sur un ensemble "
         "fini\xA0\r\n\f&,#U* Esp\xE9rance#U\r\n&CE(X) = x1p1 + \xA0 + xnpn\r\n&,\x7F "
         "l'esp\xE9rance est #Ulin\xE9"
         "aire#U;\r\n&,\x7F V(X) = E(X#E2#E) \xAD E(X)#E2#E.\r\n\r\n#Sbarr\xE9#S fin",
         0},
        {"firefox.html",
         "#W\r\n\f&,#U* D\xE9"
         "finition\xB6#U\r\nLe #Inombre d\xE9riv\xE9#I de f en a est la limite du taux "
         "d'accroissement - quand elle existe.\r\n&,2. premier\r\n&,3. second\r\n&;\x7F "
         "d\xE9tail\r\nx | f(x)\r\n0 | 1\r\n[image : Courbe de f] Voir la "
         "courbe.\r\n#UDomaine#U\r\n? priv\xE9 de 0",
         1},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.fichier);
        // The whole path for files is taken, from bytes to markup, so the encoding and the leading
        // "#W" line are checked along with the layout.
        const Resultat r = depuisFichier(fichier(c.fichier), Format::Html);
        EXPECT_EQ(r.texte, c.markup);
        EXPECT_EQ(r.images, c.images);
    }
}

// The encoding as the HTML standard finds it.
TEST(Html, EncodingAsTheStandardFindsIt) {
    const struct {
        const char *nom;
        // Held as a std::string because UTF-16 contains zero bytes: that case gives its length,
        // 10, as a plain literal would stop at the first zero. Those bytes are the two of the
        // mark, then four characters of two bytes each.
        std::string octets;
        std::string markup;
    } cas[] = {
        {"UTF-16 déclaré, octets ASCII", "<meta charset=utf-16><p>caf&eacute;</p>",
         "#W\r\ncaf\xE9"},
        {"UTF-32 déclaré",
         "<meta http-equiv=content-type "
         "content='text/html;charset=UTF-32'><p>\xC3\xA9t\xC3\xA9</p>",
         "#W\r\n\xE9t\xE9"},
        {"marque d'ordre UTF-16", std::string("\xFF\xFE<\0p\0>\0\xE9\0", 10), "#W\r\n\xE9"},
        {"marque avant le meta", "\xEF\xBB\xBF<meta charset=iso-8859-1><p>\xC3\xA9</p>",
         "#W\r\n\xE9"},
        {"Latin-1 déclaré", "<meta charset=\"iso-8859-1\"><p>\xE9t\xE9</p>", "#W\r\n\xE9t\xE9"},
        {"rien de déclaré, pas de l'UTF-8", "<p>\xE9t\xE9</p>", "#W\r\n\xE9t\xE9"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        // A byte-order mark wins over the meta element. A page whose meta names UTF-16 or UTF-32
        // is still read as UTF-8, since a meta found by reading single bytes cannot be in either.
        // With no declaration and bytes that are not UTF-8, E9 still gives é.
        EXPECT_EQ(depuisFichier(c.octets, Format::Html).texte, c.markup);
    }
}

// Maths: one case a command or a construction of the table.
const struct {
    // TeX without its delimiters, which the test adds for each format.
    const char *tex;
    // Exponents 2 and 3 have codes of their own, and others go between two "#E". As "#E" is a
    // switch it cannot nest, so in e^{-x^2} the inner square takes its code. A fraction gets
    // brackets around both parts, even \dfrac12, which reads one digit for each. An upright e or i
    // becomes a special code where a plain letter stays a letter. A formula with an unknown
    // command is kept as written. Literals are cut where the next letter would extend a hex
    // escape.
    std::string markup;
} Latex[] = {
    {"\\alpha+"
     "\\beta\\gamma\\delta\\varepsilon\\zeta\\theta\\lambda\\xi\\pi\\rho\\sigma\\tau\\varphi\\psi\\"
     "omega",
     "\x80+\x81\x83\x85\x86\x87\x88\x89\x8A\x8C\x8D\x8F\x90\x91\x92\x94"},
    {"\\Gamma\\Delta\\Pi\\Sigma\\Omega", "\x82\x84\x8B\x8E\x93"},
    {"a\\le b\\geq c\\neq d\\pm e\\times f\\div g", "a\x9C"
                                                    "b\x9E"
                                                    "c\x9D"
                                                    "d\xB1"
                                                    "e\xD7"
                                                    "f\xF7g"},
    {"\\sqrt{x}+\\int f\\,\\partial x\\infty\\angle\\to 45^\\circ", "\xA8(x)+\xBD"
                                                                    "f \xBCx\xBE\x9F\x16"
                                                                    "45\xB0"},
    {"x^2+y^3", "x\xB2+y\xB3"},
    {"x^{n+1}", "x#En+1#E"},
    {"e^{-x^2}", "e#E-x\xB2#E"},
    {"\\frac{a}{b}", "(a)/(b)"},
    {"\\dfrac12", "(1)/(2)"},
    {"\\bar{x}+\\overline{y}", "\x9A+\x9B"},
    {"\\mathrm{e}^{\\mathrm{i}\\pi}", "\x96#E\x95\x8C#E"},
    {"\\left( a \\right)", "(a)"},
    {"a\\quad b\\;c", "a b c"},
    {"\\oint f\\mathbb{R}", "\\oint f\\mathbb{R}"},
    {"\\text{si } x>0", "si x>0"},
    {"u_{n+1}=u_n", "u_(n+1)=u_n"},
};

TEST(Html, LatexAsTheCalculatorWritesIt) {
    for (const auto &c : Latex) {
        SCOPED_TRACE(c.tex);
        // A std::string, because two plain literals cannot be joined with "+".
        const std::string tex(c.tex);
        // The same formula goes in between dollars in Markdown and between \( and \) in HTML, and
        // both must give the same markup; a row added to the table therefore checks both readers.
        EXPECT_EQ(depuisMarkdown(QString::fromStdString("$" + tex + "$")).texte, c.markup);
        EXPECT_EQ(depuisHtml(QString::fromStdString("<p>\\(" + tex + "\\)</p>")).texte, c.markup);
    }
}

TEST(Html, MathsEverywhereTheyAreWritten) {
    // Displayed formulas get a centred line of their own and cut the sentence around them into
    // three lines. In MathML the TeX annotation must not be printed a second time beside the
    // formula, and without one the elements themselves are converted into the same notation as
    // TeX, with a fraction as "(a)/(2)". A dollar with no partner remains text.
    const CasImport cas[] = {
        {"affichées en Markdown", Format::Markdown, "Soit $$x^2$$ donc", "Soit\r\n&Cx\xB2\r\ndonc"},
        {"MathJax affichées", Format::Html, "<p>Soit \\[x^2\\] donc</p>",
         "Soit\r\n&Cx\xB2\r\ndonc"},
        {"annotation TeX de MathML", Format::Html,
         "<p><math><semantics><mrow><msup><mi>x</mi><mn>2</mn></msup></mrow>"
         "<annotation encoding=\"application/x-tex\">x^2</annotation></semantics></math></p>",
         "x\xB2"},
        {"MathML sans TeX", Format::Html,
         "<p><math><mfrac><mi>a</mi><mn>2</mn></mfrac><mo>≤</mo><msqrt><mi>x</mi></msqrt>"
         "<msup><mi>y</mi><mn>3</mn></msup></math></p>",
         "(a)/(2)\x9C\xA8(x)y\xB3"},
        {"dollar seul", Format::Markdown, "un $ seul", "un $ seul"},
    };
    verifier(cas);
    const Resultat r = depuisMarkdown(QStringLiteral("$\\oint f$ et $\\mathbb{R}$ et $\\oint$"));
    // Uses are counted but names are given once: \oint appears twice and \mathbb once, which makes
    // 3 commands and two names.
    EXPECT_EQ(resume(r), "3 commandes LaTeX non converties : \\oint, \\mathbb.");
}

} // namespace
} // namespace importation
