// The document's history as the window's keys and menus walk it (undo and
// redo step by step, the modified state and the caption following), and the
// colours that tags take as they are typed in the text area.

#include "fenetre.h"

#include "editor/document/document.h"
#include "editor/fenetre/commandes/commandesbalises.h"

#include <QTest>

namespace quillet::test {

namespace {

class HistoriqueTest : public FenetreTest {};

// The history as a table: each step an action, then the text and the
// modified state expected after it.
TEST_F(HistoriqueTest, HistoryGoesBackAndForthStepByStep) {
    const std::string texte = fichierTI(calcfile::TypeFichier::TI89, "ouvert ");
    const QString cours = chemin(QStringLiteral("cours.89t"));
    ecrire(cours, texte);
    demarrer(cours);
    fenetre->show();
    txt().setFocus();
    txt().setSelStart(7);
    Document &document = fenetre->document();
    EXPECT_FALSE(document.annulable()) << "an opening leaves nothing to undo";

    enum class Action { Mot, Annuler, Retablir, Enregistrer };
    const auto taper = [&](const char *mot) { QTest::keyClicks(&txt(), QString::fromLatin1(mot)); };
    const struct {
        Action action;
        const char *mot;
        const char *attendu;
        bool modifie;
        bool annulable;
        bool retablissable;
    } etapes[] = {
        {Action::Mot, "un ", "ouvert un ", true, true, false},
        {Action::Mot, "deux ", "ouvert un deux ", true, true, false},
        {Action::Annuler, nullptr, "ouvert un ", true, true, true},
        {Action::Annuler, nullptr, "ouvert ", false, false, true},
        {Action::Annuler, nullptr, "ouvert ", false, false, true}, // no further
        {Action::Retablir, nullptr, "ouvert un ", true, true, true},
        {Action::Retablir, nullptr, "ouvert un deux ", true, true, false},
        {Action::Retablir, nullptr, "ouvert un deux ", true, true, false}, // the end
        {Action::Enregistrer, nullptr, "ouvert un deux ", false, true, false},
        {Action::Annuler, nullptr, "ouvert un ", true, true, true},
        {Action::Retablir, nullptr, "ouvert un deux ", false, true, false}, // the saved state
        {Action::Annuler, nullptr, "ouvert un ", true, true, true},
        {Action::Mot, "x", "ouvert un x", true, true, false}, // a new edit clears the redo
    };
    int numero = 0;
    for (const auto &etape : etapes) {
        SCOPED_TRACE(numero++);
        switch (etape.action) {
        case Action::Mot:
            taper(etape.mot);
            break;
        case Action::Annuler:
            QTest::keyClick(&txt(), Qt::Key_Z, Qt::ControlModifier);
            break;
        case Action::Retablir:
            QTest::keyClick(&txt(), Qt::Key_Y, Qt::ControlModifier);
            break;
        case Action::Enregistrer:
            fenetre->fichiers().enregistrer();
            break;
        }
        EXPECT_EQ(txtCodes(), etape.attendu);
        EXPECT_EQ(document.modifie(), etape.modifie);
        EXPECT_EQ(fenetre->windowTitle(), etape.modifie ? QStringLiteral("Quillet - [cours.89t]*")
                                                        : QStringLiteral("Quillet - [cours.89t]"))
            << "the caption's mark";
        EXPECT_EQ(document.annulable(), etape.annulable);
        EXPECT_EQ(document.retablissable(), etape.retablissable);
    }
}

// Ctrl+Shift+Z redoes as Ctrl+Y does.
TEST_F(HistoriqueTest, BothRedoKeysRedo) {
    demarrer();
    fenetre->show();
    txt().setFocus();
    QTest::keyClicks(&txt(), QStringLiteral("abc"));
    QTest::keyClick(&txt(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(txtCodes(), "");
    QTest::keyClick(&txt(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(txtCodes(), "abc");
}

// The trap of the one-step undo: right after an opening, Undo has nothing to
// take back, and Save writes the file's own text again.
TEST_F(HistoriqueTest, UndoRightAfterOpeningThenSaveLeavesTheFileAsItWas) {
    const std::string octets = fichierTI(calcfile::TypeFichier::TI92Plus, "&Ltexte\r\nsuite");
    const QString cours = chemin(QStringLiteral("cours.9xt"));
    ecrire(cours, octets);
    demarrer(cours);
    fenetre->show();
    txt().setFocus();
    QTest::keyClick(&txt(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(txtCodes(), "&Ltexte\r\nsuite");
    QTest::keyClick(fenetre.get(), Qt::Key_S, Qt::ControlModifier);
    fenetre->fichiers().enregistrer();
    EXPECT_EQ(lire(cours), octets);
    EXPECT_FALSE(fenetre->document().modifie());
}

// Tags typed by hand take, at once, the colours that the same text takes
// when it is opened.
TEST_F(HistoriqueTest, TypedTagsAreColouredAsAtOpening) {
    const char *const textes[] = {"&Ltitre",
                                  "#Ugras#U fin",
                                  "a&&Lb",
                                  "&",
                                  "\x0c"
                                  "signet",
                                  "#2&C#3"};
    for (const char *texte : textes) {
        SCOPED_TRACE(texte);
        const QString fichierTexte = chemin(QStringLiteral("texte.89t"));
        ecrire(fichierTexte, fichierTI(calcfile::TypeFichier::TI89, texte));
        demarrer(fichierTexte);
        const TexteColore ouvert = txtColore();
        ASSERT_EQ(ouvert.codes, texte);
        fenetre->fichiers().nouveau();
        fenetre->show();
        txt().setFocus();
        for (const char code : std::string(texte)) {
            if (code == '\x0c')
                fenetre->balises().mnuToolsInsertbp_Click();
            else
                QTest::keyClicks(&txt(), QString(QChar(code)));
        }
        EXPECT_EQ(txtColore(), ouvert);
        fenetre.reset();
    }
}

} // namespace

} // namespace quillet::test
