/*
 * Runs verifier on small texts and compares the remarks it returns with expected ones. Most tests
 * reduce each remark to an Attendu through resume, so a failure prints kind, line and message; the
 * others compare against a second source instead: the rows laid out by MiseEnPage, or a fresh
 * check beside one object reused across edits. Lines count from 0 throughout, except in the label
 * meant for the reader.
 */
#include "verification/verification.h"

#include "apercu/miseenpage.h"
#include "calcfile/format.h"

#include <gtest/gtest.h>

#include <string>

namespace verification {
namespace {

using apercu::Modele;

// The part of a Remarque that the tables spell out; its position is left aside. The defaulted
// comparison is what lets EXPECT_EQ compare whole vectors of these.
struct Attendu {
    Genre genre;
    std::size_t ligne;
    std::string message;
    bool operator==(const Attendu &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Attendu; without it a failure would show raw bytes. The kind prints as its number in the
// enumeration.
std::ostream &operator<<(std::ostream &os, const Attendu &a) {
    return os << static_cast<int>(a.genre) << " ligne " << a.ligne << " : " << a.message;
}

// Order and duplicates are kept, so a table also fixes the order of the remarks and fails on one
// too many.
std::vector<Attendu> resume(const std::vector<Remarque> &remarques) {
    std::vector<Attendu> r;
    for (const Remarque &x : remarques)
        r.push_back({x.genre, x.ligne, x.message});
    return r;
}

// The last width that fits and the first that does not, for each screen: 26 and 27 letters on the
// TI-89, 40 and 41 on the TI-92.
const std::string Ligne26(26, 'a'), Ligne27(27, 'a'), Ligne40(40, 'a'), Ligne41(41, 'a');

// An empty list of expected remarks means that the text must pass without one. In the margin case
// the 26 letters would fit alone, but "&," takes room from them. The literal "a\x01" is closed
// before "b" because a hexadecimal escape takes in every hex digit that follows: "\x01b" would be
// the single code 1B.
TEST(Verification, EachKindOfEntryOnce) {
    const struct {
        const char *nom;
        std::string texte;
        Modele modele;
        std::vector<Attendu> attendu;
    } cas[] = {
        {"texte propre",
         "\f&L#3#UTitre#U#2\r\n#Usouligné#U et #3grand#2\r\n" + Ligne26,
         Modele::TI89,
         {}},
        {"texte vide", "", Modele::TI89, {}},
        {"ligne coupée sur la TI-89",
         "ok\r\n" + Ligne27,
         Modele::TI89,
         {{Genre::LigneCoupee, 1, "Ligne coupée par l'écran de la TI-89"}}},
        {"la même tient sur la TI-92", Ligne27 + "\r\n" + Ligne40, Modele::TI92, {}},
        {"ligne coupée sur la TI-92",
         Ligne41,
         Modele::TI92,
         {{Genre::LigneCoupee, 0, "Ligne coupée par l'écran de la TI-92"}}},
        {"retour à la ligne automatique", "#W" + Ligne41 + " " + Ligne41, Modele::TI89, {}},
        {"marge qui coupe",
         "&," + Ligne26,
         Modele::TI89,
         {{Genre::LigneCoupee, 0, "Ligne coupée par l'écran de la TI-89"}}},
        {"souligné ouvert en fin de ligne",
         "#Ua\r\nb#U\r\nc",
         Modele::TI89,
         {{Genre::StyleOuvert, 0, "Balise #U laissée ouverte en fin de ligne"}}},
        {"barré ouvert jusqu'à la fin",
         "a\r\n#Sb\r\nc",
         Modele::TI89,
         {{Genre::StyleOuvert, 1, "Balise #S laissée ouverte jusqu'à la fin du texte"}}},
        {"taille sans #2",
         "#3a\r\nb",
         Modele::TI89,
         {{Genre::StyleOuvert, 0, "Balise #3 laissée ouverte jusqu'à la fin du texte (sans #2)"}}},
        {"taille fermée plus loin",
         "#1a\r\nb#2",
         Modele::TI89,
         {{Genre::StyleOuvert, 0, "Balise #1 laissée ouverte en fin de ligne (sans #2)"}}},
        {"signet sans titre",
         "\f&L#3#U#U#2\r\n\fTitre\r\n\f  ",
         Modele::TI89,
         {{Genre::SignetVide, 0, "Signet sans titre"},
          {Genre::SignetVide, 2, "Signet sans titre"}}},
        {"caractères que l'aperçu dessine",
         "a\x01"
         "b\r\n#1\x95\x01#2",
         Modele::TI89,
         {}},
        {"ⅈ se voit en taille 2", "\x95", Modele::TI89, {}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(resume(verifier(c.texte, c.modele)), c.attendu);
    }
}

// The preview draws every code at every size: the check calls none of them
// one that the screen does not show.
TEST(Verification, NoCodeThatThePreviewDrawsIsCalledNotShown) {
    // "#1" and "#3" are left open here, which may bring other remarks; that is why the loop below
    // looks at one kind alone instead of expecting an empty list.
    for (const char *taille : {"#1", "#2", "#3"}) {
        std::string texte = taille;
        // Code 0 is left out because it ends a text on the calculator, CR and LF because they
        // would break the line: all the other codes share one line.
        for (int code = 1; code < 256; ++code)
            if (code != '\r' && code != '\n')
                texte += static_cast<char>(code);
        for (const Remarque &r : verifier(texte, Modele::TI92))
            EXPECT_NE(r.genre, Genre::CaractereAbsent) << taille << " : " << r.message;
    }
}

TEST(Verification, SizeOverTheLinkOrTheFileComesFirstWithTheLineThatPassesIt) {
    // Lines of 30 letters up to about 65,400 calculator bytes, then a last
    // line that brings the text to the size of each case.
    std::string texte = std::string(30, 'a');
    std::size_t lignes = 1;
    while (calcfile::tailleCalculatrice(texte) < 65400) {
        texte += "\r\n" + std::string(30, 'a');
        ++lignes;
    }
    // Each turn above adds 32 bytes (CR, line type, 30 letters), so the loop stops between 65,400
    // and 65,431. At least 65,525 - 65,431 - 4 = 90 letters are then left for the last line, and
    // the unsigned subtraction below cannot wrap.
    const std::size_t base = calcfile::tailleCalculatrice(texte);
    // Sizes on both sides of the link's bound, then one past the file's. At 65,532 both bounds are
    // passed, yet one remark is expected, the file's.
    const struct {
        std::size_t taille;
        std::vector<Attendu> attendu;
    } cas[] = {
        {65525, {}}, // what the link sends whole
        {65526,
         {{Genre::TropLong, lignes,
           "Texte trop long pour l'envoi par le câble : 65 526 octets (65 525 au plus), dépassés "
           "sur cette ligne"}}},
        {
            65532,
            {{Genre::TropLong, lignes,
              "Texte trop long pour un fichier de calculatrice : 65 532 octets (65 531 au plus), "
              "dépassés sur cette ligne"}},
        },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.taille);
        // The last line: its CR, its line-type byte and its characters, under
        // "#W" so that the screen cuts nothing.
        const std::string t = texte + "\r\n#W" + std::string(c.taille - base - 4, 'b');
        // Checks the arithmetic first: a text of another size would test the wrong side of a
        // bound.
        ASSERT_EQ(calcfile::tailleCalculatrice(t), c.taille);
        EXPECT_EQ(resume(verifier(t, Modele::TI92)), c.attendu);
    }
}

// The cut lines are the preview's own: a line is listed when, and only when,
// one of its rows carries the cut mark.
TEST(Verification, CutLinesAreThoseThePreviewLaysOut) {
    // Mixes what changes a line's width: alignments, the three sizes, styles, and automatic line
    // return, which covers the first of two equal lines but not the second unless the layout
    // carries it on.
    const std::string textes[] = {
        Ligne27 + "\r\n&C" + Ligne26 + "\r\n#1" + std::string(40, 'x') + "#2\r\n#3" +
            std::string(20, 'y') + "#2",
        "&E" + Ligne26 + "\r\n#V" + Ligne26 + "#V\r\n&P12345678901234567890",
        "#W" + Ligne41 + "\r\n" + Ligne41,
    };
    for (const Modele modele : {Modele::TI89, Modele::TI92}) {
        for (const std::string &texte : textes) {
            apercu::MiseEnPage page;
            page.composer(texte, modele);
            std::vector<std::size_t> coupees;
            for (std::size_t i = 0; i < page.lignes().size(); ++i) {
                const auto &l = page.lignes()[i];
                for (auto k = l.debutRangees; k < l.finRangees; ++k) {
                    if (page.rangees()[k].coupee) {
                        // One cut row is enough; leaving the loop here keeps a line with several
                        // cut rows from being counted twice.
                        coupees.push_back(i);
                        break;
                    }
                }
            }
            std::vector<std::size_t> listees;
            for (const Remarque &r : verifier(texte, modele)) {
                if (r.genre == Genre::LigneCoupee)
                    listees.push_back(r.ligne);
            }
            // Both lists are in the order they were built, so the check must also give its cut
            // lines from top to bottom, each once.
            EXPECT_EQ(listees, coupees) << texte;
        }
    }
}

TEST(Verification, CheckingAgainAfterEditsGivesWhatAFreshCheckGives) {
    // The bookmark line takes 8 bytes (form feed, 5 letters, CR LF), so the 27 letters start at
    // position 8, where the first edit removes one.
    std::string texte = "\fTitre\r\n" + Ligne27 + "\r\n#Ua\r\nb#U\r\n#3c#2";
    Verification suivie;
    suivie.verifier(texte, Modele::TI89);
    // The edits add up, each applied to the result of the one before. The size in the fourth is
    // read once, as the table is built: 52 - 20 = 32, whatever the earlier edits removed.
    const struct {
        std::size_t position;
        std::size_t ote;
        std::string insere;
    } modifications[] = {
        {8, 1, ""},   // the long line fits
        {1, 5, ""},   // the title goes
        {0, 0, "#S"}, // a style opened up to the end
        {texte.size() - 20, 0, "\r\n"},
        {2, 0, "\x01"},
    };
    for (const auto &m : modifications) {
        // replace throws when the position is past the end, hence the bound.
        texte.replace(std::min(m.position, texte.size()), m.ote, m.insere);
        // The same object is used at each turn, so anything it keeps from the previous text must
        // not show in its answer. Whole remarks are compared here, positions included.
        EXPECT_EQ(suivie.verifier(texte, Modele::TI89), verifier(texte, Modele::TI89)) << texte;
    }
    // Same text, other model: results kept for the TI-89's width must not be given again for the
    // TI-92.
    EXPECT_EQ(suivie.verifier(texte, Modele::TI92), verifier(texte, Modele::TI92));
}

TEST(Verification, LabelNamesTheLine) {
    const std::vector<Remarque> r = verifier("a\r\n\f", Modele::TI89);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].position, 3u);
    EXPECT_EQ(libelle(r[0]), "Ligne 2 : Signet sans titre");
}

} // namespace
} // namespace verification
