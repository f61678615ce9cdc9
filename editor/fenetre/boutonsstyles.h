#pragma once
// The four title-style buttons, one above the other. Their captions and
// tooltips come from the settings (`actualiser`, at start-up and after the
// options); a press reads the style's text and cursor offset from the
// settings as they stand and asks for the text around the selection. The
// buttons never touch the text.

#include "editor/fenetre/encadrement.h"

#include <QWidget>

#include <array>
#include <string>

class QPushButton;

namespace quillet {

class Reglages;

class BoutonsStyles : public QWidget {
    Q_OBJECT
public:
    explicit BoutonsStyles(Reglages &reglages, QWidget *parent = nullptr);

    // The captions (an "&" underlines the letter that Alt presses) and the
    // tooltips, from the settings.
    void actualiser();

    // What a press of button n (0 to 3) does.
    void presser(int n);

    QPushButton &bouton(int n) { return *boutons_[std::size_t(n)]; }

    // A style text split by its cursor offset (the characters that go after
    // the selection, kept within 0..length). An offset that falls between the
    // CR and the LF of a line break keeps the break whole, before the selection.
    static Encadrement decouper(const std::string &texte, int retrait);

signals:
    // The style of the button pressed; empty for an empty style.
    void encadrement(const Encadrement &style);

private:
    Reglages &reglages_;
    std::array<QPushButton *, 4> boutons_{};
};

} // namespace quillet
