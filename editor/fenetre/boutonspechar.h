#pragma once
// One button of the special-character palette. Every press of any mouse
// button inserts at once, the second of a double click too, and the release
// that follows inserts nothing more; a mouse press does not take the focus
// from the text. The keyboard presses it as any button (Space), and Escape
// leaves the palette.

#include <QPushButton>

namespace quillet {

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
    bool enfonce_ = false; // a press not yet released
};

} // namespace quillet
