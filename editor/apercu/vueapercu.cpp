/*
 * Paints the document's calculator layout enlarged by the zoom and keeps the caret's line in view.
 * Edits and caret moves queue one suivreCurseur on the event loop, which brings the layout up to
 * date, sets the scroll bars and scrolls. Painting, clicks and caret following call page() before
 * they touch page_, since that call lays the text out again when the model or the document's
 * revision has changed. Layout coordinates are unzoomed: they are multiplied by zoom_ and shifted
 * by the scroll values to reach the viewport.
 */
#include "vueapercu.h"

#include "editor/document/document.h"

#include "apercu/dessin.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace quillet {

VueApercu::VueApercu(Document &document, QWidget *parent)
    : QAbstractScrollArea(parent), document_(document) {
    setObjectName(QStringLiteral("vueApercu"));
    // Always shown, so the viewport's width does not jump when the text outgrows the view;
    // largeurUtile counts on the bar being there.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setCursor(Qt::PointingHandCursor);
    viewport()->setToolTip(QStringLiteral("Cliquer sur une ligne y place le curseur"));
    QPalette fond = viewport()->palette();
    fond.setColor(QPalette::Window, QColor(96, 100, 94));
    fond.setColor(QPalette::Base, QColor(96, 100, 94));
    viewport()->setPalette(fond);
    viewport()->setAutoFillBackground(true);
    connect(&document_, &Document::change, this, &VueApercu::texteChange);
}

// The order matters: paintEvent installs this list as the colour table of the drawn strip, whose
// pixels are indexes into it.
QList<QRgb> VueApercu::couleursLcd() {
    return {qRgb(199, 208, 180), qRgb(36, 42, 38), qRgb(150, 156, 146), qRgb(70, 76, 72)};
}

QRgb VueApercu::couleurCurseur() {
    return qRgb(40, 110, 220);
}

void VueApercu::setModele(apercu::Modele modele) {
    if (modele == modele_)
        return;
    modele_ = modele;
    // A new model leaves the document's revision as it was, so page() needs this flag to know that
    // the layout is stale.
    perime_ = true;
    updateGeometry();
    suivreCurseur();
}

void VueApercu::setCurseur(int position) {
    if (position == curseur_)
        return;
    curseur_ = position;
    curseurBouge();
}

void VueApercu::setZoom(int zoom) {
    // Out-of-range values are brought to the nearest bound: 9 becomes 4, and does nothing if the
    // zoom is 4 already. The layout itself does not depend on the zoom, so perime_ stays as it is.
    zoom = std::clamp(zoom, 1, 4);
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    updateGeometry();
    suivreCurseur();
}

const apercu::MiseEnPage &VueApercu::page() {
    // The document's revision, not only its change signal, says whether the
    // layout is still right: a listener of that signal called before this
    // view's own slot may ask for the page.
    if (perime_ || revision_ != document_.revision()) {
        texte_ = document_.codes();
        revision_ = document_.revision();
        page_.composer(texte_, modele_);
        perime_ = false;
        // Reads page_ directly and not through page(), so it does not recurse; the scroll ranges
        // follow the new height at once.
        ajuster();
    }
    return page_;
}

std::size_t VueApercu::ligneCurseur() {
    const auto &lignes = page().lignes();
    const auto position = static_cast<std::size_t>(std::max(curseur_, 0));
    // Finds the first line that starts after the caret; the one before it holds the caret. With
    // lines starting at 0, 10 and 25, a caret at 10 gives apres on the third line and the result
    // 1. The lines must be in order of position. An empty layout gives 0, and a negative caret
    // counts as 0.
    auto apres =
        std::upper_bound(lignes.begin(), lignes.end(), position,
                         [](std::size_t p, const apercu::Ligne &l) { return p < l.position; });
    return apres == lignes.begin() ? 0 : static_cast<std::size_t>(apres - lignes.begin()) - 1;
}

// Left edge of the strip in the viewport: centred when there is room, else moved by the horizontal
// scroll. A strip 400 pixels wide starts at 50 in a viewport of 500; in one of 300 it starts at
// minus the scroll value.
int VueApercu::decalageX() const {
    const int largeur = apercu::largeurImage(modele_) * zoom_;
    const int marge = (viewport()->width() - largeur) / 2;
    return marge > 0 ? marge : -horizontalScrollBar()->value();
}

QRect VueApercu::rectangleVue(std::size_t ligne) {
    const QRect r = apercu::rectangle(page(), ligne);
    return {decalageX() + r.x() * zoom_, r.y() * zoom_ - verticalScrollBar()->value(),
            r.width() * zoom_, r.height() * zoom_};
}

int VueApercu::largeurUtile() const {
    return apercu::largeurImage(modele_) * zoom_ + verticalScrollBar()->sizeHint().width() +
           2 * frameWidth();
}

QSize VueApercu::sizeHint() const {
    return {largeurUtile(), apercu::ecran(modele_).hauteur * zoom_ + 2 * frameWidth()};
}

// The text is read again when the page is next asked for (its revision has
// changed); the view follows it once the edit is over.
void VueApercu::texteChange() {
    curseurBouge();
}

// The text and the caret move together in an edit: the view follows them
// once, when the edit is over.
void VueApercu::curseurBouge() {
    // One queued call serves however many changes come before it runs. Nothing is queued for a
    // hidden view, because showEvent catches up.
    if (suivreDemande_ || !isVisible())
        return;
    suivreDemande_ = true;
    QMetaObject::invokeMethod(this, &VueApercu::suivreCurseur, Qt::QueuedConnection);
}

void VueApercu::suivreCurseur() {
    suivreDemande_ = false;
    if (!isVisible())
        return;
    page();
    // Needed even after page(): a zoom change leaves the layout valid, so page() would not have
    // reset the ranges.
    ajuster();
    const QRect r = apercu::rectangle(page_, ligneCurseur());
    const int haut = r.y() * zoom_, bas = (r.y() + r.height()) * zoom_;
    QScrollBar *barre = verticalScrollBar();
    const int vue = viewport()->height();
    // Scrolls no further than needed. With a view of 200 pixels scrolled to 100, a line from 280
    // to 316 ends below 300, so the scroll becomes 116. A line above the view, or taller than it,
    // is aligned on its top.
    if (haut < barre->value() || bas - haut > vue)
        barre->setValue(haut);
    else if (bas > barre->value() + vue)
        barre->setValue(bas - vue);
    // Repaints even when the scroll value did not move, since the text or the marked line may have
    // changed.
    viewport()->update();
}

void VueApercu::ajuster() {
    const int hauteur = page_.hauteur() * zoom_;
    const int largeur = apercu::largeurImage(modele_) * zoom_;
    const QSize vue = viewport()->size();
    verticalScrollBar()->setRange(0, std::max(0, hauteur - vue.height()));
    verticalScrollBar()->setPageStep(vue.height());
    verticalScrollBar()->setSingleStep(8 * zoom_);
    horizontalScrollBar()->setRange(0, std::max(0, largeur - vue.width()));
    horizontalScrollBar()->setPageStep(vue.width());
    horizontalScrollBar()->setSingleStep(8 * zoom_);
}

void VueApercu::paintEvent(QPaintEvent *) {
    page();
    const int defilement = verticalScrollBar()->value();
    const int y = defilement / zoom_;
    // Two more rows cover the ones cut at the top and the bottom. At zoom 3, scroll 101 and height
    // 200, drawing starts at row 33, 2 pixels above the view: 67 rows would stop at 199, 68 reach
    // 202.
    const int hauteur = viewport()->height() / zoom_ + 2;
    QImage bande = apercu::dessiner(page_, y, std::min(hauteur, page_.hauteur() - y));
    if (bande.isNull())
        return;
    bande.setColorTable(couleursLcd());
    QPainter peintre(viewport());
    const QRect cible(decalageX(), y * zoom_ - defilement, bande.width() * zoom_,
                      bande.height() * zoom_);
    peintre.drawImage(cible, bande);

    // The caret's line: a bar in each gutter, beside the screen.
    const QRect ligne = rectangleVue(ligneCurseur());
    const int gouttiere = apercu::Gouttiere * zoom_;
    const QColor marque = QColor::fromRgb(couleurCurseur());
    peintre.fillRect(QRect(ligne.left() - gouttiere, ligne.top(), gouttiere / 2, ligne.height()),
                     marque);
    // QRect::right() is the last pixel inside the rectangle, hence the + 1. Each bar fills the
    // outer half of its gutter.
    peintre.fillRect(QRect(ligne.right() + 1 + gouttiere - gouttiere / 2, ligne.top(),
                           gouttiere / 2, ligne.height()),
                     marque);
}

void VueApercu::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // From viewport pixels back to a layout row: a click at 45 with the scroll at 100 and zoom 2
    // gives row 72. Only the height counts. The view's own caret stays put until setCurseur is
    // called.
    const int y = (event->position().toPoint().y() + verticalScrollBar()->value()) / zoom_;
    const auto &lignes = page().lignes();
    if (lignes.empty())
        return;
    emit allerA(static_cast<int>(lignes[page_.ligneEn(y)].position));
}

void VueApercu::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    ajuster();
}

void VueApercu::showEvent(QShowEvent *event) {
    QAbstractScrollArea::showEvent(event);
    suivreCurseur();
}

void VueApercu::scrollContentsBy(int, int) {
    viewport()->update();
}

} // namespace quillet
