// The converter's window on the offscreen platform: its controls, the names
// that the two "..." buttons propose, and the conversion from the window.

#include "converter/formmain.h"

#include "dialoguesscript.h"
#include "fichiers.h"

#include <QApplication>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace shuttle::test {
namespace {

using Genre = DialoguesScript::Genre;

// Each test gets a new window, scripted boxes and a temporary folder. A test queues the answers,
// drives the controls found by object name, then checks the fields, the boxes recorded in
// `dialogues` and the files on disk. Nothing is shared between tests, so each starts from the
// window as it opens.
class Fenetre : public testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running. The window is shown first because the
    // clicks and drops below use the real size of the controls.
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        fenetre.show();
    }

    // The search goes through all descendants and needs both the type and the object name to
    // match. EXPECT is used because ASSERT cannot leave a function that returns a value; the
    // missing name is printed before the caller uses the pointer.
    template <typename T> T *controle(const char *nom) {
        T *trouve = fenetre.findChild<T *>(QString::fromLatin1(nom));
        EXPECT_NE(trouve, nullptr) << nom;
        return trouve;
    }
    // The click is handled before this returns, including any box it opens. Answers must therefore
    // be queued in `dialogues` beforehand.
    void cliquer(const char *bouton) {
        QTest::mouseClick(controle<QPushButton>(bouton), Qt::LeftButton);
    }
    // A click on the second option's indicator.
    void choisirSensTI92() {
        QRadioButton *option = controle<QRadioButton>("optSens1");
        // Without a position QTest clicks the centre of the widget, which may lie past the end of
        // the label when the layout stretches the option. Six pixels from the left edge, at
        // mid-height, falls on the indicator.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    QLineEdit *txtFile() { return controle<QLineEdit>("txtFile"); }
    QLineEdit *txtCible() { return controle<QLineEdit>("txtCible"); }

    QTemporaryDir dossier;
    // Declared before the window, which receives it when constructed: members are built in this
    // order and destroyed in reverse, so the boxes outlive the window.
    DialoguesScript dialogues;
    // The clock is replaced by a fixed one, so the date written in a converted file is the one
    // `attenduV200` expects.
    FormMain fenetre{dialogues, [] { return heureFixe(); }};
};

TEST_F(Fenetre, ShowsItsControlsWithTheirTexts) {
    EXPECT_EQ(fenetre.windowTitle(), "Conversion de textes TI-92 Plus / Voyage 200");
    EXPECT_EQ(controle<QGroupBox>("Frame1")->title(), "Sens");
    EXPECT_EQ(controle<QRadioButton>("optSens0")->text(), "De TI-92 Plus vers Voyage 200");
    EXPECT_EQ(controle<QRadioButton>("optSens1")->text(), "De Voyage 200 vers TI-92 Plus");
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
    // One answer is taken per file dialog, in order: the first click cancels, the second chooses
    // the source, the third the target.
    dialogues.fichiers = {"", "/t/a.9xt", "/t/a.v2t"};
    cliquer("cmdMore"); // first use: the empty name, cancelled
    cliquer("cmdMore");
    cliquer("cmdMoreCible");

    ASSERT_EQ(dialogues.boites.size(), 3u);
    EXPECT_EQ(dialogues.boites[0].genre, Genre::Ouvrir);
    EXPECT_EQ(dialogues.boites[0].texte, "");
    // The source may be of either kind: its extension chooses the direction.
    EXPECT_EQ(dialogues.boites[0].filtres,
              QStringList({"Fichiers texte TI-92 Plus et Voyage 200 (*.9xt *.v2t)",
                           "Fichier texte TI-92 Plus (*.9xt)", "Fichier texte Voyage 200 (*.v2t)",
                           "Tous les fichiers (*)"}));
    EXPECT_EQ(dialogues.boites[2].genre, Genre::Enregistrer);
    // The proposal comes from the source just chosen: "/t/a.9xt" with its extension changed to
    // that of the current direction.
    EXPECT_EQ(dialogues.boites[2].texte, "/t/a.v2t");
    // The target is only proposed: the conversion asks before replacing a
    // file, and a name is taken as typed.
    EXPECT_FALSE(dialogues.boites[2].confirmerRemplacement);
    EXPECT_FALSE(dialogues.boites[2].completerExtension);
    EXPECT_EQ(dialogues.boites[2].filtres,
              QStringList({"Fichier texte Voyage 200 (*.v2t)", "Tous les fichiers (*)"}));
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
    // The source filters do not depend on the direction; only the target's do, as checked below.
    EXPECT_EQ(dialogues.boites[0].filtres, FormMain::filtreSource());
    EXPECT_EQ(dialogues.boites[1].texte, "/t/b.9xt");
    EXPECT_EQ(dialogues.boites[1].filtres,
              QStringList({"Fichier texte TI-92 Plus (*.9xt)", "Tous les fichiers (*)"}));
}

TEST_F(Fenetre, CancellingPutsTheProposedNameIntoTheField) {
    // A typed name that must disappear: the dialog proposes the name shared by the two buttons,
    // still empty here, and not the text of the field.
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

    // The whole file can be compared because the clock is fixed. Apart from the 31 bytes at
    // offsets 18 to 48, which hold the date, the target equals the source.
    EXPECT_EQ(lireFichier(cible), attenduV200(lireFichier(source)));
    EXPECT_TRUE(txtCible()->text().isEmpty()); // the derived name is not shown
    // A single box: the target did not exist, so no question came before the message.
    ASSERT_EQ(dialogues.boites.size(), 1u);
    const auto &boite = dialogues.boites[0];
    EXPECT_EQ(boite.genre, Genre::Message);
    EXPECT_EQ(boite.icone, Dialogues::Icone::Information);
    EXPECT_EQ(boite.titre, "Conversion terminée");
    EXPECT_EQ(boite.texte, "Conversion de " + source + " vers " + cible + " terminée avec succès");
}

TEST_F(Fenetre, ReverseDirectionWithEmptyTargetWritesTheTI92File) {
    const QString source = dossier.filePath("a.v2t");
    const QString cible = dossier.filePath("a.9xt");
    ecrireFichier(source, attenduV200(sourceTI92Plus()));
    choisirSensTI92();
    txtFile()->setText(source);
    cliquer("cmdConvert");

    std::string attendu = lireFichier(source);
    // On the way back the same 31 bytes become spaces, and the rest of the file is unchanged.
    attendu.replace(18, 31, std::string(31, ' '));
    EXPECT_EQ(lireFichier(cible), attendu);
    EXPECT_EQ(dialogues.textes(Genre::Message),
              QStringList("Conversion de " + source + " vers " + cible + " terminée avec succès"));
}

// The source's extension chooses the direction, however the name came: a
// ".v2t" converted with the direction left as it opened is no longer its
// own target.
TEST_F(Fenetre, TheSourcesExtensionChoosesTheDirection) {
    // Upper and lower case count alike, and a name with no extension or another one leaves the
    // direction as it was, whichever it was.
    const struct {
        const char *source;
        bool sensAvant, sensApres; // optSens0 checked
    } cas[] = {
        {"/t/a.v2t", true, false},  {"/t/A.9XT", false, true}, {"/t/b.V2T", true, false},
        {"/t/notes", false, false}, {"/t/notes", true, true},  {"/t/c.txt", true, true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.source);
        // Emptied before the direction is set, so that the direction is the one in force when
        // typing begins.
        txtFile()->clear();
        controle<QRadioButton>(c.sensAvant ? "optSens0" : "optSens1")->setChecked(true);
        // Typed key by key, as a user would: "/t/a.v2t" has a known extension only once its last
        // letter is in.
        QTest::keyClicks(txtFile(), QString::fromLatin1(c.source));
        EXPECT_EQ(controle<QRadioButton>("optSens0")->isChecked(), c.sensApres);
    }

    const QString source = dossier.filePath("cours.v2t");
    const QString cible = dossier.filePath("cours.9xt");
    ecrireFichier(source, attenduV200(sourceTI92Plus()));
    dialogues.fichiers = {source};
    controle<QRadioButton>("optSens0")->setChecked(true);
    // This time the name comes from the dialog instead of the keyboard, and must turn the
    // direction just the same.
    cliquer("cmdMore");
    EXPECT_FALSE(controle<QRadioButton>("optSens0")->isChecked());
    // Even when the user turned the direction back before converting.
    controle<QRadioButton>("optSens0")->setChecked(true);
    cliquer("cmdConvert");
    EXPECT_EQ(lireFichier(cible).substr(0, 8), "**TI92P*");
    EXPECT_EQ(dialogues.textes(Genre::Message),
              QStringList("Conversion de " + source + " vers " + cible + " terminée avec succès"));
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
    // The target typed in the field replaces the derived name; it is not written in addition to
    // it.
    EXPECT_FALSE(QFile::exists(dossier.filePath("a.v2t")));
    ASSERT_EQ(dialogues.boites.size(), 1u);
    EXPECT_EQ(dialogues.boites[0].genre, Genre::Question);
}

TEST_F(Fenetre, EmptySourceIsReportedAsAMissingFile) {
    cliquer("cmdConvert");
    // The two spaces surround the empty name, which is reported without an extension added.
    EXPECT_EQ(dialogues.textes(Genre::Message), QStringList("Le fichier  n'existe pas"));
}

// A drop as the window system delivers it: enter, move and drop events at
// the middle of `cible`, through the application (filters, then parents).
// Whether it was taken, and as what.
std::pair<bool, Qt::DropAction> deposer(QWidget *cible, const QStringList &chemins,
                                        Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction) {
    // The events keep only a pointer to this data, so it must outlive all three. `sendEvent`
    // delivers them directly, which lets everything live on the stack.
    QMimeData donnees;
    QList<QUrl> urls;
    for (const QString &chemin : chemins)
        urls << QUrl::fromLocalFile(chemin);
    donnees.setUrls(urls);
    donnees.setText(chemins.join('\n')); // as file managers do
    const QPoint point = cible->rect().center();
    QDragEnterEvent entree(point, actions, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &entree);
    // A target that refuses the enter event gets neither move nor drop, so the helper stops there
    // too.
    if (!entree.isAccepted())
        return {false, Qt::IgnoreAction};
    QDragMoveEvent mouvement(point, actions, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &mouvement);
    QDropEvent depot(QPointF(point), actions, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &depot);
    return {depot.isAccepted(), depot.dropAction()};
}

TEST_F(Fenetre, ADroppedFileBecomesTheSourceAndChoosesTheDirection) {
    const struct {
        const char *fichier;
        const char *endroit;
        bool versV200;
    } cas[] = {
        {"/t/a.9xt", "window", true},         {"/t/b.v2t", "source box", false},
        {"/t/C.9XT", "target box", true},     {"/t/D.V2T", "direction frame", false},
        {"/t/e.9xt", "convert button", true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.endroit);
        // Looked up by the name in the table, which also labels the failures.
        const std::map<std::string, QWidget *> endroits = {
            {"window", &fenetre},
            {"source box", txtFile()},
            {"target box", txtCible()},
            {"direction frame", controle<QGroupBox>("Frame1")},
            {"convert button", controle<QPushButton>("cmdConvert")}};
        // The other direction beforehand, so that the drop has to choose.
        controle<QRadioButton>(c.versV200 ? "optSens1" : "optSens0")->setChecked(true);
        const auto [accepte, action] = deposer(endroits.at(c.endroit), {c.fichier});
        EXPECT_TRUE(accepte);
        EXPECT_EQ(action, Qt::CopyAction); // never a move: the file would go
        // Line edits accept dropped text by themselves, and the data carries the path as text too.
        // The source must hold the path once, and the target must stay empty even when the drop
        // lands on it.
        EXPECT_EQ(txtFile()->text(), c.fichier);
        EXPECT_EQ(controle<QRadioButton>("optSens0")->isChecked(), c.versV200);
        EXPECT_TRUE(txtCible()->text().isEmpty());
    }
    // The target's "..." then proposes the dropped name with the other extension.
    dialogues.fichiers = {""};
    // Cancelling is enough, since only the proposal matters: the last drop was "/t/e.9xt".
    cliquer("cmdMoreCible");
    EXPECT_EQ(dialogues.boites.at(0).texte, "/t/e.v2t");
}

TEST_F(Fenetre, OtherDropsAreNotTheWindows) {
    txtFile()->setText("/t/a.9xt");
    // Refused for its extension.
    EXPECT_FALSE(deposer(&fenetre, {"/t/texte.89t"}).first);
    // The extension would do here, but the drag offers only a move and the window takes files only
    // as copies.
    EXPECT_FALSE(deposer(&fenetre, {"/t/a.v2t"}, Qt::MoveAction).first);
    // An accepted "/t/a.v2t" would have changed both this name and the direction.
    EXPECT_EQ(txtFile()->text(), "/t/a.9xt");
    EXPECT_TRUE(controle<QRadioButton>("optSens0")->isChecked());
    // Among several files, the first calculator text counts.
    EXPECT_TRUE(deposer(&fenetre, {"/t/texte.89t", "/t/b.v2t", "/t/c.9xt"}).first);
    // The order of the list decides, not the kind: ".89t" is skipped, and "b.v2t" wins over
    // "c.9xt" although the direction was towards the Voyage 200.
    EXPECT_EQ(txtFile()->text(), "/t/b.v2t");
}

} // namespace
} // namespace shuttle::test
