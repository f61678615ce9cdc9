#pragma once
// What the interoperability tests share: Debian's libtifiles, included as C++
// can take it, and a fixture that starts the library for its suite and gives
// each test a temporary folder of its own, removed afterwards.
//
//   class Essai : public interop::AvecTiFiles<testing::TestWithParam<Modele>> {};

// ticonv.h, included by tifiles.h, uses the C keyword.
#define restrict __restrict
#include <tifiles.h>
#undef restrict

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace interop {

// What the library read, freed with it.
using Contenu = std::unique_ptr<FileContent, decltype(&tifiles_content_delete_regular)>;

template <class Base = testing::Test> class AvecTiFiles : public Base {
public:
    static void SetUpTestSuite() { tifiles_library_init(); }
    static void TearDownTestSuite() { tifiles_library_exit(); }

protected:
    void SetUp() override {
        std::string modele = (std::filesystem::temp_directory_path() / "interop-XXXXXX").string();
        ASSERT_NE(mkdtemp(modele.data()), nullptr);
        dossier = modele;
    }
    void TearDown() override { std::filesystem::remove_all(dossier); }

    std::filesystem::path dossier;
};

} // namespace interop
