/*
 * Tests the parts of the link code that need no calculator: turning a text into the bytes a
 * transfer carries and back into a file, choosing a USB cable, and wording the errors. Nothing
 * here opens the link, so there is no double and no lock. USB devices and library error codes are
 * made up as plain values and handed to the functions, which makes the results independent of the
 * machine. Expected data are cut out of files written by calcfile::ecrireTI, so both ways of
 * producing them must agree.
 */
#include "calcfile/codec.h"
#include "lien/cable.h"
#include "lien/erreurs.h"
#include "lien/liaison.h"
#include "lien/usb.h"
#include "lien/variable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using calcfile::TypeFichier;

namespace {

std::string donneesDuFichier(const calcfile::VariableTexte &contenu) {
    const std::string octets = calcfile::ecrireTI(TypeFichier::TI89, contenu).octets;
    // Skips the 86 bytes before the size field and leaves out the 2 after the type byte. For the
    // empty text that is 95 - 88 = 7 bytes.
    return octets.substr(86, octets.size() - 88);
}

TEST(Variable, TheDataAreTheFilesFromItsSizeFieldToTheTypeByte) {
    // The empty text: size 5, cursor 1, one space, end byte, type byte.
    EXPECT_EQ(lien::donneesTexte("").octets, std::string("\x00\x05\x00\x01 \x00\xE0", 7));
    // The length 7 is given above because a literal read as a C string would stop at its first
    // zero byte. Its size field, high byte first, counts what follows it: 2 for the cursor, 1 for
    // the space, 1 for the end byte and 1 for the type byte make 5.
    for (const char *texte : {"A\r\nB",
                              "\x0c"
                              "Signet\r\n#Utexte#U",
                              ""})
        EXPECT_EQ(lien::donneesTexte(texte).octets, donneesDuFichier({"main", "a", texte}));
}

TEST(Variable, TheLinksLimitIs65525CalculatorBytes) {
    // One line-type byte is added before the text.
    const lien::Donnees juste = lien::donneesTexte(std::string(calcfile::MaxTexteLien - 1, 'x'));
    ASSERT_TRUE(juste.ok()) << juste.erreur;
    // The 6 bytes around the text are the size field (2), the cursor (2), the end byte and the
    // type byte. 65 524 characters and the line-type byte make 65 525, hence 65 531 bytes of data;
    // one more character is refused.
    EXPECT_EQ(juste.octets.size(), calcfile::MaxTexteLien + 6);
    const lien::Donnees trop = lien::donneesTexte(std::string(calcfile::MaxTexteLien, 'x'));
    EXPECT_TRUE(trop.octets.empty());
    EXPECT_EQ(trop.erreur, "Texte trop long pour la liaison : 65 526 octets sur la calculatrice, "
                           "la liaison en transmet 65 525 au plus (au-delà, la fin du texte "
                           "serait perdue en chemin).");
}

TEST(Variable, ReceivedDataBecomeTheFileOfTheModelAsked) {
    const calcfile::VariableTexte contenu{"cours", "chap1",
                                          "\x0c"
                                          "Titre\r\nTexte"};
    for (TypeFichier type : {TypeFichier::TI89, TypeFichier::TI92Plus, TypeFichier::TI92}) {
        // The data hold neither folder nor variable name, so these come from the second argument,
        // whose text is left empty. Data cut from a TI-89 file must serve all three models, only
        // the rest of the file depending on the type.
        const calcfile::Ecriture fichier =
            lien::fichierDepuisDonnees(type, {"cours", "chap1", {}}, donneesDuFichier(contenu));
        ASSERT_TRUE(fichier.ok()) << fichier.erreur;
        EXPECT_EQ(fichier.octets, calcfile::ecrireTI(type, contenu).octets);
    }
}

TEST(Variable, DataThatAreNoWholeTextAreRefused) {
    const std::string bonnes = donneesDuFichier({"main", "a", "Texte"});
    std::string autreType = bonnes;
    autreType.back() = '\x2D'; // a string's type byte
    std::string tailleFausse = bonnes;
    // Raises the low byte of the size field. "Texte" gives 2 + 6 + 1 + 1 = 10, so the field now
    // announces 11 bytes where 10 follow.
    tailleFausse[1] = static_cast<char>(tailleFausse[1] + 1);
    // In order: nothing at all, a size field with nothing behind it, a missing type byte, another
    // type, a size that is one too large, and one byte too many. The size must match the length
    // exactly, in both directions.
    const std::string cas[] = {"",
                               std::string("\x00\x01", 2),
                               bonnes.substr(0, bonnes.size() - 1),
                               autreType,
                               tailleFausse,
                               bonnes + "x"};
    for (const std::string &donnees : cas) {
        const calcfile::Ecriture e =
            lien::fichierDepuisDonnees(TypeFichier::TI89, {"main", "a", {}}, donnees);
        EXPECT_EQ(e.erreur, "La calculatrice a envoyé une variable qui n'est pas un texte.");
        EXPECT_TRUE(e.octets.empty());
    }
}

TEST(Cable, NamesGoBothWays) {
    // The round trip would pass with any set of distinct names; the check on "virtuel" below pins
    // one real spelling.
    for (lien::Cable cable : lien::Cables)
        EXPECT_EQ(lien::cableDepuisNom(lien::nomCable(cable)), cable);
    EXPECT_EQ(lien::cableDepuisNom("virtuel"), lien::Cable::Virtuel);
    // Names must match exactly: upper case and a trailing space are refused, not corrected.
    for (const char *faux : {"", "USB", "serie", "auto "})
        EXPECT_FALSE(lien::cableDepuisNom(faux).has_value()) << faux;
}

TEST(Usb, TheCableOfTheKindAndRankAskedIsChosenIfThisAccountMayUseIt) {
    using lien::Cable;
    // The first flag is true for a TI-89 Titanium and false for a SilverLink; the last two say
    // whether this account may read and write the device.
    const lien::PeripheriqueUsb silver{false, "/dev/bus/usb/001/002", true, true};
    const lien::PeripheriqueUsb silverFerme{false, "/dev/bus/usb/001/003", true, false};
    const lien::PeripheriqueUsb titanium{true, "/dev/bus/usb/001/004", true, true};
    struct Cas {
        Cable choix;
        int port;
        std::vector<lien::PeripheriqueUsb> trouves;
        Cable attendu;
        const char *erreur; // start of the message, "" when usable
    };
    // The rank counts devices of the chosen kind only: SilverLink 2 among silver, titanium,
    // silverFerme is silverFerme. A device without access keeps its rank, so SilverLink 1 among
    // silverFerme, silver is an error although the second would work. Auto takes the Titanium when
    // both kinds are there, keeps to it for rank 2 and then reports that number as missing; with
    // no device at all the choice stays Auto.
    const Cas cas[] = {
        {Cable::Auto, 1, {silver, titanium}, Cable::Usb, ""},
        {Cable::Auto, 1, {silver}, Cable::SilverLink, ""},
        {Cable::Auto, 1, {}, Cable::Auto, "Aucun câble de calculatrice n'est branché"},
        {Cable::Auto, 2, {silver, titanium}, Cable::Usb, "Aucune TI-89 Titanium (n° 2)"},
        {Cable::SilverLink, 1, {titanium}, Cable::SilverLink, "Aucun câble SilverLink n'est"},
        {Cable::SilverLink,
         2,
         {silver, titanium, silverFerme},
         Cable::SilverLink,
         "Le câble SilverLink est branché en USB, mais ce compte n'a pas le droit d'écrire "
         "/dev/bus/usb/001/003."},
        {Cable::SilverLink, 1, {silverFerme, silver}, Cable::SilverLink, "Le câble SilverLink"},
        {Cable::SilverLink, 2, {silverFerme, silver}, Cable::SilverLink, ""},
        {Cable::Usb, 1, {silver}, Cable::Usb, "Aucune TI-89 Titanium n'est branchée en USB."},
        {Cable::Usb, 1, {silver, titanium}, Cable::Usb, ""},
    };
    for (const Cas &c : cas) {
        const lien::ChoixUsb choix = lien::choisirUsb(c.choix, c.port, c.trouves);
        EXPECT_EQ(choix.cable, c.attendu) << c.erreur;
        // An empty expected start means that the cable must be usable. It has to be told apart
        // here, since every message begins with an empty string.
        if (*c.erreur == '\0')
            EXPECT_TRUE(choix.ok()) << choix.erreur;
        else
            EXPECT_EQ(choix.erreur.rfind(c.erreur, 0), 0u) << choix.erreur;
    }
}

TEST(Messages, AUsbCableWithoutAccessSaysWhichAccessAndWhatGrantsIt) {
    struct Cas {
        lien::PeripheriqueUsb p;
        const char *debut;
    };
    // One case for each combination of missing rights: both, writing only, reading only. The
    // sentence must name just the right that is missing, and the device's path.
    const Cas cas[] = {
        {{false, "/dev/bus/usb/001/004", false, false},
         "Le câble SilverLink est branché en USB, mais ce compte n'a pas le droit de lire et "
         "d'écrire /dev/bus/usb/001/004."},
        {{true, "/dev/bus/usb/002/007", true, false},
         "La TI-89 Titanium est branchée en USB, mais ce compte n'a pas le droit d'écrire "
         "/dev/bus/usb/002/007."},
        {{true, "/dev/bus/usb/002/007", false, true},
         "La TI-89 Titanium est branchée en USB, mais ce compte n'a pas le droit de lire "
         "/dev/bus/usb/002/007."},
    };
    for (const Cas &c : cas) {
        const std::string message = lien::messageAcces(c.p);
        EXPECT_EQ(message.rfind(c.debut, 0), 0u) << message;
        EXPECT_NE(message.find("règles udev de la bibliothèque de liaison de Debian"),
                  std::string::npos);
    }
}

// Fills in the usual values so that a case names only what matters to it. A codeRefus of -1 means
// that the calculator gave no reason. The last two flags are both bool and easy to swap: annule
// comes before perdue.
lien::Contexte ctx(lien::Operation operation, bool repondu = false, int codeRefus = -1,
                   std::string nom = {}, bool annule = false, bool perdue = false) {
    return {operation, repondu, codeRefus, std::move(nom), annule, perdue};
}

TEST(Messages, TheLibrarysNumbersBecomeFrenchSentences) {
    using lien::Operation;
    struct Cas {
        int code;
        lien::Contexte contexte;
        const char *debut;
    };
    // The same number can give different sentences. Code 4 says "ne répond pas" or "ne répond
    // plus" depending on repondu, and annule overrides both; perdue reports a loss even with code
    // 0. For code 263 the operation decides: a refused text when sending, a missing one when
    // receiving, a refused list when listing. A refusal code gives the reason when there is one,
    // while 353 carries its own. The name arrives in calculator bytes and must come out as UTF-8,
    // and an unknown number such as 9999 is shown as it is.
    const Cas cas[] = {
        {256, ctx(Operation::Envoi), "Transfert annulé."},
        {4, ctx(Operation::Envoi, true, -1, "main\\a", true), "Transfert annulé."},
        {4, ctx(Operation::Envoi), "La calculatrice ne répond pas"},
        {6, ctx(Operation::Liste), "La calculatrice ne répond pas"},
        {4, ctx(Operation::Reception, true), "La calculatrice ne répond plus"},
        {0, ctx(Operation::Envoi, true, -1, "main\\a", false, true),
         "La calculatrice ne répond plus"},
        {350, ctx(Operation::Envoi, true, 3, "main\\a"),
         "La calculatrice a refusé le texte « main\\a » : sa mémoire est pleine."},
        {263, ctx(Operation::Envoi, true, -1, "main\\a"),
         "La calculatrice a refusé le texte « main\\a » : elle n'en a pas donné la raison."},
        {353, ctx(Operation::Envoi, true, -1, "main\\a"),
         "La calculatrice a refusé le texte « main\\a » : une variable de ce nom y est "
         "verrouillée ou archivée."},
        {263, ctx(Operation::Reception, true, 1, "main\\a"),
         "La calculatrice n'a pas de texte « main\\a »."},
        {352, ctx(Operation::Envoi, true, -1, "\xe9t\xe9\\a"),
         "La calculatrice ne peut pas prendre le nom « été\\a »."},
        {263, ctx(Operation::Liste, true, 1),
         "La calculatrice a refusé de donner la liste de ses variables."},
        {50, ctx(Operation::Ouverture), "Aucun câble de calculatrice n'est branché"},
        {33, ctx(Operation::Ouverture), "La liaison d'émulateur n'a pas pu être ouverte"},
        {258, ctx(Operation::Reception, true), "Erreur de transmission"},
        {9999, ctx(Operation::Ouverture), "Erreur de liaison avec la calculatrice (code 9999)."},
    };
    for (const Cas &c : cas) {
        const std::string message = lien::messageErreur(c.code, c.contexte);
        EXPECT_EQ(message.rfind(c.debut, 0), 0u) << c.code << " : " << message;
    }
}

} // namespace
