// Printing and the PDF and HTML exports from the window: the options box,
// Qt's print dialog and preview opened as the user opens them, the files
// through the save dialog's double.

#include "fenetre.h"

#include "editor/dialogues/optionsimpression.h"
#include "editor/fenetre/commandes/commandesimpression.h"
#include "importation/correspondance.h"
#include "tests/bureau/modale.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QRadioButton>

namespace quillet::test {
namespace {

// Each test starts on an unnamed document whose text was replaced after start-up, so it already
// counts as modified. That is what gives the later checks of modifie() their meaning: an export or
// a cancelled print that saved the text would clear the state.
class Impression : public FenetreTest {
protected:
    void SetUp() override {
        demarrer();
        txtRemplacer(Texte);
    }
    CommandesImpression &commandes() { return fenetre->impression(); }

    // The options box answered: écrans or not, then OK.
    static void choisir(bool ecrans) {
        // The answer is registered before the command that opens the box, because the command does
        // not return until the box is closed. The lambda takes ecrans by value, since it runs
        // after choisir has returned.
        quandModale<FrmImpression>([ecrans](FrmImpression *boite) {
            (ecrans ? boite->panneau().ecrans() : boite->panneau().document()).setChecked(true);
            boite->accept();
        });
    }

    // The text holds a form feed, CR LF breaks, markup and bytes above ASCII, so a loss in any of
    // them shows in a comparison. A \x escape swallows every hexadecimal digit that follows: \xE9
    // ends here only because "o" is not one, and a letter from a to f there would change the byte.
    const std::string Texte = "\f&L#3#UChapitre#U#2\r\nLe #Uth\xE9or\xE8me#U.\r\n&,\x7F un";
};

TEST_F(Impression, TheHtmlExportWritesAPageThatImportsIntoTheSameText) {
    // The save dialog's answer is queued before the command, which asks for it while it runs.
    dialogues.fichiers.push_back({chemin(QStringLiteral("cours.html")), 0});
    commandes().mnuFileExporthtml_Click();
    // A fatal check, because the next two lines read boites[0], which does not exist if no dialog
    // was opened.
    ASSERT_EQ(dialogues.nombre(DialoguesScript::Genre::Enregistrer), 1);
    EXPECT_EQ(dialogues.boites[0].filtres, QStringList{QStringLiteral("Page web (*.html)")});
    EXPECT_EQ(dialogues.boites[0].proposition, QStringLiteral("untitled.html"));
    const std::string page = lire(chemin(QStringLiteral("cours.html")));
    // The page is decoded as UTF-8 by fromStdString, then imported. Comparing with Texte byte for
    // byte covers both the markup and the accented letters.
    EXPECT_EQ(importation::depuisHtml(QString::fromStdString(page)).texte, Texte);
    // Nothing was saved: the document keeps its changes.
    EXPECT_TRUE(modifie());
    // The exported file must not become the document's own: the path stays empty, as for a text
    // that was never saved.
    EXPECT_TRUE(fichier().chemin.isEmpty());
}

// The pages follow the document: a TI-92 Plus text proposes TI-92 screens,
// a TI-89 one TI-89 screens, and the exports the document's own name.
TEST_F(Impression, TheChoicesAndTheNamesFollowTheDocument) {
    // Two file types share one model: TI92Plus and TI92 both propose the TI92 screens.
    const struct {
        const char *nom;
        calcfile::TypeFichier type;
        apercu::Modele modele;
    } cas[] = {
        {"cours.9xt", calcfile::TypeFichier::TI92Plus, apercu::Modele::TI92},
        {"suite.92t", calcfile::TypeFichier::TI92, apercu::Modele::TI92},
        {"notes.89t", calcfile::TypeFichier::TI89, apercu::Modele::TI89},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        // The record of dialogs restarts for each document, as the list compared below must hold
        // this document's two names and no others.
        dialogues.oublier();
        const QString nom = QString::fromLatin1(c.nom);
        ouvrirPuisChanger(nom, fichierTI(c.type, Texte, "main", "variable"), Texte);
        EXPECT_EQ(commandes().choixPropose().modele, c.modele);
        // One answer is enough for the two exports: the PDF one opens the options box, the HTML
        // one goes straight to the save dialog.
        quandModale<FrmImpression>([&c](FrmImpression *boite) {
            EXPECT_EQ(boite->panneau().choix().modele, c.modele);
            boite->accept();
        });
        dialogues.fichiers.push_back({chemin(QStringLiteral("sortie.pdf")), 0});
        commandes().mnuFileExportpdf_Click();
        dialogues.fichiers.push_back({chemin(QStringLiteral("sortie.html")), 0});
        commandes().mnuFileExporthtml_Click();
        QStringList propositions;
        for (const auto &boite : dialogues.boites)
            if (boite.genre == DialoguesScript::Genre::Enregistrer)
                propositions << boite.proposition;
        // "cours.9xt" has its dot at index 5, so the base is "cours" and the proposals are
        // "cours.pdf" then "cours.html", in the order of the two commands.
        const QString base = nom.left(nom.indexOf(u'.'));
        EXPECT_EQ(propositions,
                  QStringList({base + QStringLiteral(".pdf"), base + QStringLiteral(".html")}));
    }
}

TEST_F(Impression, ThePdfExportAsksItsOptionsAndRemembersThem) {
    choisir(true);
    dialogues.fichiers.push_back({chemin(QStringLiteral("cours.pdf")), 0});
    commandes().mnuFileExportpdf_Click();
    EXPECT_TRUE(lire(chemin(QStringLiteral("cours.pdf"))).starts_with("%PDF-"));
    // Read back from the settings and not from the box, which is gone by now: the choice must have
    // been stored.
    EXPECT_EQ(lireChoixImpression(reglages).disposition, exportation::Disposition::Ecrans);
    EXPECT_EQ(dialogues.nombre(DialoguesScript::Genre::Message), 0);

    // Cancelled in the options box: no file dialog, the choice kept.
    quandModale<FrmImpression>([](FrmImpression *boite) {
        EXPECT_TRUE(boite->panneau().ecrans().isChecked());
        // The choice is changed before the box is rejected. Without this change the test could not
        // tell a discarded choice from a stored one.
        boite->panneau().document().setChecked(true);
        boite->reject();
    });
    commandes().mnuFileExportpdf_Click();
    // Still 1, the dialog of the first export: the cancelled one stopped before asking for a file.
    EXPECT_EQ(dialogues.nombre(DialoguesScript::Genre::Enregistrer), 1);
    EXPECT_EQ(lireChoixImpression(reglages).disposition, exportation::Disposition::Ecrans);
    EXPECT_TRUE(dialogues.toutRepondu());
}

TEST_F(Impression, AnExportNeverReplacesTheDocumentsFileNorAReadOnlyOne) {
    const QString texte89 = chemin(QStringLiteral("cours.89t"));
    const std::string octets = fichierTI(calcfile::TypeFichier::TI89, "Bonjour");
    // The window made by SetUp is destroyed before another is started on the file. commandes()
    // reads fenetre at each call, so it would follow the new window too.
    fenetre.reset();
    ecrire(texte89, octets);
    demarrer(texte89);
    // The user picks the very file that is open as the target of the export.
    dialogues.fichiers.push_back({texte89, 0});
    fenetre->impression().mnuFileExporthtml_Click();
    // The bytes are compared, since a file that was truncated or rewritten would still exist.
    EXPECT_EQ(lire(texte89), octets);
    ASSERT_EQ(dialogues.nombre(DialoguesScript::Genre::Message), 1);
    EXPECT_TRUE(dialogues.textes(DialoguesScript::Genre::Message)[0].startsWith(
        QStringLiteral("Ce fichier est celui du texte ouvert")));

    const QString seul = chemin(QStringLiteral("seul.html"));
    ecrire(seul, "précieux");
    // The permission is removed after the content is written, as the test itself could not write
    // it afterwards.
    QFile::setPermissions(seul, QFileDevice::ReadOwner);
    dialogues.fichiers.push_back({seul, 0});
    fenetre->impression().mnuFileExporthtml_Click();
    EXPECT_EQ(lire(seul), "précieux");
    // The last message is read because the list still holds the refusal from the first export.
    EXPECT_TRUE(dialogues.textes(DialoguesScript::Genre::Message)
                    .last()
                    .startsWith(QStringLiteral("Erreur lors de l'écriture du fichier : ")));
}

TEST_F(Impression, ThePrintDialogOpensWithTheLayoutTabAndCloses) {
    // Stays false if the print dialog never opens, so the test also fails when the handler is not
    // run.
    bool vu = false;
    quandModale<QPrintDialog>([&vu](QPrintDialog *dialogue) {
        vu = dialogue->findChild<PanneauImpression *>() != nullptr;
        dialogue->reject();
    });
    commandes().mnuFilePrint_Click();
    EXPECT_TRUE(vu);
    EXPECT_EQ(commandes().mnuFilePrint().shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_TRUE(modifie());
}

// "Imprimer dans un fichier" (the dialog's PDF printer) writes the same file
// as Exporter en PDF: its outline included.
TEST_F(Impression, PrintingToAFileMakesThePdfOfTheExport) {
    const QString pdf = chemin(QStringLiteral("imprime.pdf"));
    bool choisi = false;
    quandModale<QPrintDialog>([&](QPrintDialog *dialogue) {
        // Both widgets are looked up by the object names they have inside Qt's own dialog, which
        // are not part of its public interface. Either pointer can therefore be null, and choisi
        // then stays false.
        auto *imprimantes = dialogue->findChild<QComboBox *>(QStringLiteral("printers"));
        auto *fichier = dialogue->findChild<QLineEdit *>(QStringLiteral("filename"));
        if (imprimantes && fichier) {
            for (int i = 0; i < imprimantes->count(); ++i)
                if (imprimantes->itemText(i).contains(QStringLiteral("PDF")))
                    imprimantes->setCurrentIndex(i);
            fichier->setText(pdf);
            choisi = true;
        }
        // Accepted even when the widgets were not found, so that the command returns and the check
        // below can report the failure.
        dialogue->accept();
    });
    commandes().mnuFilePrint_Click();
    ASSERT_TRUE(choisi) << "the print dialog has no PDF printer";
    const std::string octets = lire(pdf);
    ASSERT_TRUE(octets.starts_with("%PDF-"));
    // /Outlines is the key under which a PDF's catalogue refers to its outline.
    EXPECT_NE(octets.find("/Outlines"), std::string::npos);
    EXPECT_EQ(dialogues.nombre(DialoguesScript::Genre::Message), 0);
}

TEST_F(Impression, ThePreviewShowsThePagesAndCloses) {
    for (const bool ecrans : {false, true}) {
        choisir(ecrans);
        // Declared inside the loop: each of the two layouts must open its own preview.
        bool vu = false;
        // After the options box, the preview.
        QTimer::singleShot(50, [&vu] {
            quandModale<QPrintPreviewDialog>([&vu](QPrintPreviewDialog *apercu) {
                vu = true;
                apercu->reject();
            });
        });
        commandes().mnuFilePreview_Click();
        EXPECT_TRUE(vu);
    }
}

} // namespace
} // namespace quillet::test
