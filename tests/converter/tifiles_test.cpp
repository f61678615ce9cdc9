// Files that the converter writes, read by Debian's libtifiles, an independent
// TI file library: the model that the extension names, the names, the data and
// a checksum that still matches; the comment as the library sees it (40 bytes
// from offset 18, up to the first zero).

#include "converter/convertisseur.h"

#include "dialoguesscript.h"
#include "fichiers.h"
#include "tests/interop/autresfichiers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace shuttle::test {
namespace {

using Contenu = std::unique_ptr<FileContent, decltype(&tifiles_content_delete_regular)>;

class TiFiles : public testing::Test {
public:
    static void SetUpTestSuite() { tifiles_library_init(); }
    static void TearDownTestSuite() { tifiles_library_exit(); }

protected:
    // Reads `chemin` with the library as a file of `modele` and checks what
    // every converted file must keep; the comment it read.
    std::string lireAvecTifiles(const QString &chemin, CalcModel modele) {
        const QByteArray nom = QFile::encodeName(chemin);
        EXPECT_EQ(tifiles_file_get_model(nom.constData()), modele);
        Contenu contenu{tifiles_content_create_regular(modele), &tifiles_content_delete_regular};
        EXPECT_EQ(tifiles_file_read_regular(nom.constData(), contenu.get()), 0);
        if (contenu->num_entries != 1) {
            ADD_FAILURE() << "entrées : " << contenu->num_entries;
            return {};
        }
        const VarEntry &entree = *contenu->entries[0];
        EXPECT_STREQ(entree.folder, "main");
        EXPECT_STREQ(entree.name, "essai");
        EXPECT_EQ(entree.type, 0x0B);
        const std::string octets = lireFichier(chemin);
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(entree.data), entree.size),
                  octets.substr(86, octets.size() - 88));
        EXPECT_EQ(contenu->checksum, contenu->stored_checksum);
        return contenu->comment;
    }

    QTemporaryDir dossier;
    DialoguesScript dialogues;
    Convertisseur convertisseur{dialogues, [] { return heureFixe(); }};
};

TEST_F(TiFiles, ReadsBothDirectionsWithAMatchingChecksum) {
    const QString ti92 = dossier.filePath("a.9xt");
    const QString v200 = dossier.filePath("a.v2t");
    const QString retour = dossier.filePath("retour.9xt");
    ecrireFichier(ti92, sourceTI92Plus());

    ASSERT_EQ(convertisseur.convertirV200(ti92, v200), Resultat::Converti);
    EXPECT_EQ(lireAvecTifiles(v200, CALC_V200), "TextObject file 23/02/03, 14:05");

    ASSERT_EQ(convertisseur.convertirTI92(v200, retour), Resultat::Converti);
    EXPECT_EQ(lireAvecTifiles(retour, CALC_TI92P), std::string(31, ' '));
}

// Files that the library writes and that hold no single text variable are
// refused, in both directions, and no target appears.
TEST_F(TiFiles, RefusesFilesThatHoldNoSingleText) {
    const struct {
        const char *nom;
        bool (*ecrire)(const std::string &);
    } cas[] = {
        {"chaine.89s", interop::ecrireChaine},
        {"groupe.89g", interop::ecrireGroupe},
        {"sauvegarde.92b",
         [](const std::string &chemin) { return interop::ecrireSauvegarde(chemin, 57000); }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const QString source = dossier.filePath(c.nom);
        ASSERT_TRUE(c.ecrire(source.toStdString()));
        const QString attendu = "Ce fichier de calculatrice ne contient pas un texte.\n"
                                "Erreur lors de l'ouverture du fichier : " +
                                source;
        for (const bool versV200 : {true, false}) {
            dialogues.boites.clear();
            const QString cible = dossier.filePath("cible");
            const Resultat resultat = versV200 ? convertisseur.convertirV200(source, cible)
                                               : convertisseur.convertirTI92(source, cible);
            EXPECT_EQ(resultat, Resultat::Echec);
            EXPECT_EQ(dialogues.textes(DialoguesScript::Genre::Message), QStringList(attendu));
            EXPECT_FALSE(QFile::exists(cible));
        }
    }
}

} // namespace
} // namespace shuttle::test
