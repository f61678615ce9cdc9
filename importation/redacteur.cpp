/*
 * Appends the markup to the result as the calls come, but holds back what may prove needless: a
 * block's head until it has content, a space until the next word, a line break until text follows.
 * commencer() writes the head, and caracteres() the breaks and the space before its text. Table
 * rows are written unpadded while the place of their cells is noted, then finTableau() writes them
 * again in columns. This requires the table to be the end of the text, so whatever writes outside
 * it must end it first.
 */
#include "redacteur.h"

#include "markup/tags.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace importation {

namespace {

constexpr std::array<std::pair<std::uint8_t, std::string_view>, 4> Tags{
    {{Souligne, "#U"}, {Barre, "#S"}, {Exposant, "#E"}, {Inverse, "#I"}}};

// The styles among ours that a piece of markup leaves switched on.
std::uint8_t stylesOuverts(std::string_view balises) {
    std::uint8_t s = 0;
    for (std::size_t i = 0; i + 1 < balises.size();) {
        if (balises[i] == '&' && markup::estLettreLigne(balises[i + 1])) {
            i += 2;
        } else if (balises[i] == '#' && markup::estLettreStyle(balises[i + 1])) {
            // A tag is a switch, hence the exclusive or: "#U#U" leaves nothing open. Style letters
            // that are not in the table are skipped.
            for (const auto &[drapeau, tag] : Tags) {
                if (tag[1] == balises[i + 1])
                    s ^= drapeau;
            }
            i += 2;
        } else {
            ++i;
        }
    }
    return s;
}

// A no-break space is not in the list, so it stays inside its word and is never merged.
bool estBlanc(QChar c) {
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == '\f' || u == 0x2028 ||
           u == 0x2029;
}

// How many columns a cell's codes take on the screen: its tags take none.
// Nothing when it holds a line tag or a size tag, which would move or resize
// its row.
std::optional<std::size_t> largeurCellule(std::string_view codes) {
    std::size_t largeur = 0;
    for (std::size_t i = 0; i < codes.size();) {
        const bool suivant = i + 1 < codes.size();
        if (suivant && codes[i] == '&' && markup::estLettreLigne(codes[i + 1]))
            return std::nullopt;
        if (suivant && codes[i] == '#' && markup::estLettreStyle(codes[i + 1])) {
            if (codes[i + 1] == '1' || codes[i + 1] == '3')
                return std::nullopt;
            i += 2;
            continue;
        }
        // An "&" or "#" that starts no tag counts as a character: "#Uab#U" is 2 wide, "a&" too if
        // nothing follows.
        ++largeur;
        ++i;
    }
    return largeur;
}

std::string_view marge(int profondeur) {
    return profondeur <= 1 ? "&," : profondeur == 2 ? "&;" : "&.";
}

} // namespace

// The line end goes before a line, never after it, so the first line has none. Only the record of
// open styles is cleared here: closing tags must be written before the call.
void Redacteur::nouvelleLigne() {
    if (!premiere_)
        ecrire("\r\n");
    premiere_ = false;
    ouverts_ = 0;
}

// Switches the styles to `voulus`: the ones to end first, the new ones after,
// each in a fixed order.
void Redacteur::styles(std::uint8_t voulus) {
    // A style that the title has already open must not be asked for again, since its tag would
    // switch it off.
    voulus &= ~herites_;
    // Closing runs backwards through the table so that tags nest: from Souligne and Inverse to
    // Exposant, this writes "#I#U", then "#E".
    for (auto it = Tags.rbegin(); it != Tags.rend(); ++it) {
        if ((ouverts_ & it->first) && !(voulus & it->first))
            ecrire(it->second);
    }
    for (const auto &[drapeau, tag] : Tags) {
        if (!(ouverts_ & drapeau) && (voulus & drapeau))
            ecrire(tag);
    }
    ouverts_ = voulus;
}

void Redacteur::bloc(Tete tete) {
    if (cellule_) {
        // The blocks of a cell are words of its line.
        if (!celluleVide_)
            espace_ = true, stylesEspace_ = 0;
        return;
    }
    // Must come before the new head is stored, because it resets `tete_`.
    finBloc();
    tete_ = std::move(tete);
    enBloc_ = true;
}

void Redacteur::finBloc() {
    if (cellule_)
        return;
    // The last break only ends the block, but those before it are empty lines: three breaks owed
    // write two lines.
    if (sauts_ > 1)
        ecrireSauts(sauts_ - 1);
    sauts_ = 0;
    // An empty paragraph is the only space between its neighbours.
    if (commence_ && !visible_)
        apresParagraphe_ = false;
    visible_ = false;
    if (commence_) {
        styles(0);
        if (tete_.titre >= 1 && tete_.titre <= 3) {
            const StyleTitre &style = titres_[static_cast<std::size_t>(tete_.titre - 1)];
            // `retrait` counts from the end of the style: of 6 characters with a `retrait` of 2,
            // the first 4 went before the heading and the last 2 go here. Values out of range are
            // clamped.
            const std::size_t longueur = style.texte.size();
            const std::size_t apres = static_cast<std::size_t>(
                std::clamp<int>(style.retrait, 0, static_cast<int>(longueur)));
            herites_ = 0;
            ecrire(std::string_view(style.texte).substr(longueur - apres));
        }
    }
    herites_ = 0;
    enBloc_ = false;
    commence_ = false;
    espace_ = false;
    tete_ = Tete{};
}

void Redacteur::commencer() {
    // Text that comes in a row before any cell opens one.
    if (rangee_ && !cellule_)
        cellule();
    if (cellule_) {
        celluleVide_ = false;
        return;
    }
    if (commence_)
        return;
    if (!enBloc_)
        bloc(Tete{});
    // Has to run before anything is written, or the padding of the table would overwrite this
    // block.
    finTableau();
    // The word wrap line that starts a text is no paragraph of it.
    if (tete_.paragraphe && apresParagraphe_ && r_.texte != RetourALaLigne)
        nouvelleLigne();
    apresParagraphe_ = tete_.paragraphe;
    nouvelleLigne();
    commence_ = true;
    espace_ = false;
    debutLigne_ = true;
    if (tete_.titre >= 1 && tete_.titre <= 3) {
        const StyleTitre &style = titres_[static_cast<std::size_t>(tete_.titre - 1)];
        const std::size_t longueur = style.texte.size();
        const std::size_t apres =
            static_cast<std::size_t>(std::clamp<int>(style.retrait, 0, static_cast<int>(longueur)));
        const std::string_view avant = std::string_view(style.texte).substr(0, longueur - apres);
        ecrire(avant);
        // These styles are open without being in `ouverts_`; styles() leaves them alone until the
        // title ends.
        herites_ = stylesOuverts(avant);
        suite_.clear();
        return;
    }
    std::string tete;
    if (tete_.alignement == 'C')
        tete = "&C";
    else if (tete_.alignement == 'R')
        tete = "&R";
    // What later lines of the block start with: the same alignment and margin, but two spaces in
    // place of the mark. At depth 2 a bullet's head is "&;", the diamond and a space, and `suite_`
    // is "&;" and two spaces.
    suite_ = tete;
    if (tete_.liste > 0) {
        tete += marge(tete_.liste);
        suite_ += marge(tete_.liste);
        suite_ += "  ";
        if (tete_.puce) {
            tete += Puce;
            tete += ' ';
        } else if (tete_.marque.empty()) {
            tete += "  ";
        } else {
            ajouterCodes(tete, QString::fromStdString(tete_.marque), r_.remplaces);
            tete += ' ';
        }
    }
    ecrire(tete);
}

void Redacteur::caracteres(QStringView texte, std::uint8_t s) {
    commencer();
    // A break replaces the space owed, so that no line starts with one.
    if (sauts_ > 0) {
        ecrireSauts(sauts_);
        sauts_ = 0;
        espace_ = false;
    }
    visible_ = true;
    if (espace_) {
        // The space takes the styles it was read with, before those of the word: "a" plain then "
        // b" underlined gives "a#U b".
        styles(stylesEspace_);
        ecrire(" ");
        espace_ = false;
    }
    styles(s);
    ajouterCodes(r_.texte, texte, r_.remplaces);
    debutLigne_ = false;
}

void Redacteur::mots(QStringView texte, std::uint8_t s) {
    qsizetype i = 0;
    const qsizetype n = texte.size();
    while (i < n) {
        if (estBlanc(texte[i])) {
            while (i < n && estBlanc(texte[i]))
                ++i;
            // White space counts only after something on the line, and only the first run sets the
            // styles. It is written by the next word, so a trailing space disappears.
            const bool ligneEntamee = cellule_ ? !celluleVide_ : (commence_ && !debutLigne_);
            if (ligneEntamee && !espace_) {
                espace_ = true;
                stylesEspace_ = s;
            }
            continue;
        }
        const qsizetype debut = i;
        while (i < n && !estBlanc(texte[i]))
            ++i;
        caracteres(texte.sliced(debut, i - debut), s);
    }
}

void Redacteur::brut(QStringView texte, std::uint8_t s) {
    // Even an empty text writes the block's head, and so keeps its line.
    commencer();
    while (!texte.isEmpty()) {
        qsizetype fin = texte.indexOf(u'\n');
        QStringView ligne = fin < 0 ? texte : texte.first(fin);
        if (ligne.endsWith(u'\r'))
            ligne.chop(1);
        if (!ligne.isEmpty())
            caracteres(ligne, s);
        if (fin < 0)
            break;
        saut();
        texte = texte.sliced(fin + 1);
    }
}

void Redacteur::saut() {
    if (cellule_ || (tete_.titre >= 1 && tete_.titre <= 3)) {
        // In a heading or a cell the break becomes a space, and none is owed before the first
        // word.
        if (cellule_ ? !celluleVide_ : commence_)
            espace_ = true, stylesEspace_ = 0;
        return;
    }
    commencer();
    // Written when text follows: a break that ends its block starts no
    // line, as in a browser.
    ++sauts_;
    espace_ = false;
    debutLigne_ = true;
}

void Redacteur::ecrireSauts(std::size_t nombre) {
    for (std::size_t k = 0; k < nombre; ++k) {
        // nouvelleLigne() forgets the open styles, so they are closed on the old line;
        // caracteres() opens them again on the new one.
        styles(0);
        nouvelleLigne();
        ecrire(suite_);
    }
    visible_ = visible_ || nombre > 0;
}

void Redacteur::regle() {
    if (cellule_)
        return;
    finBloc();
    finTableau();
    nouvelleLigne();
    ecrire("&-");
    apresParagraphe_ = false;
}

void Redacteur::lignes(std::string_view codes) {
    if (cellule_)
        return;
    finBloc();
    finTableau();
    nouvelleLigne();
    ecrire(codes);
    apresParagraphe_ = false;
}

void Redacteur::image(QStringView alternative, std::uint8_t s) {
    ++r_.images;
    // Once trimmed, the text touches the closing bracket: " chat " gives "[image : chat]".
    alternative = alternative.trimmed();
    if (alternative.isEmpty()) {
        mots(u"[image]", s);
        return;
    }
    mots(u"[image :", s);
    mots(u" ", s);
    mots(alternative, s);
    mots(u"]", s);
}

void Redacteur::debutRangee() {
    // A row left open is closed here. Nothing is written before the first cell, so a row without
    // cells leaves no line.
    finRangee();
    finBloc();
    rangee_ = true;
    ligneRangee_ = false;
}

void Redacteur::cellule() {
    if (!rangee_)
        debutRangee();
    if (cellule_) {
        // The closing tags belong to the cell: they come before its end is noted and before the
        // separator.
        styles(0);
        noterFinCellule();
    }
    if (!ligneRangee_) {
        apresParagraphe_ = false;
        nouvelleLigne();
        ligneRangee_ = true;
        // Called after the line end is written, so that the table's start, noted here for its
        // first row, lies just past it.
        noterRangee();
    } else {
        ecrire(SeparateurCellules);
    }
    debutCellule_ = r_.texte.size();
    cellule_ = true;
    celluleVide_ = true;
    espace_ = false;
}

void Redacteur::finRangee() {
    if (!rangee_)
        return;
    styles(0);
    if (cellule_)
        noterFinCellule();
    rangee_ = false;
    cellule_ = false;
    ligneRangee_ = false;
    espace_ = false;
    enBloc_ = false;
    commence_ = false;
}

void Redacteur::noterRangee() {
    if (!tableau_) {
        tableau_ = true;
        debutTableau_ = r_.texte.size();
    }
    if (!alignable_)
        return;
    if (rangees_.size() >= RangeesAligneesMax) {
        renoncerAlignement();
        return;
    }
    rangees_.push_back(cellules_.size());
}

void Redacteur::noterFinCellule() {
    if (!alignable_)
        return;
    const std::size_t fin = r_.texte.size();
    const std::optional<std::size_t> largeur =
        largeurCellule(std::string_view(r_.texte).substr(debutCellule_, fin - debutCellule_));
    // The cells noted since the row began: with rows starting at 0 and 3 and 4 cells noted, this
    // is column 1.
    const std::size_t colonne = cellules_.size() - rangees_.back();
    if (!largeur) {
        renoncerAlignement();
        return;
    }
    if (colonne == largeurs_.size()) {
        largeurs_.push_back(0);
        if (colonne > 0)
            largeurTotale_ += SeparateurCellules.size();
    }
    if (*largeur > largeurs_[colonne]) {
        largeurTotale_ += *largeur - largeurs_[colonne];
        largeurs_[colonne] = *largeur;
    }
    // The sum is of the widest cells, which may come from different rows: columns of 10 and 12
    // make 25 with the separator and fit, 10 and 14 make 27 and do not.
    if (largeurTotale_ > ColonnesEcran) {
        renoncerAlignement();
        return;
    }
    cellules_.push_back({debutCellule_, fin, *largeur});
}

// The rows stay as already written. With `alignable_` false, later rows and cells are no longer
// noted, until finTableau() sets it again for the next table.
void Redacteur::renoncerAlignement() {
    alignable_ = false;
    rangees_ = {};
    cellules_ = {};
    largeurs_ = {};
}

void Redacteur::finTableau() {
    // Notes the last cell, without which its row would be cut short below.
    finRangee();
    if (!tableau_)
        return;
    if (alignable_ && !cellules_.empty()) {
        // The table is the end of the text: written again, padded.
        std::string aligne;
        aligne.reserve(r_.texte.size() - debutTableau_ + rangees_.size() * ColonnesEcran);
        for (std::size_t r = 0; r < rangees_.size(); ++r) {
            const std::size_t premiere = rangees_[r];
            const std::size_t derniere =
                r + 1 < rangees_.size() ? rangees_[r + 1] : cellules_.size();
            if (r > 0)
                aligne += "\r\n";
            for (std::size_t c = premiere; c < derniere; ++c) {
                const Cellule &cellule = cellules_[c];
                aligne.append(r_.texte, cellule.debut, cellule.fin - cellule.debut);
                // The last cell of a row gets no padding. Another one 2 wide in a column of 5 gets
                // 3 spaces, after its closing tags and so without style.
                if (c + 1 < derniere) {
                    aligne.append(largeurs_[c - premiere] - cellule.largeur, ' ');
                    aligne += SeparateurCellules;
                }
            }
        }
        r_.texte.replace(debutTableau_, std::string::npos, aligne);
    }
    tableau_ = false;
    alignable_ = true;
    rangees_.clear();
    cellules_.clear();
    largeurs_.clear();
    largeurTotale_ = 0;
}

void Redacteur::terminer() {
    // Comes first because finBloc() does nothing while a cell is open.
    finTableau();
    finBloc();
}

} // namespace importation
