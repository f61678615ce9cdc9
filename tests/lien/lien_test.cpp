#include "calcfile/codec.h"
#include "lien/liaison.h"
#include "lien/variable.h"
#include "tests/lien/doublure.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;
using calcfile::TypeFichier;

namespace {

class Liaison : public ::testing::Test {
protected:
    void SetUp() override {
        lien::test::retirerSegmentOublie();
        dossier = fs::temp_directory_path() / ("lien-" + std::to_string(::getpid()));
        fs::remove_all(dossier);
        fs::create_directories(dossier);
    }
    void TearDown() override { fs::remove_all(dossier); }

    lien::Options virtuel(int delai = 10) const {
        return {lien::Cable::Virtuel, 1, delai};
    }

    // What the double kept of folder\name.
    std::string recu(const std::string &dossierCalc, const std::string &nom) const {
        std::ifstream f(dossier / "recus" / dossierCalc / nom, std::ios::binary);
        if (!f)
            return "<absent>";
        return {std::istreambuf_iterator<char>(f), {}};
    }

    fs::path dossier;
};

TEST_F(Liaison, EnvoiSimple) {
    lien::test::Doublure calc({"--recus", (dossier / "recus").string()});
    ASSERT_TRUE(calc.pret());
    lien::Liaison liaison(virtuel());
    lien::Resultat r = liaison.envoyer(TypeFichier::TI89, {"main", "cours", "Bonjour"});
    EXPECT_TRUE(r.ok()) << r.erreur << "\n" << calc.journal();
    std::cerr << calc.journal();
    EXPECT_EQ(recu("main", "cours"), lien::donneesTexte("Bonjour").octets);
}

} // namespace
