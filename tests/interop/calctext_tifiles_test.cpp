// Files packed by calctext from arbitrary plain texts are accepted by
// libtifiles with a matching checksum, and unpack gives the text back
// wherever the line conversions promise it.

#include "autresfichiers.h"
#include "avectifiles.h"
#include "calcfile/codec.h"
#include "calcfile/disque.h"
#include "calcfile/textebrut.h"
#include "tools/calctext/commandes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A plain text of random bytes, weighted towards line ends, bookmark markers
// and tag signs so that every conversion rule is exercised.
std::string texteAuHasard(std::mt19937 &hasard, bool lignesSeulementCRLF) {
    // Bytes are drawn from 1 up, so no NUL ever enters the text. Three kinds out of ten give a
    // special sequence and the other seven a random byte, which may itself be a CR, an LF or a
    // form feed.
    std::uniform_int_distribution<int> longueur(0, 3000), octet(1, 255), genre(0, 9);
    std::string texte;
    // This counts draws, not bytes: one draw adds one to three bytes, so a text holds at most
    // 9,000.
    const int n = longueur(hasard);
    for (int i = 0; i < n; ++i) {
        switch (genre(hasard)) {
        case 0:
            texte += "\r\n";
            break;
        case 1:
            texte += lignesSeulementCRLF ? "\r\n\f" : "\r\f";
            break;
        case 2:
            texte += lignesSeulementCRLF ? "#U" : "\n";
            break;
        default:
            texte += static_cast<char>(octet(hasard));
        }
    }
    if (!lignesSeulementCRLF)
        return texte;
    // No lone CR or LF anywhere.
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // The scan can work in place because it replaces a byte without moving the others and
        // leaves both halves of a CR LF pair alone: "\r\r\n" becomes "x\r\n".
        const bool crSeul = texte[i] == '\r' && (i + 1 >= texte.size() || texte[i + 1] != '\n');
        const bool lfSeul = texte[i] == '\n' && (i == 0 || texte[i - 1] != '\r');
        if (crSeul || lfSeul)
            texte[i] = 'x';
    }
    return texte;
}

class CalctextTifiles : public interop::AvecTiFiles<> {
protected:
    int calctext(std::vector<std::string> arguments, const std::string &erreurAttendue = "") {
        std::ostringstream sortie, erreurs;
        int code = calctext::executer(arguments, sortie, erreurs);
        // The whole error output is compared, so with the default argument a single warning fails
        // the test even when the code returned is 0.
        EXPECT_EQ(erreurs.str(), erreurAttendue);
        return code;
    }
};

TEST_F(CalctextTifiles, PackedFilesAreAcceptedAndUnpackedBack) {
    struct Modele {
        const char *extension;
        CalcModel modele;
    };
    const Modele modeles[] = {
        {".89t", CALC_TI89}, {".9XT", CALC_TI92P}, {".92t", CALC_TI92}, {".v2t", CALC_V200}};
    // The fixed seed draws the same texts on each run, so a failing trial number can be replayed.
    std::mt19937 hasard(20261215);
    for (int essai = 0; essai < 60; ++essai) {
        const bool apparie = essai % 2 == 0;
        const std::string texte = texteAuHasard(hasard, apparie);
        // Halving first gives each model both kinds of text: trials 0 and 1 take .89t, 2 and 3
        // take .9XT, and trial 8 comes back to .89t. A plain essai % 4 would tie each model to one
        // kind.
        const Modele &modele = modeles[(essai / 2) % 4];
        const std::string entree = (dossier / "entree.txt").string();
        // The name depends on the model alone, so from a model's second trial on, pack writes over
        // an existing file.
        const std::string fichier = (dossier / ("paquet" + std::string(modele.extension))).string();
        const std::string retour = (dossier / "retour.txt").string();
        SCOPED_TRACE("essai " + std::to_string(essai));
        ASSERT_TRUE(calcfile::ecrireFichier(entree, texte).empty());
        ASSERT_EQ(calctext({"pack", "--folder", "été", "--name", "essai", entree, fichier}), 0);

        FileContent *contenu = tifiles_content_create_regular(modele.modele);
        ASSERT_EQ(tifiles_file_read_regular(fichier.c_str(), contenu), 0);
        // The library returns 0 even on a bad checksum, so the successful read above does not
        // prove this.
        EXPECT_EQ(contenu->checksum, contenu->stored_checksum);
        ASSERT_EQ(contenu->num_entries, 1u);
        EXPECT_EQ(contenu->entries[0]->type, calcfile::TypeVariableTexte);
        EXPECT_EQ(std::string(contenu->entries[0]->name), "essai");
        tifiles_content_delete_regular(contenu);

        // What pack reads from the plain text is what comes back, lone CR
        // and LF made line breaks as they were read, written with LF.
        const std::string lu =
            calcfile::lireTexteBrut(texte, false, calcfile::Portee::Entiere).texte;
        ASSERT_EQ(calctext({"unpack", "--bytes", fichier, retour}), 0);
        EXPECT_EQ(calcfile::lireFichier(retour).value_or(""),
                  calcfile::ecrireTexteBrut(lu, calcfile::FormeTexte::Octets));
    }
}

TEST_F(CalctextTifiles, FilesThatHoldNoSingleTextAreRefused) {
    const struct {
        const char *nom;
        // ecrireSauvegarde has a second, defaulted parameter, which a pointer of this type cannot
        // carry, hence the lambda in its row.
        bool (*ecrire)(const std::string &);
    } cas[] = {
        {"chaine.89s", interop::ecrireChaine},
        {"groupe.89g", interop::ecrireGroupe},
        {"sauvegarde.92b",
         [](const std::string &chemin) { return interop::ecrireSauvegarde(chemin); }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string chemin = (dossier / c.nom).string();
        ASSERT_TRUE(c.ecrire(chemin));
        const std::string octets = calcfile::lireFichier(chemin).value_or("");
        ASSERT_GE(octets.size(), calcfile::TailleHorsTexte);
        EXPECT_EQ(calcfile::lireTI(octets).erreur, calcfile::PasUnTexte);

        const std::string raison =
            "calctext : " + std::string(calcfile::PasUnTexte) + " (" + chemin + ")\n";
        // Named by its extension as a text file, or typed by its signature.
        const std::string commeTexte = (dossier / "texte.89t").string();
        // The copy keeps one name for the three cases, and without overwrite_existing copy_file
        // would throw from the second case on.
        fs::copy_file(chemin, commeTexte, fs::copy_options::overwrite_existing);
        const std::string raisonTexte =
            "calctext : " + std::string(calcfile::PasUnTexte) + " (" + commeTexte + ")\n";
        EXPECT_EQ(calctext({"unpack", chemin, (dossier / "x.txt").string()}, raison), 1);
        EXPECT_EQ(calctext({"info", chemin}, raison), 1);
        EXPECT_EQ(calctext({"unpack", commeTexte, (dossier / "x.txt").string()}, raisonTexte), 1);
        // Checked after both unpack calls: a refusal must leave no output file behind.
        EXPECT_FALSE(fs::exists(dossier / "x.txt"));
    }
}

} // namespace
