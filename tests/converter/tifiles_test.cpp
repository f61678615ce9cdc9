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

#include <functional>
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

// One variable written by the library as a file of `modele`.
bool ecrireVariable(const std::string &chemin, CalcModel modele, uint8_t type,
                    const std::string &corps) {
    FileContent *contenu = tifiles_content_create_regular(modele);
    tifiles_content_add_entry(contenu, interop::entree("essai", type, interop::donnees(corps)));
    const bool ok = tifiles_file_write_regular(chemin.c_str(), contenu, nullptr) == 0;
    tifiles_content_delete_regular(contenu);
    return ok;
}

// A TI-92 Plus text written by the library, cut by its last `octets` bytes.
bool ecrireTexteCoupe(const std::string &chemin, std::size_t octets) {
    if (!ecrireVariable(chemin, CALC_TI92P, 0x0B, std::string("\0\x01 Un\0\xE0", 7)))
        return false;
    const std::string entier = lireFichier(QString::fromStdString(chemin));
    ecrireFichier(QString::fromStdString(chemin), entier.substr(0, entier.size() - octets));
    return true;
}

// Files that the library writes and that are no whole TI-92 Plus text are
// refused in both directions with their reason, and no target appears: the
// TI-89 text of a ".9xt" named by mistake, files holding no single text, a
// text cut in its checksum.
TEST_F(TiFiles, RefusesFilesThatAreNoWholeTI92PlusText) {
    const std::string texte("\0\x01 Un\0\xE0", 7);
    const struct {
        const char *nom;
        std::function<bool(const std::string &)> ecrire;
        const char *raison; // "%1": the model of the direction
    } cas[] = {
        {"texte89.9xt",
         [&](const std::string &chemin) { return ecrireVariable(chemin, CALC_TI89, 0x0B, texte); },
         "Ce fichier est un fichier TI-89, pas un fichier %1."},
        {"chaine.89s", interop::ecrireChaine,
         "Ce fichier est un fichier TI-89, pas un fichier %1."},
        {"groupe.89g", interop::ecrireGroupe,
         "Ce fichier est un fichier TI-89, pas un fichier %1."},
        {"sauvegarde.92b",
         [](const std::string &chemin) { return interop::ecrireSauvegarde(chemin, 57000); },
         "Ce fichier est un fichier TI-92, pas un fichier %1."},
        {"chaine.9xs",
         [](const std::string &chemin) {
             return ecrireVariable(chemin, CALC_TI92P, 0x0C, std::string("\0Bonjour\0\x2D", 10));
         },
         "Ce fichier de calculatrice ne contient pas un texte."},
        {"coupe1.9xt", [](const std::string &chemin) { return ecrireTexteCoupe(chemin, 1); },
         "Fichier tronqué : la somme de contrôle qui termine le fichier manque."},
        {"coupe2.9xt", [](const std::string &chemin) { return ecrireTexteCoupe(chemin, 2); },
         "Fichier tronqué : la somme de contrôle qui termine le fichier manque."},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const QString source = dossier.filePath(c.nom);
        ASSERT_TRUE(c.ecrire(source.toStdString()));
        const std::string avant = lireFichier(source);
        for (const bool versV200 : {true, false}) {
            dialogues.boites.clear();
            const QString cible = dossier.filePath("cible");
            const Resultat resultat = versV200 ? convertisseur.convertirV200(source, cible)
                                               : convertisseur.convertirTI92(source, cible);
            EXPECT_EQ(resultat, Resultat::Echec);
            const QString raison =
                QString::fromUtf8(c.raison).arg(versV200 ? "TI-92 Plus" : "Voyage 200");
            EXPECT_EQ(dialogues.textes(DialoguesScript::Genre::Message),
                      QStringList(raison + "\nErreur lors de l'ouverture du fichier : " + source));
            EXPECT_FALSE(QFile::exists(cible));
            EXPECT_EQ(lireFichier(source), avant);
        }
    }
}

} // namespace
} // namespace shuttle::test
