// Interoperability with libtifiles: the library reads the files that ecrireTI
// writes with the same names, type, data and checksum, and lireTI reads the
// files that the library writes.
//
// What the library presents of a text variable: VarEntry::data holds the bytes
// from offset 86 to the 0xE0 type byte inclusive (the big-endian size field,
// the cursor position, the calculator text, 0x00 and 0xE0), so VarEntry::size
// is S + 2; the checksum bytes are not part of it. On reading it computes the
// checksum into FileContent::checksum and keeps the stored one in
// FileContent::stored_checksum; a mismatch is only logged as a warning and the
// read still returns 0, so the test compares the two fields itself. It reads
// the comment as a string from offset 18, so the comment of our files, which
// starts at 24 after six zero bytes, comes out empty.

#include "calcfile/codec.h"

#include "avectifiles.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace calcfile {
namespace {

namespace fs = std::filesystem;

struct Modele {
    const char *nom;
    TypeFichier type;
    CalcModel modele;
    const char *extension;
    // A Voyage 200 file bears the TI-92 Plus signature: the library names
    // it by its extension, and reads it as the signature says.
    TypeFichier parSignature;
    CalcModel modeleLu;
    const char *commentaire; // what the library reads of our comment
};

const Modele Modeles[] = {
    {"TI89", TypeFichier::TI89, CALC_TI89, ".89t", TypeFichier::TI89, CALC_TI89, ""},
    {"TI92Plus", TypeFichier::TI92Plus, CALC_TI92P, ".9xt", TypeFichier::TI92Plus, CALC_TI92P, ""},
    {"TI92", TypeFichier::TI92, CALC_TI92, ".92t", TypeFichier::TI92, CALC_TI92, ""},
    {"V200", TypeFichier::V200, CALC_V200, ".v2t", TypeFichier::TI92Plus, CALC_TI92P,
     "TextObject file "},
};

std::string codesHauts() {
    std::string s;
    for (int c = 128; c <= 255; ++c)
        s.push_back(static_cast<char>(c));
    return s;
}

struct Cas {
    const char *nom;
    VariableTexte contenu;
};

const Cas Contenus[] = {
    {"vide", {"main", "untitled", ""}},
    {"signets", {"main", "notes", "\fTitre\r\nligne\r\n\fDeux\r\n\r\n\fTrois\r\n"}},
    {"codes_hauts", {"abcdefgh", "hauts", codesHauts() + "\r\n" + codesHauts()}},
    {"noms_grecs", {"\x80\x81", "\x94x", "A\r\nB"}},
    // 65,530 editor characters: 65,531 calculator bytes, the largest text.
    {"le_plus_long", {"main", "long", std::string(65530, 'a')}},
};

using interop::Contenu;

Contenu contenuVide(CalcModel modele) {
    return {tifiles_content_create_regular(modele), &tifiles_content_delete_regular};
}

class TiFiles : public interop::AvecTiFiles<testing::TestWithParam<Modele>> {};

void ecrireFichier(const fs::path &chemin, const std::string &octets) {
    std::ofstream flux(chemin, std::ios::binary);
    flux.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    ASSERT_TRUE(flux.good());
}

std::string lireFichier(const fs::path &chemin) {
    std::ifstream flux(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

TEST_P(TiFiles, LibraryReadsOurFiles) {
    const auto &modele = GetParam();
    for (const auto &cas : Contenus) {
        SCOPED_TRACE(cas.nom);
        const auto ecriture = ecrireTI(modele.type, cas.contenu);
        ASSERT_TRUE(ecriture.ok()) << ecriture.erreur;
        const auto &octets = ecriture.octets;
        const auto chemin = dossier / (std::string(cas.nom) + modele.extension);
        ecrireFichier(chemin, octets);

        EXPECT_EQ(tifiles_file_get_model(chemin.c_str()), modele.modele);
        auto contenu = contenuVide(modele.modele);
        ASSERT_EQ(tifiles_file_read_regular(chemin.c_str(), contenu.get()), 0);
        EXPECT_EQ(contenu->model, modele.modeleLu);
        ASSERT_EQ(contenu->num_entries, 1u);
        const VarEntry &entree = *contenu->entries[0];
        EXPECT_EQ(std::string(entree.folder), cas.contenu.dossier);
        EXPECT_EQ(std::string(entree.name), cas.contenu.variable);
        EXPECT_EQ(entree.type, TypeVariableTexte);
        // The library takes the comment from offset 18, where our files keep
        // six zero bytes before the text at 24: it sees no comment. A Voyage
        // 200 file's comment starts at 18, followed by its date.
        EXPECT_TRUE(std::string(contenu->comment).starts_with(modele.commentaire))
            << contenu->comment;
        if (*modele.commentaire == '\0') {
            EXPECT_STREQ(contenu->comment, "");
        }

        // The entry's data: from the size field to the 0xE0 byte.
        const std::string attendu =
            octets.substr(PosTailleVariable, octets.size() - PosTailleVariable - 2);
        ASSERT_EQ(entree.size, attendu.size());
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(entree.data), entree.size), attendu);

        const unsigned stocke = static_cast<unsigned char>(octets[octets.size() - 2]) |
                                static_cast<unsigned char>(octets[octets.size() - 1]) << 8;
        EXPECT_EQ(contenu->stored_checksum, stocke);
        EXPECT_EQ(contenu->checksum, contenu->stored_checksum);
        EXPECT_EQ(tifiles_checksum(entree.data, entree.size), stocke);
    }
}

TEST_P(TiFiles, LibrarySeesABadChecksumThatWeSeeToo) {
    const auto &modele = GetParam();
    auto octets = ecrireTI(modele.type, {"main", "untitled", "A\r\nB"}).octets;
    octets.back() = static_cast<char>(octets.back() ^ 0x01);
    EXPECT_FALSE(checksumValide(octets));
    const auto chemin = dossier / (std::string("mauvais") + modele.extension);
    ecrireFichier(chemin, octets);

    auto contenu = contenuVide(modele.modele);
    // The library still reads the file; only the two checksums differ.
    ASSERT_EQ(tifiles_file_read_regular(chemin.c_str(), contenu.get()), 0);
    EXPECT_NE(contenu->checksum, contenu->stored_checksum);
}

TEST_P(TiFiles, WeReadTheLibrarysFiles) {
    const auto &modele = GetParam();
    for (const auto &cas : Contenus) {
        SCOPED_TRACE(cas.nom);
        const std::string calc = versCalculatrice(cas.contenu.texte);
        const std::size_t taille = calc.size() + 4;
        std::string donnees;
        donnees.push_back(static_cast<char>(taille >> 8));
        donnees.push_back(static_cast<char>(taille & 0xFF));
        donnees += std::string("\x00\x01", 2) + calc + std::string("\x00\xE0", 2);

        auto contenu = contenuVide(modele.modele);
        VarEntry *entree = tifiles_ve_create_alloc_data(static_cast<uint32_t>(donnees.size()));
        ASSERT_NE(entree, nullptr);
        std::strncpy(entree->folder, cas.contenu.dossier.c_str(), FLDNAME_MAX - 1);
        std::strncpy(entree->name, cas.contenu.variable.c_str(), VARNAME_MAX - 1);
        entree->type = TypeVariableTexte;
        entree->size = static_cast<uint32_t>(donnees.size());
        std::memcpy(entree->data, donnees.data(), donnees.size());
        ASSERT_EQ(tifiles_content_add_entry(contenu.get(), entree), 1);

        const auto chemin = dossier / (std::string("lib_") + cas.nom + modele.extension);
        ASSERT_EQ(tifiles_file_write_regular(chemin.c_str(), contenu.get(), nullptr), 0);
        const std::string octets = lireFichier(chemin);

        EXPECT_EQ(typeParSignature(octets), modele.parSignature);
        EXPECT_EQ(typeParExtension(chemin.string()), modele.type);
        EXPECT_TRUE(checksumValide(octets));
        const auto lecture = lireTI(octets);
        if (taille > MaxTailleLue) {
            EXPECT_FALSE(lecture.ok()); // beyond what the reader accepts
            continue;
        }
        ASSERT_TRUE(lecture.ok()) << lecture.erreur;
        EXPECT_EQ(lecture.contenu.dossier, cas.contenu.dossier);
        EXPECT_EQ(lecture.contenu.variable, cas.contenu.variable);
        EXPECT_EQ(lecture.contenu.texte, cas.contenu.texte);
        // Our writer gives the same bytes but for the comment.
        auto notre = ecrireTI(modele.type, cas.contenu).octets;
        ASSERT_EQ(notre.size(), octets.size());
        EXPECT_EQ(notre.substr(PosNbVariables), octets.substr(PosNbVariables));
        EXPECT_EQ(notre.substr(0, PosCommentaire), octets.substr(0, PosCommentaire));
    }
}

INSTANTIATE_TEST_SUITE_P(Modeles, TiFiles, testing::ValuesIn(Modeles),
                         [](const auto &info) { return std::string(info.param.nom); });

} // namespace
} // namespace calcfile
