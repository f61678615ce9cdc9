#pragma once
// The viewer's markup vocabulary: line tags ("&" + letter), style tags
// ("#" + letter) and the bookmark marker (code 12 at a line start), the tag
// toolbar's table, the default title styles and tag colours.
// Texts shown to the user (captions, descriptions, tooltips) are UTF-8; tag
// and style texts are calculator codes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace markup {

// Kind index of a mark; also the key of its colour.
enum class Genre : int { Style = 0, Ligne = 1, Signet = 2 };

constexpr char Signet = 12;
constexpr std::string_view LettresLigne = "LCR\\,;.EP-=";
constexpr std::string_view LettresStyle = "UVINSEW123";

bool estLettreLigne(char c);
bool estLettreStyle(char c);

// One button of the tag toolbar: key, description, tooltip, the text it
// inserts, how many of that text's last characters go after the selection,
// and the kind whose colour the inserted characters get.
struct BoutonBalise {
    std::string_view cle;
    std::string_view description;
    std::string_view infobulle;
    std::string_view texte;
    int fermeture;
    Genre genre;
};

// The bookmark button, first on the toolbar ("bp").
constexpr BoutonBalise BoutonSignet{"bp", "Signet", "signet  (F2)", "", 0, Genre::Signet};

// The 20 tag buttons in toolbar order, after the bookmark button.
const std::array<BoutonBalise, 20> &boutonsBalises();

// The tag button with this key (exact match), or nullptr.
const BoutonBalise *boutonParCle(std::string_view cle);

// Default title style n (0 to 3): caption, text, cursor offset; "" and 0 for
// any other n.
std::string_view defautNomStyle(int n);
std::string defautTexte(int n);
int defautRetrait(int n);

// Default colour of kind n (red + 256 green + 65536 blue); 0 for any other n.
std::uint32_t defautCouleur(int n);

// A stored colour of kind n: its decimal value when it is one that fits 24
// bits, else the default.
std::uint32_t lireCouleur(std::string_view stocke, int n);

// A stored cursor offset for a style text of `longueur` characters: its
// decimal value kept within 0..longueur, else the default offset of style n
// (also kept within 0..longueur).
int lireRetrait(std::string_view stocke, int n, std::size_t longueur);

} // namespace markup
