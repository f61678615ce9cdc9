#include "ecrans.h"

#include <algorithm>
#include <cmath>

namespace exportation {

namespace {

constexpr double EcartColonnes = 14; // points between two columns
constexpr double EcartRangees = 8;   // points between a number and the next frame
// The header line over the screens: the name and the page number.
constexpr double Entete = 24;
// Pixel sizes tried, largest first, in points.
constexpr double Pixels[] = {2, 1.75, 1.5, 1.25, 1, 0.75, 0.5, 0.25};

double arrondiHaut(double v, double pas) {
    return std::ceil(v / pas - 1e-9) * pas;
}

} // namespace

GrilleEcrans grilleEcrans(const QRectF &zone, apercu::Modele modele) {
    const apercu::Ecran e = apercu::ecran(modele);
    const double largeurUtile = zone.width();
    const double hauteurUtile = std::max(0.0, zone.height() - Entete);
    GrilleEcrans g;
    auto cellule = [&](double p) {
        return QSizeF((e.largeur + 2 * GrilleEcrans::Bord) * p,
                      (e.hauteur + 2 * GrilleEcrans::Bord) * p + GrilleEcrans::Etiquette);
    };
    auto rangees = [&](double p) {
        return static_cast<int>((hauteurUtile + EcartRangees) /
                                (cellule(p).height() + EcartRangees));
    };
    // Two columns and two rows if the paper allows, else one column.
    g.pixel = Pixels[std::size(Pixels) - 1];
    bool trouve = false;
    for (const int colonnes : {2, 1}) {
        for (const double p : Pixels) {
            const double largeur = colonnes * cellule(p).width() + (colonnes - 1) * EcartColonnes;
            if (largeur <= largeurUtile && rangees(p) >= std::min(colonnes, 2)) {
                g.pixel = p;
                g.colonnes = colonnes;
                trouve = true;
                break;
            }
        }
        if (trouve)
            break;
    }
    const double p = g.pixel;
    g.rangees = std::max(1, rangees(p));
    g.ecran = QSizeF(e.largeur * p, e.hauteur * p);
    const QSizeF c = cellule(p);
    const double largeurGrille = g.colonnes * c.width() + (g.colonnes - 1) * EcartColonnes;
    const double gauche = zone.left() + std::max(0.0, (largeurUtile - largeurGrille) / 2);
    const double haut = zone.top() + Entete;
    for (int r = 0; r < g.rangees; ++r) {
        for (int k = 0; k < g.colonnes; ++k) {
            const double x = gauche + k * (c.width() + EcartColonnes) + GrilleEcrans::Bord * p;
            const double y = haut + r * (c.height() + EcartRangees) + GrilleEcrans::Bord * p;
            g.places.emplace_back(arrondiHaut(x, p), arrondiHaut(y, p));
        }
    }
    return g;
}

std::vector<int> debutsEcrans(const apercu::MiseEnPage &page) {
    // The tops of the rows, and of lines without any (a rule): a screen may
    // start at any of them.
    std::vector<int> hauts;
    hauts.reserve(page.rangees().size() + page.lignes().size());
    for (const apercu::Ligne &l : page.lignes())
        hauts.push_back(l.y);
    for (const apercu::Rangee &r : page.rangees())
        hauts.push_back(r.y);
    std::sort(hauts.begin(), hauts.end());
    const int fin = page.hauteur();
    const int hauteur = page.ecran().hauteur;
    std::vector<int> debuts;
    for (int debut = 0; debut < fin;) {
        debuts.push_back(debut);
        // The last row top that the screen reaches: every row above it ends
        // on this screen.
        const auto apres = std::upper_bound(hauts.begin(), hauts.end(), debut + hauteur);
        const int suivant = apres == hauts.begin() ? debut : *std::prev(apres);
        debut = suivant > debut && debut + hauteur < fin ? suivant : debut + hauteur;
    }
    return debuts;
}

std::vector<QRect> encre(const QImage &image, int x, int largeur) {
    struct Trait {
        int debut, fin; // columns [debut, fin)
        int haut;       // first row
    };
    std::vector<QRect> rectangles;
    std::vector<Trait> ouverts, suivants;
    const int fin = std::min(x + largeur, image.width());
    for (int y = 0; y <= image.height(); ++y) {
        suivants.clear();
        std::size_t k = 0;
        auto fermerAvant = [&](int colonne) {
            // Runs of the row above that end before `colonne` go no further.
            while (k < ouverts.size() && ouverts[k].debut < colonne) {
                const Trait &t = ouverts[k++];
                rectangles.emplace_back(t.debut - x, t.haut, t.fin - t.debut, y - t.haut);
            }
        };
        if (y < image.height()) {
            const uchar *ligne = image.constScanLine(y);
            for (int c = x; c < fin;) {
                if (ligne[c] != apercu::Encre) {
                    ++c;
                    continue;
                }
                const int debut = c;
                while (c < fin && ligne[c] == apercu::Encre)
                    ++c;
                fermerAvant(debut);
                if (k < ouverts.size() && ouverts[k].debut == debut && ouverts[k].fin == c)
                    suivants.push_back(ouverts[k++]);
                else
                    suivants.push_back({debut, c, y});
            }
        }
        fermerAvant(fin + 1);
        std::swap(ouverts, suivants);
    }
    return rectangles;
}

} // namespace exportation
