// Imported text goes through the table every way in shares: near characters
// are counted in the report, "?" also among the characters no code shows.
#include "importation/caracteres.h"

#include <QString>

#include <gtest/gtest.h>

namespace importation {
namespace {

// Two counts are kept apart: the report names every change, while the number in Remplacements
// covers just the characters that became "?". In the first case three characters change to near
// ones, so the report says 3 and the number stays 0; in the second both changes are "?" and both
// counts are 2.
TEST(AjouterCodes, ImportedTextUsesTheSharedTableAndReportsEveryChange) {
    const struct {
        const char *nom;
        QString texte;
        std::string codes;
        std::size_t inconnus; // became "?"
        std::string rapport;
    } cas[] = {
        {"typographie", QStringLiteral("l’élève — œuvre"), "l'\xE9l\xE8ve - oeuvre", 0,
         "3 caractères remplacés : ’ → ' (1), — → - (1), œ → oe (1)"},
        {"sans voisin", QStringLiteral("5 € 😀"), "5 ? ?", 2,
         "2 caractères remplacés : € → ? (1), 😀 → ? (1)"},
        {"espaces et invisibles", QStringLiteral("a\tb\u00ADc\u2028d"), "a bc d", 0,
         "3 caractères remplacés : tabulation → espace (1), trait d'union conditionnel → ôté "
         "(1), séparateur de ligne → espace (1)"},
        {"figures de fin de ligne", QStringLiteral("a␊b"), "a?b", 1,
         "1 caractère remplacé : ␊ → ? (1)"},
        {"tableau de la calculatrice", QStringLiteral("« π » …"), "\xAB \x8C \xBB \xA0", 0, ""},
    };
    for (const auto &c : cas) {
        // Text and counts are made anew for each case, so that nothing counted for one row reaches
        // the next.
        std::string codes;
        Remplacements remplacements;
        ajouterCodes(codes, c.texte, remplacements);
        EXPECT_EQ(codes, c.codes) << c.nom;
        EXPECT_EQ(remplacements.nombre, c.inconnus) << c.nom;
        // An empty report is expected when the characters are all in the calculator's table, as in
        // the last case.
        EXPECT_EQ(charset::phrase(remplacements.rapport), c.rapport) << c.nom;
    }
}

} // namespace
} // namespace importation
