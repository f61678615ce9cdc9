#pragma once
// The tag toolbar: a button with its picture for the bookmark and for every
// tag, in groups. A click asks for the tag around the selection, or for the
// bookmark toggle; the toolbar itself never touches the text.

#include "editor/fenetre/encadrement.h"

#include <QToolBar>

class BarreBalises : public QToolBar {
    Q_OBJECT
public:
    explicit BarreBalises(QWidget *parent = nullptr);

    // What a click on the button of key `cle` does ("bp", "U", ..., "=");
    // nothing for a key that no button has (keys compare exactly).
    void presser(const QString &cle);

signals:
    // The tag of a button, split where the selection goes.
    void encadrement(const Encadrement &balise);
    // The bookmark button.
    void signet();
};
