// The text area in calculator terms: texts, positions counting CR LF as two,
// colours, the document's change signal as the area edits, and what typing
// and pasting let in.
#include "textezone.h"

#include "editor/document/document.h"
#include "editor/fenetre/zonetexte.h"

#include "charset/display.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace quillet::test {

using namespace std::string_literals;

namespace {

constexpr std::uint32_t Noir = 0;
constexpr std::uint32_t Bleu = 0xFF8000;   // packed 0xBBGGRR: 0, 128, 255
constexpr std::uint32_t Orange = 0x4080FF; // 255, 128, 64

// Types `texte` as key presses carrying it, one a character (QTest's
// keyClicks only knows ASCII).
void taper(QWidget *widget, const QString &texte) {
    for (qsizetype i = 0; i < texte.size(); ++i) {
        // A character beyond U+FFFF takes two QChar units, which must go out in one key press: a
        // lone half is no character. For "😀" n is 2, so i steps from 0 to 1 here and to 2 in the
        // loop header, past both halves.
        const qsizetype n = texte.at(i).isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, texte.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
}

std::string tousLesCodes() {
    std::string codes;
    // Code 0 is left out. The counter is an int because a char-sized one could never reach 256 and
    // end the loop. LF (10) comes before CR (13) and they are not neighbours, so the 255 codes
    // hold no line break, only a lone LF and a lone CR.
    for (int c = 1; c < 256; ++c) {
        codes += static_cast<char>(c);
    }
    return codes;
}

class ZoneTexteTest : public ::testing::Test {
protected:
    // Declared before the spies: members are built in this order, and both spies connect to the
    // model of this zone.
    ZoneTexte zone;
    // The document's signals: it makes every edit and reports what it
    // replaced.
    QSignalSpy changes{&zone.modele(), &Document::change};
    QSignalSpy refus{&zone.modele(), &Document::caracteresRemplaces};

    // The report of the signal `i`, as the status bar says it.
    std::string rapport(qsizetype i) {
        // The signal's first argument carries the substitutions. at() needs an existing entry, so
        // the tests assert the count of refus before they call this.
        return charset::phrase(refus.at(i).at(0).value<charset::Substitutions>());
    }

    TexteColore colore(std::string codes, std::uint32_t couleur) {
        return {codes, std::vector<std::uint32_t>(codes.size(), couleur)};
    }
};

// ---- Text round trips ----

struct CasTexte {
    const char *nom;
    std::string codes;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const CasTexte &cas, std::ostream *sortie) {
    *sortie << cas.nom;
}

class ZoneTexteAllerRetour : public ::testing::TestWithParam<CasTexte> {};

TEST_P(ZoneTexteAllerRetour, TextComesBackAsSet) {
    ZoneTexte zone;
    const std::string &codes = GetParam().codes;
    ecrireTout(zone, codes);
    EXPECT_EQ(codesDe(zone), codes);
    zone.setSelStart(0);
    // Lengths are in calculator codes, not widget characters: "ab\r\n" is selected whole with 4,
    // though the widget holds its break as one separator.
    zone.setSelLength(static_cast<int>(codes.size()));
    EXPECT_EQ(zone.selStart(), 0);
    EXPECT_EQ(zone.selLength(), static_cast<int>(codes.size()));
    EXPECT_EQ(zone.selText(), codes);
    // Every character black.
    const TexteColore lu = coloreDe(zone);
    EXPECT_EQ(lu.codes, codes);
    // One colour a code, so the CR and the LF of a break have an entry each: "ab\r\n" gives four.
    EXPECT_EQ(lu.couleurs, std::vector<std::uint32_t>(codes.size(), Noir));
}

// The cases mix real breaks with lone codes: in "a\r\r\nb" only the second CR pairs with the LF,
// and in "a\n\rb" nothing pairs. The last argument makes each name part of the test's name, so
// names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Textes, ZoneTexteAllerRetour,
                         ::testing::Values(CasTexte{"vide", ""}, CasTexte{"simple", "abc"},
                                           CasTexte{"lignes", "ab\r\ncd\r\n\r\nef"},
                                           CasTexte{"finCRLF", "ab\r\n"},
                                           CasTexte{"CRseul", "a\rb"}, CasTexte{"LFseul", "a\nb"},
                                           CasTexte{"CRCRLF", "a\r\r\nb"},
                                           CasTexte{"LFCR", "a\n\rb"}, CasTexte{"CRLFLF", "\r\n\n"},
                                           CasTexte{"signet", "\x0cTitre\r\n\x0c"},
                                           CasTexte{"hauts", std::string("\x80\x9a\xe9\xff", 4)},
                                           CasTexte{"tous", tousLesCodes()}),
                         [](const auto &info) { return std::string(info.param.nom); });

TEST_F(ZoneTexteTest, LineBreakIsOneWidgetBreakLoneCodesAreGlyphs) {
    ecrireTout(zone, "a\r\nb\rc\nd");
    EXPECT_EQ(zone.document()->blockCount(), 2);
    // toRawText keeps the paragraph separator that toPlainText would turn into a newline. The
    // eight codes take seven characters: CR LF becomes one separator, while the lone CR and LF are
    // held as the visible signs U+240D and U+240A.
    EXPECT_EQ(zone.document()->toRawText(), QString("a") + QChar::ParagraphSeparator + "b" +
                                                QChar(0x240D) + "c" + QChar(0x240A) + "d");
}

// ---- Positions ----

TEST_F(ZoneTexteTest, PositionsCountLineBreakAsTwo) {
    ecrireTout(zone, "ab\r\ncd\r\n\r\nef");
    struct Cas {
        int debut, longueur;
        std::string attendu;
    };
    // Offsets in the 12 codes: a 0, b 1, CR LF 2-3, c 4, d 5, CR LF 6-7, CR LF 8-9, e 10, f 11. So
    // start 4 with length 7 takes "cd", both breaks and "e".
    const Cas cas[] = {
        {0, 2, "ab"},          {2, 2, "\r\n"}, {4, 2, "cd"}, {3, 0, ""},  // between CR and LF
        {4, 7, "cd\r\n\r\ne"}, {10, 2, "ef"},  {11, 5, "f"}, {12, 3, ""}, // at the end, clamped
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.debut);
        zone.setSelStart(c.debut);
        zone.setSelLength(c.longueur);
        EXPECT_EQ(zone.selText(), c.attendu);
        // The length read back is the one really selected, not the one asked for: 5 codes from 11
        // give 1.
        EXPECT_EQ(zone.selLength(), static_cast<int>(c.attendu.size()));
    }
}

TEST_F(ZoneTexteTest, SelStartRoundTripsOnEveryPositionButInsideABreak) {
    const std::string codes = "a\r\n\rb\n\r\n\x0c\r\nz";
    ecrireTout(zone, codes);
    // Runs up to the size itself, the caret position after the last code. The breaks start at 1, 6
    // and 9, so the positions 2, 7 and 10 are the ones that snap back by one.
    for (int p = 0; p <= static_cast<int>(codes.size()); ++p) {
        SCOPED_TRACE(p);
        zone.setSelStart(p);
        const bool dansUnSaut =
            p > 0 && codes[p - 1] == '\r' && p < static_cast<int>(codes.size()) && codes[p] == '\n';
        // Between the CR and the LF of a break the caret snaps before the break.
        EXPECT_EQ(zone.selStart(), dansUnSaut ? p - 1 : p);
        // Setting the start also drops the selection, which is why the other tests set the start
        // first and the length after it.
        EXPECT_EQ(zone.selLength(), 0);
    }
}

TEST_F(ZoneTexteTest, OutOfRangePositionsAreClamped) {
    ecrireTout(zone, "ab\r\nc");
    zone.setSelStart(-4);
    EXPECT_EQ(zone.selStart(), 0);
    zone.setSelStart(99);
    EXPECT_EQ(zone.selStart(), 5);
    zone.setSelStart(1);
    zone.setSelLength(-3);
    EXPECT_EQ(zone.selLength(), 0);
}

TEST_F(ZoneTexteTest, PositionsStayRightOnALongText) {
    std::string codes;
    for (int ligne = 0; ligne < 3000; ++ligne) {
        codes += "ligne " + std::to_string(ligne) + "\r\n";
    }
    ecrireTout(zone, codes);
    // Each search starts at or after p and stops at the next line's start. The last line, "ligne
    // 2999" and its break, is 12 codes long, so a search from 20 codes before the end still finds
    // it.
    for (const std::size_t p : {0UL, 1UL, codes.size() / 3, codes.size() / 2, codes.size() - 20}) {
        const auto position = codes.find("ligne", p);
        zone.setSelStart(static_cast<int>(position));
        zone.setSelLength(5);
        EXPECT_EQ(zone.selStart(), static_cast<int>(position));
        EXPECT_EQ(zone.selText(), "ligne");
    }
}

// ---- Colours ----

TEST_F(ZoneTexteTest, SelTextReplacesTheSelectionAndEmptyDeletesIt) {
    ecrireTout(zone, "ab\r\ncd");
    zone.setSelStart(1);
    // Takes "b", the break and "c". The four codes put in their place leave the caret after them,
    // at 1 + 4 = 5.
    zone.setSelLength(4);
    zone.setSelText("X\r\nY");
    EXPECT_EQ(codesDe(zone), "aX\r\nYd");
    EXPECT_EQ(zone.selStart(), 5);
    zone.setSelStart(1);
    zone.setSelLength(4);
    zone.setSelText("");
    EXPECT_EQ(codesDe(zone), "ad");
}

TEST_F(ZoneTexteTest, ACrAndAnLfThatMeetBecomeALineBreak) {
    // A title style split between its CR and LF, inserted in two parts.
    ecrireTout(zone, "ab");
    zone.setSelStart(1);
    zone.setSelText("x\r");
    // With no LF after it the CR is a lone code, so the text "ax\rb" is still one block.
    EXPECT_EQ(zone.document()->blockCount(), 1);
    zone.setSelStart(3);
    // The LF lands right after the lone CR, and the pair must turn into a real break with a second
    // block. The caret ends after the "y", at 3 + 2 = 5.
    zone.setSelText("\ny");
    EXPECT_EQ(codesDe(zone), "ax\r\nyb");
    EXPECT_EQ(zone.document()->blockCount(), 2);
    EXPECT_EQ(zone.selStart(), 5);

    // Deleting what separates a lone CR from a lone LF.
    ecrireTout(zone, "a\rX\nb");
    // Position 2 is the "X", the lone CR before it counting as one code.
    zone.setSelStart(2);
    zone.setSelLength(1);
    zone.setSelText("");
    EXPECT_EQ(codesDe(zone), "a\r\nb");
    EXPECT_EQ(zone.document()->blockCount(), 2);
}

// ---- The change signal ----

TEST_F(ZoneTexteTest, ChangeFollowsEveryChangeOfTheTextOnce) {
    ecrireTout(zone, "abc");
    EXPECT_EQ(changes.count(), 1);
    ecrireTout(zone, "xy");
    EXPECT_EQ(changes.count(), 2);
    zone.setSelStart(1);
    zone.setSelLength(1);
    EXPECT_EQ(changes.count(), 2); // moving the selection is no change
    zone.setSelText("z");
    EXPECT_EQ(changes.count(), 3);
    zone.setSelStart(0);
    zone.setSelText(""); // nothing selected, nothing inserted: no change
    EXPECT_EQ(changes.count(), 3);
    // The start is still 0 after the empty replacement, so this selects the "x" of the former
    // text, now "z"-ended, and "q" takes its place.
    zone.setSelLength(1);
    zone.setSelText("q");
    EXPECT_EQ(changes.count(), 4);

    zone.setFocus();
    zone.setSelStart(2);
    // Typed through the keyboard path rather than setSelText: a key press, a deletion and a line
    // break must each give one signal as well.
    QTest::keyClick(&zone, Qt::Key_A);
    EXPECT_EQ(changes.count(), 5);
    EXPECT_EQ(codesDe(zone), "qza");
    QTest::keyClick(&zone, Qt::Key_Backspace);
    EXPECT_EQ(changes.count(), 6);
    QTest::keyClick(&zone, Qt::Key_Return);
    EXPECT_EQ(changes.count(), 7);
    EXPECT_EQ(codesDe(zone), "qz\r\n");
    // The break typed after "qz" counts as two, so the caret goes from 2 to 4.
    EXPECT_EQ(zone.selStart(), 4);
}

// ---- Typing and pasting ----

TEST_F(ZoneTexteTest, TypedCharactersEnterAsTheirCodes) {
    ecrireTout(zone, "");
    QTest::keyClicks(&zone, "a");
    taper(&zone, QString::fromUtf8("é±α"));
    EXPECT_EQ(codesDe(zone), "a\xe9\xb1\x80");
    // Characters that have a code raise no report, even when that code differs from their Unicode
    // value, as with α and 0x80.
    EXPECT_EQ(refus.count(), 0);
}

// A typed character that no code shows replaces the selection with its
// nearest calculator characters, and says so; an invisible one types nothing.
TEST_F(ZoneTexteTest, TypedCharacterWithNoCodeIsReplacedAndSignalled) {
    const struct {
        QString tape; // "\t": the Tab key
        std::string texte;
        std::string rapport;
    } cas[] = {
        {QString(QChar(0x2019)), "a'", "1 caractère remplacé : ’ → ' (1)"},
        {QString(QChar(0x0153)), "aoe", "1 caractère remplacé : œ → oe (1)"},
        {QString(QChar(0x4E2D)), "a?", "1 caractère remplacé : 中 → ? (1)"},
        {QString(QChar(0x2400)), "a?", "1 caractère remplacé : ␀ → ? (1)"},
        {QString::fromUtf8("😀"), "a?", "1 caractère remplacé : 😀 → ? (1)"},
        {QString("\t"), "a ", "1 caractère remplacé : tabulation → espace (1)"},
        {QString(QChar(0x00AD)), "ab",
         "1 caractère remplacé : trait d'union conditionnel → ôté (1)"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.rapport);
        ecrireTout(zone, "ab");
        zone.setSelStart(1);
        zone.setSelLength(1);
        // Emptied after the text is set, so that entry 0 below is the report of this case's key
        // press.
        refus.clear();
        // Tab goes in as the real key, since the widget has its own handling of it; taper would
        // send an unknown key that merely carries the character.
        if (c.tape == "\t") {
            QTest::keyClick(&zone, Qt::Key_Tab);
        } else {
            taper(&zone, c.tape);
        }
        // The selected "b" is gone in the cases that insert something, even two codes for one
        // character as with œ. The soft hyphen inserts nothing and leaves the selection in place,
        // yet is still reported.
        EXPECT_EQ(codesDe(zone), c.texte);
        ASSERT_EQ(refus.count(), 1);
        EXPECT_EQ(rapport(0), c.rapport);
    }
}

TEST_F(ZoneTexteTest, ShiftReturnBreaksTheLineAsReturnDoes) {
    ecrireTout(zone, "abcd");
    zone.setSelStart(2);
    // QTextEdit by itself answers Shift+Return with a line separator inside the block, which is no
    // CR LF. Both keys must give a true break here, so the caret goes from 2 to 4, then to 6.
    for (const Qt::Key touche : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(&zone, touche, Qt::ShiftModifier);
    EXPECT_EQ(codesDe(zone), "ab\r\n\r\ncd");
    EXPECT_EQ(zone.selStart(), 6);
    EXPECT_EQ(refus.count(), 0);
}

TEST_F(ZoneTexteTest, InputMethodTextIsFilteredToo) {
    ecrireTout(zone, "");
    QInputMethodEvent evenement;
    evenement.setCommitString(QString("a") + QChar(0x4E2D) + QChar(0x2019) + "b");
    // Committed text comes as an event of its own, not as key presses, so it needs its own check.
    // The whole commit gives one report, with both replacements in it.
    QApplication::sendEvent(&zone, &evenement);
    EXPECT_EQ(codesDe(zone), "a?'b");
    ASSERT_EQ(refus.count(), 1);
    EXPECT_EQ(rapport(0), "2 caractères remplacés : 中 → ? (1), ’ → ' (1)");
}

TEST_F(ZoneTexteTest, PastedLineEndsBecomeLineBreaksAndUnknownCharactersAreReplaced) {
    struct Cas {
        QString colle;
        std::string attendu;
        std::string rapport;
    };
    // The signs U+240D and U+240A stand for the codes 13 and 10, so side by side they paste as a
    // break. Reports list characters in order of first appearance and add up repeats: two no-break
    // spaces count as (2).
    const Cas cas[] = {
        {"un\r\ndeux", "un\r\ndeux", ""},
        {"un\ndeux\n", "un\r\ndeux\r\n", ""},
        {"un\rdeux", "un\r\ndeux", ""}, // a pasted lone CR is a line end too
        {QString("x") + QChar(0x240D) + QChar(0x240A), "x\r\n", ""},
        {QString("a") + QChar(0x4E2D) + QChar(0x2400) + "b", "a??b",
         "2 caractères remplacés : 中 → ? (1), ␀ → ? (1)"},
        {QString::fromUtf8("a😀b"), "a?b", "1 caractère remplacé : 😀 → ? (1)"},
        {QString::fromUtf8("l’élève ; “citation” — œuvre ; 5 €"),
         "l'\xE9l\xE8ve ; \"citation\" - oeuvre ; 5 ?",
         "6 caractères remplacés : ’ → ' (1), “ → \" (1), ” → \" (1), — → - (1), œ → oe (1), "
         "€ → ? (1)"},
        {QString::fromUtf8("a\u00A0b\u00A0c\tfin"), "a b c fin",
         "3 caractères remplacés : espace insécable → espace (2), tabulation → espace (1)"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.colle.toStdString());
        ecrireTout(zone, "");
        refus.clear();
        // Setting the empty text may signal too; clearing both spies here leaves only what the
        // paste emits.
        changes.clear();
        QApplication::clipboard()->setText(c.colle);
        zone.paste();
        EXPECT_EQ(codesDe(zone), c.attendu);
        ASSERT_EQ(refus.count(), c.rapport.empty() ? 0 : 1);
        if (!c.rapport.empty()) {
            EXPECT_EQ(rapport(0), c.rapport);
        }
        // Filtering is part of the paste: one change signal even when characters were replaced,
        // not one for the insertion and another for the correction.
        EXPECT_EQ(changes.count(), 1);
    }
}

TEST_F(ZoneTexteTest, TextOutsideTheTableNeverStaysInTheDocument) {
    // Qt's own plain-text insertion bypasses the paste filter.
    ecrireTout(zone, "ab");
    zone.setSelStart(2);
    zone.insertPlainText(QString(QChar(0x4E2D)) + QChar(0x0153) + "c");
    EXPECT_EQ(codesDe(zone), "ab?oec");
    // Read from the widget's document itself as well, so that a foreign character cannot hide
    // behind the conversion to codes.
    EXPECT_EQ(zone.document()->toRawText(), "ab?oec");
    ASSERT_EQ(refus.count(), 1);
    EXPECT_EQ(rapport(0), "2 caractères remplacés : 中 → ? (1), œ → oe (1)");
}

} // namespace

} // namespace quillet::test
