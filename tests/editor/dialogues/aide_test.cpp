// The help window (F1) and the About box: the manual drawn from its Markdown,
// its contents and links, the search, the message when there is none, the
// keys, and the version text.

#include "fenetre.h"
#include "modale.h"

#include "editor/dialogues/frmabout.h"
#include "editor/dialogues/frmhelp.h"
#include "editor/dialogues/navigateurmanuel.h"
#include "editor/donnees.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>

#include <sys/stat.h>

namespace quillet::test {

namespace {

class AideTest : public FenetreTest {};

NavigateurManuel *navigateur(FrmHelp &aide) {
    return aide.findChild<NavigateurManuel *>(QStringLiteral("Text1"));
}

// A manual written into a temporary folder.
class Manuel {
public:
    explicit Manuel(const QByteArray &octets) {
        QFile fichier(chemin);
        EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
    }
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("manuel-fr.md"));
};

// The installed manual: the one beside the test programs in the build tree.
QString manuelLivre() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + FrmHelp::NomFichier;
}

// The top of the text pane's view, as a position in the document.
int hautDeLaVue(NavigateurManuel &vue) {
    return vue.cursorForPosition(QPoint(4, 4)).position();
}

TEST(ManuelAide, AnchorsAreFormedAsMarkdownHostsFormThem) {
    const struct {
        const char *titre, *ancre;
    } cas[] = {
        {"3. Le menu Fichier : nouveau, ouvrir, enregistrer",
         "3-le-menu-fichier--nouveau-ouvrir-enregistrer"},
        {"13. La largeur de l'écran (F9, F12)", "13-la-largeur-de-lécran-f9-f12"},
        {"16. Aide et À propos", "16-aide-et-à-propos"},
        {"Nouveau [Ctrl+N]", "nouveau-ctrln"},
        {"nom_de-fichier", "nom_de-fichier"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(ancreTitre(QString::fromUtf8(c.titre)), QString::fromUtf8(c.ancre)) << c.titre;

    QTextDocument document;
    document.setMarkdown(QStringLiteral("# A\n\n## B\n\ntexte\n\n### B\n\n## B\n"));
    const QList<TitreManuel> titres = titresManuel(document);
    ASSERT_EQ(titres.size(), 4);
    EXPECT_EQ(titres[0].niveau, 1);
    EXPECT_EQ(titres[2].niveau, 3);
    EXPECT_EQ(titres[1].ancre, "b");
    EXPECT_EQ(titres[2].ancre, "b-1");
    EXPECT_EQ(titres[3].ancre, "b-2");
}

// Every "#..." link of the shipped manual leads to one of its headings, and
// its contents list every section.
TEST(ManuelAide, EveryLinkOfTheShippedManualLeadsToASection) {
    ASSERT_TRUE(QFile::exists(manuelLivre())) << "the build copies the manual beside the programs";
    FrmHelp aide(manuelLivre());
    NavigateurManuel *vue = navigateur(aide);
    ASSERT_NE(vue, nullptr);
    QSet<QString> ancres;
    for (const TitreManuel &titre : vue->titres())
        ancres.insert(titre.ancre);
    int liens = 0;
    for (QTextBlock bloc = vue->document()->begin(); bloc.isValid(); bloc = bloc.next()) {
        for (auto morceau = bloc.begin(); !morceau.atEnd(); ++morceau) {
            const QString lien = morceau.fragment().charFormat().anchorHref();
            if (lien.isEmpty())
                continue;
            ++liens;
            ASSERT_TRUE(lien.startsWith(u'#')) << lien.toStdString();
            EXPECT_TRUE(ancres.contains(lien.mid(1))) << lien.toStdString();
        }
    }
    EXPECT_GT(liens, 40);
    auto *sommaire = aide.findChild<QTreeWidget *>(QStringLiteral("sommaire"));
    ASSERT_NE(sommaire, nullptr);
    EXPECT_EQ(sommaire->topLevelItemCount(), 24); // "Sommaire" and the 23 sections
    EXPECT_EQ(sommaire->topLevelItem(1)->text(0), "1. Installer et lancer les programmes");
    // Nothing of the Markdown's own marks is left in the text.
    EXPECT_FALSE(aide.texte().contains(QStringLiteral("](#")));
    EXPECT_TRUE(aide.texte().startsWith(QStringLiteral("Quillet et Shuttle : manuel")));
}

// A click on an entry of the contents, or on a link of the text, brings the
// section to the top of the view; a link out of the manual is not followed.
TEST(ManuelAide, ContentsAndLinksBringTheirSectionIntoView) {
    QByteArray texte = "# Titre\n\nVoir [la fin](#3-fin) ou [ailleurs](https://example.org/x).\n\n";
    for (int section = 1; section <= 3; ++section) {
        texte += "## " + QByteArray::number(section) + ". " +
                 (section == 3 ? QByteArray("Fin") : "Partie") + "\n\n";
        for (int ligne = 0; ligne < 60; ++ligne)
            texte += "Ligne " + QByteArray::number(ligne) + "\n\n";
    }
    Manuel manuel(texte);
    FrmHelp aide(manuel.chemin);
    aide.resize(700, 400);
    aide.show();
    NavigateurManuel *vue = navigateur(aide);
    auto *sommaire = aide.findChild<QTreeWidget *>(QStringLiteral("sommaire"));
    ASSERT_EQ(sommaire->topLevelItemCount(), 3);
    EXPECT_EQ(sommaire->topLevelItem(1)->text(0), "2. Partie");

    const auto positionDe = [&](const char *ancre) {
        for (const TitreManuel &titre : vue->titres())
            if (titre.ancre == QLatin1String(ancre))
                return titre.position;
        return -1;
    };
    sommaire->setCurrentItem(sommaire->topLevelItem(1));
    QTest::keyClick(sommaire, Qt::Key_Return);
    EXPECT_EQ(vue->document()->findBlock(hautDeLaVue(*vue)).position(), positionDe("2-partie"));

    vue->verticalScrollBar()->setValue(0);
    emit vue->anchorClicked(QUrl(QStringLiteral("#3-fin")));
    EXPECT_EQ(vue->document()->findBlock(hautDeLaVue(*vue)).position(), positionDe("3-fin"));
    const int avant = vue->verticalScrollBar()->value();
    emit vue->anchorClicked(QUrl(QStringLiteral("https://example.org/x")));
    emit vue->anchorClicked(QUrl(QStringLiteral("#absente")));
    EXPECT_EQ(vue->verticalScrollBar()->value(), avant);
    EXPECT_TRUE(vue->source().isEmpty());
}

// The manual names a picture on the disk, one on the web and a page in an
// HTML tag: none of them is loaded.
TEST(ManuelAide, LoadsNoResourceTheTextNames) {
    QTemporaryDir dossier;
    const QString image = dossier.filePath(QStringLiteral("image.png"));
    QImage rouge(40, 40, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    ASSERT_TRUE(rouge.save(image));
    Manuel manuel("# T\n\n![disque](" + QUrl::fromLocalFile(image).toEncoded() +
                  ")\n\n![relative](image.png)\n\n![web](https://example.org/a.png)\n\n"
                  "<img src=\"" +
                  image.toUtf8() + "\">\n");
    QFile::copy(image, manuel.dossier.filePath(QStringLiteral("image.png")));
    FrmHelp aide(manuel.chemin);
    aide.show();
    QApplication::processEvents();
    NavigateurManuel *vue = navigateur(aide);
    for (const QString &nom : {QUrl::fromLocalFile(image).toString(), QStringLiteral("image.png"),
                               QStringLiteral("https://example.org/a.png"), image}) {
        EXPECT_FALSE(vue->loadResource(QTextDocument::ImageResource, QUrl(nom)).isValid());
        EXPECT_TRUE(vue->document()->resource(QTextDocument::ImageResource, QUrl(nom)).isNull())
            << nom.toStdString();
    }
}

// Ctrl+F opens the search bar; Enter finds the next occurrence, Maj+Entrée
// the previous one, going round the manual; a text it does not hold is said
// and leaves the selection; Escape closes the bar, then the window.
TEST(ManuelAide, CtrlFFindsInTheManual) {
    Manuel manuel("# Manuel\n\nun cactus ici\n\n## Deux\n\nun autre Cactus là\n");
    FrmHelp aide(manuel.chemin);
    aide.show();
    // Its keys are the window's own: they act in the active window.
    aide.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&aide));
    NavigateurManuel *vue = navigateur(aide);
    auto *barre = aide.findChild<QWidget *>(QStringLiteral("barreRecherche"));
    auto *zone = aide.findChild<QLineEdit *>(QStringLiteral("zoneRecherche"));
    auto *etat = aide.findChild<QLabel *>(QStringLiteral("etatRecherche"));
    ASSERT_TRUE(barre && zone && etat);
    EXPECT_FALSE(barre->isVisible());
    QTest::keyClick(vue, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(barre->isVisible());
    EXPECT_TRUE(zone->hasFocus());

    QTest::keyClicks(zone, QStringLiteral("cactus"));
    const auto trouve = [&] {
        const QTextCursor curseur = vue->textCursor();
        return std::make_pair(curseur.selectedText(), curseur.selectionStart());
    };
    QTest::keyClick(zone, Qt::Key_Return);
    const auto premier = trouve();
    EXPECT_EQ(premier.first, "cactus");
    QTest::keyClick(zone, Qt::Key_Return);
    const auto second = trouve();
    EXPECT_EQ(second.first, "Cactus"); // either case
    EXPECT_GT(second.second, premier.second);
    EXPECT_TRUE(etat->text().isEmpty());
    QTest::keyClick(zone, Qt::Key_Return); // round the manual
    EXPECT_EQ(trouve(), premier);
    EXPECT_EQ(etat->text(), "Reprise au début.");
    QTest::keyClick(zone, Qt::Key_Return, Qt::ShiftModifier); // back, round again
    EXPECT_EQ(trouve(), second);

    zone->selectAll();
    QTest::keyClicks(zone, QStringLiteral("girafe"));
    QTest::keyClick(zone, Qt::Key_Return);
    EXPECT_EQ(etat->text(), "Introuvable dans le manuel.");
    EXPECT_EQ(trouve(), second);

    QTest::keyClick(zone, Qt::Key_Escape);
    EXPECT_FALSE(barre->isVisible());
    EXPECT_TRUE(aide.isVisible());
    EXPECT_TRUE(vue->hasFocus());
    QTest::keyClick(vue, Qt::Key_Escape);
    EXPECT_FALSE(aide.isVisible());
}

// No file, a folder or a named pipe in its place: the window opens at once
// and names the path it tried.
TEST(FrmHelp, MissingFileNamesThePathTried) {
    QTemporaryDir dossier;
    const QString absent = dossier.filePath(QStringLiteral("manuel-fr.md"));
    EXPECT_EQ(FrmHelp(absent).texte(), "fichier introuvable : " + absent);
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("manuel-fr.md")));
    EXPECT_EQ(FrmHelp(absent).texte(), "fichier introuvable : " + absent);
    const QString tube = dossier.filePath(QStringLiteral("tube.md"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    EXPECT_EQ(FrmHelp(tube).texte(), "fichier introuvable : " + tube);
}

// The data locator's path for a program without its manual is the one the
// message shows.
TEST(FrmHelp, MissingManualBesideAProgram) {
    QTemporaryDir programme;
    const QString chemin = cheminDonnee(FrmHelp::NomFichier, programme.path());
    EXPECT_EQ(FrmHelp(chemin).texte(),
              "fichier introuvable : " + programme.path() + "/manuel-fr.md");
}

// Escape and Enter close the window; the other keys move through the text,
// which cannot be changed.
TEST(FrmHelp, KeysScrollAndClose) {
    QByteArray texte = "# Manuel\n\n";
    for (int i = 0; i < 400; ++i)
        texte += "Ligne " + QByteArray::number(i) + "\n\n";
    Manuel manuel(texte);

    for (const Qt::Key fermeture : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        FrmHelp aide(manuel.chemin);
        aide.show();
        NavigateurManuel *boite = navigateur(aide);
        ASSERT_NE(boite, nullptr);
        EXPECT_TRUE(boite->isReadOnly());
        QScrollBar *barre = boite->verticalScrollBar();
        EXPECT_EQ(barre->value(), 0);
        QTest::keyClick(boite, Qt::Key_PageDown);
        QTest::keyClick(boite, Qt::Key_PageDown);
        const int apresPages = barre->value();
        EXPECT_GT(apresPages, 0);
        QTest::keyClick(boite, Qt::Key_PageUp);
        EXPECT_LT(barre->value(), apresPages);
        QTest::keyClick(boite, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(barre->value(), barre->maximum());
        const QString avant = aide.texte();
        QTest::keyClicks(boite, "xyz");
        QTest::keyClick(boite, Qt::Key_Backspace);
        EXPECT_EQ(aide.texte(), avant);
        QTest::keyClick(boite, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(barre->value(), 0);
        EXPECT_TRUE(aide.isVisible());
        QTest::keyClick(boite, fermeture);
        EXPECT_FALSE(aide.isVisible()) << fermeture;
    }
}

// The contents and the text fill the window at any size.
TEST(FrmHelp, PanesFollowTheWindowsSize) {
    FrmHelp aide(manuelLivre());
    aide.show();
    auto *separation = aide.findChild<QSplitter *>(QStringLiteral("separation"));
    ASSERT_NE(separation, nullptr);
    for (const QSize taille : {QSize(645, 504), QSize(900, 700), QSize(400, 300)}) {
        aide.resize(taille);
        QApplication::processEvents();
        EXPECT_EQ(separation->geometry(), aide.rect()) << taille.width();
    }
}

// F1 in the main window opens the manual that lies beside the program.
TEST_F(AideTest, F1ShowsTheManual) {
    demarrer();
    fenetre->show();
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    ASSERT_TRUE(QFile::exists(manuelLivre())) << "the build copies the manual beside the programs";
    bool vue = false;
    quandModale<FrmHelp>([&](FrmHelp *aide) {
        vue = true;
        EXPECT_EQ(aide->windowTitle(), "Aide de Quillet");
        EXPECT_TRUE(aide->isModal());
        EXPECT_TRUE(aide->texte().contains("Quillet"));
        EXPECT_TRUE(aide->texte().contains("Shuttle"));
        EXPECT_TRUE(aide->texte().contains("calctext"));
        EXPECT_FALSE(aide->texte().startsWith("fichier introuvable"));
        QTest::keyClick(navigateur(*aide), Qt::Key_Escape);
    });
    QTest::keyClick(&txt(), Qt::Key_F1);
    EXPECT_TRUE(vue);
}

TEST(FrmAbout, VersionInTheDesignedForm) {
    struct Cas {
        int majeur, mineur, revision;
        QString attendu;
    };
    for (const Cas &c : {Cas{2, 1, 31, "Version 2.1031"}, Cas{1, 0, 0, "Version 1.0000"},
                         Cas{1, 12, 7, "Version 1.12007"}, Cas{3, 4, 1234, "Version 3.41234"}})
        EXPECT_EQ(FrmAbout::texteVersion(c.majeur, c.mineur, c.revision), c.attendu);
}

// The box shows the build's own version numbers, and OK, Enter and Escape
// close it.
TEST_F(AideTest, AboutBoxShowsTheBuildsVersion) {
    const QStringList parties = QStringLiteral(QUILLET_VERSION).split('.');
    ASSERT_GE(parties.size(), 2);
    const QString attendu = FrmAbout::texteVersion(
        parties.value(0).toInt(), parties.value(1).toInt(), parties.value(2, "0").toInt());
    demarrer();
    int vues = 0;
    const std::function<void(FrmAbout *)> fermetures[] = {
        [](FrmAbout *a) { a->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click(); },
        [](FrmAbout *a) { QTest::keyClick(a, Qt::Key_Return); },
        [](FrmAbout *a) { QTest::keyClick(a, Qt::Key_Escape); },
    };
    for (const auto &fermer : fermetures) {
        quandModale<FrmAbout>([&](FrmAbout *a) {
            ++vues;
            EXPECT_EQ(a->windowTitle(), "À propos de Quillet");
            EXPECT_EQ(a->version(), attendu);
            EXPECT_EQ(
                a->findChild<QLabel *>(QStringLiteral("lblDescription"))->text(),
                "Création de textes visualisables sur TI-89, TI-92 et TI-92 Plus avec Pagelume.");
            fermer(a);
            EXPECT_FALSE(a->isVisible());
        });
        fenetre->mnuHelpAbout_Click();
    }
    EXPECT_EQ(vues, 3);
}

} // namespace

} // namespace quillet::test
