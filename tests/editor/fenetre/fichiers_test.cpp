// Opening and saving through the main window: calculator and plain-text
// files, Save As with the variable-name prompt, the colouring after an
// opening, and what failed opens and saves leave behind.

#include "fenetre.h"
#include "limitetaille.h"

#include "bureau/boitesqt.h"

#include "calcfile/format.h"
#include "calcfile/textebrut.h"
#include "markup/tags.h"

#include <QDir>
#include <QLineEdit>
#include <QLocale>

#include <sys/stat.h>

namespace quillet::test {

using calcfile::TypeFichier;
using Genre = DialoguesScript::Genre;
using Reponse = Dialogues::Reponse;

namespace {

const QString MessageEcriture = QStringLiteral("Erreur lors de l'écriture du fichier : ");
const QString MessageOuverture = QStringLiteral("Erreur lors de l'ouverture du fichier : ");

// Save As of a new document to each type.
struct CasEnregistrerSous {
    const char *nom;
    const char *fichier;
    TypeFichier type;
    int filtre; // the filter the dialog returns
};

class EnregistrerSousTest : public FenetreTest,
                            public ::testing::WithParamInterface<CasEnregistrerSous> {};

TEST_P(EnregistrerSousTest, NewDocumentAsksForTheVariableName) {
    const auto &cas = GetParam();
    demarrer();
    const std::string texte = "\f&LTitre\r\n#Uab#U";
    txtRemplacer(texte);
    const QString cible = chemin(QString::fromLatin1(cas.fichier));
    dialogues.fichiers.push_back({cible, cas.filtre});
    const bool calculatrice = cas.type != TypeFichier::Texte;
    if (calculatrice) {
        dialogues.saisies.push_back(QStringLiteral("9essai"));
        dialogues.saisies.push_back(QStringLiteral("essai"));
    }

    fenetre->fichiers().enregistrerSous();

    ASSERT_EQ(dialogues.nombre(Genre::Enregistrer), 1);
    const auto &dialogue = dialogues.boites.front();
    EXPECT_EQ(dialogue.proposition, QStringLiteral("Sans titre"));
    EXPECT_EQ(dialogue.filtre, 0);         // a new document is TI-89
    EXPECT_EQ(dialogue.filtres.size(), 5); // the Voyage 200's too
    // A name typed alone gets a lower-case extension, as link programs write it.
    const QStringList extensions = {"89t", "9xt", "92t", "txt", "v2t"};
    for (int i = 0; i < dialogue.filtres.size(); ++i)
        EXPECT_EQ(bureau::BoitesQt::extensionParDefaut(dialogue.filtres[i]), extensions.value(i));
    EXPECT_EQ(dialogue.dossier, QDir::homePath());
    EXPECT_TRUE(dialogues.toutRepondu());
    if (calculatrice) {
        EXPECT_EQ(dialogues.nombre(Genre::Saisie), 2);
        for (const auto &boite : dialogues.boites)
            if (boite.genre == Genre::Saisie) {
                EXPECT_EQ(boite.texte,
                          QStringLiteral(
                              "Quel nom de variable voulez-vous que la calculatrice utilise ?"));
                EXPECT_EQ(boite.proposition, QStringLiteral("essai"));
            }
        EXPECT_EQ(dialogues.textes(Genre::Message),
                  QStringList{QStringLiteral("Le premier caractère non valide.")});
        EXPECT_EQ(fenetre->txtFile().text(), QStringLiteral("essai"));
        EXPECT_EQ(fichier().nomVariable, QStringLiteral("essai"));
        EXPECT_EQ(lire(cible), fichierTI(cas.type, texte, "main", "essai"));
    } else {
        // A new plain text is UTF-8 with LF line ends, the bookmark marker
        // its display character.
        EXPECT_EQ(dialogues.nombre(Genre::Saisie), 0);
        EXPECT_EQ(lire(cible), "␌&LTitre\n#Uab#U");
    }
    EXPECT_EQ(fichier().typeFichier, cas.type);
    EXPECT_EQ(fichier().chemin, cible);
    EXPECT_FALSE(modifie());
    EXPECT_FALSE(fenetre->fichiers().premierDialogue());
    EXPECT_EQ(fenetre->windowTitle(),
              QStringLiteral("Quillet - [") + QString::fromLatin1(cas.fichier) + ']');
}

INSTANTIATE_TEST_SUITE_P(
    Types, EnregistrerSousTest,
    ::testing::Values(CasEnregistrerSous{"TI89", "essai.89T", TypeFichier::TI89, 0},
                      CasEnregistrerSous{"TI92Plus", "essai.9XT", TypeFichier::TI92Plus, 1},
                      CasEnregistrerSous{"TI92", "essai.92T", TypeFichier::TI92, 2},
                      CasEnregistrerSous{"minuscules", "essai.89t", TypeFichier::TI89, 0},
                      CasEnregistrerSous{"Texte", "notes.txt", TypeFichier::Texte, 3},
                      CasEnregistrerSous{"sansExtension", "notes", TypeFichier::Texte, 0}),
    [](const auto &info) { return std::string(info.param.nom); });

class FichiersTest : public FenetreTest {};

TEST_F(FichiersTest, SaveAsWithANamedVariableAsksNothing) {
    demarrer();
    txtRemplacer("abc");
    fenetre->txtFile().setText(QStringLiteral("chap1"));
    const QString cible = chemin(QStringLiteral("chap.9XT"));
    dialogues.fichiers.push_back({cible, 1});
    fenetre->fichiers().enregistrerSous();
    EXPECT_EQ(dialogues.nombre(Genre::Saisie), 0);
    EXPECT_EQ(lire(cible), fichierTI(TypeFichier::TI92Plus, "abc", "main", "chap1"));
}

TEST_F(FichiersTest, CancellingSaveAsChangesNothing) {
    demarrer();
    // Cancelled dialog, on a document without changes.
    dialogues.fichiers.push_back({});
    fenetre->fichiers().enregistrerSous();
    EXPECT_EQ(fichier(), FichierCourant{});
    EXPECT_TRUE(fenetre->fichiers().premierDialogue());
    // Cancelled name prompt: nothing written, the document as it was.
    txtRemplacer("abc");
    const QString cible = chemin(QStringLiteral("essai.89T"));
    dialogues.fichiers.push_back({cible, 0});
    dialogues.saisies.push_back(QString());
    fenetre->fichiers().enregistrerSous();
    EXPECT_FALSE(QFile::exists(cible));
    EXPECT_EQ(fichier().chemin, QString());
    EXPECT_TRUE(modifie());
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Quillet - [Sans titre]*"));
    EXPECT_EQ(fenetre->txtFile().text(), QStringLiteral("untitled"));
}

// However Save As is abandoned, the text, its colours, its history and the
// selection are as they were: Save As no longer takes the text out and puts it
// back, and the caption keeps the modified mark of the unsaved text.
struct CasAbandon {
    const char *nom;
    const char *fichier; // "" for a cancelled dialog
    bool nomAnnule;      // the variable-name prompt is cancelled
    bool ecritureRatee;  // the file cannot be written
};

class AbandonTest : public FenetreTest, public ::testing::WithParamInterface<CasAbandon> {};

TEST_P(AbandonTest, AbandonedSaveAsPutsTheContentBack) {
    const auto &cas = GetParam();
    const QString obstacle = chemin(QStringLiteral("obstacle"));
    ecrire(obstacle, "un fichier");
    demarrer();
    txtRemplacer("&Lx");
    txt().setSelStart(3);
    txt().setSelText("y");
    txt().setSelStart(1);
    txt().setSelLength(2);
    EXPECT_TRUE(fenetre->document().annulable());
    const TexteColore contenu = txtColore();
    const FichierCourant avant = fichier();

    QString cible;
    if (*cas.fichier)
        cible = (cas.ecritureRatee ? obstacle : dossier.path()) + '/' +
                QString::fromLatin1(cas.fichier);
    dialogues.fichiers.push_back({cible, 0});
    if (cas.nomAnnule)
        dialogues.saisies.push_back(QString());
    else if (!cible.isEmpty())
        dialogues.saisies.push_back(QStringLiteral("essai"));
    fenetre->fichiers().enregistrerSous();

    EXPECT_TRUE(dialogues.toutRepondu());
    EXPECT_TRUE(fenetre->document().annulable());
    EXPECT_EQ(txtColore(), contenu);
    EXPECT_EQ(txt().selStart(), 1);
    EXPECT_EQ(txt().selLength(), 2);
    EXPECT_EQ(fichier(), avant);
    EXPECT_EQ(fenetre->txtFile().text(), QStringLiteral("untitled"));
    EXPECT_TRUE(modifie());
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Quillet - [Sans titre]*"));
}

INSTANTIATE_TEST_SUITE_P(Raisons, AbandonTest,
                         ::testing::Values(CasAbandon{"dialogueAnnule", "", false, false},
                                           CasAbandon{"nomAnnule", "essai.89T", true, false},
                                           CasAbandon{"ecritureRatee", "essai.89T", false, true}),
                         [](const auto &info) { return std::string(info.param.nom); });

// Opening a calculator file as the foundation writes it: text, names,
// caption, colours of tags and bookmarks; saving it unchanged gives the same bytes.
TEST_F(FichiersTest, OpenColoursTagsAndSaveGivesTheSameBytes) {
    const std::string texte = "\f&LTitre #Uun#U\r\nab&&Lcd\r\n\f\r\nx\fy#2";
    const std::string octets = fichierTI(TypeFichier::TI92Plus, texte, "cours", "chap1");
    const QString fichierTI92 = chemin(QStringLiteral("chap1.9xt"));
    ecrire(fichierTI92, octets);
    demarrer();

    dialogues.fichiers.push_back({fichierTI92, 0});
    fenetre->fichiers().ouvrir();

    EXPECT_EQ(dialogues.nombre(Genre::Message), 0);
    EXPECT_EQ(txtCodes(), texte);
    EXPECT_EQ(fenetre->txtPath().text(), QStringLiteral("cours"));
    EXPECT_EQ(fenetre->txtFile().text(), QStringLiteral("chap1"));
    EXPECT_EQ(fichier().typeFichier, TypeFichier::TI92Plus);
    EXPECT_EQ(fichier().titre, QStringLiteral("chap1.9xt"));
    EXPECT_FALSE(modifie());
    EXPECT_FALSE(fenetre->fichiers().premierDialogue());
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Quillet - [chap1.9xt]"));

    const std::uint32_t style = markup::defautCouleur(0), ligne = markup::defautCouleur(1),
                        signet = markup::defautCouleur(2);
    std::vector<std::uint32_t> attendu(texte.size(), 0);
    auto colorerAttendu = [&](std::size_t debut, std::size_t longueur, std::uint32_t couleur) {
        std::fill_n(attendu.begin() + std::ptrdiff_t(debut), longueur, couleur);
    };
    colorerAttendu(0, 1, signet);
    colorerAttendu(1, 2, ligne);  // &L
    colorerAttendu(9, 2, style);  // #U
    colorerAttendu(13, 2, style); // #U
    colorerAttendu(20, 2, ligne); // the second & of &&L is the tag's
    colorerAttendu(26, 1, signet);
    colorerAttendu(32, 2, style); // #2; the FF inside the line stays black
    EXPECT_EQ(txtColore(), (TexteColore{texte, attendu}));

    fenetre->fichiers().enregistrer();
    EXPECT_EQ(lire(fichierTI92), octets);
    // A second, cancelled Open leaves the file named; the dialog starts in its folder.
    dialogues.fichiers.push_back({});
    fenetre->fichiers().ouvrir();
    EXPECT_EQ(dialogues.boites.back().dossier, dossierDe(fichierTI92));
    EXPECT_EQ(fichier().chemin, fichierTI92);
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Quillet - [chap1.9xt]"));
}

TEST_F(FichiersTest, ColoursComeFromTheSettings) {
    reglages.ecrire(QStringLiteral("couleurs"), QStringLiteral("1"), QStringLiteral("255"));
    reglages.ecrire(QStringLiteral("couleurs"), QStringLiteral("0"), QStringLiteral("rouge"));
    demarrer();
    txtRemplacer("&L#U");
    txt().setSelStart(1);
    txt().setSelLength(2);
    EXPECT_EQ(txtColore().couleurs, (std::vector<std::uint32_t>{255, 255, markup::defautCouleur(0),
                                                                markup::defautCouleur(0)}));
    EXPECT_EQ(txt().selStart(), 1);
    EXPECT_EQ(txt().selLength(), 2);
}

// Files typed by their first bytes when the extension names no type.
struct CasSignature {
    const char *nom;
    std::string debut;
    TypeFichier type;
};

class SignatureTest : public FenetreTest, public ::testing::WithParamInterface<CasSignature> {};

TEST_P(SignatureTest, FileTypedByItsSignature) {
    const auto &cas = GetParam();
    const QString cible = chemin(QStringLiteral("sans.extension"));
    std::string octets = fichierTI(TypeFichier::TI92, "texte", "dos", "var");
    octets.replace(0, cas.debut.size(), cas.debut);
    ecrire(cible, octets);
    demarrer(cible);
    EXPECT_EQ(dialogues.nombre(Genre::Message), 0);
    EXPECT_EQ(fichier().typeFichier, cas.type);
    if (cas.type == TypeFichier::Texte) {
        EXPECT_EQ(fenetre->txtFile().text(), QStringLiteral("untitled"));
    } else {
        EXPECT_EQ(txtCodes(), "texte");
        EXPECT_EQ(fenetre->txtFile().text(), QStringLiteral("var"));
        // Saved again as that calculator type under its own name.
        txtRemplacer("texte2");
        fenetre->fichiers().enregistrer();
        EXPECT_EQ(lire(cible), fichierTI(cas.type, "texte2", "dos", "var"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Signatures, SignatureTest,
    ::testing::Values(CasSignature{"TI89", "**TI89**", TypeFichier::TI89},
                      CasSignature{"TI92Plus", "**TI92P*", TypeFichier::TI92Plus},
                      CasSignature{"TI92", "**TI92**", TypeFichier::TI92},
                      CasSignature{"casseDifferente", "**ti92**", TypeFichier::Texte}),
    [](const auto &info) { return std::string(info.param.nom); });

TEST_F(FichiersTest, PlainTextOpensWithCrLfAfterEveryLine) {
    const QString notes = chemin(QStringLiteral("NOTES.TXT"));
    ecrire(notes, "un\rdeux\nx\r\ntrois");
    demarrer(notes);
    // The last line has no line end in the file, and gets none: saved, the
    // text opens the same.
    EXPECT_EQ(txtCodes(), "un\r\ndeux\r\nx\r\ntrois");
    EXPECT_EQ(fichier().typeFichier, TypeFichier::Texte);
    EXPECT_EQ(fenetre->txtFile().text(), QStringLiteral("untitled"));
}

// A failed open puts the previous document back, coloured.
struct CasOuvertureRatee {
    const char *nom;
    const char *fichier;
    std::string octets;
    QStringList messagesAvant;
    // What the system said, for a file it would not read.
    QString raison = {};
};

class OuvertureRateeTest : public FenetreTest,
                           public ::testing::WithParamInterface<CasOuvertureRatee> {};

TEST_P(OuvertureRateeTest, PreviousDocumentComesBack) {
    const auto &cas = GetParam();
    const QString bon = chemin(QStringLiteral("bon.89t"));
    ecrire(bon, fichierTI(TypeFichier::TI89, "&Ltexte", "dos", "var"));
    demarrer(bon);
    txt().setSelStart(3);
    txt().setSelLength(2);
    const FichierCourant avant = fichier();
    const TexteColore contenu = txtColore();

    const QString mauvais = chemin(QString::fromLatin1(cas.fichier));
    if (!cas.octets.empty())
        ecrire(mauvais, cas.octets);
    dialogues.fichiers.push_back({mauvais, 0});
    fenetre->fichiers().ouvrir();

    // In a message "%1" stands for the file's path, "%2" for the file's size
    // and "%3" for the size of the largest plain text, as the locale writes
    // them.
    const QStringList attendus =
        QStringList(cas.messagesAvant)
            .replaceInStrings(QStringLiteral("%1"), mauvais)
            .replaceInStrings(QStringLiteral("%2"),
                              QLocale().toString(qulonglong(cas.octets.size())))
            .replaceInStrings(QStringLiteral("%3"),
                              QLocale().toString(qulonglong(calcfile::MaxOctetsTexteLong)));
    EXPECT_EQ(dialogues.textes(Genre::Message),
              attendus + QStringList{MessageOuverture + mauvais + cas.raison})
        << dialogues.textes(Genre::Message).join(u'\n').toStdString();
    EXPECT_EQ(txtColore(), contenu);
    EXPECT_EQ(fichier(), avant);
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Quillet - [bon.89t]"));
    EXPECT_EQ(fenetre->txtFile().text(), QStringLiteral("var"));
}

// A named pipe chosen in the open dialog is no file to read: opening it
// would wait for a writer for ever.
TEST_F(FichiersTest, ANamedPipeIsRefusedWithoutWaiting) {
    const QString bon = chemin(QStringLiteral("bon.89t"));
    ecrire(bon, fichierTI(TypeFichier::TI89, "&Ltexte", "dos", "var"));
    demarrer(bon);
    const FichierCourant avant = fichier();

    const QString tube = chemin(QStringLiteral("tube.89t"));
    ASSERT_EQ(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    dialogues.fichiers.push_back({tube, 0});
    fenetre->fichiers().ouvrir();

    EXPECT_EQ(dialogues.textes(Genre::Message),
              QStringList{MessageOuverture + tube +
                          QStringLiteral(" (Ce n'est pas un fichier ordinaire)")});
    EXPECT_EQ(txtCodes(), "&Ltexte");
    EXPECT_EQ(fichier(), avant);
}

std::string tailleTropGrande() {
    std::string octets =
        calcfile::ecrireTI(TypeFichier::TI89, {"main", "untitled", "     "}).octets;
    octets[86] = char(0x80);
    octets[87] = 0;
    return octets;
}

// A calculator file with one byte of its header changed.
std::string change(std::size_t position, char octet) {
    std::string octets =
        calcfile::ecrireTI(TypeFichier::TI89, {"main", "untitled", "texte"}).octets;
    octets[position] = octet;
    return octets;
}

const QString PasUnTexte = QStringLiteral("Ce fichier de calculatrice ne contient pas un texte.");

INSTANTIATE_TEST_SUITE_P(
    Fichiers, OuvertureRateeTest,
    ::testing::Values(
        CasOuvertureRatee{"absent",
                          "absent.89t",
                          {},
                          {},
                          QStringLiteral(" (Aucun fichier ou dossier de ce nom)")},
        CasOuvertureRatee{
            "tailleTropGrande",
            "grand.89t",
            tailleTropGrande(),
            {QStringLiteral("Fichier tronqué : variable de 32 768 octets annoncée, 12 présents.")}},
        CasOuvertureRatee{
            "tronque",
            "court.92t",
            std::string("**TI92**\1\0main", 14),
            {QStringLiteral("Fichier trop court pour un fichier de calculatrice : 14 octets.")}},
        CasOuvertureRatee{"chaine", "chaine.89t", change(72, 0x0C), {PasUnTexte}},
        CasOuvertureRatee{"groupe", "groupe.89t", change(58, 2), {PasUnTexte}},
        CasOuvertureRatee{"sauvegarde", "sauvegarde.92b", change(72, 0x1D), {PasUnTexte}},
        CasOuvertureRatee{"texteTropVolumineux",
                          "gros.txt",
                          // Far longer than what is read of it: its own size is said.
                          std::string(calcfile::MaxOctetsTexteLong + 3'000'000, 'a'),
                          {QStringLiteral("Fichier trop volumineux : %1 fait %2 octets, pour "
                                          "%3 au plus.")}}),
    [](const auto &info) { return std::string(info.param.nom); });

TEST_F(FichiersTest, LargestFilesOpen) {
    // The largest size field, and the longest plain text whose calculator
    // form fits a file: a line of n characters is n + 3 calculator bytes.
    const QString grand = chemin(QStringLiteral("grand.89t"));
    std::string texte(calcfile::MaxTexteEcrit - 1, 'a');
    ecrire(grand, fichierTI(TypeFichier::TI89, texte));
    demarrer(grand);
    EXPECT_EQ(dialogues.nombre(Genre::Message), 0);
    EXPECT_EQ(txtCodes(), texte);

    const QString plein = chemin(QStringLiteral("plein.txt"));
    ecrire(plein, std::string(65528, 'b'));
    fenetre->fichiers().ouvrirFichier(plein);
    EXPECT_EQ(dialogues.nombre(Genre::Message), 0);
    EXPECT_EQ(txtCodes(), std::string(65528, 'b')); // a last line keeps its missing line end
}

TEST_F(FichiersTest, FailedSaveKeepsTheOldFileAndTheModifiedFlag) {
    const std::string ancien = fichierTI(TypeFichier::TI89, "court");
    const QString notes =
        ouvrirPuisChanger(QStringLiteral("notes.89t"), ancien, std::string(2000, 'x'));
    {
        LimiteTaille limite(1000);
        fenetre->fichiers().enregistrer();
    }
    // Every write error names its reason.
    const QString raison = QStringLiteral(" (Taille de fichier limite dépassée)");
    EXPECT_EQ(dialogues.textes(Genre::Message), QStringList{MessageEcriture + notes + raison});
    EXPECT_EQ(lire(notes), ancien);
    EXPECT_TRUE(modifie());
    // No temporary file left; beside the text, only the settings (its recent files).
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("notes.89t"), QStringLiteral("reglages.ini")}));

    // The save-changes prompt whose save failed does not go on.
    dialogues.oublier();
    dialogues.reponses.push_back(Reponse::Oui);
    {
        LimiteTaille limite(1000);
        fenetre->fichiers().nouveau();
    }
    EXPECT_EQ(txtCodes(), std::string(2000, 'x'));
    EXPECT_EQ(dialogues.textes(Genre::Message), QStringList{MessageEcriture + notes + raison});

    // Written once the limit is gone.
    fenetre->fichiers().enregistrer();
    EXPECT_EQ(lire(notes), fichierTI(TypeFichier::TI89, std::string(2000, 'x')));
    EXPECT_FALSE(modifie());
}

// A plain text keeps the line ends and the form it was read with, through
// Save and Save As; a calculator file saved as plain text is a new plain
// text, with LF.
TEST_F(FichiersTest, APlainTextKeepsItsLineEnds) {
    const struct {
        const char *nom;
        std::string octets;
        std::string enregistre; // once its text is "un", "deux \xE9"
    } cas[] = {
        {"windows.txt", "\xC3\xA9t\xC3\xA9\r\n", "un\r\ndeux \xC3\xA9"},
        {"linux.txt", "\xC3\xA9t\xC3\xA9\nencore\n", "un\ndeux \xC3\xA9"},
        {"mac.txt", "\xC3\xA9t\xC3\xA9\rencore", "un\rdeux \xC3\xA9"},
        {"octets.txt", "\xE9t\xE9\r\n", "un\r\ndeux \xE9"},
        {"sans-fin.txt", "\xC3\xA9t\xC3\xA9", "un\ndeux \xC3\xA9"},
        {"cours.89t", fichierTI(TypeFichier::TI89, "avant\r\nencore"), "un\ndeux \xC3\xA9"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const QString fichier =
            ouvrirPuisChanger(QString::fromLatin1(c.nom), c.octets, "un\r\ndeux \xE9");
        const QString copie =
            chemin(QStringLiteral("copie-") + QString::fromLatin1(c.nom) + QStringLiteral(".txt"));
        if (fichier.endsWith(QStringLiteral(".txt"))) {
            fenetre->fichiers().enregistrer();
            EXPECT_EQ(lire(fichier), c.enregistre);
        }
        dialogues.fichiers.push_back({copie, 3});
        fenetre->fichiers().enregistrerSous();
        EXPECT_EQ(lire(copie), c.enregistre);
        EXPECT_TRUE(dialogues.toutRepondu());
    }
}

TEST_F(FichiersTest, FailedPlainTextSaveInPlaceOfADirectory) {
    const QString notes = ouvrirPuisChanger(QStringLiteral("notes.txt"), "avant\r\n", "apres");
    ASSERT_TRUE(QFile::remove(notes));
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("notes.txt")));
    fenetre->fichiers().enregistrer();
    EXPECT_EQ(dialogues.textes(Genre::Message),
              QStringList{MessageEcriture + notes + QStringLiteral(" (C'est un dossier)")});
    EXPECT_TRUE(QFileInfo(notes).isDir());
    EXPECT_TRUE(modifie());
}

TEST_F(FichiersTest, FailedSaveAsPutsTheDocumentBack) {
    const QString obstacle = chemin(QStringLiteral("obstacle"));
    ecrire(obstacle, "un fichier");
    demarrer();
    txtRemplacer("abc");
    fenetre->txtFile().setText(QStringLiteral("var"));
    const FichierCourant avant = fichier();
    const QString cible = obstacle + QStringLiteral("/essai.92T");
    dialogues.fichiers.push_back({cible, 2});
    fenetre->fichiers().enregistrerSous();
    EXPECT_EQ(dialogues.textes(Genre::Message),
              QStringList{MessageEcriture + cible +
                          QStringLiteral(" (Un élément du chemin n'est pas un dossier)")});
    EXPECT_EQ(fichier(), avant);
    EXPECT_TRUE(modifie());
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Quillet - [Sans titre]*"));
    EXPECT_EQ(lire(obstacle), "un fichier");
}

TEST_F(FichiersTest, TextTooLongForACalculatorFileIsRefused) {
    demarrer();
    std::string texte(calcfile::MaxTexteEcrit, 'a'); // one more with the line-type byte
    txtRemplacer(texte);
    fenetre->txtFile().setText(QStringLiteral("long"));
    const QString cible = chemin(QStringLiteral("long.89T"));
    dialogues.fichiers.push_back({cible, 0});
    // The refusal offers plain text instead; declined, nothing is written.
    dialogues.reponses.push_back(Reponse::Non);
    fenetre->fichiers().enregistrerSous();
    const QStringList questions = dialogues.textes(Genre::Question);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.front().contains(QStringLiteral(" octets sur la calculatrice")));
    EXPECT_TRUE(questions.front().endsWith(QStringLiteral("L'enregistrer en texte brut ?")));
    EXPECT_FALSE(QFile::exists(cible));
    EXPECT_TRUE(modifie());
    EXPECT_EQ(fichier().chemin, QString());

    // One character less fits.
    texte.pop_back();
    txtRemplacer(texte);
    dialogues.fichiers.push_back({cible, 0});
    fenetre->fichiers().enregistrerSous();
    EXPECT_EQ(lire(cible).size(), calcfile::MaxTexteEcrit + calcfile::TailleHorsTexte);
}

TEST_F(FichiersTest, FirstDialogStartsInTheDefaultFolder) {
    reglages.ecrire(QStringLiteral("Settings"), QStringLiteral("DefaultDir"), dossier.path());
    demarrer();
    dialogues.fichiers.push_back({});
    fenetre->fichiers().ouvrir();
    EXPECT_EQ(dialogues.boites.back().dossier, dossier.path());
    EXPECT_EQ(dialogues.boites.back().filtres.size(), 7); // the Voyage 200's too
    // A cancelled dialog returns no name: the next one starts there too.
    dialogues.fichiers.push_back({});
    fenetre->fichiers().enregistrerSous();
    EXPECT_EQ(dialogues.boites.back().dossier, dossier.path());
}

TEST_F(FichiersTest, AfterAFileFromTheCommandLineDialogsStartInItsFolder) {
    reglages.ecrire(QStringLiteral("Settings"), QStringLiteral("DefaultDir"), QDir::rootPath());
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("cours")));
    const QString notes = chemin(QStringLiteral("cours/notes.txt"));
    ecrire(notes, "texte\r\n");
    demarrer(notes);
    EXPECT_FALSE(fenetre->fichiers().premierDialogue());
    dialogues.fichiers.push_back({});
    fenetre->fichiers().enregistrerSous();
    EXPECT_EQ(dialogues.boites.back().dossier, dossier.path() + QStringLiteral("/cours/"));
    EXPECT_EQ(dialogues.boites.back().proposition, QStringLiteral("notes"));
    EXPECT_EQ(dialogues.boites.back().filtre, 3); // plain text
}

} // namespace

} // namespace quillet::test
