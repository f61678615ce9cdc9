/*
 * Runs the calctext commands (pack, unpack, info, html, pdf, apercu and their French names) end to
 * end, and checks the exit code, the messages and the bytes written. A test lays its input files
 * with poser, passes a command line to lancer with file names made into paths by chemin, then
 * looks at the sortie and erreurs streams and reads results back with lire. The calcfile functions
 * serve beside the commands, to build inputs that pack would not write and to decode what it did
 * write. Tests of the exit status and of memory use start the built program through a shell
 * instead, since they need a process of its own. The picture and PDF tests are built only with
 * AVEC_APERCU.
 */
#include "calcfile/codec.h"
#include "calcfile/textebrut.h"
#include "tests/calctext/dossiercommandes.h"

#include <gtest/gtest.h>

#ifdef AVEC_APERCU
#include "apercu/dessin.h"
#include "apercu/miseenpage.h"

#include <QImage>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

class Calctext : public DossierCommandes {
protected:
    // Nothing but the given files is in the folder (no temporary left over).
    void seulement(std::initializer_list<std::string> noms) const {
        // Compared as whole sets, so a missing file fails as well as an extra one, and the order
        // of the names does not matter.
        EXPECT_EQ(presents(), std::set<std::string>(noms));
    }
};

// Each output name picks a model by its extension, whatever its case, and the three marks of that
// model are checked: the signature, the comment field, and the name info gives after reading the
// file back.
TEST_F(Calctext, PackWritesTheModelOfTheOutputExtensionWithDefaultNames) {
    poser("texte.txt", "Bonjour\r\n#Utout#U\r\n");
    poser("d.89T", std::string(100000, 'z')); // an older, longer file is replaced whole
    // The member sortie is the output's file name; a bare sortie in the loop below is still the
    // fixture's stream, which holds what info printed.
    struct Cas {
        const char *sortie;
        std::string_view signature, commentaire, modele;
    };
    for (const Cas &cas : {
             // The b.9XT and e.v2t cases share the signature **TI92P*, so the signature alone does
             // not tell a TI-92 Plus file from a Voyage 200 one; their comments differ, and info
             // must still name each model.
             Cas{"a.89t", "**TI89**", "file created with Quillet", "TI-89"},
             Cas{"b.9XT", "**TI92P*", "file created with Quillet", "TI-92 Plus"},
             Cas{"c.92T", "**TI92**", "file created with Quillet", "TI-92"},
             Cas{"d.89T", "**TI89**", "file created with Quillet", "TI-89"},
             Cas{"e.v2t", "**TI92P*", "TextObject file ", "Voyage 200"},
         }) {
        // ASSERT and not EXPECT: the lines that follow read the file this run writes, and would
        // only add noise if it failed.
        ASSERT_EQ(lancer({"pack", chemin("texte.txt"), chemin(cas.sortie)}), calctext::Succes)
            << erreurs.str();
        const std::string octets = lire(cas.sortie);
        // The signatures of the table must be exactly 8 characters long, as they are compared with
        // the first 8 bytes whole.
        EXPECT_EQ(octets.substr(0, 8), cas.signature) << cas.sortie;
        // The comment is searched for within its 40 bytes, not compared with them, so what follows
        // the words in the field is left open.
        EXPECT_NE(octets.substr(calcfile::PosCommentaire, 40).find(cas.commentaire),
                  std::string::npos)
            << cas.sortie;
        ASSERT_EQ(lancer({"info", chemin(cas.sortie)}), calctext::Succes);
        EXPECT_NE(sortie.str().find("Modèle : " + std::string(cas.modele) + "\n"),
                  std::string::npos)
            << sortie.str();
        // The calculator text " Bonjour\r #Utout#U\r ", and nothing of the older file.
        EXPECT_EQ(octets.size(), calcfile::TailleHorsTexte + 20) << cas.sortie;
        calcfile::Lecture lecture = calcfile::lireTI(octets);
        ASSERT_TRUE(lecture.ok()) << lecture.erreur;
        EXPECT_EQ(lecture.contenu.dossier, "main");
        EXPECT_EQ(lecture.contenu.variable, "untitled");
        EXPECT_EQ(lecture.contenu.texte, "Bonjour\r\n#Utout#U\r\n");
        EXPECT_TRUE(calcfile::checksumValide(octets));
    }
}

TEST_F(Calctext, NamesAreTerminalTextMappedThroughTheDisplayTable) {
    poser("t.txt", "x");
    ASSERT_EQ(
        lancer({"pack", "--folder", "été", "--name", "Σβ_2", chemin("t.txt"), chemin("t.89t")}),
        calctext::Succes)
        << erreurs.str();
    const std::string octets = lire("t.89t");
    // Names sit in 8-byte fields filled up with zeros: three codes and five zeros here, four and
    // four for the variable. The length 8 must be given, because a string built from the literal
    // alone would stop at its first zero.
    EXPECT_EQ(octets.substr(10, 8), std::string("\xE9t\xE9\0\0\0\0\0", 8));
    EXPECT_EQ(octets.substr(64, 8), std::string("\x8E\x81_2\0\0\0\0", 8));
}

// A bad name is a refusal (Refus), not a usage error: the command line is well formed, and only
// the value is wrong.
TEST_F(Calctext, InvalidNamesAreRefusedWithTheEditorsComplaintAndNoOutput) {
    poser("t.txt", "x");
    struct Cas {
        const char *option, *valeur, *message;
    };
    for (const Cas &cas : {
             // The cases cover a leading digit, nine characters where the field holds eight, an
             // empty name, a space, a sign that is no letter, a character outside the calculator's
             // set, bytes that are not UTF-8, and line breaks inside the name.
             Cas{"--name", "1abc", "Le premier caractère du nom de variable n'est pas correct."},
             Cas{"--name", "neuflettr", "La longueur du nom de variable n'est pas correcte."},
             Cas{"--name", "", "La longueur du nom de variable n'est pas correcte."},
             Cas{"--folder", "a b", "Un caractère du nom de répertoire n'est pas correct."},
             Cas{"--folder", "a×b", "Un caractère du nom de répertoire n'est pas correct."},
             Cas{"--folder", "中", "Un caractère du nom de répertoire n'est pas correct."},
             Cas{"--folder", "\xFF\xFE", "Un caractère du nom de répertoire n'est pas correct."},
             Cas{"--name", "a\nb\r", "Un caractère du nom de variable n'est pas correct."},
         }) {
        EXPECT_EQ(lancer({"pack", cas.option, cas.valeur, chemin("t.txt"), chemin("t.89t")}),
                  calctext::Refus)
            << cas.valeur;
        const std::string message = erreurs.str();
        EXPECT_NE(message.find(cas.message), std::string::npos) << message;
        // One line end in all: the name "a\nb\r" would raise the count if the message repeated it
        // as it stands.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        // Checked within the loop, so that an output left behind is reported with the case that
        // wrote it.
        seulement({"t.txt"});
    }
}

TEST_F(Calctext, PackTakesEveryTextThatFitsACalculatorFile) {
    // A line of n characters and its line end take n + 3 calculator bytes.
    poser("juste.txt", std::string(65528, 'a') + "\r\n");
    // One character past the limit: 65,529 + 3 = 65,532 bytes, where the line of 65,528 above
    // gives exactly 65,531.
    poser("trop.txt", std::string(65529, 'a') + "\r\n");
    poser("long.txt", std::string(200000, 'a'));
    // 1,000 bytes past the reader's bound of 8,388,608, hence the 8,389,608 in the message below.
    // The three oversized inputs meet two different limits: the calculator's for trop.txt and
    // long.txt, the reader's for this one.
    poser("enorme.txt", std::string(calcfile::MaxOctetsTexteLong + 1000, 'a'));
    EXPECT_EQ(lancer({"pack", chemin("juste.txt"), chemin("juste.9xt")}), calctext::Succes)
        << erreurs.str();
    // A longer text is read, and the calculator file refused with its length.
    EXPECT_EQ(lancer({"pack", chemin("trop.txt"), chemin("trop.9xt")}), calctext::Refus);
    EXPECT_EQ(erreurs.str(), "calctext : Texte trop long pour un fichier de calculatrice : 65 532 "
                             "octets (65 531 au plus). (" +
                                 chemin("trop.txt") + ")\n");
    EXPECT_EQ(lancer({"pack", chemin("long.txt"), chemin("long.9xt")}), calctext::Refus);
    // 200,000 characters with no line end take one more byte, the line-type byte that opens the
    // first line.
    EXPECT_NE(erreurs.str().find("200 001 octets"), std::string::npos) << erreurs.str();
    // Past the plain-text reader's bound, the file is too large: its own size
    // is said (not what was read of it), and the bound.
    EXPECT_EQ(lancer({"pack", chemin("enorme.txt"), chemin("enorme.9xt")}), calctext::Refus);
    EXPECT_EQ(erreurs.str(), "calctext : Fichier trop volumineux : " + chemin("enorme.txt") +
                                 " fait 8 389 608 octets, pour 8 388 608 au plus.\n");
    // juste.9xt is the only output: none of the three refusals left a file, not even a partial
    // one.
    seulement({"juste.txt", "trop.txt", "long.txt", "enorme.txt", "juste.9xt"});
    // The largest file packed unpacks and describes itself.
    ASSERT_EQ(lancer({"unpack", chemin("juste.9xt"), chemin("retour.txt")}), calctext::Succes)
        << erreurs.str();
    // The CR LF of the input comes back as a single LF, since unpack writes LF line ends.
    EXPECT_EQ(lire("retour.txt"), std::string(65528, 'a') + "\n");
    ASSERT_EQ(lancer({"info", chemin("juste.9xt")}), calctext::Succes);
    // The counts differ by design: 65,528 characters and a line end counted as two make 65,530;
    // the calculator adds the first line's type byte, 65,531; the variable's size is 6 more,
    // 65,537.
    EXPECT_NE(sortie.str().find("Texte : 65 530 caractères (une fin de ligne en compte deux), "
                                "65 531 octets sur la calculatrice\n"
                                "Taille de la variable : 65 537 octets\n"),
              std::string::npos)
        << sortie.str();
}

TEST_F(Calctext, AUtf8TextPacksToCalculatorCodesAndUnpacksBackWithLf) {
    poser("cours.txt", "Théorème de Pythagore\na² + b² = c²");
    ASSERT_EQ(lancer({"pack", chemin("cours.txt"), chemin("cours.89t")}), calctext::Succes)
        << erreurs.str();
    const std::string octets = lire("cours.89t");
    // The calculator text: one code a character, a CR and a line-type byte
    // for the line break. The last line has no line end, and gets none.
    EXPECT_EQ(octets.substr(calcfile::PosTexte, octets.size() - calcfile::TailleHorsTexte),
              " Th\xE9or\xE8me de Pythagore\r a\xB2 + b\xB2 = c\xB2");
    ASSERT_EQ(lancer({"unpack", chemin("cours.89t"), chemin("retour.txt")}), calctext::Succes)
        << erreurs.str();
    // The text had no final line end, and none is added on the way back.
    EXPECT_EQ(lire("retour.txt"), "Théorème de Pythagore\na² + b² = c²");
    // With --bytes each calculator code leaves as one byte, so é is the single byte E9 and not the
    // two of its UTF-8 form; line ends still become LF.
    ASSERT_EQ(lancer({"unpack", "--bytes", chemin("cours.89t"), chemin("octets.txt")}),
              calctext::Succes);
    EXPECT_EQ(lire("octets.txt"), "Th\xE9or\xE8me de Pythagore\na\xB2 + b\xB2 = c\xB2");
    // --bytes on pack takes the UTF-8 sequences as two codes each.
    ASSERT_EQ(lancer({"pack", "--bytes", chemin("cours.txt"), chemin("brut.89t")}),
              calctext::Succes);
    EXPECT_EQ(calcfile::lireTI(lire("brut.89t")).contenu.texte,
              "Th\xC3\xA9or\xC3\xA8me de Pythagore\r\na\xC2\xB2 + b\xC2\xB2 = c\xC2\xB2");
    // Packed again, the unpacked text gives the same file.
    ASSERT_EQ(lancer({"pack", chemin("retour.txt"), chemin("encore.89t")}), calctext::Succes);
    // The whole files can be compared because both packs use the default folder and variable
    // names; with --name on one of them only the texts would match.
    EXPECT_EQ(lire("encore.89t"), octets);
}

// A plain text longer than a calculator holds goes to the web and to paper
// whole, as the editor exports it.
TEST_F(Calctext, AnOverlongPlainTextIsExportedWhole) {
    std::string texte;
    // 9,000 numbered lines make 223,890 bytes, over three times what a calculator file takes. The
    // numbers let the test look for the very last line, which a cut text would lack.
    for (int k = 0; k < 9000; ++k)
        texte += "Ligne " + std::to_string(k) + " du long cours\n";
    ASSERT_GT(texte.size(), 65531u);
    poser("long.txt", texte);
    ASSERT_EQ(lancer({"html", chemin("long.txt"), chemin("long.html")}), calctext::Succes)
        << erreurs.str();
    EXPECT_NE(lire("long.html").find("Ligne 8999 du long cours"), std::string::npos);
#ifdef AVEC_APERCU
    ASSERT_EQ(lancer({"pdf", chemin("long.txt"), chemin("long.pdf")}), calctext::Succes)
        << erreurs.str();
    EXPECT_TRUE(lire("long.pdf").starts_with("%PDF-"));
#endif
}

// x̄ (code 154) leaves as "x" and a combining macron, which every program
// reads, and comes back as code 154; so does the private-use point that
// earlier versions wrote.
TEST_F(Calctext, TheMeanSignLeavesAsXAndAMacronAndComesBack) {
    // Each sign is given in two spellings: x with a combining macron and the private-use point, y
    // with a combining macron and the precomposed U+0233. Both spellings must reach the same code,
    // 9A or 9B.
    poser("moyenne.txt", "x\u0304 = \uE09A, y\u0304 et \u0233");
    ASSERT_EQ(lancer({"pack", chemin("moyenne.txt"), chemin("moyenne.89t")}), calctext::Succes)
        << erreurs.str();
    // Nothing is said, because these spellings are mapped to a code of their own and not replaced
    // by a lookalike.
    EXPECT_EQ(erreurs.str(), "");
    EXPECT_EQ(calcfile::lireTI(lire("moyenne.89t")).contenu.texte, "\x9A = \x9A, \x9B et \x9B");
    ASSERT_EQ(lancer({"unpack", chemin("moyenne.89t"), chemin("retour.txt")}), calctext::Succes);
    // The two spellings of y both come back as U+0233, so a round trip keeps the codes but may
    // change the way the input wrote them.
    EXPECT_EQ(lire("retour.txt"), "x\u0304 = x\u0304, \u0233 et \u0233");
}

// A character that no code shows no longer refuses the text: it is replaced
// through the table every way in shares, and each change is said.
TEST_F(Calctext, PackReplacesACharacterThatNoCodeShowsAndSaysIt) {
    poser("prix.txt", "Prix\n3 € le kilo, l’unité ’\n");
    ASSERT_EQ(lancer({"pack", chemin("prix.txt"), chemin("prix.89t")}), calctext::Succes);
    // The total counts occurrences (3), and each pair carries its own count. With two different
    // characters the list stays on one line, before the file's path.
    EXPECT_EQ(erreurs.str(), "calctext : 3 caractères remplacés : € → ? (1), ’ → ' (2) (" +
                                 chemin("prix.txt") + ")\n");
    EXPECT_EQ(calcfile::lireTI(lire("prix.89t")).contenu.texte,
              "Prix\r\n3 ? le kilo, l'unit\xE9 '\r\n");

    // Many different characters are listed one a line.
    erreurs.str("");
    poser("phrase.txt", "l’élève ; “citation” — œuvre ; 5 €");
    ASSERT_EQ(lancer({"pack", chemin("phrase.txt"), chemin("phrase.89t")}), calctext::Succes);
    // Six different characters change the layout: the path moves into the first line and each pair
    // gets its own, in the order the characters first appear. A replacement may be longer than
    // what it replaces, as œ gives oe.
    EXPECT_EQ(erreurs.str(), "calctext : 6 caractères remplacés (" + chemin("phrase.txt") +
                                 ") :\n  ’ → ' (1)\n  “ → \" (1)\n  ” → \" (1)\n  — → - (1)\n"
                                 "  œ → oe (1)\n  € → ? (1)\n");
}

TEST_F(Calctext, CodeZeroIsLeftOutAndSaid) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded zeros; a plain literal would end at the first one and leave
    // only "A". The text has four zeros, the number the message must give.
    poser("utf16.txt", "A\0B\0\r\0\n\0"s);
    ASSERT_EQ(lancer({"pack", chemin("utf16.txt"), chemin("z.89t")}), calctext::Succes);
    EXPECT_EQ(erreurs.str(),
              "calctext : 4 caractères de code 0 laissés de côté (" + chemin("utf16.txt") + ")\n");
    // The CR and LF are parted by a zero in the input, yet they form one line end here: the zeros
    // are dropped before line ends are recognised, and no lone CR or LF is reported.
    EXPECT_EQ(calcfile::lireTI(lire("z.89t")).contenu.texte, "AB\r\n");
}

// A code 10 inside a calculator line becomes a line break as the file is
// read, and this is said: unpacked and packed again, the file reopens as the
// same text, as does a text with the display characters of CR and LF.
TEST_F(Calctext, LoneLineEndsBecomeLineBreaksThatUnpackAndPackKeep) {
    std::string octets =
        calcfile::ecrireTI(calcfile::TypeFichier::TI89, {"main", "t", "axb"}).octets;
    // The text starts with a line-type byte, so offset 0 is the space, 1 is a and 2 is the x to
    // overwrite. The file is patched by hand to get a code 10 inside a line.
    octets[calcfile::PosTexte + 2] = '\n'; // " a\nb"
    const std::size_t somme = calcfile::checksum(" a\nb");
    // The checksum fills the last two bytes, low byte first. It is computed again for the patched
    // text, so that the stray code 10 is the only odd thing about the file.
    octets[octets.size() - 2] = static_cast<char>(somme & 0xFF);
    octets[octets.size() - 1] = static_cast<char>(somme >> 8);
    poser("dix.89t", octets);
    ASSERT_EQ(lancer({"unpack", chemin("dix.89t"), chemin("dix.txt")}), calctext::Succes);
    EXPECT_EQ(erreurs.str(),
              "calctext : 1 CR ou LF seul changé en fin de ligne (" + chemin("dix.89t") + ")\n");
    EXPECT_EQ(lire("dix.txt"), "a\nb");
    ASSERT_EQ(lancer({"info", chemin("dix.89t")}), calctext::Succes);
    EXPECT_NE(sortie.str().find("Code 10 dans une ligne, changé en fin de ligne : 1 fois"),
              std::string::npos)
        << sortie.str();
    ASSERT_EQ(lancer({"pack", "--name", "t", chemin("dix.txt"), chemin("encore.89t")}),
              calctext::Succes);
    // The line break now stands in dix.txt as an ordinary LF line end, so packing it again has
    // nothing to report.
    EXPECT_EQ(erreurs.str(), "");
    const calcfile::Lecture avant = calcfile::lireTI(octets);
    const calcfile::Lecture apres = calcfile::lireTI(lire("encore.89t"));
    EXPECT_EQ(apres.contenu.texte, avant.contenu.texte);
    EXPECT_EQ(apres.finsDeLigne, 0u);

    // The display characters of CR and LF stand for the codes themselves. Each is alone here, so
    // each becomes a full line end, and the message takes its plural form.
    poser("signes.txt", "a␍b␊cd");
    ASSERT_EQ(lancer({"pack", chemin("signes.txt"), chemin("signes.89t")}), calctext::Succes);
    EXPECT_EQ(erreurs.str(), "calctext : 2 CR ou LF seuls changés en fins de ligne (" +
                                 chemin("signes.txt") + ")\n");
    EXPECT_EQ(calcfile::lireTI(lire("signes.89t")).contenu.texte, "a\r\nb\r\ncd");
}

TEST_F(Calctext, ARefusalNeverHarmsAnExistingOutput) {
    poser("ancien.89t", "contenu précieux");
    // A good signature and two more bytes, then nothing: the file is recognised at its start but
    // ends inside its header.
    poser("abime.89t", std::string("**TI89**\x01\0", 10));
    // Two ways to fail with the same output name: an input that is absent, and one that is there
    // but cannot be decoded.
    EXPECT_EQ(lancer({"pack", chemin("absent.txt"), chemin("ancien.89t")}), calctext::Refus);
    EXPECT_EQ(lancer({"unpack", chemin("abime.89t"), chemin("ancien.89t")}), calctext::Refus);
    EXPECT_EQ(lire("ancien.89t"), "contenu précieux");
    seulement({"ancien.89t", "abime.89t"});
}

TEST_F(Calctext, UnpackGivesThePackedTextBack) {
    std::string texte = "\fChapitre #Uun#U\r\n&Ctexte\r\n\r\n";
    // All the codes of the upper half, each once. The run starts with byte 80, which cannot begin
    // a UTF-8 sequence, and this is what makes the reader fall back to bytes without --bytes.
    for (int code = 128; code < 256; ++code)
        texte += static_cast<char>(code);
    texte += "\r\n";
    poser("source.txt", texte); // not UTF-8: read byte for byte
    ASSERT_EQ(lancer({"pack", chemin("source.txt"), chemin("v.92t")}), calctext::Succes);
    ASSERT_EQ(lancer({"unpack", "--bytes", chemin("v.92t"), chemin("octets.txt")}),
              calctext::Succes)
        << erreurs.str();
    // Read with the bytes flag set, the LF file must give the source text again with its CR LF
    // line ends.
    EXPECT_EQ(calcfile::lireTexteBrut(lire("octets.txt"), true).texte, texte);
    EXPECT_EQ(lire("octets.txt").find('\r'), std::string::npos); // LF line ends
    // The UTF-8 form packs back to the same codes.
    ASSERT_EQ(lancer({"unpack", chemin("v.92t"), chemin("utf8.txt")}), calctext::Succes);
    // In the UTF-8 form a code 12 is written as its display character ␌, and codes 128 to 131 as
    // αβΓγ, so the file stays readable text and can still be packed back.
    EXPECT_TRUE(lire("utf8.txt").starts_with("␌Chapitre #Uun#U\n&Ctexte\n\nαβΓγ"));
    ASSERT_EQ(lancer({"pack", chemin("utf8.txt"), chemin("w.92t")}), calctext::Succes);
    EXPECT_EQ(lire("w.92t"), lire("v.92t"));
}

TEST_F(Calctext, UnpackRefusesFilesThatAreNoCalculatorText) {
    poser("notes.txt", "juste du texte");
    poser("court.89t", "**TI89**");
    // The head of a TI-92 backup: one entry, of type 0x1D.
    std::string sauvegarde = std::string("**TI92**\x01\0"
                                         "1.12",
                                         14);
    // The literal above is cut after \0 because a digit written right behind it would join the
    // octal escape. Its 14 bytes are filled up with zeros to offset 58, where the entry begins.
    sauvegarde.resize(58, '\0');
    // 18 bytes: six up to the name, eight for the name, then the type byte and three zeros. The
    // name thus lands at offset 64, as in the names test above, and the type at 72.
    sauvegarde += std::string("\x01\0\x52\0\0\0backup\0\0\x1D\0\0\0", 18);
    sauvegarde.resize(3000, 'x');
    poser("sauvegarde.92b", sauvegarde);
    for (const char *nom : {"notes.txt", "court.89t", "absent.89t", "sauvegarde.92b"}) {
        EXPECT_EQ(lancer({"unpack", chemin(nom), chemin("sortie.txt")}), calctext::Refus) << nom;
        EXPECT_EQ(lancer({"info", chemin(nom)}), calctext::Refus) << nom;
    }
    // Only the last run's message is expected, the one of info on the backup. A valid file of
    // another type gets its own reason.
    EXPECT_EQ(erreurs.str(), "calctext : Ce fichier de calculatrice ne contient pas un texte. (" +
                                 chemin("sauvegarde.92b") + ")\n");
    seulement({"notes.txt", "court.89t", "sauvegarde.92b"});
}

TEST_F(Calctext, AFileOfFortyThousandTextBytesMadeByHandUnpacks) {
    std::string texte = " ";
    while (texte.size() < 40000)
        texte += "Ligne de texte\r ";
    // The loop ends at 1 + 2,500 × 16 = 40,001 bytes. Cutting to 40,000 drops the final line-type
    // byte and would leave a lone CR at the end, so the full stop takes its place.
    texte.resize(40000);
    texte.back() = '.';
    // 40,004 is 0x9C44, written high byte first, unlike the checksum. Its top bit is set: a reader
    // that took the size as a signed 16-bit number would find it negative.
    const std::size_t taille = texte.size() + 4;
    // An empty text is encoded only for its header; the size and all that follows the header are
    // then laid by hand.
    std::string octets = calcfile::ecrireTI(calcfile::TypeFichier::TI89, {"main", "grand", ""})
                             .octets.substr(0, calcfile::PosTexte);
    octets[calcfile::PosTailleVariable] = static_cast<char>(taille >> 8);
    octets[calcfile::PosTailleVariable + 1] = static_cast<char>(taille & 0xFF);
    // The end marker holds a zero, hence its explicit length. The last two bytes stand where the
    // checksum goes but are not computed from the text: unpack and info must succeed without a
    // matching one.
    octets += texte + std::string("\0\xE0", 2) + "\x01\x02";
    poser("grand.89t", octets);
    ASSERT_EQ(lancer({"unpack", chemin("grand.89t"), chemin("grand.txt")}), calctext::Succes)
        << erreurs.str();
    EXPECT_EQ(calcfile::lireTexteBrut(lire("grand.txt"), false, calcfile::Portee::Entiere).texte,
              calcfile::versEditeur(texte));
    ASSERT_EQ(lancer({"info", chemin("grand.89t")}), calctext::Succes);
    EXPECT_NE(sortie.str().find(", 40 000 octets sur la calculatrice\n"), std::string::npos)
        << sortie.str();
}

TEST_F(Calctext, HelpNamesEveryOption) {
    EXPECT_EQ(lancer({"--help"}), calctext::Succes);
    for (const char *mot :
         {"creer", "extraire", "decrire", "--octets", "--dossier", "--variable", "pack", "unpack",
          "info", "--bytes", "--folder", "--name", "UTF-8", "65 531"})
        EXPECT_NE(sortie.str().find(mot), std::string::npos) << mot;
    EXPECT_EQ(erreurs.str(), "");
}

// The commands and options are French; their first, English names stay
// aliases, so that older scripts give the same files.
TEST_F(Calctext, FrenchNamesAndTheirEnglishAliasesDoTheSame) {
    poser("t.txt", "Bonjour\r\n");
    // The order of the rows matters: the third extracts the f.89t that the first one wrote, and
    // the checks after the loop describe it too. A null sortie means that no file is compared.
    const struct {
        std::vector<std::string> francais, anglais;
        const char *sortie; // the file each writes
    } cas[] = {
        {{"creer", "--dossier", "cours", "--variable", "maths", "t.txt", "f.89t"},
         {"pack", "--folder", "cours", "--name", "maths", "t.txt", "f.89t"},
         "f.89t"},
        {{"creer", "--octets", "t.txt", "o.9xt"}, {"pack", "--bytes", "t.txt", "o.9xt"}, "o.9xt"},
        {{"extraire", "--octets", "f.89t", "u.txt"},
         {"unpack", "--bytes", "f.89t", "u.txt"},
         "u.txt"},
        // A value is never renamed, nor what follows "--".
        {{"creer", "--variable", "--name", "t.txt", "n.89t"},
         {"pack", "--name", "--name", "t.txt", "n.89t"},
         nullptr},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.francais[0]);
        std::string fichiers[2], messages[2];
        int codes[2];
        for (int i = 0; i < 2; ++i) {
            std::vector<std::string> appel = i == 0 ? c.francais : c.anglais;
            // Words with a dot are taken for file names and turned into paths. A folder or
            // variable value added to the table must therefore hold no dot.
            for (std::string &mot : appel)
                if (mot.find('.') != std::string::npos)
                    mot = chemin(mot);
            codes[i] = lancer(appel);
            messages[i] = erreurs.str();
            // Read before the second call, which writes to the same name. The shared name also
            // keeps the path in any message the same for both calls.
            if (c.sortie != nullptr)
                fichiers[i] = lire(c.sortie);
        }
        EXPECT_EQ(codes[0], codes[1]);
        EXPECT_EQ(messages[0], messages[1]);
        EXPECT_EQ(fichiers[0], fichiers[1]);
    }

    for (const char *commande : {"decrire", "info"}) {
        ASSERT_EQ(lancer({commande, chemin("f.89t")}), calctext::Succes) << commande;
        EXPECT_NE(sortie.str().find("Dossier : cours\nVariable : maths\n"), std::string::npos);
    }
    for (const char *aide : {"--aide", "--help"}) {
        ASSERT_EQ(lancer({aide}), calctext::Succes);
        // The English names appear in the help as aliases, as the test above requires, but no
        // usage line is built on them.
        EXPECT_EQ(sortie.str().find("calctext pack"), std::string::npos);
        EXPECT_NE(sortie.str().find("usage : calctext creer [--octets] [--dossier DOSSIER]"),
                  std::string::npos);
    }
}

TEST_F(Calctext, InfoDescribesTheFile) {
    poser("s.txt", "intro\r\n\f#UChapitre#U 1\r\ntexte\r\n\f&CFin\r\n");
    ASSERT_EQ(
        lancer({"pack", "--folder", "cours", "--name", "maths", chemin("s.txt"), chemin("s.9xt")}),
        calctext::Succes);
    ASSERT_EQ(lancer({"info", chemin("s.9xt")}), calctext::Succes) << erreurs.str();
    const std::string texte = sortie.str();
    // Each of the four lines ends in CR LF, which gives 39 characters. The calculator text would
    // take one byte more, 40, but the two form feeds serve as the type byte of their lines in
    // place of a space: 38. The variable's size is again 6 more, 44. Bookmarks are the lines that
    // open with a form feed, listed without their #U and &C marks.
    for (const char *attendu :
         {"Modèle : TI-92 Plus\n", "Dossier : cours\n", "Variable : maths\n",
          // The counts: the text's characters and calculator bytes, and the
          // variable's size in the words of Quillet's status bar.
          "Texte : 39 caractères (une fin de ligne en compte deux), 38 octets sur la "
          "calculatrice\n",
          "Taille de la variable : 44 octets\n", "Somme de contrôle : correcte\n", "Signets : 2\n",
          "  Chapitre 1\n", "  Fin\n"})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << " dans\n" << texte;

    std::string octets = lire("s.9xt");
    octets[92] = static_cast<char>(octets[92] + 1); // a text byte changes, not the checksum
    poser("s.9xt", octets);
    // A wrong checksum is reported and not refused: info still succeeds and describes the file.
    ASSERT_EQ(lancer({"info", chemin("s.9xt")}), calctext::Succes);
    EXPECT_NE(sortie.str().find("Somme de contrôle : incorrecte"), std::string::npos);
}

TEST_F(Calctext, UsageErrors) {
    poser("t.txt", "x");
    // The cases go from no command at all to missing or surplus files, unknown, repeated or
    // valueless options, options of another command, and an output extension that names no model.
    // The a.89t and b.89t files do not exist, yet the answer is Usage and not Refus: the command
    // line is judged before any file is opened.
    const std::vector<std::vector<std::string>> appels = {
        {},
        {"compresser"},
        {"pack", chemin("t.txt")},
        {"pack", chemin("t.txt"), chemin("t.txt2")},
        {"pack", chemin("t.txt"), chemin("sortie.txt")},
        {"pack", "--folder"},
        {"pack", "--couleur", "x", chemin("t.txt"), chemin("t.89t")},
        {"pack", "--name", "a", "--name", "b", chemin("t.txt"), chemin("t.89t")},
        {"unpack", chemin("t.txt")},
        {"unpack", "--folder", "x", chemin("t.txt"), chemin("u.txt")},
        {"pack", "--bytes", "--bytes", chemin("t.txt"), chemin("t.89t")},
        {"info"},
        {"info", chemin("a.89t"), chemin("b.89t")},
        {"info", "--tout", chemin("a.89t")},
        {"info", "--"},
    };
    for (const auto &appel : appels) {
        EXPECT_EQ(lancer(appel), calctext::Usage) << (appel.empty() ? "" : appel[0]);
        EXPECT_NE(erreurs.str().find("usage"), std::string::npos);
    }
    seulement({"t.txt"});
}

TEST_F(Calctext, TheProgramReportsThroughItsExitStatus) {
    poser("t.txt", "x");
    // Runs the built program and gives its exit code, or -1 when the process did not end by
    // exiting. The paths stand in single quotes for the shell, so a test folder with a quote in
    // its path would break the command.
    auto statut = [&](const std::string &arguments) {
        const std::string commande =
            std::string(CALCTEXT_BINAIRE) + " " + arguments + " 2>/dev/null >/dev/null";
        int brut = std::system(commande.c_str());
        return WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
    };
    // Plain numbers and not the calctext names: they fix the values a script sees, so renumbering
    // the constants would fail here.
    EXPECT_EQ(statut("pack '" + chemin("t.txt") + "' '" + chemin("t.89t") + "'"), 0);
    EXPECT_EQ(statut("unpack '" + chemin("t.txt") + "' '" + chemin("u.txt") + "'"), 1);
    EXPECT_EQ(statut("pack"), 2);
}

// A limit below the file's size cuts the result without an error, a limit above it changes
// nothing, and with no limit given these 100 bytes are read whole.
TEST_F(Calctext, AReadStopsAtItsLimit) {
    poser("cent.txt", std::string(100, 'a'));
    EXPECT_EQ(calcfile::lireFichier(chemin("cent.txt"), 10), std::string(10, 'a'));
    EXPECT_EQ(calcfile::lireFichier(chemin("cent.txt"), 1000), std::string(100, 'a'));
    EXPECT_EQ(calcfile::lireFichier(chemin("cent.txt")), std::string(100, 'a'));
}

#ifdef AVEC_APERCU
TEST_F(Calctext, ApercuDrawsTheTextAsAPicture) {
    poser("t.txt", "&CBonjour\r\n&-\r\n");
    poser("t.9xt",
          calcfile::ecrireTI(calcfile::TypeFichier::TI92Plus, {"main", "t", "&CBonjour"}).octets);
    struct Cas {
        std::vector<std::string> options;
        const char *entree;
        QSize taille;
    };
    // The default scale is 1: 252 × 128 for the TI-92 Plus file becomes 756 × 384 at scale 3. An
    // explicit --modele wins over the model of the file, and the options may come in either order.
    for (const Cas &cas : {
             Cas{{}, "t.txt", {172, 100}},                 // plain text: the TI-89
             Cas{{}, "t.9xt", {252, 128}},                 // the file's own model
             Cas{{"--modele", "89"}, "t.9xt", {172, 100}}, // or the one asked
             Cas{{"--echelle", "3", "--modele", "92"}, "t.txt", {756, 384}},
         }) {
        std::vector<std::string> appel{"apercu"};
        appel.insert(appel.end(), cas.options.begin(), cas.options.end());
        appel.push_back(chemin(cas.entree));
        appel.push_back(chemin("sortie.PNG"));
        ASSERT_EQ(lancer(appel), calctext::Succes) << erreurs.str();
        const std::string png = lire("sortie.PNG");
        QImage image = QImage::fromData(reinterpret_cast<const uchar *>(png.data()),
                                        static_cast<int>(png.size()), "PNG");
        // Data that does not decode as PNG gives a null image of size 0 × 0, so this check also
        // catches an unreadable picture.
        EXPECT_EQ(image.size(), cas.taille) << cas.entree;
        EXPECT_TRUE(image.allGray());
    }
}

TEST_F(Calctext, ApercuRefusesWithoutWriting) {
    poser("t.txt", "x");
    poser("abime.89t", std::string("**TI89**\x01\0", 10));
    poser("ancien.png", "image précieuse");
    // Scales 0 and 5 lie just outside the accepted range of 1 to 4, and 2x shows that the whole
    // value must be a number, not only its start. Each bad command line names an existing picture
    // where it has an output, to show that it is left alone.
    for (const std::vector<std::string> &appel : std::vector<std::vector<std::string>>{
             {"apercu", "--modele", "91", chemin("t.txt"), chemin("ancien.png")},
             {"apercu", "--echelle", "0", chemin("t.txt"), chemin("ancien.png")},
             {"apercu", "--echelle", "5", chemin("t.txt"), chemin("ancien.png")},
             {"apercu", "--echelle", "2x", chemin("t.txt"), chemin("ancien.png")},
             {"apercu", "--echelle"},
             {"apercu", chemin("t.txt")},
             {"apercu", chemin("t.txt"), chemin("ancien.jpg")},
         }) {
        EXPECT_EQ(lancer(appel), calctext::Usage) << appel.back();
        EXPECT_NE(erreurs.str().find("usage"), std::string::npos);
    }
    EXPECT_EQ(lancer({"apercu", chemin("absent.txt"), chemin("ancien.png")}), calctext::Refus);
    EXPECT_EQ(lancer({"apercu", chemin("abime.89t"), chemin("ancien.png")}), calctext::Refus);
    EXPECT_EQ(lire("ancien.png"), "image précieuse");
    seulement({"t.txt", "abime.89t", "ancien.png"});
}
#endif

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with this macro, Clang through __has_feature. The latter is tested
// for in a condition of its own, as a preprocessor without it could not parse its call.
constexpr bool SousAsan = true;
#elif defined(__has_feature)
constexpr bool SousAsan = __has_feature(address_sanitizer);
#else
constexpr bool SousAsan = false;
#endif

#ifdef AVEC_APERCU
// The picture is drawn and compressed in bands: what comes out is the whole
// strip's drawing, each pixel enlarged.
TEST_F(Calctext, ApercuInBandsGivesTheWholeDrawing) {
    std::string texte;
    // Every seventh line opens with other marks than the rest, and each carries its number, so
    // that a band drawn twice, skipped or shifted would show in the pixels.
    for (int i = 0; i < 120; ++i)
        texte += (i % 7 == 0 ? "\f#U" : "&C#3") + std::to_string(i) + " ligne #Itexte#I\r\n";
    poser("long.txt", texte);
    ASSERT_EQ(lancer({"apercu", "--echelle", "3", chemin("long.txt"), chemin("long.png")}),
              calctext::Succes)
        << erreurs.str();
    const std::string png = lire("long.png");
    const QImage image = QImage::fromData(reinterpret_cast<const uchar *>(png.data()),
                                          static_cast<int>(png.size()), "PNG");
    apercu::MiseEnPage page;
    // The expected drawing is laid out from the same text through the same reader, then drawn in
    // one piece at scale 1.
    page.composer(calcfile::lireTexteBrut(texte, false, calcfile::Portee::Entiere).texte,
                  apercu::Modele::TI89);
    const QImage attendue = apercu::dessiner(page);
    ASSERT_GT(attendue.height(), 600); // several bands
    ASSERT_EQ(image.size(), attendue.size() * 3);
    // At scale 3, pixel (x, y) comes from (x / 3, y / 3): columns 0 to 2 all show column 0 of the
    // drawing. ASSERT stops at the first difference, where EXPECT could report hundreds of
    // thousands.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), attendue.pixel(x / 3, y / 3)) << x << ", " << y;
}

// The tallest strip a calculator text gives, 32,000 empty lines on the TI-92:
// drawn at a scale whose picture PNG readers take, within 200 MB; refused,
// with the reason, at a scale that passes their limit.
TEST_F(Calctext, ApercuOfTheTallestTextKeepsToLittleMemory) {
    if (SousAsan)
        GTEST_SKIP() << "the address sanitizer reserves more memory than the budget";
    poser("vide.txt", std::string(32000, '\n'));
    poser("ancien.png", "image précieuse");
    // ulimit -v counts in KiB: 204,800 is 200 MiB of address space. exec puts the program in the
    // shell's place, so that its own end is what system reports. Its messages go to a file in the
    // test folder, to be read with lire.
    auto statut = [&](const std::string &arguments) {
        const std::string commande = "ulimit -v 204800; exec " + std::string(CALCTEXT_BINAIRE) +
                                     " " + arguments + " 2>'" + chemin("erreurs") + "' >/dev/null";
        int brut = std::system(commande.c_str());
        return WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
    };
    // 32,000 line ends take 64,001 calculator bytes, which fits, and make 32,001 lines of 8
    // pixels: 256,008. Three times that is 768,024, under the limit of 1,000,000; four times,
    // 1,024,032, is over it.
    EXPECT_EQ(statut("apercu --modele 92 --echelle 3 '" + chemin("vide.txt") + "' '" +
                     chemin("vide.png") + "'"),
              calctext::Succes)
        << lire("erreurs");
    const std::string png = lire("vide.png");
    // The two sizes read below take up bytes 16 to 23 of the file.
    ASSERT_GT(png.size(), 24u);
    // Reads a PNG number, high byte first. The size is taken from the header because decoding the
    // picture would need room for some 580 million pixels. The cast matters: the height 768,024 is
    // 0x0BB818, and its bytes above 0x7F, taken as signed, would overwrite the higher bits.
    auto nombre32 = [&](std::size_t pos) {
        std::uint32_t n = 0;
        for (std::size_t i = pos; i < pos + 4; ++i)
            n = n << 8 | static_cast<unsigned char>(png[i]);
        return n;
    };
    EXPECT_EQ(nombre32(16), 252u * 3); // the header's width and height
    EXPECT_EQ(nombre32(20), 256008u * 3);

    EXPECT_EQ(statut("apercu --modele 92 --echelle 4 '" + chemin("vide.txt") + "' '" +
                     chemin("ancien.png") + "'"),
              calctext::Refus);
    EXPECT_EQ(lire("erreurs"), "calctext : Image trop haute : 1 024 032 lignes de pixels "
                               "(1 000 000 au plus). Une échelle plus petite la réduit. (" +
                                   chemin("vide.txt") + ")\n");
    EXPECT_EQ(lire("ancien.png"), "image précieuse");

    // A text that no calculator holds is not laid out at all.
    poser("long.txt", std::string(100000, '\n'));
    // 100,000 line ends at two bytes each and the first line's type byte make the 200,001 of the
    // message.
    EXPECT_EQ(statut("apercu '" + chemin("long.txt") + "' '" + chemin("ancien.png") + "'"),
              calctext::Refus);
    EXPECT_NE(lire("erreurs").find("Texte trop long pour la calculatrice : 200 001 octets"),
              std::string::npos)
        << lire("erreurs");
    EXPECT_EQ(lire("ancien.png"), "image précieuse");
}
#endif

// The program reads no more of an input than its readers need: a huge file is
// handled within a small memory budget, where loading it whole would fail.
TEST_F(Calctext, AHugeInputIsHandledWithLittleMemory) {
    if (SousAsan)
        GTEST_SKIP() << "the address sanitizer reserves more memory than the budget";
    constexpr std::uintmax_t Enorme = std::uintmax_t{1} << 30; // holes: no disk used
    poser("enorme.txt", "x");
    // Extending a file fills it with zeros, so this is one x followed by a gigabyte of code 0. It
    // is refused as a text well past the reader's bound of 8 MiB.
    fs::resize_file(chemin("enorme.txt"), Enorme);
    poser("enorme.89t",
          calcfile::ecrireTI(calcfile::TypeFichier::TI89, {"main", "untitled", "A\r\nB"}).octets);
    // The valid file keeps its header and text at the start; the zeros after them must neither be
    // loaded nor change the result.
    fs::resize_file(chemin("enorme.89t"), Enorme);
    auto statut = [&](const std::string &arguments) {
        // 262,144 KiB is 256 MiB, a quarter of each input, so a program that loaded an input whole
        // would run out of address space.
        const std::string commande = "ulimit -v 262144; exec " + std::string(CALCTEXT_BINAIRE) +
                                     " " + arguments + " 2>/dev/null >/dev/null";
        int brut = std::system(commande.c_str());
        return WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
    };
    EXPECT_EQ(statut("pack '" + chemin("enorme.txt") + "' '" + chemin("sortie.89t") + "'"),
              calctext::Refus);
    EXPECT_EQ(statut("info '" + chemin("enorme.89t") + "'"), calctext::Succes);
    EXPECT_EQ(statut("unpack '" + chemin("enorme.89t") + "' '" + chemin("retour.txt") + "'"),
              calctext::Succes);
    EXPECT_EQ(lire("retour.txt"), "A\nB");
    // sortie.89t is not in the list: the refused pack left no output.
    seulement({"enorme.txt", "enorme.89t", "retour.txt"});
}

} // namespace
