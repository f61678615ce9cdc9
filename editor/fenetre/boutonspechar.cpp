#include "boutonspechar.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace quillet {

BoutonSpechar::BoutonSpechar(int index, QWidget *parent) : QPushButton(parent), index_(index) {
    // Only the keyboard's press goes through `clicked`; the mouse inserts on
    // the press itself, below.
    connect(this, &QPushButton::clicked, this, [this] { emit insertion(index_); });
    // A mouse press leaves the focus where it is, on the text: what is typed
    // next goes on after the inserted character. The keyboard still reaches
    // the palette (F5 to F8, Tab).
    setFocusPolicy(Qt::TabFocus);
}

void BoutonSpechar::mousePressEvent(QMouseEvent *evenement) {
    evenement->accept();
    enfonce_ = true;
    setDown(true);
    emit insertion(index_);
}

void BoutonSpechar::mouseReleaseEvent(QMouseEvent *evenement) {
    // Not the base class's release, which would click a second time.
    evenement->accept();
    enfonce_ = false;
    setDown(false);
}

void BoutonSpechar::mouseDoubleClickEvent(QMouseEvent *evenement) {
    // The second press of a double click comes as a press followed by this
    // event, or, on some systems, as this event alone: then it inserts.
    evenement->accept();
    if (enfonce_)
        return;
    enfonce_ = true;
    setDown(true);
    emit insertion(index_);
}

void BoutonSpechar::keyPressEvent(QKeyEvent *evenement) {
    if (evenement->key() == Qt::Key_Escape) {
        evenement->accept();
        emit echappe();
        return;
    }
    QPushButton::keyPressEvent(evenement);
}

} // namespace quillet
