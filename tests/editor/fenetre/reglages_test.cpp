// The settings store: reads with defaults, unreadable numbers, and which
// commands of the main window write to it (only Quit, here).

#include "fenetre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "markup/tags.h"

#include <algorithm>
#include <functional>

#include <sys/stat.h>

namespace quillet::test {

using Genre = DialoguesScript::Genre;
using Reponse = Dialogues::Reponse;

namespace {

// Checks the settings store both through its own calls and through the raw ini file, so that key
// names and stored text are tested as well as the values read back. The window tests seed the
// store before demarrer(), since placement and button captions are taken at start-up, and look at
// it again after Quit. The accessor and damage tests need no window: they build Reglages on a file
// in a temporary folder. Several then open a second Reglages on the same path, to show that the
// values do not live in the first object alone.
const QString Settings = QStringLiteral("Settings");

// The store's keys as "section/key" = value.
QMap<QString, QString> contenu(const QString &fichier) {
    // Reads the file without going through Reglages, so a wrong section or key name cannot cancel
    // itself out between writing and reading.
    QSettings store(fichier, QSettings::IniFormat);
    QMap<QString, QString> cles;
    for (const QString &cle : store.allKeys())
        cles.insert(cle, store.value(cle).toString());
    return cles;
}

class ReglagesFenetreTest : public FenetreTest {};

TEST_F(ReglagesFenetreTest, ReadsWithDefaults) {
    EXPECT_EQ(reglages.lire(Settings, QStringLiteral("FormatBp"), QStringLiteral("89")),
              QStringLiteral("89"));
    // The default handed to lire() is returned but not stored: the key must still be missing after
    // the read.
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

// Both reads are given 99 as default, so 99 in a column means the text was refused for that type.
// "1.5" is refused as an integer and accepted as a real.
struct CasNombre {
    const char *stocke;
    int entier;
    double reel;
};

TEST_F(ReglagesFenetreTest, NumbersThatDoNotParseGiveTheDefault) {
    // "nan" and "inf" are refused even as reals, so no such value reaches a calculation.
    // 99999999999 is above the largest 32-bit int, 2147483647, and gives the default there, while
    // a double holds it exactly. Blanks around a number are ignored.
    const CasNombre cas[] = {
        {"12", 12, 12},  {"-3", -3, -3},  {" 7 ", 7, 7},
        {"abc", 99, 99}, {"", 99, 99},    {"1.5", 99, 1.5},
        {"nan", 99, 99}, {"inf", 99, 99}, {"99999999999", 99, 99999999999.0},
    };
    for (const CasNombre &c : cas) {
        SCOPED_TRACE(c.stocke);
        // The same key is overwritten at each turn. For "" the key exists with an empty value,
        // which must give the default just as unreadable text does.
        reglages.ecrire(Settings, QStringLiteral("n"), QString::fromLatin1(c.stocke));
        EXPECT_EQ(reglages.lireEntier(Settings, QStringLiteral("n"), 99), c.entier);
        EXPECT_EQ(reglages.lireReel(Settings, QStringLiteral("n"), 99), c.reel);
    }
}

TEST_F(ReglagesFenetreTest, OnlyQuitWritesAndItWritesThePlacementInTwips) {
    const QString notes = chemin(QStringLiteral("notes.txt"));
    ecrire(notes, "texte\r\n");
    demarrer(notes);
    fenetre->show();
    txtRemplacer("autre");
    fenetre->fichiers().enregistrer();
    // The file and the name are queued before enregistrerSous(), which asks for them.
    dialogues.fichiers.push_back({chemin(QStringLiteral("copie.89T")), 0});
    dialogues.saisies.push_back(QStringLiteral("copie"));
    fenetre->fichiers().enregistrerSous();
    // Opened last, after the Save As to another file, so notes has to head the recent files below.
    dialogues.fichiers.push_back({notes, 4});
    fenetre->fichiers().ouvrir();
    fenetre->fichiers().nouveau();
    // At 15 twips to the pixel, 640 x 520 becomes the 9600 x 7800 expected after Quit. Left and
    // top are computed from the window's actual position instead, as the window system may not
    // honour move() exactly.
    fenetre->resize(640, 520);
    fenetre->move(30, 20);
    // The recent files are the one setting written as files open and save,
    // so that a session that ends badly keeps them.
    auto sansRecents = [this] {
        // Read from the store at each call, so the same lambda serves before and after Quit.
        QMap<QString, QString> c = contenu(fichierReglages);
        // erase() already returns the next entry, so the iterator is advanced only when the entry
        // is kept; incrementing an erased one would be invalid.
        for (auto it = c.begin(); it != c.end();)
            it = it.key().startsWith(QStringLiteral("Settings/Recent")) ? c.erase(it) : ++it;
        return c;
    };
    EXPECT_EQ(contenu(fichierReglages).value(QStringLiteral("Settings/Recent1")), notes);
    EXPECT_TRUE(sansRecents().isEmpty());

    fenetre->mnuFileQuit_Click();
    ASSERT_TRUE(fenetre->termine());
    // Compared as a whole map: one key more or less fails the test, so a setting newly written at
    // Quit has to be added here.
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
    EXPECT_EQ(sansRecents(), attendu);
}

TEST_F(ReglagesFenetreTest, MaximisedWindowStoresOnlyItsStateAndStartsMaximised) {
    // Stands for the normal size of an earlier session. Quitting maximised must leave it alone, or
    // the window would have no normal size to return to.
    reglages.ecrire(Settings, QStringLiteral("MainWidth"), QStringLiteral("9000"));
    demarrer();
    fenetre->showMaximized();
    fenetre->mnuFileQuit_Click();
    EXPECT_EQ(reglages.lire(Settings, QStringLiteral("MainState"), {}), QStringLiteral("2"));
    EXPECT_EQ(reglages.lire(Settings, QStringLiteral("MainWidth"), {}), QStringLiteral("9000"));
    EXPECT_FALSE(reglages.contient(Settings, QStringLiteral("MainLeft")));

    demarrer();
    // windowState() is a set of flags, hence the bit test instead of an equality.
    EXPECT_TRUE(fenetre->windowState() & Qt::WindowMaximized);
}

// Neither the state nor the placement is stored, so the next start uses what an earlier session
// left, or the defaults. No file is opened here, so there are no recent files to filter out.
TEST_F(ReglagesFenetreTest, MinimisedWindowStoresNothing) {
    demarrer();
    fenetre->showMinimized();
    fenetre->mnuFileQuit_Click();
    EXPECT_TRUE(fenetre->termine());
    EXPECT_TRUE(contenu(fichierReglages).isEmpty());
}

// Placement at start-up from the stored twips; what cannot be read, or is
// far out of range, gives the default.
struct CasPlacement {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char *nom;
    QStringList valeurs; // MainLeft, MainTop, MainWidth, MainHeight; "" = absent
    // In pixels, whereas valeurs holds twips.
    QRect attendu;
};

class PlacementTest : public FenetreTest, public ::testing::WithParamInterface<CasPlacement> {};

TEST_P(PlacementTest, WindowPlacementAtStartUp) {
    const char *cles[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
    // An empty string leaves the key out of the store altogether. The keys are in the same order
    // as valeurs.
    for (int i = 0; i < 4; ++i)
        if (!GetParam().valeurs[i].isEmpty())
            reglages.ecrire(Settings, QString::fromLatin1(cles[i]), GetParam().valeurs[i]);
    demarrer();
    EXPECT_EQ(QRect(fenetre->pos(), fenetre->size()), GetParam().attendu);
    EXPECT_FALSE(fenetre->windowState() & Qt::WindowMaximized);
}

// Stored twips are divided by 15: 1500, 900, 9000, 7500 give 100, 60, 600, 500, and 1500.4 still
// gives 100. Each value falls back by itself: in "horsEcran" the position returns to 0, 0 while
// the stored 600 x 500 is kept. A width of 0 or a height of -5 is no size and gives 700 or 580.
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

TEST_F(ReglagesFenetreTest, TitleStyleButtonsTakeTheirCaptionsFromTheSettings) {
    // Just one name is stored, so the test shows both that key 2 reaches button 2 and that the
    // others keep their defaults.
    reglages.ecrire(QStringLiteral("NomdeStyle"), QStringLiteral("2"), QStringLiteral("&Chapitre"));
    demarrer();
    const char *attendus[] = {"&Début", "&Titre1", "&Chapitre", "Tit&re3"};
    for (int n = 0; n < 4; ++n) {
        // The buttons are found by object name, cmdPerso0 to cmdPerso3, so renaming them in the
        // window breaks this lookup.
        const auto *bouton = fenetre->findChild<QPushButton *>(QStringLiteral("cmdPerso%1").arg(n));
        ASSERT_NE(bouton, nullptr);
        EXPECT_EQ(bouton->text(), QString::fromUtf8(attendus[n]));
    }
}

// Each setting's accessor: its default with an empty store, what it writes
// under which key, and what a hand-edited value gives.
TEST(ReglagesAccesseurs, DefaultsKeysAndRoundTrips) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("r.ini"));
    Reglages reglages(chemin);
    EXPECT_EQ(reglages.etatFenetre(), 0);
    // In twips: 10500 and 8700 are the default window of 700 x 580 pixels times 15.
    const Reglages::Placement defaut = reglages.placement();
    EXPECT_EQ(defaut.largeur, 10500);
    EXPECT_EQ(defaut.hauteur, 8700);
    EXPECT_EQ(reglages.dossierParDefaut(), QDir::homePath());
    EXPECT_EQ(reglages.couleur(2), markup::defautCouleur(2));
    EXPECT_EQ(reglages.nomStyle(3), QStringLiteral("Tit&re3"));
    EXPECT_EQ(reglages.texteStyle(1), markup::defautTexte(1));
    EXPECT_EQ(reglages.retraitStyle(1), markup::defautRetrait(1));
    EXPECT_FALSE(reglages.formatBp92());
    // Must stay after all the reads above and before the first write: it shows that asking for a
    // default does not store it.
    EXPECT_TRUE(contenu(chemin).isEmpty()) << "reading writes nothing";

    reglages.ecrireEtatFenetre(2);
    // The order is left, top, width, height. The width of 9000.4 is stored as the whole number
    // 9000.
    reglages.ecrirePlacement({15, 30, 9000.4, 7000});
    reglages.ecrireDossierParDefaut(QStringLiteral("/tmp/cours"));
    reglages.ecrireCouleur(1, 255);
    reglages.ecrireNomStyle(0, QStringLiteral("&Chapitre"));
    reglages.ecrireTexteStyle(0, std::string("\x0c&L#3\r\n#2", 10));
    // An offset of 2 lies inside the text just stored for style 0, so the limit on offsets leaves
    // it as it is.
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

// In attendu, -1 is not an offset but a mark: the stored text is no number, and the style's
// default offset applies.
struct CasRetrait {
    const char *nom;
    const char *stocke;
    int attendu; // for the style text "#2" (2 characters) of style 2
};

// A hand-edited offset never lies outside 0..length of its style's text.
TEST(ReglagesAccesseurs, StoredOffsetIsClampedToTheStyleText) {
    // Twenty nines do not fit even a 64-bit integer, yet they count as too large and give 2, the
    // upper limit, not as unreadable text like "abc". This differs from lireEntier(), which
    // returns its default for a number out of range.
    const CasRetrait cas[] = {
        {"dans les bornes", "1", 1},  {"negatif", "-5", 0},
        {"trop grand", "99", 2},      {"enorme", "99999999999999999999", 2},
        {"pas un nombre", "abc", -1}, {"vide", "", -1},
    };
    for (const CasRetrait &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        Reglages reglages(dossier.filePath(QStringLiteral("r.ini")));
        reglages.ecrireTexteStyle(2, "#2");
        reglages.ecrire(QStringLiteral("RetraitdeStyle"), QStringLiteral("2"),
                        QString::fromLatin1(c.stocke));
        // The default offset is limited to 0..2 as well: it goes with the default text, which may
        // be longer than the "#2" stored here.
        const int attendu = c.attendu >= 0 ? c.attendu : std::clamp(markup::defautRetrait(2), 0, 2);
        EXPECT_EQ(reglages.retraitStyle(2), attendu);
    }
}

TEST(ReglagesAccesseurs, FormatBpOtherThan92IsTheTi89Size) {
    QTemporaryDir dossier;
    Reglages reglages(dossier.filePath(QStringLiteral("r.ini")));
    // The comparison is exact: "92 " with its trailing blank is not 92, though lireEntier()
    // ignores blanks around a number, and "920" does not pass for starting with 92.
    for (const char *valeur : {"89", "92 ", "", "TI-92", "920"}) {
        reglages.ecrire(QStringLiteral("Settings"), QStringLiteral("FormatBp"),
                        QString::fromLatin1(valeur));
        EXPECT_FALSE(reglages.formatBp92()) << valeur;
    }
}

// ---- Damaged stores: values too long to be settings, a store file that is
// no regular file.

// A value longer than any setting reads as the setting's default, so that
// no hand-edited or damaged store can hold up the window; up to the longest
// path, a value reads as stored.
TEST(ReglagesEndommages, ValuesBeyondTheLongestPathReadAsTheirDefault) {
    QTemporaryDir dossier;
    Reglages reglages(dossier.filePath(QStringLiteral("r.ini")));
    // The slash and LongueurMaxValeur - 1 letters make exactly LongueurMaxValeur characters, the
    // longest value still accepted. One more letter, below, gives the home folder. The folder
    // itself is not created, so it need not exist to be returned.
    const QString chemin =
        QLatin1Char('/') + QString(Reglages::LongueurMaxValeur - 1, QLatin1Char('d'));
    reglages.ecrireDossierParDefaut(chemin);
    EXPECT_EQ(reglages.dossierParDefaut(), chemin);
    reglages.ecrireDossierParDefaut(chemin + QLatin1Char('d'));
    EXPECT_EQ(reglages.dossierParDefaut(), QDir::homePath());

    const QString long100k(100000, QLatin1Char('a'));
    reglages.ecrire(QStringLiteral("TextedeStyle"), QStringLiteral("1"), long100k);
    reglages.ecrire(QStringLiteral("NomdeStyle"), QStringLiteral("1"), long100k);
    // All digits, so it is the length that has to rule the value out, before any question of its
    // being a number.
    reglages.ecrire(QStringLiteral("couleurs"), QStringLiteral("1"),
                    QString(5000, QLatin1Char('1')));
    // A list (unquoted commas) counts once joined.
    reglages.ecrire(Settings, QStringLiteral("FormatBp"),
                    QString(3000, QLatin1Char('9')) + QStringLiteral(",") +
                        QString(3000, QLatin1Char('2')));
    Reglages relu(dossier.filePath(QStringLiteral("r.ini")));
    EXPECT_EQ(relu.texteStyle(1), markup::defautTexte(1));
    EXPECT_EQ(relu.nomStyle(1), QStringLiteral("&Titre1"));
    EXPECT_EQ(relu.couleur(1), markup::defautCouleur(1));
    EXPECT_EQ(relu.lire(Settings, QStringLiteral("FormatBp"), QStringLiteral("89")),
              QStringLiteral("89"));
}

// A named pipe would block the first read for ever; a folder holds nothing.
// Either is renamed beside itself, with a message, and the next store starts
// empty there; a regular or absent file is left alone.
// A file far longer than any the program writes (a 10 MB value) would hold
// the window at every read and write: it is set aside the same way.
TEST(ReglagesEndommages, AStoreFileThatIsNoRegularFileOrTooLargeIsSetAside) {
    // A stored value of `octets` bytes, in a file of its own.
    const auto valeurDe = [](qint64 octets) {
        // Captures octets by value, because the returned lambda runs long after valeurDe() has
        // ended.
        return [octets](const QString &f) {
            QFile fichier(f);
            ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
            const QByteArray debut = "[Settings]\nFormatBp=92\nDefaultDir=";
            // Filler and final line end bring the file to exactly octets bytes: the start takes
            // 34, so 10,000,000 needs 9,999,965 letters and one line end. The start also sets
            // FormatBp to 92, which lets the end of the test tell the old store from the defaults.
            fichier.write(debut + QByteArray(octets - debut.size() - 1, 'x') + '\n');
        };
    };
    // The limit itself is allowed: a file of TailleMaxFichier bytes stays in place, and one byte
    // more is set aside.
    const struct {
        const char *nom;
        std::function<void(const QString &)> creer;
        bool misDeCote;
        // Stays 0 for a pipe, a folder or a link, and so also selects which of the two reasons the
        // message must give.
        qint64 taille = 0; // of a regular file set aside
    } cas[] = {
        {"trop grand", valeurDe(10'000'000), true, 10'000'000},
        {"un octet de trop", valeurDe(Reglages::TailleMaxFichier + 1), true,
         Reglages::TailleMaxFichier + 1},
        {"à la borne", valeurDe(Reglages::TailleMaxFichier), false},
        {"tube",
         [](const QString &f) { ASSERT_EQ(mkfifo(QFile::encodeName(f).constData(), 0600), 0); },
         true},
        {"dossier", [](const QString &f) { ASSERT_TRUE(QDir().mkpath(f + QStringLiteral("/x"))); },
         true},
        {"lien vers un tube",
         [](const QString &f) {
             // The pipe has a name of its own and the store's path is just a link to it, so the
             // check has to look at what the link leads to.
             ASSERT_EQ(mkfifo(QFile::encodeName(f + QStringLiteral(".t")).constData(), 0600), 0);
             ASSERT_TRUE(QFile::link(f + QStringLiteral(".t"), f));
         },
         true},
        {"ordinaire",
         [](const QString &f) {
             Reglages(f).ecrire(QStringLiteral("Settings"), QStringLiteral("FormatBp"),
                                QStringLiteral("92"));
         },
         false},
        {"absent", [](const QString &) {}, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(QStringLiteral("Quillet.ini"));
        c.creer(fichier);
        // A name already taken by an earlier setting-aside is kept too.
        {
            // The inner block closes the file, so its bytes are on disk before mettreDeCote() runs
            // and before they are read again below.
            QFile ancien(fichier + QStringLiteral(".mis-de-cote"));
            ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
            ancien.write("ancien");
        }
        // QDir::System is needed for the listing to include pipes, which QDir leaves out
        // otherwise.
        const QStringList avant =
            QDir(dossier.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);

        const auto miseDeCote = Reglages::mettreDeCote(fichier);
        // No value means the file was left where it is. ASSERT, because the lines below read the
        // result and would be invalid without one.
        ASSERT_EQ(miseDeCote.has_value(), c.misDeCote);
        QFile ancien(fichier + QStringLiteral(".mis-de-cote"));
        ASSERT_TRUE(ancien.open(QIODevice::ReadOnly));
        EXPECT_EQ(ancien.readAll(), "ancien");
        if (!c.misDeCote) {
            // The whole listing is compared, so a file left alone must not be renamed, and nothing
            // may be created beside it either.
            EXPECT_EQ(QDir(dossier.path())
                          .entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                     QDir::NoDotAndDotDot),
                      avant);
            continue;
        }
        // The plain name is taken by the file planted above, so the next one gets -2 and the
        // earlier file keeps its contents.
        const QString nouveau = fichier + QStringLiteral(".mis-de-cote-2");
        EXPECT_TRUE(miseDeCote->faite);
        // The sizes go through QLocale, so the digit grouping expected here follows the locale the
        // test runs in.
        const QString pourquoi = c.taille == 0
                                     ? QStringLiteral("n'est pas un fichier ordinaire")
                                     : QStringLiteral("est trop grand (%1 octets, %2 au plus)")
                                           .arg(QLocale().toString(c.taille),
                                                QLocale().toString(Reglages::TailleMaxFichier));
        EXPECT_EQ(miseDeCote->message,
                  QStringLiteral("Le fichier des réglages « ") + fichier + QStringLiteral(" » ") +
                      pourquoi + QStringLiteral(" : il a été renommé « ") + nouveau +
                      QStringLiteral(" » et les réglages par défaut sont utilisés."));
        if (c.taille != 0) {
            EXPECT_EQ(QFileInfo(nouveau).size(), c.taille); // every byte kept
        }
        EXPECT_FALSE(QFileInfo::exists(fichier));
        // exists() follows a link to its target, so isSymLink() is there to accept a renamed link
        // for itself, whatever it points to.
        EXPECT_TRUE(QFileInfo(nouveau).exists() || QFileInfo(nouveau).isSymLink());
        // The store now reads its defaults and writes a regular file.
        Reglages reglages(fichier);
        // False here shows the old contents are no longer read, since the oversized files do hold
        // FormatBp=92.
        EXPECT_FALSE(reglages.formatBp92());
        reglages.ecrireFormatBp92(true);
        EXPECT_TRUE(reglages.ecrituresReussies());
        EXPECT_TRUE(QFileInfo(fichier).isFile());
    }
}

TEST(ReglagesEndommages, TheUserStoreIsWhereQSettingsKeepsIt) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillet"),
                    QStringLiteral("Quillet"));
    // Only the path is compared; nothing is written to the user's own store. value(0) gives an
    // empty string for an empty list, so that case fails the comparison instead of reading out of
    // range.
    EXPECT_EQ(Reglages::fichiersUtilisateur().value(0), store.fileName());
}

} // namespace

} // namespace quillet::test
