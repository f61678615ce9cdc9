/*
 * Talks to the calculator through one task at a time: a listing that fills the tree, then a fetch
 * of the chosen row. lister() and recevoir() both go through demarrer(), connect the end of the
 * task, then send the request; listeRecue() and texteRecu() take the result, and both begin with
 * arrete(). Tree rows and textes_ keep the same order, so a row's index finds its entry.
 */
#include "editor/dialogues/frmreception.h"

#include "calcfile/format.h"
#include "charset/display.h"
#include "editor/dialogues/choixliaison.h"
#include "lien/tache.h"
#include "lien/variable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quillet {

FrmReception::FrmReception(Reglages &reglages, calcfile::TypeFichier type, QWidget *parent)
    : DialogueTransfert(reglages, type, parent), lstTextes_(new QTreeWidget(this)),
      cmdLister_(new QPushButton(QStringLiteral("&Lister"), this)),
      cmdRecevoir_(new QPushButton(QStringLiteral("&Recevoir"), this)) {
    setObjectName(QStringLiteral("frmReception"));
    setWindowTitle(QStringLiteral("Recevoir de la calculatrice"));

    lstTextes_->setObjectName(QStringLiteral("lstTextes"));
    lstTextes_->setHeaderLabels(
        {QStringLiteral("Dossier"), QStringLiteral("Variable"), QStringLiteral("Octets")});
    lstTextes_->setRootIsDecorated(false);
    lstTextes_->setUniformRowHeights(true);
    lstTextes_->header()->setStretchLastSection(false);
    lstTextes_->header()->setSectionResizeMode(QHeaderView::Stretch);
    connect(lstTextes_, &QTreeWidget::itemDoubleClicked, this, &FrmReception::recevoir);
    // A row can become current while a task runs, so enCours() is tested here too; without it a
    // click in the list would turn back on the button that demarrer() turned off.
    connect(lstTextes_, &QTreeWidget::currentItemChanged, this,
            [this] { cmdRecevoir_->setEnabled(!enCours() && lstTextes_->currentItem()); });

    cmdLister_->setObjectName(QStringLiteral("cmdLister"));
    cmdLister_->setDefault(true);
    cmdRecevoir_->setObjectName(QStringLiteral("cmdRecevoir"));
    cmdRecevoir_->setEnabled(false);
    connect(cmdLister_, &QPushButton::clicked, this, &FrmReception::lister);
    connect(cmdRecevoir_, &QPushButton::clicked, this, &FrmReception::recevoir);

    auto *boutons = new QHBoxLayout;
    boutons->addWidget(cmdLister_);
    boutons->addStretch();
    boutons->addWidget(cmdRecevoir_);
    boutons->addWidget(cmdAnnuler_);
    auto *colonne = new QVBoxLayout(this);
    colonne->addWidget(choix_);
    colonne->addWidget(lstTextes_, 1);
    colonne->addWidget(barProgression_);
    colonne->addWidget(lblEtat_);
    colonne->addLayout(boutons);
    resize(fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 24);
}

FrmReception::~FrmReception() = default;

void FrmReception::showEvent(QShowEvent *evenement) {
    QDialog::showEvent(evenement);
    // The list is what the dialog is for: asked at once, over the cable
    // last used; Lister asks again.
    if (!listeDemandee_) {
        // Set before the timer is armed, so a second show event starts no second listing. The zero
        // delay lets this event finish first; lister() then checks that the dialog is still
        // visible.
        listeDemandee_ = true;
        QTimer::singleShot(0, this, &FrmReception::lister);
    }
}

const lien::Reception &FrmReception::reception() const {
    return reception_;
}

calcfile::TypeFichier FrmReception::modele() const {
    return modele_;
}

void FrmReception::demarrer(const QString &etat, qint64 total) {
    nouvelleTache(etat, total);
    cmdLister_->setEnabled(false);
    cmdRecevoir_->setEnabled(false);
}

void FrmReception::lister() {
    if (enCours() || !isVisible())
        return;
    demarrer(QStringLiteral("Lecture de la liste des textes…"));
    // Connected after demarrer() has prepared the task and before the request goes out, so its end
    // cannot come before the slot is in place.
    connect(tache_, &lien::Tache::terminee, this, &FrmReception::listeRecue);
    tache_->lister(choix_->modele());
}

void FrmReception::listeRecue() {
    if (arrete())
        return;
    const lien::Liste &liste = tache_->liste();
    if (!liste.ok()) {
        lblEtat_->setText(QString::fromStdString(liste.erreur));
        return;
    }
    // A copy, since recevoir() reads it after this task. A failed listing returns above and leaves
    // the former rows and entries, which still match each other.
    textes_ = liste.textes;
    lstTextes_->clear();
    for (const lien::EntreeTexte &texte : textes_) {
        auto *ligne = new QTreeWidgetItem(
            lstTextes_, {QString::fromStdString(charset::versUtf8(texte.dossier)),
                         QString::fromStdString(charset::versUtf8(texte.variable)),
                         QString::fromStdString(calcfile::nombre(texte.taille))});
        ligne->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    lblEtat_->setText(textes_.empty() ? QStringLiteral("La calculatrice n'a aucun texte.")
                      : textes_.size() == 1
                          ? QStringLiteral("1 texte sur la calculatrice.")
                          : QStringLiteral("%1 textes sur la calculatrice.").arg(textes_.size()));
    if (!textes_.empty()) {
        // Making the first row current also runs the currentItemChanged handler, which enables
        // Recevoir before it becomes the default button.
        lstTextes_->setCurrentItem(lstTextes_->topLevelItem(0));
        cmdRecevoir_->setDefault(true);
        lstTextes_->setFocus();
    }
}

void FrmReception::recevoir() {
    // With no current row the index is -1, so the range test also covers an empty list. Double
    // clicks do not depend on the button's state, hence enCours() here.
    const int rang = lstTextes_->indexOfTopLevelItem(lstTextes_->currentItem());
    if (enCours() || rang < 0 || rang >= int(textes_.size()))
        return;
    const lien::EntreeTexte texte = textes_[std::size_t(rang)];
    demarrer(QStringLiteral("Réception de %1…")
                 .arg(QString::fromStdString(lien::nomLisible(texte.dossier, texte.variable))),
             qint64(texte.taille));
    connect(tache_, &lien::Tache::terminee, this, &FrmReception::texteRecu);
    // The model is noted at the request, so modele() matches the text even if the choice shown
    // changes during the transfer.
    modele_ = choix_->modele();
    tache_->recevoir(modele_, texte.dossier, texte.variable);
}

void FrmReception::texteRecu() {
    if (arrete())
        return;
    if (tache_->reception().ok()) {
        // Stored before accept(), so that the caller finds the text in reception() once the dialog
        // closes.
        reception_ = tache_->reception();
        accept();
        return;
    }
    lblEtat_->setText(QString::fromStdString(tache_->reception().erreur));
}

bool FrmReception::arrete() {
    cmdLister_->setEnabled(true);
    cmdRecevoir_->setEnabled(lstTextes_->currentItem() != nullptr);
    return fermeApresTache();
}

} // namespace quillet
