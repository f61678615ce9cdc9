// The settings store: reads with defaults, unreadable numbers, and which
// commands of the main window write to it (only Quit, here).

#include "fenetre.h"

#include <QPushButton>
#include <QSettings>

using Genre = DialoguesScript::Genre;
using Reponse = Dialogues::Reponse;

namespace {

const QString Settings = QStringLiteral("Settings");

// The store's keys as "section/key" = value.
QMap<QString, QString> contenu(const QString &fichier) {
    QSettings store(fichier, QSettings::IniFormat);
    QMap<QString, QString> cles;
    for (const QString &cle : store.allKeys())
        cles.insert(cle, store.value(cle).toString());
    return cles;
}

TEST_F(FenetreTest, ReadsWithDefaults) {
    EXPECT_EQ(reglages.lire(Settings, QStringLiteral("FormatBp"), QStringLiteral("89")),
              QStringLiteral("89"));
    EXPECT_FALSE(reglages.contient(Settings, QStringLiteral("FormatBp")));
    reglages.ecrire(Settings, QStringLiteral("FormatBp"), QStringLiteral("92"));
    EXPECT_EQ(reglages.lire(Settings, QStringLiteral("FormatBp"), QStringLiteral("89")),
              QStringLiteral("92"));
    reglages.ecrire(QStringLiteral("NomdeStyle"), QStringLiteral("0"), QStringLiteral("&Début"));
    EXPECT_EQ(reglages.lire(QStringLiteral("NomdeStyle"), QStringLiteral("0"), {}),
              QStringLiteral("&Début"));
    // Written where the sections and keys say.
    EXPECT_EQ(contenu(fichierReglages).value(QStringLiteral("NomdeStyle/0")),
              QStringLiteral("&Début"));
}

struct CasNombre {
    const char *stocke;
    int entier;
    double reel;
};

TEST_F(FenetreTest, NumbersThatDoNotParseGiveTheDefault) {
    const CasNombre cas[] = {
        {"12", 12, 12},  {"-3", -3, -3},  {" 7 ", 7, 7},
        {"abc", 99, 99}, {"", 99, 99},    {"1.5", 99, 1.5},
        {"nan", 99, 99}, {"inf", 99, 99}, {"99999999999", 99, 99999999999.0},
    };
    for (const CasNombre &c : cas) {
        SCOPED_TRACE(c.stocke);
        reglages.ecrire(Settings, QStringLiteral("n"), QString::fromLatin1(c.stocke));
        EXPECT_EQ(reglages.lireEntier(Settings, QStringLiteral("n"), 99), c.entier);
        EXPECT_EQ(reglages.lireReel(Settings, QStringLiteral("n"), 99), c.reel);
    }
}

TEST_F(FenetreTest, OnlyQuitWritesAndItWritesThePlacementInTwips) {
    const QString notes = chemin(QStringLiteral("notes.txt"));
    ecrire(notes, "texte\r\n");
    demarrer(notes);
    fenetre->show();
    txt().setText("autre");
    fenetre->mnuFileSave_Click();
    dialogues.fichiers.push_back({chemin(QStringLiteral("copie.89T")), 0});
    dialogues.saisies.push_back(QStringLiteral("copie"));
    fenetre->mnuFileSaveas_Click();
    dialogues.fichiers.push_back({notes, 4});
    fenetre->mnuFileOpen_Click();
    fenetre->mnuFileNew_Click();
    fenetre->colorer(txt());
    fenetre->resize(640, 520);
    fenetre->move(30, 20);
    EXPECT_TRUE(contenu(fichierReglages).isEmpty());

    fenetre->mnuFileQuit_Click();
    ASSERT_TRUE(fenetre->termine());
    const QMap<QString, QString> attendu{
        {QStringLiteral("Settings/MainState"), QStringLiteral("0")},
        {QStringLiteral("Settings/MainLeft"), QString::number(fenetre->x() * 15)},
        {QStringLiteral("Settings/MainTop"), QString::number(fenetre->y() * 15)},
        {QStringLiteral("Settings/MainWidth"), QStringLiteral("9600")},
        {QStringLiteral("Settings/MainHeight"), QStringLiteral("7800")},
    };
    EXPECT_EQ(contenu(fichierReglages), attendu);
}

TEST_F(FenetreTest, MaximisedWindowStoresOnlyItsStateAndStartsMaximised) {
    reglages.ecrire(Settings, QStringLiteral("MainWidth"), QStringLiteral("9000"));
    demarrer();
    fenetre->showMaximized();
    fenetre->mnuFileQuit_Click();
    EXPECT_EQ(reglages.lire(Settings, QStringLiteral("MainState"), {}), QStringLiteral("2"));
    EXPECT_EQ(reglages.lire(Settings, QStringLiteral("MainWidth"), {}), QStringLiteral("9000"));
    EXPECT_FALSE(reglages.contient(Settings, QStringLiteral("MainLeft")));

    demarrer();
    EXPECT_TRUE(fenetre->windowState() & Qt::WindowMaximized);
}

TEST_F(FenetreTest, MinimisedWindowStoresNothing) {
    demarrer();
    fenetre->showMinimized();
    fenetre->mnuFileQuit_Click();
    EXPECT_TRUE(fenetre->termine());
    EXPECT_TRUE(contenu(fichierReglages).isEmpty());
}

// Placement at start-up from the stored twips; what cannot be read, or is
// far out of range, gives the default.
struct CasPlacement {
    const char *nom;
    QStringList valeurs; // MainLeft, MainTop, MainWidth, MainHeight; "" = absent
    QRect attendu;
};

class PlacementTest : public FenetreTest, public ::testing::WithParamInterface<CasPlacement> {};

TEST_P(PlacementTest, WindowPlacementAtStartUp) {
    const char *cles[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
    for (int i = 0; i < 4; ++i)
        if (!GetParam().valeurs[i].isEmpty())
            reglages.ecrire(Settings, QString::fromLatin1(cles[i]), GetParam().valeurs[i]);
    demarrer();
    EXPECT_EQ(QRect(fenetre->pos(), fenetre->size()), GetParam().attendu);
    EXPECT_FALSE(fenetre->windowState() & Qt::WindowMaximized);
}

INSTANTIATE_TEST_SUITE_P(
    Valeurs, PlacementTest,
    ::testing::Values(
        CasPlacement{"vide", {"", "", "", ""}, QRect(0, 0, 700, 580)},
        CasPlacement{"stocke", {"1500", "900", "9000", "7500"}, QRect(100, 60, 600, 500)},
        CasPlacement{"decimal", {"1500.4", "0", "9000.0", "7500"}, QRect(100, 0, 600, 500)},
        CasPlacement{"illisible", {"gauche", "x", "large", "9e"}, QRect(0, 0, 700, 580)},
        CasPlacement{"tailleNulle", {"0", "0", "0", "-5"}, QRect(0, 0, 700, 580)},
        CasPlacement{"horsEcran", {"-900000", "99000000", "9000", "7500"}, QRect(0, 0, 600, 500)}),
    [](const auto &info) { return std::string(info.param.nom); });

TEST_F(FenetreTest, TitleStyleButtonsTakeTheirCaptionsFromTheSettings) {
    reglages.ecrire(QStringLiteral("NomdeStyle"), QStringLiteral("2"), QStringLiteral("&Chapitre"));
    demarrer();
    const char *attendus[] = {"&Début", "&Titre1", "&Chapitre", "Tit&re3"};
    for (int n = 0; n < 4; ++n) {
        const auto *bouton = fenetre->findChild<QPushButton *>(QStringLiteral("cmdPerso%1").arg(n));
        ASSERT_NE(bouton, nullptr);
        EXPECT_EQ(bouton->text(), QString::fromUtf8(attendus[n]));
    }
}

} // namespace
