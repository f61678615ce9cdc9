#pragma once
// The drawing of the calculator-screen preview: the text of the text area
// laid out on the calculator's screen strip (apercu/), in LCD-like colours and
// enlarged by the zoom. It follows the text as it changes and the caret as it
// moves, scrolls to the caret's line and marks it; a click puts the caret at
// the start of the line clicked. Only the rows in view are drawn.

#include "apercu/miseenpage.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QRgb>

#include <string>

class ZoneTexte;

class VueApercu : public QAbstractScrollArea {
    Q_OBJECT
public:
    // The text is the text area's document; the caret is the text area's.
    explicit VueApercu(ZoneTexte &txt, QWidget *parent = nullptr);

    apercu::Modele modele() const { return modele_; }
    void setModele(apercu::Modele modele);
    int zoom() const { return zoom_; }
    void setZoom(int zoom);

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

    ZoneTexte &txt_;
    std::string texte_; // the text to lay out
    apercu::MiseEnPage page_;
    apercu::Modele modele_ = apercu::Modele::TI89;
    int zoom_ = 2;
    bool perime_ = true;
    bool suivreDemande_ = false;
};
