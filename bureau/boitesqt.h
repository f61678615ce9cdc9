#pragma once
// The common modal boxes as Qt shows them, modal to the given window: message
// boxes titled with the program's name that show their text as it is (paths
// and names hold markup-like characters), and Qt's own file dialogs (not the
// platform's), titled by what they do ("Ouvrir", "Enregistrer sous"), so that
// they behave alike everywhere, with sizes and dates in French.
//
// A program's Qt form derives from its own interface and from this class:
//
//   class DialoguesQt : public Dialogues, public bureau::BoitesQt { ... };

#include "bureau/boites.h"

#include <QMessageBox>

#include <utility>

class QWidget;

namespace bureau {

class BoitesQt : public virtual Boites {
public:
    explicit BoitesQt(QString titre, QWidget *parent = nullptr)
        : titre_(std::move(titre)), parent_(parent) {}

    // The window the boxes are modal to.
    void setParent(QWidget *parent) { parent_ = parent; }

    void message(const QString &texte, Icone icone = Icone::Aucune,
                 const QString &titre = QString()) override;
    ChoixFichier ouvrirFichier(const DemandeFichier &demande) override;
    ChoixFichier enregistrerFichier(const DemandeFichier &demande) override;

    // The extension that the save dialog adds to a name typed without one:
    // the filter's when it names exactly one ("Fichier texte TI-89 (*.89T)"
    // gives "89T"), else none.
    static QString extensionParDefaut(const QString &filtre);

protected:
    // A question in a message box with `boutons`; Enter presses `defaut`,
    // Escape and closing the box press `echap`. The button pressed.
    QMessageBox::StandardButton
    question(const QString &texte, Icone icone, QMessageBox::StandardButtons boutons,
             QMessageBox::StandardButton echap,
             QMessageBox::StandardButton defaut = QMessageBox::Yes) const;

    const QString &titre() const { return titre_; }
    QWidget *parent() const { return parent_; }

private:
    QString titre_;
    QWidget *parent_;
};

} // namespace bureau
