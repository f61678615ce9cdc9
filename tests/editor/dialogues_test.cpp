// The editor's own modal boxes in their Qt form (the common ones are the
// desktop library's, tested there), driven as a user would while they wait in
// their own event loop, and the scripted double's refusal of a box that
// nobody expected.
#include "dialoguesscript.h"
#include "modale.h"

#include "editor/dialoguesqt.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace quillet::test {

namespace {

// The file dialog's OK: QFileDialog keeps accept() protected, QDialog has it public.
void accepter(QFileDialog *boite) {
    static_cast<QDialog *>(boite)->accept();
}

const QStringList FiltresEnregistrer = {"Fichier texte TI-89 (*.89T)",
                                        "Fichier texte TI-92+ (*.9XT)",
                                        "Fichier texte TI-92 (*.92T)", "Texte brut (*.txt)"};

TEST(DialoguesQt, QuestionAnswersWithTheButtonPressedAndClosingCancels) {
    DialoguesQt dialogues;
    struct Cas {
        QMessageBox::StandardButton bouton; // NoButton: the box is closed
        Dialogues::Reponse attendue;
    };
    const Cas cas[] = {{QMessageBox::Yes, Dialogues::Reponse::Oui},
                       {QMessageBox::No, Dialogues::Reponse::Non},
                       {QMessageBox::Cancel, Dialogues::Reponse::Annuler},
                       {QMessageBox::NoButton, Dialogues::Reponse::Annuler}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(static_cast<int>(c.bouton));
        quandModale<QMessageBox>([&](QMessageBox *boite) {
            EXPECT_EQ(boite->windowTitle(), "Quillet");
            EXPECT_EQ(boite->icon(), QMessageBox::Question);
            if (c.bouton == QMessageBox::NoButton) {
                boite->close();
            } else {
                boite->button(c.bouton)->click();
            }
        });
        EXPECT_EQ(dialogues.questionOuiNonAnnuler("Enregistrer les modifications ?"), c.attendue);
    }
}

// A message over 300 long lines fits the screen: the list scrolls inside it
// and OK is on the screen.
TEST(DialoguesQt, ALongListScrollsInsideABoxThatFitsTheScreen) {
    DialoguesQt dialogues;
    QStringList elements;
    for (int i = 0; i < 300; ++i)
        elements << QStringLiteral("La copie de récupération /home/eleve/.local/share/Quillet/"
                                   "recuperation/%1.copie ne peut pas être lue.")
                        .arg(i);
    bool vue = false;
    quandModale<QDialog>([&](QDialog *boite) {
        vue = true;
        const QRect ecran = boite->screen()->availableGeometry();
        EXPECT_LE(boite->frameGeometry().height(), ecran.height());
        EXPECT_LE(boite->frameGeometry().width(), ecran.width());
        auto *liste = boite->findChild<QPlainTextEdit *>(QStringLiteral("liste"));
        ASSERT_NE(liste, nullptr);
        EXPECT_GT(liste->verticalScrollBar()->maximum(), 0);
        auto *ok = boite->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(ecran.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
        ok->click();
    });
    dialogues.messageListe(QStringLiteral("300 copies :"), elements,
                           Dialogues::Icone::Avertissement);
    EXPECT_TRUE(vue);
}

// Entrée presses the button asked for: a question whose Oui would throw the
// text away keeps it on Entrée.
TEST(DialoguesQt, EnterPressesTheDefaultButtonAskedFor) {
    DialoguesQt dialogues;
    for (const Dialogues::Reponse defaut :
         {Dialogues::Reponse::Oui, Dialogues::Reponse::Non, Dialogues::Reponse::Annuler}) {
        SCOPED_TRACE(static_cast<int>(defaut));
        quandModale<QMessageBox>(
            [&](QMessageBox *boite) { QTest::keyClick(boite, Qt::Key_Return); });
        EXPECT_EQ(dialogues.questionOuiNonAnnuler("L'ouvrir à nouveau ?", defaut), defaut);
    }
    quandModale<QMessageBox>([&](QMessageBox *boite) { QTest::keyClick(boite, Qt::Key_Return); });
    EXPECT_EQ(dialogues.questionOuiNonAnnuler("Enregistrer les modifications ?"),
              Dialogues::Reponse::Oui);
}

TEST(DialoguesQt, InputBoxProposesAndGivesTheAnswerOrNothingWhenCancelled) {
    DialoguesQt dialogues;
    quandModale<QInputDialog>([](QInputDialog *boite) {
        EXPECT_EQ(boite->windowTitle(), "Quillet");
        EXPECT_EQ(boite->labelText(), "Nom de la variable");
        EXPECT_EQ(boite->textValue(), "essai");
        boite->setTextValue("chap1");
        boite->accept();
    });
    EXPECT_EQ(dialogues.saisie("Nom de la variable", "essai"), "chap1");

    quandModale<QInputDialog>([](QInputDialog *boite) { boite->reject(); });
    EXPECT_EQ(dialogues.saisie("Nom de la variable", "essai"), "");
}

// The double: a box that needs an answer nobody queued fails the test and is
// cancelled, so that the code under test takes its cancel path.
DialoguesScript::Reponse reponseImprevue;
Dialogues::ChoixFichier fichierImprevu{"x", 3};

TEST(DialoguesScript, AnUnexpectedBoxFailsTheTestAndCancels) {
    EXPECT_NONFATAL_FAILURE(
        {
            DialoguesScript script;
            reponseImprevue = script.questionOuiNonAnnuler("Enregistrer les modifications ?");
        },
        "Unexpected question");
    EXPECT_EQ(reponseImprevue, Dialogues::Reponse::Annuler);
    EXPECT_NONFATAL_FAILURE(
        {
            DialoguesScript script;
            fichierImprevu = script.ouvrirFichier({.dossier = "/tmp"});
        },
        "Unexpected file dialog");
    EXPECT_TRUE(fichierImprevu.chemin.isEmpty());
}

TEST(DialoguesScript, AnswersInOrderAndRecordsWhatWasShown) {
    DialoguesScript script;
    script.reponses = {Dialogues::Reponse::Non, Dialogues::Reponse::Oui};
    script.saisies = {"essai"};
    script.fichiers = {{"/tmp/a.89T", 0}};
    Dialogues &dialogues = script;
    EXPECT_EQ(dialogues.questionOuiNonAnnuler("q1"), Dialogues::Reponse::Non);
    EXPECT_EQ(dialogues.questionOuiNonAnnuler("q2"), Dialogues::Reponse::Oui);
    EXPECT_EQ(dialogues.saisie("invite", "prop"), "essai");
    dialogues.message("m");
    EXPECT_EQ(dialogues
                  .enregistrerFichier(
                      {.dossier = "/tmp", .nom = "a", .filtres = FiltresEnregistrer, .filtre = 2})
                  .chemin,
              "/tmp/a.89T");
    EXPECT_TRUE(script.toutRepondu());
    EXPECT_EQ(script.textes(DialoguesScript::Genre::Question), (QStringList{"q1", "q2"}));
    ASSERT_EQ(script.boites.size(), 5U);
    EXPECT_EQ(script.boites[2].proposition, "prop");
    EXPECT_EQ(script.boites[3].titre, "Quillet");
    EXPECT_EQ(script.boites[4].genre, DialoguesScript::Genre::Enregistrer);
    EXPECT_EQ(script.boites[4].proposition, "a");
    EXPECT_EQ(script.boites[4].filtre, 2);
}

// The colour dialog opens on the colour given; OK returns the colour shown,
// a cancelled dialog nothing.
TEST(DialoguesQt, ColourDialogOpensOnTheGivenColour) {
    DialoguesQt dialogues;
    quandModale<QColorDialog>([](QColorDialog *boite) {
        EXPECT_EQ(boite->currentColor(), QColor(0, 128, 255));
        boite->setCurrentColor(QColor(255, 0, 0));
        boite->accept();
    });
    EXPECT_EQ(dialogues.choisirCouleur(QColor(0, 128, 255)), QColor(255, 0, 0));
    quandModale<QColorDialog>([](QColorDialog *boite) { boite->reject(); });
    EXPECT_EQ(dialogues.choisirCouleur(QColor(0, 128, 255)), std::nullopt);
}

// The folder chooser opens in the folder given (the home folder when it does
// not exist) and returns the folder chosen; cancelled, an empty path.
TEST(DialoguesQt, FolderChooserStartsInTheGivenFolder) {
    QTemporaryDir dossier;
    const QString sous = dossier.filePath(QStringLiteral("sous"));
    ASSERT_TRUE(QDir().mkdir(sous));
    DialoguesQt dialogues;
    quandModale<QFileDialog>([&](QFileDialog *boite) {
        EXPECT_EQ(QDir::cleanPath(boite->directory().absolutePath()),
                  QDir::cleanPath(dossier.path()));
        EXPECT_EQ(boite->fileMode(), QFileDialog::Directory);
        boite->selectFile(sous);
        accepter(boite);
    });
    EXPECT_EQ(dialogues.choisirDossier(dossier.path()), QDir::cleanPath(sous));
    quandModale<QFileDialog>([&](QFileDialog *boite) {
        EXPECT_EQ(QDir::cleanPath(boite->directory().absolutePath()),
                  QDir::cleanPath(QDir::homePath()));
        boite->reject();
    });
    EXPECT_EQ(dialogues.choisirDossier(dossier.filePath(QStringLiteral("absent"))), QString());
}

TEST(DialoguesScript, ColourAndFolderAnswersAndRecords) {
    DialoguesScript script;
    script.couleurs = {std::nullopt, QColor(1, 2, 3)};
    script.dossiers = {"/tmp"};
    Dialogues &dialogues = script;
    EXPECT_EQ(dialogues.choisirCouleur(QColor(9, 9, 9)), std::nullopt);
    EXPECT_EQ(dialogues.choisirCouleur(QColor(8, 8, 8)), QColor(1, 2, 3));
    EXPECT_EQ(dialogues.choisirDossier("/home"), "/tmp");
    EXPECT_TRUE(script.toutRepondu());
    ASSERT_EQ(script.boites.size(), 3U);
    EXPECT_EQ(script.boites[0].couleur, QColor(9, 9, 9));
    EXPECT_EQ(script.boites[1].genre, DialoguesScript::Genre::Couleur);
    EXPECT_EQ(script.boites[2].genre, DialoguesScript::Genre::Dossier);
    EXPECT_EQ(script.boites[2].dossier, "/home");
}

} // namespace

} // namespace quillet::test
