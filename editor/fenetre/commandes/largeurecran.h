#pragma once
// The screen width: Tools ▸ "Largeur de l'écran" ▸ "TI-89" (F9) and "TI-92"
// (F12) size the window so that a line of the text area holds exactly the
// 26 or 40 characters of that screen; two markers in a band along the top of
// the text area show where those columns end.

#include "editor/fenetre/commandes/contexte.h"
#include <QObject>

#include <array>

class QLabel;
class QMainWindow;
class QMenu;
class QWidget;

namespace quillet {

class PanneauApercu;
class ZoneTexte;

class LargeurEcran : public Commandes {
    Q_OBJECT
public:
    // Makes the markers over the text area and puts them in place.
    explicit LargeurEcran(const ContexteCommandes &contexte);

    // The submenu mnuToolsVerif with its two entries, at the end of `outils`.
    void ajouterAuMenu(QMenu &outils);
    // The preview's dock, which gives up room when the window meets the
    // screen's edge.
    void setApercu(PanneauApercu &apercu) { apercu_ = &apercu; }

    void mnuToolsVerif89_Click();
    void mnuToolsVerif92_Click();

private:
    void ajusterLargeur(int colonnes);
    void placerReperes();

    QMainWindow &fenetre_;
    ZoneTexte &txt_;
    PanneauApercu *apercu_ = nullptr;
    QLabel *lblLargeur_ = nullptr;
    std::array<QLabel *, 2> lblModele_{}; // "TI-89", "TI-92"
    std::array<QWidget *, 2> repere_{};   // the width markers under them
};

} // namespace quillet
