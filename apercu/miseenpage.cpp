/*
 * Lays a text out into three flat vectors tied by index ranges: a line names its rows, a row its
 * characters. composer either starts over or, for the same model, compares the new text with the
 * one last laid out and redoes only a part. Both ways drive a Compositeur, which appends to the
 * ends of the vectors and carries the height reached and the styles from line to line, so lines
 * must be given in text order. The partial way relies on the vectors still matching texte_, which
 * is therefore replaced last.
 */
#include "miseenpage.h"

#include "markup/tags.h"

#include <algorithm>

namespace apercu {

namespace {

constexpr std::uint16_t Cadres = Expression | Image;

// What the line tags of one line ask, wherever they stand in it.
struct BalisesLigne {
    char alignement = 'L';
    int marge = 0;
    std::uint8_t regles = 0;
};

// Runs before the line is laid out, because a tag at its end already governs its first row. It
// steps over tags as Compositeur::ligne does, so both read the same characters as tags; a lone '&'
// or '#' at the end is text.
BalisesLigne balisesLigne(std::string_view ligne) {
    BalisesLigne b;
    for (std::size_t i = 0; i < ligne.size();) {
        const bool suivante = i + 1 < ligne.size();
        if (suivante && ligne[i] == '&' && markup::estLettreLigne(ligne[i + 1])) {
            switch (ligne[i + 1]) {
            case 'L':
            case 'C':
            case 'R':
                b.alignement = ligne[i + 1];
                break;
            case ',':
                b.marge = MargeVirgule;
                break;
            case ';':
                b.marge = MargePointVirgule;
                break;
            case '.':
                b.marge = MargePoint;
                break;
            case '-':
                b.regles = 1;
                break;
            case '=':
                b.regles = 2;
                break;
            default:
                break;
            }
            i += 2;
        } else if (suivante && ligne[i] == '#' && markup::estLettreStyle(ligne[i + 1])) {
            i += 2;
        } else {
            ++i;
        }
    }
    return b;
}

int largeurCellule(const Caractere &c) {
    return (c.styles & Vide) ? 0 : cellule(c.taille).largeur;
}

// The rows a character needs above the baseline.
int elevation(const Caractere &c) {
    // A raised "#2" character under an arrow needs 8 + 4 + 3 = 15 rows.
    const int h = cellule(c.taille).hauteur;
    return h + ((c.styles & Exposant) ? h / 2 : 0) + ((c.styles & Vecteur) ? HauteurFleche : 0);
}

// Lays lines out one after the other at the end of the vectors of a
// MiseEnPage, from a given place and styles.
class Compositeur {
public:
    Compositeur(std::vector<Ligne> &lignes, std::vector<Rangee> &rangees,
                std::vector<Caractere> &caracteres, int largeurEcran, int y, Styles styles)
        : lignes_(lignes), rangees_(rangees), caracteres_(caracteres), largeurEcran_(largeurEcran),
          y_(y), taille_(styles.taille), styles_(styles.styles), retour_(styles.retour) {}

    int y() const { return y_; }
    Styles styles() const { return {static_cast<std::uint8_t>(taille_), retour_, styles_}; }

    // The line `texte` (without its CR LF), which starts at `position`.
    void ligne(std::string_view texte, std::size_t position) {
        // styles() is taken before any tag of this line is read; composerModification later
        // compares it to decide whether the line can be reused. Height, last row and rule are
        // filled in further down.
        Ligne l{position, y_, 0,     static_cast<std::uint32_t>(rangees_.size()),
                0,        0,  false, styles()};
        std::size_t i = 0;
        // The bookmark counts only as the line's first character and gets no cell; elsewhere it is
        // laid out like any other.
        if (!texte.empty() && texte[0] == markup::Signet) {
            l.signet = true;
            i = 1;
        }
        const BalisesLigne balises = balisesLigne(texte.substr(i));
        l.regles = balises.regles;
        alignement_ = balises.alignement;
        marge_ = balises.marge;
        place_ = largeurEcran_ - marge_;
        std::uint16_t cadre = 0; // the frame opened by "&E" or "&P", for the rest of the line
        bool cadreRempli = false;
        ouvrirRangee();
        while (i < texte.size()) {
            const char c = texte[i];
            const bool suivante = i + 1 < texte.size();
            if (suivante && c == '&' && markup::estLettreLigne(texte[i + 1])) {
                if (texte[i + 1] == 'E' || texte[i + 1] == 'P') {
                    cadre = texte[i + 1] == 'E' ? Expression : Image;
                    // Each frame tag starts a frame that has yet to be filled: "&Eab&P" ends with
                    // an empty dotted frame, "&E&Pab" shows only the dotted one.
                    cadreRempli = false;
                }
                i += 2;
            } else if (suivante && c == '#' && markup::estLettreStyle(texte[i + 1])) {
                style(texte[i + 1]);
                i += 2;
            } else {
                ajouter(static_cast<std::uint8_t>(c), cadre);
                cadreRempli = cadreRempli || cadre != 0;
                ++i;
            }
        }
        // An empty expression or picture still shows its frame.
        if (cadre && !cadreRempli)
            ajouter(0, cadre | Vide);
        // Runs even for an empty line, so every line has at least one row; composerModification
        // indexes a line's first row without a test.
        fermerRangee();
        l.hauteur = y_ - l.y;
        l.finRangees = static_cast<std::uint32_t>(rangees_.size());
        lignes_.push_back(l);
    }

private:
    // The flag styles toggle, so a second "#U" ends the first. "#W" is only ever set, and the size
    // is replaced.
    void style(char lettre) {
        switch (lettre) {
        case 'U':
            styles_ ^= Souligne;
            break;
        case 'N':
            styles_ ^= Pointille;
            break;
        case 'S':
            styles_ ^= Barre;
            break;
        case 'I':
            styles_ ^= Inverse;
            break;
        case 'V':
            styles_ ^= Vecteur;
            break;
        case 'E':
            styles_ ^= Exposant;
            break;
        case '1':
        case '2':
        case '3':
            taille_ = lettre - '1';
            break;
        case 'W':
            retour_ = true;
            break;
        default:
            break;
        }
    }

    void ouvrirRangee() {
        debutRangee_ = static_cast<std::uint32_t>(caracteres_.size());
        largeur_ = 0;
        cadrePrecedent_ = 0;
        coupee_ = false;
    }

    // The row's width with `c` added, closing frames included.
    int largeurAvec(const Caractere &c) const {
        // A frame's closing border is counted here but not kept by poser, since the next character
        // may go on with the same frame. Two 6-wide characters in one frame: the first needs 2 + 6
        // + 2 = 10 and leaves largeur_ at 8, the second needs 8 + 6 + 2 = 16.
        const std::uint16_t genre = c.styles & Cadres;
        int l = largeur_;
        if (genre != cadrePrecedent_)
            l += (cadrePrecedent_ ? BordCadre : 0) + (genre ? BordCadre : 0);
        return l + largeurCellule(c) + (genre ? BordCadre : 0);
    }

    void poser(const Caractere &c) {
        const std::uint16_t genre = c.styles & Cadres;
        if (genre != cadrePrecedent_)
            largeur_ += (cadrePrecedent_ ? BordCadre : 0) + (genre ? BordCadre : 0);
        largeur_ += largeurCellule(c);
        cadrePrecedent_ = genre;
        caracteres_.push_back(c);
    }

    void ajouter(std::uint8_t code, std::uint16_t cadre) {
        const Caractere c{0, code, static_cast<std::uint8_t>(taille_),
                          static_cast<std::uint16_t>(styles_ | cadre)};
        // Once a character has been cut, narrower ones after it are dropped too; style tags beyond
        // the cut still act on the following lines.
        if (coupee_)
            return;
        if (largeurAvec(c) <= place_) {
            poser(c);
            return;
        }
        if (!retour_) {
            coupee_ = true;
            return;
        }
        // After this the row holds the word's start, if a space was found, or nothing. The tests
        // for an empty row avoid closing one without characters and let `c` be placed in any case.
        if (caracteres_.size() > debutRangee_)
            couperAuMot();
        // A word longer than the row breaks before this character.
        if (caracteres_.size() > debutRangee_ && largeurAvec(c) > place_) {
            fermerRangee();
            ouvrirRangee();
        }
        poser(c);
    }

    // Word wrap: the row ends at its last space, which is dropped, and the
    // characters after it start the next row; without a space the row ends
    // here.
    void couperAuMot() {
        std::size_t espace = caracteres_.size();
        // Stops short of the row's first character: breaking at a leading space would leave an
        // empty row.
        for (std::size_t k = caracteres_.size(); k-- > debutRangee_ + 1;) {
            if (caracteres_[k].code == ' ' && !(caracteres_[k].styles & Vide)) {
                espace = k;
                break;
            }
        }
        // The word's start is copied out and cut off before the row is closed, because
        // fermerRangee takes everything up to the vector's end. poser then rebuilds the new row's
        // width and frame state. With "ab cd" full and 'e' to come, the row keeps "ab" and the
        // next begins "cde".
        std::vector<Caractere> suite;
        if (espace < caracteres_.size()) {
            suite.assign(caracteres_.begin() + static_cast<std::ptrdiff_t>(espace) + 1,
                         caracteres_.end());
            caracteres_.resize(espace);
        }
        fermerRangee();
        ouvrirRangee();
        for (const Caractere &c : suite)
            poser(c);
    }

    // Places the open row's characters by its alignment, and sets its height.
    void fermerRangee() {
        // x can only be settled here, as alignment needs the finished row's width. Borders are
        // counted as in poser, plus the closing one of a last frame.
        Rangee r{y_, 0, 0, debutRangee_, static_cast<std::uint32_t>(caracteres_.size()), coupee_};
        int largeur = 0;
        std::uint16_t precedent = 0;
        int base = 0;
        bool cadre = false;
        for (std::uint32_t k = r.debut; k < r.fin; ++k) {
            Caractere &c = caracteres_[k];
            const std::uint16_t genre = c.styles & Cadres;
            if (genre != precedent)
                largeur += (precedent ? BordCadre : 0) + (genre ? BordCadre : 0);
            c.x = static_cast<std::int16_t>(largeur);
            largeur += largeurCellule(c);
            precedent = genre;
            base = std::max(base, elevation(c));
            cadre = cadre || genre;
        }
        if (precedent)
            largeur += BordCadre;
        // In a room of 160, a row of 60 moves 50 columns when centred and 100 when set right.
        int decalage = marge_;
        if (largeur < place_) {
            if (alignement_ == 'C')
                decalage += (place_ - largeur) / 2;
            else if (alignement_ == 'R')
                decalage += place_ - largeur;
        }
        for (std::uint32_t k = r.debut; k < r.fin; ++k)
            caracteres_[k].x = static_cast<std::int16_t>(caracteres_[k].x + decalage);
        if (r.debut == r.fin)
            base = cellule(taille_).hauteur;
        // The upper border goes into the base, the lower one only into the height: a framed 8-row
        // cell gives a base of 10 and a height of 12.
        r.base = base + (cadre ? BordCadre : 0);
        r.hauteur = r.base + (cadre ? BordCadre : 0);
        y_ += r.hauteur;
        rangees_.push_back(r);
    }

    std::vector<Ligne> &lignes_;
    std::vector<Rangee> &rangees_;
    std::vector<Caractere> &caracteres_;
    const int largeurEcran_;

    // Carried from line to line.
    int y_;
    int taille_;
    std::uint16_t styles_;
    bool retour_;

    // The line being laid out.
    char alignement_ = 'L';
    int marge_ = 0;
    int place_ = 0;

    // The row being filled.
    std::uint32_t debutRangee_ = 0;
    int largeur_ = 0;
    std::uint16_t cadrePrecedent_ = 0;
    bool coupee_ = false;
};

// The end of the line that starts at `debut`: its CR LF, or the text's end.
std::size_t finDeLigne(std::string_view texte, std::size_t debut) {
    // Only the pair ends a line; a lone CR or LF stays in it as a character.
    const std::size_t fin = texte.find("\r\n", debut);
    return fin == std::string_view::npos ? texte.size() : fin;
}

} // namespace

void MiseEnPage::composer(std::string_view texte, Modele modele) {
    if (compose_ && modele == modele_)
        composerModification(texte);
    else {
        modele_ = modele;
        composerTout(texte);
    }
    texte_.assign(texte);
    compose_ = true;
}

void MiseEnPage::composerTout(std::string_view texte) {
    lignes_.clear();
    rangees_.clear();
    caracteres_.clear();
    caracteres_.reserve(texte.size());
    Compositeur compositeur(lignes_, rangees_, caracteres_, ecran().largeur, 0, Styles{});
    // No end test here: an empty text still gets a line, and so does the end of a text that closes
    // with CR LF.
    for (std::size_t debut = 0;;) {
        const std::size_t fin = finDeLigne(texte, debut);
        compositeur.ligne(texte.substr(debut, fin - debut), debut);
        if (fin == texte.size())
            break;
        debut = fin + 2;
    }
    hauteur_ = std::max(compositeur.y(), ecran().hauteur);
}

// The lines before the first changed character stay; the lines from there
// are laid out until one starts at an old line of the unchanged end with the
// styles that the old one had; that one and all after it are moved over.
void MiseEnPage::composerModification(std::string_view texte) {
    const std::string_view ancien = texte_;
    const std::size_t commun = std::min(ancien.size(), texte.size());
    std::size_t prefixe = 0;
    while (prefixe < commun && ancien[prefixe] == texte[prefixe])
        ++prefixe;
    // Same text: leaves before the swap, with the layout as it is.
    if (prefixe == ancien.size() && prefixe == texte.size())
        return;
    std::size_t suffixe = 0;
    // Stopping at commun - prefixe keeps the two unchanged ends from overlapping: "aa" made "aaa"
    // has a prefix of 2 and a suffix of 0.
    while (suffixe < commun - prefixe &&
           ancien[ancien.size() - 1 - suffixe] == texte[texte.size() - 1 - suffixe])
        ++suffixe;
    const auto decalage =
        static_cast<std::ptrdiff_t>(texte.size()) - static_cast<std::ptrdiff_t>(ancien.size());

    std::swap(lignes_, anciennesLignes_);
    std::swap(rangees_, anciennesRangees_);
    std::swap(caracteres_, anciensCaracteres_);
    const std::vector<Ligne> &lignes = anciennesLignes_;
    auto parPosition = [](const Ligne &l, std::size_t p) { return l.position < p; };

    // The line that holds the first changed character, and what is before it.
    const auto premiere = static_cast<std::size_t>(
        std::upper_bound(lignes.begin(), lignes.end(), prefixe,
                         [](std::size_t p, const Ligne &l) { return p < l.position; }) -
        lignes.begin() - 1);
    // Found as the last line that starts at or before the change; the first line is at 0, so there
    // is one. Laying out restarts from its beginning, with its own y and entry styles.
    const Ligne &depart = lignes[premiere];
    const Rangee &rangeeDepart = anciennesRangees_[depart.debutRangees];
    lignes_.assign(lignes.begin(), lignes.begin() + static_cast<std::ptrdiff_t>(premiere));
    rangees_.assign(anciennesRangees_.begin(),
                    anciennesRangees_.begin() + static_cast<std::ptrdiff_t>(depart.debutRangees));
    caracteres_.assign(anciensCaracteres_.begin(),
                       anciensCaracteres_.begin() +
                           static_cast<std::ptrdiff_t>(rangeeDepart.debut));

    // Old lines that may be taken over: the CR LF before them is unchanged.
    const std::size_t finInchangee = ancien.size() - suffixe;
    std::size_t reprise = static_cast<std::size_t>(
        std::lower_bound(lignes.begin(), lignes.end(), finInchangee + 2, parPosition) -
        lignes.begin());
    reprise = std::max(reprise, premiere + 1);

    Compositeur compositeur(lignes_, rangees_, caracteres_, ecran().largeur, depart.y,
                            depart.entree);
    for (std::size_t debut = depart.position;;) {
        while (reprise < lignes.size() &&
               static_cast<std::ptrdiff_t>(lignes[reprise].position) + decalage <
                   static_cast<std::ptrdiff_t>(debut))
            ++reprise;
        // Equal text is not enough: after an added "#I", the lines below keep their characters but
        // change their look, and are laid out again until the entry styles agree.
        if (reprise < lignes.size() &&
            static_cast<std::ptrdiff_t>(lignes[reprise].position) + decalage ==
                static_cast<std::ptrdiff_t>(debut) &&
            lignes[reprise].entree == compositeur.styles()) {
            const Ligne &suite = lignes[reprise];
            // These shifts may be negative, hence the signed types; the casts back come after the
            // sum.
            const int dy = compositeur.y() - suite.y;
            const auto dRangees = static_cast<std::int64_t>(rangees_.size()) - suite.debutRangees;
            const std::uint32_t premierCaractere = anciennesRangees_[suite.debutRangees].debut;
            const auto dCaracteres =
                static_cast<std::int64_t>(caracteres_.size()) - premierCaractere;
            for (std::size_t k = reprise; k < lignes.size(); ++k) {
                Ligne l = lignes[k];
                l.position =
                    static_cast<std::size_t>(static_cast<std::ptrdiff_t>(l.position) + decalage);
                l.y += dy;
                l.debutRangees = static_cast<std::uint32_t>(l.debutRangees + dRangees);
                l.finRangees = static_cast<std::uint32_t>(l.finRangees + dRangees);
                lignes_.push_back(l);
            }
            for (std::size_t k = suite.debutRangees; k < anciennesRangees_.size(); ++k) {
                Rangee r = anciennesRangees_[k];
                r.y += dy;
                r.debut = static_cast<std::uint32_t>(r.debut + dCaracteres);
                r.fin = static_cast<std::uint32_t>(r.fin + dCaracteres);
                rangees_.push_back(r);
            }
            // x does not depend on the row's place in the strip, so the characters are copied as
            // they are.
            caracteres_.insert(caracteres_.end(),
                               anciensCaracteres_.begin() +
                                   static_cast<std::ptrdiff_t>(premierCaractere),
                               anciensCaracteres_.end());
            // The compositeur stopped at the first reused line, so the height comes from the last
            // one.
            const Ligne &derniere = lignes_.back();
            hauteur_ = std::max(derniere.y + derniere.hauteur, ecran().hauteur);
            return;
        }
        const std::size_t fin = finDeLigne(texte, debut);
        compositeur.ligne(texte.substr(debut, fin - debut), debut);
        if (fin == texte.size())
            break;
        debut = fin + 2;
    }
    // Reached when no old line could be reused and the text was laid out to its end.
    hauteur_ = std::max(compositeur.y(), ecran().hauteur);
}

std::size_t MiseEnPage::ligneEn(int y) const {
    // Index 0 then names no line: callers have to test it against the size of lignes().
    if (lignes_.empty())
        return 0;
    auto apres = std::upper_bound(lignes_.begin(), lignes_.end(), y,
                                  [](int v, const Ligne &l) { return v < l.y; });
    if (apres == lignes_.begin())
        return 0;
    return static_cast<std::size_t>(apres - lignes_.begin()) - 1;
}

} // namespace apercu
