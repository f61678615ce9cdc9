// Each part of a text cut in parts shows on the screen as that stretch of the
// whole text did: the same characters, at the same places, in the same sizes
// and styles, line for line; and the check finds nothing in a part that it
// did not find in the whole.

#include "apercu/miseenpage.h"
#include "calcfile/decoupage.h"
#include "calcfile/format.h"
#include "verification/verification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The drawn characters of each line, rows apart.
std::vector<std::vector<apercu::Caractere>> dessin(std::string_view texte, apercu::Modele modele) {
    apercu::MiseEnPage page;
    page.composer(texte, modele);
    std::vector<std::vector<apercu::Caractere>> lignes;
    for (const apercu::Ligne &l : page.lignes()) {
        auto &ligne = lignes.emplace_back();
        for (std::uint32_t r = l.debutRangees; r < l.finRangees; ++r) {
            const apercu::Rangee &rangee = page.rangees()[r];
            ligne.insert(ligne.end(), page.caracteres().begin() + rangee.debut,
                         page.caracteres().begin() + rangee.fin);
            ligne.push_back({-1, 0, 0, 0}); // the row's end
        }
    }
    return lignes;
}

std::size_t coupees(std::string_view texte) {
    std::size_t n = 0;
    for (const auto &r : verification::verifier(texte, apercu::Modele::TI89))
        n += r.genre == verification::Genre::LigneCoupee;
    return n;
}

TEST(Parties, EachPartShowsAsItsStretchOfTheWholeText) {
    const std::string phrase = "une phrase assez longue pour passer la largeur de l'écran";
    const struct {
        const char *nom;
        std::string debut; // the text's first lines, before the body
        std::string ligne; // each line of the body
    } cas[] = {
        {"retour à la ligne du bouton Début", "#W\r\n&C#3Cours#2", phrase},
        {"taille et styles ouverts sur plusieurs lignes", "#W#1#U\r\n#S", phrase},
        {"signets, styles fermés et rouverts", "#W", "\f#3Titre#2\r\n#I" + phrase + "#I#N"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        std::string texte = c.debut;
        for (int i = 0; i < 300; ++i)
            texte += "\r\n" + c.ligne;
        const calcfile::Decoupage d = calcfile::decouper(texte, "cours", 4000);
        ASSERT_TRUE(d.ok()) << d.erreur;
        ASSERT_GT(d.parties.size(), 2u);
        const auto tout = dessin(texte, apercu::Modele::TI89);
        std::size_t premiere = 0;
        for (const calcfile::Partie &p : d.parties) {
            const auto partie = dessin(p.texte, apercu::Modele::TI89);
            for (std::size_t i = 0; i < partie.size(); ++i)
                ASSERT_EQ(partie[i], tout[premiere + i]) << p.variable << " ligne " << i;
            premiere += partie.size();
            EXPECT_LE(calcfile::tailleCalculatrice(p.texte), 4000u);
            EXPECT_EQ(coupees(p.texte), 0u) << p.variable;
        }
        EXPECT_EQ(premiere, tout.size());
    }
}

} // namespace
