// The replace window on the real window: one match at a time with and
// without going on from the start, every match in one step of the history
// with its count, the options it shares with the find dialog, its keys.

#include "fenetre.h"
#include "tests/editor/document/casremplacer.h"

#include "editor/fenetre/commandes/commandesrecherche.h"

#include "editor/dialogues/frmrecherch.h"
#include "editor/dialogues/frmremplacer.h"
#include "editor/document/affichage.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <string>
#include <utility>

namespace quillet::test {

using Genre = DialoguesScript::Genre;

namespace {

const QString Introuvable = QStringLiteral("Texte introuvable dans la zone de recherche.");

// The window's settings as a test fills them.
using Reglage = ReglageRemplacement;

class RemplacerTest : public FenetreTest {
protected:
    FrmRemplacer &ouvrir() {
        fenetre->recherches().mnuEditReplace_Click();
        auto *fenetreRemplacer = fenetre->findChild<FrmRemplacer *>();
        EXPECT_NE(fenetreRemplacer, nullptr);
        EXPECT_TRUE(fenetreRemplacer->isVisible());
        return *fenetreRemplacer;
    }

    template <class T> T &champ(const char *nom) {
        auto *objet =
            fenetre->findChild<FrmRemplacer *>()->findChild<T *>(QString::fromLatin1(nom));
        EXPECT_NE(objet, nullptr) << nom;
        return *objet;
    }

    // Opens the window and fills it as a user would.
    void remplir(const Reglage &r) {
        ouvrir();
        champ<QLineEdit>("Text1").setText(versAffichage(r.cherche));
        champ<QLineEdit>("Text2").setText(versAffichage(r.par));
        champ<QCheckBox>("chkCasse").setChecked(r.casse);
        champ<QCheckBox>("chkTotal").setChecked(r.curseur);
        champ<QCheckBox>("chkReprendre").setChecked(r.reprendre);
    }

    void cliquer(const char *bouton) {
        QTest::mouseClick(&champ<QPushButton>(bouton), Qt::LeftButton);
    }

    std::pair<int, int> selection() { return {txt().selStart(), txt().selLength()}; }
};

// "Remplacer" pressed again and again: each press replaces the selected
// match, if it is one, and selects the next.
TEST_F(RemplacerTest, OneMatchAtATime) {
    demarrer();
    for (const CasRemplacer &c : casRemplacer()) {
        SCOPED_TRACE(c.nom);
        dialogues.oublier();
        txtRemplacer(c.texte);
        txt().setSelStart(c.depart.first);
        txt().setSelLength(c.depart.second);
        remplir(c.reglage);
        for (int i = 0; i < c.appuis; ++i)
            cliquer("cmdRemplacer");
        EXPECT_EQ(txtCodes(), c.attendu);
        EXPECT_EQ(selection(), c.fin);
        EXPECT_EQ(dialogues.nombre(Genre::Message), c.introuvables);
        for (const QString &texte : dialogues.textes(Genre::Message))
            EXPECT_EQ(texte, Introuvable);
    }
}

// Each "Remplacer" is a step of its own: Ctrl+Z takes back the last only.
TEST_F(RemplacerTest, EachReplacementIsOneUndoStep) {
    demarrer();
    txtRemplacer("un mot, deux mots\r\ntrois mots");
    remplir({"mot", "terme"});
    for (int i = 0; i < 4; ++i)
        cliquer("cmdRemplacer");
    EXPECT_EQ(txtCodes(), "un terme, deux termes\r\ntrois termes");
    QTest::keyClick(&txt(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(txtCodes(), "un terme, deux termes\r\ntrois mots");
    QTest::keyClick(&txt(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(txtCodes(), "un terme, deux mots\r\ntrois mots");
}

// "Suivant": the first search as Find (top of the text or cursor), then on;
// at the end the message, or with the option the top again, said on the
// status bar.
TEST_F(RemplacerTest, NextWrapsOnlyWithTheOption) {
    demarrer();
    txtRemplacer("abc x abc");
    remplir({"abc", "Z"});
    txt().setSelStart(5);
    cliquer("cmdSuivant");
    EXPECT_EQ(selection(), std::make_pair(0, 3)) << "the first search starts at the top";
    cliquer("cmdSuivant");
    EXPECT_EQ(selection(), std::make_pair(6, 3));
    cliquer("cmdSuivant");
    EXPECT_EQ(dialogues.textes(Genre::Message), QStringList{Introuvable});
    EXPECT_EQ(selection(), std::make_pair(6, 3));

    dialogues.oublier();
    champ<QCheckBox>("chkReprendre").setChecked(true);
    cliquer("cmdSuivant");
    EXPECT_TRUE(dialogues.boites.empty());
    EXPECT_EQ(selection(), std::make_pair(0, 3));
    EXPECT_EQ(fenetre->statusBar()->currentMessage(),
              QStringLiteral("Recherche reprise au début du texte."));
    EXPECT_EQ(txtCodes(), "abc x abc") << "Suivant replaces nothing";
}

// Every match in one step: the count, singular or plural, or the message
// when there is none.
TEST_F(RemplacerTest, ReplaceAll) {
    struct Cas {
        const char *nom;
        std::string texte;
        int curseur;
        Reglage reglage;
        std::string attendu;
        QString message;
    };
    const Cas table[] = {
        {"every match",
         "abc x ABC x abc",
         0,
         {"abc", "Z"},
         "Z x Z x Z",
         QStringLiteral("3 remplacements effectués.")},
        {"case must match",
         "abc x ABC x abc",
         0,
         {"abc", "Z", true},
         "Z x ABC x Z",
         QStringLiteral("2 remplacements effectués.")},
        {"one",
         "un mot",
         0,
         {"mot", "chat"},
         "un chat",
         QStringLiteral("1 remplacement effectué.")},
        {"none", "abc", 0, {"zz", "Z"}, "abc", Introuvable},
        {"the replacement holds the text",
         "a a a",
         0,
         {"a", "aa"},
         "aa aa aa",
         QStringLiteral("3 remplacements effectués.")},
        {"from the cursor",
         "abc abc abc",
         4,
         {"abc", "Z", false, true},
         "abc Z Z",
         QStringLiteral("2 remplacements effectués.")},
        {"from the cursor, wrapping",
         "abc abc abc",
         4,
         {"abc", "Z", false, true, true},
         "Z Z Z",
         QStringLiteral("3 remplacements effectués.")},
        {"across line ends",
         "ab\r\ncd\r\nab\r\ncd",
         0,
         {"b\r\nc", "-"},
         "a-d\r\na-d",
         QStringLiteral("2 remplacements effectués.")},
        {"a line end as replacement",
         "a;b;c",
         0,
         {";", "\r\n"},
         "a\r\nb\r\nc",
         QStringLiteral("2 remplacements effectués.")},
        {"a lone CR in the replacement is a line end",
         "a;b",
         0,
         {";", "\r"},
         "a\r\nb",
         QStringLiteral("1 remplacement effectué.")},
        {"nothing as replacement",
         "a-b-c",
         0,
         {"-", ""},
         "abc",
         QStringLiteral("2 remplacements effectués.")},
        {"half a line end is no match", "a\r\nb", 0, {"\r", "x"}, "a\r\nb", Introuvable},
        {"calculator characters and tags as plain text",
         "\x0c#Ux\xE9 #U\xC9",
         0,
         {"#U\xE9", "&C"},
         "\x0c#Ux\xE9 &C",
         QStringLiteral("1 remplacement effectué.")},
    };
    demarrer();
    for (const Cas &c : table) {
        SCOPED_TRACE(c.nom);
        dialogues.oublier();
        txtRemplacer(c.texte);
        txt().setSelStart(c.curseur);
        remplir(c.reglage);
        cliquer("cmdRemplacerTout");
        EXPECT_EQ(txtCodes(), c.attendu);
        EXPECT_EQ(dialogues.textes(Genre::Message), QStringList{c.message});
    }
}

// Replace all is one step of the history: Ctrl+Z brings every match back,
// Ctrl+Y replaces them again; the size and the colours follow each time.
TEST_F(RemplacerTest, ReplaceAllIsOneUndoStep) {
    demarrer();
    fenetre->show();
    const std::string avant = "x a x\r\nb x";
    txtRemplacer(avant);
    const QString tailleAvant = fenetre->tailleAffichee();
    auto couleursJustes = [this] {
        return txtColore().couleurs == couleursDe(txtCodes(), fenetre->document().couleurs());
    };
    remplir({"x", "#U"});
    cliquer("cmdRemplacerTout");
    const std::string apres = "#U a #U\r\nb #U";
    EXPECT_EQ(txtCodes(), apres);
    EXPECT_EQ(selection(), std::make_pair(int(apres.size()), 0)) << "after the last one";
    EXPECT_TRUE(couleursJustes());
    EXPECT_NE(fenetre->tailleAffichee(), tailleAvant);
    EXPECT_TRUE(modifie());

    QTest::keyClick(&txt(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(txtCodes(), avant);
    EXPECT_EQ(fenetre->tailleAffichee(), tailleAvant);
    EXPECT_TRUE(couleursJustes());
    QTest::keyClick(&txt(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(txtCodes(), "") << "the step before was the text set by the test";

    QTest::keyClick(&txt(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(&txt(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(txtCodes(), apres);
    EXPECT_TRUE(couleursJustes());
}

// The window: its title, its buttons greyed while there is nothing to look
// for, Enter on "Suivant", Escape and "Fermer" closing it, and the settings
// shown again at the next opening.
TEST_F(RemplacerTest, TheWindow) {
    demarrer();
    txtRemplacer("abc abc");
    FrmRemplacer &f = ouvrir();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Remplacer"));
    EXPECT_FALSE(f.isModal()) << "the text stays at hand";
    for (const char *bouton : {"cmdSuivant", "cmdRemplacer", "cmdRemplacerTout"})
        EXPECT_FALSE(champ<QPushButton>(bouton).isEnabled()) << bouton;
    EXPECT_TRUE(champ<QPushButton>("cmdSuivant").isDefault());
    QTest::keyClicks(&champ<QLineEdit>("Text1"), QStringLiteral("abc"));
    for (const char *bouton : {"cmdSuivant", "cmdRemplacer", "cmdRemplacerTout"})
        EXPECT_TRUE(champ<QPushButton>(bouton).isEnabled()) << bouton;
    QTest::keyClicks(&champ<QLineEdit>("Text2"), QStringLiteral("xy"));
    champ<QCheckBox>("chkReprendre").setChecked(true);
    QTest::keyClick(&champ<QLineEdit>("Text2"), Qt::Key_Return);
    EXPECT_EQ(selection(), std::make_pair(0, 3)) << "Enter is Suivant";
    EXPECT_EQ(txtCodes(), "abc abc");

    QTest::keyClick(&champ<QLineEdit>("Text1"), Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    ouvrir();
    EXPECT_EQ(champ<QLineEdit>("Text1").text(), QStringLiteral("abc"));
    EXPECT_EQ(champ<QLineEdit>("Text1").selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(champ<QLineEdit>("Text2").text(), QStringLiteral("xy"));
    EXPECT_TRUE(champ<QCheckBox>("chkReprendre").isChecked());
    cliquer("cmdFermer");
    EXPECT_FALSE(f.isVisible());

    // Tab goes down the boxes, then along the buttons.
    const char *ordre[] = {"Text1",        "Text2",      "chkCasse",     "chkTotal",
                           "chkReprendre", "cmdSuivant", "cmdRemplacer", "cmdRemplacerTout",
                           "cmdFermer"};
    QWidget *w = &champ<QLineEdit>("Text1");
    for (std::size_t i = 1; i < std::size(ordre); ++i) {
        w = w->nextInFocusChain();
        while (w && w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), QString::fromLatin1(ordre[i]));
    }
}

// The replace window and the find commands look for the same: Find shows
// its text, F3 and Shift+F3 in the text look for it, and in the window too.
TEST_F(RemplacerTest, SharesTheSearchWithFind) {
    demarrer();
    txtRemplacer("un mot, deux MOTS, trois mots");
    remplir({"mot", "x"});
    EXPECT_EQ(fenetre->recherches().recherche().texte, "mot");
    txt().setSelStart(int(txtCodes().size()));
    fenetre->recherches().mnuEditFindprev_Click();
    EXPECT_EQ(selection(), std::make_pair(25, 3));
    fenetre->recherches().mnuEditFindprev_Click();
    EXPECT_EQ(selection(), std::make_pair(13, 3));

    champ<QCheckBox>("chkCasse").setChecked(true);
    fenetre->recherches().mnuEditFindprev_Click();
    EXPECT_EQ(selection(), std::make_pair(3, 3)) << "the case option is shared too";

    // Shift+F3 and F3 in the replace window, wrapping with its option.
    champ<QCheckBox>("chkReprendre").setChecked(true);
    auto *f = fenetre->findChild<FrmRemplacer *>();
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    QTest::keyClick(&champ<QLineEdit>("Text1"), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::make_pair(25, 3));
    EXPECT_EQ(fenetre->statusBar()->currentMessage(),
              QStringLiteral("Recherche reprise à la fin du texte."));
    QTest::keyClick(&champ<QLineEdit>("Text1"), Qt::Key_F3);
    EXPECT_EQ(selection(), std::make_pair(3, 3));
    EXPECT_TRUE(dialogues.boites.empty());

    bool vu = false;
    QTimer::singleShot(0, [&vu] {
        if (auto *dialogue = qobject_cast<FrmRecherch *>(QApplication::activeModalWidget())) {
            vu = dialogue->findChild<QLineEdit *>(QStringLiteral("Text1"))->text() ==
                 QStringLiteral("mot");
            dialogue->reject();
        }
    });
    fenetre->recherches().mnuEditFind_Click();
    EXPECT_TRUE(vu) << "Find shows the replace window's text";
}

// Ctrl+H opens it from the text, under the Edit menu's rule: not on an empty
// text.
TEST_F(RemplacerTest, CtrlHOpensIt) {
    demarrer();
    fenetre->show();
    QApplication::setActiveWindow(fenetre.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    txt().setFocus();
    QTest::keyClick(&txt(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(fenetre->findChild<FrmRemplacer *>(), nullptr);
    QTest::keyClicks(&txt(), QStringLiteral("abc"));
    QTest::keyClick(&txt(), Qt::Key_H, Qt::ControlModifier);
    auto *f = fenetre->findChild<FrmRemplacer *>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(txtCodes(), "abc") << "Ctrl+H is no backspace";
}

} // namespace

} // namespace quillet::test
