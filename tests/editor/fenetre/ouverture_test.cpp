// The document's one opening call, without a window: a whole text with its
// record comes in, modified or not, with no history, and its signals go out
// with everything in place. Then the record's calculator names, and the name
// boxes of the real window bound to them both ways; the watch over the file
// on the disk and the recent files' storage, without a window.

#include "fenetre.h"

#include "editor/document/document.h"
#include "editor/document/fichiers.h"
#include "editor/document/fichiersrecents.h"

#include "calcfile/empreinte.h"

#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextDocument>

namespace quillet::test {

using calcfile::TypeFichier;

namespace {

// Fills a record with fixed values, the type TI92Plus, the folder "cours" and the variable
// "chap1", and takes the title from the path through nomDeFichier. Nothing is written to the disk,
// so a path such as "/cours/chap1.9xt" need not exist.
FichierCourant enregistre(const QString &chemin) {
    FichierCourant fichier;
    fichier.typeFichier = TypeFichier::TI92Plus;
    fichier.chemin = chemin;
    fichier.titre = nomDeFichier(chemin);
    fichier.nomDossier = QStringLiteral("cours");
    fichier.nomVariable = QStringLiteral("chap1");
    return fichier;
}

TEST(Ouverture, TakesTheWholeTextWithoutHistory) {
    const struct {
        const char *cas;
        bool modifie;
    } cas[] = {{"a file as it is on the disk", false},
               {"an import, a reception, a restored copy", true}};
    // Each case has its own Document, so no history, flag or signal is carried from the first case
    // into the second.
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        Document document;
        // The document is edited first so that the opening has a history and a modified flag to
        // replace. On a fresh document the check that nothing can be undone would hold without any
        // work by ouvrir.
        document.modifier({{0, 0, "ancien texte"}});
        ASSERT_TRUE(document.annulable());
        ASSERT_TRUE(document.modifie());

        const TexteOuvert texte{"un\r\ndeux", enregistre(QStringLiteral("/cours/chap1.9xt")),
                                c.modifie};
        // What each signal sees of the document as it goes out.
        struct Vu {
            std::string codes;
            FichierCourant fichier;
            bool modifie;
        };
        // The lambdas run while the signal is being sent, so these vectors keep the state at that
        // moment. Reading the document after ouvrir returns would not show a signal sent too
        // early. They are connected after the edit above, whose own signals must not be counted.
        std::vector<Vu> fichierVu;
        std::vector<bool> modifieVu;
        QObject::connect(&document, &Document::fichierChange, [&] {
            fichierVu.push_back({document.codes(), document.fichier(), document.modifie()});
        });
        QObject::connect(&document, &Document::modifieChange,
                         [&](bool modifie) { modifieVu.push_back(modifie); });
        QSignalSpy changes(&document, &Document::change);

        document.ouvrir(texte);

        EXPECT_EQ(document.codes(), "un\r\ndeux");
        EXPECT_EQ(document.fichier(), texte.fichier);
        EXPECT_EQ(document.modifie(), c.modifie);
        EXPECT_FALSE(document.annulable()) << "the earlier text's history goes";
        EXPECT_FALSE(document.retablissable());
        EXPECT_EQ(changes.count(), 1) << "one change: the whole text";
        ASSERT_EQ(fichierVu.size(), 1u);
        EXPECT_EQ(fichierVu[0].codes, "un\r\ndeux") << "the record's signal comes last";
        EXPECT_EQ(fichierVu[0].fichier, texte.fichier);
        EXPECT_EQ(fichierVu[0].modifie, c.modifie);
        // Modified before and after: nothing to say; otherwise once.
        EXPECT_EQ(modifieVu, c.modifie ? std::vector<bool>{} : std::vector<bool>{false});

        // An undo after the opening changes nothing.
        document.annuler();
        EXPECT_EQ(document.codes(), "un\r\ndeux");
    }
}

// An empty TexteOuvert stands for a new document. The text opened just before is not empty, has a
// named record and is modified, so each of the three checks would fail if that part of the old
// state survived.
TEST(Ouverture, NewIsTheDefaultRecord) {
    Document document;
    document.ouvrir({"texte", enregistre(QStringLiteral("/cours/chap1.9xt")), true});
    document.ouvrir({});
    EXPECT_EQ(document.codes(), "");
    EXPECT_EQ(document.fichier(), FichierCourant{});
    EXPECT_FALSE(document.modifie());
}

// nommer reports and stores at once: the returned complaint is empty for an accepted name, and the
// name goes into the record in both cases. Among the refused names, "1abc" starts with a digit,
// and "tres long" has both a space and nine characters, so that case does not tell which of the
// two is refused.
TEST(Noms, ANameTypedGoesToTheRecord) {
    const struct {
        const char *nom;
        bool valide;
    } cas[] = {{"chap2", true}, {"", false}, {"1abc", false}, {"tres long", false}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        Document document;
        document.ouvrir({"texte", enregistre(QStringLiteral("/cours/chap1.9xt")), false});
        // The spy comes after ouvrir, which sends fichierChange itself; the count of 1 below is
        // for the naming alone.
        QSignalSpy fichier(&document, &Document::fichierChange);
        const QString nom = QString::fromLatin1(c.nom);
        const std::string plainte = document.nommer(Document::Nom::Variable, nom);
        EXPECT_EQ(plainte.empty(), c.valide) << plainte;
        // Kept as typed, valid or not: the box shows it until it is left.
        EXPECT_EQ(document.fichier().nomVariable, nom);
        EXPECT_EQ(document.fichier().nomDossier, QStringLiteral("cours"));
        EXPECT_TRUE(document.modifie());
        EXPECT_EQ(fichier.count(), 1);
    }
}

// A name equal to the one in the record gives no signal and leaves the modified flag alone. With
// boxes bound both ways this matters: a box that sends back the name it has just been given cannot
// mark the document as modified.
TEST(Noms, TheSameNameChangesNothing) {
    Document document;
    document.ouvrir({"texte", enregistre(QStringLiteral("/cours/chap1.9xt")), false});
    QSignalSpy fichier(&document, &Document::fichierChange);
    EXPECT_EQ(document.nommer(Document::Nom::Dossier, QStringLiteral("cours")), "");
    EXPECT_FALSE(document.modifie());
    EXPECT_EQ(fichier.count(), 0);
}

// Adds nothing to the fixture but a suite name. Tests that use the window must call demarrer
// first; the last two use only the fixture's folder and settings.
class OuvertureTest : public FenetreTest {};

// The boxes show the record, whoever changes it; what is typed in them is the
// record's at once, for Send, Save and the recovery copy alike.
TEST_F(OuvertureTest, NameBoxesAreViewsOfTheRecord) {
    demarrer();
    Document &document = fenetre->document();
    document.ouvrir({"texte", enregistre(chemin(QStringLiteral("chap1.9xt"))), false});
    EXPECT_EQ(fenetre->txtPath().text(), QStringLiteral("cours"));
    EXPECT_EQ(fenetre->txtFile().text(), QStringLiteral("chap1"));
    // Filling the boxes from the record must not come back as if the user had typed a name, which
    // would leave a file just opened marked as modified.
    EXPECT_FALSE(document.modifie());
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Quillet - [chap1.9xt]"));

    // setText makes QLineEdit send textChanged but not textEdited, so a binding that listened to
    // textEdited alone would miss this change.
    fenetre->txtFile().setText(QStringLiteral("chap2"));
    EXPECT_EQ(document.fichier().nomVariable, QStringLiteral("chap2"));
    EXPECT_TRUE(document.modifie());
    // The star follows the modified flag, while the name in the brackets stays that of the file:
    // "chap2" is only the variable's name.
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Quillet - [chap1.9xt]*"));

    document.nommer(Document::Nom::Dossier, QStringLiteral("main"));
    EXPECT_EQ(fenetre->txtPath().text(), QStringLiteral("main"));

    document.ouvrir({});
    // Compared with a default record rather than with literal names, so the defaults can change
    // without touching this test.
    EXPECT_EQ(fenetre->txtPath().text(), FichierCourant{}.nomDossier);
    EXPECT_EQ(fenetre->txtFile().text(), FichierCourant{}.nomVariable);
    EXPECT_FALSE(document.modifie());
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Quillet - [Sans titre]"));
}

TEST_F(OuvertureTest, DiskWatchAsksOnceForEachChange) {
    const QString fichier = chemin(QStringLiteral("cours.89t"));
    ecrire(fichier, "un");
    FichierCourant record;
    record.chemin = fichier;
    VeilleDisque veille;
    EXPECT_FALSE(veille.changementAQuestionner(record)) << "never read: nothing to compare";
    // The record keeps this fingerprint, taken while the file holds "un", to the end of the test.
    // Every later question therefore compares the disk with that first text, not with the last one
    // asked about.
    record.empreinte = empreinteSurDisque(record);
    EXPECT_FALSE(veille.changementAQuestionner(record)) << "as read";

    // The three texts have different lengths, 2, 15 and 23 characters, so a change does not have
    // to be told by the time of writing alone.
    ecrire(fichier, "deux, plus long");
    const auto changement = veille.changementAQuestionner(record);
    // An assertion, not an expectation: the next line dereferences the result, which must not be
    // empty.
    ASSERT_TRUE(changement);
    // The refusal is for this one state of the file. The same content is not asked about again,
    // but the third text below is.
    veille.refuser(*changement);
    EXPECT_FALSE(veille.changementAQuestionner(record)) << "declined";
    ecrire(fichier, "trois, plus long encore");
    EXPECT_TRUE(veille.changementAQuestionner(record)) << "a further change";
    // Asking does not count as declining: the question was put on the line before and still gets
    // an answer here. Only refuser silences it, and oublier then lifts that refusal with the file
    // and the record unchanged.
    veille.refuser(*veille.changementAQuestionner(record));
    veille.oublier();
    EXPECT_TRUE(veille.changementAQuestionner(record)) << "another opening";

    // The refusal has just been forgotten, so the empty answer comes from the missing file and not
    // from an earlier "no".
    QFile::remove(fichier);
    EXPECT_FALSE(veille.changementAQuestionner(record)) << "gone";
}

TEST_F(OuvertureTest, RecentFilesKeptInTheSettings) {
    FichiersRecents recents;
    recents.ajouter(QStringLiteral("/cours/a.89t"));
    recents.ajouter(QStringLiteral("/cours/b.89t"));
    recents.ecrire(reglages);
    // Read back into a new list, so the order, last added first, has gone through the settings and
    // is not that of the object in memory.
    EXPECT_EQ(FichiersRecents::lire(reglages).chemins(),
              QStringList({QStringLiteral("/cours/b.89t"), QStringLiteral("/cours/a.89t")}));
    // The list gets the settings only as an argument of ecrire, so a removal has to be written
    // again before lire can see it.
    recents.retirer(QStringLiteral("/cours/b.89t"));
    recents.ecrire(reglages);
    EXPECT_EQ(FichiersRecents::lire(reglages).chemins(),
              QStringList({QStringLiteral("/cours/a.89t")}))
        << "an entry removed is cleared, not left behind";
}

} // namespace

} // namespace quillet::test
