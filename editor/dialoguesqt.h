#pragma once
// The editor's modal boxes as Qt shows them: message boxes, the input box and
// Qt's own (non-native) file, folder and colour dialogs, modal to the given
// window.

#include "editor/dialogues.h"

class DialoguesQt : public Dialogues {
public:
    explicit DialoguesQt(QWidget *parent = nullptr) : parent_(parent) {}

    void message(const QString &texte, Icone icone = Icone::Aucune,
                 const QString &titre = QString()) override;
    Reponse questionOuiNonAnnuler(const QString &texte) override;
    QString saisie(const QString &invite, const QString &proposition) override;
    ChoixFichier ouvrirFichier(const QString &dossier, const QStringList &filtres,
                               int filtre) override;
    ChoixFichier enregistrerFichier(const QString &dossier, const QString &nom,
                                    const QStringList &filtres, int filtre) override;
    std::optional<QColor> choisirCouleur(const QColor &initiale) override;
    QString choisirDossier(const QString &dossier) override;

    // The extension that the save dialog adds to a name typed without one:
    // the selected filter's ("Fichier texte TI-89 (*.89T)" gives "89T"), or
    // "txt" when the filter names no single extension.
    static QString extensionParDefaut(const QString &filtre);

private:
    QWidget *parent_;
};
