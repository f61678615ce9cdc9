/*
 * Holds the tables behind the tag scans, the toolbar and the title styles, and turns stored
 * settings back into numbers. The tables are constexpr, so the views, references and pointers
 * handed out stay valid for the whole run. The two functions that read settings share one integer
 * parser; instead of reporting bad input, they fall back to a default or clamp the value.
 */
#include "tags.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <limits>
#include <optional>

namespace markup {

namespace {

// One entry per code: whether it is one of `lettres`. The scans ask this for
// every sign in a text, so it is a table look-up rather than a search.
constexpr std::array<bool, 256> tableDe(std::string_view lettres) {
    std::array<bool, 256> table{};
    for (const char c : lettres)
        table[static_cast<unsigned char>(c)] = true;
    return table;
}

constexpr auto TableLigne = tableDe(LettresLigne);
constexpr auto TableStyle = tableDe(LettresStyle);

} // namespace

bool estLettreLigne(char c) {
    // The cast matters where plain char is signed: a code above 127 would otherwise give a
    // negative index.
    return TableLigne[static_cast<unsigned char>(c)];
}

bool estLettreStyle(char c) {
    return TableStyle[static_cast<unsigned char>(c)];
}

const std::array<BoutonBalise, 20> &boutonsBalises() {
    // Where a closing part exists, it undoes the opening one: "#U#U" with 2 switches the style on
    // and off again, while "#1#2" returns to size 2, because a size tag sets a value and does not
    // toggle. With 0 the whole text goes before the selection.
    static constexpr std::array<BoutonBalise, 20> boutons = {{
        {"U", "Style souligné", "souligné", "#U#U", 2, Genre::Style},
        {"V", "Style vecteur", "style vecteur", "#V#V", 2, Genre::Style},
        {"I", "Couleurs inversées", "couleurs inversées", "#I#I", 2, Genre::Style},
        {"N", "Style souligné pointillés", "souligné en pointillés", "#N#N", 2, Genre::Style},
        {"S", "Style barré", "barré", "#S#S", 2, Genre::Style},
        {"E", "Style exposant", "exposant", "#E#E", 2, Genre::Style},
        {"t1", "Taille 1", "taille 1", "#1#2", 2, Genre::Style},
        {"t2", "Taille 2", "taille 2", "#2", 0, Genre::Style},
        {"t3", "Taille 3", "taille 3", "#3#2", 2, Genre::Style},
        {"W", "Retour à la ligne automatique", "retour à la ligne automatique", "#W", 0,
         Genre::Style},
        {"L", "Alignement à gauche", "alignement à gauche", "&L", 0, Genre::Ligne},
        {"C", "Alignement centré", "centrer", "&C", 0, Genre::Ligne},
        {"R", "Alignement à droite", "alignement à droite", "&R", 0, Genre::Ligne},
        {"m10", "Marge de 10 pixels", "marge de 10 pixels", "&,", 0, Genre::Ligne},
        {"m20", "Marge de 20 pixels", "marge de 20 pixels", "&;", 0, Genre::Ligne},
        {"m30", "Marge de 30 pixels", "marge de 30 pixels", "&.", 0, Genre::Ligne},
        {"Expr", "Expression mise en forme",
         "expression mise en forme, comme sur l'écran de calcul", "&E", 0, Genre::Ligne},
        {"P", "Image", "insertion d'image", "&P", 0, Genre::Ligne},
        {"-", "Règle horizontale", "règle", "&-", 0, Genre::Ligne},
        {"=", "Double règle", "règle double", "&=", 0, Genre::Ligne},
    }};
    return boutons;
}

const BoutonBalise *boutonParCle(std::string_view cle) {
    const auto &boutons = boutonsBalises();
    const auto it = std::find_if(boutons.begin(), boutons.end(),
                                 [cle](const BoutonBalise &b) { return b.cle == cle; });
    // Points into the static table, so the caller must not free it; an unknown key gives nullptr.
    return it == boutons.end() ? nullptr : &*it;
}

namespace {

struct StyleParDefaut {
    std::string_view nom;
    std::string_view texte;
    int retrait;
};

// Code 12 opening a text is the bookmark marker; CR LF ends a line.
constexpr std::array<StyleParDefaut, 4> StylesParDefaut = {{
    {"Dé&but", "#W\r\n&C#3#2", 2},
    {"&Titre1", "\x0C&L#3#U#U#2", 4},
    {"T&itre2", "\x0C&,#U* #U", 2},
    {"Tit&re3", "&.#N#N", 2},
}};

bool styleExiste(int n) {
    // Guards the indexing in the three default getters, which accept any int.
    return n >= 0 && n < static_cast<int>(StylesParDefaut.size());
}

// A whole decimal integer (optional minus sign, digits only), saturated to
// the range of long long.
std::optional<long long> lireEntier(std::string_view texte) {
    long long valeur = 0;
    const char *fin = texte.data() + texte.size();
    const auto [ptr, erreur] = std::from_chars(texte.data(), fin, valeur);
    // from_chars stops at the first character it cannot use, so "12a", " 12" and "+12" all end
    // here. A number too large still has all its digits consumed, so it passes this test and is
    // saturated below.
    if (ptr != fin || texte.empty()) {
        return std::nullopt;
    }
    if (erreur == std::errc::result_out_of_range) {
        return texte.front() == '-' ? std::numeric_limits<long long>::min()
                                    : std::numeric_limits<long long>::max();
    }
    if (erreur != std::errc{}) {
        return std::nullopt;
    }
    return valeur;
}

} // namespace

std::string_view defautNomStyle(int n) {
    return styleExiste(n) ? StylesParDefaut[n].nom : "";
}

std::string defautTexte(int n) {
    return styleExiste(n) ? std::string(StylesParDefaut[n].texte) : std::string();
}

int defautRetrait(int n) {
    return styleExiste(n) ? StylesParDefaut[n].retrait : 0;
}

std::uint32_t defautCouleur(int n) {
    switch (n) {
    // Red is the lowest byte: 0 + 256 * 128 + 65536 * 255 = 16744448.
    case 0:
        return 16744448; // RGB (0, 128, 255)
    case 1:
        return 8421376; // RGB (0, 128, 128)
    case 2:
        return 4227327; // RGB (255, 128, 64)
    default:
        return 0;
    }
}

std::uint32_t lireCouleur(std::string_view stocke, int n) {
    const auto valeur = lireEntier(stocke);
    // A saturated number fails the range test too, so an overlong value gives the default colour
    // just as "-1" or "16777216" does.
    if (!valeur || *valeur < 0 || *valeur > 0xFFFFFF) {
        return defautCouleur(n);
    }
    return static_cast<std::uint32_t>(*valeur);
}

int lireRetrait(std::string_view stocke, int n, std::size_t longueur) {
    // Capped at INT_MAX so that the final cast to int cannot overflow.
    const long long maximum = static_cast<long long>(std::min<std::size_t>(longueur, INT_MAX));
    // Only text that is no integer takes the default; a number out of range is clamped. With a
    // length of 8, "99" gives 8, "-5" gives 0 and "abc" gives the default of style n, itself
    // limited to 8.
    const long long valeur = lireEntier(stocke).value_or(defautRetrait(n));
    return static_cast<int>(std::clamp(valeur, 0LL, maximum));
}

} // namespace markup
