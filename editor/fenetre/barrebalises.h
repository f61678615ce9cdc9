#pragma once
// The tag toolbar: a button per action, in groups parted by separators, every
// one of them in view at any width of the window. Where one row of buttons
// no longer fits, the pictures get smaller, then the buttons take two rows,
// broken between two groups; nothing hides behind an overflow arrow.

#include <QWidget>

#include <vector>

class QAction;
class QIcon;

class BarreBalises : public QWidget {
    Q_OBJECT
public:
    explicit BarreBalises(QWidget *parent = nullptr);

    // A button for a new action with this picture and text; a separator
    // between two groups.
    QAction *ajouter(const QIcon &image, const QString &texte);
    void ajouterSeparateur();

    // The button of `action` (nothing for a separator or another action).
    QWidget *widgetForAction(QAction *action) const;

    // How the buttons stand at the bar's width: 1 or 2 rows, and the side of
    // their pictures in pixels.
    int rangees() const { return rangees_; }
    int tailleImages() const { return tailleImages_; }

signals:
    void actionTriggered(QAction *action);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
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
