// Text from other writing tools in the real window: the formatted paste (one
// undo step, what was left out on the status bar) and the plain one, the
// import of a Markdown file as a new document, the check pane following the
// text, and the export of a long text in parts.

#include "fenetre.h"

#include "calcfile/groupe.h"
#include "editor/fenetre/panneauverification.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>

namespace quillet::test {

namespace {

class ImportTest : public FenetreTest {
protected:
    void SetUp() override { QGuiApplication::clipboard()->clear(); }

    void copierHtml(const QString &html, const QString &texte) {
        auto *donnees = new QMimeData;
        donnees->setHtml(html);
        donnees->setText(texte);
        QGuiApplication::clipboard()->setMimeData(donnees);
    }

    QStringList entrees() {
        QStringList e;
        QListWidget &liste = fenetre->verification().liste();
        for (int i = 0; i < liste.count(); ++i)
            e << liste.item(i)->text();
        return e;
    }
};

TEST_F(ImportTest, PasteTurnsHtmlIntoMarkupInOneUndoStep) {
    demarrer();
    txt().setText("avant ");
    txt().setSelStart(6);
    copierHtml(QStringLiteral("<h1>Chapitre</h1><p>un <u>mot</u> à 5 €</p>"),
               QStringLiteral("Chapitre\nun mot à 5 €"));
    fenetre->mnuEditPaste_Click();
    EXPECT_EQ(txt().text(), "avant \f&L#3#UChapitre#U#2\r\nun #Umot#U \xE0 5 ?");
    EXPECT_EQ(txt().selStart(), txt().longueur());
    EXPECT_EQ(fenetre->statusBar()->currentMessage(),
              QStringLiteral("1 caractère absent de la calculatrice remplacé par « ? » : €."));
    fenetre->mnuEditUndo_Click();
    EXPECT_EQ(txt().text(), "avant ");

    // Ctrl+Maj+V: the plain text (a character no code shows becomes "?").
    txt().setSelStart(6);
    fenetre->mnuEditPastetext_Click();
    EXPECT_EQ(txt().text(), "avant Chapitre\r\nun mot \xE0 5 ?");
}

TEST_F(ImportTest, TheTitleStylesAreTheUsersOwn) {
    reglages.ecrireTexteStyle(1, "\f&C#3#2");
    reglages.ecrireRetraitStyle(1, 2);
    demarrer();
    copierHtml(QStringLiteral("<h1>Un</h1>"), QStringLiteral("Un"));
    fenetre->mnuEditPaste_Click();
    EXPECT_EQ(txt().text(), "\f&C#3Un#2");
}

TEST_F(ImportTest, ImportOpensAMarkdownFileAsANewUntitledDocument) {
    ecrire(chemin(QStringLiteral("cours.md")), "# Chapitre\n\n- un\n- deux\n");
    demarrer();
    txt().setText("ancien");
    dialogues.reponses.push_back(Dialogues::Reponse::Non); // the changes are not saved
    dialogues.fichiers.push_back({chemin(QStringLiteral("cours.md")), 0});
    fenetre->mnuFileImport_Click();
    EXPECT_EQ(txt().text(), "\f&L#3#UChapitre#U#2\r\n&,\x7F un\r\n&,\x7F deux");
    EXPECT_TRUE(fichier().chemin.isEmpty());
    EXPECT_TRUE(modifie());
    EXPECT_EQ(fenetre->statusBar()->currentMessage(), QStringLiteral("Importé : cours.md"));
    EXPECT_TRUE(dialogues.toutRepondu());
}

TEST_F(ImportTest, CheckPaneFollowsTheTextAndPutsTheCaretOnTheLine) {
    demarrer();
    txt().setText("ok\r\n" + std::string(30, 'a') + "\r\n#Ufin");
    fenetre->mnuToolsCheck_Click();
    ASSERT_FALSE(fenetre->verification().isHidden());
    EXPECT_EQ(entrees(), (QStringList{
                             QStringLiteral("Ligne 2 : Ligne coupée par l'écran de la TI-89"),
                             QStringLiteral("Ligne 3 : Balise #U laissée ouverte jusqu'à la fin "
                                            "du texte"),
                         }));
    // The TI-92's screen holds the long line.
    fenetre->verification().modele().setCurrentIndex(1);
    EXPECT_EQ(entrees().size(), 1);
    // Typing closes the tag: nothing to report.
    txt().setSelStart(txt().longueur());
    QTest::keyClicks(&txt(), "#U");
    EXPECT_EQ(entrees(), QStringList{QStringLiteral("Rien à signaler.")});
    txt().setText("a\r\n\fb\r\n\f");
    QListWidget &liste = fenetre->verification().liste();
    ASSERT_EQ(liste.count(), 1);
    liste.setCurrentRow(0);
    emit liste.itemActivated(liste.item(0)); // a double click or Enter
    EXPECT_EQ(txt().selStart(), 7);
    fenetre->mnuToolsCheck_Click();
    EXPECT_TRUE(fenetre->verification().isHidden());
}

TEST_F(ImportTest, ExportInPartsWritesThePartsAndOnRequestTheGroup) {
    std::string texte;
    for (int i = 0; i < 2000; ++i)
        texte += (i % 500 == 0 ? "\fChapitre\r\n" : "") + std::string(60, 'a') + "\r\n";
    demarrer();
    txt().setText(texte); // longer than one variable
    dialogues.fichiers.push_back({chemin(QStringLiteral("cours.9xt")), 1});
    dialogues.reponses.push_back(Dialogues::Reponse::Oui);
    fenetre->mnuFileExportparts_Click();
    EXPECT_TRUE(dialogues.toutRepondu());
    ASSERT_FALSE(dialogues.boites.empty());
    EXPECT_EQ(dialogues.boites.back().texte.toStdString(),
              "Fichiers écrits : cours1.9xt, cours2.9xt, cours.9xg");
    const calcfile::Lecture l = calcfile::lireTI(lire(chemin(QStringLiteral("cours2.9xt"))));
    ASSERT_TRUE(l.ok()) << l.erreur;
    EXPECT_EQ(l.contenu.variable, "cours2");
    EXPECT_TRUE(l.contenu.texte.starts_with("\fChapitre\r\n"));
    const calcfile::LectureGroupe g =
        calcfile::lireGroupe(lire(chemin(QStringLiteral("cours.9xg"))));
    ASSERT_TRUE(g.ok()) << g.erreur;
    EXPECT_EQ(g.textes.size(), 2u);

    // A line longer than a part: refused with its reason, nothing written.
    txt().setText(std::string(70000, 'x'));
    dialogues.fichiers.push_back({chemin(QStringLiteral("tout.89t")), 0});
    fenetre->mnuFileExportparts_Click();
    EXPECT_EQ(dialogues.boites.back().texte,
              QStringLiteral("La ligne 1 fait 70 001 octets sur la calculatrice, plus qu'une "
                             "partie (65 525 au plus) : elle ne peut pas être coupée."));
    EXPECT_EQ(lire(chemin(QStringLiteral("tout1.89t"))), "<absent>");
}

} // namespace

} // namespace quillet::test
