/*
 * Turns TI-92 Plus files into Voyage 200 files and back by overwriting header bytes in a copy of
 * the source. The rewriting functions check only the length, so a caller that needs a real text
 * variable of the right kind must call verifierSource first. The rest prepares what goes with a
 * conversion: the date text, the new file name and the first word of a command line.
 */
#include "conversion.h"

#include "codec.h"
#include "format.h"

#include <cstdio>

namespace calcfile {

namespace {

constexpr std::size_t PosLettreModele = 6;         // "P" of "**TI92P*"
constexpr std::size_t PosDateConversion = 34;      // after "TextObject file "
constexpr std::size_t LongueurDateConversion = 15; // "dd/mm/yy, hh:mm"
constexpr std::size_t FinCommentaireConverti = 49; // first byte left as it was
constexpr std::string_view EnteteV200 = "TextObject file ";

// The fields must touch: 18 + 16 = 34 for the date, and 34 + 15 = 49 for the first byte kept. A
// change to one constant that breaks this stops the build.
static_assert(PosCommentaire + EnteteV200.size() == PosDateConversion);
static_assert(PosDateConversion + LongueurDateConversion == FinCommentaireConverti);
static_assert(TailleMinConversion == TailleHorsTexte);
static_assert(TailleMaxConversion == TailleHorsTexte + MaxTexteEcrit);

// Two digits of a value, whatever its sign or size.
unsigned deuxChiffres(int valeur) {
    // The remainder takes the sign of the value, so -1 gives -1 and then 99, while 2024 gives 24.
    const int reste = valeur % 100;
    return static_cast<unsigned>(reste < 0 ? reste + 100 : reste);
}

// Writes `texte` over `octets` from `position`, cut or padded with spaces to
// `longueur` bytes.
void ecrireChamp(std::string &octets, std::size_t position, std::string_view texte,
                 std::size_t longueur) {
    std::string champ(texte.substr(0, longueur));
    // The field keeps its exact length whatever the text, so nothing after it in the file moves.
    champ.resize(longueur, ' ');
    octets.replace(position, longueur, champ);
}

std::string remplacerExtension(std::string_view nom, std::string_view extension) {
    if (nom.empty())
        return {};
    const std::size_t barre = nom.rfind('/');
    const std::size_t debutFichier = barre == std::string_view::npos ? 0 : barre + 1;
    const std::size_t point = nom.rfind('.');
    std::string resultat(nom);
    // A dot before the last slash belongs to a folder: "a.b/jeu" becomes "a.b/jeu.v2t", while
    // "a/jeu.9xt" is cut after its dot and becomes "a/jeu.v2t".
    if (point == std::string_view::npos || point < debutFichier)
        resultat += '.';
    else
        resultat.resize(point + 1);
    resultat += extension;
    return resultat;
}

std::string_view sansEspacesAuxBouts(std::string_view texte) {
    const std::size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string_view::npos)
        return {};
    const std::size_t fin = texte.find_last_not_of(' ');
    return texte.substr(debut, fin - debut + 1);
}

std::string_view nomModele(ModeleSource modele) {
    return modele == ModeleSource::TI92Plus ? "TI-92 Plus" : "Voyage 200";
}

// The size field: the bytes from the cursor position to the 0xE0 byte.
std::size_t tailleVariable(std::string_view octets) {
    // The caller must have checked that the header is whole, as these offsets are read without a
    // test.
    return std::size_t{static_cast<unsigned char>(octets[PosTailleVariable])} << 8 |
           static_cast<unsigned char>(octets[PosTailleVariable + 1]);
}

} // namespace

std::string verifierSource(std::string_view octets, ModeleSource modele) {
    // The model only changes the wording of the refusals; both models pass the same tests, since
    // they share a signature.
    const std::string attendu(nomModele(modele));
    switch (typeParSignature(octets)) {
    case TypeFichier::TI92Plus:
        break;
    case TypeFichier::TI89:
        return "Ce fichier est un fichier TI-89, pas un fichier " + attendu + ".";
    case TypeFichier::TI92:
        return "Ce fichier est un fichier TI-92, pas un fichier " + attendu + ".";
    default:
        return "Ce fichier n'est pas un fichier " + attendu + " : il ne commence pas par « " +
               std::string(signature(TypeFichier::TI92Plus)) + " ».";
    }
    // This must precede the checksum test, which reads the size field and needs the header to be
    // complete.
    if (std::string raison = verifierVariableTexte(octets); !raison.empty())
        return raison;
    // The checksum closes the file: a file cut inside it is incomplete even
    // though the text itself is whole.
    if (octets.size() < PosCurseur + tailleVariable(octets) + 2)
        return "Fichier tronqué : la somme de contrôle qui termine le fichier manque.";
    return {};
}

std::string dateConversion(const std::tm &heureLocale) {
    char texte[64];
    // tm_mon counts from 0 and tm_year from 1900. Each value is brought below 100 first, so the
    // text has exactly 15 characters: 5 March 2024 at 9:07 gives "05/03/24, 09:07".
    std::snprintf(texte, sizeof texte, "%02u/%02u/%02u, %02u:%02u",
                  deuxChiffres(heureLocale.tm_mday), deuxChiffres(heureLocale.tm_mon + 1),
                  deuxChiffres(heureLocale.tm_year + 1900), deuxChiffres(heureLocale.tm_hour),
                  deuxChiffres(heureLocale.tm_min));
    return texte;
}

std::optional<std::string> versV200(std::string_view source, std::string_view dateHeure) {
    // The minimum length puts every offset written below inside the copy.
    if (source.size() < TailleMinConversion)
        return std::nullopt;
    std::string cible(source);
    cible[PosLettreModele] = 'P';
    ecrireChamp(cible, PosCommentaire, EnteteV200, EnteteV200.size());
    ecrireChamp(cible, PosDateConversion, dateHeure, LongueurDateConversion);
    return cible;
}

std::optional<std::string> versTI92(std::string_view source) {
    if (source.size() < TailleMinConversion)
        return std::nullopt;
    std::string cible(source);
    // An empty text is padded to the full field, 49 - 18 = 31 spaces, which wipes the title and
    // the date together.
    ecrireChamp(cible, PosCommentaire, {}, FinCommentaireConverti - PosCommentaire);
    return cible;
}

std::string nomV200(std::string_view nom) {
    return remplacerExtension(nom, "v2t");
}

std::string nomTI92(std::string_view nom) {
    return remplacerExtension(nom, "9xt");
}

std::string premierMot(std::string_view ligne) {
    // Searching from the second character lets one leading space pass: " abc def" is cut after
    // "abc", then trimmed to "abc".
    const std::size_t espace = ligne.empty() ? std::string_view::npos : ligne.find(' ', 1);
    if (espace != std::string_view::npos)
        ligne = ligne.substr(0, espace + 1);
    return std::string(sansEspacesAuxBouts(ligne));
}

} // namespace calcfile
