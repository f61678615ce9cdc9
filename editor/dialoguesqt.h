#pragma once
// The editor's modal boxes as Qt shows them, modal to the given window and
// titled "Quillet": the common boxes of bureau::BoitesQt, the questions, the
// input box and Qt's own (non-native) colour and folder dialogs.

#include "editor/dialogues.h"

#include "bureau/boitesqt.h"

namespace quillet {

class DialoguesQt : public Dialogues, public bureau::BoitesQt {
public:
    explicit DialoguesQt(QWidget *parent = nullptr);

    Reponse questionOuiNonAnnuler(const QString &texte, Reponse parDefaut = Reponse::Oui) override;
    void messageListe(const QString &texte, const QStringList &elements,
                      Icone icone = Icone::Aucune) override;
    QString saisie(const QString &invite, const QString &proposition) override;
    std::optional<QColor> choisirCouleur(const QColor &initiale) override;
    QString choisirDossier(const QString &dossier) override;
};

} // namespace quillet
