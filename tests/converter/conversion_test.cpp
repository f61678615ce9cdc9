// The in-memory rewrite between TI-92 Plus and Voyage 200 files, the date
// text, the derived names and the first word of a command line.

#include "calcfile/codec.h"
#include "calcfile/conversion.h"

#include <gtest/gtest.h>

#include <string>

namespace calcfile {
namespace {

// Builds the 128 characters with codes 128 to 255 in order, a run that the tests can search for in
// a file. The counter is an int because an eight-bit one would wrap before "c <= 255" could turn
// false, and the loop would not end.
std::string codesHauts() {
    std::string s;
    for (int c = 128; c <= 255; ++c)
        s.push_back(static_cast<char>(c));
    return s;
}

// A TI-92 Plus file as the editor writes it, with every code from 128 to 255
// in its text.
std::string fichierTI92Plus(std::string texte = "Titre\r\n" + codesHauts() + "\r\nfin") {
    // A failed write is reported with EXPECT because gtest's ASSERT macros return without a value,
    // which a helper returning a string does not allow. The caller then goes on with whatever
    // bytes came back.
    const Ecriture ecriture = ecrireTI(TypeFichier::TI92Plus, {"main", "essai", texte});
    EXPECT_TRUE(ecriture.ok()) << ecriture.erreur;
    return ecriture.octets;
}

std::tm heure(int annee, int mois, int jour, int heures, int minutes) {
    // The braces zero every field that is not set below, such as the seconds, so no test depends
    // on stray values.
    std::tm t{};
    // std::tm counts years from 1900 and months from 0: February 2003 is stored as year 103, month
    // 1.
    t.tm_year = annee - 1900;
    t.tm_mon = mois - 1;
    t.tm_mday = jour;
    t.tm_hour = heures;
    t.tm_min = minutes;
    return t;
}

// The text has to be 15 characters long, since it fills bytes 34 to 48 of the header exactly.
// Single digits are padded with a zero and the year keeps its last two digits, so 2107, stored as
// 207, gives "07".
TEST(DateConversion, DayMonthTwoDigitYearHoursMinutes) {
    const struct {
        std::tm heure;
        const char *texte;
    } cas[] = {
        {heure(2003, 2, 23, 14, 5), "23/02/03, 14:05"},
        {heure(2000, 1, 1, 0, 0), "01/01/00, 00:00"},
        {heure(1999, 12, 31, 23, 59), "31/12/99, 23:59"},
        {heure(2107, 7, 4, 9, 30), "04/07/07, 09:30"},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(dateConversion(c.heure), c.texte);
        EXPECT_EQ(dateConversion(c.heure).size(), 15u);
    }
}

TEST(VersV200, RewritesSignatureLetterCommentAndDateOnly) {
    // Whatever byte 6 holds, the Voyage 200 file has "P" there.
    for (const char lettre : {'P', 'p', '*', '\0', '\xFF'}) {
        // Built afresh on each pass, because the next line overwrites its byte 6.
        std::string source = fichierTI92Plus();
        source[6] = lettre;
        std::string attendu = source;
        attendu[6] = 'P';
        // Sixteen characters from 18 end at 33, and the fifteen of the date run from 34 to 48.
        // Both replacements keep the length, so nothing after byte 48 moves.
        attendu.replace(18, 16, "TextObject file ");
        attendu.replace(34, 15, "23/02/03, 14:05");

        const auto cible = versV200(source, "23/02/03, 14:05");
        ASSERT_TRUE(cible);
        EXPECT_EQ(*cible, attendu);
        // The editor's comment is covered; its zeros after 48 stay.
        EXPECT_EQ(cible->substr(49, 9), std::string(9, '\0'));
        // The checksum stays valid with its two bytes unchanged: it does not cover the header
        // bytes rewritten here, so the conversion has no sum to recompute.
        EXPECT_TRUE(checksumValide(*cible));
        EXPECT_EQ(cible->substr(cible->size() - 2), source.substr(source.size() - 2));
    }
}

TEST(VersV200, LeavesCodes128To255OfTheTextUntouched) {
    const std::string source = fichierTI92Plus();
    const auto cible = versV200(source, "23/02/03, 14:05");
    ASSERT_TRUE(cible);
    const std::size_t position = source.find(codesHauts());
    // Has to stop the test: substr() with npos as its start would throw.
    ASSERT_NE(position, std::string::npos);
    EXPECT_EQ(cible->substr(position, 128), codesHauts());
    EXPECT_EQ(cible->substr(49), source.substr(49));
}

TEST(VersV200, TwoMinutesApartDifferOnlyInTheDate) {
    const std::string source = fichierTI92Plus();
    const auto premier = versV200(source, dateConversion(heure(2003, 2, 23, 14, 5)));
    const auto second = versV200(source, dateConversion(heure(2003, 2, 23, 14, 6)));
    ASSERT_TRUE(premier && second);
    // The loop indexes both strings up to the size of the first, so the sizes must be equal before
    // it runs.
    ASSERT_EQ(premier->size(), second->size());
    for (std::size_t i = 0; i < premier->size(); ++i) {
        // Going from 14:05 to 14:06 changes the last digit alone, at 34 + 14 = 48. The loop
        // tolerates a change anywhere in the date, and the final EXPECT_NE keeps it from passing
        // on two identical files.
        if ((*premier)[i] != (*second)[i]) {
            EXPECT_TRUE(i >= 34 && i <= 48) << "octet " << i;
        }
    }
    EXPECT_NE(*premier, *second);
}

TEST(VersTI92, WritesSpacesFrom18To48AndLeavesTheRest) {
    std::string source = *versV200(fichierTI92Plus(), "23/02/03, 14:05");
    source[6] = 'x'; // not touched in this direction
    std::string attendu = source;
    // The 31 spaces cover the comment (16 bytes) and the date (15 bytes) in one go.
    attendu.replace(18, 31, std::string(31, ' '));

    const auto cible = versTI92(source);
    ASSERT_TRUE(cible);
    EXPECT_EQ(*cible, attendu);
    EXPECT_EQ((*cible)[6], 'x');
    EXPECT_TRUE(checksumValide(*cible));
}

// The editor opens a ".v2t" file as a Voyage 200 file, and both directions
// give it back the folder, variable and text of the source.
TEST(Conversion, ConvertedFilesOpenInTheEditorAsTheSource) {
    const std::string source = fichierTI92Plus();
    const auto v200 = versV200(source, "23/02/03, 14:05");
    ASSERT_TRUE(v200);
    const auto ti92 = versTI92(*v200);
    ASSERT_TRUE(ti92);
    // The expected text is what the reader makes of the source, not the string given to the
    // writer, so the comparison concerns the conversion and not the codec's own handling of the
    // text.
    const Lecture attendu = lireTI(source);
    ASSERT_TRUE(attendu.ok()) << attendu.erreur;

    // Both converted files carry the TI-92 Plus signature, as the loop checks, so the extension is
    // what tells a Voyage 200 file apart.
    EXPECT_EQ(typeParExtension("/t/a.v2t"), TypeFichier::V200);
    for (const std::string *converti : {&*v200, &*ti92}) {
        EXPECT_EQ(typeParSignature(converti->substr(0, 8)), TypeFichier::TI92Plus);
        const Lecture lecture = lireTI(*converti);
        ASSERT_TRUE(lecture.ok()) << lecture.erreur;
        EXPECT_EQ(lecture.contenu.dossier, "main");
        EXPECT_EQ(lecture.contenu.variable, "essai");
        EXPECT_EQ(lecture.contenu.texte, attendu.contenu.texte);
    }
}

TEST(Conversion, RefusesSourcesTooShortForTheHeader) {
    // 49 bytes would be enough for the rewrite up to byte 48, yet everything up to 93 is refused.
    // 94 is the smallest size accepted, whatever the content: a run of "a" passes, because the
    // signature and structure are left to verifierSource.
    for (const std::size_t taille : {0u, 48u, 49u, 93u}) {
        const std::string source(taille, 'a');
        EXPECT_FALSE(versV200(source, "23/02/03, 14:05")) << taille;
        EXPECT_FALSE(versTI92(source)) << taille;
    }
    const std::string juste(94, 'a');
    EXPECT_TRUE(versV200(juste, "23/02/03, 14:05"));
    EXPECT_TRUE(versTI92(juste));
}

TEST(Conversion, ConvertsSourcesBeyond32816BytesLikeAnyOther) {
    const std::string source = fichierTI92Plus(std::string(40000, 'a'));
    ASSERT_GT(source.size(), 32816u);
    const auto cible = versV200(source, "23/02/03, 14:05");
    ASSERT_TRUE(cible);
    EXPECT_EQ(cible->size(), source.size());
    EXPECT_EQ(cible->substr(49), source.substr(49));
    EXPECT_TRUE(checksumValide(*cible));
    const auto retour = versTI92(*cible);
    ASSERT_TRUE(retour);
    EXPECT_EQ(retour->substr(49), source.substr(49));
}

// A source is converted only when it is a whole TI-92 Plus text file, the
// Voyage 200 file carrying the same signature: anything else would come out
// as a file that nothing reads.
TEST(VerifierSource, AcceptsOnlyAWholeTextFileWithTheTI92PlusSignature) {
    const std::string bon = fichierTI92Plus();
    // Works on a copy of the good file and swaps the first 8 bytes, so the signature is the one
    // thing wrong with it.
    auto avecSignature = [&](std::string_view signature) {
        std::string s = bon;
        s.replace(0, 8, signature);
        return s;
    };
    const std::string ti89 = ecrireTI(TypeFichier::TI89, {"main", "essai", "A"}).octets;
    const std::string ti92 = ecrireTI(TypeFichier::TI92, {"main", "essai", "A"}).octets;
    std::string chaine = bon;
    chaine[PosTypeVariable] = 0x0C;
    // With N the size of the good file, N - 90 bytes are announced. Cutting one or two bytes hits
    // the checksum alone; cutting three leaves N - 91 bytes, one fewer than announced, hence the
    // other message. Bytes after the checksum are accepted.
    const struct {
        const char *nom;
        std::string octets;
        // The reasons are named after the target: raisonV200 is expected when the source should be
        // a TI-92 Plus file, raisonTI92 when it should be a Voyage 200 file. An already converted
        // file passes both ways, the signature being the same.
        std::string raisonV200, raisonTI92; // "" accepted
    } cas[] = {
        {"TI-92 Plus", bon, "", ""},
        {"converti", *versV200(bon, "23/02/03, 14:05"), "", ""},
        {"TI-89", ti89, "Ce fichier est un fichier TI-89, pas un fichier TI-92 Plus.",
         "Ce fichier est un fichier TI-89, pas un fichier Voyage 200."},
        {"TI-92", ti92, "Ce fichier est un fichier TI-92, pas un fichier TI-92 Plus.",
         "Ce fichier est un fichier TI-92, pas un fichier Voyage 200."},
        {"casse", avecSignature("**ti92p*"),
         "Ce fichier n'est pas un fichier TI-92 Plus : il ne commence pas par « **TI92P* ».",
         "Ce fichier n'est pas un fichier Voyage 200 : il ne commence pas par « **TI92P* »."},
        {"chaine", chaine, std::string(PasUnTexte), std::string(PasUnTexte)},
        {"sans somme", bon.substr(0, bon.size() - 2),
         "Fichier tronqué : la somme de contrôle qui termine le fichier manque.",
         "Fichier tronqué : la somme de contrôle qui termine le fichier manque."},
        {"somme coupée", bon.substr(0, bon.size() - 1),
         "Fichier tronqué : la somme de contrôle qui termine le fichier manque.",
         "Fichier tronqué : la somme de contrôle qui termine le fichier manque."},
        {"données coupées", bon.substr(0, bon.size() - 3),
         "Fichier tronqué : variable de " + nombre(bon.size() - 90) + " octets annoncée, " +
             nombre(bon.size() - 91) + " présents.",
         "Fichier tronqué : variable de " + nombre(bon.size() - 90) + " octets annoncée, " +
             nombre(bon.size() - 91) + " présents."},
        {"octets en plus", bon + "xy", "", ""},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(verifierSource(c.octets, ModeleSource::TI92Plus), c.raisonV200);
        EXPECT_EQ(verifierSource(c.octets, ModeleSource::Voyage200), c.raisonTI92);
    }
}

// Only a dot after the last slash starts an extension: "dir.d/a" gains one, while "a.b.9xt" loses
// just its last. A final dot counts as an empty extension and is replaced, and an empty name stays
// empty instead of becoming ".v2t".
TEST(NomsDerives, ReplaceTheExtensionOfTheFilePart) {
    const struct {
        const char *nom, *v200, *ti92;
    } cas[] = {
        {"", "", ""},
        {"a", "a.v2t", "a.9xt"},
        {"a.9xt", "a.v2t", "a.9xt"},
        {"/t/a.v2t", "/t/a.v2t", "/t/a.9xt"},
        {"a.b.9xt", "a.b.v2t", "a.b.9xt"},
        {"/x/.hidden/a.9xt", "/x/.hidden/a.v2t", "/x/.hidden/a.9xt"},
        {"dir.d/a", "dir.d/a.v2t", "dir.d/a.9xt"},
        {"/a.b/x.9xt", "/a.b/x.v2t", "/a.b/x.9xt"},
        {"/x/a.", "/x/a.v2t", "/x/a.9xt"},
        {"/x/", "/x/.v2t", "/x/.9xt"},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(nomV200(c.nom), c.v200) << c.nom;
        EXPECT_EQ(nomTI92(c.nom), c.ti92) << c.nom;
    }
}

// The search for the cut starts at the second character. In " a.9xt" it finds no space and the
// leading one is dropped; in "  a.9xt" it stops at once, leaving a lone space that comes out as an
// empty word.
TEST(PremierMot, CutsAtTheFirstSpaceAfterTheFirstCharacter) {
    const struct {
        const char *ligne, *mot;
    } cas[] = {
        {"", ""},
        {"a.9xt", "a.9xt"},
        {"/x/b.9xt", "/x/b.9xt"},
        {" a.9xt", "a.9xt"}, // a leading space is not the cut
        {"  a.9xt", ""},     // the second one is
        {"a.9xt   ", "a.9xt"},
        {"/t/a b.9xt", "/t/a"},     // a path with a space keeps its first part
        {"\"a.9xt\"", "\"a.9xt\""}, // quotation marks stay
        {"\"/t/a b.9xt\"", "\"/t/a"},
        {"a\tb", "a\tb"}, // only spaces count
    };
    for (const auto &c : cas)
        EXPECT_EQ(premierMot(c.ligne), c.mot) << '[' << c.ligne << ']';
}

} // namespace
} // namespace calcfile
