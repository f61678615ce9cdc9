/*
 * Paints a calculator text on a paged device in one of two layouts, pictures of calculator screens
 * or a flowing document. dessinerPages opens the painter, wraps it in a Surface that converts
 * between points and device pixels, and hands it to ecrans or document; each paints all its pages
 * and returns their number with the bookmarks' places. pdf runs this on a writer in memory, then
 * gives the finished bytes and those places to ajouterSommaire.
 */
#include "pages.h"

#include "ecrans.h"
#include "sommaire.h"
#include "texte.h"

#include "apercu/dessin.h"
#include "apercu/miseenpage.h"
#include "charset/display.h"
#include "markup/scan.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace exportation {

namespace {

constexpr double PiedDePage = 24; // points under the text for the page number

// A painter over one device, in points from the corner of the page's paint
// area (`zone`, in the page's own points).
class Surface {
public:
    // Keeps the painter's transform as it is now, and later transforms restart from it, so a
    // Surface must be built before any scaling. The vertical resolution serves both axes; at 144
    // dots per inch, echelle_ is 2.
    Surface(QPagedPaintDevice &appareil, QPainter &peintre)
        : appareil_(appareil), peintre_(peintre), base_(peintre.transform()),
          zone_(zoneDePage(appareil.pageLayout(), appareil.logicalDpiY())),
          echelle_(appareil.logicalDpiY() / 72.0) {}

    QPagedPaintDevice &appareil() { return appareil_; }
    QPainter &peintre() { return peintre_; }
    const QRectF &zone() const { return zone_; }
    double echelle() const { return echelle_; }

    // Drawing in points, from the paint area's corner.
    void enPoints() { peintre_.setTransform(QTransform::fromScale(echelle_, echelle_) * base_); }
    // Drawing in the device's pixels.
    void enPixels() { peintre_.setTransform(base_); }

    // A line of text in a place given in points; the font's size is in
    // the device's own points.
    void texte(const QRectF &place, int alignement, const QString &texte, double points) {
        // The device already sizes a point font by its resolution, so the point scale would
        // enlarge it a second time. The place is scaled by hand instead, and the caller's
        // transform is put back at the end.
        const QTransform avant = peintre_.transform();
        enPixels();
        QFont police;
        police.setFamilies(policesTexte());
        police.setPointSizeF(points);
        peintre_.setFont(police);
        peintre_.setPen(Qt::black);
        peintre_.drawText(QRectF(place.topLeft() * echelle_, place.size() * echelle_), alignement,
                          texte);
        peintre_.setTransform(avant);
    }

private:
    QPagedPaintDevice &appareil_;
    QPainter &peintre_;
    QTransform base_;
    QRectF zone_;
    double echelle_;
};

QString titreSignet(const markup::EntreeSignet &e) {
    return QString::fromStdString(charset::versUtf8Echange(e.titre));
}

Rendu ecrans(Surface &s, std::string_view texte, const Options &o) {
    apercu::MiseEnPage page;
    page.composer(texte, o.modele);
    const apercu::Ecran e = page.ecran();
    const std::vector<int> debuts = debutsEcrans(page);
    // A text with no screen starts still gets one screen, drawn from row 0.
    const int nombre = std::max(1, static_cast<int>(debuts.size()));
    const GrilleEcrans g = grilleEcrans(s.zone(), o.modele);
    const int parPage = static_cast<int>(g.places.size());
    const double p = g.pixel;
    Rendu rendu;
    // Rounds up: 9 screens at 4 per page give (9 + 3) / 4 = 3 pages. parPage is never 0, as the
    // grid has at least one row and one column.
    rendu.pages = (nombre + parPage - 1) / parPage;

    // A bookmark goes to the screen that shows its line.
    const auto &lignes = page.lignes();
    for (const markup::EntreeSignet &signet : markup::signets(texte)) {
        // Finds the last line that starts at or before the bookmark, which needs the lines in
        // order of position. With lines at 0, 10 and 20, a bookmark at 12 gets the one at 10.
        const auto apres = std::upper_bound(
            lignes.begin(), lignes.end(), signet.position,
            [](std::size_t position, const apercu::Ligne &l) { return position < l.position; });
        const int y = apres == lignes.begin() ? 0 : std::prev(apres)->y;
        // The same search over the screen starts: with 0, 64 and 120, row 70 gives 2 - 1 = 1, the
        // second screen. The lower limit covers an empty list.
        const int ecran =
            std::max(0, static_cast<int>(std::upper_bound(debuts.begin(), debuts.end(), y) -
                                         debuts.begin()) -
                            1);
        // With 4 screens per page, screen 5 is at place 1 of page 1, both counted from 0. The
        // target is the top of the room around the screen, in page coordinates.
        const QPointF &place = g.places[static_cast<std::size_t>(ecran % parPage)];
        rendu.sommaire.push_back(
            {titreSignet(signet), ecran / parPage, place.y() - GrilleEcrans::Bord * p});
    }

    QPainter &peintre = s.peintre();
    s.enPoints();
    const QPointF origine = s.zone().topLeft();
    std::vector<QRectF> carres;
    for (int k = 0; k < nombre; ++k) {
        const int rang = k % parPage;
        if (rang == 0) {
            // The painter starts on a first page already, so only later ones are asked for.
            if (k > 0)
                s.appareil().newPage();
            const QRectF entete(0, 0, s.zone().width(), 16);
            s.texte(entete, Qt::AlignLeft | Qt::AlignTop, o.titre, 10);
            s.texte(entete, Qt::AlignRight | Qt::AlignTop,
                    QStringLiteral("Page %1 / %2").arg(k / parPage + 1).arg(rendu.pages), 10);
        }
        // Places count from the page's corner, but the painter's origin is the paint area's
        // corner.
        const QPointF coin = g.places[static_cast<std::size_t>(rang)] - origine;
        // Only the rows that end on this screen; the next one starts there.
        const int debut = debuts.empty() ? 0 : debuts[static_cast<std::size_t>(k)];
        const int fin = static_cast<std::size_t>(k + 1) < debuts.size()
                            ? debuts[static_cast<std::size_t>(k + 1)]
                            : debut + e.hauteur;
        const QImage image = apercu::dessiner(page, debut, std::min(fin - debut, e.hauteur));
        carres.clear();
        // The gutter columns are skipped. At 1.5 points per pixel, a run at column 4 that is 6
        // wide starts 6 points in and measures 9.
        for (const QRect &r : encre(image, apercu::Gouttiere, e.largeur))
            carres.emplace_back(coin.x() + r.x() * p, coin.y() + r.y() * p, r.width() * p,
                                r.height() * p);
        peintre.setPen(Qt::NoPen);
        peintre.setBrush(Qt::black);
        peintre.drawRects(carres.data(), static_cast<int>(carres.size()));
        // The frame, half-way between the screen and the room around it.
        const double ecart = (GrilleEcrans::Bord - 0.5) * p;
        const QRectF cadre = QRectF(coin, g.ecran).adjusted(-ecart, -ecart, ecart, ecart);
        peintre.setPen(QPen(Qt::black, 0.75));
        peintre.setBrush(Qt::NoBrush);
        peintre.drawRect(cadre);
        s.texte(
            QRectF(cadre.left(), cadre.bottom() + 2, cadre.width(), GrilleEcrans::Etiquette - 2),
            Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Écran %1").arg(k + 1), 8);
    }
    return rendu;
}

// Lays the text out as one tall document cut into pages, then paints each page as a clipped window
// on it. Layout values are in document pixels, echelle of them to a point.
Rendu document(Surface &s, std::string_view texte, const Options &o) {
    const std::vector<Bloc> blocs = structure(texte, o.titres);
    DocumentTexte d = documentTexte(blocs);
    QTextDocument &doc = *d.document;
    const double echelle = d.pixelsParPoint;
    // Leaves room for the footer. The minimum of 1 matters because y is divided by this height
    // below.
    const double hauteur = std::max(1.0, (s.zone().height() - PiedDePage) * echelle);
    doc.setPageSize(QSizeF(s.zone().width() * echelle, hauteur));
    Rendu rendu;
    rendu.pages = std::max(1, doc.pageCount());

    // A bookmark goes to the first line of the block of its line.
    QAbstractTextDocumentLayout &mise = *doc.documentLayout();
    for (const markup::EntreeSignet &signet : markup::signets(texte)) {
        const auto apres = std::upper_bound(
            blocs.begin(), blocs.end(), signet.position,
            [](std::size_t position, const Bloc &b) { return position < b.position; });
        std::size_t k = apres == blocs.begin() ? 0 : std::size_t(std::prev(apres) - blocs.begin());
        // One line can give several blocks, and the search above lands on the last of them.
        while (k > 0 && blocs[k - 1].position == blocs[k].position)
            --k;
        const QTextBlock bloc = doc.findBlockByNumber(d.numeros.empty() ? 0 : d.numeros[k]);
        double y = mise.blockBoundingRect(bloc).top();
        // The first line may sit lower than the top of its block, and the bookmark has to follow
        // the line.
        if (bloc.layout() && bloc.layout()->lineCount() > 0)
            y += bloc.layout()->lineAt(0).y();
        // With pages 1000 high, y = 2300 falls on page 2, counted from 0, and 300 below its top;
        // that rest is then turned into points.
        const int page = std::clamp(static_cast<int>(y / hauteur), 0, rendu.pages - 1);
        rendu.sommaire.push_back(
            {titreSignet(signet), page, s.zone().top() + (y - page * hauteur) / echelle});
    }

    const std::vector<Regle> traits = regles(doc);
    // Moves on across the pages without going back, so the rules must come from top to bottom.
    // Each is drawn on the page where its top lies.
    auto regle = traits.begin();
    QPainter &peintre = s.peintre();
    for (int page = 0; page < rendu.pages; ++page) {
        if (page > 0)
            s.appareil().newPage();
        // Starts afresh on each page; otherwise the scale and shift of the page before would add
        // up.
        s.enPoints();
        peintre.scale(1 / echelle, 1 / echelle);
        peintre.translate(0, -page * hauteur);
        QAbstractTextDocumentLayout::PaintContext contexte;
        contexte.clip = QRectF(0, page * hauteur, doc.pageSize().width(), hauteur);
        contexte.palette.setColor(QPalette::Text, Qt::black);
        // Keeps out the parts of the document that belong to neighbouring pages.
        peintre.setClipRect(contexte.clip);
        mise.draw(&peintre, contexte);
        peintre.setPen(QPen(Qt::black, EpaisseurRegle * echelle, Qt::SolidLine, Qt::FlatCap));
        for (; regle != traits.end() && regle->place.top() < (page + 1) * hauteur; ++regle) {
            const double milieu = regle->place.center().y();
            // A double rule is two strokes, one thickness above and below the middle, which leaves
            // a gap of one thickness. A single rule has no offset, and the loop stops after its
            // first stroke.
            const double ecart = regle->traits == 2 ? EpaisseurRegle * echelle : 0;
            for (const double y : {milieu - ecart, milieu + ecart}) {
                peintre.drawLine(QPointF(regle->place.left(), y), QPointF(regle->place.right(), y));
                if (ecart == 0)
                    break;
            }
        }
        // The footer lies below the text area, so the clip would hide it.
        peintre.setClipping(false);
        s.enPoints();
        s.texte(QRectF(0, s.zone().height() - PiedDePage + 8, s.zone().width(), PiedDePage - 8),
                Qt::AlignHCenter | Qt::AlignBottom,
                QStringLiteral("%1 / %2").arg(page + 1).arg(rendu.pages), 9);
    }
    return rendu;
}

} // namespace

QRectF zoneDePage(const QPageLayout &mise, int resolution) {
    const QRect pixels = mise.paintRectPixels(resolution);
    // At 144 dots per inch a pixel is half a point. The minimum of 1 avoids a division by zero.
    const double points = 72.0 / std::max(resolution, 1);
    return QRectF(pixels.x() * points, pixels.y() * points, pixels.width() * points,
                  pixels.height() * points);
}

Rendu dessinerPages(QPagedPaintDevice &appareil, std::string_view texte, const Options &options) {
    QPainter peintre;
    if (!peintre.begin(&appareil))
        return {};
    Surface surface(appareil, peintre);
    Rendu rendu = options.disposition == Disposition::Ecrans ? ecrans(surface, texte, options)
                                                             : document(surface, texte, options);
    peintre.end();
    return rendu;
}

QByteArray pdf(std::string_view texte, const Options &options) {
    QByteArray octets;
    Rendu rendu;
    {
        // The writer and its buffer live only in this block, so they are gone before octets is
        // read.
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        QPdfWriter ecrivain(&tampon);
        // Has to come before painting, because Surface takes its scale from the resolution once,
        // when it is built.
        ecrivain.setResolution(ResolutionPdf);
        ecrivain.setPageSize(QPageSize(options.papier));
        ecrivain.setPageMargins(QMarginsF(MargePage, MargePage, MargePage, MargePage),
                                QPageLayout::Millimeter);
        ecrivain.setTitle(options.titre);
        ecrivain.setCreator(QStringLiteral("Quillet"));
        rendu = dessinerPages(ecrivain, texte, options);
    }
    // No page means that nothing was painted, and the caller gets an empty array instead of a
    // broken document.
    if (rendu.pages == 0)
        return {};
    return ajouterSommaire(octets, rendu.sommaire);
}

} // namespace exportation
