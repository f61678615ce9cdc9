/*
 * Builds a calculator text file as one byte string and takes such a string apart. Writing lays
 * fixed fields into a zero-filled header, then appends the converted text, its end bytes and the
 * checksum; a Voyage 200 file is made by rewriting the finished TI-92 Plus bytes. Reading first
 * passes through verifierVariableTexte, which proves that the header and the announced data lie
 * inside the buffer, as the byte helpers check no bounds. The checksum is tested apart, by
 * checksumValide, and lireTI reads a file without it.
 */
#include "calcfile/codec.h"

#include "calcfile/conversion.h"

#include <algorithm>
#include <ctime>

namespace calcfile {

namespace {

constexpr std::uint32_t OffsetDonnees = 82; // where the variable entry's data starts

// Going through unsigned char keeps bytes from 0x80 up positive; a signed char would spread its
// sign bit over the sizes and sums built from it.
unsigned char octet(std::string_view octets, std::size_t pos) {
    return static_cast<unsigned char>(octets[pos]);
}

// High byte first, the order of the variable's size and cursor fields: 300 is written 0x01, 0x2C.
void ecrire16Gros(std::string &octets, std::size_t pos, std::size_t valeur) {
    octets[pos] = static_cast<char>((valeur >> 8) & 0xFF);
    octets[pos + 1] = static_cast<char>(valeur & 0xFF);
}

// Low byte first, the order of the header's count, offset and length fields: 300 over 4 bytes is
// 0x2C, 0x01, 0, 0.
void ecrirePetit(std::string &octets, std::size_t pos, std::size_t valeur, std::size_t taille) {
    for (std::size_t i = 0; i < taille; ++i)
        octets[pos + i] = static_cast<char>((valeur >> (8 * i)) & 0xFF);
}

// At most 8 bytes of the name; the rest of the field stays zero.
void ecrireNom(std::string &octets, std::size_t pos, std::string_view nom) {
    const auto utile = nom.substr(0, LongueurNom);
    std::copy(utile.begin(), utile.end(), octets.begin() + static_cast<std::ptrdiff_t>(pos));
}

// The first byte is always part of the name; it ends at the first zero byte
// after it, or with the field.
std::string lireNom(std::string_view octets, std::size_t pos) {
    const auto champ = octets.substr(pos, LongueurNom);
    const auto fin = champ.find('\0', 1);
    return std::string(champ.substr(0, fin));
}

std::size_t tailleVariable(std::string_view octets) {
    return std::size_t{octet(octets, PosTailleVariable)} << 8 |
           octet(octets, PosTailleVariable + 1);
}

} // namespace

Ecriture ecrireTI(TypeFichier type, const VariableTexte &contenu) {
    // ecrireV200 comes back here with TI92Plus, so this branch is not taken twice.
    if (type == TypeFichier::V200) {
        const std::time_t maintenant = std::time(nullptr);
        std::tm heure{};
        localtime_r(&maintenant, &heure);
        return ecrireV200(contenu, dateConversion(heure));
    }
    const auto sig = signature(type);
    if (sig.empty())
        return {{}, "Type de fichier de calculatrice inconnu."};

    // The limit and the sizes below count the converted text, whose length can differ from that of
    // the editor text.
    const std::string calc = versCalculatrice(contenu.texte);
    const std::size_t longueur = calc.size();
    if (longueur > MaxTexteEcrit) {
        return {{},
                "Texte trop long pour un fichier de calculatrice : " + nombre(longueur) +
                    " octets (" + nombre(MaxTexteEcrit) + " au plus)."};
    }
    // The 4 bytes beside the text are the cursor position (2), the 0x00 and the 0xE0. With at most
    // 65531 bytes of text this stays within 65535, the most that the 16-bit field holds.
    const std::size_t taille = longueur + 4;

    std::string octets(TailleEntete, '\0');
    std::copy(sig.begin(), sig.end(), octets.begin() + PosSignature);
    octets[PosSignature + 8] = 0x01; // 0x01, 0x00 after the signature
    ecrireNom(octets, PosDossier, contenu.dossier);
    std::copy(Commentaire.begin(), Commentaire.end(), octets.begin() + PosTexteCommentaire);
    ecrirePetit(octets, PosNbVariables, 1, 2);
    ecrirePetit(octets, PosOffsetDonnees, OffsetDonnees, 4);
    ecrireNom(octets, PosVariable, contenu.variable);
    octets[PosTypeVariable] = static_cast<char>(TypeVariableTexte);
    ecrirePetit(octets, PosLongueurFichier, longueur + TailleHorsTexte, 4);
    octets[PosMarque] = static_cast<char>(0xA5);
    octets[PosMarque + 1] = 0x5A;
    ecrire16Gros(octets, PosTailleVariable, taille);
    ecrire16Gros(octets, PosCurseur, 1);

    const std::uint16_t somme = checksum(calc);
    octets.reserve(longueur + TailleHorsTexte);
    octets += calc;
    octets.push_back('\0');
    octets.push_back(static_cast<char>(0xE0));
    // The checksum goes low byte first, unlike the size field, and checksumValide reads it in that
    // order.
    octets.push_back(static_cast<char>(somme & 0xFF));
    octets.push_back(static_cast<char>(somme >> 8));
    return {std::move(octets), {}};
}

Ecriture ecrireV200(const VariableTexte &contenu, std::string_view dateHeure) {
    Ecriture ecriture = ecrireTI(TypeFichier::TI92Plus, contenu);
    if (ecriture.ok())
        ecriture.octets = *versV200(ecriture.octets, dateHeure); // a whole file: never refused
    return ecriture;
}

std::string verifierVariableTexte(std::string_view octets) {
    // This test comes first because the fields below are read at fixed offsets inside the header.
    if (octets.size() < TailleEntete) {
        return "Fichier trop court pour un fichier de calculatrice : " + nombre(octets.size()) +
               " octets.";
    }
    const unsigned entrees = octet(octets, PosNbVariables) | octet(octets, PosNbVariables + 1) << 8;
    if (entrees != 1 || octet(octets, PosTypeVariable) != TypeVariableTexte)
        return std::string(PasUnTexte);
    const std::size_t taille = tailleVariable(octets);
    if (taille < MinTailleLue) {
        return "Taille de variable incorrecte : " + nombre(taille) + " octets (" +
               nombre(MinTailleLue) + " au moins).";
    }
    // The size counts the data from the cursor position to the 0xE0 byte.
    if (octets.size() < PosCurseur + taille) {
        return "Fichier tronqué : variable de " + nombre(taille) + " octets annoncée, " +
               nombre(octets.size() - PosCurseur) + " présents.";
    }
    return {};
}

Lecture lireTI(std::string_view octets) {
    Lecture lecture;
    lecture.erreur = verifierVariableTexte(octets);
    if (!lecture.ok())
        return lecture;
    // Takes off the cursor, 0x00 and 0xE0 bytes: a size of 7 leaves 3 characters. The check above
    // guarantees at least 4, so the subtraction cannot wrap round.
    const std::size_t longueur = tailleVariable(octets) - 4;
    lecture.contenu.dossier = lireNom(octets, PosDossier);
    lecture.contenu.variable = lireNom(octets, PosVariable);
    TexteDecode decode = decoderTexte(octets.substr(PosTexte, longueur));
    lecture.zerosOtes = decode.zerosOtes;
    lecture.finsDeLigne = decode.finsDeLigne;
    lecture.contenu.texte = std::move(decode.texte);
    return lecture;
}

bool checksumValide(std::string_view octets) {
    // The size field sits just before the cursor position, so this length is enough to read it.
    if (octets.size() < PosCurseur)
        return false;
    const std::size_t finDonnees = PosCurseur + tailleVariable(octets);
    if (octets.size() < finDonnees + 2)
        return false;
    unsigned somme = 0;
    // The sum starts at the two size bytes, which the size itself does not count, and stops before
    // the checksum.
    for (std::size_t pos = PosTailleVariable; pos < finDonnees; ++pos)
        somme += octet(octets, pos);
    const unsigned stocke = octet(octets, finDonnees) | unsigned{octet(octets, finDonnees + 1)}
                                                            << 8;
    // Only the low 16 bits are stored: a sum of 0x12345 matches a stored 0x2345.
    return (somme & 0xFFFF) == stocke;
}

} // namespace calcfile
