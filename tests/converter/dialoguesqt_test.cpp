// The converter's Qt boxes, driven as a user would while they wait in their
// own event loop: paths shown as they stand, and file dialogs whose sizes and
// dates read in French.

#include "converter/dialoguesqt.h"
#include "converter/formatfrancais.h"

#include "fichiers.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace shuttle::test {
namespace {

// Runs `action` on the modal box as soon as it shows, from inside its exec().
void quandModal(std::function<void(QWidget *)> action, int essais = 500) {
    QTimer::singleShot(0, [action = std::move(action), essais]() mutable {
        QWidget *boite = QApplication::activeModalWidget();
        if (boite && boite->isVisible())
            action(boite);
        else if (essais > 0)
            quandModal(std::move(action), essais - 1);
        else
            ADD_FAILURE() << "No modal box was shown";
    });
}

TEST(DialoguesQt, MessagesAndQuestionsShowPathsAsTheyStand) {
    DialoguesQt dialogues;
    const QString chemin = "/tmp/<b>gras</b>/a.9xt";
    bool vue = false;
    quandModal([&](QWidget *boite) {
        auto *message = qobject_cast<QMessageBox *>(boite);
        ASSERT_NE(message, nullptr);
        vue = true;
        EXPECT_EQ(message->textFormat(), Qt::PlainText);
        EXPECT_EQ(message->text(), "Le fichier " + chemin + " n'existe pas");
        EXPECT_EQ(message->windowTitle(), "Shuttle");
        message->button(QMessageBox::Ok)->click();
    });
    dialogues.message("Le fichier " + chemin + " n'existe pas", Dialogues::Icone::Aucune, {});
    EXPECT_TRUE(vue);

    quandModal([&](QWidget *boite) {
        auto *question = qobject_cast<QMessageBox *>(boite);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->textFormat(), Qt::PlainText);
        question->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(dialogues.questionOuiNon(chemin + " existe déjà. Voulez-vous l'écraser ?"),
              Dialogues::Reponse::Oui);
}

// The size and date that the dialog's file list shows for `chemin`, once its
// model has read the folder.
QStringList tailleEtDate(QFileDialog *boite, const QString &chemin) {
    auto *proxy = boite->proxyModel();
    if (!proxy)
        return {"<pas de proxy>"};
    auto *fichiers = qobject_cast<QFileSystemModel *>(proxy->sourceModel());
    QModelIndex index;
    for (int essai = 0; essai < 200 && !index.isValid(); ++essai) {
        QTest::qWait(10);
        const QModelIndex source = fichiers->index(chemin);
        if (source.isValid() && fichiers->size(source) > 0)
            index = proxy->mapFromSource(source);
    }
    return {proxy->data(index.siblingAtColumn(1)).toString(),
            proxy->data(index.siblingAtColumn(3)).toString()};
}

TEST(DialoguesQt, FileDialogsShowSizesAndDatesInFrench) {
    const QLocale avant;
    localeFrancaise();
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("a.9xt");
    ecrireFichier(chemin, std::string(26, 'x'));
    {
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::ReadWrite));
        ASSERT_TRUE(fichier.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 7)),
                                        QFileDevice::FileModificationTime));
    }
    DialoguesQt dialogues;
    for (const bool ouvrir : {true, false}) {
        QStringList vu;
        quandModal([&](QWidget *boite) {
            auto *dialogue = qobject_cast<QFileDialog *>(boite);
            ASSERT_NE(dialogue, nullptr);
            EXPECT_TRUE(dialogue->testOption(QFileDialog::DontUseNativeDialog));
            vu = tailleEtDate(dialogue, chemin);
            dialogue->reject();
        });
        const QStringList filtres = {"Fichier TI92+ (*.9xt)", "Tous les fichiers (*)"};
        if (ouvrir)
            dialogues.ouvrirFichier(chemin, filtres);
        else
            dialogues.enregistrerFichier(chemin, filtres);
        EXPECT_EQ(vu, QStringList({"26 octets", "05/03/2026 14:07"})) << ouvrir;
    }
    QLocale::setDefault(avant);
}

} // namespace
} // namespace shuttle::test
