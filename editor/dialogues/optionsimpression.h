#pragma once
// The choices that printing, the print preview and the PDF export share: the
// layout (« Écrans de la calculatrice » or « Document »), the calculator whose
// screens are shown, the paper. The panel shows them in the options box
// before a preview or an export, and as a tab of the print dialog, which has
// its own paper; the settings remember them (section "Impression").

#include "exportation/pages.h"

#include <QDialog>
#include <QWidget>

class QComboBox;
class QRadioButton;

namespace quillet {

class Reglages;

struct ChoixImpression {
    exportation::Disposition disposition = exportation::Disposition::Document;
    apercu::Modele modele = apercu::Modele::TI89;
    QPageSize::PageSizeId papier = QPageSize::A4;
    bool operator==(const ChoixImpression &) const = default;
};

// The stored choices: "MiseEnPage" "ecrans" or else the document; "Modele"
// "92" or else the TI-89; "Papier" "Letter" or else A4.
ChoixImpression lireChoixImpression(const Reglages &reglages);
void ecrireChoixImpression(Reglages &reglages, const ChoixImpression &choix);

class PanneauImpression : public QWidget {
    Q_OBJECT
public:
    // Without `avecPapier` the paper is not offered (the print dialog has it).
    PanneauImpression(const ChoixImpression &choix, bool avecPapier, QWidget *parent = nullptr);

    ChoixImpression choix() const;

    QRadioButton &ecrans() { return *ecrans_; }
    QRadioButton &document() { return *document_; }
    QComboBox &modele() { return *modele_; }
    QComboBox *papier() { return papier_; }

private:
    QRadioButton *ecrans_;
    QRadioButton *document_;
    QComboBox *modele_;
    QComboBox *papier_ = nullptr;
    QPageSize::PageSizeId papierSansChoix_;
};

// The options box: the panel, OK and Annuler.
class FrmImpression : public QDialog {
    Q_OBJECT
public:
    FrmImpression(const QString &titre, const ChoixImpression &choix, QWidget *parent = nullptr);
    PanneauImpression &panneau() { return *panneau_; }

private:
    PanneauImpression *panneau_;
};

} // namespace quillet
