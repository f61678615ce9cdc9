// Text from other writing tools in the real window: the formatted paste (one
// undo step, what was left out on the status bar) and the plain one, the
// import of a Markdown file as a new document, the check pane following the
// text, and the export of a long text in parts.

#include "fenetre.h"

#include "calcfile/groupe.h"
#include "editor/fenetre/commandes/commandeexportparties.h"
#include "editor/fenetre/commandes/commandesedition.h"
#include "editor/fenetre/commandes/commandesimport.h"
#include "editor/fenetre/commandes/commandeverification.h"
#include "editor/fenetre/commandes/conversionenfond.h"
#include "editor/fenetre/panneauverification.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace quillet::test {

namespace {

// The tests drive the real window: text goes onto the clipboard or into a file, a menu command
// runs, then the text's codes, the status bar and the dialogs are checked. Dialogs are scripted,
// so a test must queue its files and answers in dialogues before the command that asks for them;
// toutRepondu() then tells that none was left over.
class ImportTest : public FenetreTest {
protected:
    // The clipboard belongs to the whole process, so what one test copied would still be there for
    // the next.
    void SetUp() override { QGuiApplication::clipboard()->clear(); }

    // Puts both forms of one copy on the clipboard: the formatted paste works from the HTML,
    // Ctrl+Maj+V from the plain text.
    void copierHtml(const QString &html, const QString &texte) {
        auto *donnees = new QMimeData;
        donnees->setHtml(html);
        donnees->setText(texte);
        // The clipboard takes ownership of donnees, which must be neither deleted nor used again
        // here.
        QGuiApplication::clipboard()->setMimeData(donnees);
    }

    // Reads the list afresh at each call, so a test sees what the pane shows after its last
    // action. The window must have been started first.
    QStringList entrees() {
        QStringList e;
        QListWidget &liste = fenetre->verification().panneau().liste();
        for (int i = 0; i < liste.count(); ++i)
            e << liste.item(i)->text();
        return e;
    }
};

TEST_F(ImportTest, PasteTurnsHtmlIntoMarkupInOneUndoStep) {
    demarrer();
    txtRemplacer("avant ");
    txt().setSelStart(6);
    copierHtml(QStringLiteral("<h1>Chapitre</h1><p>un <u>mot</u> à 5 €</p>"),
               QStringLiteral("Chapitre\nun mot à 5 €"));
    fenetre->edition().mnuEditPaste_Click();
    // The codes are Latin-1 here: à has one (E0) and stays, € has none and becomes "?", which the
    // status bar then counts.
    EXPECT_EQ(txtCodes(), "avant \f&L#3#UChapitre#U#2\r\nun #Umot#U \xE0 5 ?");
    EXPECT_EQ(txt().selStart(), txt().longueur());
    EXPECT_EQ(fenetre->statusBar()->currentMessage(),
              QStringLiteral("1 caractère remplacé : € → ? (1)."));
    fenetre->edition().mnuEditUndo_Click();
    // A single Undo takes back title, paragraph and replacement together.
    EXPECT_EQ(txtCodes(), "avant ");

    // Ctrl+Maj+V: the plain text (a character no code shows becomes "?").
    txt().setSelStart(6);
    fenetre->importations().mnuEditPastetext_Click();
    EXPECT_EQ(txtCodes(), "avant Chapitre\r\nun mot \xE0 5 ?");
}

// The title goes into the user's style at an offset counted from the style's end: "\f&C#3#2" has 7
// codes, so an offset of 2 puts "Un" after the fifth, between "#3" and "#2".
TEST_F(ImportTest, TheTitleStylesAreTheUsersOwn) {
    reglages.ecrireTexteStyle(1, "\f&C#3#2");
    reglages.ecrireRetraitStyle(1, 2);
    demarrer();
    copierHtml(QStringLiteral("<h1>Un</h1>"), QStringLiteral("Un"));
    fenetre->edition().mnuEditPaste_Click();
    EXPECT_EQ(txtCodes(), "\f&C#3Un#2");
}

TEST_F(ImportTest, ImportOpensAMarkdownFileAsANewUntitledDocument) {
    ecrire(chemin(QStringLiteral("cours.md")), "# Chapitre\n\n- un\n- deux\n");
    demarrer();
    txtRemplacer("ancien");
    dialogues.reponses.push_back(Dialogues::Reponse::Non); // the changes are not saved
    dialogues.fichiers.push_back({chemin(QStringLiteral("cours.md")), 0});
    fenetre->importations().mnuFileImport_Click();
    EXPECT_EQ(txtCodes(), "#W\r\n\f&L#3#UChapitre#U#2\r\n&,\x7F un\r\n&,\x7F deux");
    // The new document keeps no path to the Markdown file and counts as modified, since its text
    // is saved nowhere yet.
    EXPECT_TRUE(fichier().chemin.isEmpty());
    EXPECT_TRUE(modifie());
    EXPECT_EQ(fenetre->statusBar()->currentMessage(), QStringLiteral("Importé : cours.md"));
    EXPECT_TRUE(dialogues.toutRepondu());
}

// A file that is no regular file (a named pipe, a link onto /dev/zero) is
// refused with its reason at once; the text in the window stays.
TEST_F(ImportTest, ImportRefusesWhatIsNoFile) {
    // Opening a pipe that has no writer blocks, so an import that simply opened it would hang the
    // test instead of failing it.
    const QString tube = chemin(QStringLiteral("tube.md"));
    ASSERT_EQ(::mkfifo(tube.toLocal8Bit().constData(), 0600), 0);
    const QString zero = chemin(QStringLiteral("zero.html"));
    // Reading /dev/zero never reaches an end; the link also shows that the target is what gets
    // judged, not the link's name.
    ASSERT_EQ(::symlink("/dev/zero", zero.toLocal8Bit().constData()), 0);
    const QString grand = chemin(QStringLiteral("grand.html"));
    // One byte over the limit: 64 MiB is 67,108,864 bytes, the file has 67,108,865.
    ecrire(grand, std::string((64 << 20) + 1, ' '));
    demarrer();
    const struct {
        QString chemin;
        QString message;
    } cas[] = {
        {tube, QStringLiteral("Erreur lors de l'ouverture du fichier : ") + tube +
                   QStringLiteral(" (Ce n'est pas un fichier ordinaire)")},
        {zero, QStringLiteral("Erreur lors de l'ouverture du fichier : ") + zero +
                   QStringLiteral(" (Ce n'est pas un fichier ordinaire)")},
        {grand, QStringLiteral("Fichier trop volumineux : %1 fait %2 octets, pour %3 au plus.")
                    .arg(grand, QLocale().toString(qulonglong(QFileInfo(grand).size())),
                         QLocale().toString(qulonglong(64) << 20))},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.chemin.toStdString());
        txtRemplacer("gard\xE9");
        // Marked as saved, the text raises no question about unsaved changes, so the file choice
        // is the only dialog to script.
        fenetre->document().marquerEnregistre();
        dialogues.fichiers.push_back({c.chemin, 0});
        fenetre->importations().mnuFileImport_Click();
        ASSERT_FALSE(dialogues.boites.empty());
        EXPECT_EQ(dialogues.boites.back().texte, c.message);
        EXPECT_EQ(txtCodes(), "gard\xE9");
        EXPECT_TRUE(dialogues.toutRepondu());
    }
}

// Pasted HTML that names local resources: none is read, each is counted.
TEST_F(ImportTest, PasteLoadsNothingThePageNames) {
    const QString tube = chemin(QStringLiteral("tube"));
    ASSERT_EQ(::mkfifo(tube.toLocal8Bit().constData(), 0600), 0);
    demarrer();
    for (const QString &ressource : {tube, QStringLiteral("/dev/zero")}) {
        txtRemplacer("");
        // arg() replaces every %1, so the resource is named four times: by a div's background, a
        // table's background, an @import and an image. That gives the 1 image and 3 backgrounds or
        // style sheets counted below.
        copierHtml(QStringLiteral("<div style=\"background-image:url(%1)\">a</div>"
                                  "<table background='%1'><tr><td>b</td></tr></table>"
                                  "<style>@import url(%1);</style><img src='%1'>")
                       .arg(ressource),
                   QStringLiteral("a b"));
        fenetre->edition().mnuEditPaste_Click();
        EXPECT_EQ(txtCodes(), "a\r\nb\r\n[image]");
        EXPECT_EQ(fenetre->statusBar()->currentMessage(),
                  QStringLiteral("1 image non chargée ; 3 fonds ou feuilles de style non "
                                 "chargés."));
    }
}

// A conversion that takes longer than a moment runs off the window's thread
// with its progress and Annuler; cancelled, it leaves the text as it was.
TEST_F(ImportTest, LongConversionsRunBesideTheWindowAndCanBeCancelled) {
    demarrer();
    // With no time allowed on the window's thread, even this tiny paste takes the path through the
    // background; it must be set before the paste.
    fenetre->importations().conversion().moment = std::chrono::milliseconds(0);
    txtRemplacer("avant ");
    txt().setSelStart(6);
    copierHtml(QStringLiteral("<p>coll\u00E9</p>"), QStringLiteral("collé"));
    fenetre->edition().mnuEditPaste_Click();
    // The wait keeps the event loop turning, which lets the window receive the result.
    QTRY_VERIFY(!fenetre->importations().conversion().enCours());
    EXPECT_EQ(txtCodes(), "avant coll\xE9");

    QString long_;
    // 400,000 paragraphs of 20 characters make 8 million, enough for the conversion to be still
    // running when Annuler is clicked.
    for (int i = 0; i < 400000; ++i)
        long_ += QStringLiteral("<p>un <b>mot</b></p>");
    copierHtml(long_, QStringLiteral("un mot"));
    fenetre->edition().mnuEditPaste_Click();
    ASSERT_TRUE(fenetre->importations().conversion().enCours());
    // The text is locked while the conversion runs, so the place where the result goes cannot
    // change under it.
    EXPECT_TRUE(txt().isReadOnly());
    QPushButton *annuler = nullptr;
    for (QPushButton *b : fenetre->statusBar()->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("Annuler"))
            annuler = b;
    ASSERT_NE(annuler, nullptr);
    // isVisibleTo() asks whether the button would show if the status bar did, so the window need
    // not be on screen.
    EXPECT_TRUE(annuler->isVisibleTo(fenetre->statusBar()));
    annuler->click();
    // The click only asks for the stop; the conversion ends a little later, hence the wait before
    // the text is checked.
    QTRY_VERIFY(!fenetre->importations().conversion().enCours());
    EXPECT_EQ(txtCodes(), "avant coll\xE9");
    EXPECT_FALSE(txt().isReadOnly());
    EXPECT_FALSE(annuler->isVisibleTo(fenetre->statusBar()));
    EXPECT_EQ(fenetre->statusBar()->currentMessage(), QStringLiteral("Collage annulé."));
}

TEST_F(ImportTest, CheckPaneFollowsTheTextAndPutsTheCaretOnTheLine) {
    demarrer();
    txtRemplacer("ok\r\n" + std::string(30, 'a') + "\r\n#Ufin");
    fenetre->verification().mnuToolsCheck_Click();
    ASSERT_FALSE(fenetre->verification().panneau().isHidden());
    EXPECT_EQ(entrees(), (QStringList{
                             QStringLiteral("Ligne 2 : Ligne coupée par l'écran de la TI-89"),
                             QStringLiteral("Ligne 3 : Balise #U laissée ouverte jusqu'à la fin "
                                            "du texte"),
                         }));
    // The TI-92's screen holds the long line.
    fenetre->verification().panneau().modele().setCurrentIndex(1);
    EXPECT_EQ(entrees().size(), 1);
    // Typing closes the tag: nothing to report.
    txt().setSelStart(txt().longueur());
    QTest::keyClicks(&txt(), "#U");
    EXPECT_EQ(entrees(), QStringList{QStringLiteral("Rien à signaler.")});
    // Only the last \f is reported, the one with nothing after it. Each \r\n counts as two
    // positions, so that \f stands at 7, where the caret must land.
    txtRemplacer("a\r\n\fb\r\n\f");
    QListWidget &liste = fenetre->verification().panneau().liste();
    ASSERT_EQ(liste.count(), 1);
    liste.setCurrentRow(0);
    emit liste.itemActivated(liste.item(0)); // a double click or Enter
    EXPECT_EQ(txt().selStart(), 7);
    fenetre->verification().mnuToolsCheck_Click();
    EXPECT_TRUE(fenetre->verification().panneau().isHidden());
}

TEST_F(ImportTest, ExportInPartsWritesThePartsAndOnRequestTheGroup) {
    std::string texte;
    // Four chapters of 31,011 characters (a title line of 11, then 500 lines of 62). Two make
    // 62,022 and fit in a part of 65,525 bytes, three do not, so two parts are expected.
    for (int i = 0; i < 2000; ++i)
        texte += (i % 500 == 0 ? "\fChapitre\r\n" : "") + std::string(60, 'a') + "\r\n";
    demarrer();
    txtRemplacer(texte); // longer than one variable
    dialogues.fichiers.push_back({chemin(QStringLiteral("cours.9xt")), 1});
    dialogues.reponses.push_back(Dialogues::Reponse::Oui);
    fenetre->exportParties().mnuFileExportparts_Click();
    EXPECT_TRUE(dialogues.toutRepondu());
    ASSERT_FALSE(dialogues.boites.empty());
    EXPECT_EQ(dialogues.boites.back().texte.toStdString(),
              "Fichiers écrits : cours1.9xt, cours2.9xt, cours.9xg");
    const calcfile::Lecture l = calcfile::lireTI(lire(chemin(QStringLiteral("cours2.9xt"))));
    ASSERT_TRUE(l.ok()) << l.erreur;
    EXPECT_EQ(l.contenu.variable, "cours2");
    // The second part begins on a chapter: the cut falls back to the \f rather than filling the
    // first part to its limit.
    EXPECT_TRUE(l.contenu.texte.starts_with("\fChapitre\r\n"));
    const calcfile::LectureGroupe g =
        calcfile::lireGroupe(lire(chemin(QStringLiteral("cours.9xg"))));
    ASSERT_TRUE(g.ok()) << g.erreur;
    EXPECT_EQ(g.textes.size(), 2u);

    // A line longer than a part: refused with its reason, nothing written.
    txtRemplacer(std::string(70000, 'x'));
    dialogues.fichiers.push_back({chemin(QStringLiteral("tout.89t")), 0});
    fenetre->exportParties().mnuFileExportparts_Click();
    EXPECT_EQ(dialogues.boites.back().texte,
              QStringLiteral("La ligne 1 fait 70 001 octets sur la calculatrice, plus qu'une "
                             "partie (65 525 au plus) : elle ne peut pas être coupée."));
    // lire() gives "<absent>" for a file that does not exist, so not even a first part was
    // written.
    EXPECT_EQ(lire(chemin(QStringLiteral("tout1.89t"))), "<absent>");
}

} // namespace

} // namespace quillet::test
