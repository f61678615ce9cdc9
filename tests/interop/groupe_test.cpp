// Group files that ecrireGroupe writes, as Debian's libtifiles reads them: a
// group of the model, its texts in order with their folders, names, type and
// data (what a one-variable file of the same text carries from offset 86).

#include "calcfile/codec.h"
#include "calcfile/decoupage.h"
#include "calcfile/groupe.h"

#include "avectifiles.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace calcfile {
namespace {

namespace fs = std::filesystem;

struct Modele {
    const char *nom;
    TypeFichier type;
    CalcModel modele;
};

const Modele Modeles[] = {
    {"TI89", TypeFichier::TI89, CALC_TI89},
    {"TI92Plus", TypeFichier::TI92Plus, CALC_TI92P},
    {"TI92", TypeFichier::TI92, CALC_TI92},
};

using interop::Contenu;

class Groupes : public interop::AvecTiFiles<testing::TestWithParam<Modele>> {
protected:
    // The group written to a file of the model's extension and read back.
    Contenu lire(const std::vector<VariableTexte> &textes) {
        const Ecriture e = ecrireGroupe(GetParam().type, textes);
        EXPECT_TRUE(e.ok()) << e.erreur;
        const fs::path chemin =
            dossier / ("groupe." + std::string(extensionGroupe(GetParam().type)));
        std::ofstream(chemin, std::ios::binary)
            .write(e.octets.data(), static_cast<std::streamsize>(e.octets.size()));
        EXPECT_TRUE(tifiles_file_is_group(chemin.c_str()));
        EXPECT_EQ(tifiles_file_get_model(chemin.c_str()), GetParam().modele);
        Contenu contenu{tifiles_content_create_regular(GetParam().modele),
                        &tifiles_content_delete_regular};
        EXPECT_EQ(tifiles_file_read_regular(chemin.c_str(), contenu.get()), 0);
        return contenu;
    }

    // Each entry is the text it was given, as a one-variable file holds it.
    void comparer(const FileContent &contenu, const std::vector<VariableTexte> &textes) {
        ASSERT_EQ(contenu.num_entries, textes.size());
        for (std::size_t i = 0; i < textes.size(); ++i) {
            SCOPED_TRACE(i);
            const VarEntry &entree = *contenu.entries[i];
            EXPECT_EQ(std::string(entree.folder), textes[i].dossier);
            EXPECT_EQ(std::string(entree.name), textes[i].variable);
            EXPECT_EQ(entree.type, TypeVariableTexte);
            const std::string seul = ecrireTI(GetParam().type, textes[i]).octets;
            const std::string donnees =
                seul.substr(PosTailleVariable, seul.size() - 2 - PosTailleVariable);
            ASSERT_EQ(entree.size, donnees.size());
            EXPECT_TRUE(std::equal(donnees.begin(), donnees.end(), entree.data,
                                   [](char a, uint8_t b) { return uint8_t(a) == b; }));
        }
    }
};

TEST_P(Groupes, LibraryReadsThePartsOfACutText) {
    std::string texte;
    for (int i = 0; i < 2500; ++i)
        texte += (i % 300 == 0 ? "\f&L#3#UChapitre #U#2\r\n" : "") + std::string(50, 'a') +
                 "\xE9\x80\r\n";
    const Decoupage d = decouper(texte, "cours");
    ASSERT_TRUE(d.ok()) << d.erreur;
    ASSERT_EQ(d.parties.size(), 3u);
    std::vector<VariableTexte> textes;
    for (const Partie &p : d.parties)
        textes.push_back({"main", p.variable, p.texte});
    Contenu contenu = lire(textes);
    comparer(*contenu, textes);
}

TEST_P(Groupes, LibraryReadsTextsOfSeveralFolders) {
    const std::vector<VariableTexte> textes = {
        {"main", "a", ""}, {"main", "b", "\fTitre\r\nligne"}, {"cours", "c", "x"}};
    Contenu contenu = lire(textes);
    comparer(*contenu, textes);
}

INSTANTIATE_TEST_SUITE_P(Modeles, Groupes, testing::ValuesIn(Modeles),
                         [](const auto &info) { return std::string(info.param.nom); });

} // namespace
} // namespace calcfile
