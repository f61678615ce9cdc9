// The modal boxes: the Qt implementation, driven as a user would while it
// waits in its own event loop, and the scripted double's refusal of a box that
// nobody expected.
#include "dialoguesscript.h"

#include "editor/dialoguesqt.h"
#include "editor/formatfrancais.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `action` on the modal box as soon as it shows, from inside its exec().
void quandModal(std::function<void(QWidget *)> action, int essais = 500) {
    QTimer::singleShot(0, [action = std::move(action), essais]() mutable {
        QWidget *boite = QApplication::activeModalWidget();
        if (boite && boite->isVisible()) {
            action(boite);
        } else if (essais > 0) {
            quandModal(std::move(action), essais - 1);
        } else {
            ADD_FAILURE() << "No modal box was shown";
        }
    });
}

// Same, for a box of type T; any other box is closed and the test fails.
template <class T> void quand(std::function<void(T *)> action) {
    quandModal([action = std::move(action)](QWidget *boite) {
        if (auto *attendue = qobject_cast<T *>(boite)) {
            action(attendue);
        } else {
            ADD_FAILURE() << "Unexpected box " << boite->metaObject()->className();
            boite->close();
        }
    });
}

// The file dialog's OK: QFileDialog keeps accept() protected, QDialog has it public.
void accepter(QFileDialog *boite) {
    static_cast<QDialog *>(boite)->accept();
}

const QStringList FiltresEnregistrer = {"Fichier texte TI-89 (*.89T)",
                                        "Fichier texte TI-92+ (*.9XT)",
                                        "Fichier texte TI-92 (*.92T)", "Texte brut (*.txt)"};

TEST(DialoguesQt, MessageShowsItsTextAsItIsUnderTheProgramsTitle) {
    DialoguesQt dialogues;
    struct Cas {
        QString titre, titreAttendu;
    };
    for (const Cas &cas : {Cas{"", "Quillet"}, Cas{"Autre", "Autre"}}) {
        bool vue = false;
        quand<QMessageBox>([&](QMessageBox *boite) {
            vue = true;
            EXPECT_EQ(boite->windowTitle(), cas.titreAttendu);
            EXPECT_EQ(boite->text(), "Fichier <b>introuvable</b>");
            EXPECT_EQ(boite->textFormat(), Qt::PlainText);
            EXPECT_EQ(boite->icon(), QMessageBox::Information);
            ASSERT_NE(boite->button(QMessageBox::Ok), nullptr);
            boite->button(QMessageBox::Ok)->click();
        });
        dialogues.message("Fichier <b>introuvable</b>", Dialogues::Icone::Information, cas.titre);
        EXPECT_TRUE(vue);
    }
}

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
        quand<QMessageBox>([&](QMessageBox *boite) {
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

TEST(DialoguesQt, InputBoxProposesAndGivesTheAnswerOrNothingWhenCancelled) {
    DialoguesQt dialogues;
    quand<QInputDialog>([](QInputDialog *boite) {
        EXPECT_EQ(boite->windowTitle(), "Quillet");
        EXPECT_EQ(boite->labelText(), "Nom de la variable");
        EXPECT_EQ(boite->textValue(), "essai");
        boite->setTextValue("chap1");
        boite->accept();
    });
    EXPECT_EQ(dialogues.saisie("Nom de la variable", "essai"), "chap1");

    quand<QInputDialog>([](QInputDialog *boite) { boite->reject(); });
    EXPECT_EQ(dialogues.saisie("Nom de la variable", "essai"), "");
}

TEST(DialoguesQt, SaveDialogProposesTheNameAndAddsTheSelectedFiltersExtension) {
    QTemporaryDir dossier;
    DialoguesQt dialogues;
    quand<QFileDialog>([&](QFileDialog *boite) {
        EXPECT_EQ(boite->windowTitle(), "Quillet");
        EXPECT_TRUE(boite->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(boite->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(boite->directory().absolutePath(), QDir(dossier.path()).absolutePath());
        EXPECT_EQ(boite->nameFilters(), FiltresEnregistrer);
        EXPECT_EQ(boite->selectedNameFilter(), FiltresEnregistrer[1]);
        EXPECT_EQ(boite->defaultSuffix(), "9XT");
        auto *nom = boite->findChild<QLineEdit *>("fileNameEdit");
        ASSERT_NE(nom, nullptr);
        EXPECT_EQ(nom->text(), "essai");
        accepter(boite);
    });
    const auto choix = dialogues.enregistrerFichier(dossier.path(), "essai", FiltresEnregistrer, 1);
    EXPECT_EQ(choix.chemin, dossier.filePath("essai.9XT"));
    EXPECT_EQ(choix.filtre, 1);

    // Choosing another type of file changes the extension added.
    quand<QFileDialog>([&](QFileDialog *boite) {
        auto *types = boite->findChild<QComboBox *>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        QTest::keyClick(types, Qt::Key_End); // the last type, plain text
        EXPECT_EQ(boite->selectedNameFilter(), FiltresEnregistrer[3]);
        EXPECT_EQ(boite->defaultSuffix().toStdString(), "txt");
        accepter(boite);
    });
    const auto texte = dialogues.enregistrerFichier(dossier.path(), "notes", FiltresEnregistrer, 0);
    EXPECT_EQ(texte.chemin.toStdString(), dossier.filePath("notes.txt").toStdString());
    EXPECT_EQ(texte.filtre, 3);
}

TEST(DialoguesQt, SaveDialogAsksBeforeReplacingAFileAndCancelGivesNoPath) {
    QTemporaryDir dossier;
    QFile existant(dossier.filePath("essai.89T"));
    ASSERT_TRUE(existant.open(QIODevice::WriteOnly));
    existant.close();
    DialoguesQt dialogues;
    bool demande = false;
    quand<QFileDialog>([&](QFileDialog *boite) {
        quand<QMessageBox>([&](QMessageBox *question) {
            demande = true;
            question->button(QMessageBox::No)->click();
        });
        accepter(boite); // answered No: the dialog stays
        EXPECT_TRUE(boite->isVisible());
        boite->reject();
    });
    const auto choix = dialogues.enregistrerFichier(dossier.path(), "essai", FiltresEnregistrer, 0);
    EXPECT_TRUE(demande);
    EXPECT_TRUE(choix.chemin.isEmpty());
}

TEST(DialoguesQt, OpenDialogGivesAnExistingFileAndItsFilter) {
    QTemporaryDir dossier;
    QFile fichier(dossier.filePath("cours.9XT"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    const QStringList filtres = {"Fichier texte TI68k (*.89T *.92T *.9XT)",
                                 "Tous les fichiers (*)"};
    DialoguesQt dialogues;
    quand<QFileDialog>([&](QFileDialog *boite) {
        EXPECT_EQ(boite->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(boite->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(boite->selectedNameFilter(), filtres[1]);
        boite->selectFile("cours.9XT");
        accepter(boite);
    });
    const auto choix = dialogues.ouvrirFichier(dossier.path(), filtres, 1);
    EXPECT_EQ(choix.chemin, dossier.filePath("cours.9XT"));
    EXPECT_EQ(choix.filtre, 1);

    // A start folder that no longer exists gives the home folder.
    quand<QFileDialog>([](QFileDialog *boite) {
        EXPECT_EQ(boite->directory().absolutePath(), QDir::home().absolutePath());
        boite->reject();
    });
    EXPECT_TRUE(dialogues.ouvrirFichier(dossier.filePath("parti"), filtres, 0).chemin.isEmpty());
}

TEST(DialoguesQt, FileDialogsShowSizesAndDatesInFrench) {
    const QLocale avant;
    localeFrancaise();
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("cours.89T");
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    ASSERT_EQ(fichier.write(QByteArray(26, 'x')), 26);
    ASSERT_TRUE(fichier.flush()); // before the date, which a later write would change
    ASSERT_TRUE(fichier.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 7)),
                                    QFileDevice::FileModificationTime));
    fichier.close();
    DialoguesQt dialogues;
    QStringList vu;
    quand<QFileDialog>([&](QFileDialog *boite) {
        QAbstractProxyModel *proxy = boite->proxyModel();
        ASSERT_NE(proxy, nullptr);
        auto *fichiers = qobject_cast<QFileSystemModel *>(proxy->sourceModel());
        ASSERT_NE(fichiers, nullptr);
        QModelIndex index;
        for (int essai = 0; essai < 200 && !index.isValid(); ++essai) {
            QTest::qWait(10);
            const QModelIndex source = fichiers->index(chemin);
            if (source.isValid() && fichiers->size(source) > 0)
                index = proxy->mapFromSource(source);
        }
        vu = {proxy->data(index.siblingAtColumn(1)).toString(),
              proxy->data(index.siblingAtColumn(3)).toString()};
        boite->reject();
    });
    dialogues.ouvrirFichier(dossier.path(), {"Tous les fichiers (*)"}, 0);
    EXPECT_EQ(vu, QStringList({"26 octets", "05/03/2026 14:07"}));
    QLocale::setDefault(avant);
}

TEST(DialoguesQt, DefaultExtensionIsTheFiltersOnlyOne) {
    EXPECT_EQ(DialoguesQt::extensionParDefaut("Fichier texte TI-89 (*.89T)"), "89T");
    EXPECT_EQ(DialoguesQt::extensionParDefaut("Texte brut (*.txt)"), "txt");
    EXPECT_EQ(DialoguesQt::extensionParDefaut("Fichier texte TI68k (*.89T *.92T *.9XT)"), "txt");
    EXPECT_EQ(DialoguesQt::extensionParDefaut("Tous les fichiers (*.*)"), "txt");
    EXPECT_EQ(DialoguesQt::extensionParDefaut(""), "txt");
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
            fichierImprevu = script.ouvrirFichier("/tmp", {}, 0);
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
    EXPECT_EQ(dialogues.enregistrerFichier("/tmp", "a", FiltresEnregistrer, 2).chemin,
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
    quand<QColorDialog>([](QColorDialog *boite) {
        EXPECT_EQ(boite->currentColor(), QColor(0, 128, 255));
        boite->setCurrentColor(QColor(255, 0, 0));
        boite->accept();
    });
    EXPECT_EQ(dialogues.choisirCouleur(QColor(0, 128, 255)), QColor(255, 0, 0));
    quand<QColorDialog>([](QColorDialog *boite) { boite->reject(); });
    EXPECT_EQ(dialogues.choisirCouleur(QColor(0, 128, 255)), std::nullopt);
}

// The folder chooser opens in the folder given (the home folder when it does
// not exist) and returns the folder chosen; cancelled, an empty path.
TEST(DialoguesQt, FolderChooserStartsInTheGivenFolder) {
    QTemporaryDir dossier;
    const QString sous = dossier.filePath(QStringLiteral("sous"));
    ASSERT_TRUE(QDir().mkdir(sous));
    DialoguesQt dialogues;
    quand<QFileDialog>([&](QFileDialog *boite) {
        EXPECT_EQ(QDir::cleanPath(boite->directory().absolutePath()),
                  QDir::cleanPath(dossier.path()));
        EXPECT_EQ(boite->fileMode(), QFileDialog::Directory);
        boite->selectFile(sous);
        accepter(boite);
    });
    EXPECT_EQ(dialogues.choisirDossier(dossier.path()), QDir::cleanPath(sous));
    quand<QFileDialog>([&](QFileDialog *boite) {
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
