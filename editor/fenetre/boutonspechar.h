#pragma once
// One button of the special-character palette. A press of any mouse button
// inserts at once, and the release that follows inserts nothing more; the
// keyboard presses it as any button (Space), and Escape leaves the palette.

#include <QPushButton>

class BoutonSpechar : public QPushButton {
    Q_OBJECT
public:
    BoutonSpechar(int index, QWidget *parent = nullptr);

    int index() const { return index_; }

signals:
    // A mouse press (any button) or the keyboard's press of the button.
    void insertion(int index);
    // Escape while the button has the focus.
    void echappe();

protected:
    void mousePressEvent(QMouseEvent *evenement) override;
    void mouseReleaseEvent(QMouseEvent *evenement) override;
    void mouseDoubleClickEvent(QMouseEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;

private:
    int index_;
};
