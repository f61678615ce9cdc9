/*
 * Lays a text out, draws it in horizontal bands and feeds the rows to a PNG writer, enlarging each
 * pixel on the way. Only one band of the picture is held as pixels at a time.
 */
#include "apercu.h"

#include "apercu/dessin.h"
#include "apercu/miseenpage.h"
#include "calcfile/format.h"
#include "png.h"

#include <algorithm>
#include <vector>

namespace calctext {

namespace {

constexpr int HauteurBande = 256; // strip rows drawn at a time

} // namespace

bool apercuDisponible() {
    return true;
}

std::string apercuPng(std::string_view texte, int modele, int echelle, std::string &erreur) {
    apercu::MiseEnPage page;
    // Any model but 92 is drawn as a TI-89.
    page.composer(texte, modele == 92 ? apercu::Modele::TI92 : apercu::Modele::TI89);
    const auto facteur = static_cast<std::size_t>(std::max(echelle, 1));
    const auto largeur = static_cast<std::size_t>(apercu::largeurImage(page.modele())) * facteur;
    const std::size_t hauteur = static_cast<std::size_t>(page.hauteur()) * facteur;
    // The bound applies after enlargement: 300,000 rows pass at scale 3 (900,000) but not at 4
    // (1,200,000).
    if (hauteur > MaxRangeesImage) {
        erreur = "Image trop haute : " + calcfile::nombre(hauteur) + " lignes de pixels (" +
                 calcfile::nombre(MaxRangeesImage) +
                 " au plus). Une échelle plus petite la réduit.";
        return {};
    }

    std::vector<std::uint32_t> palette;
    // The mask drops the alpha byte and keeps red, green and blue.
    for (const QRgb c : apercu::couleursParDefaut())
        palette.push_back(c & 0xFFFFFF);
    EcrivainPng png(static_cast<std::uint32_t>(largeur), static_cast<std::uint32_t>(hauteur),
                    palette);
    std::vector<std::uint8_t> rangee(largeur);
    for (int y = 0; y < page.hauteur(); y += HauteurBande) {
        const QImage bande = apercu::dessiner(page, y, std::min(HauteurBande, page.hauteur() - y));
        // Qt gives a null image when it cannot allocate one.
        if (bande.isNull()) {
            erreur = "Mémoire insuffisante pour dessiner l'image.";
            return {};
        }
        const auto largeurBande = static_cast<std::size_t>(bande.width());
        for (int ligne = 0; ligne < bande.height(); ++ligne) {
            // One byte per pixel, used as an index into the palette; each is repeated across,
            // while ajouterRangee receives the factor for the height.
            const uchar *pixels = bande.constScanLine(ligne);
            auto cible = rangee.begin();
            for (std::size_t x = 0; x < largeurBande; ++x, cible += static_cast<long>(facteur))
                std::fill_n(cible, facteur, pixels[x]);
            png.ajouterRangee(rangee, facteur);
        }
    }
    return png.terminer();
}

} // namespace calctext
