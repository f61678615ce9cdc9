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

// Only a text with a long run without a space is laid out apart.
TEST(CoupureMots, OnlyLongRunsWithoutASpaceNeedIt) {
    EXPECT_FALSE(
        rechercheLongue(QString(SansEspaceLong, u'a') + u' ' + QString(SansEspaceLong, u'b')));
    EXPECT_TRUE(rechercheLongue(u' ' + QString(SansEspaceLong + 1, u'a')));
    EXPECT_TRUE(rechercheLongue(QString(SansEspaceLong, u'a') + u'\u00A0' + u'b'));
}

} // namespace quillet::test
