// The rows of a long line laid out without Qt's search to the next break
// opportunity are the rows of Qt's own word wrap, for texts with spaces,
// hyphens, punctuation, no-break spaces, runs of spaces at a row's start and
// long runs without any break, at several widths.
#include "editor/fenetre/coupuremots.h"
#include "editor/police.h"

#include <QFontDatabase>
#include <QTextLayout>
#include <QTextOption>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace quillet::test {

namespace {

using Rangees = std::vector<std::pair<int, int>>; // start, length

Rangees rangees(const QString &texte, qreal largeur, bool coupureMots) {
    QTextLayout mise(texte, policeCalculatrice());
    QTextOption option;
    option.setWrapMode(coupureMots ? QTextOption::WrapAnywhere
                                   : QTextOption::WrapAtWordBoundaryOrAnywhere);
    mise.setTextOption(option);
    CoupureMots coupure(texte);
    Rangees resultat;
    mise.beginLayout();
    for (QTextLine rangee = mise.createLine(); rangee.isValid(); rangee = mise.createLine()) {
        if (coupureMots)
            coupure.disposer(rangee, largeur);
        else
            rangee.setLineWidth(largeur);
        resultat.emplace_back(rangee.textStart(), rangee.textLength());
    }
    mise.endLayout();
    return resultat;
}

// A text drawn from `signes`, with, now and then, a run of 150 letters.
QString texte(std::uint32_t graine, const QString &signes, int longueur, bool suites) {
    QString t;
    for (int i = 0; i < longueur; ++i) {
        graine = graine * 1103515245u + 12345u;
        const std::uint32_t tirage = graine >> 8;
        if (suites && tirage % 97 == 0)
            t += QString(150, u'x');
        t += signes.at(qsizetype(tirage % std::uint32_t(signes.size())));
    }
    return t;
}

} // namespace

TEST(CoupureMots, SameRowsAsQtsWordWrap) {
    if (!QFontDatabase::families().contains(QString::fromLatin1(NomPolice)))
        chargerPolice();
    const QString melange = QStringLiteral("abcdefghij   --//()!?.,#&\u2192\u00A0\u03B8123");
    const QString lettres = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    const struct {
        const char *nom;
        QString texte;
    } cas[] = {
        {"spaces at the start", QStringLiteral("     abcdefghijklmnopqrstuvwxyz0123456789 abc")},
        {"no break at all", texte(1, lettres, 3000, false)},
        {"one space in a long run",
         texte(2, lettres, 1500, false) + u' ' + texte(3, lettres, 1500, false)},
        {"a hyphen in a long run",
         texte(4, lettres, 900, false) + u'-' + texte(5, lettres, 900, false)},
        {"a space before a closing bracket",
         QStringLiteral("abcdefghijklm )nopqrstu !vwxyz ") + texte(6, lettres, 500, false)},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        for (const qreal largeur : {100.0, 333.0, 480.0})
            EXPECT_EQ(rangees(c.texte, largeur, true), rangees(c.texte, largeur, false)) << largeur;
    }
    for (std::uint32_t graine = 1; graine <= 60; ++graine) {
        SCOPED_TRACE(graine);
        const QString t = texte(graine, melange, 200 + int(graine * 37 % 2500), graine % 3 == 0);
        for (const qreal largeur : {100.0, 333.0, 480.0})
            EXPECT_EQ(rangees(t, largeur, true), rangees(t, largeur, false)) << largeur;
    }
}

// Only a text whose runs without a space make Qt measure much more than the
// text itself is laid out apart: the measure grows with the square of each
// run, and a no-break space does not end a run.
TEST(CoupureMots, OnlyLongRunsWithoutASpaceNeedIt) {
    constexpr int Colonnes = 60;
    const auto mots = [](int longueur) {
        QString t;
        while (t.size() < longueur)
            t += QStringLiteral("abc de fghij ");
        t.truncate(longueur);
        return t;
    };
    // The run whose measure is the limit in a text of 65,530 characters.
    const int limite = int(std::sqrt(2.0 * ExcesSupporte * Colonnes * 65530.0)); // about 7,900
    const struct {
        const char *nom;
        QString texte;
        bool longue;
    } cas[] = {
        {"words", mots(65530), false},
        {"a run a little under the limit", mots(65530 - limite + 100) + QString(limite - 100, u'x'),
         false},
        {"a run a little over the limit", mots(65530 - limite - 100) + QString(limite + 100, u'x'),
         true},
        {"two runs under the limit, over it together",
         QString(limite * 3 / 4, u'x') + u' ' + QString(limite * 3 / 4, u'y') + u' ' +
             mots(65530 - limite * 3 / 2 - 2),
         true},
        {"no space at all", QString(65530, u'x'), true},
        {"no-break spaces only",
         QString(30000, u'x') + u'\u00A0' + QString(30000, u'y') + u'\u00A0' + mots(5528), true},
        {"one space in the middle", QString(32765, u'x') + u' ' + QString(32764, u'y'), true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(rechercheLongue(c.texte, Colonnes), c.longue);
    }
}

} // namespace quillet::test
