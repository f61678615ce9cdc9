// The window's recovery copy: written after a pause in the changes, removed
// when they are saved or dropped, and the texts of windows gone offered at
// start-up.

#include "fenetre.h"

#include "editor/document/recuperation.h"
#include "editor/fenetre/commandes/commandesedition.h"

#include "calcfile/disque.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

namespace quillet::test {
namespace {

// Runs an editing window through typing, saving, New, Quit and restart, then looks in the recovery
// folder to see which copies are there. Some tests shorten the timers and let them fire; the
// others call ecrire() on the window's recovery to get the same result at once. Copies of ended
// windows are planted through a separate Recuperation, and must be in place before demarrer(),
// since the offer is made during start-up. Answers to questions are likewise queued in
// dialogues.reponses before the call that asks them.
class RecuperationFenetre : public FenetreTest {
protected:
    // Asked of the current window at each call, because tests replace it; must not be called
    // between fenetre.reset() and the next demarrer().
    QString copie() { return fenetre->recuperation().copies().cheminCopie(); }
    bool copieEcrite() { return QFileInfo::exists(copie()); }

    // The copy of a window that ended without its Quit, in the state folder.
    QString copieOrpheline(const TexteRecupere &texte) {
        // A local object, so its owner is gone on return while the file stays: that is what makes
        // the copy an orphan another window may take. The path is fetched while the object still
        // lives.
        Recuperation fenetreFinie(Recuperation::dossierParDefaut());
        // An empty string means success, any other text is the failure. EXPECT and not ASSERT,
        // since ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(fenetreFinie.enregistrer(texte), QString());
        return fenetreFinie.cheminCopie();
    }

    static TexteRecupere texteDeCours(const QString &fichier = {}) {
        TexteRecupere texte;
        // The literal is cut after \x8C because a hex escape takes in every hex digit that
        // follows: joined, it would read \x8Ca. The line end and the byte above 0x7F must come
        // back unchanged from the copy.
        texte.texte = "Cours de chimie\r\n\x8C"
                      "a tient ?";
        texte.fichier.typeFichier = calcfile::TypeFichier::TI92Plus;
        texte.fichier.chemin = fichier;
        // Without a path the title keeps its default, as for a text never saved; with one it is
        // the last part of the path, such as chimie.9XT.
        if (!fichier.isEmpty())
            texte.fichier.titre = QFileInfo(fichier).fileName();
        texte.fichier.nomDossier = QStringLiteral("cours");
        texte.fichier.nomVariable = QStringLiteral("chimie");
        return texte;
    }
};

TEST_F(RecuperationFenetre, CopiesTheChangesAPauseAfterTheLastOne) {
    demarrer();
    QTest::keyClicks(&txt(), QStringLiteral("abc"));
    // The folder field counts as a change too and must be in the copy. The variable name is left
    // untouched, hence "untitled" below.
    fenetre->txtPath().setText(QStringLiteral("cours"));
    // A few seconds after the last change, not at every key.
    EXPECT_TRUE(fenetre->recuperation().minuterie().isActive());
    EXPECT_TRUE(fenetre->recuperation().minuterie().isSingleShot());
    EXPECT_GE(fenetre->recuperation().minuterie().interval(), 1000);
    EXPECT_LE(fenetre->recuperation().minuterie().interval(), 5000);
    EXPECT_FALSE(copieEcrite());
    // Done after the interval checks, which it would spoil. The timer fires only while events are
    // processed, so the copy appears during qWaitFor and already holds the "d".
    fenetre->recuperation().minuterie().setInterval(10);
    QTest::keyClicks(&txt(), QStringLiteral("d"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return copieEcrite(); }, 5000));

    // Plays a second window on the same folder: the copy's file exists, yet it is no orphan while
    // its owner lives.
    Recuperation autre(Recuperation::dossierParDefaut());
    EXPECT_TRUE(autre.orphelines().empty()); // this window runs
    std::string raison;
    const auto octets =
        calcfile::lireFichier(QFile::encodeName(copie()).toStdString(), MaxOctetsCopie, &raison);
    ASSERT_TRUE(octets) << raison;
    const auto texte = lireCopie(*octets);
    ASSERT_TRUE(texte);
    EXPECT_EQ(texte->texte, "abcd");
    EXPECT_EQ(texte->fichier.nomDossier, QStringLiteral("cours"));
    EXPECT_EQ(texte->fichier.nomVariable, QStringLiteral("untitled"));
}

TEST_F(RecuperationFenetre, TypingThatNeverPausesIsCopiedAllTheSame) {
    demarrer();
    EXPECT_LE(fenetre->recuperation().echeance().interval(), 60'000);
    // One hour, so the pause timer cannot fire during the test and any copy must come from the
    // deadline timer.
    fenetre->recuperation().minuterie().setInterval(3'600'000);
    fenetre->recuperation().echeance().setInterval(200);
    // Keys come about 30 ms apart against a deadline of 200 ms: a deadline restarted by each key
    // would never fire. The loop ends at the first copy and gives up after 100 keys, some 3
    // seconds.
    for (int touche = 0; touche < 100 && !copieEcrite(); ++touche) {
        QTest::keyClicks(&txt(), QStringLiteral("a"));
        QTest::qWait(30);
    }
    EXPECT_TRUE(copieEcrite());
}

TEST_F(RecuperationFenetre, TheCopyGoesWhenTheChangesAreSavedOrDropped) {
    // An empty list of answers means the command should ask nothing. A cancelled command leaves
    // the changes unsaved, so its copy has to stay.
    const struct {
        const char *nom;
        std::function<void(FrmMain &)> commande;
        std::deque<Dialogues::Reponse> reponses;
        bool copieRestante;
    } cas[] = {
        {"save", [](FrmMain &f) { f.fichiers().enregistrer(); }, {}, false},
        {"undone back to the file", [](FrmMain &f) { f.edition().mnuEditUndo_Click(); }, {}, false},
        {"New, changes dropped",
         [](FrmMain &f) { f.fichiers().nouveau(); },
         {Dialogues::Reponse::Non},
         false},
        {"New, cancelled",
         [](FrmMain &f) { f.fichiers().nouveau(); },
         {Dialogues::Reponse::Annuler},
         true},
        {"Quit, changes dropped",
         [](FrmMain &f) { f.mnuFileQuit_Click(); },
         {Dialogues::Reponse::Non},
         false},
        {"Quit, cancelled",
         [](FrmMain &f) { f.mnuFileQuit_Click(); },
         {Dialogues::Reponse::Annuler},
         true},
        {"Quit, saved",
         [](FrmMain &f) { f.mnuFileQuit_Click(); },
         {Dialogues::Reponse::Oui},
         false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        // Written afresh for each case, because the cases that save change the file on disk.
        const QString fichier = chemin(QStringLiteral("cours.89T"));
        ecrire(fichier, fichierTI(calcfile::TypeFichier::TI89, "avant\r\n"));
        demarrer(fichier);
        QTest::keyClicks(&txt(), QStringLiteral("x"));
        fenetre->recuperation().ecrire();
        ASSERT_TRUE(copieEcrite());
        dialogues.reponses = c.reponses;
        c.commande(*fenetre);
        EXPECT_EQ(copieEcrite(), c.copieRestante);
        EXPECT_TRUE(dialogues.toutRepondu());
        // A pause afterwards brings back no copy of a text saved or dropped.
        fenetre->recuperation().ecrire();
        EXPECT_EQ(copieEcrite(), c.copieRestante);
        // The cancelled cases still have a copy here. Left in place, it would be offered at the
        // next demarrer() and upset the answers scripted for that case.
        fenetre->recuperation().copies().effacer();
    }
}

TEST_F(RecuperationFenetre, AnEmptyTextNeedsNoCopy) {
    demarrer();
    QTest::keyClicks(&txt(), QStringLiteral("a"));
    fenetre->recuperation().ecrire();
    ASSERT_TRUE(copieEcrite());
    // Writing nothing would not be enough: the copy holding "a" is already on disk and has to be
    // removed.
    QTest::keyClick(&txt(), Qt::Key_Backspace);
    fenetre->recuperation().ecrire();
    EXPECT_FALSE(copieEcrite());
}

TEST_F(RecuperationFenetre, RestoresATextAsItWas) {
    const QString cheminFichier = chemin(QStringLiteral("chimie.9XT"));
    // No file is created at this path, so the title, type and names checked below can come from
    // the copy alone.
    const TexteRecupere texte = texteDeCours(cheminFichier);
    const QString orpheline = copieOrpheline(texte);
    dialogues.reponses = {Dialogues::Reponse::Oui};
    demarrer();

    ASSERT_EQ(dialogues.nombre(DialoguesScript::Genre::Question), 1);
    const QString question = dialogues.textes(DialoguesScript::Genre::Question).front();
    EXPECT_TRUE(question.contains(QStringLiteral("« chimie.9XT »"))) << question.toStdString();
    EXPECT_TRUE(question.contains(cheminFichier));
    EXPECT_TRUE(question.contains(QStringLiteral("Cours de chimie")));
    EXPECT_EQ(txtCodes(), texte.texte);
    // The restored text is not in its file yet, so it counts as changed and the title carries the
    // star.
    EXPECT_TRUE(modifie());
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Quillet - [chimie.9XT]*"));
    EXPECT_EQ(fichier(), texte.fichier);
    EXPECT_EQ(fenetre->txtPath().text(), QStringLiteral("cours"));
    EXPECT_EQ(fenetre->txtFile().text(), QStringLiteral("chimie"));
    // The text is this window's copy now; the old one is gone.
    EXPECT_FALSE(QFileInfo::exists(orpheline));
    // Nothing waits for a pause here: the window must have a copy of its own as soon as start-up
    // returns.
    EXPECT_TRUE(copieEcrite());
    EXPECT_TRUE(fenetresLancees.empty());

    // Saved where it belongs, it is the file it was meant to be.
    fenetre->fichiers().enregistrer();
    EXPECT_FALSE(copieEcrite());
    EXPECT_EQ(lire(cheminFichier),
              fichierTI(calcfile::TypeFichier::TI92Plus, texte.texte, "cours", "chimie"));
}

TEST_F(RecuperationFenetre, DiscardsOrKeepsATextAsAnswered) {
    const QString orpheline = copieOrpheline(texteDeCours());
    // Cancelled: kept, and offered again at the next start.
    dialogues.reponses = {Dialogues::Reponse::Annuler};
    demarrer();
    EXPECT_TRUE(QFileInfo::exists(orpheline));
    EXPECT_EQ(txtCodes(), "");
    EXPECT_FALSE(modifie());
    // Ends the first window before the next starts, so that the copy has no living owner that
    // could claim it.
    fenetre.reset();

    dialogues.reponses = {Dialogues::Reponse::Non};
    demarrer();
    // The count runs over the whole test, as the script outlives the windows: one question from
    // each of the two starts.
    EXPECT_EQ(dialogues.nombre(DialoguesScript::Genre::Question), 2);
    EXPECT_FALSE(QFileInfo::exists(orpheline));
    EXPECT_EQ(txtCodes(), "");
    EXPECT_FALSE(modifie());
    fenetre.reset();

    demarrer(); // nothing left to offer
    EXPECT_EQ(dialogues.nombre(DialoguesScript::Genre::Question), 2);
}

TEST_F(RecuperationFenetre, ASecondTextAndTheFileNamedGoToOtherWindows) {
    TexteRecupere premier = texteDeCours();
    premier.texte = "premier";
    TexteRecupere second = texteDeCours();
    second.texte = "second";
    copieOrpheline(premier);
    const QString secondeCopie = copieOrpheline(second);
    QFile date(secondeCopie);
    ASSERT_TRUE(date.open(QIODevice::ReadWrite));
    // Two copies written moments apart could bear the same time. Putting the second 60 seconds
    // ahead settles the order, the older text being offered first. ReadWrite keeps the contents,
    // which WriteOnly would truncate.
    date.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    date.close();
    const QString fichier = chemin(QStringLiteral("autre.89T"));
    ecrire(fichier, fichierTI(calcfile::TypeFichier::TI89, "autre"));

    dialogues.reponses = {Dialogues::Reponse::Oui};
    demarrer(fichier);
    EXPECT_EQ(dialogues.nombre(DialoguesScript::Genre::Question), 1);
    EXPECT_EQ(txtCodes(), "premier");
    // The second is left for the next window, which the program starts.
    EXPECT_TRUE(QFileInfo::exists(secondeCopie));
    // The restored text takes this window, so the file named goes to a second one; the start
    // without arguments is for the text still waiting.
    EXPECT_EQ(fenetresLancees, (std::vector<QStringList>{{fichier}, {}}));
    // Stands in for that next window. It finds one orphan and not two, since the first text now
    // belongs to the running window.
    Recuperation suivante(Recuperation::dossierParDefaut());
    const auto restantes = suivante.orphelines();
    ASSERT_EQ(restantes.size(), 1u);
    EXPECT_EQ(restantes[0].texte.texte, "second");
}

TEST_F(RecuperationFenetre, NeverOffersTheTextOfAWindowThatRuns) {
    demarrer();
    QTest::keyClicks(&txt(), QStringLiteral("a moi"));
    fenetre->recuperation().ecrire();
    ASSERT_TRUE(copieEcrite());

    // A script of its own keeps the second window's boxes apart from those of the first, while
    // both share the settings and the recovery folder.
    DialoguesScript autresDialogues;
    FrmMain autre(autresDialogues, reglages);
    // Set before demarrer(), because start-up is when other windows are launched.
    autre.recuperation().lancerFenetre = [](const QStringList &) {
        ADD_FAILURE() << "window started";
    };
    autre.demarrer({});
    EXPECT_TRUE(autresDialogues.boites.empty());
    EXPECT_TRUE(copieEcrite());
    // Nor does it remove it when its own changes go.
    QTest::keyClicks(&autre.txt(), QStringLiteral("b"));
    autre.recuperation().ecrire();
    autresDialogues.reponses = {Dialogues::Reponse::Non};
    autre.fichiers().nouveau();
    EXPECT_TRUE(copieEcrite());
    // Two windows on one folder must have different copy paths, or one would overwrite or remove
    // the other's text.
    EXPECT_NE(autre.recuperation().copies().cheminCopie(), copie());
}

TEST_F(RecuperationFenetre, SaysADamagedCopyIsSetAside) {
    const QString dossierCopies = Recuperation::dossierParDefaut();
    ASSERT_TRUE(QDir().mkpath(dossierCopies));
    // A proper first line followed by a type that cannot be read. The literal is cut after \xA9
    // because the "c" of "cup" is a hex digit and would join the escape.
    ecrire(dossierCopies + "/ancienne.copie", "Quillet : copie de r\xC3\xA9"
                                              "cup\xC3\xA9ration 1\ntype 9");
    demarrer();
    // A message and not a question, as there is no text to restore or refuse.
    ASSERT_EQ(dialogues.nombre(DialoguesScript::Genre::Message), 1);
    EXPECT_EQ(dialogues.boites.front().icone, Dialogues::Icone::Avertissement);
    EXPECT_TRUE(dialogues.boites.front().texte.contains(QStringLiteral("mise de côté")));
    EXPECT_TRUE(QFileInfo::exists(dossierCopies + "/ancienne.endommagee"));
    EXPECT_EQ(txtCodes(), "");
}

} // namespace
} // namespace quillet::test
