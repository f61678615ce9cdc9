// Fichier ▸ Exporter en plusieurs parties… in the real window, with the
// scripted boxes: the type proposed, the questions asked (the count, then
// once the files that would be replaced), the refusals, and the bytes of
// every file of the folder before and after.

#include "fenetre.h"

#include "editor/fenetre/commandes/commandeexportparties.h"

#include "calcfile/codec.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <map>

namespace quillet::test {

namespace {

using calcfile::TypeFichier;
using Reponse = Dialogues::Reponse;

// Treats the export as all or nothing by photographing the folder before and after it. A file
// created, removed or altered beyond those a case expects shows up as a difference between two
// maps.
class ExportPartiesTest : public FenetreTest {
protected:
    // Every file of the folder but the settings, with its bytes.
    std::map<QString, std::string> etat() const {
        // The settings file is left out, so a change to it can't upset the comparison and the
        // clean-up between cases, which walks this same map, doesn't delete it.
        std::map<QString, std::string> fichiers;
        for (const QString &nom : QDir(dossier.path()).entryList(QDir::Files | QDir::System)) {
            if (nom != QStringLiteral("reglages.ini"))
                fichiers[nom] = lire(chemin(nom));
        }
        return fichiers;
    }
};

// A text of two parts whose first line turns word wrap on.
std::string texteLong() {
    // Each line takes 39 bytes plus the digits of its number, so the 2000 lines and the 4 bytes of
    // "#W\r\n" make 84,894 bytes. The tests expect exactly two parts from this, and their
    // questions and file names depend on that count.
    std::string texte = "#W\r\n";
    for (int i = 0; i < 2000; ++i)
        texte += "ligne " + std::to_string(i) + " : un texte de cours assez long\r\n";
    return texte;
}

TEST_F(ExportPartiesTest, AsksOnceAboutReplacingAndWritesAllOrNothing) {
    const std::string texte = texteLong();
    const QString question2 = QStringLiteral(
        "2 parties. Les écrire aussi ensemble dans le fichier de groupe cours.89g ?");
    // The replies are used in the order of the questions: the first settles the group file, the
    // second the replacement. After Non to the first, cours.89g is neither checked nor written, so
    // "Oui les remplace" lists only the two parts.
    const struct {
        const char *nom;
        std::function<void()> preparer;
        QString document; // the file the document was opened from, or ""
        std::deque<Reponse> reponses;
        QStringList questions;
        QString message;    // the last box, "" for none
        QStringList ecrits; // the files written
    } cas[] = {
        {"rien n'existe",
         [] {},
         {},
         {Reponse::Oui},
         {question2},
         QStringLiteral("Fichiers écrits : cours1.89t, cours2.89t, cours.89g"),
         {QStringLiteral("cours1.89t"), QStringLiteral("cours2.89t"), QStringLiteral("cours.89g")}},
        {"un fichier sans rapport : la question le nomme, Non le garde",
         [&] { ecrire(chemin(QStringLiteral("cours2.89t")), "sans rapport"); },
         {},
         {Reponse::Non, Reponse::Non},
         {question2, QStringLiteral("Ce fichier existe déjà : cours2.89t.\nLe remplacer ?")},
         {},
         {}},
        {"deux fichiers : une seule question, Annuler les garde",
         [&] {
             // cours.89g counts as an existing file here only because the first reply, Oui, asks
             // for the group. The question then names both files in one box, in the plural
             // wording.
             ecrire(chemin(QStringLiteral("cours1.89t")), "un");
             ecrire(chemin(QStringLiteral("cours.89g")), "groupe");
         },
         {},
         {Reponse::Oui, Reponse::Annuler},
         {question2, QStringLiteral("Ces fichiers existent déjà : cours1.89t, cours.89g.\nLes "
                                    "remplacer tous ?")},
         {},
         {}},
        {"Oui les remplace",
         [&] { ecrire(chemin(QStringLiteral("cours2.89t")), "sans rapport"); },
         {},
         {Reponse::Non, Reponse::Oui},
         {question2, QStringLiteral("Ce fichier existe déjà : cours2.89t.\nLe remplacer ?")},
         QStringLiteral("Fichiers écrits : cours1.89t, cours2.89t"),
         {QStringLiteral("cours1.89t"), QStringLiteral("cours2.89t")}},
        {"une partie en lecture seule : refusée avant toute question",
         [&] {
             // Only one reply is scripted and only one question expected, so a replacement
             // question asked before the refusal would fail the case.
             ecrire(chemin(QStringLiteral("cours2.89t")), "protégé");
             QFile::setPermissions(chemin(QStringLiteral("cours2.89t")), QFile::ReadOwner);
         },
         {},
         {Reponse::Non},
         {question2},
         QStringLiteral("Erreur lors de l'écriture du fichier : ") +
             chemin(QStringLiteral("cours2.89t")) +
             QStringLiteral(" (Fichier en lecture seule). Aucun fichier n'a été écrit."),
         {}},
        {"le fichier du document lui-même",
         [&] {
             // This has to be a real calculator file, since the window opens it as its document.
             // The long text then replaces "court" in the editor only, and the file on disk must
             // keep its bytes.
             ecrire(chemin(QStringLiteral("cours1.89t")),
                    fichierTI(TypeFichier::TI89, "court", "main", "cours1"));
         },
         QStringLiteral("cours1.89t"),
         {Reponse::Non},
         {question2},
         QStringLiteral("Erreur lors de l'écriture du fichier : ") +
             chemin(QStringLiteral("cours1.89t")) +
             QStringLiteral(" (C'est le fichier d'où vient le texte). Aucun fichier n'a été "
                            "écrit."),
         {}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        // The map is a snapshot, so files can be removed while it is walked. Write permission is
        // given back first because the read-only case leaves a protected file behind, which some
        // platforms refuse to delete.
        for (const auto &[nom, octets] : etat()) {
            QFile::setPermissions(chemin(nom), QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(chemin(nom));
        }
        // Runs after the clean-up, which would delete its files, and before the window starts,
        // which may open one of them.
        c.preparer();
        demarrer(c.document.isEmpty() ? QString() : chemin(c.document));
        txtRemplacer(texte);
        // Taken once the case's own files exist and before the export, so it holds exactly what a
        // refusal or a cancel must leave intact.
        const auto avant = etat();
        dialogues.oublier();
        dialogues.fichiers.push_back({chemin(QStringLiteral("cours.89t")), 0});
        dialogues.reponses = c.reponses;
        fenetre->exportParties().mnuFileExportparts_Click();
        EXPECT_TRUE(dialogues.toutRepondu());
        EXPECT_EQ(dialogues.textes(DialoguesScript::Genre::Question), c.questions);
        // Entrée at the question about existing files keeps them.
        for (const DialoguesScript::Boite &boite : dialogues.boites) {
            // "existe" also matches the plural "existent", while the group question contains
            // neither, so only the replacement box is checked.
            if (boite.genre == DialoguesScript::Genre::Question &&
                boite.texte.contains(u"existe")) {
                EXPECT_EQ(boite.defaut, Reponse::Annuler) << boite.texte.toStdString();
            }
        }
        EXPECT_EQ(dialogues.textes(DialoguesScript::Genre::Message),
                  c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // Written files are read back from disk, so this comparison proves which files changed,
        // not what they contain. A listed file that is missing still fails, because it gets an
        // entry here and has none in the new snapshot.
        auto attendu = avant;
        for (const QString &nom : c.ecrits)
            attendu[nom] = lire(chemin(nom));
        EXPECT_EQ(etat(), attendu);
        if (!c.ecrits.isEmpty()) {
            const calcfile::Lecture partie2 =
                calcfile::lireTI(lire(chemin(QStringLiteral("cours2.89t"))));
            // A failed assertion leaves the whole test, so the remaining cases don't run.
            ASSERT_TRUE(partie2.ok()) << partie2.erreur;
            // Part 2 keeps the word wrap the text turns on at its start.
            EXPECT_TRUE(partie2.contenu.texte.starts_with("#Wligne ")) << c.nom;
        }
        fenetre.reset();
    }
}

TEST_F(ExportPartiesTest, TheDocumentsOwnTypeIsProposedAndOnePartIsSaid) {
    // A Voyage 200 document: Voyage 200 parts proposed, and written.
    ouvrirPuisChanger(QStringLiteral("doc.v2t"), fichierTI(TypeFichier::V200, "court"),
                      texteLong());
    dialogues.fichiers.push_back({chemin(QStringLiteral("cours.v2t")), 3});
    dialogues.reponses.push_back(Reponse::Oui);
    fenetre->exportParties().mnuFileExportparts_Click();
    ASSERT_EQ(dialogues.nombre(DialoguesScript::Genre::Enregistrer), 1);
    // The save box opens before any question, so it is the first one recorded.
    const DialoguesScript::Boite &boite = dialogues.boites.front();
    EXPECT_EQ(boite.filtres.at(boite.filtre), QStringLiteral("Texte Voyage 200 (*.v2t)"));
    EXPECT_EQ(dialogues.textes(DialoguesScript::Genre::Message).back(),
              QStringLiteral("Fichiers écrits : cours1.v2t, cours2.v2t, cours.9xg"));
    const std::string partie = lire(chemin(QStringLiteral("cours1.v2t")));
    EXPECT_NE(partie.find("TextObject file"), std::string::npos);
    EXPECT_TRUE(calcfile::lireTI(partie).ok());

    // A text that fits one variable: "1 partie", and that it needs no split.
    dialogues.oublier();
    txtRemplacer("un court texte");
    dialogues.fichiers.push_back({chemin(QStringLiteral("court.89t")), 0});
    // Annuler at the group question gives up the whole export, whereas Non would still write the
    // parts without a group.
    dialogues.reponses.push_back(Reponse::Annuler);
    fenetre->exportParties().mnuFileExportparts_Click();
    EXPECT_EQ(dialogues.textes(DialoguesScript::Genre::Question),
              QStringList{QStringLiteral(
                  "1 partie : le texte tient dans une seule variable, il n'a pas besoin d'être "
                  "découpé. L'écrire aussi dans le fichier de groupe court.89g ?")});
    // Even a single part would be numbered, hence court1.89t and not court.89t. The text
    // "<absent>" is what reading a missing file gives.
    EXPECT_EQ(lire(chemin(QStringLiteral("court1.89t"))), "<absent>");
}

} // namespace

} // namespace quillet::test
