#pragma once
// The converter's window: the direction, the source and target paths, a
// "..." file dialog for each, and the button that converts. A TI-92 Plus or
// Voyage 200 file dropped anywhere on it becomes the source. A source whose
// name ends in ".9xt" or ".v2t" (typed, chosen or dropped) chooses the
// direction; the user may still change it for any other name.

#include "convertisseur.h"
#include "dialogues.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace shuttle {

class FormMain : public QWidget {
    Q_OBJECT
public:
    FormMain(Dialogues &dialogues, Horloge horloge = heureLocale, QWidget *parent = nullptr);

    // Filters of the source's dialog (both kinds, then each), and of the two
    // file kinds, in the file dialogs' form.
    static QStringList filtreSource();
    static QStringList filtreTI92();
    static QStringList filtreV200();

public slots:
    void cmdMore_Click();
    void cmdMoreCible_Click();
    void cmdConvert_Click();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // The path boxes would take a dropped file's path as text.
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    // Element 0 selected: TI-92 Plus to Voyage 200.
    bool versV200() const;
    // Selects the direction that the source's extension names.
    void suivreSource(const QString &source);

    Dialogues &dialogues_;
    Convertisseur convertisseur_;
    // The name that both file dialogs start from; it keeps the last one
    // proposed or chosen for the whole run.
    QString nomDialogue_;

    QGroupBox *Frame1;
    std::array<QRadioButton *, 2> optSens;
    QLabel *Label1;
    QLineEdit *txtFile;
    QPushButton *cmdMore;
    QLabel *Label2;
    QLineEdit *txtCible;
    QPushButton *cmdMoreCible;
    QPushButton *cmdConvert;
};

} // namespace shuttle
