// Arbitrary bytes as a calculator file: lireTI, lireGroupe, checksumValide and
// the typing must never read out of bounds, and a file that lireTI accepts,
// written again by ecrireTI, must read back to the same content.

#include "calcfile/codec.h"
#include "calcfile/groupe.h"
#include "verifier.h"

#include <cstdint>
#include <string>

using namespace calcfile;

namespace {

void verifierTypage(std::string_view octets) {
    const auto type = typeParSignature(octets);
    VERIFIER(type == TypeFichier::TI89 || type == TypeFichier::TI92Plus ||
             type == TypeFichier::TI92 || type == TypeFichier::Texte);
    VERIFIER(estCalculatrice(type) == (type != TypeFichier::Texte));
    if (type != TypeFichier::Texte)
        VERIFIER(octets.substr(0, 8) == signature(type));

    // The same bytes as a file name.
    const auto ext = extension(octets);
    VERIFIER(ext.find('.') == std::string::npos);
    VERIFIER(ext.size() < octets.size() || ext.empty());
    if (typeParExtension(octets) != TypeFichier::Inconnu)
        VERIFIER(ext.size() == 3);
}

void verifierRelecture(std::string_view octets) {
    const bool valide = checksumValide(octets);
    const auto lecture = lireTI(octets);
    if (!lecture.ok()) {
        VERIFIER(lecture.contenu.texte.empty());
        return;
    }
    const std::size_t tailleVariable =
        static_cast<unsigned char>(octets[PosTailleVariable]) * 256u +
        static_cast<unsigned char>(octets[PosTailleVariable + 1]);
    VERIFIER(tailleVariable >= MinTailleLue && tailleVariable <= MaxTailleLue);
    VERIFIER(octets.size() >= PosCurseur + tailleVariable);
    VERIFIER(verifierVariableTexte(octets).empty());
    VERIFIER(!lecture.contenu.dossier.empty() && lecture.contenu.dossier.size() <= LongueurNom);
    VERIFIER(!lecture.contenu.variable.empty() && lecture.contenu.variable.size() <= LongueurNom);
    VERIFIER(lecture.contenu.texte.find('\0') == std::string::npos);
    // Every lone CR and LF became a line break as it was read.
    VERIFIER(fuzz::finsDeLigneAppariees(lecture.contenu.texte));

    auto type = typeParSignature(octets);
    if (type == TypeFichier::Texte)
        type = TypeFichier::TI89;
    // The writer may make the text one byte longer (a final bare CR gets its
    // line-type byte), which can take it past what a file holds.
    const auto ecriture = ecrireTI(type, lecture.contenu);
    VERIFIER(ecriture.ok() == tientDansFichier(lecture.contenu.texte));
    if (!ecriture.ok())
        return;
    VERIFIER(checksumValide(ecriture.octets));
    VERIFIER(typeParSignature(ecriture.octets) == type);

    // Whatever the writer writes, the reader reads.
    const auto relecture = lireTI(ecriture.octets);
    VERIFIER(relecture.ok());
    VERIFIER(relecture.zerosOtes == 0);
    VERIFIER(relecture.contenu.dossier == lecture.contenu.dossier);
    VERIFIER(relecture.contenu.variable == lecture.contenu.variable);
    // The text saved reopens the same.
    VERIFIER(relecture.contenu.texte == lecture.contenu.texte);
    VERIFIER(relecture.finsDeLigne == 0);

    // A file that is exactly what the writer makes has a valid checksum.
    if (ecriture.octets == octets)
        VERIFIER(valide);
}

// The same bytes as a group file: every text has its checksum verdict, and
// the texts written again as a group read back with sound checksums.
void verifierGroupe(std::string_view octets) {
    const LectureGroupe lecture = lireGroupe(octets);
    VERIFIER(lecture.sommesCorrectes.size() == lecture.textes.size());
    if (!lecture.ok() || lecture.textes.empty())
        return;
    const Ecriture ecriture = ecrireGroupe(TypeFichier::TI89, lecture.textes);
    if (!ecriture.ok())
        return;
    const LectureGroupe relecture = lireGroupe(ecriture.octets);
    VERIFIER(relecture.ok());
    for (const bool correcte : relecture.sommesCorrectes)
        VERIFIER(correcte);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille) {
    const std::string_view octets(reinterpret_cast<const char *>(donnees), taille);
    verifierTypage(octets);
    verifierRelecture(octets);
    verifierGroupe(octets);
    return 0;
}
