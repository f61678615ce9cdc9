// Enter after a title typed into a title style: the line breaks after the
// style's closing tags, in one step of the history; elsewhere at the caret.

#include "fenetre.h"

#include <QPushButton>
#include <QTest>

namespace quillet::test {

namespace {

class TitresTest : public FenetreTest {
protected:
    void montrer() {
        demarrer();
        fenetre->show();
        QApplication::setActiveWindow(fenetre.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        txt().setFocus();
    }
};

TEST_F(TitresTest, EnterAfterATitleBreaksAfterItsClosingTags) {
    montrer();
    const struct {
        int style;
        const char *attendu;
    } cas[] = {
        {1, "\x0c&L#3#UCours#U#2\r\nsuite"},
        {2, "\x0c&,#U* Cours#U\r\nsuite"},
        {3, "&.#NCours#N\r\nsuite"},
    };
    for (const auto &c : cas) {
        txtRemplacer("");
        fenetre->styles().bouton(c.style).click();
        txt().setFocus();
        QTest::keyClicks(&txt(), QStringLiteral("Cours"));
        QTest::keyClick(&txt(), Qt::Key_Return);
        QTest::keyClicks(&txt(), QStringLiteral("suite"));
        EXPECT_EQ(txtCodes(), c.attendu) << "style " << c.style;
    }
    // The break alone is one step back.
    txtRemplacer("&.#NCours#N");
    txt().setSelStart(9);
    QTest::keyClick(&txt(), Qt::Key_Return);
    EXPECT_EQ(txtCodes(), "&.#NCours#N\r\n");
    txt().annuler();
    EXPECT_EQ(txtCodes(), "&.#NCours#N");
}

TEST_F(TitresTest, EnterElsewhereBreaksAtTheCaret) {
    montrer();
    const struct {
        const char *texte;
        int caret;
        const char *attendu;
    } cas[] = {
        {"abcd", 2, "ab\r\ncd"},
        {"&.#NCours#N fin", 9, "&.#NCours\r\n#N fin"},
        {"Cours#U", 7, "Cours#U\r\n"},
    };
    for (const auto &c : cas) {
        txtRemplacer(c.texte);
        txt().setSelStart(c.caret);
        QTest::keyClick(&txt(), Qt::Key_Return);
        EXPECT_EQ(txtCodes(), c.attendu) << c.texte;
    }
}

} // namespace

} // namespace quillet::test
