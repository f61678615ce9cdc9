// Sending and receiving from the real window, against the calculator double
// on the emulator link.
//
// A dialog of the link is modal: each test drives it from inside its exec()
// and never leaves it open, whatever happens (a dialog still open when the
// test is done with it fails the test and is cancelled), so that a failed
// transfer gives a failure, not a test that waits for ever.

#include "tests/editor/fenetre.h"
#include "tests/lien/doublure.h"

#include "editor/dialogues/frmenvoi.h"
#include "editor/dialogues/frmreception.h"
#include "editor/document/document.h"
#include "editor/fenetre/commandes/commandesliaison.h"
#include "lien/liaison.h"
#include "lien/variable.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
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
#include <functional>

namespace quillet::test {

namespace fs = std::filesystem;
using calcfile::TypeFichier;

namespace {

template <class T> T *enfant(QWidget *parent, const char *nom) {
    T *trouve = parent->findChild<T *>(QString::fromLatin1(nom));
    EXPECT_NE(trouve, nullptr) << nom;
    return trouve;
}

QString etat(QWidget *dialogue) {
    return enfant<QLabel>(dialogue, "lblEtat")->text();
}

// Chooses the entry of `boite` whose stored name is `donnee`.
void choisir(QWidget *dialogue, const char *boite, const QString &donnee) {
    auto *liste = enfant<QComboBox>(dialogue, boite);
    const int rang = liste->findData(donnee);
    ASSERT_GE(rang, 0) << donnee.toStdString();
    liste->setCurrentIndex(rang);
}

class LiaisonFenetre : public FenetreTest {
protected:
    lien::test::VerrouLiaison verrou; // before the test's own set-up, released after it

    void SetUp() override {
        lien::test::nettoyerLiaisonEmulateur();
        reglages.ecrireCableLiaison(QStringLiteral("virtuel"));
    }

    // The window as a person has it: shown, the keys going to it.
    void ouvrir(const QString &argument = {}) {
        demarrer(argument);
        fenetre->show();
        fenetre->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        txt().setFocus();
    }

    std::string recus() const { return dossier.filePath(QStringLiteral("recus")).toStdString(); }

    // What the double kept of folder\name.
    std::string recu(const std::string &d, const std::string &v) const {
        std::ifstream f(fs::path(recus()) / d / v, std::ios::binary);
        if (!f)
            return "<absent>";
        return {std::istreambuf_iterator<char>(f), {}};
    }

    // Runs `commande`, which shows a dialog of type T and returns when it
    // closes, with `action` run on the dialog once it shows. Returns whether
    // it showed. Whatever `action` leaves running, the dialog ends: by
    // itself (a transfer done closes it), else, a minute on, with a failure
    // and Annuler, else forced closed.
    template <class T>
    bool dialogue(const std::function<void()> &commande, const std::function<void(T *)> &action) {
        // The watch for the dialog lives no longer than the command: one that
        // never shows cannot act on a later test's dialogs.
        bool vu = false;
        QTimer guet;
        guet.setInterval(0);
        QObject::connect(&guet, &QTimer::timeout, [&] {
            QWidget *modale = QApplication::activeModalWidget();
            if (!modale || !modale->isVisible())
                return;
            guet.stop();
            T *d = qobject_cast<T *>(modale);
            if (!d) {
                ADD_FAILURE() << "Unexpected window " << modale->metaObject()->className();
                modale->close();
                return;
            }
            vu = true;
            action(d);
            auto ferme = [d] { return !d->isVisible(); };
            if (QTest::qWaitFor(ferme, 60000))
                return;
            ADD_FAILURE() << "Dialog left open: " << etat(d).toStdString();
            d->reject();
            if (!QTest::qWaitFor(ferme, 10000))
                d->done(QDialog::Rejected);
        });
        guet.start();
        commande();
        guet.stop();
        EXPECT_TRUE(vu) << T::staticMetaObject.className() << " never showed";
        return vu;
    }

    // Clicks Envoyer or Lister in `d` and waits for the transfer's end.
    template <class T> static void lancerEtAttendre(T *d, const char *bouton) {
        enfant<QPushButton>(d, bouton)->click();
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->enCours(); }, 60000));
    }
};

// Sending: the open document as its boxes name it, with the text as it stands
// (no save, nothing written beside the file), for the model of its file type.
struct CasModele {
    TypeFichier type;
    const char *fichier;
    const char *double_; // the model the double answers as
    const char *modele;  // the entry the dialog shows
    const char *machine; // the id the computer writes to that model
};

class EnvoiParModele : public LiaisonFenetre, public ::testing::WithParamInterface<CasModele> {};

TEST_P(EnvoiParModele, CtrlESendsTheTextAsItStandsForTheModelOfItsFileType) {
    const CasModele &c = GetParam();
    const QString source = chemin(QString::fromLatin1(c.fichier));
    const std::string octets = fichierTI(c.type, "Avant", "cours", "chap1");
    ecrire(source, octets);
    lien::test::Doublure calc({"--modele", c.double_, "--recus", recus()});
    ASSERT_TRUE(calc.pret());
    ouvrir(source);
    QTest::keyClicks(&txt(), "Ajout ");
    ASSERT_TRUE(modifie());
    const std::string texte = fenetre->document().codes();
    const QStringList avant = QDir(dossier.path()).entryList(QDir::Files);

    QString modele;
    dialogue<FrmEnvoi>([&] { QTest::keyClick(fenetre.get(), Qt::Key_E, Qt::ControlModifier); },
                       [&](FrmEnvoi *d) {
                           modele = enfant<QComboBox>(d, "cboModele")->currentText();
                           enfant<QPushButton>(d, "cmdEnvoyer")->click();
                       });
    EXPECT_EQ(modele, QString::fromUtf8(c.modele));
    EXPECT_EQ(recu("cours", "chap1"), lien::donneesTexte(texte).octets);
    EXPECT_EQ(calc.journal().substr(0, 6), std::string("PC ") + c.machine + " ");
    EXPECT_EQ(fenetre->statusBar()->currentMessage(),
              QStringLiteral("Texte envoyé à la calculatrice : cours\\chap1"));
    // Nothing saved nor written beside the file.
    EXPECT_EQ(lire(source), octets);
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), avant);
    EXPECT_TRUE(modifie());
}

INSTANTIATE_TEST_SUITE_P(
    Modeles, EnvoiParModele,
    ::testing::Values(
        CasModele{TypeFichier::TI89, "cours.89t", "89", "TI-89 / TI-89 Titanium", "08"},
        CasModele{TypeFichier::TI92Plus, "cours.9xt", "92p", "TI-92 Plus / Voyage 200", "08"},
        CasModele{TypeFichier::V200, "cours.v2t", "92p", "TI-92 Plus / Voyage 200", "08"},
        CasModele{TypeFichier::TI92, "cours.92t", "92", "TI-92", "09"}));

// A slow calculator: the window's timers fire and it repaints while the
// transfer runs; the bar counts the variable's bytes; the cable chosen is
// remembered and offered again.
TEST_F(LiaisonFenetre, TheWindowStaysLiveWhileASlowCalculatorTakesTheLargestText) {
    reglages.ecrireCableLiaison(QStringLiteral("auto"));
    lien::test::Doublure calc({"--lent", "700", "--recus", recus()});
    ASSERT_TRUE(calc.pret());
    ouvrir();
    const std::string texte = lien::test::grandTexte();
    fenetre->document().charger(texte);
    fenetre->txtPath().setText(QStringLiteral("cours"));
    fenetre->txtFile().setText(QStringLiteral("grand"));
    const auto total = qint64(lien::donneesTexte(texte).octets.size());

    int tours = 0;
    QString barreAuDebut, barreALaFin;
    dialogue<FrmEnvoi>([&] { fenetre->liaison().envoyer(); },
                       [&](FrmEnvoi *d) {
                           auto *barre = enfant<QProgressBar>(d, "barProgression");
                           barreAuDebut = barre->text();
                           auto *minuterie = new QTimer(d);
                           QObject::connect(minuterie, &QTimer::timeout, d, [&, d, barre] {
                               if (d->enCours()) {
                                   ++tours;
                                   fenetre->repaint();
                               }
                               barreALaFin = barre->text();
                           });
                           minuterie->start(5);
                           choisir(d, "cboCable", QStringLiteral("virtuel"));
                           enfant<QPushButton>(d, "cmdEnvoyer")->click();
                       });
    // 700 ms of waiting for the calculator, a tick every 5 ms: well over 20
    // even on a loaded machine.
    EXPECT_GT(tours, 20);
    EXPECT_EQ(barreAuDebut,
              QStringLiteral("0 / %1 octets").arg(QString::fromStdString(calcfile::nombre(total))));
    EXPECT_EQ(
        barreALaFin,
        QStringLiteral("%1 / %1 octets").arg(QString::fromStdString(calcfile::nombre(total))));
    EXPECT_EQ(recu("cours", "grand"), lien::donneesTexte(texte).octets);
    EXPECT_EQ(reglages.cableLiaison(), QStringLiteral("virtuel"));

    dialogues.reponses.push_back(Dialogues::Reponse::Non); // the names were changed
    QString cable;
    dialogue<FrmReception>([&] { fenetre->liaison().recevoir(); },
                           [&](FrmReception *d) {
                               cable = enfant<QComboBox>(d, "cboCable")->currentData().toString();
                               d->reject();
                           });
    EXPECT_EQ(cable, QStringLiteral("virtuel"));
}

// What goes wrong is said in the dialog, which stays open for another try;
// Annuler then closes it, and nothing reached the calculator.
struct CasEchec {
    const char *nom;
    std::vector<std::string> double_;
    const char *message; // how the dialog's state starts
};

class EchecEnvoi : public LiaisonFenetre, public ::testing::WithParamInterface<CasEchec> {};

TEST_P(EchecEnvoi, IsSaidInTheDialogThatStaysOpenUntilAnnuler) {
    const CasEchec &c = GetParam();
    std::vector<std::string> arguments = c.double_;
    arguments.insert(arguments.end(), {"--recus", recus()});
    lien::test::Doublure calc(arguments);
    ASSERT_TRUE(calc.pret());
    ouvrir();
    fenetre->document().charger("Texte");
    QString message;
    bool ouvert = false, relance = false;
    dialogue<FrmEnvoi>([&] { fenetre->liaison().envoyer(); },
                       [&](FrmEnvoi *d) {
                           lancerEtAttendre(d, "cmdEnvoyer");
                           message = etat(d);
                           ouvert = d->isVisible();
                           relance = enfant<QPushButton>(d, "cmdEnvoyer")->isEnabled();
                           enfant<QPushButton>(d, "cmdAnnuler")->click();
                       });
    EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.message))) << message.toStdString();
    EXPECT_TRUE(ouvert);
    EXPECT_TRUE(relance);
    EXPECT_EQ(recu("main", "untitled"), "<absent>");
    EXPECT_FALSE(fenetre->statusBar()->currentMessage().contains(QStringLiteral("envoyé")));
}

INSTANTIATE_TEST_SUITE_P(
    Echecs, EchecEnvoi,
    ::testing::Values(
        CasEchec{"refus",
                 {"--refuser", "3"},
                 "La calculatrice a refusé le texte « main\\untitled » : sa mémoire est pleine."},
        CasEchec{"verrou",
                 {"--refuser", "2"},
                 "La calculatrice a refusé le texte « main\\untitled » : une variable de ce nom "
                 "y est verrouillée ou archivée."},
        CasEchec{"silence", {"--muet"}, "La calculatrice ne répond pas : "},
        CasEchec{"coupure", {"--couper"}, "La calculatrice ne répond plus : "}),
    [](const ::testing::TestParamInfo<CasEchec> &info) { return std::string(info.param.nom); });

// A text too long for the link, or names the calculator refuses: said when
// the dialog opens, and Envoyer stays off.
TEST_F(LiaisonFenetre, ATextThatCannotGoIsSaidBeforeAnythingIsSent) {
    const std::string long_(calcfile::MaxTexteLien, 'x'); // one byte more with its first line
    ASSERT_EQ(calcfile::tailleCalculatrice(long_), calcfile::MaxTexteLien + 1);
    const struct {
        const char *nom;
        std::string texte;
        QString dossier, variable;
        QString message;
        bool enParties; // the way out named: the export in parts
    } cas[] = {
        {"trop long", long_, QStringLiteral("main"), QStringLiteral("untitled"),
         QStringLiteral("Texte trop long pour la liaison : 65 526 octets"), true},
        {"nom de variable", "Texte", QStringLiteral("main"), QStringLiteral("3x"),
         QStringLiteral("Le premier caractère du nom de variable n'est pas correct."), false},
        {"nom de dossier et trop long", long_, QStringLiteral("1main"), QStringLiteral("x"),
         QStringLiteral("Le premier caractère du nom de répertoire n'est pas correct."), false},
    };
    ouvrir();
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        fenetre->document().charger(c.texte);
        fenetre->txtPath().setText(c.dossier);
        fenetre->txtFile().setText(c.variable);
        QString message;
        bool envoyable = true;
        dialogue<FrmEnvoi>([&] { fenetre->liaison().envoyer(); },
                           [&](FrmEnvoi *d) {
                               message = etat(d);
                               envoyable = enfant<QPushButton>(d, "cmdEnvoyer")->isEnabled();
                               d->reject();
                           });
        EXPECT_TRUE(message.startsWith(c.message)) << message.toStdString();
        EXPECT_EQ(message.endsWith(QStringLiteral("\nFichier > Exporter en plusieurs parties... le "
                                                  "coupe en textes que la liaison transmet.")),
                  c.enParties)
            << message.toStdString();
        EXPECT_FALSE(envoyable);
    }
}

// Annuler during a transfer stops it at once, not after the wait for a
// silent calculator, and closes the dialog.
TEST_F(LiaisonFenetre, AnnulerStopsTheTransferAtOnce) {
    lien::test::Doublure calc({"--muet", "--recus", recus()});
    ASSERT_TRUE(calc.pret());
    ouvrir();
    fenetre->document().charger("Texte");
    qint64 duree = -1;
    bool enCours = false;
    dialogue<FrmEnvoi>([&] { fenetre->liaison().envoyer(); },
                       [&](FrmEnvoi *d) {
                           enfant<QPushButton>(d, "cmdEnvoyer")->click();
                           QTest::qWait(200);
                           enCours = d->enCours();
                           QElapsedTimer chrono;
                           chrono.start();
                           enfant<QPushButton>(d, "cmdAnnuler")->click();
                           if (QTest::qWaitFor([d] { return !d->isVisible(); }, 10000))
                               duree = chrono.elapsed();
                       });
    EXPECT_TRUE(enCours);
    EXPECT_GE(duree, 0);
    EXPECT_LT(duree, 1500); // the wait for an answer is 3 s
    EXPECT_EQ(fenetre->statusBar()->currentMessage(), QString());
}

// Receiving: the list shows folder, name and size; the text chosen opens as
// a new document of the model asked, unsaved, nothing to undo, its names in
// the boxes; the modified document before it was asked about first.
TEST_F(LiaisonFenetre, AReceivedTextOpensAsANewUnsavedDocumentWithItsNames) {
    const std::string texte = "\x0c"
                              "Chapitre\r\n#Ugras#U\r\nFin";
    const QString source = chemin(QStringLiteral("c.9xt"));
    ecrire(source, fichierTI(TypeFichier::TI92Plus, texte, "cours", "chap1"));
    const QString autre = chemin(QStringLiteral("n.9xt"));
    ecrire(autre, fichierTI(TypeFichier::TI92Plus, "x", "main", "notes"));
    lien::test::Doublure calc({"--modele", "92p", "--variable",
                               "cours\\chap1=" + source.toStdString(), "--variable",
                               "main\\notes=" + autre.toStdString()});
    ASSERT_TRUE(calc.pret());
    ouvrir();
    QTest::keyClicks(&txt(), "brouillon");
    dialogues.reponses.push_back(Dialogues::Reponse::Non);

    QStringList lignes;
    dialogue<FrmReception>(
        [&] { fenetre->liaison().recevoir(); },
        [&](FrmReception *d) {
            // The list comes as the dialog opens.
            auto *liste = enfant<QTreeWidget>(d, "lstTextes");
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return liste->topLevelItemCount() > 0 && !d->enCours(); }, 60000));
            choisir(d, "cboModele", QStringLiteral("92p"));
            for (int i = 0; i < liste->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *l = liste->topLevelItem(i);
                lignes << l->text(0) + QLatin1Char('\\') + l->text(1) + QLatin1Char(' ') +
                              l->text(2);
            }
            liste->setCurrentItem(liste->topLevelItem(0));
            enfant<QPushButton>(d, "cmdRecevoir")->click();
        });
    EXPECT_EQ(dialogues.textes(DialoguesScript::Genre::Question),
              QStringList{QStringLiteral("Enregistrer les modifications ?")});
    EXPECT_EQ(
        lignes,
        (QStringList{QStringLiteral("cours\\chap1 %1").arg(lien::donneesTexte(texte).octets.size()),
                     QStringLiteral("main\\notes %1").arg(lien::donneesTexte("x").octets.size())}));
    EXPECT_EQ(fenetre->document().codes(), texte);
    EXPECT_EQ(fenetre->txtPath().text(), QStringLiteral("cours"));
    EXPECT_EQ(fenetre->txtFile().text(), QStringLiteral("chap1"));
    EXPECT_TRUE(modifie());
    EXPECT_FALSE(fenetre->document().annulable());
    EXPECT_TRUE(fenetre->windowTitle().endsWith(QLatin1Char('*')))
        << fenetre->windowTitle().toStdString();
    EXPECT_TRUE(fichier().chemin.isEmpty());
    EXPECT_EQ(fichier().typeFichier, TypeFichier::TI92Plus);
    EXPECT_EQ(fenetre->statusBar()->currentMessage(),
              QStringLiteral("Texte reçu de la calculatrice : cours\\chap1"));
}

TEST_F(LiaisonFenetre, AFailedListingIsSaidAndTheDocumentStaysAsItWas) {
    lien::test::Doublure calc({"--muet"});
    ASSERT_TRUE(calc.pret());
    ouvrir();
    fenetre->document().charger("Mon texte");
    QString message;
    int lignes = -1;
    dialogue<FrmReception>([&] { fenetre->liaison().recevoir(); },
                           [&](FrmReception *d) {
                               // Asked as the dialog opens, then again.
                               EXPECT_TRUE(QTest::qWaitFor(
                                   [&] { return !etat(d).isEmpty() && !d->enCours(); }, 60000));
                               lancerEtAttendre(d, "cmdLister");
                               message = etat(d);
                               lignes = enfant<QTreeWidget>(d, "lstTextes")->topLevelItemCount();
                               enfant<QPushButton>(d, "cmdAnnuler")->click();
                           });
    EXPECT_TRUE(message.startsWith(QStringLiteral("La calculatrice ne répond pas : ")))
        << message.toStdString();
    EXPECT_EQ(lignes, 0);
    EXPECT_EQ(fenetre->document().codes(), "Mon texte");
}

} // namespace

} // namespace quillet::test
