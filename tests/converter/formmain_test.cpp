// The converter's window on the offscreen platform: its controls, the names
// that the two "..." buttons propose, and the conversion from the window.

#include "converter/formmain.h"

#include "dialoguesscript.h"
#include "fichiers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace shuttle::test {
namespace {

using Genre = DialoguesScript::Genre;

class Fenetre : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        fenetre.show();
    }

    template <typename T> T *controle(const char *nom) {
        T *trouve = fenetre.findChild<T *>(QString::fromLatin1(nom));
        EXPECT_NE(trouve, nullptr) << nom;
        return trouve;
    }
    void cliquer(const char *bouton) {
        QTest::mouseClick(controle<QPushButton>(bouton), Qt::LeftButton);
    }
    // A click on the second option's indicator.
    void choisirSensTI92() {
        QRadioButton *option = controle<QRadioButton>("optSens1");
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    QLineEdit *txtFile() { return controle<QLineEdit>("txtFile"); }
    QLineEdit *txtCible() { return controle<QLineEdit>("txtCible"); }

    QTemporaryDir dossier;
    DialoguesScript dialogues;
    FormMain fenetre{dialogues, [] { return heureFixe(); }};
};

TEST_F(Fenetre, ShowsItsControlsWithTheirTexts) {
    EXPECT_EQ(fenetre.windowTitle(), "Conversion text TI92+ / V200");
    EXPECT_EQ(controle<QGroupBox>("Frame1")->title(), "Sens");
    EXPECT_EQ(controle<QRadioButton>("optSens0")->text(), "TI92+ -> Voyager 200");
    EXPECT_EQ(controle<QRadioButton>("optSens1")->text(), " Voyager 200 -> TI92+");
    EXPECT_TRUE(controle<QRadioButton>("optSens0")->isChecked());
    EXPECT_EQ(controle<QLabel>("Label1")->text(), "Source :");
    EXPECT_EQ(controle<QLabel>("Label2")->text(), "Cible :");
    EXPECT_EQ(controle<QPushButton>("cmdMore")->text(), "...");
    EXPECT_EQ(controle<QPushButton>("cmdMoreCible")->text(), "...");
    EXPECT_EQ(controle<QPushButton>("cmdConvert")->text(), "Convertir !");
    EXPECT_TRUE(txtFile()->text().isEmpty());
    EXPECT_TRUE(txtCible()->text().isEmpty());
    // At least the 6420 x 2190 twips of the original, at 15 twips a pixel.
    EXPECT_GE(fenetre.width(), 428);
    EXPECT_GE(fenetre.height(), 146);
}

TEST_F(Fenetre, FileButtonsProposeTheSharedNameWithTheirExtension) {
    dialogues.fichiers = {"", "/t/a.9xt", "/t/a.v2t"};
    cliquer("cmdMore"); // first use: the empty name, cancelled
    cliquer("cmdMore");
    cliquer("cmdMoreCible");

    ASSERT_EQ(dialogues.boites.size(), 3u);
    EXPECT_EQ(dialogues.boites[0].genre, Genre::Ouvrir);
    EXPECT_EQ(dialogues.boites[0].texte, "");
    EXPECT_EQ(dialogues.boites[0].filtres,
              QStringList({"Fichier TI92+ (*.9xt)", "Tous les fichiers (*)"}));
    EXPECT_EQ(dialogues.boites[2].genre, Genre::Enregistrer);
    EXPECT_EQ(dialogues.boites[2].texte, "/t/a.v2t");
    EXPECT_EQ(dialogues.boites[2].filtres,
              QStringList({"Fichier V200 (*.v2t)", "Tous les fichiers (*)"}));
    EXPECT_EQ(txtFile()->text(), "/t/a.9xt");
    EXPECT_EQ(txtCible()->text(), "/t/a.v2t");
}

TEST_F(Fenetre, ReverseDirectionSwapsTheProposedExtensions) {
    choisirSensTI92();
    ASSERT_FALSE(controle<QRadioButton>("optSens0")->isChecked());
    dialogues.fichiers = {"/t/b.v2t", "/t/b.9xt"};
    cliquer("cmdMore");
    cliquer("cmdMoreCible");

    ASSERT_EQ(dialogues.boites.size(), 2u);
    EXPECT_EQ(dialogues.boites[0].filtres,
              QStringList({"Fichier V200 (*.v2t)", "Tous les fichiers (*)"}));
    EXPECT_EQ(dialogues.boites[1].texte, "/t/b.9xt");
    EXPECT_EQ(dialogues.boites[1].filtres,
              QStringList({"Fichier TI92+ (*.9xt)", "Tous les fichiers (*)"}));
}

TEST_F(Fenetre, CancellingPutsTheProposedNameIntoTheField) {
    txtFile()->setText("/t/tape.9xt");
    dialogues.fichiers = {"", "/t/a.9xt", ""};
    cliquer("cmdMore"); // the empty name proposed, and cancelled
    EXPECT_EQ(txtFile()->text(), "");
    cliquer("cmdMore");
    cliquer("cmdMoreCible"); // proposes a.v2t, cancelled
    EXPECT_EQ(txtFile()->text(), "/t/a.9xt");
    EXPECT_EQ(txtCible()->text(), "/t/a.v2t");
}

TEST_F(Fenetre, ConvertsToTheDerivedTargetAndSaysSo) {
    const QString source = dossier.filePath("a.9xt");
    const QString cible = dossier.filePath("a.v2t");
    ecrireFichier(source, sourceTI92Plus());
    txtFile()->setText(source);
    cliquer("cmdConvert");

    EXPECT_EQ(lireFichier(cible), attenduV200(lireFichier(source)));
    EXPECT_TRUE(txtCible()->text().isEmpty()); // the derived name is not shown
    ASSERT_EQ(dialogues.boites.size(), 1u);
    const auto &boite = dialogues.boites[0];
    EXPECT_EQ(boite.genre, Genre::Message);
    EXPECT_EQ(boite.icone, Dialogues::Icone::Information);
    EXPECT_EQ(boite.titre, "Conversion terminée");
    EXPECT_EQ(boite.texte, "Conversion de " + source + " vers " + cible + " terminé avec succès");
}

TEST_F(Fenetre, ReverseDirectionWithEmptyTargetWritesTheTI92File) {
    const QString source = dossier.filePath("a.v2t");
    const QString cible = dossier.filePath("a.9xt");
    ecrireFichier(source, attenduV200(sourceTI92Plus()));
    choisirSensTI92();
    txtFile()->setText(source);
    cliquer("cmdConvert");

    std::string attendu = lireFichier(source);
    attendu.replace(18, 31, std::string(31, ' '));
    EXPECT_EQ(lireFichier(cible), attendu);
    EXPECT_EQ(dialogues.textes(Genre::Message),
              QStringList("Conversion de " + source + " vers " + cible + " terminé avec succès"));
}

TEST_F(Fenetre, ChosenTargetIsUsedAndADeclinedOverwriteSaysNothingMore) {
    const QString source = dossier.filePath("a.9xt");
    const QString cible = dossier.filePath("autre.v2t");
    ecrireFichier(source, sourceTI92Plus());
    ecrireFichier(cible, "ancien");
    txtFile()->setText(source);
    txtCible()->setText(cible);
    dialogues.reponses = {Dialogues::Reponse::Non};
    cliquer("cmdConvert");

    EXPECT_EQ(lireFichier(cible), "ancien");
    EXPECT_FALSE(QFile::exists(dossier.filePath("a.v2t")));
    ASSERT_EQ(dialogues.boites.size(), 1u);
    EXPECT_EQ(dialogues.boites[0].genre, Genre::Question);
}

TEST_F(Fenetre, EmptySourceIsReportedAsAMissingFile) {
    cliquer("cmdConvert");
    EXPECT_EQ(dialogues.textes(Genre::Message), QStringList("Le fichier  n'existe pas"));
}

} // namespace
} // namespace shuttle::test
