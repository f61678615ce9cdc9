// Dropping on the main window: a file opens as Open opens it (the save-changes
// prompt first, the previous document kept when the file cannot be read),
// wherever it is dropped; text dropped on the text area is inserted.

#include "fenetre.h"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>

namespace quillet::test {

using calcfile::TypeFichier;
using Genre = DialoguesScript::Genre;
using Reponse = Dialogues::Reponse;

namespace {

const QString MessageOuverture = QStringLiteral("Erreur lors de l'ouverture du fichier : ");

// What the window system does for a drop: enter, move and drop events at the
// middle of `cible`, sent through the application so that they pass the
// event filters and go up to the parents that take drops. Then the events
// that the drop posted. Whether the drop was taken, and as what.
struct Resultat {
    bool accepte = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

Resultat deposer(QWidget *cible, const QMimeData &donnees,
                 Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction) {
    const QPoint point = cible->rect().center();
    QDragEnterEvent entree(point, actions, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &entree);
    if (!entree.isAccepted())
        return {};
    QDragMoveEvent mouvement(point, actions, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &mouvement);
    QDropEvent depot(QPointF(point), actions, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &depot);
    QCoreApplication::processEvents();
    return {depot.isAccepted(), depot.dropAction()};
}

std::unique_ptr<QMimeData> fichiers(const QStringList &chemins) {
    auto donnees = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &chemin : chemins)
        urls << QUrl::fromLocalFile(chemin);
    donnees->setUrls(urls);
    // As file managers do, the paths come as text too.
    donnees->setText(chemins.join('\n'));
    return donnees;
}

class DepotTest : public FenetreTest {
protected:
    QString ti89 = chemin(QStringLiteral("depose.89t"));

    void SetUp() override {
        ecrire(ti89, fichierTI(TypeFichier::TI89, "&LDeposé", "dos", "var"));
        demarrer();
    }

    // Every place of the window where a file may be dropped.
    std::vector<std::pair<const char *, QWidget *>> endroits() {
        return {{"text area", txt().viewport()},
                {"variable box", &fenetre->txtFile()},
                {"folder box", &fenetre->txtPath()},
                {"status bar", fenetre->statusBar()},
                {"window", fenetre.get()}};
    }
};

TEST_F(DepotTest, AFileDroppedAnywhereOpensAsACopy) {
    for (const auto &[nom, cible] : endroits()) {
        SCOPED_TRACE(nom);
        fenetre->fichiers().nouveau();
        const auto donnees = fichiers({ti89});
        const Resultat resultat = deposer(cible, *donnees);
        EXPECT_TRUE(resultat.accepte);
        // Never a move: the file manager would delete the file.
        EXPECT_EQ(resultat.action, Qt::CopyAction);
        EXPECT_EQ(fichier().chemin, ti89);
        EXPECT_EQ(fichier().typeFichier, TypeFichier::TI89);
        EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Quillet - [depose.89t]"));
        EXPECT_EQ(fenetre->txtFile().text(), QStringLiteral("var"));
        EXPECT_EQ(fenetre->txtPath().text(), QStringLiteral("dos"));
        EXPECT_FALSE(modifie());
        EXPECT_TRUE(QFile::exists(ti89));
    }
    EXPECT_TRUE(dialogues.boites.empty());
}

TEST_F(DepotTest, OnlyTheFirstFileOfSeveralOpens) {
    const QString autre = chemin(QStringLiteral("autre.92t"));
    ecrire(autre, fichierTI(TypeFichier::TI92, "autre"));
    const auto donnees = fichiers({chemin(QStringLiteral("dossier-absent/")), ti89, autre});
    QDir(dossier.path()).mkdir(QStringLiteral("dossier-absent"));
    EXPECT_TRUE(deposer(txt().viewport(), *donnees).accepte);
    EXPECT_EQ(fichier().chemin, ti89); // a folder is no file to open
}

TEST_F(DepotTest, TheSaveChangesPromptComesFirst) {
    const struct {
        const char *nom;
        Reponse reponse;
        bool ouvert;
    } cas[] = {
        {"Cancel keeps the document", Reponse::Annuler, false},
        {"No drops the changes", Reponse::Non, true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        txtRemplacer({}); // an empty text has nothing to save
        fenetre->fichiers().nouveau();
        txtRemplacer("changé");
        ASSERT_TRUE(modifie());
        dialogues.boites.clear();
        dialogues.reponses.push_back(c.reponse);
        deposer(txt().viewport(), *fichiers({ti89}));
        EXPECT_EQ(dialogues.textes(Genre::Question),
                  QStringList{QStringLiteral("Enregistrer les modifications ?")});
        EXPECT_EQ(fichier().chemin, c.ouvert ? ti89 : QString());
        EXPECT_EQ(txtCodes(), c.ouvert ? "&LDeposé" : "changé");
    }
}

TEST_F(DepotTest, AnUnreadableFileKeepsTheDocument) {
    deposer(txt().viewport(), *fichiers({ti89}));
    const FichierCourant avant = fichier();
    const TexteColore contenu = txtColore();
    const QString abime = chemin(QStringLiteral("abime.89t"));
    ecrire(abime, "**TI89** trop court");

    EXPECT_TRUE(deposer(txt().viewport(), *fichiers({abime})).accepte);

    // The reader's one-line reason, then the opening message.
    EXPECT_EQ(dialogues.textes(Genre::Message),
              (QStringList{
                  QStringLiteral("Fichier trop court pour un fichier de calculatrice : 19 octets."),
                  MessageOuverture + abime}));
    EXPECT_EQ(fichier(), avant);
    EXPECT_EQ(txtColore(), contenu);
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Quillet - [depose.89t]"));
}

TEST_F(DepotTest, TextDroppedOnTheTextAreaIsInserted) {
    txtRemplacer("ab");
    txt().setSelStart(2);
    QMimeData texte;
    texte.setText(QStringLiteral("cd"));
    EXPECT_TRUE(deposer(txt().viewport(), texte).accepte);
    EXPECT_NE(txtCodes().find("cd"), std::string::npos) << txtCodes();
    EXPECT_TRUE(fichier().chemin.isEmpty());
    EXPECT_TRUE(modifie());
    // Elsewhere, text is not for the window.
    EXPECT_FALSE(deposer(fenetre->statusBar(), texte).accepte);
}

TEST_F(DepotTest, WhatIsNoLocalFileOpensNothing) {
    const struct {
        const char *nom;
        QList<QUrl> urls;
        Qt::DropActions actions;
    } cas[] = {
        {"a web address", {QUrl(QStringLiteral("https://example.org/a.89t"))}, Qt::CopyAction},
        {"a folder", {QUrl::fromLocalFile(dossier.path())}, Qt::CopyAction},
        {"a move only", {QUrl::fromLocalFile(ti89)}, Qt::MoveAction},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QMimeData donnees;
        donnees.setUrls(c.urls);
        EXPECT_FALSE(deposer(fenetre.get(), donnees, c.actions).accepte);
        EXPECT_TRUE(fichier().chemin.isEmpty());
    }
    EXPECT_TRUE(dialogues.boites.empty());
}

} // namespace

} // namespace quillet::test
