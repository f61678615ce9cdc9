#pragma once
// The modal boxes as Qt dialogs.

#include "dialogues.h"

class QWidget;

namespace shuttle {

class DialoguesQt : public Dialogues {
public:
    explicit DialoguesQt(QWidget *parent = nullptr) : parent_(parent) {}

    void setParent(QWidget *parent) { parent_ = parent; }

    void message(const QString &texte, Icone icone, const QString &titre) override;
    Reponse questionOuiNon(const QString &texte) override;
    QString ouvrirFichier(const QString &nom, const QStringList &filtres) override;
    QString enregistrerFichier(const QString &nom, const QStringList &filtres) override;

private:
    QWidget *parent_;
};

} // namespace shuttle
