#pragma once
// The calculator-screen preview's dock, beside the text area: the model and
// the zoom to choose, over the drawing (VueApercu). Showing or hiding it from
// the window's command widens or narrows the window by the pane's width, so
// that the text area keeps its own; on a screen too narrow for that, the
// window stops at the screen's edge and the drawing scrolls.

#include "apercu/modele.h"

#include <QDockWidget>

class QComboBox;

namespace quillet {

class VueApercu;
class Document;

class PanneauApercu : public QDockWidget {
    Q_OBJECT
public:
    explicit PanneauApercu(Document &document, QWidget *parent = nullptr);

    apercu::Modele modele() const;
    void setModele(apercu::Modele modele);
    // 1 to 4.
    int zoom() const;
    void setZoom(int zoom);

    // Shows the pane when it is hidden, hides it when it is shown.
    void basculer();
    void montrer(bool visible);
    // Gives the pane `largeur` pixels of the window, at most what it needs;
    // the drawing scrolls in fewer.
    void ajusterLargeur(int largeur);

    VueApercu &vue() { return *vue_; }
    QComboBox &cboModele() { return *cboModele_; }
    QComboBox &cboZoom() { return *cboZoom_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    int separateur() const;
    int largeurVoulue() const;
    int elargirFenetre(int largeur);
    void redimensionner();

    VueApercu *vue_ = nullptr;
    QComboBox *cboModele_ = nullptr;
    QComboBox *cboZoom_ = nullptr;
};

} // namespace quillet
