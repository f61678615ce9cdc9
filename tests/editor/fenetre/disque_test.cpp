// Quillet under bad input and faulty disks, in the real window: each case
// gives what was asked or said and the file's bytes before and after. A file
// changed behind the editor's back, a read-only file, a file-size limit, a
// text longer than a calculator file, a Voyage 200 file, lone CR and LF, a
// name that is no UTF-8.

#include "fenetre.h"
#include "limitetaille.h"

#include "calcfile/disque.h"
#include "editor/document/chemins.h"

#include <QDir>
#include <QLineEdit>
#include <QStatusBar>

#include <chrono>
#include <filesystem>

namespace quillet::test {

using calcfile::TypeFichier;
using Genre = DialoguesScript::Genre;
using Reponse = Dialogues::Reponse;

namespace {

namespace fs = std::filesystem;

// Another program's write: new bytes, a moment later.
void changerDerriere(const QString &chemin, const std::string &octets) {
    ASSERT_TRUE(calcfile::ecrireFichier(octetsDuChemin(chemin), octets).empty());
    const fs::path p = octetsDuChemin(chemin);
    fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(2));
}

class DisqueTest : public FenetreTest {};

// Save after another program changed the file: each answer, and the file's
// bytes and the text afterwards. "Annuler" loses nothing and answers for
// that change.
TEST_F(DisqueTest, AFileChangedBehindTheEditorsBackIsNeverOverwrittenUnasked) {
    const QString notes = chemin(QStringLiteral("notes.89t"));
    const std::string autre = fichierTI(TypeFichier::TI89, "autre programme");
    const struct {
        Reponse reponse;
        std::string fichier, texte;
        bool modifie;
    } cas[] = {
        {Reponse::Annuler, autre, "mon texte", true},
        {Reponse::Oui, fichierTI(TypeFichier::TI89, "mon texte"), "mon texte", false},
        {Reponse::Non, autre, "autre programme", false},
    };
    demarrer();
    for (const auto &c : cas) {
        ecrire(notes, fichierTI(TypeFichier::TI89, "ancien"));
        fenetre->fichiers().ouvrirFichier(notes);
        txtRemplacer("mon texte");
        changerDerriere(notes, autre);
        dialogues.oublier();
        dialogues.reponses.push_back(c.reponse);
        fenetre->fichiers().enregistrer();
        // As when the box closes and the window is active again: the answer
        // held for this change, no second question comes.
        fenetre->fichiers().verifierFichierSurDisque();
        ASSERT_EQ(dialogues.nombre(Genre::Question), 1);
        EXPECT_EQ(dialogues.boites.front().defaut, Reponse::Annuler); // Entrée loses nothing
        EXPECT_TRUE(dialogues.textes(Genre::Question)
                        .front()
                        .startsWith(QStringLiteral("Le fichier ") + notes +
                                    QStringLiteral(" a été modifié par un autre programme")));
        EXPECT_EQ(lire(notes), c.fichier);
        EXPECT_EQ(txtCodes(), c.texte);
        EXPECT_EQ(modifie(), c.modifie);
    }
    // A save of our own is no change: the next one asks nothing.
    txtRemplacer("encore");
    dialogues.oublier();
    fenetre->fichiers().enregistrer();
    fenetre->fichiers().enregistrer();
    EXPECT_EQ(dialogues.nombre(Genre::Question), 0);
    EXPECT_EQ(lire(notes), fichierTI(TypeFichier::TI89, "encore"));
}

// When the window comes back to the front: asked once per change; "Oui"
// opens the file again.
TEST_F(DisqueTest, AChangeOnTheDiskIsToldWhenTheWindowComesBack) {
    const QString notes = chemin(QStringLiteral("notes.txt"));
    ecrire(notes, "avant");
    demarrer(notes);
    fenetre->fichiers().verifierFichierSurDisque();
    EXPECT_EQ(dialogues.nombre(Genre::Question), 0);
    changerDerriere(notes, "après");
    dialogues.reponses.push_back(Reponse::Non);
    fenetre->fichiers().verifierFichierSurDisque();
    fenetre->fichiers().verifierFichierSurDisque();
    EXPECT_EQ(dialogues.nombre(Genre::Question), 1);
    EXPECT_EQ(txtCodes(), "avant");
    changerDerriere(notes, "encore après");
    dialogues.reponses.push_back(Reponse::Oui);
    fenetre->fichiers().verifierFichierSurDisque();
    EXPECT_EQ(dialogues.nombre(Genre::Question), 2);
    EXPECT_EQ(txtCodes(), "encore apr\xE8s");
    // Nothing typed: reopening loses nothing, Entrée reopens.
    EXPECT_EQ(dialogues.boites.back().defaut, Reponse::Oui);

    // Typed since: Oui would throw the typing away, Entrée keeps it.
    txtRemplacer("tape");
    changerDerriere(notes, "troisième");
    dialogues.reponses.push_back(Reponse::Non);
    fenetre->fichiers().verifierFichierSurDisque();
    ASSERT_EQ(dialogues.nombre(Genre::Question), 3);
    EXPECT_TRUE(dialogues.boites.back().texte.endsWith(
        QStringLiteral("Les modifications de ce texte seront perdues.")));
    EXPECT_EQ(dialogues.boites.back().defaut, Reponse::Non);
    EXPECT_EQ(txtCodes(), "tape");
}

// A calculator file whose checksum does not match its data opens, with a
// warning; saving it again writes a whole file. A sound one says nothing.
TEST_F(DisqueTest, AFileWithAWrongChecksumOpensWithAWarning) {
    const std::string sain = fichierTI(TypeFichier::TI89, "Ligne un\r\nLigne deux");
    std::string abime = sain;
    abime[abime.size() - 1] ^= 0x01; // the checksum's high byte
    const struct {
        const char *nom;
        std::string octets;
        bool averti;
    } cas[] = {{"abime.89t", abime, true}, {"sain.89t", sain, false}};
    demarrer();
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const QString fichier = chemin(QString::fromLatin1(c.nom));
        ecrire(fichier, c.octets);
        fenetre->statusBar()->clearMessage();
        fenetre->fichiers().ouvrirFichier(fichier);
        EXPECT_EQ(txtCodes(), "Ligne un\r\nLigne deux");
        EXPECT_EQ(fenetre->statusBar()->currentMessage().contains(
                      QStringLiteral("Fichier abîmé (somme de contrôle incorrecte)")),
                  c.averti)
            << fenetre->statusBar()->currentMessage().toStdString();
        EXPECT_EQ(modifie(), c.averti);
        EXPECT_EQ(lire(fichier), c.octets); // opening changes no byte
        fenetre->fichiers().enregistrer();
        EXPECT_EQ(lire(fichier), sain);
        EXPECT_FALSE(modifie());
    }
    EXPECT_EQ(dialogues.nombre(Genre::Question), 0);
    EXPECT_EQ(dialogues.nombre(Genre::Message), 0);
}

// A write that fails names its reason, and leaves the file and the document
// as they were.
TEST_F(DisqueTest, EveryWriteErrorNamesItsReason) {
    const std::string ancien = fichierTI(TypeFichier::TI89, "court");
    const QString notes =
        ouvrirPuisChanger(QStringLiteral("notes.89t"), ancien, std::string(3000, 'x'));
    const QString erreur = QStringLiteral("Erreur lors de l'écriture du fichier : ") + notes;

    fs::permissions(octetsDuChemin(notes), fs::perms(0444));
    fenetre->fichiers().enregistrer();
    fs::permissions(octetsDuChemin(notes), fs::perms(0644));
    {
        LimiteTaille limite(1000);
        fenetre->fichiers().enregistrer();
    }
    EXPECT_EQ(dialogues.textes(Genre::Message),
              (QStringList{erreur + QStringLiteral(" (Fichier en lecture seule)"),
                           erreur + QStringLiteral(" (Taille de fichier limite dépassée)")}));
    EXPECT_EQ(lire(notes), ancien);
    EXPECT_TRUE(modifie());
    QStringList restes = QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden);
    restes.removeAll(QStringLiteral("reglages.ini"));
    EXPECT_EQ(restes, QStringList{QStringLiteral("notes.89t")}); // no temporary file left
}

// A text longer than a calculator file: plain text opens and saves it
// whatever its length; a calculator save offers plain text, and Quit's "Oui"
// never loses it.
TEST_F(DisqueTest, ATextTooLongForACalculatorIsKeptAsPlainText) {
    const std::string long_(70000, 'a');
    const QString texte = chemin(QStringLiteral("long.txt"));
    ecrire(texte, long_);
    demarrer(texte);
    ASSERT_EQ(dialogues.nombre(Genre::Message), 0);
    EXPECT_EQ(txtCodes(), long_);
    txtRemplacer(long_ + "b");
    fenetre->fichiers().enregistrer();
    EXPECT_EQ(lire(texte), long_ + "b");

    const QString calc = chemin(QStringLiteral("cours.89t"));
    ecrire(calc, fichierTI(TypeFichier::TI89, "court"));
    fenetre->fichiers().ouvrirFichier(calc);
    txtRemplacer(long_);
    EXPECT_EQ(fenetre->statusBar()->currentMessage(),
              QStringLiteral("Trop long pour un fichier de calculatrice : "
                             "s'enregistre en texte brut."));
    dialogues.oublier();
    dialogues.reponses.push_back(Reponse::Oui); // save the changes
    dialogues.reponses.push_back(Reponse::Non); // not as plain text
    fenetre->mnuFileQuit_Click();
    EXPECT_FALSE(fenetre->termine());
    ASSERT_EQ(dialogues.nombre(Genre::Question), 2); // save changes? then plain text?
    EXPECT_TRUE(dialogues.textes(Genre::Question)
                    .at(1)
                    .contains(QStringLiteral(" octets sur la calculatrice")));
    EXPECT_EQ(lire(calc), fichierTI(TypeFichier::TI89, "court"));
    EXPECT_EQ(txtCodes(), long_);

    // "Oui": Save As, plain text proposed.
    dialogues.oublier();
    const QString brut = chemin(QStringLiteral("cours.txt"));
    dialogues.reponses.push_back(Reponse::Oui);
    dialogues.fichiers.push_back({brut, 3});
    fenetre->fichiers().enregistrer();
    ASSERT_EQ(dialogues.nombre(Genre::Enregistrer), 1);
    EXPECT_EQ(dialogues.boites.back().filtre, 3);
    EXPECT_EQ(lire(brut), long_);
    EXPECT_EQ(fichier().typeFichier, TypeFichier::Texte);
    EXPECT_FALSE(modifie());
}

// A Voyage 200 file opens and is saved as one; its type is in Open and Save As.
TEST_F(DisqueTest, AVoyage200FileStaysOne) {
    const QString v200 = chemin(QStringLiteral("cours.v2t"));
    ecrire(v200, calcfile::ecrireV200({"main", "cours", "texte"}, "01/02/03, 04:05").octets);
    demarrer(v200);
    EXPECT_EQ(fichier().typeFichier, TypeFichier::V200);
    txtRemplacer("texte modifi\xE9");
    fenetre->fichiers().enregistrer();
    const std::string octets = lire(v200);
    EXPECT_EQ(octets.substr(0, 8), "**TI92P*");
    EXPECT_EQ(octets.substr(18, 16), "TextObject file ");
    EXPECT_EQ(calcfile::lireTI(octets).contenu.texte, "texte modifi\xE9");

    dialogues.fichiers.push_back({});
    fenetre->fichiers().enregistrerSous();
    ASSERT_EQ(dialogues.nombre(Genre::Enregistrer), 1);
    EXPECT_EQ(dialogues.boites.back().filtres.at(4), QStringLiteral("Texte Voyage 200 (*.v2t)"));
    EXPECT_EQ(dialogues.boites.back().filtre, 4);
    dialogues.fichiers.push_back({});
    fenetre->fichiers().ouvrir();
    EXPECT_TRUE(
        dialogues.boites.back().filtres.contains(QStringLiteral("Texte Voyage 200 (*.v2t)")));
}

// Lone CR and LF become line breaks wherever they enter, and this is said.
TEST_F(DisqueTest, LoneLineEndsBecomeLineBreaksAtEveryEntry) {
    std::string octets = fichierTI(TypeFichier::TI89, "axb");
    octets[calcfile::PosTexte + 2] = '\n';
    const QString dix = chemin(QStringLiteral("dix.89t"));
    ecrire(dix, octets);
    demarrer(dix);
    EXPECT_EQ(txtCodes(), "a\r\nb");
    EXPECT_TRUE(modifie());
    // The byte changed behind the checksum's back: the file is said damaged too.
    EXPECT_EQ(
        fenetre->statusBar()->currentMessage(),
        QStringLiteral("Fichier abîmé (somme de contrôle incorrecte) : vérifiez-le et "
                       "enregistrez-le. 1 CR ou LF seul changé en fin de ligne à l'ouverture"));

    txtRemplacer("");
    txt().collerTexte(QStringLiteral("a␍b␊cd"));
    EXPECT_EQ(txtCodes(), "a\r\nb\r\ncd");
    EXPECT_EQ(fenetre->statusBar()->currentMessage(),
              QStringLiteral("2 CR ou LF seuls changés en fins de ligne"));
    // Saved and opened again, the same text.
    fenetre->fichiers().enregistrer();
    fenetre->fichiers().ouvrirFichier(dix);
    EXPECT_EQ(txtCodes(), "a\r\nb\r\ncd");
    EXPECT_FALSE(modifie());
}

// A file whose name is no UTF-8 opens from the command line and is saved back
// under the same name.
TEST_F(DisqueTest, ANameThatIsNoUtf8Opens) {
    const QByteArray nom = QFile::encodeName(dossier.path()) + "/caf\xE9\xFF.9xt";
    const QString chemin = cheminDepuisOctets(nom);
    ASSERT_EQ(octetsDuChemin(chemin), nom.toStdString());
    ASSERT_TRUE(
        calcfile::ecrireFichier(nom.toStdString(), fichierTI(TypeFichier::TI92Plus, "bonjour"))
            .empty());
    demarrer(chemin);
    EXPECT_EQ(dialogues.nombre(Genre::Message), 0);
    EXPECT_EQ(txtCodes(), "bonjour");
    txtRemplacer("au revoir");
    fenetre->fichiers().enregistrer();
    EXPECT_EQ(dialogues.nombre(Genre::Message), 0);
    EXPECT_EQ(calcfile::lireTI(calcfile::lireFichier(nom.toStdString()).value_or("")).contenu.texte,
              "au revoir");
}

} // namespace

} // namespace quillet::test
