#pragma once
// The tag toolbar: a button with its picture for the bookmark and for every
// tag, in groups parted by separators. A click asks for the tag around the
// selection, or for the bookmark toggle; the toolbar itself never touches the
// text. Every button stays in view at any width of the window: where one row
// no longer fits, the pictures get smaller, then the buttons take two rows,
// broken between two groups; nothing hides behind an overflow arrow.

#include "editor/fenetre/encadrement.h"

#include <QWidget>

#include <vector>

class QAction;
class QIcon;

namespace quillet {

class BarreBalises : public QWidget {
    Q_OBJECT
public:
    explicit BarreBalises(QWidget *parent = nullptr);

    // What a click on the button of key `cle` does ("bp", "U", ..., "=");
    // nothing for a key that no button has (keys compare exactly).
    void presser(const QString &cle);

    // The button of `action` (nothing for a separator or another action).
    QWidget *widgetForAction(QAction *action) const;

    // How the buttons stand at the bar's width: 1 or 2 rows, and the side of
    // their pictures in pixels.
    int rangees() const { return rangees_; }
    int tailleImages() const { return tailleImages_; }

signals:
    void actionTriggered(QAction *action);
    // The tag of a button, split where the selection goes.
    void encadrement(const Encadrement &balise);
    // The bookmark button.
    void signet();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // A button for a new action with this picture and text; a separator
    // between two groups. The buttons are laid out once all are in.
    QAction *ajouter(const QIcon &image, const QString &texte);
    void ajouterSeparateur();

    struct Element {
        QAction *action = nullptr; // a separator's is a separator action
        QWidget *widget = nullptr;
    };

    // The width of a row of elements, and where the second row starts (an
    // index of `elements_`, a separator's) with the wider row's width, for
    // buttons of side `cote`.
    int largeurRangee(std::size_t debut, std::size_t fin, int cote) const;
    std::size_t meilleureCoupure(int cote, int &largeur) const;
    void disposer();

    std::vector<Element> elements_;
    int rangees_ = 1;
    int tailleImages_ = 0;
};

} // namespace quillet
