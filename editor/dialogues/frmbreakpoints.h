#pragma once
// The bookmark table: the titles of the text's bookmarks as the calculator
// lists them (tags removed, in the calculator font, in a window of TI-89 or
// TI-92 size), and a jump to the one chosen, which it asks of whoever shows
// the text. Its size choice is read from the settings when it opens and
// stored when it closes, however it closes.

#include <QDialog>

#include <cstddef>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace quillet {

class Document;
class Reglages;

class FrmBreakPoints : public QDialog {
    Q_OBJECT
public:
    // The bookmarks of `document`; the entry of the line that holds the
    // calculator position `curseur` (or the last one before it) is current.
    FrmBreakPoints(const Document &document, int curseur, Reglages &reglages,
                   QWidget *parent = nullptr);

    // Window sizes in twips: TI-89 4150 high and 5090 wide (5340 from 10
    // entries on), TI-92 5000 high and 7420 wide (7670 from 13 entries on),
    // the wider forms leaving room for the list's scroll bar.
    static QSize taille(bool ti92, int entrees);

    QListWidget &List1() { return *List1_; }
    QRadioButton &Option89() { return *Option89_; }
    QRadioButton &Option92() { return *Option92_; }
    QPushButton &cmdOk() { return *cmdOk_; }
    QLabel &lblTitre() { return *lblTitre_; }
    // The position of each entry's marker in the text, in list order.
    const std::vector<std::size_t> &positions() const { return positions_; }

    // Asks for the caret before the marker of `entree` and closes the
    // table; nothing for a row that is no entry.
    void sauter(int entree);

    void done(int resultat) override;

signals:
    // Go to this calculator position (a bookmark's marker).
    void allerA(int position);

protected:
    void resizeEvent(QResizeEvent *evenement) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void appliquerTaille();
    // The layout rule: the lines, title and list follow the width, the list
    // the height, the size frame and OK the bottom edge.
    void disposer();

    Reglages &reglages_;
    std::vector<std::size_t> positions_;

    QFrame *lin1_ = nullptr;
    QFrame *lin2_ = nullptr;
    QLabel *lblTitre_ = nullptr;
    QListWidget *List1_ = nullptr;
    QGroupBox *frameTaille_ = nullptr;
    QRadioButton *Option89_ = nullptr;
    QRadioButton *Option92_ = nullptr;
    QPushButton *cmdOk_ = nullptr;
};

} // namespace quillet
