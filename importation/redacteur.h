#pragma once
// The viewer's markup of a formatted text, written as a reader walks it: the
// HTML and Markdown readers say where blocks, lines, table cells and styled
// words are, and this writer turns them into title styles, line tags, list
// margins and style tags (the rules are listed in correspondance.h). It keeps
// no tree: every call costs the length of what it writes, but for a table,
// whose rows are aligned once it ends, in a time that grows with its length.

#include "correspondance.h"

#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace importation {

// Style flags of a piece of text, in the order their tags open.
enum : std::uint8_t { Souligne = 1, Barre = 2, Exposant = 4, Inverse = 8 };

// The columns of the narrowest screen a text is read on, the TI-89's: 160
// pixels in cells of 6 (apercu/modele.h).
constexpr std::size_t ColonnesEcran = 26;
// What stands between the cells of a row.
constexpr std::string_view SeparateurCellules = " | ";
// Tables longer than this keep their rows as written: no calculator text
// holds that many lines.
constexpr std::size_t RangeesAligneesMax = 4096;

// What starts a block: a heading (1 to 3 get a title style, deeper ones are
// paragraphs), its alignment, and for a list item its depth (1 and up) and
// its mark (the bullet or the number; neither for a further paragraph of
// the same item, which lines up under the text).
struct Tete {
    int titre = 0;
    char alignement = 0; // 'C', 'R' or nothing
    int liste = 0;
    bool puce = false;  // the diamond
    std::string marque; // else the number, UTF-8
    // A paragraph of text: one empty line parts it from a paragraph just
    // before it, as on the page.
    bool paragraphe = false;
};

class Redacteur {
public:
    Redacteur(const Titres &titres, Resultat &resultat) : titres_(titres), r_(resultat) {}

    // Ends the block in progress and starts another; nothing is written for
    // a block that gets no text.
    void bloc(Tete tete);
    void finBloc();
    // Text whose runs of white space read as one space, none at the start or
    // end of a line.
    void mots(QStringView texte, std::uint8_t styles);
    // Text kept as it is; its line ends start new lines.
    void brut(QStringView texte, std::uint8_t styles);
    // A line break inside the block (a space in headings and table cells).
    void saut();
    void regle();
    // An image, never loaded: "[image : " + its text + "]", or "[image]"
    // when it has none.
    void image(QStringView alternative, std::uint8_t styles);

    // Tables: one line a row, cells apart by " | ". A table inside a cell
    // reads as the cell's text. When the table ends, its columns are padded
    // with spaces to their widest cell if its rows then fit the screen.
    void debutRangee();
    void cellule();
    void finRangee();
    void finTableau();

    // Lines of calculator codes written as they are, on lines of their own.
    void lignes(std::string_view codes);

    // Ends what is in progress, at the end of the input.
    void terminer();

    bool dansCellule() const { return rangee_ && cellule_; }

private:
    void nouvelleLigne();
    void ecrireSauts(std::size_t nombre);
    void ecrire(std::string_view codes) { r_.texte += codes; }
    void styles(std::uint8_t voulus);
    // Writes what a block owes before its first character.
    void commencer();
    void caracteres(QStringView texte, std::uint8_t styles);
    void noterRangee();
    void noterFinCellule();
    void renoncerAlignement();

    const Titres &titres_;
    Resultat &r_;
    bool premiere_ = true;
    bool apresParagraphe_ = false; // the last block written is a paragraph
    std::size_t sauts_ = 0;        // line breaks owed to the text that follows
    bool visible_ = false;         // the block shows something
    std::uint8_t ouverts_ = 0;     // styles written open on the current line
    std::uint8_t herites_ = 0;     // styles the title style has open

    Tete tete_;
    bool enBloc_ = false;    // a block has been asked for
    bool commence_ = false;  // and its head is written
    std::string suite_;      // what a new line inside the block starts with
    bool espace_ = false;    // a space is owed before the next word
    bool debutLigne_ = true; // nothing written yet on the block's current line
    std::uint8_t stylesEspace_ = 0;

    bool rangee_ = false;  // inside a table row
    bool cellule_ = false; // inside one of its cells
    bool ligneRangee_ = false;
    bool celluleVide_ = true;

    // The table in progress, written as it is read: where it starts in the
    // text, and while it may still be aligned, its cells and the width of
    // each column.
    struct Cellule {
        std::size_t debut;
        std::size_t fin;
        std::size_t largeur;
    };
    bool tableau_ = false;
    std::size_t debutTableau_ = 0;
    bool alignable_ = true;
    std::vector<std::size_t> rangees_; // the index of each row's first cell
    std::vector<Cellule> cellules_;
    std::vector<std::size_t> largeurs_;
    std::size_t largeurTotale_ = 0; // of the columns and the separators between them
    std::size_t debutCellule_ = 0;
};

} // namespace importation
