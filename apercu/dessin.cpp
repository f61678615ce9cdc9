/*
 * Paints a band of a laid-out page into an indexed image. dessiner fills the background and the
 * page breaks, then walks the lines from the one at the band's top until one starts below the
 * band; a line draws its visible rows, and a row its characters, then frames, then arrows. Only
 * ink and marks are written, so the background has to come first. Coordinates stay in strip rows
 * down to Toile, which subtracts the band's top and drops what falls outside.
 */
#include "dessin.h"

#include <algorithm>
#include <cstring>

namespace apercu {

namespace {

// Writes pixels into a band of the strip, clipped to it.
class Toile {
public:
    // Holds a raw pointer into `image`, which must outlive it. y0 is the strip row that lands on
    // the image's row 0.
    Toile(QImage &image, int y0, int largeurEcran)
        : bits_(image.bits()), pas_(image.bytesPerLine()), y0_(y0), y1_(y0 + image.height()),
          largeurEcran_(largeurEcran), largeurImage_(image.width()) {}

    bool visible(int y) const { return y >= y0_ && y < y1_; }
    int debut() const { return y0_; }
    int fin() const { return y1_; }

    // A pixel of the screen (x from the screen's left edge).
    void ecran(int x, int y, Couleur c) {
        if (x >= 0 && x < largeurEcran_ && visible(y))
            bits_[(y - y0_) * pas_ + Gouttiere + x] = c;
    }

    // A pixel anywhere in the image, gutters included.
    void image(int x, int y, Couleur c) {
        if (x >= 0 && x < largeurImage_ && visible(y))
            bits_[(y - y0_) * pas_ + x] = c;
    }

private:
    uchar *bits_;
    qsizetype pas_;
    int y0_, y1_;
    int largeurEcran_, largeurImage_;
};

// Top of the cell in strip rows. In a row at 0 with base 12, an 8-row cell starts at 4 and a
// raised one at 0; the h / 2 has to agree with elevation() in miseenpage.cpp, which reserves that
// room.
int hautCellule(const Rangee &r, const Caractere &c) {
    const int h = cellule(c.taille).hauteur;
    return r.y + r.base - h - ((c.styles & Exposant) ? h / 2 : 0);
}

void dessinerCaractere(Toile &t, const Rangee &r, const Caractere &c) {
    if (c.styles & Vide)
        return;
    const Cellule &cel = cellule(c.taille);
    const int haut = hautCellule(r, c);
    if (haut >= t.fin() || haut + cel.hauteur <= t.debut())
        return;
    // The cell's columns as high bits: a width of 6 gives 0xFC.
    const std::uint8_t plein = static_cast<std::uint8_t>(0xFF << (8 - cel.largeur));
    // Every other pixel, on even screen columns, for the dotted underline.
    const std::uint8_t points = static_cast<std::uint8_t>((c.x % 2 == 0 ? 0xAA : 0x55) & plein);
    const std::uint8_t *glyphe = cel.glyphes + c.code * cel.hauteur;
    for (int ligne = 0; ligne < cel.hauteur; ++ligne) {
        std::uint8_t bits = glyphe[ligne];
        if (ligne == cel.hauteur - 1) {
            if (c.styles & Souligne)
                bits = plein;
            if (c.styles & Pointille)
                bits |= points;
        }
        // Strike row by size: 5 - 2 = 3, 7 - 3 = 4, 8 - 4 = 4.
        if ((c.styles & Barre) && ligne == cel.ascent - cel.ascent / 2)
            bits = plein;
        // Last, so that underline and strike-through are turned to paper as well; the mask keeps
        // the complement inside a cell narrower than 8.
        if (c.styles & Inverse)
            bits = static_cast<std::uint8_t>(~bits & plein);
        for (int px = 0; bits; ++px, bits = static_cast<std::uint8_t>(bits << 1))
            if (bits & 0x80)
                t.ecran(c.x + px, haut + ligne, Encre);
    }
}

// The arrow over a run of vector characters, pointing right.
void dessinerFleche(Toile &t, int x0, int x1, int haut) {
    // The head spans haut - 3 to haut - 1, the HauteurFleche rows that the layout keeps over the
    // cell.
    const int y = haut - 2;
    for (int x = x0; x <= x1; ++x)
        t.ecran(x, y, Encre);
    t.ecran(x1 - 1, y - 1, Encre);
    t.ecran(x1 - 1, y + 1, Encre);
}

void dessinerCadre(Toile &t, int x0, int x1, int y0, int y1, bool pointille) {
    // Parity is taken on strip coordinates, so the dots fall on the same pixels whatever band is
    // drawn.
    auto point = [&](int x, int y) {
        if (!pointille || (x + y) % 2 == 0)
            t.ecran(x, y, Encre);
    };
    for (int x = x0; x <= x1; ++x) {
        point(x, y0);
        point(x, y1);
    }
    for (int y = y0; y <= y1; ++y) {
        point(x0, y);
        point(x1, y);
    }
}

// Frames and arrows go round runs of characters that share the style.
void dessinerRangee(Toile &t, const Rangee &r, const std::vector<Caractere> &caracteres) {
    for (std::uint32_t k = r.debut; k < r.fin; ++k)
        dessinerCaractere(t, r, caracteres[k]);
    constexpr std::uint16_t cadres = Expression | Image;
    // A run stops at the row's end at the latest, so a frame that wraps is closed on every row it
    // crosses. The layout has left room for the border: a first character at x 2 puts the left
    // edge at 0.
    for (std::uint32_t k = r.debut; k < r.fin;) {
        const Caractere &premier = caracteres[k];
        const std::uint16_t genre = premier.styles & cadres;
        std::uint32_t fin = k + 1;
        while (fin < r.fin && (caracteres[fin].styles & cadres) == genre)
            ++fin;
        if (genre) {
            const Caractere &dernier = caracteres[fin - 1];
            const int largeur = (dernier.styles & Vide) ? 0 : cellule(dernier.taille).largeur;
            dessinerCadre(t, premier.x - BordCadre, dernier.x + largeur + BordCadre - 1, r.y,
                          r.y + r.hauteur - 1, genre == Image);
        }
        k = fin;
    }
    for (std::uint32_t k = r.debut; k < r.fin;) {
        if (!(caracteres[k].styles & Vecteur) || (caracteres[k].styles & Vide)) {
            ++k;
            continue;
        }
        std::uint32_t fin = k;
        int haut = r.y + r.hauteur;
        while (fin < r.fin && (caracteres[fin].styles & Vecteur) &&
               !(caracteres[fin].styles & Vide)) {
            haut = std::min(haut, hautCellule(r, caracteres[fin]));
            ++fin;
        }
        const Caractere &dernier = caracteres[fin - 1];
        // Over the ink: the cell's last column is the space between characters.
        dessinerFleche(t, caracteres[k].x, dernier.x + cellule(dernier.taille).largeur - 2, haut);
        k = fin;
    }
}

// A bookmark ribbon in the left gutter.
void dessinerSignet(Toile &t, const Rangee &r) {
    const int y = r.y + (r.hauteur - 5) / 2;
    // Full width for four rows, then only the two outer columns, which makes the notch.
    for (int dy = 0; dy < 5; ++dy)
        for (int x = 1; x <= 4; ++x)
            if (dy < 4 || x == 1 || x == 4)
                t.image(x, y + dy, Repere);
}

// A small triangle pointing right in the right gutter: the row goes on
// past the screen.
void dessinerCoupe(Toile &t, const Rangee &r, int largeurEcran) {
    const int x = Gouttiere + largeurEcran + 1;
    const int y = r.y + (r.hauteur - 5) / 2;
    for (int dy = 0; dy < 5; ++dy) {
        const int l = dy < 3 ? dy + 1 : 5 - dy;
        for (int dx = 0; dx < l; ++dx)
            t.image(x + dx, y + dy, Repere);
    }
}

void dessinerLigne(Toile &t, const MiseEnPage &page, const Ligne &l) {
    const int largeurEcran = page.ecran().largeur;
    const auto &rangees = page.rangees();
    for (std::uint32_t k = l.debutRangees; k < l.finRangees; ++k) {
        const Rangee &r = rangees[k];
        if (r.y >= t.fin() || r.y + r.hauteur <= t.debut())
            continue;
        dessinerRangee(t, r, page.caracteres());
        if (r.coupee)
            dessinerCoupe(t, r, largeurEcran);
    }
    // Guards the index below, as the bookmark and the rule both hang on the first row.
    if (l.debutRangees == l.finRangees)
        return;
    const Rangee &premiere = rangees[l.debutRangees];
    // Drawn even if the first row was skipped above, since Toile clips. For an 8-row first row at
    // y 0, the single rule is on row 4, the double one on 3 and 5.
    if (l.regles) {
        const int milieu = premiere.y + premiere.hauteur / 2;
        for (int x = 0; x < largeurEcran; ++x) {
            if (l.regles == 1) {
                t.ecran(x, milieu, Encre);
            } else {
                t.ecran(x, milieu - 1, Encre);
                t.ecran(x, milieu + 1, Encre);
            }
        }
    }
    if (l.signet)
        dessinerSignet(t, premiere);
}

} // namespace

int largeurImage(Modele modele) {
    return Gouttiere + ecran(modele).largeur + Gouttiere;
}

// Null for an index past the last line. Rows are counted from the strip's top, so they match an
// image drawn from y = 0; for another band, y has to be subtracted.
QRect rectangle(const MiseEnPage &page, std::size_t ligne) {
    if (ligne >= page.lignes().size())
        return {};
    const Ligne &l = page.lignes()[ligne];
    return QRect(Gouttiere, l.y, page.ecran().largeur, l.hauteur);
}

QList<QRgb> couleursParDefaut() {
    // The order follows the Couleur values, which index this table.
    return {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(224, 224, 224), qRgb(96, 96, 96)};
}

QImage dessiner(const MiseEnPage &page, int y, int hauteur) {
    const Ecran e = page.ecran();
    QImage image(largeurImage(page.modele()), std::max(hauteur, 0), QImage::Format_Indexed8);
    // Null when the height is zero or negative, or when the pixels could not be allocated.
    if (image.isNull())
        return image;
    image.setColorTable(couleursParDefaut());
    // A new QImage has undefined pixels; the three fills cover each row's whole width.
    for (int ligne = 0; ligne < image.height(); ++ligne) {
        uchar *bits = image.scanLine(ligne);
        std::memset(bits, Marge, Gouttiere);
        std::memset(bits + Gouttiere, Papier, static_cast<std::size_t>(e.largeur));
        std::memset(bits + Gouttiere + e.largeur, Marge, Gouttiere);
    }
    Toile t(image, y, e.largeur);
    // Page breaks: a dashed row across both gutters at every screen height.
    for (int saut = (std::max(y, 1) + e.hauteur - 1) / e.hauteur * e.hauteur; saut < t.fin();
         saut += e.hauteur) {
        for (int x = 0; x < Gouttiere; x += 2) {
            t.image(x, saut, Repere);
            t.image(Gouttiere + e.largeur + x, saut, Repere);
        }
    }
    const auto &lignes = page.lignes();
    for (std::size_t k = page.ligneEn(y); k < lignes.size() && lignes[k].y < t.fin(); ++k)
        dessinerLigne(t, page, lignes[k]);
    return image;
}

// Before any layout hauteur() is 0, which gives a null image.
QImage dessiner(const MiseEnPage &page) {
    return dessiner(page, 0, page.hauteur());
}

} // namespace apercu
