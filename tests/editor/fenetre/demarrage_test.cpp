// What the window says of itself as a person first sees it: the caption and
// the size before start-up has finished (a start-up message may hold it),
// a name cut at its length said with what was cut, and the notice of a text
// over the calculator's limit readable whole beside the size.

#include "fenetre.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

namespace quillet::test {

namespace {

class DemarrageTest : public FenetreTest {};

TEST_F(DemarrageTest, CaptionAndSizeAreRealBeforeStartUpEnds) {
    chargerPolice();
    FrmMain seule(dialogues, reglages);
    EXPECT_EQ(seule.windowTitle(), QStringLiteral("Quillet - [Sans titre]"));
    EXPECT_EQ(seule.tailleAffichee(), QStringLiteral("Taille de la variable : 7 octets"));
}

TEST_F(DemarrageTest, ANameCutAtItsLengthSaysWhatWasCut) {
    demarrer();
    const struct {
        QLineEdit *boite;
        const char *quoi;
    } boites[] = {{&fenetre->txtFile(), "nom de variable"},
                  {&fenetre->txtPath(), "nom de dossier"}};
    for (const auto &b : boites) {
        b.boite->clear();
        fenetre->statusBar()->clearMessage();
        b.boite->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("abcdefghij"));
        b.boite->paste();
        EXPECT_EQ(b.boite->text(), QStringLiteral("abcdefgh"));
        EXPECT_EQ(fenetre->statusBar()->currentMessage(),
                  QStringLiteral("Un %1 a au plus 8 caractères : « ij » n'a pas été pris.")
                      .arg(QString::fromUtf8(b.quoi)));
        // A ninth key, the same.
        b.boite->setText(QStringLiteral("abcdefgh"));
        b.boite->end(false);
        QTest::keyClicks(b.boite, QStringLiteral("z"));
        EXPECT_EQ(b.boite->text(), QStringLiteral("abcdefgh"));
        EXPECT_TRUE(fenetre->statusBar()->currentMessage().contains(QStringLiteral("« z »")));
    }
}

// At the window's designed size, with the largest size a text can show.
TEST_F(DemarrageTest, OverLimitNoticeIsReadableWholeBesideTheSize) {
    demarrer();
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    txtRemplacer(std::string(calcfile::MaxTailleLue + 10, 'a'));
    QCoreApplication::processEvents();
    QStatusBar *barre = fenetre->statusBar();
    const QString avis = barre->currentMessage();
    ASSERT_FALSE(avis.isEmpty());
    auto *taille = barre->findChild<QLabel *>(QStringLiteral("taille"));
    ASSERT_NE(taille, nullptr);
    const int place = taille->mapTo(barre, QPoint(0, 0)).x();
    EXPECT_LE(barre->fontMetrics().horizontalAdvance(avis) + 8, place)
        << avis.toStdString() << " beside " << taille->text().toStdString();
}

} // namespace

} // namespace quillet::test
