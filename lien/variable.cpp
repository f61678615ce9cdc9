/*
 * Converts between a text variable and the bytes the link carries, using calcfile's file format as
 * the middle step. For sending, refusEnvoi() screens names and length, and donneesTexte() writes a
 * complete file and cuts the data out of it. For receiving, fichierDepuisDonnees() does the
 * reverse: it puts a header and a checksum around the data, then checks the result before handing
 * it over.
 */
#include "lien/variable.h"

#include "calcfile/format.h"
#include "calcfile/names.h"
#include "charset/display.h"

namespace lien {

namespace {

// The data start where the file's size field is.
constexpr std::size_t DebutDonnees = calcfile::PosTailleVariable;

} // namespace

std::string nomLisible(std::string_view dossier, std::string_view variable) {
    return charset::versUtf8(dossier) + "\\" + charset::versUtf8(variable);
}

std::string refusEnvoi(const calcfile::VariableTexte &contenu) {
    if (std::string verdict = calcfile::verifNom(contenu.dossier); !verdict.empty())
        return calcfile::phraseNom(verdict, false);
    if (std::string verdict = calcfile::verifNom(contenu.variable); !verdict.empty())
        return calcfile::phraseNom(verdict, true);
    // The length is tested here so that a text that fits is not encoded just to be checked; for
    // one that is too long, donneesTexte() stops at the same test and only supplies the sentence.
    if (calcfile::tailleCalculatrice(contenu.texte) > calcfile::MaxTexteLien)
        return donneesTexte(contenu.texte).erreur;
    return {};
}

Donnees donneesTexte(std::string_view texte) {
    const std::size_t longueur = calcfile::tailleCalculatrice(texte);
    if (longueur > calcfile::MaxTexteLien) {
        return {{},
                "Texte trop long pour la liaison : " + calcfile::nombre(longueur) +
                    " octets sur la calculatrice, la liaison en transmet " +
                    calcfile::nombre(calcfile::MaxTexteLien) +
                    " au plus (au-delà, la fin du texte serait perdue en chemin)."};
    }
    // Folder and variable names are no part of the data.
    calcfile::Ecriture fichier =
        calcfile::ecrireTI(calcfile::TypeFichier::TI89, {"main", "texte", std::string(texte)});
    if (!fichier.ok())
        return {{}, fichier.erreur};
    // With the data starting at 86, a 100-byte file gives fin = 98 and 12 bytes of data, offsets
    // 86 to 97.
    const std::size_t fin = fichier.octets.size() - 2; // the checksum stays behind
    return {fichier.octets.substr(DebutDonnees, fin - DebutDonnees), {}};
}

calcfile::Ecriture fichierDepuisDonnees(calcfile::TypeFichier type,
                                        const calcfile::VariableTexte &noms,
                                        std::string_view donnees) {
    // Writing an empty text yields a header with the right type and names, and any refusal of them
    // comes back from here.
    const calcfile::Ecriture vide = calcfile::ecrireTI(type, {noms.dossier, noms.variable, ""});
    if (!vide.ok())
        return vide;
    // The size field does not count its own two bytes, hence the + 2. Passing this test also makes
    // the reads of the first two and last two bytes below valid.
    if (donnees.size() < calcfile::MinTailleLue + 2 ||
        donnees.size() > calcfile::MaxTailleLue + 2) {
        return {{}, "La calculatrice a envoyé une variable qui n'est pas un texte."};
    }
    std::string octets = vide.octets.substr(0, DebutDonnees);
    octets.append(donnees);
    std::uint32_t somme = 0;
    for (unsigned char c : donnees)
        somme += c;
    // The sum covers the size field too and is kept modulo 65536, low byte first: 0x1234 is stored
    // as 34 12.
    octets.push_back(static_cast<char>(somme & 0xFF));
    octets.push_back(static_cast<char>((somme >> 8) & 0xFF));
    // The copied header still holds the empty file's length. Measured after the checksum is
    // appended, the new one goes in low byte first: 300 becomes 2C 01 00 00.
    const std::size_t longueur = octets.size();
    for (std::size_t i = 0; i < 4; ++i)
        octets[calcfile::PosLongueurFichier + i] = static_cast<char>((longueur >> (8 * i)) & 0xFF);
    // The variable must be a whole text: its size field covers exactly what
    // came, and it ends with the text's end byte and type byte.
    const std::size_t taille = std::size_t{static_cast<unsigned char>(donnees[0])} << 8 |
                               static_cast<unsigned char>(donnees[1]);
    // Unlike the fields above, the size is high byte first: 01 2C means 300, so exactly 302 bytes
    // must have come.
    if (taille + 2 != donnees.size() || !calcfile::verifierVariableTexte(octets).empty() ||
        static_cast<unsigned char>(donnees.back()) != 0xE0 || donnees[donnees.size() - 2] != '\0') {
        return {{}, "La calculatrice a envoyé une variable qui n'est pas un texte."};
    }
    return {std::move(octets), {}};
}

} // namespace lien
