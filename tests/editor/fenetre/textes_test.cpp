// What the editor writes opens again: plain text in the form it was read in
// (UTF-8 or byte for byte) or in UTF-8 for a new one, the limits of a text
// both ways, the largest texts through Save and Open, code 0 left out at an
// opening, and the files of other kinds that libtifiles writes refused.

#include "fenetre.h"

#include "bureau/formatfrancais.h"
#include "calcfile/format.h"
#include "tests/interop/autresfichiers.h"

#include <QLineEdit>
#include <QLocale>
#include <QStatusBar>

namespace quillet::test {

using calcfile::FormeTexte;
using calcfile::TypeFichier;
using Genre = DialoguesScript::Genre;

namespace {

const QString MessageOuverture = QStringLiteral("Erreur lors de l'ouverture du fichier : ");

class TextesTest : public FenetreTest {};

// Each kind of plain text opens and is saved back as it was.
TEST_F(TextesTest, APlainTextIsSavedBackInTheFormItWasReadIn) {
    const struct {
        const char *nom;
        std::string fichier, texte, ecrit;
        FormeTexte forme;
    } cas[] = {
        {"UTF-8", "Théorème de Pythagore\r\na² + b² = c²\r\n",
         "Th\xE9or\xE8me de Pythagore\r\na\xB2 + b\xB2 = c\xB2\r\n",
         "Théorème de Pythagore\r\na² + b² = c²\r\n", FormeTexte::Utf8},
        // Each with the line ends it had.
        {"UTF-8, fins de ligne LF", "α\n\n≠\n", "\x80\r\n\r\n\x9D\r\n", "α\n\n≠\n",
         FormeTexte::Utf8},
        {"UTF-8, fins de ligne CR", "α\r\r≠\r", "\x80\r\n\r\n\x9D\r\n", "α\r\r≠\r",
         FormeTexte::Utf8},
        {"marque d'ordre",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9\r\n",
         "caf\xE9\r\n",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9\r\n",
         FormeTexte::Utf8Bom},
        {"octet par octet", "caf\xE9 \x80\xFF\r\n", "caf\xE9 \x80\xFF\r\n", "caf\xE9 \x80\xFF\r\n",
         FormeTexte::Octets},
        {"ASCII", "abc\r\n", "abc\r\n", "abc\r\n", FormeTexte::Octets},
    };
    demarrer();
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const QString notes = chemin(QStringLiteral("notes.txt"));
        ecrire(notes, c.fichier);
        fenetre->fichiers().ouvrirFichier(notes);
        ASSERT_EQ(dialogues.nombre(Genre::Message), 0);
        EXPECT_EQ(txtCodes(), c.texte);
        EXPECT_EQ(fichier().forme, c.forme);
        fenetre->fichiers().enregistrer();
        EXPECT_EQ(lire(notes), c.ecrit);

        // Another name keeps the form; the file opens to the same text.
        const QString copie = chemin(QStringLiteral("copie.txt"));
        dialogues.fichiers.push_back({copie, 3});
        fenetre->fichiers().enregistrerSous();
        EXPECT_EQ(lire(copie), c.ecrit);
        fenetre->fichiers().ouvrirFichier(copie);
        EXPECT_EQ(txtCodes(), c.texte);
    }
}

// A new plain text, or a calculator text saved as plain text, is UTF-8:
// codes 32 to 126 as themselves, the others as their display character, with
// this platform's LF line ends.
TEST_F(TextesTest, ANewPlainTextIsWrittenInUtf8) {
    const std::string texte = "\f#UTitre#U\r\n\x80 \x8C \x9C\t\xE9\r\n";
    const std::string utf8 = "␌#UTitre#U\nα π ≤␉é\n";
    demarrer();
    txtRemplacer(texte);
    const QString notes = chemin(QStringLiteral("notes.txt"));
    dialogues.fichiers.push_back({notes, 3});
    fenetre->fichiers().enregistrerSous();
    EXPECT_EQ(lire(notes), utf8);

    const QString calc = chemin(QStringLiteral("cours.89t"));
    ecrire(calc, fichierTI(TypeFichier::TI89, texte));
    fenetre->fichiers().ouvrirFichier(calc);
    const QString export_ = chemin(QStringLiteral("export.txt"));
    dialogues.fichiers.push_back({export_, 3});
    fenetre->fichiers().enregistrerSous();
    EXPECT_EQ(lire(export_), utf8);

    fenetre->fichiers().ouvrirFichier(export_);
    EXPECT_EQ(txtCodes(), texte);
    EXPECT_EQ(dialogues.nombre(Genre::Message), 0);
}

// A plain text is saved whatever its length on the calculator, and opens
// again the same.
TEST_F(TextesTest, APlainTextSaveKeepsToWhatOpensAgain) {
    const QString notes = chemin(QStringLiteral("notes.txt"));
    ecrire(notes, "ancien\r\n");
    demarrer(notes);
    for (const std::string &texte :
         {std::string(65528, 'a') + "\r\n", std::string(65529, 'a') + "\r\n"}) {
        txtRemplacer(texte);
        fenetre->fichiers().enregistrer();
        EXPECT_EQ(dialogues.nombre(Genre::Message), 0);
        EXPECT_EQ(lire(notes), texte);
        EXPECT_FALSE(modifie());
        fenetre->fichiers().ouvrirFichier(notes);
        EXPECT_EQ(txtCodes(), texte);
    }
}

// A text of 40,000 calculator bytes, pasted, saved as a calculator file and
// opened again in the real window.
TEST_F(TextesTest, AFortyThousandByteTextIsSavedAndOpensAgain) {
    QString colle;
    while (colle.size() < 39990)
        colle += QStringLiteral("Ligne de cours, α ≤ β\n");
    colle.truncate(39990);
    demarrer();
    txt().collerTexte(colle);
    const std::string texte = txtCodes();
    ASSERT_GT(calcfile::tailleCalculatrice(texte), 40000u);
    fenetre->txtFile().setText(QStringLiteral("cours"));
    const QString cours = chemin(QStringLiteral("cours.89T"));
    dialogues.fichiers.push_back({cours, 0});
    fenetre->fichiers().enregistrerSous();
    ASSERT_EQ(lire(cours).size(), calcfile::tailleCalculatrice(texte) + calcfile::TailleHorsTexte);

    fenetre->fichiers().nouveau();
    dialogues.fichiers.push_back({cours, 0});
    fenetre->fichiers().ouvrir();
    EXPECT_EQ(dialogues.nombre(Genre::Message), 0);
    EXPECT_EQ(txtCodes(), texte);
    EXPECT_FALSE(modifie());
    EXPECT_EQ(fenetre->txtFile().text(), QStringLiteral("cours"));
}

// The size on the status bar is written as French texts write numbers.
TEST_F(TextesTest, TheSizeIsShownInFrench) {
    const QLocale avant;
    bureau::localeFrancaise();
    demarrer();
    txtRemplacer(std::string(40000, 'a'));
    EXPECT_EQ(fenetre->tailleAffichee(),
              QStringLiteral("Taille de la variable : 40\u202F007 octets"));
    QLocale::setDefault(avant);
}

// Code 0 ends a text on the calculator: it is left out at an opening, the
// status bar says how many, and the document differs from its file.
TEST_F(TextesTest, CodeZeroIsLeftOutAtAnOpening) {
    const QString utf16 = chemin(QStringLiteral("utf16.txt"));
    ecrire(utf16, std::string("A\0B\0\r\0\n\0", 8));
    demarrer(utf16);
    EXPECT_EQ(dialogues.nombre(Genre::Message), 0);
    EXPECT_EQ(txtCodes(), "AB\r\n");
    EXPECT_TRUE(modifie());
    EXPECT_EQ(fenetre->statusBar()->currentMessage(),
              QStringLiteral("4 caractères de code 0 laissés de côté à l'ouverture"));

    std::string octets = fichierTI(TypeFichier::TI89, "AxB");
    octets[calcfile::PosTexte + 2] = '\0';
    const QString abime = chemin(QStringLiteral("abime.89t"));
    ecrire(abime, octets);
    fenetre->fichiers().ouvrirFichier(abime);
    EXPECT_EQ(txtCodes(), "AB");
    EXPECT_TRUE(modifie());
    // The byte changed behind the checksum's back: the file is said damaged too.
    EXPECT_EQ(fenetre->statusBar()->currentMessage(),
              QStringLiteral("Fichier abîmé (somme de contrôle incorrecte) : vérifiez-le et "
                             "enregistrez-le. 1 caractère de code 0 laissé de côté à l'ouverture"));

    // A file without code 0 opens unmodified.
    ecrire(abime, fichierTI(TypeFichier::TI89, "AB"));
    fenetre->fichiers().ouvrirFichier(abime);
    EXPECT_FALSE(modifie());
}

// A string, a group and a backup as libtifiles writes them: refused, with the
// reason before the opening message, and the document stays.
TEST_F(TextesTest, FilesThatHoldNoSingleTextAreRefused) {
    tifiles_library_init();
    const struct {
        const char *nom;
        bool (*ecrire)(const std::string &);
    } cas[] = {
        {"chaine.89s", interop::ecrireChaine},
        {"groupe.89g", interop::ecrireGroupe},
        {"sauvegarde.92b",
         [](const std::string &chemin) { return interop::ecrireSauvegarde(chemin, 57000); }},
    };
    demarrer();
    txtRemplacer("mon texte");
    const FichierCourant avant = fichier();
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        dialogues.oublier();
        const QString fichierAutre = chemin(QString::fromLatin1(c.nom));
        ASSERT_TRUE(c.ecrire(fichierAutre.toStdString()));
        const std::string octets = lire(fichierAutre);
        fenetre->fichiers().ouvrirFichier(fichierAutre);
        EXPECT_EQ(
            dialogues.textes(Genre::Message),
            (QStringList{QStringLiteral("Ce fichier de calculatrice ne contient pas un texte."),
                         MessageOuverture + fichierAutre}));
        EXPECT_EQ(txtCodes(), "mon texte");
        EXPECT_EQ(fichier(), avant);
        EXPECT_EQ(lire(fichierAutre), octets);
    }
    tifiles_library_exit();
}

} // namespace

} // namespace quillet::test
