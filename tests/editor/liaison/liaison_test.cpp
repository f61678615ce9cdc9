// Sending and receiving from the real window, against the calculator double
// on the emulator link: the window stays live during the transfer.

#include "tests/editor/fenetre.h"
#include "tests/editor/modale.h"
#include "tests/lien/doublure.h"

#include "editor/dialogues/frmenvoi.h"
#include "editor/dialogues/frmreception.h"
#include "editor/document/document.h"
#include "lien/variable.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using calcfile::TypeFichier;

namespace {

std::string grandTexte() {
    std::string texte;
    while (calcfile::tailleCalculatrice(texte) + 40 < lien::MaxTexteLiaison)
        texte += "\r\n\x0c#UTitre#U &C ligne de texte ordinaire";
    return texte;
}

class LiaisonFenetre : public FenetreTest {
protected:
    lien::test::VerrouLiaison verrou; // first in, last out

    void SetUp() override {
        lien::test::nettoyerLiaisonEmulateur();
        reglages.ecrireCableLiaison(QStringLiteral("virtuel"));
    }

    std::string recus() const { return dossier.filePath(QStringLiteral("recus")).toStdString(); }

    std::string recu(const std::string &d, const std::string &v) const {
        std::ifstream f(fs::path(recus()) / d / v, std::ios::binary);
        if (!f)
            return "<absent>";
        return {std::istreambuf_iterator<char>(f), {}};
    }
};

TEST_F(LiaisonFenetre, CtrlESendsTheDocumentAsItsBoxesNameItWhileTheWindowStaysLive) {
    lien::test::Doublure calc({"--recus", recus()});
    ASSERT_TRUE(calc.pret());
    demarrer();
    const std::string texte = grandTexte();
    fenetre->document().charger(texte);
    fenetre->txtPath().setText(QStringLiteral("cours"));
    fenetre->txtFile().setText(QStringLiteral("chap1"));

    int tours = 0, maxi = 0;
    bool vu = false;
    quandModale<FrmEnvoi>([&](FrmEnvoi *dialogue) {
        vu = true;
        auto *minuterie = new QTimer(dialogue);
        QObject::connect(minuterie, &QTimer::timeout, [&, dialogue] {
            if (dialogue->enCours()) {
                ++tours;
                fenetre->repaint(); // the window paints during the transfer
            }
            maxi = std::max(
                maxi,
                dialogue->findChild<QProgressBar *>(QStringLiteral("barProgression"))->maximum());
        });
        minuterie->start(1);
        dialogue->findChild<QPushButton *>(QStringLiteral("cmdEnvoyer"))->click();
    });
    QTest::keyClick(fenetre.get(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(vu);
    EXPECT_GT(tours, 0);
    EXPECT_EQ(maxi, int(lien::donneesTexte(texte).octets.size()));
    EXPECT_EQ(recu("cours", "chap1"), lien::donneesTexte(texte).octets);
    EXPECT_EQ(fenetre->statusBar()->currentMessage(),
              QStringLiteral("Texte envoyé à la calculatrice : cours\\chap1"));
    EXPECT_EQ(reglages.cableLiaison(), QStringLiteral("virtuel"));
}

TEST_F(LiaisonFenetre, AFailureIsSaidInTheDialogAndAnnulerClosesIt) {
    lien::test::Doublure calc({"--refuser", "3"});
    ASSERT_TRUE(calc.pret());
    demarrer();
    fenetre->document().charger("Texte");
    QString etat;
    quandModale<FrmEnvoi>([&](FrmEnvoi *dialogue) {
        dialogue->findChild<QPushButton *>(QStringLiteral("cmdEnvoyer"))->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogue->enCours(); }, 10000));
        etat = dialogue->findChild<QLabel *>(QStringLiteral("lblEtat"))->text();
        dialogue->findChild<QPushButton *>(QStringLiteral("cmdAnnuler"))->click();
    });
    fenetre->mnuToolsEnvoyer_Click();
    EXPECT_EQ(etat, QStringLiteral("La calculatrice a refusé le texte « main\\untitled » : sa "
                                   "mémoire est pleine."));
}

TEST_F(LiaisonFenetre, AReceivedTextOpensAsANewUnsavedDocumentWithItsNames) {
    const std::string texte = "\x0c"
                              "Chapitre\r\n#Ugras#U\r\nFin";
    const QString source = chemin(QStringLiteral("c.89t"));
    ecrire(source, fichierTI(TypeFichier::TI89, texte, "cours", "chap1"));
    lien::test::Doublure calc({"--variable", "cours\\chap1=" + source.toStdString()});
    ASSERT_TRUE(calc.pret());
    demarrer();
    QStringList lignes;
    quandModale<FrmReception>([&](FrmReception *dialogue) {
        dialogue->findChild<QPushButton *>(QStringLiteral("cmdLister"))->click();
        auto *liste = dialogue->findChild<QTreeWidget *>(QStringLiteral("lstTextes"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return liste->topLevelItemCount() > 0; }, 10000));
        for (int i = 0; i < liste->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *l = liste->topLevelItem(i);
            lignes << l->text(0) + QLatin1Char('\\') + l->text(1) + QLatin1Char(' ') + l->text(2);
        }
        dialogue->findChild<QPushButton *>(QStringLiteral("cmdRecevoir"))->click();
    });
    fenetre->mnuToolsRecevoir_Click();
    EXPECT_EQ(lignes,
              QStringList{
                  QStringLiteral("cours\\chap1 %1").arg(lien::donneesTexte(texte).octets.size())});
    EXPECT_EQ(fenetre->document().codes(), texte);
    EXPECT_EQ(fenetre->txtPath().text(), QStringLiteral("cours"));
    EXPECT_EQ(fenetre->txtFile().text(), QStringLiteral("chap1"));
    EXPECT_TRUE(fenetre->document().modifie());
    EXPECT_TRUE(fichier().chemin.isEmpty());
    // The file type is the model the current document has: a new document is a TI-89 one.
    EXPECT_EQ(fichier().typeFichier, TypeFichier::TI89);
}

} // namespace
