#pragma once
// A conversion of imported or pasted text run off the window's thread: when
// it takes longer than a moment, the status bar shows its progress and an
// "Annuler" button, and the window stays live meanwhile. Its result comes
// back on the window's thread.

#include "importation/correspondance.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>

class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;
class QWidget;

namespace quillet {

class ConversionEnFond : public QObject {
    Q_OBJECT
public:
    using Travail = std::function<importation::Resultat(const importation::Suivi &)>;
    // Gets the result, or nothing when the conversion was cancelled or ran
    // out of memory (then with the reason).
    using Fin = std::function<void(const importation::Resultat *resultat, const QString &raison)>;

    explicit ConversionEnFond(QStatusBar &barre);
    ~ConversionEnFond() override;

    // Starts `travail`; `fin` follows, at once when it ends within the
    // moment, else once it ends. `quoi` names it on the progress bar
    // ("Importation", "Collage"). Refused (false) while another runs.
    bool lancer(const QString &quoi, Travail travail, Fin fin);
    bool enCours() const { return etat_ != nullptr; }
    void annuler();

    // How long the window waits before it shows the progress.
    std::chrono::milliseconds moment{250};

signals:
    void termine();

private:
    struct Etat;
    void surveiller();
    void finir();

    QStatusBar &barre_;
    QWidget *panneau_ = nullptr;
    QProgressBar *progression_ = nullptr;
    QPushButton *bouton_ = nullptr;
    QTimer *minuterie_ = nullptr;
    std::shared_ptr<Etat> etat_;
    Fin fin_;
};

} // namespace quillet
