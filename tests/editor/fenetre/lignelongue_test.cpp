// A line too long to carry its colours in its layout: the text area draws it
// as it draws the same text on short lines, and what is on the screen stays
// right through typing, scrolling, a change of colours and a selection.
#include "textezone.h"

#include "editor/document/document.h"
#include "editor/fenetre/zonetexte.h"
#include "editor/police.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace quillet::test {

namespace {

constexpr CouleursMarques Couleurs{0x0000FF, 0xFF8000, 0x00A000};
constexpr CouleursMarques AutresCouleurs{0x00A0A0, 0x800080, 0x0000A0};

// About 6,000 characters on one line (ASCII, which is its own code), tags
// of every kind along it.
std::string longueLigne() {
    static const char *const motifs[] = {"un #Udeux#U ", "&Ltrois ", "quatre#1cinq#2 ",
                                         "#Wsix#W sept ", "huit##&&neuf "};
    std::string ligne;
    for (int i = 0; ligne.size() < 6000; ++i)
        ligne += motifs[i % 5];
    return ligne;
}

// About 6,000 letters and digits on one line, with no space nor any other
// break opportunity.
std::string ligneSansEspace() {
    static const std::string signes = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string ligne(6000, ' ');
    for (std::size_t i = 0; i < ligne.size(); ++i)
        ligne[i] = signes[(i * 7 + i / 37) % signes.size()];
    return ligne;
}

// A text area of its own size, in a window of its own, drawn.
std::unique_ptr<ZoneTexte> zone(const std::string &texte, const CouleursMarques &couleurs) {
    if (!QFontDatabase::families().contains(QString::fromLatin1(NomPolice)))
        chargerPolice();
    auto zone = std::make_unique<ZoneTexte>();
    zone->modele().setCouleurs(couleurs);
    zone->resize(500, 300);
    // The same width of text, long or short; and no caret, which blinks.
    zone->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zone->setCursorWidth(0);
    ecrireTout(*zone, texte);
    zone->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(zone.get()));
    QApplication::processEvents();
    return zone;
}

// Underlines "quatre#1cinq", a tag inside, wherever it is, with the spell
// check's wave; with `pair`, only while the line's length is even.
void souligner(ZoneTexte &zone, bool pair = false) {
    zone.modele().coloriste().setSupplement([pair](const QTextBlock &bloc) {
        QList<QTextLayout::FormatRange> plages;
        if (pair && bloc.text().size() % 2 != 0)
            return plages;
        QTextCharFormat vague;
        vague.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        vague.setUnderlineColor(Qt::red);
        const QString mot = QStringLiteral("quatre#1cinq");
        for (qsizetype i = bloc.text().indexOf(mot); i >= 0; i = bloc.text().indexOf(mot, i + 1))
            plages.append({int(i), int(mot.size()), vague});
        return plages;
    });
    zone.modele().coloriste().colorerTout();
    QApplication::processEvents();
}

// What the screen shows of the area's text: the window's last drawing, not a
// new one.
QImage ecran(ZoneTexte &zone) {
    QApplication::processEvents();
    const QPoint coin = zone.viewport()->mapTo(&zone, QPoint(0, 0));
    const QSize taille = zone.viewport()->size();
    return zone.screen()
        ->grabWindow(zone.winId(), coin.x(), coin.y(), taille.width(), taille.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The text of row `i` of line `ligne` and its top in the view.
struct Rangee {
    QString texte;
    int haut;
    int hauteur;
};

Rangee rangee(ZoneTexte &zone, int ligne, int i) {
    const QTextBlock bloc = zone.document()->findBlockByNumber(ligne);
    const QTextLine l = bloc.layout()->lineAt(i);
    QTextCursor debut(bloc);
    debut.setPosition(bloc.position() + l.textStart());
    return {bloc.text().mid(l.textStart(), l.textLength()), zone.cursorRect(debut).top(),
            int(l.height())};
}

QImage bande(const QImage &image, int haut, int hauteur) {
    return image.copy(0, haut, image.width(), hauteur);
}

// Equal images, or where they differ (both are written to the temporary
// folder, for a look).
::testing::AssertionResult memesPixels(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "tailles " << a.width() << "x" << a.height()
                                             << " et " << b.width() << "x" << b.height();
    int differents = 0;
    QPoint premier;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && differents++ == 0)
                premier = {x, y};
    if (differents == 0)
        return ::testing::AssertionSuccess();
    static int numero = 0;
    const QString nom = QDir::temp().filePath(QStringLiteral("lignelongue-%1").arg(++numero));
    a.save(nom + QStringLiteral("-a.png"));
    b.save(nom + QStringLiteral("-b.png"));
    return ::testing::AssertionFailure()
           << differents << " pixels differ, the first at (" << premier.x() << ", " << premier.y()
           << "); images " << nom.toStdString();
}

} // namespace

// Each row of the long line in view looks exactly as the same characters do
// as a short line of their own: same glyphs, same places, same colours, same
// underlines.
TEST(LigneLongue, RowsLookAsTheSameTextOnAShortLine) {
    const auto longue = zone(longueLigne(), Couleurs);
    souligner(*longue);
    ASSERT_GT(longue->document()->firstBlock().length(), LigneLongue);
    longue->verticalScrollBar()->setValue(longue->verticalScrollBar()->maximum() / 2);
    const QImage vue = ecran(*longue);
    const int premiere =
        longue->document()
            ->firstBlock()
            .layout()
            ->lineForTextPosition(longue->cursorForPosition(QPoint(0, 0)).positionInBlock())
            .lineNumber();
    for (const int i : {premiere + 1, premiere + 2, premiere + 6}) {
        SCOPED_TRACE(i);
        const Rangee r = rangee(*longue, 0, i);
        ASSERT_FALSE(r.texte.isEmpty());
        const auto courte = zone(r.texte.toStdString(), Couleurs);
        souligner(*courte);
        const Rangee seule = rangee(*courte, 0, 0);
        ASSERT_EQ(seule.texte, r.texte);
        EXPECT_TRUE(memesPixels(bande(vue, r.haut, r.hauteur),
                                bande(ecran(*courte), seule.haut, seule.hauteur)));
    }
}

// Types `texte` at the point `ou` of `zone`, then takes it back with
// Backspace: both times the screen shows what `memeTexte` (a new area with
// the same text) shows, and at the end the text is what it was.
void taperPuisEffacer(ZoneTexte &zone, QPoint ou, const QString &texte,
                      const std::function<QImage()> &memeTexte) {
    const std::string avant = zone.modele().codes();
    zone.setTextCursor(zone.cursorForPosition(ou));
    for (const QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, &zone, Qt::Key_unknown, QString(c), Qt::NoModifier);
    EXPECT_TRUE(memesPixels(ecran(zone), memeTexte()));
    for (qsizetype n = 0; n < texte.size(); ++n)
        QTest::keyClick(&zone, Qt::Key_Backspace);
    EXPECT_EQ(zone.modele().codes(), avant);
    EXPECT_TRUE(memesPixels(ecran(zone), memeTexte()));
}

// Typing into the long line, a tag among it, taking it back, at several places
// in view, undoing and redoing, then scrolling: the screen then shows what a new area with the
// same text shows.
TEST(LigneLongue, TheScreenFollowsEditsAndScrolling) {
    const auto longue = zone(longueLigne(), Couleurs);
    longue->verticalScrollBar()->setValue(20);
    const auto memeTexte = [&] {
        const auto neuve = zone(codesDe(*longue), Couleurs);
        neuve->verticalScrollBar()->setValue(longue->verticalScrollBar()->value());
        return ecran(*neuve);
    };
    ASSERT_TRUE(memesPixels(ecran(*longue), memeTexte()));
    struct Frappe {
        const char *nom;
        QPoint ou;
        QString texte;
    };
    const Frappe frappes[] = {
        {"letter at a row's start", {8, 40}, "x"},
        {"a tag, letter by letter", {60, 100}, "#U"},
        {"a word that reflows the rows after", {30, 150}, "abcdefghijklmnop "},
    };
    for (const Frappe &frappe : frappes) {
        SCOPED_TRACE(frappe.nom);
        taperPuisEffacer(*longue, frappe.ou, frappe.texte, memeTexte);
    }
    {
        SCOPED_TRACE("undo and redo");
        longue->annuler();
        EXPECT_TRUE(memesPixels(ecran(*longue), memeTexte()));
        longue->retablir();
        EXPECT_TRUE(memesPixels(ecran(*longue), memeTexte()));
    }
    longue->verticalScrollBar()->setValue(longue->verticalScrollBar()->value() + 7);
    EXPECT_TRUE(memesPixels(ecran(*longue), memeTexte()));
}

// A line with no space: a space typed into it lets its rows break there, as a
// new area with the same text breaks them, and taking it back joins them
// again.
TEST(LigneLongue, ASpaceTypedIntoALineWithoutOneBreaksItsRowsThere) {
    const auto longue = zone(ligneSansEspace(), Couleurs);
    const auto memeTexte = [&] { return ecran(*zone(longue->modele().codes(), Couleurs)); };
    ASSERT_TRUE(memesPixels(ecran(*longue), memeTexte()));
    const struct {
        const char *nom;
        QPoint ou;
        QString texte;
    } frappes[] = {
        {"a space", {200, 40}, " "},
        {"a word between spaces", {100, 100}, " abc "},
    };
    for (const auto &frappe : frappes) {
        SCOPED_TRACE(frappe.nom);
        taperPuisEffacer(*longue, frappe.ou, frappe.texte, memeTexte);
    }
}

// Extra ranges (the spell check's underlines) can change far from an edit:
// here they are there while the line's length is even. A letter
// typed and taken back adds and removes them all; the rows that the edit did
// not reflow are repainted too.
TEST(LigneLongue, FarChangesOfExtraRangesReachTheScreen) {
    const auto longue = zone(longueLigne(), Couleurs);
    souligner(*longue, true);
    const auto memeTexte = [&] {
        const auto neuve = zone(codesDe(*longue), Couleurs);
        souligner(*neuve, true);
        return ecran(*neuve);
    };
    longue->setTextCursor(longue->cursorForPosition({8, 40}));
    QTest::sendKeyEvent(QTest::Click, longue.get(), Qt::Key_unknown, QStringLiteral("x"),
                        Qt::NoModifier);
    EXPECT_TRUE(memesPixels(ecran(*longue), memeTexte()));
    QTest::keyClick(longue.get(), Qt::Key_Backspace);
    EXPECT_TRUE(memesPixels(ecran(*longue), memeTexte()));
}

// New colours from the options reach the long line on the screen at once.
TEST(LigneLongue, NewColoursAreDrawnAtOnce) {
    const auto longue = zone(longueLigne(), Couleurs);
    longue->modele().setCouleurs(AutresCouleurs);
    EXPECT_TRUE(memesPixels(ecran(*longue), ecran(*zone(longueLigne(), AutresCouleurs))));
}

// The user's selection is drawn over the colours, as on a short line.
TEST(LigneLongue, TheSelectionIsDrawnOverTheColours) {
    const auto longue = zone(longueLigne(), Couleurs);
    const Rangee r = rangee(*longue, 0, 2);
    const auto courte = zone(r.texte.toStdString(), Couleurs);
    const auto selectionner = [](ZoneTexte &zone, int debut) {
        QTextCursor curseur(zone.document());
        curseur.setPosition(debut + 3);
        curseur.setPosition(debut + 15, QTextCursor::KeepAnchor);
        zone.setTextCursor(curseur);
    };
    selectionner(*longue, longue->document()->firstBlock().layout()->lineAt(2).textStart());
    selectionner(*courte, 0);
    const Rangee seule = rangee(*courte, 0, 0);
    EXPECT_TRUE(memesPixels(bande(ecran(*longue), r.haut, r.hauteur),
                            bande(ecran(*courte), seule.haut, seule.hauteur)));
}

} // namespace quillet::test
