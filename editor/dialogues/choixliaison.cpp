/*
 * Fills two combo boxes from fixed tables, selects the entry to start from, and gives the choices
 * back as typed values. Each entry carries its settings name as item data, which is what retenir
 * stores and the constructor searches for. The choices reach the settings only when retenir is
 * called. Two helpers for transfer dialogs, a byte progress bar and a label height, complete it.
 */
#include "editor/dialogues/choixliaison.h"

#include "editor/document/reglages.h"

#include "calcfile/format.h"

#include <QComboBox>
#include <QFormLayout>
#include <QProgressBar>

#include <algorithm>
#include <climits>

namespace quillet {

using calcfile::TypeFichier;

namespace {

struct Modele {
    TypeFichier type;
    const char *nom; // in the settings
    const char *libelle;
};

// The row order is also the combo's: modele() uses the current index directly as an index into
// this table.
constexpr Modele Modeles[] = {
    {TypeFichier::TI89, "89", "TI-89 / TI-89 Titanium"},
    {TypeFichier::TI92Plus, "92p", "TI-92 Plus / Voyage 200"},
    {TypeFichier::TI92, "92", "TI-92"},
};

} // namespace

ChoixLiaison::ChoixLiaison(Reglages &reglages, TypeFichier modele, QWidget *parent)
    : QWidget(parent), reglages_(reglages), cboCable_(new QComboBox(this)),
      cboModele_(new QComboBox(this)) {
    cboCable_->setObjectName(QStringLiteral("cboCable"));
    for (lien::Cable cable : lien::Cables) {
        cboCable_->addItem(QString::fromUtf8(lien::libelleCable(cable).data()),
                           QString::fromLatin1(lien::nomCable(cable).data()));
    }
    // findData gives -1 for a stored name that is no longer in the list; the first cable is then
    // selected.
    const int cable = cboCable_->findData(reglages_.cableLiaison());
    cboCable_->setCurrentIndex(std::max(cable, 0));

    cboModele_->setObjectName(QStringLiteral("cboModele"));
    for (const Modele &m : Modeles)
        cboModele_->addItem(QString::fromUtf8(m.libelle), QString::fromLatin1(m.nom));
    // A Voyage 200 speaks as a TI-92 Plus does.
    if (modele == TypeFichier::V200)
        modele = TypeFichier::TI92Plus;
    // The stored model is only the fallback: with "92" stored, a TI89 argument selects row 0,
    // while a type outside the table leaves row 2.
    int choisi = cboModele_->findData(reglages_.modeleLiaison());
    for (int i = 0; i < int(std::size(Modeles)); ++i) {
        if (Modeles[i].type == modele)
            choisi = i;
    }
    cboModele_->setCurrentIndex(std::max(choisi, 0));

    auto *formulaire = new QFormLayout(this);
    formulaire->setContentsMargins(0, 0, 0, 0);
    formulaire->addRow(QStringLiteral("&Câble :"), cboCable_);
    formulaire->addRow(QStringLiteral("Ca&lculatrice :"), cboModele_);
}

lien::Cable ChoixLiaison::cable() const {
    return lien::cableDepuisNom(cboCable_->currentData().toString().toStdString())
        .value_or(lien::Cable::Auto);
}

TypeFichier ChoixLiaison::modele() const {
    return Modeles[std::max(cboModele_->currentIndex(), 0)].type;
}

void ChoixLiaison::retenir() {
    reglages_.ecrireCableLiaison(cboCable_->currentData().toString());
    reglages_.ecrireModeleLiaison(cboModele_->currentData().toString());
}

void montrerOctets(QProgressBar &barre, qint64 fait, qint64 total) {
    // The range below is 0 to 1 because Qt shows 0 to 0 as a busy indicator.
    if (total <= 0) {
        // Nothing under way, or a size not known yet: an empty bar.
        barre.setRange(0, 1);
        barre.setValue(0);
        barre.setFormat(QString());
        return;
    }
    // A variable holds at most a few tens of kilobytes: an int is ample.
    const int maximum = int(std::min<qint64>(total, INT_MAX));
    barre.setRange(0, maximum);
    // A count beyond the total shows as full, and the text takes its figure from the bar, so the
    // two agree: 120 of 100 reads as 100 of 100.
    barre.setValue(int(std::clamp<qint64>(fait, 0, maximum)));
    barre.setFormat(QStringLiteral("%1 / %2 octets")
                        .arg(QString::fromStdString(calcfile::nombre(std::size_t(barre.value()))),
                             QString::fromStdString(calcfile::nombre(std::size_t(total)))));
}

// Measured with the font the widget has at the time of the call; a later font change does not
// update it.
void reserverDeuxLignes(QWidget &etiquette) {
    etiquette.setMinimumHeight(etiquette.fontMetrics().lineSpacing() * 2);
}

} // namespace quillet
