/*
 * Builds a dock pane with a screen chooser above a list, and refills the list from the checker
 * each time the text is handed in. A remark's text position travels in its entry's user data;
 * activating the entry reads it back and sends it out through allerA. Changing the chooser just
 * emits modeleChange: the pane keeps no copy of the text, so the receiver has to call actualiser
 * again.
 */
#include "editor/fenetre/panneauverification.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace quillet {

PanneauVerification::PanneauVerification(QWidget *parent)
    : QDockWidget(QStringLiteral("Vérification"), parent) {
    setObjectName(QStringLiteral("Verification"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    auto *contenu = new QWidget(this);
    auto *disposition = new QVBoxLayout(contenu);
    disposition->setContentsMargins(4, 4, 4, 4);
    modele_ = new QComboBox(contenu);
    modele_->setObjectName(QStringLiteral("cboVerificationModele"));
    modele_->addItems(
        {QStringLiteral("TI-89 (26 colonnes)"), QStringLiteral("TI-92 (40 colonnes)")});
    liste_ = new QListWidget(contenu);
    liste_->setObjectName(QStringLiteral("lstVerification"));
    liste_->setWordWrap(true);
    liste_->setMinimumWidth(260);
    disposition->addWidget(modele_);
    disposition->addWidget(liste_, 1);
    setWidget(contenu);
    connect(modele_, &QComboBox::currentIndexChanged, this, &PanneauVerification::modeleChange);
    // itemActivated: a double click, or Enter on the current entry.
    connect(liste_, &QListWidget::itemActivated, this, [this](QListWidgetItem *entree) {
        if (entree && entree->data(Qt::UserRole).isValid())
            emit allerA(entree->data(Qt::UserRole).toInt());
    });
}

void PanneauVerification::actualiser(std::string_view texte) {
    // Index 1 is the second item added in the constructor; another index, even -1 for no choice,
    // counts as TI-89.
    const auto modele = modele_->currentIndex() == 1 ? apercu::Modele::TI92 : apercu::Modele::TI89;
    const std::vector<verification::Remarque> &remarques = verification_.verifier(texte, modele);
    // Read before clear(), which loses it.
    const int courante = liste_->currentRow();
    liste_->clear();
    for (const verification::Remarque &r : remarques) {
        auto *entree =
            new QListWidgetItem(QString::fromStdString(verification::libelle(r)), liste_);
        entree->setData(Qt::UserRole, static_cast<int>(r.position));
    }
    // This entry gets no user data, so activating it emits nothing.
    if (remarques.empty())
        new QListWidgetItem(QStringLiteral("Rien à signaler."), liste_);
    if (courante >= 0 && courante < liste_->count())
        liste_->setCurrentRow(courante);
}

} // namespace quillet
