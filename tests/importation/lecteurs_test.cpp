// The HTML and Markdown readers on what pages and notes really hold: broken
// markup, hostile shapes and resources named by the page.

#include "importation/correspondance.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <string>
#include <sys/stat.h>

namespace importation {
namespace {

// Compares the markup alone; counts are checked by the tests further down.
struct Cas {
    const char *nom;
    Format format;
    std::string source; // UTF-8
    std::string markup; // calculator codes
};

// Converts a fragment, not a file, so the expected strings below have no leading "#W" line.
Resultat convertir(Format format, const std::string &source) {
    const QString texte = QString::fromStdString(source);
    return format == Format::Html ? depuisHtml(texte) : depuisMarkdown(texte);
}

// Unclosed elements end where HTML says they do, and a list item outside a list is still a bullet
// at level 1. A nested table is flattened into its outer cell, "a b c", since a row is one line of
// text. A merged cell is written once whatever its span, so an attribute of 1000000 cannot swell
// the output. In Markdown, the stars in "2*3*4" are emphasis and vanish, as italics have no code,
// while underscores inside a word stay.
const Cas Structures[] = {
    {"balises non fermées", Format::Html, "<p>un<p>deux<li>trois",
     "un\r\n\r\ndeux\r\n&,\x7F trois"},
    {"tableau en soupe de balises", Format::Html,
     "<table><tr><td>a<td><b>b</i><tr><td>c</table>après", "a | #Ib#I\r\nc\r\napr\xE8s"},
    {"tableau imbriqué dans une cellule", Format::Html,
     "<table><tr><td>a<table><tr><td>b</td><td>c</td></tr></table></td><td>d</td></tr></table>",
     "a b c | d"},
    {"cellules fusionnées écrites une fois", Format::Html,
     "<table><tr><td colspan=1000000 rowspan=1000000>a</td><td>b</td></tr></table>", "a | b"},
    {"en-tête, scripts et styles sans texte", Format::Html,
     "<html><head><title>T</title><style>p{}</style></head><body><script>x<y</script>"
     "<p>texte</p><noscript>n</noscript></body></html>",
     "texte"},
    {"pre et code en texte brut", Format::Html,
     "<pre>\nif (a &lt; b)\n  x = 1;</pre><p><code>f(x)</code> <tt>t</tt> <kbd>k</kbd> "
     "<samp>s</samp></p>",
     "if (a < b)\r\n  x = 1;\r\nf(x) t k s"},
    {"références de caractères", Format::Html, "<p>&eacute;t&#233; &#xE9; &amp; &inconnu; &lt;</p>",
     "\xE9t\xE9 \xE9 & &inconnu; <"},
    {"blancs réduits", Format::Html, "<p>\n  un   <u> deux </u>\ttrois  </p>", "un #Udeux #Utrois"},
    {"blancs gardés par le style", Format::Html,
     "<p style=\"white-space:pre-wrap\">a   b  c</p><p style=\"white-space:pre-line\">d   e</p>",
     "a   b  c\r\n\r\nd e"},
    {"commentaire et chevron seul", Format::Html, "<p>a <!-- <b>x</b> --> b < c</p>", "a b < c"},
    {"liste numérotée HTML", Format::Html, "<ol start=3><li>c<li>d</ol><ol type=a><li>a</ol>",
     "&,3. c\r\n&,4. d\r\n&,a. a"},
    {"titre setext", Format::Markdown, "Grand\n=====\n\nMoyen\n-----",
     "\f&L#3#UGrand#U#2\r\n\f&,#U* Moyen#U"},
    {"citation", Format::Markdown, "> cité\n> suite\n\nhors", "cit\xE9 suite\r\n\r\nhors"},
    {"listes Markdown imbriquées", Format::Markdown, "- a\n  - b\n    1. c\n- d",
     "&,\x7F a\r\n&;\x7F b\r\n&.1. c\r\n&,\x7F d"},
    {"code indenté", Format::Markdown, "texte\n\n    code  1\n    code 2",
     "texte\r\ncode  1\r\ncode 2"},
    {"lien automatique et HTML en ligne", Format::Markdown, "<http://a.fr> x<sup>2</sup> <u>u</u>",
     "http://a.fr x#E2#E #Uu#U"},
    {"saut de ligne dur et échappements", Format::Markdown, "a  \nb\\\nc \\*d\\*",
     "a\r\nb\r\nc *d*"},
    {"emphases", Format::Markdown, "***a** b* _c_ snake_case_x 2*3*4",
     "#Ia#I b c snake_case_x 234"},
    {"code en ligne garde ses étoiles", Format::Markdown, "`a*b*c` ``x`y``", "a*b*c x`y"},
    {"bloc HTML dans Markdown", Format::Markdown, "<div align=center>\n<b>x</b>\n</div>\n\nfin",
     "&C#Ix#I\r\nfin"},
    {"tableau Markdown avec barre échappée", Format::Markdown, "a | b\n---|---\n1 \\| 2 | 3",
     "a     | b\r\n1 | 2 | 3"},
    {"lien dont le texte a des crochets", Format::Markdown, "[a [b] c](http://x) [pas un lien]",
     "a [b] c [pas un lien]"},
};

TEST(Lecteurs, Structures) {
    for (const Cas &c : Structures) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(convertir(c.format, c.source).texte, c.markup);
    }
}

// Shapes that cost the square of their length to parsers that build a tree
// or look back: read here in one pass, with the caps counted.
TEST(Lecteurs, HostileShapes) {
    // Large enough to make the cost visible: at 100000 repeats, a reader whose work grows with the
    // square needs about ten thousand million steps. No time is measured, so such a reader shows
    // as a test that does not finish.
    const std::size_t n = 100000;
    auto repeter = [](std::string_view motif, std::size_t fois) {
        std::string s;
        // The final size is known, so one allocation is enough.
        s.reserve(motif.size() * fois);
        for (std::size_t i = 0; i < fois; ++i)
            s += motif;
        return s;
    };
    const struct {
        const char *nom;
        Format format;
        std::string source;
        // A 1 asks that the nesting cap was reached and counted; 0 asks for nothing, and does not
        // claim that no cut was made.
        std::size_t coupesMin;
        // A floor that catches a reader dropping the text instead of reading it. For the brackets,
        // the source is 3n characters long and at least 2n must come out.
        std::size_t longueurMin; // of the markup
    } cas[] = {
        {"gras imbriqués", Format::Html, repeter("<b>", n) + "x" + repeter("</b>", n), 1, 1},
        {"fins sans début", Format::Html, repeter("</i>", n) + "x", 0, 1},
        {"listes imbriquées", Format::Html, repeter("<ul><li>", n) + "x", 1, 1},
        {"tableaux imbriqués", Format::Html, repeter("<table><tr><td>", n) + "x", 1, 1},
        {"chevrons", Format::Html, repeter("<a ", n), 0, 0},
        {"citations Markdown", Format::Markdown, repeter(">", n) + " x", 1, 1},
        {"listes Markdown", Format::Markdown, repeter("- ", n) + "x", 1, 1},
        {"crochets", Format::Markdown, repeter("[", n) + repeter("](", n), 0, 2 * n},
        {"étoiles", Format::Markdown, repeter("*a", n), 0, n},
        {"apostrophes inverses", Format::Markdown, repeter("`a``", n), 0, n},
        {"chevrons Markdown", Format::Markdown, repeter("<a ", n), 0, n},
        {"long tableau", Format::Markdown, "a|b\n---|---\n" + repeter("x|y\n", n), 0, 5 * n},
        {"long paragraphe", Format::Markdown, repeter("mot *et* [lien](u) ", n), 0, 10 * n},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const Resultat r = convertir(c.format, c.source);
        EXPECT_GE(r.coupes, c.coupesMin);
        EXPECT_GE(r.texte.size(), c.longueurMin);
        // The markup may not grow beyond about twice the source. The long table comes closest: a
        // row of 4 characters, "x|y" and its newline, becomes "x | y" with a two-character line
        // end, 7 in all, against a bound of 8.
        EXPECT_LE(r.texte.size(), 2 * c.source.size() + 16);
    }
}

// Nothing a page names is opened: a named pipe would block the reader for
// ever, /dev/zero would fill the memory. Each is counted instead.
TEST(Lecteurs, NamedResourcesAreNeverLoaded) {
    // The directory is removed with the pipe in it when this object goes out of scope.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const std::string tube = QDir(dossier.path()).filePath("tube").toStdString();
    // Without a real pipe the path would name nothing and a reader that opens files would go
    // unnoticed, so a failure here ends the test.
    ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
    // Both elements must be std::string for the braced list to have one type.
    for (const std::string &chemin : {tube, std::string("/dev/zero")}) {
        SCOPED_TRACE(chemin);
        // The path is named seven times as a background or style sheet: the link, two forms of
        // @import, the rule for p, the body, the div and the table. The img is an eighth use and
        // is counted apart, as an image.
        const std::string page =
            "<html><head><link rel=stylesheet href='" + chemin + "'><style>@import url(" + chemin +
            "); @import '" + chemin + "'; p{background:url(file://" + chemin +
            ")}</style></head><body background='" + chemin +
            "'><div style=\"background-image:url(" + chemin + ")\">texte</div><table background='" +
            chemin + "'><tr><td>a</td></tr></table><img src='" + chemin + "'></body></html>";
        const Resultat r = depuisFichier(page, Format::Html);
        // The text around the resources must come through whole; of the image, which has no
        // alternative text, a bare mark remains.
        EXPECT_EQ(r.texte, "#W\r\ntexte\r\na\r\n[image]");
        EXPECT_EQ(r.images, 1u);
        EXPECT_EQ(r.ressources, 7u);
        EXPECT_EQ(resume(r), "1 image non chargée ; 7 fonds ou feuilles de style non chargés.");
        // Markdown counts the same way: its own image syntax and an inline img make 2 images, and
        // the background in the span is 1 resource.
        const Resultat md =
            depuisFichier("![x](" + chemin + ") <img src='" + chemin +
                              "'> <span style='background:url(" + chemin + ")'>t</span>",
                          Format::Markdown);
        EXPECT_EQ(md.images, 2u);
        EXPECT_EQ(md.ressources, 1u);
    }
}

TEST(Lecteurs, CancelledOnRequest) {
    // Set before the reading starts, so both readers must look at the flag even for a text this
    // short.
    std::atomic<bool> annuler{true};
    std::atomic<int> avancement{0};
    // Holds the addresses of the two atomics, which must therefore outlive the conversions that
    // use it.
    const Suivi suivi{&annuler, &avancement};
    EXPECT_TRUE(depuisMarkdown(QStringLiteral("a\n\nb"), titresParDefaut(), suivi).annule);
    EXPECT_TRUE(depuisHtml(QStringLiteral("<p>a"), titresParDefaut(), suivi).annule);
    // The same Suivi serves again: it points at the flag, so clearing the flag is enough to let
    // the next reading run to its end.
    annuler = false;
    const Resultat r = depuisHtml(QStringLiteral("<p>a"), titresParDefaut(), suivi);
    EXPECT_FALSE(r.annule);
    EXPECT_EQ(r.texte, "a");
    // A reading that finishes leaves the progress at 1000; nothing is asked of it after a
    // cancelled one.
    EXPECT_EQ(avancement.load(), 1000);
}

} // namespace
} // namespace importation
