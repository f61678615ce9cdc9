#pragma once
// The drawing of the calculator-screen preview: the document's text laid out
// on the calculator's screen strip (apercu/), in LCD-like colours and
// enlarged by the zoom. It follows the text as it changes and the caret as it
// is told, scrolls to the caret's line and marks it; a click asks for the
// caret at the start of the line clicked. Only the rows in view are drawn.

#include "apercu/miseenpage.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QRgb>

#include <cstdint>
#include <string>

namespace quillet {

class Document;

class VueApercu : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit VueApercu(Document &document, QWidget *parent = nullptr);

    apercu::Modele modele() const { return modele_; }
    void setModele(apercu::Modele modele);
    int zoom() const { return zoom_; }
    void setZoom(int zoom);
    // The caret, as a calculator position.
    int curseur() const { return curseur_; }
    void setCurseur(int position);

    // The layout of the text as it stands (laid out again first if the text
    // changed since).
    const apercu::MiseEnPage &page();
    // The line that holds the caret, which the view marks.
    std::size_t ligneCurseur();
    // Where line `ligne` is drawn in the viewport.
    QRect rectangleVue(std::size_t ligne);

    // The width the view needs to show the whole strip's width.
    int largeurUtile() const;
    QSize sizeHint() const override;

    // The colours of the screen: paper, ink, gutters, marks; and the caret's mark.
    static QList<QRgb> couleursLcd();
    static QRgb couleurCurseur();

signals:
    // A click on a line: the caret to this calculator position.
    void allerA(int position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void texteChange();
    void curseurBouge();
    void suivreCurseur();
    void ajuster();
    int decalageX() const;

    Document &document_;
    std::string texte_;          // the text laid out
    std::uint64_t revision_ = 0; // the document's revision then
    int curseur_ = 0;
    apercu::MiseEnPage page_;
    apercu::Modele modele_ = apercu::Modele::TI89;
    int zoom_ = 2;
    bool perime_ = true;
    bool suivreDemande_ = false;
};

} // namespace quillet
