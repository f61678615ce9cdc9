/*
 * Builds and reads calculator files whose entry table lists folders and texts. Writing converts
 * the texts first, works out where each block of data will fall, then appends header, table,
 * length, mark and data in that order, so the offset sums and the bytes appended must agree.
 * Reading walks the table in order, carries the current folder from entry to entry and follows
 * each text's offset to its data. Table numbers go low byte first, the size field in the data high
 * byte first.
 */
#include "calcfile/groupe.h"

#include "charset/display.h"

#include <algorithm>

namespace calcfile {

namespace {

constexpr std::size_t PosTable = 60;     // the entry table
constexpr std::size_t TailleEntree = 16; // offset, name, type, attribute, count
constexpr std::uint8_t TypeDossier = 0x1F;

// Appends the low `taille` bytes of `valeur`, lowest first: 300 on two bytes gives 0x2C 0x01.
void ecrirePetit(std::string &octets, std::size_t valeur, std::size_t taille) {
    for (std::size_t i = 0; i < taille; ++i)
        octets.push_back(static_cast<char>((valeur >> (8 * i)) & 0xFF));
}

void ecrireNom(std::string &octets, std::string_view nom) {
    // A longer name is cut and a shorter one filled with zeros, so every entry keeps its 16 bytes;
    // a name of full length has no zero after it.
    std::string champ(nom.substr(0, LongueurNom));
    champ.resize(LongueurNom, '\0');
    octets += champ;
}

// A run of consecutive texts that share a folder.
struct Dossier {
    // A view into the caller's vector, valid only while the texts given to ecrireGroupe live.
    std::string_view nom;
    std::size_t premier;
    std::size_t nombre;
};

} // namespace

std::string_view extensionGroupe(TypeFichier type) {
    switch (type) {
    case TypeFichier::TI89:
        return "89g";
    case TypeFichier::TI92Plus:
        return "9xg";
    case TypeFichier::TI92:
        return "92g";
    default:
        // V200 ends here too, which is why planifierParties passes its type through typeGroupe
        // first.
        return {};
    }
}

Ecriture ecrireGroupe(TypeFichier type, const std::vector<VariableTexte> &textes) {
    const auto sig = signature(type);
    if (sig.empty())
        return {{}, "Type de fichier de calculatrice inconnu."};
    if (textes.empty())
        return {{}, "Aucun texte à grouper."};

    std::vector<std::string> donnees; // each variable's calculator text
    donnees.reserve(textes.size());
    for (const VariableTexte &texte : textes) {
        donnees.push_back(versCalculatrice(texte.texte));
        // The limit applies to the converted text, the one the two-byte size field counts, and is
        // checked before any byte is laid out.
        if (donnees.back().size() > MaxTexteEcrit) {
            return {{},
                    "Texte trop long pour un fichier de calculatrice : " +
                        nombre(donnees.back().size()) + " octets (" + nombre(MaxTexteEcrit) +
                        " au plus)."};
        }
    }
    std::vector<Dossier> dossiers;
    for (std::size_t i = 0; i < textes.size(); ++i) {
        // Only the last run is compared, so the order of the texts is kept: folders a, a, b, a
        // give three runs of 2, 1 and 1, and a gets two entries.
        if (dossiers.empty() || dossiers.back().nom != textes[i].dossier)
            dossiers.push_back({textes[i].dossier, i, 0});
        ++dossiers.back().nombre;
    }

    const std::size_t entrees = dossiers.size() + textes.size();
    // Offset of the first block of data: two texts in one folder make three entries, so 60 + 48 +
    // 6 = 114.
    std::size_t position = PosTable + entrees * TailleEntree + 4 + 2; // table, length, mark
    std::string octets(sig);
    octets.push_back(0x01);
    octets.push_back(0x00);
    ecrireNom(octets, textes.front().dossier);
    std::string commentaire(PosTexteCommentaire - PosCommentaire, '\0');
    commentaire += Commentaire;
    // Pads or cuts the field to its fixed width, so that the count that follows lands at
    // PosNbVariables whatever the length of Commentaire.
    commentaire.resize(PosNbVariables - PosCommentaire, '\0');
    octets += commentaire;
    ecrirePetit(octets, entrees, 2);

    for (const Dossier &dossier : dossiers) {
        // A folder has no data of its own: its entry repeats the offset of its first text.
        ecrirePetit(octets, position, 4);
        ecrireNom(octets, dossier.nom);
        octets.push_back(static_cast<char>(TypeDossier));
        octets.push_back(0x00);
        ecrirePetit(octets, dossier.nombre, 2);
        for (std::size_t i = dossier.premier; i < dossier.premier + dossier.nombre; ++i) {
            // `position` then moves past the whole block: a text of 10 bytes takes 22, so after
            // 114 the next starts at 136.
            ecrirePetit(octets, position, 4);
            ecrireNom(octets, textes[i].variable);
            octets.push_back(static_cast<char>(TypeVariableTexte));
            octets.push_back(0x00);
            ecrirePetit(octets, 0, 2);
            // Four zero bytes, size, cursor, text, 0x00, 0xE0, checksum.
            position += 4 + 2 + 2 + donnees[i].size() + 2 + 2;
        }
    }
    // Every block has been counted by now, so `position` is the length of the whole file.
    ecrirePetit(octets, position, 4);
    octets.push_back(static_cast<char>(0xA5));
    octets.push_back(0x5A);

    octets.reserve(position);
    for (const std::string &calc : donnees) {
        // Counts the cursor, the text and the two closing bytes, but neither itself nor the
        // checksum: 10 bytes of text give 14, written 0x00 0x0E.
        const std::size_t taille = calc.size() + 4;
        ecrirePetit(octets, 0, 4);
        octets.push_back(static_cast<char>(taille >> 8));
        octets.push_back(static_cast<char>(taille & 0xFF));
        octets.push_back(0x00);
        octets.push_back(0x01);
        octets += calc;
        octets.push_back('\0');
        octets.push_back(static_cast<char>(0xE0));
        const std::uint16_t somme = checksum(calc);
        // Low byte first, unlike the size field; lireGroupe compares it in this order.
        octets.push_back(static_cast<char>(somme & 0xFF));
        octets.push_back(static_cast<char>(somme >> 8));
    }
    return {std::move(octets), {}};
}

bool estGroupe(std::string_view octets) {
    if (octets.size() < PosNbVariables + 2)
        return false;
    const unsigned entrees = static_cast<unsigned char>(octets[PosNbVariables]) |
                             static_cast<unsigned char>(octets[PosNbVariables + 1]) << 8;
    // ecrireGroupe writes at least one folder and one text, so even its smallest group counts 2.
    return entrees > 1;
}

LectureGroupe lireGroupe(std::string_view octets) {
    LectureGroupe lecture;
    auto octet = [&](std::size_t pos) { return static_cast<unsigned char>(octets[pos]); };
    auto nom = [&](std::size_t pos) {
        const std::string_view champ = octets.substr(pos, LongueurNom);
        // The search starts at 1, so a first byte of zero stays in the name and the result is
        // never empty; with no zero found, the whole field is the name.
        return std::string(champ.substr(0, champ.find('\0', 1)));
    };
    // The fixed header must be whole before the count and the folder name are read from it.
    if (octets.size() < PosTable) {
        lecture.erreur =
            "Fichier trop court pour un fichier de calculatrice : " + nombre(octets.size()) +
            " octets.";
        return lecture;
    }
    const std::size_t entrees = octet(PosNbVariables) | std::size_t{octet(PosNbVariables + 1)} << 8;
    // The count is at most 65535, so this sum stays near one million and cannot overflow.
    if (octets.size() < PosTable + entrees * TailleEntree) {
        lecture.erreur = "Fichier tronqué : table de " + nombre(entrees) + " entrées annoncée.";
        return lecture;
    }
    std::string dossier = nom(PosDossier);
    for (std::size_t i = 0; i < entrees; ++i) {
        const std::size_t entree = PosTable + i * TailleEntree;
        const std::size_t position = octet(entree) | std::size_t{octet(entree + 1)} << 8 |
                                     std::size_t{octet(entree + 2)} << 16 |
                                     std::size_t{octet(entree + 3)} << 24;
        const std::string variable = nom(entree + 4);
        const std::uint8_t type = octet(entree + 12);
        if (type == TypeDossier) {
            // Holds until the next folder entry; the number of texts the entry announces is not
            // used.
            dossier = variable;
            continue;
        }
        if (type != TypeVariableTexte) {
            // A refusal gives no partial list: the texts already read are dropped with their
            // checksum results.
            lecture.textes.clear();
            lecture.sommesCorrectes.clear();
            lecture.erreur = "Ce fichier de calculatrice contient une variable qui n'est pas un "
                             "texte : " +
                             charset::versUtf8(variable) + ".";
            return lecture;
        }
        // Four zero bytes, then the size field and what it counts.
        const std::size_t donnees = position + 4;
        // The order of the tests matters: the offset is compared first so that the subtraction
        // cannot wrap, then six bytes must remain before the size field is read, and only then is
        // the size compared with what is left. In a file of 100 bytes, an offset of 96 leaves 4
        // and is refused.
        if (position > octets.size() || octets.size() - position < 4 + 2 ||
            (std::size_t{octet(donnees)} << 8 | octet(donnees + 1)) < MinTailleLue ||
            octets.size() - donnees - 2 < (std::size_t{octet(donnees)} << 8 | octet(donnees + 1))) {
            lecture.textes.clear();
            lecture.sommesCorrectes.clear();
            lecture.erreur = "Fichier tronqué : les données de la variable " +
                             charset::versUtf8(variable) + " n'y sont pas.";
            return lecture;
        }
        const std::size_t taille = std::size_t{octet(donnees)} << 8 | octet(donnees + 1);
        // The checksum covers the size field and what it counts.
        const std::size_t finDonnees = donnees + 2 + taille;
        unsigned somme = 0;
        for (std::size_t pos = donnees; pos < finDonnees; ++pos)
            somme += octet(pos);
        // A wrong or absent checksum is recorded, not refused. Pushed once for each text, so both
        // vectors keep the same indexes.
        lecture.sommesCorrectes.push_back(
            octets.size() >= finDonnees + 2 &&
            (somme & 0xFFFF) == (octet(finDonnees) | unsigned{octet(finDonnees + 1)} << 8));
        // Skips the size and the cursor, and leaves out the two closing bytes: a size of 14 gives
        // 10 bytes of text.
        std::string texte = versEditeur(octets.substr(donnees + 4, taille - 4));
        lecture.zerosOtes += std::erase(texte, '\0');
        lecture.textes.push_back({dossier, variable, std::move(texte)});
    }
    return lecture;
}

} // namespace calcfile
