// The PDF files as other programs read them: poppler's pdfinfo, pdftotext
// and pdftoppm, and qpdf (scripts/setup.sh installs them).

#include "exportation/ecrans.h"
#include "exportation/html.h"
#include "exportation/pages.h"
#include "outils.h"

#include "apercu/dessin.h"
#include "apercu/miseenpage.h"
#include "charset/display.h"
#include "markup/scan.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <regex>

namespace exportation::test {
namespace {

// A course: headings, styles, a list, calculator characters ("\f" the
// bookmark marker, 0x80 α, 0x9C ≤, 0x81 β, 0xE9 é).
const std::string Cours = "\f&L#3#UChapitre un#U#2\r\n"
                          "Le #Uth\xE9or\xE8me#U de Pythagore : x#E2#E \x9C \x80 + \x81.\r\n"
                          "&-\r\n"
                          "&,\x7F premier point\r\n"
                          "&,\x7F second point\r\n"
                          "\f&,#U* Partie deux#U\r\n"
                          "&CUne ligne au milieu\r\n"
                          "&RUne ligne \xE0 droite";

// A text of `n` bookmarked sections of `lignes` lines each.
std::string sections(int n, int lignes) {
    std::string t;
    for (int k = 1; k <= n; ++k) {
        t += "\fSection " + std::to_string(k) + "\r\n";
        for (int l = 0; l < lignes; ++l)
            t += "Ligne " + std::to_string(l) + " de la section " + std::to_string(k) + "\r\n";
    }
    return t;
}

class Pdf : public ::testing::Test {
protected:
    QTemporaryDir dossier;

    // The file of `texte`, written in the folder; its path.
    std::string fichier(const std::string &texte, const Options &options,
                        const QString &nom = QStringLiteral("sortie.pdf")) {
        const QString chemin = dossier.filePath(nom);
        const QByteArray octets = pdf(texte, options);
        EXPECT_FALSE(octets.isEmpty());
        EXPECT_TRUE(ecrire(chemin, octets));
        return chemin.toStdString();
    }

    static Options options(Disposition d, QPageSize::PageSizeId papier = QPageSize::A4,
                           apercu::Modele modele = apercu::Modele::TI89) {
        Options o;
        o.disposition = d;
        o.papier = papier;
        o.modele = modele;
        o.titre = QStringLiteral("cours");
        return o;
    }

    // "Pages" and "Page size" of pdfinfo.
    static std::pair<int, std::string> info(const std::string &chemin) {
        const Sortie s = executer("pdfinfo '" + chemin + "'");
        EXPECT_TRUE(s.reussie) << "pdfinfo";
        std::smatch m;
        int pages = -1;
        std::string taille;
        if (std::regex_search(s.texte, m, std::regex("Pages: +(\\d+)")))
            pages = std::stoi(m[1]);
        if (std::regex_search(s.texte, m, std::regex("Page size: +([0-9.]+ x [0-9.]+) pts")))
            taille = m[1];
        return {pages, taille};
    }

    // The outline's entries as qpdf reads them: title and page (from 1).
    static std::vector<std::pair<QString, int>> sommaire(const std::string &chemin) {
        const Sortie s = executer("qpdf --json --json-key=outlines '" + chemin + "'");
        EXPECT_TRUE(s.reussie) << "qpdf --json";
        std::vector<std::pair<QString, int>> entrees;
        const QJsonArray liste =
            QJsonDocument::fromJson(QByteArray::fromStdString(s.texte))["outlines"].toArray();
        for (const QJsonValue &e : liste)
            entrees.emplace_back(e["title"].toString(), e["destpageposfrom1"].toInt());
        return entrees;
    }

    static std::vector<QString> signets(const std::string &texte) {
        std::vector<QString> titres;
        for (const markup::EntreeSignet &e : markup::signets(texte))
            titres.push_back(QString::fromStdString(charset::versUtf8(e.titre)));
        return titres;
    }
};

TEST_F(Pdf, ThePaperAndThePagesAreTheOnesAsked) {
    const struct {
        Disposition disposition;
        QPageSize::PageSizeId papier;
        apercu::Modele modele;
        std::string texte;
        int pages;
        std::string taille;
    } cas[] = {
        {Disposition::Document, QPageSize::A4, apercu::Modele::TI89, Cours, 1, "595 x 842"},
        {Disposition::Document, QPageSize::Letter, apercu::Modele::TI89, Cours, 1, "612 x 792"},
        {Disposition::Document, QPageSize::A4, apercu::Modele::TI89, "", 1, "595 x 842"},
        // 12 sections of 60 lines: a page holds about 45 lines.
        {Disposition::Document, QPageSize::A4, apercu::Modele::TI89, sections(12, 60), 17,
         "595 x 842"},
        {Disposition::Ecrans, QPageSize::A4, apercu::Modele::TI89, "", 1, "595 x 842"},
        // Lines of 8 rows (the last one empty), 12 whole ones a TI-89 screen
        // (100 rows), 16 a TI-92 one (128): 96 lines are 8 TI-89 screens, 97
        // are 9, 100 are 7 TI-92 ones; 6 screens on a page of Letter.
        {Disposition::Ecrans, QPageSize::A4, apercu::Modele::TI89, sections(1, 94), 1, "595 x 842"},
        {Disposition::Ecrans, QPageSize::A4, apercu::Modele::TI89, sections(1, 95), 2, "595 x 842"},
        {Disposition::Ecrans, QPageSize::Letter, apercu::Modele::TI89, sections(1, 94), 2,
         "612 x 792"},
        {Disposition::Ecrans, QPageSize::A4, apercu::Modele::TI92, sections(1, 98), 1, "595 x 842"},
    };
    int n = 0;
    for (const auto &c : cas) {
        SCOPED_TRACE(n++);
        const std::string chemin = fichier(c.texte, options(c.disposition, c.papier, c.modele));
        const auto [pages, taille] = info(chemin);
        if (c.disposition == Disposition::Document && c.pages > 1)
            EXPECT_NEAR(pages, c.pages, 2);
        else
            EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(taille, c.taille);
        EXPECT_TRUE(executer("qpdf --check '" + chemin + "'").reussie);
    }
}

TEST_F(Pdf, TheDocumentIsRealTextInReadingOrder) {
    const std::string chemin = fichier(Cours, options(Disposition::Document));
    const Sortie s = executer("pdftotext -enc UTF-8 '" + chemin + "' -");
    ASSERT_TRUE(s.reussie);
    const QString texte = QString::fromUtf8(s.texte).simplified();
    const QStringList attendus = {
        QStringLiteral("Chapitre un"),
        QStringLiteral("Le théorème de Pythagore : x"),
        QStringLiteral("\u2264 \u03B1 + \u03B2."),
        QStringLiteral("\u25C6 premier point"),
        QStringLiteral("\u25C6 second point"),
        QStringLiteral("Partie deux"),
        QStringLiteral("Une ligne au milieu"),
        QStringLiteral("Une ligne à droite"),
    };
    qsizetype depuis = 0;
    for (const QString &mot : attendus) {
        const qsizetype i = texte.indexOf(mot, depuis);
        EXPECT_GE(i, depuis) << mot.toStdString() << " in " << texte.toStdString();
        if (i >= 0)
            depuis = i + mot.size();
    }
    EXPECT_TRUE(texte.endsWith(QLatin1String("1/1")) || texte.endsWith(QLatin1String("1 / 1")));
    // No tag shows.
    EXPECT_FALSE(texte.contains(QLatin1String("#U")) || texte.contains(QLatin1String("&L")));
}

TEST_F(Pdf, TheOutlineIsTheBookmarksOnTheirPages) {
    const std::string texte = sections(12, 60);
    for (const Disposition d : {Disposition::Document, Disposition::Ecrans}) {
        SCOPED_TRACE(d == Disposition::Document ? "document" : "écrans");
        const std::string chemin = fichier(texte, options(d));
        const auto entrees = sommaire(chemin);
        const std::vector<QString> titres = signets(texte);
        ASSERT_EQ(entrees.size(), titres.size());
        for (std::size_t k = 0; k < titres.size(); ++k) {
            EXPECT_EQ(entrees[k].first, titres[k]);
            // The page the entry leads to shows the section's first line.
            const Sortie page =
                executer("pdftotext -f " + std::to_string(entrees[k].second) + " -l " +
                         std::to_string(entrees[k].second) + " '" + chemin + "' -");
            if (d == Disposition::Document) {
                EXPECT_NE(page.texte.find(titres[k].toStdString()), std::string::npos) << k;
            }
        }
        if (d == Disposition::Ecrans) {
            // 61 lines of 8 rows a section, 12 whole lines a screen, 8 screens a page.
            for (std::size_t k = 0; k < entrees.size(); ++k)
                EXPECT_EQ(entrees[k].second, int(k) * 61 / 12 / 8 + 1) << k;
        }
    }
    // A text without bookmarks has no outline.
    EXPECT_TRUE(sommaire(fichier("sans signet", options(Disposition::Document))).empty());
}

// The runs of dark pixels down column x of an image: their heights.
std::vector<int> traitsEnColonne(const QImage &image, int x) {
    std::vector<int> traits;
    int suite = 0;
    for (int y = 0; y <= image.height(); ++y) {
        if (y < image.height() && qGray(image.pixel(x, y)) < 128) {
            ++suite;
        } else if (suite > 0) {
            traits.push_back(suite);
            suite = 0;
        }
    }
    return traits;
}

TEST_F(Pdf, RulesAreLinesThatAPrinterKeeps) {
    const struct {
        std::string texte;
        std::size_t traits;
    } cas[] = {{"&-", 1}, {"&=", 2}, {"Avant\r\n&-\r\nApr\xE8s", 1}};
    int n = 0;
    for (const auto &c : cas) {
        SCOPED_TRACE(n++);
        const std::string chemin = fichier(c.texte, options(Disposition::Document));
        // Four pixels a point: a line of 0.75 point is three of them.
        const QString base = QString::fromStdString(chemin) + QStringLiteral("-regle");
        ASSERT_TRUE(executer("pdftoppm -f 1 -l 1 -r 288 -gray -png '" + chemin + "' '" +
                             base.toStdString() + "'")
                        .reussie);
        const QImage rendu(base + QStringLiteral("-1.png"));
        ASSERT_FALSE(rendu.isNull());
        // Down the middle of the page's right half, where no text reaches.
        const std::vector<int> traits = traitsEnColonne(rendu, rendu.width() * 3 / 4);
        ASSERT_EQ(traits.size(), c.traits);
        for (const int hauteur : traits)
            EXPECT_GE(hauteur, 3);
    }
}

// A line per code 1 to 255: its number, a space, the code, " |".
std::string tousLesCodes() {
    std::string t;
    for (int code = 1; code <= 255; ++code)
        t += std::to_string(code) + ' ' + char(code) + " |\r\n";
    return t;
}

// What other programs read for each code, by the lines of tousLesCodes():
// the characters between the number and "|" (pdftotext may leave out the
// spaces around a character of the calculator's font).
std::map<int, QString> lus(const QString &texte) {
    std::map<int, QString> codes;
    static const QRegularExpression ligne(QStringLiteral("^(\\d+) ?(.+?) ?\\|$"),
                                          QRegularExpression::MultilineOption);
    for (auto it = ligne.globalMatch(texte); it.hasNext();) {
        const auto m = it.next();
        codes.emplace(m.captured(1).toInt(), m.captured(2));
    }
    return codes;
}

// Each code is characters that Unicode assigns (no private-use point, which
// only this program's font draws) and that read back to the same code.
void verifierEchange(const std::map<int, QString> &codes, const char *ou) {
    for (int code = 1; code <= 255; ++code) {
        SCOPED_TRACE(std::string(ou) + ", code " + std::to_string(code));
        if (code == ' ' || code == 10 || code == 13)
            continue; // a space and the line-end pictures: the line's own shape
        const auto it = codes.find(code);
        ASSERT_NE(it, codes.end());
        for (const QChar c : it->second) {
            EXPECT_NE(c.category(), QChar::Other_PrivateUse) << std::hex << int(c.unicode());
            EXPECT_NE(c.category(), QChar::Other_NotAssigned) << std::hex << int(c.unicode());
        }
        EXPECT_EQ(charset::depuisUtf8(it->second.toStdString()), std::string(1, char(code)))
            << it->second.toStdString();
    }
}

TEST_F(Pdf, EveryCodeLeavesAsCharactersThatOtherProgramsReadBack) {
    const std::string texte = tousLesCodes();
    const std::string chemin = fichier(texte, options(Disposition::Document));
    const Sortie s = executer("pdftotext -enc UTF-8 -layout '" + chemin + "' -");
    ASSERT_TRUE(s.reussie);
    verifierEchange(lus(QString::fromUtf8(s.texte)), "pdftotext");
    // The web page: its text, entities read.
    QString page = html(structure(texte), QStringLiteral("codes"));
    page.replace(QStringLiteral("<p style=\"white-space:pre-wrap\">"), QStringLiteral("\n"))
        .replace(QStringLiteral("</p>"), QStringLiteral("\n"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    verifierEchange(lus(page), "HTML");
}

TEST_F(Pdf, TheScreensAreThePreviewsDrawingPixelForPixel) {
    const std::string texte = Cours + "\r\n" + sections(2, 20) + "#I#3Grand#2#I &E1+2 &Pimg";
    for (const apercu::Modele modele : {apercu::Modele::TI89, apercu::Modele::TI92}) {
        SCOPED_TRACE(modele == apercu::Modele::TI89 ? "TI-89" : "TI-92");
        const std::string chemin =
            fichier(texte, options(Disposition::Ecrans, QPageSize::A4, modele));
        const QPageLayout mise(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                               QMarginsF(MargePage, MargePage, MargePage, MargePage),
                               QPageLayout::Millimeter);
        const GrilleEcrans g = grilleEcrans(zoneDePage(mise, ResolutionPdf), modele);
        EXPECT_EQ(g.colonnes, 2);
        EXPECT_EQ(g.rangees, 4);
        // Two device pixels a calculator pixel.
        const double resolution = 2 * 72 / g.pixel;
        const QString base = QString::fromStdString(chemin) + QStringLiteral("-page");
        ASSERT_TRUE(executer("pdftoppm -f 1 -l 1 -r " + std::to_string(resolution) +
                             " -gray -png '" + chemin + "' '" + base.toStdString() + "'")
                        .reussie);
        const QImage rendu(base + QStringLiteral("-1.png"));
        ASSERT_FALSE(rendu.isNull());

        apercu::MiseEnPage page;
        page.composer(texte, modele);
        const apercu::Ecran e = page.ecran();
        const std::vector<int> debuts = debutsEcrans(page);
        const int ecrans = std::min<int>(int(g.places.size()), int(debuts.size()) - 1);
        ASSERT_GE(ecrans, 3);
        for (int k = 0; k < ecrans; ++k) {
            // The rows that end on the screen, then paper down to its edge.
            const int debut = debuts[std::size_t(k)];
            const int fin = debuts[std::size_t(k) + 1];
            ASSERT_GT(fin, debut);
            ASSERT_LE(fin - debut, e.hauteur);
            const QImage dessin = apercu::dessiner(page, debut, fin - debut);
            const int x0 = qRound(g.places[std::size_t(k)].x() * resolution / 72);
            const int y0 = qRound(g.places[std::size_t(k)].y() * resolution / 72);
            int differences = 0;
            for (int y = 0; y < e.hauteur; ++y) {
                for (int x = 0; x < e.largeur; ++x) {
                    const bool encre = y < fin - debut &&
                                       dessin.pixelIndex(apercu::Gouttiere + x, y) == apercu::Encre;
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx)
                            if ((qGray(rendu.pixel(x0 + 2 * x + dx, y0 + 2 * y + dy)) < 128) !=
                                encre)
                                ++differences;
                }
            }
            EXPECT_EQ(differences, 0) << "écran " << k + 1;
        }
    }
}

} // namespace
} // namespace exportation::test
