#pragma once
// The layout of a calculator text (calculator codes, lines ended by CR LF) on
// the screen strip of modele.h: where each character goes, row by row, and
// the place of every text line. Drawing is in dessin.h.
//
// Laying a text out again after an edit redoes only the lines that the edit
// touched: the lines before it are kept, and the lines after it are taken
// over, moved, from the first one that starts with the same styles as before.

#include "modele.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace apercu {

// A drawn character: its code, x on the screen (0 = the screen's left edge),
// size and styles.
struct Caractere {
    std::int16_t x;
    std::uint8_t code;
    std::uint8_t taille;
    std::uint16_t styles;
    bool operator==(const Caractere &) const = default;
};

// One row of pixels' worth of characters: a text line has one row, or more
// when it wraps.
struct Rangee {
    int y;               // top, in strip rows
    int hauteur;         // rows
    int base;            // the cells' bottom, counted from the row's top
    std::uint32_t debut; // its characters: caracteres()[debut, fin)
    std::uint32_t fin;
    bool coupee; // characters past the right edge were left out
    bool operator==(const Rangee &) const = default;
};

// What the style tags of the lines before a line leave in force.
struct Styles {
    std::uint8_t taille = TailleParDefaut;
    bool retour = false; // "#W" seen
    std::uint16_t styles = 0;
    bool operator==(const Styles &) const = default;
};

// One text line.
struct Ligne {
    std::size_t position; // 0-based offset of its first character in the text
    int y;                // top, in strip rows
    int hauteur;
    std::uint32_t debutRangees; // rangees()[debutRangees, finRangees)
    std::uint32_t finRangees;
    std::uint8_t regles; // 0, or 1 for "&-", 2 for "&="
    bool signet;
    Styles entree; // in force at its start
    bool operator==(const Ligne &) const = default;
};

class MiseEnPage {
public:
    explicit MiseEnPage(Modele modele = Modele::TI89) : modele_(modele) {}

    // Lays `texte` out again, on the screen of `modele`; after an edit of the
    // text last laid out, only what the edit changed.
    void composer(std::string_view texte, Modele modele);
    void composer(std::string_view texte) { composer(texte, modele_); }

    Modele modele() const { return modele_; }
    Ecran ecran() const { return apercu::ecran(modele_); }
    // The strip's length in rows: what the text needs, at least one screen.
    int hauteur() const { return hauteur_; }

    const std::vector<Ligne> &lignes() const { return lignes_; }
    const std::vector<Rangee> &rangees() const { return rangees_; }
    const std::vector<Caractere> &caracteres() const { return caracteres_; }

    // The line that holds strip row y (the first or last line beyond the
    // strip's ends).
    std::size_t ligneEn(int y) const;

private:
    void composerTout(std::string_view texte);
    void composerModification(std::string_view texte);

    Modele modele_;
    int hauteur_ = 0;
    bool compose_ = false;
    std::string texte_; // the text laid out
    std::vector<Ligne> lignes_;
    std::vector<Rangee> rangees_;
    std::vector<Caractere> caracteres_;
    // The previous layout while the next one is made (and their buffers).
    std::vector<Ligne> anciennesLignes_;
    std::vector<Rangee> anciennesRangees_;
    std::vector<Caractere> anciensCaracteres_;
};

} // namespace apercu
