// Files dragged from a file manager: which file a drag carries for a window
// that takes any file or only some kinds, and the drag taken as a copy.
#include "bureau/depot.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class Depot : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    QString chemin(const QString &nom) const { return dossier.filePath(nom); }
    QUrl url(const QString &nom) const { return QUrl::fromLocalFile(chemin(nom)); }
};

TEST_F(Depot, TheFirstLocalFileOfTheKindsTaken) {
    ASSERT_TRUE(QDir(dossier.path()).mkdir("dossier.9xt"));
    const QStringList tous;
    const QStringList calculatrice = {".9xt", ".v2t"};
    const QUrl distant(QStringLiteral("https://example.org/x.9xt"));
    const struct {
        const char *nom;
        QList<QUrl> urls;
        QStringList extensions;
        QString attendu;
    } cas[] = {
        {"any file", {url("a b.89t")}, tous, chemin("a b.89t")},
        {"a remote file and a folder are passed over",
         {distant, url("dossier.9xt"), url("c.txt"), url("d.9xt")},
         tous,
         chemin("c.txt")},
        {"only the kinds taken",
         {url("c.txt"), url("d.V2T"), url("e.9xt")},
         calculatrice,
         chemin("d.V2T")},
        {"a folder of a kind taken is no file", {url("dossier.9xt")}, calculatrice, ""},
        {"no file of a kind taken", {url("c.txt"), distant}, calculatrice, ""},
        {"no URL", {}, tous, ""},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QMimeData donnees;
        if (!c.urls.isEmpty())
            donnees.setUrls(c.urls);
        EXPECT_EQ(bureau::fichierDepose(&donnees, c.extensions), c.attendu);
    }
    EXPECT_EQ(bureau::fichierDepose(nullptr), QString());
    QMimeData texte;
    texte.setText(chemin("a.9xt"));
    EXPECT_EQ(bureau::fichierDepose(&texte), QString());
}

// A drag is taken as a copy even when the file manager proposes a move (a
// move would let it delete the file once dropped); one that allows no copy,
// or carries no file taken, is left alone.
TEST_F(Depot, ADragIsTakenAsACopyOrNotAtAll) {
    const struct {
        const char *nom;
        Qt::DropActions actions;
        QString fichier;
        bool accepte;
    } cas[] = {
        {"move or copy", Qt::MoveAction | Qt::CopyAction, "a.9xt", true},
        {"copy", Qt::CopyAction, "a.9xt", true},
        {"move only", Qt::MoveAction, "a.9xt", false},
        {"link only", Qt::LinkAction, "a.9xt", false},
        {"a kind not taken", Qt::CopyAction, "a.txt", false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QMimeData donnees;
        donnees.setUrls({url(c.fichier)});
        QDropEvent depot(QPointF(5, 5), c.actions, &donnees, Qt::LeftButton, Qt::NoModifier);
        depot.setAccepted(false);
        const Qt::DropAction proposee = depot.dropAction();
        EXPECT_EQ(bureau::accepterDepot(&depot, {".9xt"}), c.accepte);
        EXPECT_EQ(depot.isAccepted(), c.accepte);
        EXPECT_EQ(depot.dropAction(), c.accepte ? Qt::CopyAction : proposee);
    }
}

} // namespace
