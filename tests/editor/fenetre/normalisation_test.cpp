// The document keeps its text in form whoever edits it: edits made straight
// on its QTextDocument, through a second view, or through its own insertion
// of what comes in, each one step of the history with what put it in form.

#include "textezone.h"

#include "editor/document/affichage.h"
#include "editor/document/document.h"
#include "editor/fenetre/zonetexte.h"

#include "charset/substitution.h"

#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>

namespace quillet::test {

namespace {

using namespace std::string_literals;

const QChar GlypheCR = glyphe('\r');
const QChar GlypheLF = glyphe('\n');

std::string rapport(const QSignalSpy &refus) {
    return charset::phrase(refus.at(0).at(0).value<charset::Substitutions>());
}

struct CasEdition {
    const char *nom;
    std::string depart;
    int position; // in document positions
    int retires;
    QString insere;
    std::string attendu;
    int lignes;
    std::string rapport; // empty: nothing reported
};

void PrintTo(const CasEdition &cas, std::ostream *sortie) {
    *sortie << cas.nom;
}

class EditionDirecte : public ::testing::TestWithParam<CasEdition> {};

// Each edit goes through a QTextCursor of the QTextDocument itself, as any
// code holding the document could make it.
TEST_P(EditionDirecte, IsPutInFormInTheSameStep) {
    const CasEdition &cas = GetParam();
    Document document;
    document.charger(cas.depart);
    QSignalSpy refus(&document, &Document::caracteresRemplaces);
    QSignalSpy fins(&document, &Document::finsDeLigneChangees);

    QTextCursor curseur(&document.texte());
    curseur.setPosition(cas.position);
    curseur.setPosition(cas.position + cas.retires, QTextCursor::KeepAnchor);
    curseur.insertText(cas.insere);

    EXPECT_EQ(document.codes(), cas.attendu);
    EXPECT_EQ(document.texte().blockCount(), cas.lignes);
    EXPECT_EQ(document.tailleSurTI(), cas.attendu.size() + 7);
    ASSERT_EQ(refus.count(), cas.rapport.empty() ? 0 : 1);
    if (!cas.rapport.empty()) {
        EXPECT_EQ(rapport(refus), cas.rapport);
    }
    EXPECT_EQ(fins.count(), 0) << "a line end joined is no lone one made a break";

    document.annuler();
    EXPECT_EQ(document.codes(), cas.depart);
    EXPECT_FALSE(document.annulable());
    EXPECT_FALSE(document.modifie());
    document.retablir();
    EXPECT_EQ(document.codes(), cas.attendu);
    EXPECT_FALSE(document.retablissable());
    EXPECT_EQ(refus.count(), cas.rapport.empty() ? 0 : 1) << "undo and redo report nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Document, EditionDirecte,
    ::testing::Values(
        CasEdition{"LFApresUnCRSeul", "a\rb", 2, 0, QString(GlypheLF), "a\r\nb", 2, ""},
        CasEdition{"CRAvantUnLFSeul", "a\nb", 1, 0, QString(GlypheCR), "a\r\nb", 2, ""},
        CasEdition{"CRLFEnUneFois", "ab", 1, 0, QString(GlypheCR) + GlypheLF, "a\r\nb", 2, ""},
        CasEdition{"LFPuisCRRestentSeuls", "ab", 1, 0, QString(GlypheLF) + GlypheCR, "a\n\rb", 1,
                   ""},
        CasEdition{"CeQuiSepareUnCRDUnLFOte", "a\rX\nb", 2, 1, {}, "a\r\nb", 2, ""},
        CasEdition{"CRLFDansUnRemplacement", "a\r1234\nb", 2, 4, QString(GlypheLF) + GlypheCR,
                   "a\r\n\r\nb", 3, ""},
        CasEdition{"Code0", "ab", 1, 0, QString(glyphe('\0')), "a?b", 1,
                   "1 caractère remplacé : ␀ → ? (1)"},
        CasEdition{"Apostrophe", "ab", 1, 0, QString(QChar(0x2019)), "a'b", 1,
                   "1 caractère remplacé : ’ → ' (1)"},
        CasEdition{"Tabulation", "ab", 2, 0, QStringLiteral("\t"), "ab ", 1,
                   "1 caractère remplacé : tabulation → espace (1)"},
        CasEdition{"HorsDuPlanDeBase", "ab", 0, 1, QString::fromUtf8("😀"), "?b", 1,
                   "1 caractère remplacé : 😀 → ? (1)"},
        CasEdition{"ToutEnsemble", "\r\n", 0, 0,
                   QString(QChar(0x0153)) + "\t" + GlypheCR + GlypheLF + GlypheCR, "oe \r\n\r\r\n",
                   3, "2 caractères remplacés : œ → oe (1), tabulation → espace (1)"},
        CasEdition{"RienAFaire", "ab", 1, 0, QStringLiteral("x\xe9"),
                   "ax\xe9"
                   "b",
                   1, ""}),
    [](const auto &info) { return std::string(info.param.nom); });

// What a second view lets in obeys the same rule as the window's view, and
// both show it.
TEST(DeuxVues, AnEditThroughEitherIsPutInForm) {
    Document document;
    ZoneTexte premiere(document);
    ZoneTexte seconde(document);
    document.charger("ab");
    QSignalSpy refus(&document, &Document::caracteresRemplaces);

    seconde.setSelStart(1);
    seconde.insertPlainText(QString(GlypheCR));
    premiere.setSelStart(2);
    premiere.insertPlainText(QString(GlypheLF) + QChar(0x2019));

    EXPECT_EQ(document.codes(), "a\r\n'b");
    EXPECT_EQ(codesDe(premiere), codesDe(seconde));
    EXPECT_EQ(premiere.document()->blockCount(), 2);
    EXPECT_EQ(premiere.selStart(), 4) << "the caret after what came in";
    ASSERT_EQ(refus.count(), 1);
    EXPECT_EQ(rapport(refus), "1 caractère remplacé : ’ → ' (1)");
}

// What is typed or pasted is kept to what codes show before it goes in, with
// the report of both kinds of change.
TEST(Saisie, PastedTextGoesInFilteredAndReported) {
    Document document;
    document.charger("ab");
    QSignalSpy refus(&document, &Document::caracteresRemplaces);
    QSignalSpy fins(&document, &Document::finsDeLigneChangees);
    QSignalSpy changes(&document, &Document::change);
    QTextCursor curseur(&document.texte());
    curseur.setPosition(1);
    document.saisir(curseur, QString(GlypheLF) + "l" + QChar(0x2019) + "un\r\n", true);
    EXPECT_EQ(document.codes(), "a\r\nl'un\r\nb");
    EXPECT_EQ(curseur.position(), 7);
    EXPECT_EQ(changes.count(), 1) << "already in form: one change";
    ASSERT_EQ(fins.count(), 1);
    EXPECT_EQ(fins.at(0).at(0).toInt(), 1);
    ASSERT_EQ(refus.count(), 1);
    EXPECT_EQ(rapport(refus), "1 caractère remplacé : ’ → ' (1)");

    // Nothing that codes show: nothing changes, nothing said.
    document.saisir(curseur, QString(QChar(0x00AD)), false);
    EXPECT_EQ(document.codes(), "a\r\nl'un\r\nb");
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(refus.count(), 2);
}

// Undo and redo go through states that are in form already and add no step;
// a bare insertion (Qt makes no edit block of it) and its form go as one step
// both ways, and a new edit after an undo leaves no such pair behind.
TEST(Historique, AnInsertionAndItsFormGoTogetherBothWays) {
    Document document;
    document.charger("a\rb");
    QTextCursor curseur(&document.texte());
    const auto inserer = [&](int position, const QString &texte) {
        curseur.setPosition(position);
        curseur.insertText(texte);
    };
    inserer(2, QString(GlypheLF));
    inserer(0, QStringLiteral("x"));
    ASSERT_EQ(document.codes(), "xa\r\nb");
    const struct {
        bool annuler;
        const char *attendu;
    } etapes[] = {{true, "a\r\nb"},   {true, "a\rb"},   {false, "a\r\nb"},
                  {false, "xa\r\nb"}, {true, "a\r\nb"}, {true, "a\rb"}};
    for (const auto &etape : etapes) {
        if (etape.annuler)
            document.annuler();
        else
            document.retablir();
        EXPECT_EQ(document.codes(), etape.attendu);
    }
    EXPECT_FALSE(document.annulable());
    EXPECT_FALSE(document.modifie());

    // A new edit in place of the steps undone: each is undone alone.
    inserer(1, QStringLiteral("y"));
    inserer(4, QStringLiteral("z"));
    ASSERT_EQ(document.codes(), "ay\rbz");
    document.annuler();
    EXPECT_EQ(document.codes(), "ay\rb");
    document.annuler();
    EXPECT_EQ(document.codes(), "a\rb");
    EXPECT_FALSE(document.annulable());
}

} // namespace

} // namespace quillet::test
