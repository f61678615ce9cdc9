#pragma once
// The special-character palette: a list of the four categories over a grid
// of 60 buttons (BoutonSpechar), each showing one calculator character of the
// category chosen, the rest hidden. A press asks for its character in place
// of the selection; the palette never touches the text. It remembers, for
// each category, the button last pressed, where the focus goes when the
// category is chosen again.

#include <QGroupBox>

#include <array>

class QComboBox;
class QPushButton;

namespace quillet {

class PaletteCaracteres : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int NombreBoutons = 60;

    explicit PaletteCaracteres(QWidget *parent = nullptr);

    // Category k (0 to 3) chosen from the keyboard (F5 to F8): shown, and the
    // focus on its last button, even when it is already shown.
    void choisirCategorie(int categorie);
    // Shows the category of the list (its characters, tooltips and hidden
    // buttons) and, once the window is shown, focuses its last button.
    void remplir();
    // What a press of button `index` does.
    void presser(int index);

    QComboBox &categories() { return *categories_; }
    QPushButton &bouton(int index) { return *boutons_[std::size_t(index)]; }

signals:
    // The calculator code of the button pressed, to put in place of the selection.
    void caractere(char code);
    // Escape on a button of the palette: back to the text.
    void echappe();

private:
    QComboBox *categories_ = nullptr;
    std::array<QPushButton *, NombreBoutons> boutons_{};
    std::array<int, 4> derniers_{};
};

} // namespace quillet
