#pragma once
// The two choices every transfer with the calculator starts from: the cable
// and the calculator's model, each remembered in the settings.

#include "calcfile/format.h"
#include "lien/cable.h"

#include <QWidget>

class QComboBox;
class QProgressBar;

namespace quillet {

class Reglages;

class ChoixLiaison : public QWidget {
    Q_OBJECT
public:
    // Shows the stored cable, and `modele` (TI89, TI92Plus or V200, TI92),
    // else the stored model when `modele` is no calculator type.
    ChoixLiaison(Reglages &reglages, calcfile::TypeFichier modele, QWidget *parent = nullptr);

    lien::Cable cable() const;
    calcfile::TypeFichier modele() const;

    // Stores both choices.
    void retenir();

private:
    Reglages &reglages_;
    QComboBox *cboCable_;
    QComboBox *cboModele_;
};

// A transfer's progress on `barre`: `fait` of `total` bytes, in French
// digits ("32 768 / 65 531 octets"); an empty bar when `total` is not known.
void montrerOctets(QProgressBar &barre, qint64 fait, qint64 total);

// Room for a state line of two lines, so that a message does not squeeze the
// rest of a dialog.
void reserverDeuxLignes(QWidget &etiquette);

} // namespace quillet
