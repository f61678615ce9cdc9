// Arbitrary editor text and names: ecrireTI writes a file of the announced
// layout with a valid checksum, lireTI reads every one back, and the size that the
// status bar shows matches the file's size field.

#include "calcfile/codec.h"
#include "verifier.h"

#include <cstdint>

using namespace calcfile;

namespace {

// What a name field gives back: at most 8 bytes, cut at the first zero after
// the first byte, and one zero byte for an empty name.
std::string nomRelu(std::string_view nom) {
    std::string champ(nom.substr(0, LongueurNom));
    champ.resize(LongueurNom, '\0');
    return champ.substr(0, champ.find('\0', 1));
}

// Whether every code 12 of the text begins a line.
bool signetsEnDebutDeLigne(std::string_view texte) {
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '\f' && i > 0 && texte[i - 1] != '\n')
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille) {
    std::string_view octets(reinterpret_cast<const char *>(donnees), taille);
    if (octets.size() < 3)
        return 0;
    // First byte: model; then two length bytes for the names.
    const TypeFichier types[] = {TypeFichier::TI89, TypeFichier::TI92Plus, TypeFichier::TI92};
    const auto type = types[static_cast<unsigned char>(octets[0]) % 3];
    const std::size_t longueurDossier = static_cast<unsigned char>(octets[1]) % 12;
    const std::size_t longueurVariable = static_cast<unsigned char>(octets[2]) % 12;
    octets.remove_prefix(3);
    VariableTexte contenu;
    contenu.dossier = std::string(octets.substr(0, longueurDossier));
    octets.remove_prefix(contenu.dossier.size());
    contenu.variable = std::string(octets.substr(0, longueurVariable));
    octets.remove_prefix(contenu.variable.size());
    contenu.texte = std::string(octets);

    const auto ecriture = ecrireTI(type, contenu);
    const std::size_t longueur = versCalculatrice(contenu.texte).size();
    VERIFIER(ecriture.ok() == (longueur <= MaxTexteEcrit));
    if (!ecriture.ok()) {
        VERIFIER(ecriture.octets.empty());
        return 0;
    }
    const auto &fichier = ecriture.octets;
    VERIFIER(fichier.size() == longueur + TailleHorsTexte);
    VERIFIER(checksumValide(fichier));
    VERIFIER(typeParSignature(fichier) == type);
    const std::size_t tailleVariable =
        static_cast<unsigned char>(fichier[PosTailleVariable]) * 256u +
        static_cast<unsigned char>(fichier[PosTailleVariable + 1]);
    VERIFIER(tailleVariable == longueur + 4);
    if (signetsEnDebutDeLigne(contenu.texte) && fuzz::finsDeLigneAppariees(contenu.texte))
        VERIFIER(tailleSurTI(contenu.texte) == tailleVariable + 2);

    VERIFIER(tailleCalculatrice(contenu.texte) == longueur);

    // Every file written reads back; code 0 is left out of the text read.
    const auto lecture = lireTI(fichier);
    VERIFIER(lecture.ok());
    VERIFIER(lecture.contenu.dossier == nomRelu(contenu.dossier));
    VERIFIER(lecture.contenu.variable == nomRelu(contenu.variable));
    if (fuzz::finsDeLigneAppariees(contenu.texte)) {
        std::string attendu = contenu.texte;
        VERIFIER(lecture.zerosOtes == std::erase(attendu, '\0'));
        VERIFIER(lecture.contenu.texte == attendu);
    }
    return 0;
}
