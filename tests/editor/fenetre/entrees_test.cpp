// Every way text comes into the editor (typing, paste, drop, opening a UTF-8
// plain text) takes the characters that no calculator code shows through one
// table, and says each change: on the status bar for a few characters, in a
// message that lists them for many.

#include "fenetre.h"

#include "editor/fenetre/commandes/commandesedition.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>

namespace quillet::test {

using Genre = DialoguesScript::Genre;

namespace {

struct CasEntree {
    const char *nom;
    QString texte;
    std::string codes;
    QString barre;   // the status bar after a paste, a drop or an opening
    QString message; // the list in a message box, when one is shown
};

const CasEntree CasEntrees[] = {
    {"phrase", QStringLiteral("l’élève ; “citation” — œuvre ; 5 €"),
     "l'\xE9l\xE8ve ; \"citation\" - oeuvre ; 5 ?",
     QStringLiteral("6 caractères remplacés : ’ → ' (1), …"),
     QStringLiteral("6 caractères remplacés :\n’ → ' (1)\n“ → \" (1)\n” → \" (1)\n— → - (1)\n"
                    "œ → oe (1)\n€ → ? (1)")},
    {"apostrophes", QStringLiteral("l’a ’b’"), "l'a 'b'",
     QStringLiteral("3 caractères remplacés : ’ → ' (3)"), QString()},
    {"gardes", QStringLiteral("« oui » … a\u00A0b"), "\xAB oui \xBB \xA0 a b",
     QStringLiteral("1 caractère remplacé : espace insécable → espace (1)"), QString()},
    {"horsPlan", QStringLiteral("a😀b"), "a?b", QStringLiteral("1 caractère remplacé : 😀 → ? (1)"),
     QString()},
};

class EntreesTest : public FenetreTest, public ::testing::WithParamInterface<CasEntree> {
protected:
    void SetUp() override {
        QGuiApplication::clipboard()->clear();
        demarrer();
    }

    QString barre() { return fenetre->statusBar()->currentMessage(); }

    void verifier(const std::string &codes) {
        const CasEntree &c = GetParam();
        EXPECT_EQ(txtCodes(), codes);
        EXPECT_EQ(barre(), c.barre);
        if (c.message.isEmpty()) {
            EXPECT_EQ(dialogues.nombre(Genre::Message), 0);
        } else {
            EXPECT_EQ(dialogues.textes(Genre::Message), QStringList{c.message});
        }
    }
};

TEST_P(EntreesTest, Paste) {
    QGuiApplication::clipboard()->setText(GetParam().texte);
    fenetre->edition().mnuEditPaste_Click();
    verifier(GetParam().codes);
    // One step of the history takes the whole paste away.
    fenetre->edition().mnuEditUndo_Click();
    EXPECT_EQ(txtCodes(), "");
}

TEST_P(EntreesTest, Drop) {
    QMimeData donnees;
    donnees.setText(GetParam().texte);
    const QPoint point = txt().cursorRect(txt().textCursor()).center();
    QDragEnterEvent entree(point, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(txt().viewport(), &entree);
    QDragMoveEvent deplacement(point, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(txt().viewport(), &deplacement);
    QDropEvent depot(point, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(txt().viewport(), &depot);
    verifier(GetParam().codes);
}

// A UTF-8 plain text holding such characters opens, changed as the report
// says: the document differs from its file, so it is modified.
TEST_P(EntreesTest, OpenPlainText) {
    const QString fichier = chemin(QStringLiteral("texte.txt"));
    ecrire(fichier, GetParam().texte.toStdString());
    fenetre->fichiers().ouvrirFichier(fichier);
    verifier(GetParam().codes);
    EXPECT_TRUE(modifie());
    EXPECT_EQ(fichier, fenetre->fichierCourant().chemin);
}

// Typed one key at a time, each key says its own change.
TEST_P(EntreesTest, Typing) {
    const QString &texte = GetParam().texte;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const qsizetype n = texte.at(i).isHighSurrogate() ? 2 : 1; // one key a character
        QTest::sendKeyEvent(QTest::Click, &txt(), Qt::Key_unknown, texte.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
    EXPECT_EQ(txtCodes(), GetParam().codes);
    EXPECT_EQ(dialogues.nombre(Genre::Message), 0);
    EXPECT_TRUE(barre().startsWith(QStringLiteral("1 caractère remplacé : ")))
        << barre().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Entrees, EntreesTest, ::testing::ValuesIn(CasEntrees),
                         [](const auto &info) { return std::string(info.param.nom); });

class EntreesFenetreTest : public FenetreTest {};

TEST_F(EntreesFenetreTest, PlainTextOfTheCalculatorsOwnCharactersOpensUnchanged) {
    demarrer();
    const QString fichier = chemin(QStringLiteral("propre.txt"));
    ecrire(fichier, "« Théorème » … π\n");
    fenetre->fichiers().ouvrirFichier(fichier);
    EXPECT_EQ(txtCodes(), "\xAB Th\xE9or\xE8me \xBB \xA0 \x8C\r\n");
    EXPECT_FALSE(modifie());
    EXPECT_EQ(dialogues.nombre(Genre::Message), 0);
}

} // namespace
} // namespace quillet::test
