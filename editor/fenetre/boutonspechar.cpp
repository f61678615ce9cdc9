#include "boutonspechar.h"

#include <QKeyEvent>
#include <QMouseEvent>

BoutonSpechar::BoutonSpechar(int index, QWidget *parent) : QPushButton(parent), index_(index) {
    // Only the keyboard's press goes through `clicked`; the mouse inserts on
    // the press itself, below.
    connect(this, &QPushButton::clicked, this, [this] { emit insertion(index_); });
}

void BoutonSpechar::mousePressEvent(QMouseEvent *evenement) {
    evenement->accept();
    setDown(true);
    emit insertion(index_);
}

void BoutonSpechar::mouseReleaseEvent(QMouseEvent *evenement) {
    // Not the base class's release, which would click a second time.
    evenement->accept();
    setDown(false);
}

void BoutonSpechar::mouseDoubleClickEvent(QMouseEvent *evenement) {
    // The second press of a double click has come as a press already.
    evenement->accept();
}

void BoutonSpechar::keyPressEvent(QKeyEvent *evenement) {
    if (evenement->key() == Qt::Key_Escape) {
        evenement->accept();
        emit echappe();
        return;
    }
    QPushButton::keyPressEvent(evenement);
}
