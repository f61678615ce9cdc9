// Find and find next on the real window: the dialog, the search from the
// start or the cursor, the case rule, no wrap, and the message when nothing
// follows.

#include "fenetre.h"

#include "editor/fenetre/commandes/commandesrecherche.h"

#include "editor/dialogues/frmrecherch.h"
#include "editor/document/affichage.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace quillet::test {

using Genre = DialoguesScript::Genre;

namespace {

const QString Introuvable = QStringLiteral("Texte introuvable dans la zone de recherche.");

class RechercheTest : public FenetreTest {
protected:
    // What the find dialog showed when it opened.
    struct Ouverture {
        QString texte;
        bool texteSelectionne = false;
        bool casse = false;
        bool curseur = false;
        bool rechercherActif = false;
    };
    Ouverture ouverture;

    // Answers the find dialog once it opens: notes what it shows, then runs
    // `action`, which must close it.
    void quandDialogue(std::function<void(FrmRecherch &)> action) {
        QTimer::singleShot(0, [this, action] {
            auto *dialogue = qobject_cast<FrmRecherch *>(QApplication::activeModalWidget());
            if (!dialogue) {
                ADD_FAILURE() << "the find dialog is not open";
                return;
            }
            const auto *Text1 = dialogue->findChild<QLineEdit *>(QStringLiteral("Text1"));
            ouverture.texte = Text1->text();
            ouverture.texteSelectionne = Text1->selectedText() == Text1->text();
            ouverture.casse = champ<QCheckBox>(*dialogue, "chkCasse")->isChecked();
            ouverture.curseur = champ<QCheckBox>(*dialogue, "chkTotal")->isChecked();
            ouverture.rechercherActif = champ<QPushButton>(*dialogue, "cmdRecherch")->isEnabled();
            action(*dialogue);
            if (dialogue->isVisible()) {
                ADD_FAILURE() << "the find dialog stayed open";
                dialogue->done(QDialog::Rejected);
            }
        });
    }

    template <class T> static T *champ(FrmRecherch &dialogue, const char *nom) {
        return dialogue.findChild<T *>(QString::fromLatin1(nom));
    }

    // Fills the dialog as a user would (the text typed over the previous one,
    // the boxes ticked or not) and presses Enter.
    static std::function<void(FrmRecherch &)> confirmer(const std::string &codes, bool curseur,
                                                        bool casse) {
        return [=](FrmRecherch &dialogue) {
            auto *Text1 = champ<QLineEdit>(dialogue, "Text1");
            Text1->clear();
            // QTest types ASCII only; other characters come as an input method's.
            const QString texte = versAffichage(codes);
            if (std::all_of(texte.begin(), texte.end(), [](QChar c) { return c.unicode() < 128; }))
                QTest::keyClicks(Text1, texte);
            else
                Text1->insert(texte);
            champ<QCheckBox>(dialogue, "chkTotal")->setChecked(curseur);
            champ<QCheckBox>(dialogue, "chkCasse")->setChecked(casse);
            QTest::keyClick(Text1, Qt::Key_Return);
        };
    }

    // Find ("Rechercher...") with the dialog answered so.
    void rechercher(const std::string &codes, bool curseur = false, bool casse = false) {
        quandDialogue(confirmer(codes, curseur, casse));
        fenetre->recherches().mnuEditFind_Click();
    }

    std::pair<int, int> selection() { return {txt().selStart(), txt().selLength()}; }
};

// abc abc: the first, then F3 the second, then F3 the message with the second
// still selected.
TEST_F(RechercheTest, FindNextRunsToTheEndThenSaysSoWithoutWrapping) {
    demarrer();
    txtRemplacer("abc abc");
    txt().setSelStart(7);
    rechercher("abc");
    EXPECT_EQ(selection(), std::make_pair(0, 3));
    EXPECT_TRUE(txt().hasFocus() || !fenetre->isVisible());
    fenetre->recherches().mnuEditFindnext_Click();
    EXPECT_EQ(selection(), std::make_pair(4, 3));
    EXPECT_TRUE(dialogues.boites.empty());
    fenetre->recherches().mnuEditFindnext_Click();
    EXPECT_EQ(dialogues.textes(Genre::Message), QStringList{Introuvable});
    EXPECT_EQ(dialogues.boites.front().titre, QStringLiteral("Quillet"));
    EXPECT_EQ(selection(), std::make_pair(4, 3));
    EXPECT_EQ(fenetre->recherches().recherche().texte, "abc");
}

// From the cursor: what lies wholly before it is not found; a selection that
// is itself a match is found again by Find and skipped by F3.
TEST_F(RechercheTest, FromTheCursor) {
    demarrer();
    txtRemplacer("abc xyz abc");
    txt().setSelStart(5);
    rechercher("xyz", true);
    EXPECT_EQ(dialogues.textes(Genre::Message), QStringList{Introuvable});
    EXPECT_EQ(selection(), std::make_pair(5, 0));

    dialogues.oublier();
    txt().setSelStart(4);
    txt().setSelLength(3);
    rechercher("xyz", true);
    EXPECT_TRUE(dialogues.boites.empty());
    EXPECT_EQ(selection(), std::make_pair(4, 3));
    fenetre->recherches().mnuEditFindnext_Click();
    EXPECT_EQ(dialogues.textes(Genre::Message), QStringList{Introuvable});

    // Without the option the search starts at the top whatever the cursor.
    dialogues.oublier();
    txt().setSelStart(10);
    rechercher("abc", false);
    EXPECT_EQ(selection(), std::make_pair(0, 3));
}

TEST_F(RechercheTest, CaseRule) {
    struct Cas {
        const char *nom;
        std::string texte;
        std::string cherche;
        bool casse;
        int trouve; // -1: the message
    };
    const Cas cas[] = {
        {"capitals found by small letters", "un MOT", "mot", false, 3},
        {"not when case must match", "un MOT", "mot", true, -1},
        {"the same case always", "un MOT", "MOT", true, 3},
        {"E acute capital matches small", "x\xC9t\xC9", "\xE9t\xE9", false, 1},
        {"but not when case must match", "x\xC9t\xC9", "\xE9t\xE9", true, -1},
        {"times sign is no capital", "\xD7", "\xF7", false, -1},
        {"a line end must be in the search text", "ab\r\ncd", "b\r\nc", false, 1},
        {"and a space does not match it", "ab\r\ncd", "b c", false, -1},
    };
    demarrer();
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        dialogues.oublier();
        txtRemplacer(c.texte);
        rechercher(c.cherche, false, c.casse);
        if (c.trouve < 0) {
            EXPECT_EQ(dialogues.textes(Genre::Message), QStringList{Introuvable});
            EXPECT_EQ(selection(), std::make_pair(0, 0));
        } else {
            EXPECT_TRUE(dialogues.boites.empty());
            // The match is exactly as long as the search text.
            EXPECT_EQ(selection(), std::make_pair(c.trouve, int(c.cherche.size())));
        }
    }
}

// F3 with the caret at the end, and a search start beyond the text: the
// message, nothing else.
TEST_F(RechercheTest, SearchFromTheEndFindsNothing) {
    demarrer();
    txtRemplacer("abc");
    rechercher("abc");
    txt().setSelStart(3);
    fenetre->recherches().mnuEditFindnext_Click();
    EXPECT_EQ(dialogues.textes(Genre::Message), QStringList{Introuvable});
    EXPECT_EQ(selection(), std::make_pair(3, 0));
}

// The dialog shows the settings as last confirmed, the text selected; the
// first time it is empty and "Rechercher" disabled until something is typed.
TEST_F(RechercheTest, DialogShowsTheLastSettings) {
    demarrer();
    txtRemplacer("Abc abc");
    quandDialogue([](FrmRecherch &dialogue) {
        auto *Text1 = champ<QLineEdit>(dialogue, "Text1");
        auto *rechercher = champ<QPushButton>(dialogue, "cmdRecherch");
        QTest::keyClick(Text1, Qt::Key_Return); // nothing to look for: Enter does nothing
        EXPECT_TRUE(dialogue.isVisible());
        QTest::keyClicks(Text1, QStringLiteral("abc"));
        EXPECT_TRUE(rechercher->isEnabled());
        Text1->clear();
        EXPECT_FALSE(rechercher->isEnabled());
        QTest::keyClick(Text1, Qt::Key_Return);
        EXPECT_TRUE(dialogue.isVisible());
        QTest::keyClicks(Text1, QStringLiteral("abc"));
        champ<QCheckBox>(dialogue, "chkCasse")->setChecked(true);
        QTest::keyClick(Text1, Qt::Key_Return);
    });
    fenetre->recherches().mnuEditFind_Click();
    EXPECT_EQ(ouverture.texte, QString());
    EXPECT_FALSE(ouverture.casse);
    EXPECT_FALSE(ouverture.curseur);
    EXPECT_FALSE(ouverture.rechercherActif);
    EXPECT_EQ(selection(), std::make_pair(4, 3)); // case must match: not "Abc"

    quandDialogue([](FrmRecherch &dialogue) { dialogue.reject(); });
    fenetre->recherches().mnuEditFind_Click();
    EXPECT_EQ(ouverture.texte, QStringLiteral("abc"));
    EXPECT_TRUE(ouverture.texteSelectionne);
    EXPECT_TRUE(ouverture.casse);
    EXPECT_FALSE(ouverture.curseur);
    EXPECT_TRUE(ouverture.rechercherActif);
}

// "Annuler", Escape and the window frame's close: no search, the selection and
// the settings as they were, even after the dialog's boxes were changed.
TEST_F(RechercheTest, EveryOtherCloseCancels) {
    demarrer();
    txtRemplacer("abc abc");
    rechercher("abc");
    const Recherche avant = fenetre->recherches().recherche();
    const std::pair<const char *, std::function<void(FrmRecherch &)>> fermetures[] = {
        {"Annuler", [](FrmRecherch &d) { champ<QPushButton>(d, "cmdAnnuler")->click(); }},
        {"Escape",
         [](FrmRecherch &d) { QTest::keyClick(champ<QLineEdit>(d, "Text1"), Qt::Key_Escape); }},
        {"frame", [](FrmRecherch &d) { d.close(); }},
    };
    for (const auto &[nom, fermer] : fermetures) {
        SCOPED_TRACE(nom);
        txt().setSelStart(5);
        quandDialogue([fermer](FrmRecherch &dialogue) {
            auto *Text1 = champ<QLineEdit>(dialogue, "Text1");
            Text1->setText(QStringLiteral("bc"));
            champ<QCheckBox>(dialogue, "chkTotal")->setChecked(true);
            fermer(dialogue);
        });
        fenetre->recherches().mnuEditFind_Click();
        EXPECT_EQ(selection(), std::make_pair(5, 0));
        EXPECT_EQ(fenetre->recherches().recherche().texte, avant.texte);
        EXPECT_EQ(fenetre->recherches().recherche().curseur, avant.curseur);
        EXPECT_TRUE(dialogues.boites.empty());
    }
}

// A line end pasted into the search box becomes the CR and LF characters, so
// that a text copied over a line end is found.
TEST_F(RechercheTest, PastedLineEndMatchesALineEnd) {
    demarrer();
    txtRemplacer("un\r\ndeux");
    quandDialogue([](FrmRecherch &dialogue) {
        auto *Text1 = champ<QLineEdit>(dialogue, "Text1");
        QGuiApplication::clipboard()->setText(QStringLiteral("un\nd"));
        Text1->paste();
        EXPECT_EQ(Text1->text(), versAffichage("un\r\nd"));
        QTest::keyClick(Text1, Qt::Key_Return);
    });
    fenetre->recherches().mnuEditFind_Click();
    EXPECT_EQ(fenetre->recherches().recherche().texte, "un\r\nd");
    EXPECT_EQ(selection(), std::make_pair(0, 5));
}

// The shortcuts follow the Edit menu's rule: Ctrl+F needs a text, F3 a text
// and a search text.
TEST_F(RechercheTest, ShortcutsFollowTheRule) {
    demarrer();
    fenetre->show();
    QApplication::setActiveWindow(fenetre.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    txt().setFocus();
    bool ouvert = false;
    QTimer::singleShot(0, [&ouvert] {
        if (auto *dialogue = qobject_cast<FrmRecherch *>(QApplication::activeModalWidget())) {
            ouvert = true;
            dialogue->reject();
        }
    });
    QTest::keyClick(&txt(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(&txt(), Qt::Key_F3);
    QApplication::processEvents(); // the timer would answer a dialog now
    EXPECT_FALSE(ouvert) << "Ctrl+F opened the dialog on an empty text";
    EXPECT_TRUE(dialogues.boites.empty()) << "F3 searched an empty text";

    QTest::keyClicks(&txt(), QStringLiteral("abc abc"));
    QTest::keyClick(&txt(), Qt::Key_F3);
    EXPECT_TRUE(dialogues.boites.empty()) << "F3 searched with no search text";

    quandDialogue(confirmer("abc", false, false));
    QTest::keyClick(&txt(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(selection(), std::make_pair(0, 3));
    // The window is active again once the dialog has gone (the offscreen
    // platform has no window manager to do it).
    QApplication::setActiveWindow(fenetre.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    QTest::keyClick(&txt(), Qt::Key_F3);
    EXPECT_EQ(selection(), std::make_pair(4, 3));
}

} // namespace

} // namespace quillet::test
