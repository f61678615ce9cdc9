/*
 * Runs one conversion at a time on the global thread pool, while the window's thread waits
 * briefly, then polls a future from a timer. Whichever way the end is noticed, finir() delivers it
 * on the window's thread.
 */
#include "editor/fenetre/commandes/conversionenfond.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <future>
#include <new>

namespace quillet {

// Shared by both threads, hence the atomics. The future is declared after the promise because
// members are initialised in that order.
struct ConversionEnFond::Etat {
    std::atomic<bool> annuler{false};
    std::atomic<int> avancement{0};
    std::promise<importation::Resultat> promesse;
    std::future<importation::Resultat> futur = promesse.get_future();
};

ConversionEnFond::ConversionEnFond(QStatusBar &barre) : QObject(&barre), barre_(barre) {
    panneau_ = new QWidget(&barre_);
    auto *disposition = new QHBoxLayout(panneau_);
    disposition->setContentsMargins(0, 0, 0, 0);
    progression_ = new QProgressBar(panneau_);
    progression_->setRange(0, 1000);
    progression_->setTextVisible(true);
    progression_->setMinimumWidth(160);
    bouton_ = new QPushButton(QStringLiteral("Annuler"), panneau_);
    disposition->addWidget(progression_);
    disposition->addWidget(bouton_);
    // Over the left of the status bar, outside its layout: a layout change
    // there would show the bar's own widgets again over its message.
    panneau_->hide();
    connect(bouton_, &QPushButton::clicked, this, &ConversionEnFond::annuler);
    minuterie_ = new QTimer(this);
    minuterie_->setInterval(50);
    connect(minuterie_, &QTimer::timeout, this, &ConversionEnFond::surveiller);
}

ConversionEnFond::~ConversionEnFond() {
    // The thread ends soon after; it keeps its own share of the state.
    if (etat_)
        etat_->annuler = true;
}

bool ConversionEnFond::lancer(const QString &quoi, Travail travail, Fin fin) {
    if (etat_)
        return false;
    etat_ = std::make_shared<Etat>();
    fin_ = std::move(fin);
    // The task captures its own share of the state and never `this`, so it can still finish after
    // this object is destroyed.
    QThreadPool::globalInstance()->start([etat = etat_, travail = std::move(travail)] {
        try {
            etat->promesse.set_value(travail({&etat->annuler, &etat->avancement}));
        } catch (...) {
            // Carries a failure to the window's thread, where get() throws it again.
            etat->promesse.set_exception(std::current_exception());
        }
    });
    // This blocks the window for at most `moment`; a short conversion calls `fin` before lancer()
    // returns and never shows the panel.
    if (etat_->futur.wait_for(moment) == std::future_status::ready) {
        finir();
        return true;
    }
    progression_->setFormat(quoi + QStringLiteral(" : %p %"));
    // The bar runs from 0 to 1000, so 500 reads as 50 %.
    progression_->setValue(etat_->avancement.load());
    bouton_->setEnabled(true);
    panneau_->adjustSize();
    panneau_->move(2, std::max(0, (barre_.height() - panneau_->height()) / 2));
    panneau_->raise();
    panneau_->show();
    minuterie_->start();
    return true;
}

// Only asks for the stop: the panel stays, and lancer() keeps refusing, until the task has ended.
void ConversionEnFond::annuler() {
    if (!etat_)
        return;
    etat_->annuler = true;
    bouton_->setEnabled(false);
}

void ConversionEnFond::surveiller() {
    if (!etat_)
        return;
    progression_->setValue(etat_->avancement.load());
    if (etat_->futur.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready)
        finir();
}

void ConversionEnFond::finir() {
    minuterie_->stop();
    panneau_->hide();
    // State and callback are moved out before `fin` is called, so enCours() is already false and
    // `fin` may launch another conversion.
    const std::shared_ptr<Etat> etat = std::move(etat_);
    etat_.reset();
    Fin fin = std::move(fin_);
    fin_ = nullptr;
    try {
        const importation::Resultat resultat = etat->futur.get();
        // A cancel that comes after the work was done still discards the result. Otherwise `fin`
        // gets a pointer to a local, valid only during the call.
        if (resultat.annule || etat->annuler)
            fin(nullptr, QString());
        else
            fin(&resultat, QString());
    } catch (const std::bad_alloc &) {
        fin(nullptr, QStringLiteral("Mémoire insuffisante pour convertir ce texte."));
    } catch (...) {
        fin(nullptr, QStringLiteral("La conversion de ce texte a échoué."));
    }
    emit termine();
}

} // namespace quillet
