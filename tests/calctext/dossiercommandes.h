#pragma once
// A fixture for the command tests: a folder of its own for each test, removed
// afterwards, and calctext's commands run with their two streams kept.

#include "calcfile/disque.h"
#include "tools/calctext/commandes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

class DossierCommandes : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
        dossier = std::filesystem::temp_directory_path() /
                  ("calctext-" + std::string(test->test_suite_name()) + "-" +
                   std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::remove_all(dossier);
        std::filesystem::create_directories(dossier);
    }
    void TearDown() override { std::filesystem::remove_all(dossier); }

    std::string chemin(const std::string &nom) const { return (dossier / nom).string(); }

    void poser(const std::string &nom, std::string_view octets) const {
        ASSERT_TRUE(calcfile::ecrireFichier(chemin(nom), octets).empty());
    }

    std::string lire(const std::string &nom) const {
        return calcfile::lireFichier(chemin(nom)).value_or("<absent>");
    }

    int lancer(std::vector<std::string> arguments) {
        sortie.str({});
        erreurs.str({});
        return calctext::executer(arguments, sortie, erreurs);
    }

    // The same, with `entree` as standard input.
    int lancerAvecEntree(std::vector<std::string> arguments, const std::string &entree) {
        sortie.str({});
        erreurs.str({});
        std::istringstream flux(entree);
        return calctext::executer(arguments, flux, sortie, erreurs);
    }

    // The names of the files in the folder.
    std::set<std::string> presents() const {
        std::set<std::string> noms;
        for (const auto &entree : std::filesystem::directory_iterator(dossier))
            noms.insert(entree.path().filename().string());
        return noms;
    }

    std::filesystem::path dossier;
    std::ostringstream sortie, erreurs;
};
