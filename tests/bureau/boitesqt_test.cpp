// The common modal boxes in their Qt form, driven as a user would while they
// wait in their own event loop: messages and questions under the program's
// title with their text as it stands, and Qt's own file dialogs with the
// options each program asks for, sizes and dates in French.
#include "modale.h"

#include "bureau/boitesqt.h"
#include "bureau/formatfrancais.h"

#include <QAbstractProxyModel>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

using Demande = bureau::Boites::DemandeFichier;
using Icone = bureau::Boites::Icone;

// The boxes as a program's Qt form has them, its question helper in reach.
class Boites : public bureau::BoitesQt {
public:
    // "Programme" is the title the boxes fall back on when a caller gives none, as the message and
    // question tests expect.
    Boites() : bureau::BoitesQt(QStringLiteral("Programme")) {}
    using bureau::BoitesQt::question;
};

// The file dialog's OK: QFileDialog keeps accept() protected, QDialog has it public.
void accepter(QFileDialog *boite) {
    // accept() is virtual, so the call through QDialog still runs QFileDialog's own version, with
    // its added extension and its question before replacing.
    static_cast<QDialog *>(boite)->accept();
}

// An ASSERT that fails here leaves this helper, not the test that called it. Without `contenu` the
// file is created empty, which is enough where its existence alone counts.
void creer(const QString &chemin, const QByteArray &contenu = {}) {
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    ASSERT_EQ(fichier.write(contenu), contenu.size());
}

// The tests pick these by position: 0 gives "89T", 1 gives "9XT" and 3 gives "txt". Changing the
// order changes the extensions they expect.
const QStringList FiltresEnregistrer = {"Fichier texte TI-89 (*.89T)",
                                        "Fichier texte TI-92+ (*.9XT)",
                                        "Fichier texte TI-92 (*.92T)", "Texte brut (*.txt)"};

// One row per icon, with the title once given and otherwise left empty, in which case the
// program's title must take its place.
TEST(BoitesQt, MessageShowsItsTextAsItStandsUnderTheProgramsTitle) {
    Boites boites;
    const struct {
        QString titre, titreAttendu;
        Icone icone;
        QMessageBox::Icon iconeAttendue;
    } cas[] = {
        {"", "Programme", Icone::Aucune, QMessageBox::NoIcon},
        {"Conversion terminée", "Conversion terminée", Icone::Information,
         QMessageBox::Information},
        {"", "Programme", Icone::Question, QMessageBox::Question},
        {"", "Programme", Icone::Avertissement, QMessageBox::Warning},
        {"", "Programme", Icone::Critique, QMessageBox::Critical},
    };
    const QString texte = "Le fichier /tmp/<b>gras</b>/a.9xt n'existe pas";
    for (const auto &c : cas) {
        SCOPED_TRACE(c.titreAttendu.toStdString());
        bool vue = false;
        // The action has to be queued before message() is called: message() returns once the box
        // is closed, and the queued timer fires inside the box's event loop.
        quandModale<QMessageBox>([&](QMessageBox *boite) {
            vue = true;
            EXPECT_EQ(boite->windowTitle(), c.titreAttendu);
            // A word joiner after the dot keeps "a.9xt" on one line.
            EXPECT_EQ(boite->text(),
                      QString(texte).replace(QStringLiteral(".9xt"), QStringLiteral(".\u20609xt")));
            EXPECT_EQ(boite->textFormat(), Qt::PlainText);
            EXPECT_EQ(boite->icon(), c.iconeAttendue);
            ASSERT_NE(boite->button(QMessageBox::Ok), nullptr);
            // The click ends the box's event loop, which lets message() return to the test.
            boite->button(QMessageBox::Ok)->click();
        });
        boites.message(texte, c.icone, c.titre);
        EXPECT_TRUE(vue);
    }
}

// Enter presses Yes; Escape and closing the box press the escape button.
TEST(BoitesQt, QuestionGivesTheButtonPressed) {
    Boites boites;
    const auto ouiNonAnnuler = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    const auto ouiNon = QMessageBox::Yes | QMessageBox::No;
    // The ways of answering: clicking a given button, Enter, Escape, and closing the window.
    enum class Geste { Bouton, Entree, Echap, Fermer };
    // `{}` in the `bouton` column is QMessageBox::NoButton. The rows that hold it answer by a key
    // or by closing, so the column is not read for them.
    const struct {
        QMessageBox::StandardButtons boutons;
        QMessageBox::StandardButton echap;
        Geste geste;
        QMessageBox::StandardButton bouton; // pressed by Geste::Bouton
        QMessageBox::StandardButton attendu;
    } cas[] = {
        {ouiNonAnnuler, QMessageBox::Cancel, Geste::Bouton, QMessageBox::No, QMessageBox::No},
        {ouiNonAnnuler, QMessageBox::Cancel, Geste::Entree, {}, QMessageBox::Yes},
        {ouiNonAnnuler, QMessageBox::Cancel, Geste::Echap, {}, QMessageBox::Cancel},
        {ouiNonAnnuler, QMessageBox::Cancel, Geste::Fermer, {}, QMessageBox::Cancel},
        {ouiNon, QMessageBox::No, Geste::Bouton, QMessageBox::Yes, QMessageBox::Yes},
        {ouiNon, QMessageBox::No, Geste::Fermer, {}, QMessageBox::No},
        {ouiNon, QMessageBox::No, Geste::Echap, {}, QMessageBox::No},
    };
    for (const auto &c : cas) {
        // The trace shows the gesture as its number, from 0 for Bouton to 3 for Fermer.
        SCOPED_TRACE(static_cast<int>(c.geste));
        quandModale<QMessageBox>([&](QMessageBox *boite) {
            EXPECT_EQ(boite->windowTitle(), "Programme");
            EXPECT_EQ(boite->textFormat(), Qt::PlainText);
            EXPECT_EQ(boite->icon(), QMessageBox::Question);
            // The box must offer the requested buttons and no others, so a Yes/No question has no
            // Cancel for Escape to fall on.
            EXPECT_EQ(boite->standardButtons(), c.boutons);
            switch (c.geste) {
            case Geste::Bouton:
                boite->button(c.bouton)->click();
                break;
            case Geste::Entree:
                // The key goes to the box itself and not to a button, so the answer shows which
                // button is the default one.
                QTest::keyClick(boite, Qt::Key_Return);
                break;
            case Geste::Echap:
                QTest::keyClick(boite, Qt::Key_Escape);
                break;
            case Geste::Fermer:
                // QMessageBox ignores a close request when it has no escape button. `c.echap`,
                // handed to question(), is what makes this gesture end the box, with Cancel or No
                // depending on the row.
                boite->close();
                break;
            }
        });
        // question() blocks until the queued gesture has answered, then returns the button itself,
        // which is compared with the row's last column.
        EXPECT_EQ(
            boites.question("/tmp/<i>a</i>.9xt existe déjà.", Icone::Question, c.boutons, c.echap),
            c.attendu);
    }
}

// Two saves in the same folder: the first keeps the filter requested by index, the second changes
// it in the dialog. The extension added and the index returned must follow the filter in force on
// acceptance.
TEST(BoitesQt, SaveDialogProposesTheNameAndAddsTheSelectedFiltersExtension) {
    QTemporaryDir dossier;
    Boites boites;
    quandModale<QFileDialog>([&](QFileDialog *boite) {
        EXPECT_EQ(boite->windowTitle(), "Enregistrer sous");
        // Qt's own dialog is needed for the rest of the test, which finds its widgets by object
        // name; a native dialog has no such children.
        EXPECT_TRUE(boite->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(boite->acceptMode(), QFileDialog::AcceptSave);
        // Both sides go through QDir, so that the comparison is between paths written the same
        // way.
        EXPECT_EQ(boite->directory().absolutePath(), QDir(dossier.path()).absolutePath());
        EXPECT_EQ(boite->nameFilters(), FiltresEnregistrer);
        EXPECT_EQ(boite->selectedNameFilter(), FiltresEnregistrer[1]);
        // The suffix comes from the selected filter, here index 1 with "*.9XT". Accepting the bare
        // name "essai" therefore gives "essai.9XT".
        EXPECT_EQ(boite->defaultSuffix(), "9XT");
        // "fileNameEdit" is the object name Qt's dialog gives its name field, as "fileTypeCombo"
        // is that of its list of filters.
        auto *nom = boite->findChild<QLineEdit *>("fileNameEdit");
        ASSERT_NE(nom, nullptr);
        EXPECT_EQ(nom->text(), "essai");
        accepter(boite);
    });
    const auto choix = boites.enregistrerFichier(
        {.dossier = dossier.path(), .nom = "essai", .filtres = FiltresEnregistrer, .filtre = 1});
    EXPECT_EQ(choix.chemin, dossier.filePath("essai.9XT"));
    EXPECT_EQ(choix.filtre, 1);

    // Choosing another type of file changes the extension added.
    quandModale<QFileDialog>([&](QFileDialog *boite) {
        auto *types = boite->findChild<QComboBox *>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        // A key press makes the combo box emit activated(), as a user's choice does. Calling
        // setCurrentIndex() would not emit it, and the dialog would not learn of the change.
        QTest::keyClick(types, Qt::Key_End); // the last type, plain text
        EXPECT_EQ(boite->selectedNameFilter(), FiltresEnregistrer[3]);
        EXPECT_EQ(boite->defaultSuffix().toStdString(), "txt");
        accepter(boite);
    });
    // No `.filtre` is given here, so the index 3 returned can come only from the choice made in
    // the dialog.
    const auto texte = boites.enregistrerFichier(
        {.dossier = dossier.path(), .nom = "notes", .filtres = FiltresEnregistrer});
    EXPECT_EQ(texte.chemin.toStdString(), dossier.filePath("notes.txt").toStdString());
    EXPECT_EQ(texte.filtre, 3);
}

// A program that checks the name itself has it as typed, in the folder of the
// path it proposed.
TEST(BoitesQt, SaveDialogCanLeaveTheNameAsTyped) {
    QTemporaryDir dossier;
    Boites boites;
    quandModale<QFileDialog>([&](QFileDialog *boite) {
        // With `completerExtension` false the dialog has no default suffix, so "cible" stays
        // "cible" although the filter is "*.v2t".
        EXPECT_EQ(boite->defaultSuffix(), "");
        // The request gives no `.dossier`; the folder is taken from the full path in `.nom`.
        EXPECT_EQ(boite->directory().absolutePath(), QDir(dossier.path()).absolutePath());
        // This replaces the proposed name "a.v2t". The path returned must join the new name to the
        // folder of the old one.
        boite->findChild<QLineEdit *>("fileNameEdit")->setText("cible");
        accepter(boite);
    });
    const auto choix = boites.enregistrerFichier({.nom = dossier.filePath("a.v2t"),
                                                  .filtres = {"Fichier V200 (*.v2t)"},
                                                  .completerExtension = false});
    EXPECT_EQ(choix.chemin, dossier.filePath("cible"));
}

// Replacing an existing file is asked (No keeps the dialog open, and
// cancelling it gives no path), unless the program asks itself later.
TEST(BoitesQt, SaveDialogAsksBeforeReplacingAFileWhenTold) {
    QTemporaryDir dossier;
    // This is the name the dialog will build from "essai" and the first filter, so accepting it
    // meets an existing file.
    creer(dossier.filePath("essai.89T"));
    Boites boites;
    for (const bool confirmer : {true, false}) {
        SCOPED_TRACE(confirmer);
        bool demande = false;
        quandModale<QFileDialog>([&](QFileDialog *boite) {
            // The Qt option is the negative of the request's field: confirming means that
            // DontConfirmOverwrite is off.
            EXPECT_EQ(boite->testOption(QFileDialog::DontConfirmOverwrite), !confirmer);
            if (confirmer) {
                // The second action is queued from inside the first and before accept(), because
                // accept() opens the question in a nested event loop and returns once it is
                // answered.
                quandModale<QMessageBox>([&](QMessageBox *question) {
                    demande = true;
                    question->button(QMessageBox::No)->click();
                });
            }
            accepter(boite);
            // After No the file dialog is still open and must be rejected for enregistrerFichier()
            // to return. Without the question, accept() has already closed it and this is skipped.
            if (boite->isVisible())
                boite->reject();
        });
        const auto choix = boites.enregistrerFichier({.dossier = dossier.path(),
                                                      .nom = "essai",
                                                      .filtres = FiltresEnregistrer,
                                                      .confirmerRemplacement = confirmer});
        // `demande` is set only by the nested action, so it tells whether the question was really
        // shown.
        EXPECT_EQ(demande, confirmer);
        EXPECT_EQ(choix.chemin, confirmer ? QString() : dossier.filePath("essai.89T"));
    }
}

TEST(BoitesQt, OpenDialogGivesAnExistingFileAndItsFilter) {
    QTemporaryDir dossier;
    creer(dossier.filePath("cours.9XT"));
    // The second filter is requested, by index 1, so that the index returned differs from that of
    // the first in the list.
    const QStringList filtres = {"Fichier texte TI68k (*.89T *.92T *.9XT)",
                                 "Tous les fichiers (*)"};
    Boites boites;
    quandModale<QFileDialog>([&](QFileDialog *boite) {
        EXPECT_EQ(boite->windowTitle(), "Ouvrir");
        EXPECT_EQ(boite->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(boite->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(boite->selectedNameFilter(), filtres[1]);
        // Selecting by name stands for a click in the list. The existing-file mode checked above
        // is what makes accept() require that the file is there.
        boite->selectFile("cours.9XT");
        accepter(boite);
    });
    const auto choix =
        boites.ouvrirFichier({.dossier = dossier.path(), .filtres = filtres, .filtre = 1});
    EXPECT_EQ(choix.chemin, dossier.filePath("cours.9XT"));
    EXPECT_EQ(choix.filtre, 1);

    // A proposed path chooses the folder and the file.
    quandModale<QFileDialog>([&](QFileDialog *boite) {
        EXPECT_EQ(boite->directory().absolutePath(), QDir(dossier.path()).absolutePath());
        // Nothing is typed or selected first: the dialog must already hold "cours.9XT" from the
        // proposed path.
        accepter(boite);
    });
    EXPECT_EQ(
        boites.ouvrirFichier({.nom = dossier.filePath("cours.9XT"), .filtres = filtres}).chemin,
        dossier.filePath("cours.9XT"));

    // A start folder that no longer exists gives the home folder.
    quandModale<QFileDialog>([](QFileDialog *boite) {
        // The home folder is the temporary one that the test program's main() puts in HOME, so the
        // result does not depend on the user's real folders.
        EXPECT_EQ(boite->directory().absolutePath(), QDir::home().absolutePath());
        boite->reject();
    });
    EXPECT_TRUE(boites.ouvrirFichier({.dossier = dossier.filePath("parti"), .filtres = filtres})
                    .chemin.isEmpty());
}

// A filter in lower case still offers the files whose extension is in upper
// case, as older link programs wrote them.
TEST(BoitesQt, LowerCaseFiltersOfferUpperCaseExtensions) {
    QTemporaryDir dossier;
    // Two names match the filter apart from their case, and "autre.txt" must stay out.
    creer(dossier.filePath("ANCIEN.89T"));
    creer(dossier.filePath("neuf.89t"));
    creer(dossier.filePath("autre.txt"));
    Boites boites;
    QStringList montres;
    quandModale<QFileDialog>([&](QFileDialog *boite) {
        // The dialog's view shows a proxy; the file system model that applies the name filters
        // lies behind it.
        auto *fichiers = qobject_cast<QFileSystemModel *>(boite->proxyModel()->sourceModel());
        ASSERT_NE(fichiers, nullptr);
        const QModelIndex racine = fichiers->index(dossier.path());
        // The model reads the folder in the background, so the rows arrive while events are
        // processed. The wait ends at two rows, or after 200 turns of 10 ms, about 2 seconds.
        for (int essai = 0; essai < 200 && fichiers->rowCount(racine) < 2; ++essai)
            QTest::qWait(10);
        // The loop stops as soon as two rows are there; this pause leaves time for a further one
        // to appear and be counted.
        QTest::qWait(50);
        for (int ligne = 0; ligne < fichiers->rowCount(racine); ++ligne) {
            const QModelIndex index = fichiers->index(ligne, 0, racine);
            // A file that the filter excludes can remain in the model as a disabled row, so the
            // enabled flag decides whether it is offered.
            if (index.flags().testFlag(Qt::ItemIsEnabled))
                montres << index.data().toString();
        }
        boite->reject();
    });
    boites.ouvrirFichier({.dossier = dossier.path(), .filtres = {"Fichier texte TI-89 (*.89t)"}});
    // Sorting makes the result independent of the model's row order; the upper-case "A" sorts
    // before the lower-case "n".
    montres.sort();
    EXPECT_EQ(montres, QStringList({"ANCIEN.89T", "neuf.89t"}));
}

// The size and date that the dialog's file list shows for `chemin`, once its
// model has read the folder.
QStringList tailleEtDate(QFileDialog *boite, const QString &chemin) {
    QAbstractProxyModel *proxy = boite->proxyModel();
    // The marker texts make a missing model show up as a readable difference in the caller's
    // comparison, instead of a crash on a null pointer.
    if (!proxy)
        return {"<pas de proxy>"};
    auto *fichiers = qobject_cast<QFileSystemModel *>(proxy->sourceModel());
    if (!fichiers)
        return {"<pas de modèle de fichiers>"};
    QModelIndex index;
    // A row can exist before the model has read its size and date, so the loop also waits for a
    // size above 0. The file must therefore not be empty. It gives up after about 2 seconds.
    for (int essai = 0; essai < 200 && !index.isValid(); ++essai) {
        QTest::qWait(10);
        const QModelIndex source = fichiers->index(chemin);
        if (source.isValid() && fichiers->size(source) > 0)
            index = proxy->mapFromSource(source);
    }
    // Columns 1, 2 and 3 hold the size, the kind and the date. They are read through the proxy, as
    // the view reads them. The fourth text is the kind of the subfolder "sous", which the caller
    // must have created.
    return {proxy->data(index.siblingAtColumn(1)).toString(),
            proxy->data(index.siblingAtColumn(2)).toString(),
            proxy->data(index.siblingAtColumn(3)).toString(),
            proxy
                ->data(proxy->mapFromSource(fichiers->index(QFileInfo(chemin).path() + "/sous"))
                           .siblingAtColumn(2))
                .toString()};
}

TEST(BoitesQt, FileDialogsShowSizesKindsAndDatesInFrenchAndAreWide) {
    // A default-constructed QLocale is the default one in force at this point; it is kept to be
    // put back at the end.
    const QLocale avant;
    bureau::localeFrancaise();
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("cours.89T");
    ASSERT_TRUE(QDir(dossier.path()).mkdir("sous"));
    {
        // The inner block closes the file before a dialog reads the folder. Its 26 bytes give "26
        // octets" and satisfy the non-zero size that tailleEtDate() waits for.
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        ASSERT_EQ(fichier.write(QByteArray(26, 'x')), 26);
        ASSERT_TRUE(fichier.flush()); // before the date, which a later write would change
        // A fixed date makes the expected text exact: 5 March 2026 at 14:07 must read "05/03/2026
        // 14:07", day first and with leading zeros.
        ASSERT_TRUE(fichier.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 7)),
                                        QFileDevice::FileModificationTime));
    }
    Boites boites;
    const Demande demande{.dossier = dossier.path(), .filtres = {"Tous les fichiers (*)"}};
    for (const bool ouvrir : {true, false}) {
        SCOPED_TRACE(ouvrir);
        QStringList vu;
        int largeur = 0;
        quandModale<QFileDialog>([&](QFileDialog *boite) {
            EXPECT_TRUE(boite->testOption(QFileDialog::DontUseNativeDialog));
            // The texts and the width are copied out while the dialog is open, since its model and
            // widgets are reached through it.
            vu = tailleEtDate(boite, chemin);
            largeur = boite->width();
            // The size, kind and date columns show their texts whole.
            auto *liste = boite->findChild<QTreeView *>("treeView");
            ASSERT_NE(liste, nullptr);
            // The cast is needed because QTreeView redeclares sizeHintForColumn() as protected
            // while QAbstractItemView has it public. Column 0, the name, is not checked.
            for (int colonne = 1; colonne <= 3; ++colonne)
                EXPECT_GE(liste->header()->sectionSize(colonne),
                          static_cast<QAbstractItemView *>(liste)->sizeHintForColumn(colonne))
                    << "column " << colonne;
            boite->reject();
        });
        if (ouvrir)
            boites.ouvrirFichier(demande);
        else
            boites.enregistrerFichier(demande);
        // The kinds in French too: Qt's translation leaves them in English.
        EXPECT_EQ(vu, QStringList({"26 octets", "Fichier 89T", "05/03/2026 14:07", "Dossier"}));
        EXPECT_GE(largeur, 760);
    }
    // The default locale belongs to the whole process, so leaving another one would change what
    // later tests in this program see.
    QLocale::setDefault(avant);
}

// A filter gives a default extension when it has a single pattern with a real extension. Several
// patterns, a wildcard extension, a bare "*" or an empty filter give an empty string, so that
// nothing is added to the name.
TEST(BoitesQt, DefaultExtensionIsTheFiltersOnlyOne) {
    const struct {
        const char *filtre, *extension;
    } cas[] = {
        {"Fichier texte TI-89 (*.89T)", "89T"},
        {"Texte brut (*.txt)", "txt"},
        {"Fichier V200 (*.v2t)", "v2t"},
        {"Fichier texte TI68k (*.89T *.92T *.9XT)", ""},
        {"Tous les fichiers (*.*)", ""},
        {"Tous les fichiers (*)", ""},
        {"", ""},
    };
    for (const auto &c : cas)
        EXPECT_EQ(bureau::BoitesQt::extensionParDefaut(c.filtre), c.extension) << c.filtre;
}

} // namespace
