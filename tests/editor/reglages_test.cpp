// The settings store: reads with defaults, unreadable numbers, and which
// commands of the main window write to it (only Quit, here).

#include "fenetre.h"

#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "markup/tags.h"

#include <algorithm>

using Genre = DialoguesScript::Genre;
using Reponse = Dialogues::Reponse;

namespace {

// Section shared by the window tests below. A key K written under it is found in the INI file as
// "Settings/K", the form that contenu() returns. The tests on the FenetreTest fixture put values
// in its store before demarrer() when the window must start from them, and look at the file after
// Quit when the window must have written them.
const QString Settings = QStringLiteral("Settings");

// The store's keys as "section/key" = value.
QMap<QString, QString> contenu(const QString &fichier) {
    // Reads the file through a QSettings of its own, not through Reglages, so a default that an
    // accessor supplies can't pass for a stored value. Values come back as text: a number is
    // compared as "9600", not 9600.
    QSettings store(fichier, QSettings::IniFormat);
    QMap<QString, QString> cles;
    for (const QString &cle : store.allKeys())
        cles.insert(cle, store.value(cle).toString());
    return cles;
}

TEST_F(FenetreTest, ReadsWithDefaults) {
    EXPECT_EQ(reglages.lire(Settings, QStringLiteral("FormatBp"), QStringLiteral("89")),
              QStringLiteral("89"));
    // Asked after the read above: getting the default "89" must not have stored it.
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

// What one stored text must give when read as an integer and as a real, the default being 99 for
// both. No valid entry of the table is worth 99, so a 99 always means that the text was refused.
struct CasNombre {
    const char *stocke;
    int entier;
    double reel;
};

TEST_F(FenetreTest, NumbersThatDoNotParseGiveTheDefault) {
    // The two readings part in two cases: "1.5" is no integer but a good real, and 99999999999
    // exceeds a 32-bit int (2147483647) while a double holds it exactly. Blanks around a number
    // are accepted. Qt's own conversion to double takes "nan" and "inf", so these two check that
    // the store refuses them.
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

// Goes through save, save as, open, new, resize and move with the store still empty, then quits
// and compares the whole store: one key too many fails as surely as one missing.
TEST_F(FenetreTest, OnlyQuitWritesAndItWritesThePlacementInTwips) {
    const QString notes = chemin(QStringLiteral("notes.txt"));
    ecrire(notes, "texte\r\n");
    demarrer(notes);
    fenetre->show();
    txt().setText("autre");
    fenetre->mnuFileSave_Click();
    // The scripted answers are queued before the command that asks for them; here save as takes a
    // file, then a typed name.
    dialogues.fichiers.push_back({chemin(QStringLiteral("copie.89T")), 0});
    dialogues.saisies.push_back(QStringLiteral("copie"));
    fenetre->mnuFileSaveas_Click();
    dialogues.fichiers.push_back({notes, 4});
    fenetre->mnuFileOpen_Click();
    fenetre->mnuFileNew_Click();
    fenetre->resize(640, 520);
    fenetre->move(30, 20);
    // Must stay before Quit, since it is what shows that none of the commands above wrote a
    // setting.
    EXPECT_TRUE(contenu(fichierReglages).isEmpty());

    fenetre->mnuFileQuit_Click();
    ASSERT_TRUE(fenetre->termine());
    // A pixel is 15 twips: the width 640 gives 9600 and the height 520 gives 7800. Left and top
    // are computed from where the window really is, because the platform may not place it exactly
    // at the (30, 20) asked for.
    const QMap<QString, QString> attendu{
        {QStringLiteral("Settings/MainState"), QStringLiteral("0")},
        {QStringLiteral("Settings/MainLeft"), QString::number(fenetre->x() * 15)},
        {QStringLiteral("Settings/MainTop"), QString::number(fenetre->y() * 15)},
        {QStringLiteral("Settings/MainWidth"), QStringLiteral("9600")},
        {QStringLiteral("Settings/MainHeight"), QStringLiteral("7800")},
        {QStringLiteral("Settings/Apercu"), QStringLiteral("0")},
        {QStringLiteral("Settings/ApercuModele"), QStringLiteral("89")},
        {QStringLiteral("Settings/ApercuZoom"), QStringLiteral("2")},
    };
    EXPECT_EQ(contenu(fichierReglages), attendu);
}

TEST_F(FenetreTest, MaximisedWindowStoresOnlyItsStateAndStartsMaximised) {
    // A width from an earlier session, there to show that quitting while maximised leaves the
    // stored size alone.
    reglages.ecrire(Settings, QStringLiteral("MainWidth"), QStringLiteral("9000"));
    demarrer();
    fenetre->showMaximized();
    fenetre->mnuFileQuit_Click();
    EXPECT_EQ(reglages.lire(Settings, QStringLiteral("MainState"), {}), QStringLiteral("2"));
    EXPECT_EQ(reglages.lire(Settings, QStringLiteral("MainWidth"), {}), QStringLiteral("9000"));
    EXPECT_FALSE(reglages.contient(Settings, QStringLiteral("MainLeft")));

    // A second start on the same store, which now holds MainState 2.
    demarrer();
    EXPECT_TRUE(fenetre->windowState() & Qt::WindowMaximized);
}

// Not even MainState is written, unlike for a maximised window, so the next start can't come up
// minimised.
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
    // Becomes part of the test's name through the generator at the end of the suite, so it must be
    // unique and made of letters, digits or underscores, without blanks.
    const char *nom;
    QStringList valeurs; // MainLeft, MainTop, MainWidth, MainHeight; "" = absent
    QRect attendu;
};

class PlacementTest : public FenetreTest, public ::testing::WithParamInterface<CasPlacement> {};

TEST_P(PlacementTest, WindowPlacementAtStartUp) {
    const char *cles[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
    // An empty entry is skipped, not written: the key is then absent, which is not the same as a
    // key with an empty value.
    for (int i = 0; i < 4; ++i)
        if (!GetParam().valeurs[i].isEmpty())
            reglages.ecrire(Settings, QString::fromLatin1(cles[i]), GetParam().valeurs[i]);
    demarrer();
    EXPECT_EQ(QRect(fenetre->pos(), fenetre->size()), GetParam().attendu);
    EXPECT_FALSE(fenetre->windowState() & Qt::WindowMaximized);
}

// Twips divided by 15 give the pixels expected: 1500, 900, 9000, 7500 become 100, 60, 600, 500,
// and 1500.4 still gives 100. The default size is 700 by 580 at (0, 0); a zero or negative size
// falls back to it. In "horsEcran" only the position is dropped, the stored size being kept.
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
    // Only style 2 is stored, so the other three buttons must show their default captions. Written
    // before demarrer(), as the window must find it when it starts.
    reglages.ecrire(QStringLiteral("NomdeStyle"), QStringLiteral("2"), QStringLiteral("&Chapitre"));
    demarrer();
    const char *attendus[] = {"&Début", "&Titre1", "&Chapitre", "Tit&re3"};
    for (int n = 0; n < 4; ++n) {
        const auto *bouton = fenetre->findChild<QPushButton *>(QStringLiteral("cmdPerso%1").arg(n));
        ASSERT_NE(bouton, nullptr);
        EXPECT_EQ(bouton->text(), QString::fromUtf8(attendus[n]));
    }
}

// Each setting's accessor: its default with an empty store, what it writes
// under which key, and what a hand-edited value gives.
TEST(ReglagesAccesseurs, DefaultsKeysAndRoundTrips) {
    // Declared before the store so that it is destroyed after it: the folder outlives the object
    // that writes there.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("r.ini"));
    Reglages reglages(chemin);
    EXPECT_EQ(reglages.etatFenetre(), 0);
    const Reglages::Placement defaut = reglages.placement();
    // In twips: 10500 / 15 = 700 and 8700 / 15 = 580, the default size that PlacementTest expects
    // in pixels.
    EXPECT_EQ(defaut.largeur, 10500);
    EXPECT_EQ(defaut.hauteur, 8700);
    EXPECT_EQ(reglages.dossierParDefaut(), QDir::homePath());
    EXPECT_EQ(reglages.couleur(2), markup::defautCouleur(2));
    EXPECT_EQ(reglages.nomStyle(3), QStringLiteral("Tit&re3"));
    EXPECT_EQ(reglages.texteStyle(1), markup::defautTexte(1));
    EXPECT_EQ(reglages.retraitStyle(1), markup::defautRetrait(1));
    EXPECT_FALSE(reglages.formatBp92());
    EXPECT_TRUE(contenu(chemin).isEmpty()) << "reading writes nothing";

    reglages.ecrireEtatFenetre(2);
    // The width has a fraction on purpose: it must reach the file as the whole number "9000".
    reglages.ecrirePlacement({15, 30, 9000.4, 7000});
    reglages.ecrireDossierParDefaut(QStringLiteral("/tmp/cours"));
    reglages.ecrireCouleur(1, 255);
    reglages.ecrireNomStyle(0, QStringLiteral("&Chapitre"));
    reglages.ecrireTexteStyle(0, std::string("\x0c&L#3\r\n#2", 10));
    reglages.ecrireRetraitStyle(0, 2);
    reglages.ecrireFormatBp92(true);
    const auto cles = contenu(chemin);
    EXPECT_EQ(cles.value(QStringLiteral("Settings/MainState")), QStringLiteral("2"));
    EXPECT_EQ(cles.value(QStringLiteral("Settings/MainWidth")), QStringLiteral("9000"));
    EXPECT_EQ(cles.value(QStringLiteral("Settings/MainTop")), QStringLiteral("30"));
    EXPECT_EQ(cles.value(QStringLiteral("Settings/DefaultDir")), QStringLiteral("/tmp/cours"));
    EXPECT_EQ(cles.value(QStringLiteral("couleurs/1")), QStringLiteral("255"));
    EXPECT_EQ(cles.value(QStringLiteral("NomdeStyle/0")), QStringLiteral("&Chapitre"));
    EXPECT_EQ(cles.value(QStringLiteral("RetraitdeStyle/0")), QStringLiteral("2"));
    // The flag is stored as the text "92", not as a boolean.
    EXPECT_EQ(cles.value(QStringLiteral("Settings/FormatBp")), QStringLiteral("92"));

    // A new store on the same file reads back what was written, line ends of
    // a style text included.
    Reglages relu(chemin);
    EXPECT_EQ(relu.etatFenetre(), 2);
    EXPECT_EQ(relu.placement().gauche, 15);
    EXPECT_EQ(relu.couleur(1), 255u);
    EXPECT_EQ(relu.texteStyle(0), std::string("\x0c&L#3\r\n#2", 10));
    EXPECT_EQ(relu.retraitStyle(0), 2);
    EXPECT_TRUE(relu.formatBp92());
}

struct CasRetrait {
    const char *nom;
    const char *stocke;
    // -1 is no offset but a mark: the case expects the style's default offset, itself brought
    // within 0..2.
    int attendu; // for the style text "#2" (2 characters) of style 2
};

// A hand-edited offset never lies outside 0..length of its style's text.
TEST(ReglagesAccesseurs, StoredOffsetIsClampedToTheStyleText) {
    // A number too big for an int still counts as a number and gives the upper bound 2, whereas
    // "abc" and the empty text give the default.
    const CasRetrait cas[] = {
        {"dans les bornes", "1", 1},  {"negatif", "-5", 0},
        {"trop grand", "99", 2},      {"enorme", "99999999999999999999", 2},
        {"pas un nombre", "abc", -1}, {"vide", "", -1},
    };
    for (const CasRetrait &c : cas) {
        SCOPED_TRACE(c.nom);
        // A new folder for each case, so that no value is left over from the one before.
        QTemporaryDir dossier;
        Reglages reglages(dossier.filePath(QStringLiteral("r.ini")));
        // Sets the upper bound: the offset is limited by the length of this stored text, not by
        // that of the style's default text.
        reglages.ecrireTexteStyle(2, "#2");
        reglages.ecrire(QStringLiteral("RetraitdeStyle"), QStringLiteral("2"),
                        QString::fromLatin1(c.stocke));
        const int attendu = c.attendu >= 0 ? c.attendu : std::clamp(markup::defautRetrait(2), 0, 2);
        EXPECT_EQ(reglages.retraitStyle(2), attendu);
    }
}

TEST(ReglagesAccesseurs, FormatBpOtherThan92IsTheTi89Size) {
    QTemporaryDir dossier;
    Reglages reglages(dossier.filePath(QStringLiteral("r.ini")));
    // The match is exact: a trailing blank, "920" or a text that merely contains 92 doesn't select
    // the larger format.
    for (const char *valeur : {"89", "92 ", "", "TI-92", "920"}) {
        reglages.ecrire(QStringLiteral("Settings"), QStringLiteral("FormatBp"),
                        QString::fromLatin1(valeur));
        EXPECT_FALSE(reglages.formatBp92()) << valeur;
    }
}

} // namespace
