// The document: its history (undo and redo step by step, the modified state
// following it), the colours that follow the text as it is typed, and the
// file service without any window.

#include "fenetre.h"

#include "editor/document/document.h"
#include "editor/document/fichiers.h"

#include "markup/tags.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

namespace {

// The history as a table: each step an action, then the text and the
// modified state expected after it.
TEST_F(FenetreTest, HistoryGoesBackAndForthStepByStep) {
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
            fenetre->mnuFileSave_Click();
            break;
        }
        EXPECT_EQ(txt().text(), etape.attendu);
        EXPECT_EQ(document.modifie(), etape.modifie);
        EXPECT_EQ(fenetre->windowTitle(), etape.modifie ? QStringLiteral("Quillet - [cours.89t]*")
                                                        : QStringLiteral("Quillet - [cours.89t]"))
            << "the caption's mark";
        EXPECT_EQ(document.annulable(), etape.annulable);
        EXPECT_EQ(document.retablissable(), etape.retablissable);
    }
}

// Ctrl+Shift+Z redoes as Ctrl+Y does.
TEST_F(FenetreTest, BothRedoKeysRedo) {
    demarrer();
    fenetre->show();
    txt().setFocus();
    QTest::keyClicks(&txt(), QStringLiteral("abc"));
    QTest::keyClick(&txt(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(txt().text(), "");
    QTest::keyClick(&txt(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(txt().text(), "abc");
}

// The trap of the one-step undo: right after an opening, Undo has nothing to
// take back, and Save writes the file's own text again.
TEST_F(FenetreTest, UndoRightAfterOpeningThenSaveLeavesTheFileAsItWas) {
    const std::string octets = fichierTI(calcfile::TypeFichier::TI92Plus, "&Ltexte\r\nsuite");
    const QString cours = chemin(QStringLiteral("cours.9xt"));
    ecrire(cours, octets);
    demarrer(cours);
    fenetre->show();
    txt().setFocus();
    QTest::keyClick(&txt(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(txt().text(), "&Ltexte\r\nsuite");
    QTest::keyClick(fenetre.get(), Qt::Key_S, Qt::ControlModifier);
    fenetre->mnuFileSave_Click();
    EXPECT_EQ(lire(cours), octets);
    EXPECT_FALSE(fenetre->document().modifie());
}

// Tags typed by hand take, at once, the colours that the same text takes
// when it is opened.
TEST_F(FenetreTest, TypedTagsAreColouredAsAtOpening) {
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
        const TexteColore ouvert = txt().textColore();
        ASSERT_EQ(ouvert.codes, texte);
        fenetre->mnuFileNew_Click();
        fenetre->show();
        txt().setFocus();
        for (const char code : std::string(texte)) {
            if (code == '\x0c')
                fenetre->mnuToolsInsertbp_Click();
            else
                QTest::keyClicks(&txt(), QString(QChar(code)));
        }
        EXPECT_EQ(txt().textColore(), ouvert);
        fenetre.reset();
    }
}

// The colours come from the text alone, and follow the settings at once.
TEST(Coloration, ColoursOfATextAndTheirChange) {
    Document document;
    document.setCouleurs({1, 2, 3});
    document.charger("\x0c&Lx #Uy\r\n\x0cz&");
    EXPECT_EQ(document.couleursAffichees(0, document.longueur()),
              couleursDe(document.codes(), {1, 2, 3}));
    EXPECT_EQ(couleursDe("\x0c&Lx #Uy\r\n\x0cz&", {1, 2, 3}),
              (std::vector<std::uint32_t>{3, 2, 2, 0, 0, 1, 1, 0, 0, 0, 3, 0, 0}));
    document.setCouleurs({4, 5, 6});
    EXPECT_EQ(document.couleursAffichees(0, document.longueur()),
              couleursDe(document.codes(), {4, 5, 6}));
    EXPECT_FALSE(document.annulable()) << "colours are no step of the history";
    EXPECT_FALSE(document.modifie());
}

// A program's own edit of several pieces is one step.
TEST(Historique, AnEditOfSeveralPiecesIsOneStep) {
    Document document;
    document.charger("un deux");
    QSignalSpy tailles(&document, &Document::tailleChangee);
    document.modifier({{3, 0, "#U"}, {9, 0, "#U"}});
    EXPECT_EQ(document.codes(), "un #Udeux#U");
    ASSERT_FALSE(tailles.isEmpty());
    EXPECT_EQ(tailles.last().at(0).value<std::size_t>(), std::size_t(11 + 7));
    EXPECT_TRUE(document.modifie());
    document.annuler();
    EXPECT_EQ(document.codes(), "un deux");
    EXPECT_FALSE(document.modifie());
    EXPECT_FALSE(document.annulable());
}

// The file service, without a window: open, save, and each refusal.
TEST_F(FenetreTest, FileServiceOpensSavesAndRefuses) {
    const QString cours = chemin(QStringLiteral("cours.89t"));
    ecrire(cours, fichierTI(calcfile::TypeFichier::TI89, "abc", "dossier", "var"));
    const Ouverture ouverture = lireFichier(cours);
    ASSERT_TRUE(ouverture.ok);
    EXPECT_EQ(ouverture.texte, "abc");
    EXPECT_EQ(ouverture.fichier.nomDossier, QStringLiteral("dossier"));
    EXPECT_EQ(ouverture.fichier.nomVariable, QStringLiteral("var"));
    EXPECT_EQ(ouverture.fichier.titre, QStringLiteral("cours.89t"));

    FichierCourant copie = ouverture.fichier;
    copie.chemin = chemin(QStringLiteral("copie.89t"));
    EXPECT_EQ(ecrireFichier("abc", copie), QString());
    EXPECT_EQ(lire(copie.chemin), lire(cours));

    const QString absent = chemin(QStringLiteral("absent.89t"));
    const QString damaged = chemin(QStringLiteral("abime.89t"));
    ecrire(damaged, "**TI89**");
    // What the system refuses comes with its reason; a file read but refused
    // has the reader's reason before.
    const struct {
        QString chemin;
        QString raison;
    } refus[] = {
        {absent, QStringLiteral(" (Aucun fichier ou dossier de ce nom)")},
        {damaged, {}},
        {dossier.path(), QStringLiteral(" (C'est un dossier)")},
        {chemin(QStringLiteral("cours.89t/x.89t")),
         QStringLiteral(" (Un élément du chemin n'est pas un dossier)")},
    };
    for (const auto &r : refus) {
        SCOPED_TRACE(r.chemin.toStdString());
        const Ouverture ouvert = lireFichier(r.chemin);
        EXPECT_FALSE(ouvert.ok);
        ASSERT_FALSE(ouvert.raisons.isEmpty());
        EXPECT_EQ(ouvert.raisons.last(),
                  QStringLiteral("Erreur lors de l'ouverture du fichier : ") + r.chemin + r.raison);
        EXPECT_EQ(ouvert.raisons.size(), r.raison.isEmpty() ? 2 : 1);
    }
    FichierCourant impossible = copie;
    impossible.chemin = chemin(QStringLiteral("absent/dossier/x.89t"));
    EXPECT_EQ(ecrireFichier("abc", impossible),
              QStringLiteral("Erreur lors de l'écriture du fichier : ") + impossible.chemin +
                  QStringLiteral(" (Aucun fichier ou dossier de ce nom)"));
    // Plain text is written whatever its length.
    FichierCourant texte = copie;
    texte.typeFichier = calcfile::TypeFichier::Texte;
    texte.chemin = chemin(QStringLiteral("long.txt"));
    EXPECT_EQ(ecrireFichier(std::string(70000, 'x'), texte), QString());
    EXPECT_EQ(lire(texte.chemin), std::string(70000, 'x'));
}

} // namespace
