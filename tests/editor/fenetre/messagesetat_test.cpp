// The status bar's messages belong to their document: a new text (New, Open,
// Import, a restored copy) clears what was said about the previous one, and a
// lasting state (a damaged file, a text too long for a calculator file, a
// restored text) is said only while it holds.

#include "fenetre.h"

#include "calcfile/format.h"
#include "editor/document/recuperation.h"
#include "editor/fenetre/commandes/commandesimport.h"
#include "editor/fenetre/messagesetat.h"

#include <QApplication>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>

#include <functional>

namespace quillet::test {

namespace {

using calcfile::TypeFichier;
using Genre = DialoguesScript::Genre;
using Reponse = Dialogues::Reponse;

class MessagesEtatTest : public FenetreTest {
protected:
    QString message() const { return fenetre->statusBar()->currentMessage(); }

    // A text one byte past what a calculator file holds.
    static std::string tropLong() { return std::string(calcfile::MaxTexteEcrit + 1, 'a'); }

    void ouvrirAbime() {
        std::string octets = fichierTI(TypeFichier::TI89, "abc");
        octets[calcfile::PosTexte + 2] = 'x';
        const QString abime = chemin(QStringLiteral("abime.89t"));
        ecrire(abime, octets);
        fenetre->fichiers().ouvrirFichier(abime);
    }
};

struct Cas {
    const char *nom;
    // What leaves a message about the current text.
    std::function<void()> avant;
    const char *debutMessage;
    // A new text in its place.
    const char *commande;
    std::function<void()> apres;
    // What the bar says then.
    const char *reste;
};

TEST_F(MessagesEtatTest, ANewTextClearsWhatWasSaidOfThePreviousOne) {
    const Cas cas[] = {
        {"abîmé", [this] { ouvrirAbime(); }, "Fichier abîmé", "Ouvrir",
         [this] {
             const QString sain = chemin(QStringLiteral("sain.89t"));
             ecrire(sain, fichierTI(TypeFichier::TI89, "Bonjour"));
             fenetre->fichiers().ouvrirFichier(sain);
         },
         ""},
        {"trop long", [this] { txtRemplacer(tropLong()); }, "Trop long", "Nouveau",
         [this] {
             dialogues.reponses.push_back(Reponse::Non);
             fenetre->fichiers().nouveau();
         },
         ""},
        {"restauré",
         [this] {
             fenetre->recuperation().restaurer({"Cours", FichierCourant{}});
         },
         "Texte restauré", "Nouveau",
         [this] {
             dialogues.reponses.push_back(Reponse::Non);
             fenetre->fichiers().nouveau();
         },
         ""},
        {"restauré puis importé",
         [this] {
             fenetre->recuperation().restaurer({"Cours", FichierCourant{}});
         },
         "Texte restauré", "Importer",
         [this] {
             ecrire(chemin(QStringLiteral("cours.md")), "# Titre\n");
             dialogues.reponses.push_back(Reponse::Non);
             dialogues.fichiers.push_back({chemin(QStringLiteral("cours.md")), 0});
             fenetre->importations().mnuFileImport_Click();
         },
         "Importé : cours.md"},
        {"sain puis abîmé", [this] { txtRemplacer(tropLong()); }, "Trop long", "Ouvrir",
         [this] { ouvrirAbime(); },
         "Fichier abîmé (somme de contrôle incorrecte) : vérifiez-le et enregistrez-le."},
        {"ouvert trop long",
         [this] {
             const QString long_ = chemin(QStringLiteral("long.txt"));
             ecrire(long_, tropLong());
             fenetre->fichiers().ouvrirFichier(long_);
         },
         "Trop long", "Ouvrir un autre texte trop long",
         [this] {
             const QString autre = chemin(QStringLiteral("autre.txt"));
             ecrire(autre, tropLong() + "b");
             fenetre->fichiers().ouvrirFichier(autre);
         },
         // Still true of the new text: said again.
         "Trop long pour un fichier de calculatrice : s'enregistre en texte brut."},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        demarrer();
        c.avant();
        ASSERT_TRUE(message().startsWith(QString::fromUtf8(c.debutMessage)))
            << message().toStdString();
        c.apres();
        EXPECT_EQ(message(), QString::fromUtf8(c.reste)) << c.commande;
        EXPECT_TRUE(dialogues.toutRepondu()) << c.commande;
        dialogues.reponses.clear();
        dialogues.fichiers.clear();
        fenetre.reset();
    }
}

// A lasting state is said while it holds: the text that fits again, the
// damaged or restored text once saved.
TEST_F(MessagesEtatTest, ALastingStateIsSaidWhileItHolds) {
    demarrer();
    txtRemplacer(tropLong());
    EXPECT_EQ(message(), MessagesEtat::texteTropLong());
    txtRemplacer("court");
    EXPECT_EQ(message(), QString());

    ouvrirAbime();
    EXPECT_TRUE(message().startsWith(QStringLiteral("Fichier abîmé")));
    txtRemplacer("abc mais plus");
    EXPECT_TRUE(message().startsWith(QStringLiteral("Fichier abîmé"))); // still not mended
    fenetre->fichiers().enregistrer();
    EXPECT_FALSE(modifie());
    EXPECT_EQ(message(), QString());

    fenetre->recuperation().restaurer({"Cours", FichierCourant{}});
    EXPECT_TRUE(message().startsWith(QStringLiteral("Texte restauré")));
    dialogues.fichiers.push_back({chemin(QStringLiteral("cours.txt")), 3});
    fenetre->fichiers().enregistrer();
    EXPECT_FALSE(modifie());
    EXPECT_EQ(message(), QString());
    EXPECT_TRUE(dialogues.toutRepondu());
}

// The pointer over a menu entry without a status tip leaves the message; one
// with a tip shows it for a while, then the message comes back.
TEST_F(MessagesEtatTest, AMenusStatusTipLeavesTheMessage) {
    demarrer();
    txtRemplacer(tropLong());
    ASSERT_EQ(message(), MessagesEtat::texteTropLong());
    const auto bulle = [this](const QString &texte) {
        QStatusTipEvent evenement(texte);
        QApplication::sendEvent(fenetre.get(), &evenement);
    };
    bulle(QString());
    EXPECT_EQ(message(), MessagesEtat::texteTropLong());
    bulle(QStringLiteral("Aucun dictionnaire français trouvé."));
    EXPECT_EQ(message(), QStringLiteral("Aucun dictionnaire français trouvé."));
    bulle(QString());
    EXPECT_EQ(message(), MessagesEtat::texteTropLong());
}

// A message wider than the bar's room is given whole in its tooltip.
TEST_F(MessagesEtatTest, AMessageThatDoesNotFitIsGivenWholeInTheTooltip) {
    demarrer();
    fenetre->resize(500, 600);
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    QStatusBar &barre = *fenetre->statusBar();
    barre.showMessage(QStringLiteral("Court."));
    EXPECT_EQ(barre.toolTip(), QString());
    const QString long_ = QStringLiteral("Le dictionnaire personnel n'a pas pu être lu : ") +
                          QString(80, u'x') + QStringLiteral(" (droits insuffisants).");
    barre.showMessage(long_);
    EXPECT_EQ(barre.toolTip(), long_);
    barre.clearMessage();
    EXPECT_EQ(barre.toolTip(), QString());
}

} // namespace

} // namespace quillet::test
