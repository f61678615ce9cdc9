// The document without any window: its history, the colours and the size
// that follow the text through its edits, and the file service.

#include "tests/editor/document/dossiertest.h"

#include "editor/document/document.h"
#include "editor/document/fichiers.h"

#include "markup/tags.h"

#include <QSignalSpy>
#include <QTextDocument>

#include <algorithm>

namespace quillet::test {

namespace {

// The colours come from the text alone, and follow the settings at once.
TEST(Coloration, ColoursOfATextAndTheirChange) {
    Document document;
    document.setCouleurs({1, 2, 3});
    document.charger("\x0c&Lx #Uy\r\n\x0cz&");
    EXPECT_EQ(document.couleursAffichees(0, document.longueur()),
              couleursDe(document.codes(), {1, 2, 3}));
    EXPECT_EQ(couleursDe("\x0c&Lx #Uy\r\n\x0cz&", {1, 2, 3}),
              (std::vector<std::uint32_t>{3, 2, 2, 0, 0, 1, 1, 0, 0, 0, 3, 0, 0}));
    document.setCouleurs({4, 5, 6});
    EXPECT_EQ(document.couleursAffichees(0, document.longueur()),
              couleursDe(document.codes(), {4, 5, 6}));
    EXPECT_FALSE(document.annulable()) << "colours are no step of the history";
    EXPECT_FALSE(document.modifie());
}

// The size on the calculator, the length plus 7 less the codes 12, kept line
// by line through the changes, equals a count of the whole text after each
// edit of a table: lines joined and split around codes 12, a lone LF,
// calculator characters, tags, lines replaced, undo and redo.
std::size_t tailleComptee(const Document &document) {
    const std::string codes = document.codes();
    return codes.size() + 7 - std::size_t(std::count(codes.begin(), codes.end(), '\x0c'));
}

TEST(Taille, KeptThroughEditsAsAWholeCount) {
    const auto complete = tailleComptee;
    struct Edition {
        const char *nom;
        const char *depart;
        std::vector<Document::Morceau> morceaux;
    };
    const Edition editions[] = {
        {"marker at the text's start", "abc", {{0, 0, "\x0c"}}},
        {"marker at a line start", "ab\r\ncd", {{4, 0, "\x0c"}}},
        {"code 12 inside a line", "ab\r\ncd", {{5, 0, "\x0c"}}},
        {"line end joined: the marker inside a line",
         "ab\r\n\x0c"
         "cd",
         {{2, 2, ""}}},
        {"line end split before code 12",
         "ab\x0c"
         "cd",
         {{2, 0, "\r\n"}}},
        {"CR then LF typed apart",
         "ab\x0c"
         "cd",
         {{2, 0, "\r"}, {3, 0, "\n"}}},
        {"lone LF before code 12",
         "ab\x0c"
         "cd",
         {{2, 0, "\n"}}},
        {"lone LF taken away",
         "a\n\x0c"
         "b",
         {{1, 1, ""}}},
        {"calculator characters and tags",
         "#Ux\r\n&L\x0c",
         {{0, 0, "\x80\x9f\xff"}, {5, 0, "#I\x0c"}}},
        {"several lines replaced by one",
         "\x0c"
         "a\r\n\x0c"
         "b\r\n\x0c"
         "c\r\nd",
         {{1, 9, "x\x0c"}}},
        {"one line made several",
         "\x0c"
         "abc",
         {{2, 0,
           "\r\n\x0c\r\n\r\n\x0c"
           "e"}}},
        {"the whole text taken away",
         "\x0c"
         "a\r\n\x0c"
         "b",
         {{0, 7, ""}}},
        {"pieces from the end back",
         "a\r\nb\r\nc",
         {{6, 0, "\x0c"}, {3, 0, "\x0c"}, {0, 0, "\x0c"}}},
    };
    for (const Edition &edition : editions) {
        SCOPED_TRACE(edition.nom);
        Document document;
        document.charger(edition.depart);
        ASSERT_EQ(document.tailleSurTI(), complete(document));
        QSignalSpy tailles(&document, &Document::tailleChangee);
        for (const Document::Morceau &morceau : edition.morceaux)
            document.modifier({morceau});
        EXPECT_EQ(document.tailleSurTI(), complete(document)) << document.codes();
        ASSERT_FALSE(tailles.isEmpty());
        EXPECT_EQ(tailles.last().at(0).value<std::size_t>(), complete(document));
        while (document.annulable()) {
            document.annuler();
            EXPECT_EQ(document.tailleSurTI(), complete(document)) << document.codes();
        }
        EXPECT_EQ(document.codes(), edition.depart);
        while (document.retablissable()) {
            document.retablir();
            EXPECT_EQ(document.tailleSurTI(), complete(document)) << document.codes();
        }
    }
}

// A step of several pieces, taken back and done again, keeps the size too.
TEST(Taille, KeptThroughAStepOfSeveralPieces) {
    Document document;
    document.charger("a\r\nb\r\nc");
    document.modifier({{6, 0, "\x0c"}, {3, 0, "\x0c"}, {0, 0, "\x0c\r\n"}});
    EXPECT_EQ(document.codes(), "\x0c\r\na\r\n\x0c"
                                "b\r\n\x0c"
                                "c");
    EXPECT_EQ(document.tailleSurTI(), tailleComptee(document));
    document.annuler();
    EXPECT_EQ(document.tailleSurTI(), std::size_t(7 + 7));
    document.retablir();
    EXPECT_EQ(document.tailleSurTI(), tailleComptee(document));
}

// The colours after each edit of a table, its undo and its redo, equal those
// of the whole text coloured at once: tags made and unmade at the edit's
// edges, across a joined or split line end, and in a text of one long line.
TEST(Coloration, EditsColourAsTheWholeText) {
    const CouleursMarques couleurs{1, 2, 3};
    std::string longue;
    for (int i = 0; longue.size() < 20000; ++i)
        longue += i % 3 == 0 ? "ab#Ucd#U " : i % 3 == 1 ? "&Lef " : "#1gh##&&";
    struct Edition {
        const char *nom;
        std::string depart;
        Document::Morceau morceau;
    };
    const Edition editions[] = {
        {"sign then letter", "x& y", {3, 0, "L"}},
        {"letter after a sign", "x&y", {2, 0, "C"}},
        {"sign before a letter", "xU y", {1, 0, "#"}},
        {"tag's letter taken away", "a#Ub", {2, 1, ""}},
        {"a sign before a sign", "a#U", {1, 0, "#"}},
        {"a sign taken from a pair", "a##U", {1, 1, ""}},
        {"line end inside a tag", "a&Lb", {2, 0, "\r\n"}},
        {"line end joined into a tag", "a&\r\nLb", {2, 2, ""}},
        {"marker made by a line end",
         "a\x0c"
         "b",
         {1, 0, "\r\n"}},
        {"marker unmade by a joined line end",
         "a\r\n\x0c"
         "b",
         {1, 2, ""}},
        {"long line, tag made in the middle", longue, {10001, 0, "#U"}},
        {"long line, sign before a sign", longue, {18, 0, "&"}},
        {"long line, letter taken", longue, {2, 1, ""}},
        {"long line split", longue, {9000, 0, "\r\n\x0c"}},
    };
    for (const Edition &edition : editions) {
        SCOPED_TRACE(edition.nom);
        Document document;
        document.setCouleurs(couleurs);
        document.charger(edition.depart);
        const auto complet = [&] { return couleursDe(document.codes(), couleurs); };
        document.modifier({edition.morceau});
        EXPECT_EQ(document.couleursAffichees(0, document.longueur()), complet());
        document.annuler();
        EXPECT_EQ(document.codes(), edition.depart);
        EXPECT_EQ(document.couleursAffichees(0, document.longueur()), complet());
        document.retablir();
        EXPECT_EQ(document.couleursAffichees(0, document.longueur()), complet());
    }
}

// A program's own edit of several pieces is one step.
TEST(Historique, AnEditOfSeveralPiecesIsOneStep) {
    Document document;
    document.charger("un deux");
    QSignalSpy tailles(&document, &Document::tailleChangee);
    document.modifier({{3, 0, "#U"}, {9, 0, "#U"}});
    EXPECT_EQ(document.codes(), "un #Udeux#U");
    ASSERT_FALSE(tailles.isEmpty());
    EXPECT_EQ(tailles.last().at(0).value<std::size_t>(), std::size_t(11 + 7));
    EXPECT_TRUE(document.modifie());
    document.annuler();
    EXPECT_EQ(document.codes(), "un deux");
    EXPECT_FALSE(document.modifie());
    EXPECT_FALSE(document.annulable());
}

class ServiceFichiersTest : public DossierTest {};

// The file service, without a window: open, save, and each refusal.
TEST_F(ServiceFichiersTest, OpensSavesAndRefuses) {
    const QString cours = chemin(QStringLiteral("cours.89t"));
    ecrire(cours, fichierTI(calcfile::TypeFichier::TI89, "abc", "dossier", "var"));
    const Ouverture ouverture = lireFichier(cours);
    ASSERT_TRUE(ouverture.ok);
    EXPECT_EQ(ouverture.texte, "abc");
    EXPECT_EQ(ouverture.fichier.nomDossier, QStringLiteral("dossier"));
    EXPECT_EQ(ouverture.fichier.nomVariable, QStringLiteral("var"));
    EXPECT_EQ(ouverture.fichier.titre, QStringLiteral("cours.89t"));

    FichierCourant copie = ouverture.fichier;
    copie.chemin = chemin(QStringLiteral("copie.89t"));
    EXPECT_EQ(ecrireFichier("abc", copie), QString());
    EXPECT_EQ(lire(copie.chemin), lire(cours));

    const QString absent = chemin(QStringLiteral("absent.89t"));
    const QString damaged = chemin(QStringLiteral("abime.89t"));
    ecrire(damaged, "**TI89**");
    // What the system refuses comes with its reason; a file read but refused
    // has the reader's reason before.
    const struct {
        QString chemin;
        QString raison;
    } refus[] = {
        {absent, QStringLiteral(" (Aucun fichier ou dossier de ce nom)")},
        {damaged, {}},
        {dossier.path(), QStringLiteral(" (C'est un dossier)")},
        {chemin(QStringLiteral("cours.89t/x.89t")),
         QStringLiteral(" (Un élément du chemin n'est pas un dossier)")},
    };
    for (const auto &r : refus) {
        SCOPED_TRACE(r.chemin.toStdString());
        const Ouverture ouvert = lireFichier(r.chemin);
        EXPECT_FALSE(ouvert.ok);
        ASSERT_FALSE(ouvert.raisons.isEmpty());
        EXPECT_EQ(ouvert.raisons.last(),
                  QStringLiteral("Erreur lors de l'ouverture du fichier : ") + r.chemin + r.raison);
        EXPECT_EQ(ouvert.raisons.size(), r.raison.isEmpty() ? 2 : 1);
    }
    FichierCourant impossible = copie;
    impossible.chemin = chemin(QStringLiteral("absent/dossier/x.89t"));
    EXPECT_EQ(ecrireFichier("abc", impossible),
              QStringLiteral("Erreur lors de l'écriture du fichier : ") + impossible.chemin +
                  QStringLiteral(" (Aucun fichier ou dossier de ce nom)"));
    // Plain text is written whatever its length.
    FichierCourant texte = copie;
    texte.typeFichier = calcfile::TypeFichier::Texte;
    texte.chemin = chemin(QStringLiteral("long.txt"));
    EXPECT_EQ(ecrireFichier(std::string(70000, 'x'), texte), QString());
    EXPECT_EQ(lire(texte.chemin), std::string(70000, 'x'));
}

} // namespace

} // namespace quillet::test
