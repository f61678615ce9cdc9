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
    const int h = cellule(c.taille).hauteur;
    return h + ((c.styles & Exposant) ? h / 2 : 0) + ((c.styles & Vecteur) ? HauteurFleche : 0);
}

// Lays one text after another out into the vectors of a MiseEnPage.
class Compositeur {
public:
    Compositeur(std::vector<Ligne> &lignes, std::vector<Rangee> &rangees,
                std::vector<Caractere> &caracteres, int largeurEcran)
        : lignes_(lignes), rangees_(rangees), caracteres_(caracteres), largeurEcran_(largeurEcran) {
    }

    int composer(std::string_view texte) {
        std::size_t debut = 0;
        for (;;) {
            const std::size_t fin = texte.find("\r\n", debut);
            const std::size_t bout = fin == std::string_view::npos ? texte.size() : fin;
            ligne(texte.substr(debut, bout - debut), debut);
            if (fin == std::string_view::npos)
                break;
            debut = fin + 2;
        }
        return y_;
    }

private:
    void ligne(std::string_view texte, std::size_t position) {
        Ligne l{position, y_, 0, static_cast<std::uint32_t>(rangees_.size()), 0, 0, false};
        std::size_t i = 0;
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
        fermerRangee();
        l.hauteur = y_ - l.y;
        l.finRangees = static_cast<std::uint32_t>(rangees_.size());
        lignes_.push_back(l);
    }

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
        for (std::size_t k = caracteres_.size(); k-- > debutRangee_ + 1;) {
            if (caracteres_[k].code == ' ' && !(caracteres_[k].styles & Vide)) {
                espace = k;
                break;
            }
        }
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
    int y_ = 0;
    int taille_ = TailleParDefaut;
    std::uint16_t styles_ = 0;
    bool retour_ = false;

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

} // namespace

void MiseEnPage::composer(std::string_view texte, Modele modele) {
    modele_ = modele;
    lignes_.clear();
    rangees_.clear();
    caracteres_.clear();
    caracteres_.reserve(texte.size());
    Compositeur compositeur(lignes_, rangees_, caracteres_, ecran().largeur);
    hauteur_ = std::max(compositeur.composer(texte), ecran().hauteur);
}

std::size_t MiseEnPage::ligneEn(int y) const {
    if (lignes_.empty())
        return 0;
    auto apres = std::upper_bound(lignes_.begin(), lignes_.end(), y,
                                  [](int v, const Ligne &l) { return v < l.y; });
    if (apres == lignes_.begin())
        return 0;
    return static_cast<std::size_t>(apres - lignes_.begin()) - 1;
}

} // namespace apercu
