// The calculator-screen preview pane of the main window.

#include "fenetre.h"

#include "editor/apercu/panneauapercu.h"
#include "editor/apercu/vueapercu.h"
#include "editor/document/document.h"
#include "editor/fenetre/commandes/largeurecran.h"
#include "editor/fenetre/zonetexte.h"

#include "apercu/dessin.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>
#include <string>
#include <vector>

namespace quillet::test {

namespace {

using Reponse = Dialogues::Reponse;
const QString Settings = QStringLiteral("Settings");

class ApercuTest : public FenetreTest {
protected:
    void ouvrir() {
        demarrer();
        fenetre->show();
        QApplication::setActiveWindow(fenetre.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    }
    PanneauApercu &panneau() { return fenetre->apercu(); }
    VueApercu &vue() { return panneau().vue(); }
    // The pane follows the text once the edit's events are over.
    static void attendre() { QCoreApplication::processEvents(); }
    QImage ecran() { return vue().viewport()->grab().toImage(); }
    int pixels(const QImage &image, QRgb couleur) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == couleur;
        return n;
    }
};

TEST_F(ApercuTest, F11ShowsAndHidesThePaneBesideAnUnchangedTextArea) {
    ouvrir();
    auto *action = fenetre->findChild<QAction *>(QStringLiteral("mnuToolsApercu"));
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(panneau().isHidden());
    EXPECT_FALSE(action->isChecked());
    const int largeurFenetre = fenetre->width();
    const int largeurTexte = txt().width();

    QTest::keyClick(fenetre.get(), Qt::Key_F11);
    attendre();
    EXPECT_FALSE(panneau().isHidden());
    EXPECT_TRUE(action->isChecked());
    EXPECT_GT(fenetre->width(), largeurFenetre);
    EXPECT_EQ(txt().width(), largeurTexte);
    // The pane is beside the text area, not over it.
    EXPECT_GE(panneau().geometry().left(),
              txt().mapTo(fenetre.get(), QPoint(txt().width(), 0)).x());

    QTest::keyClick(fenetre.get(), Qt::Key_F11);
    attendre();
    EXPECT_TRUE(panneau().isHidden());
    EXPECT_FALSE(action->isChecked());
    EXPECT_EQ(fenetre->width(), largeurFenetre);
    EXPECT_EQ(txt().width(), largeurTexte);

    // The pane's own close button hides it the same way.
    QTest::keyClick(fenetre.get(), Qt::Key_F11);
    panneau().close();
    attendre();
    EXPECT_TRUE(panneau().isHidden());
    EXPECT_FALSE(action->isChecked());
    EXPECT_EQ(fenetre->width(), largeurFenetre);
}

TEST_F(ApercuTest, TypingUpdatesTheDrawing) {
    ouvrir();
    fenetre->mnuToolsApercu_Click();
    attendre();
    const QRgb encre = VueApercu::couleursLcd()[apercu::Encre];
    const int vide = pixels(ecran(), encre);
    EXPECT_EQ(vue().page().caracteres().size(), 0u);

    txt().setFocus();
    QTest::keyClicks(&txt(), QStringLiteral("abc"));
    attendre();
    EXPECT_EQ(vue().page().caracteres().size(), 3u);
    const int troisLettres = pixels(ecran(), encre);
    EXPECT_GT(troisLettres, vide);

    QTest::keyClick(&txt(), Qt::Key_Return);
    QTest::keyClicks(&txt(), QStringLiteral("#3&-"));
    attendre();
    ASSERT_EQ(vue().page().lignes().size(), 2u);
    EXPECT_EQ(vue().page().lignes()[1].hauteur, 10);
    EXPECT_EQ(vue().page().caracteres().size(), 3u); // tags are not drawn
    // The rule: a full row of the screen at zoom 2 is twice 160 pixels of ink.
    EXPECT_GE(pixels(ecran(), encre), troisLettres + 2 * 160 * 2);

    // Whole-text changes are followed too: a new document empties the pane.
    dialogues.reponses.push_back(Reponse::Non);
    fenetre->fichiers().nouveau();
    attendre();
    EXPECT_EQ(vue().page().caracteres().size(), 0u);
    EXPECT_EQ(pixels(ecran(), encre), vide);
}

TEST_F(ApercuTest, TheCaretsLineIsMarkedAndKeptInView) {
    std::string texte;
    for (int i = 0; i < 100; ++i)
        texte += "ligne " + std::to_string(i) + "\r\n";
    ouvrir();
    txtRemplacer(texte);
    fenetre->mnuToolsApercu_Click();
    attendre();
    EXPECT_EQ(vue().verticalScrollBar()->value(), 0);

    const int position = static_cast<int>(texte.find("ligne 80"));
    txt().setSelStart(position + 3);
    attendre();
    EXPECT_EQ(vue().ligneCurseur(), 80u);
    const QRect ligne = vue().rectangleVue(80);
    EXPECT_TRUE(vue().viewport()->rect().contains(ligne)) << ligne.y();
    EXPECT_GT(vue().verticalScrollBar()->value(), 0);

    // The mark: a bar in the gutters over the caret's line, and nowhere else.
    const QImage image = ecran();
    const QRgb marque = VueApercu::couleurCurseur();
    const int gauche = ligne.left() - apercu::Gouttiere * vue().zoom();
    EXPECT_EQ(image.pixel(gauche + 1, ligne.center().y()), marque);
    EXPECT_NE(image.pixel(gauche + 1, ligne.top() - 2), marque);
    EXPECT_EQ(pixels(image, marque), 2 * ligne.height() * (apercu::Gouttiere * vue().zoom() / 2));

    // Going back up brings the line into view again.
    txt().setSelStart(2);
    attendre();
    EXPECT_EQ(vue().ligneCurseur(), 0u);
    EXPECT_EQ(vue().verticalScrollBar()->value(), 0);
}

TEST_F(ApercuTest, AClickPutsTheCaretAtTheStartOfTheLine) {
    ouvrir();
    txtRemplacer("un\r\n#3deux\r\n\ftrois");
    txt().setSelStart(0);
    fenetre->mnuToolsApercu_Click();
    attendre();
    struct Cas {
        std::size_t ligne;
        int position;
    };
    for (const Cas &cas : {Cas{1, 4}, Cas{2, 12}, Cas{0, 0}}) {
        const QRect r = vue().rectangleVue(cas.ligne);
        QTest::mouseClick(vue().viewport(), Qt::LeftButton, {}, QPoint(r.center().x(), r.bottom()));
        EXPECT_EQ(txt().selStart(), cas.position) << cas.ligne;
        EXPECT_EQ(txt().selLength(), 0);
        EXPECT_TRUE(txt().hasFocus());
        attendre();
        EXPECT_EQ(vue().ligneCurseur(), cas.ligne);
    }
    // Below the last line: the last line.
    QTest::mouseClick(vue().viewport(), Qt::LeftButton, {},
                      QPoint(10, vue().viewport()->height() - 2));
    EXPECT_EQ(txt().selStart(), 12);
}

TEST_F(ApercuTest, ModelAndZoomChangeTheDrawingAndTheWindowMakesRoom) {
    ouvrir();
    fenetre->mnuToolsApercu_Click();
    attendre();
    const int largeurTexte = txt().width();
    panneau().cboModele().setCurrentIndex(1);
    attendre();
    EXPECT_EQ(panneau().modele(), apercu::Modele::TI92);
    EXPECT_EQ(vue().page().ecran().largeur, 240);
    panneau().cboZoom().setCurrentIndex(1);
    attendre();
    EXPECT_EQ(panneau().zoom(), 2);
    EXPECT_GE(vue().viewport()->width(), apercu::largeurImage(apercu::Modele::TI92) * 2);
    EXPECT_EQ(txt().width(), largeurTexte);
    panneau().cboZoom().setCurrentIndex(0);
    attendre();
    EXPECT_EQ(txt().width(), largeurTexte);
}

// The window grows for the pane up to the screen's edge, never past it; the
// strip that no longer fits scrolls. F12 then still gives the text area its
// 40 columns, the pane giving up the room.
TEST_F(ApercuTest, TheWindowStopsAtTheScreensEdgeAndThePreviewScrolls) {
    ouvrir();
    const QRect dispo = fenetre->screen()->availableGeometry();
    fenetre->mnuToolsApercu_Click();
    panneau().cboModele().setCurrentIndex(1);
    panneau().cboZoom().setCurrentIndex(3);
    attendre();
    const int bande = apercu::largeurImage(apercu::Modele::TI92) * 4;
    ASSERT_GT(bande + txt().width(), dispo.width()); // the screen is too narrow for both
    const auto enEntier = [&](const char *quand) {
        SCOPED_TRACE(quand);
        EXPECT_TRUE(dispo.contains(fenetre->frameGeometry()))
            << fenetre->frameGeometry().x() << "+" << fenetre->frameGeometry().width();
        // The whole strip is reached by scrolling.
        EXPECT_GE(vue().viewport()->width() + vue().horizontalScrollBar()->maximum(),
                  apercu::largeurImage(apercu::Modele::TI92) * vue().zoom());
    };
    enEntier("zoom 4");
    fenetre->largeurEcran().mnuToolsVerif92_Click();
    attendre();
    enEntier("F12");
    txtRemplacer(std::string(40, 'W'));
    attendre();
    EXPECT_EQ(txt().document()->firstBlock().layout()->lineCount(), 1);
    txtRemplacer(std::string(41, 'W'));
    attendre();
    EXPECT_EQ(txt().document()->firstBlock().layout()->lineCount(), 2);
    // Moved to the right, the window comes back whole onto the screen when it
    // grows.
    panneau().cboZoom().setCurrentIndex(0);
    attendre();
    fenetre->move(dispo.right() - fenetre->frameGeometry().width(), fenetre->y());
    attendre();
    panneau().cboZoom().setCurrentIndex(2);
    attendre();
    enEntier("moved");
}

TEST_F(ApercuTest, TheSettingsKeepThePanesState) {
    reglages.ecrire(Settings, QStringLiteral("Apercu"), QStringLiteral("1"));
    reglages.ecrire(Settings, QStringLiteral("ApercuModele"), QStringLiteral("92"));
    reglages.ecrire(Settings, QStringLiteral("ApercuZoom"), QStringLiteral("3"));
    ouvrir();
    EXPECT_FALSE(panneau().isHidden());
    EXPECT_EQ(panneau().modele(), apercu::Modele::TI92);
    EXPECT_EQ(panneau().zoom(), 3);
    EXPECT_EQ(panneau().cboModele().currentText(), QStringLiteral("TI-92"));
    EXPECT_EQ(panneau().cboZoom().currentText(), QStringLiteral("3×"));

    panneau().cboModele().setCurrentIndex(0);
    panneau().cboZoom().setCurrentIndex(0);
    fenetre->mnuToolsApercu_Click();
    // Nothing is written before Quit.
    EXPECT_EQ(reglages.lire(Settings, QStringLiteral("ApercuZoom"), {}), QStringLiteral("3"));
    fenetre->mnuFileQuit_Click();
    ASSERT_TRUE(fenetre->termine());
    EXPECT_EQ(reglages.lire(Settings, QStringLiteral("Apercu"), {}), QStringLiteral("0"));
    EXPECT_EQ(reglages.lire(Settings, QStringLiteral("ApercuModele"), {}), QStringLiteral("89"));
    EXPECT_EQ(reglages.lire(Settings, QStringLiteral("ApercuZoom"), {}), QStringLiteral("1"));
}

TEST_F(ApercuTest, UnreadablePreviewSettingsGiveTheDefaults) {
    struct Cas {
        const char *visible, *modele, *zoom;
        bool attenduVisible;
        bool attendu92;
        int attenduZoom;
    };
    for (const Cas &cas :
         {Cas{"oui", "x", "abc", false, false, 2}, Cas{"1", "92 ", "9", true, true, 4},
          Cas{"", "", "-3", false, false, 1}, Cas{"0", "89", "2", false, false, 2}}) {
        reglages.ecrire(Settings, QStringLiteral("Apercu"), QString::fromUtf8(cas.visible));
        reglages.ecrire(Settings, QStringLiteral("ApercuModele"), QString::fromUtf8(cas.modele));
        reglages.ecrire(Settings, QStringLiteral("ApercuZoom"), QString::fromUtf8(cas.zoom));
        EXPECT_EQ(reglages.apercuVisible(), cas.attenduVisible) << cas.visible;
        EXPECT_EQ(reglages.apercuModele92(), cas.attendu92) << cas.modele;
        EXPECT_EQ(reglages.apercuZoom(), cas.attenduZoom) << cas.zoom;
        demarrer();
        EXPECT_EQ(fenetre->apercu().isHidden(), !cas.attenduVisible);
        EXPECT_EQ(fenetre->apercu().zoom(), cas.attenduZoom);
    }
}

// The view lays out the document as it stands whichever of the change
// signal's listeners comes first: one connected before the view (or the text
// area) that asks for the page as the change goes out sees the new text too.
TEST(VueApercuSeule, FollowsTheDocumentWhateverTheOrderOfConnections) {
    for (const bool ecouteurDabord : {true, false}) {
        SCOPED_TRACE(ecouteurDabord ? "listener, text area, view" : "view, text area, listener");
        Document document;
        std::unique_ptr<VueApercu> vue;
        std::vector<std::string> vus; // the first character of each line, per change
        auto lignes = [&] {
            std::string debuts;
            const std::string texte = document.codes();
            for (const apercu::Ligne &ligne : vue->page().lignes())
                debuts += ligne.position < texte.size() ? texte[ligne.position] : '.';
            return debuts;
        };
        auto ecouter = [&] {
            QObject::connect(&document, &Document::change, [&] {
                if (vue)
                    vus.push_back(lignes());
            });
        };
        if (ecouteurDabord)
            ecouter();
        else
            vue = std::make_unique<VueApercu>(document);
        ZoneTexte zone(document);
        if (ecouteurDabord)
            vue = std::make_unique<VueApercu>(document);
        else
            ecouter();

        vus.clear(); // the text area's layout announced itself
        document.charger("un");
        ecrireTout(zone, "un\r\ndeux\r\ntrois");
        document.modifier({{0, 0, "zero\r\n"}});
        zone.annuler();
        EXPECT_EQ(vus, (std::vector<std::string>{"u", "udt", "zudt", "udt"}));
        EXPECT_EQ(lignes(), "udt");
    }
}

} // namespace

} // namespace quillet::test
