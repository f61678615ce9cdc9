#pragma once
// One link operation run on a thread of its own, for a window that must stay
// live meanwhile: the progress and the end come back as signals in the
// thread that owns the task.

#include "lien/liaison.h"

#include <QObject>

#include <memory>
#include <string>

class QThread;

namespace lien {

class Tache : public QObject {
    Q_OBJECT
public:
    explicit Tache(Options options, QObject *parent = nullptr);
    // Cancels what still runs and waits for it.
    ~Tache() override;

    // Each starts the operation and returns at once; false when one still
    // runs. terminee() follows, then the result is there.
    bool envoyer(calcfile::TypeFichier type, calcfile::VariableTexte contenu);
    bool lister(calcfile::TypeFichier type);
    bool recevoir(calcfile::TypeFichier type, std::string dossier, std::string variable);

    // Any time, from the owning thread: the operation ends with
    // Liaison::MessageAnnule as soon as the link library lets it.
    void annuler();
    bool enCours() const { return fil_ != nullptr; }

    // The outcome of the last operation of each kind.
    const Resultat &resultat() const { return resultat_; }
    const Liste &liste() const { return liste_; }
    const Reception &reception() const { return reception_; }

signals:
    // Bytes of the variable gone over the link so far.
    void progression(qint64 fait, qint64 total);
    void terminee();

private:
    template <typename Travail> bool lancer(Travail travail);

    Liaison liaison_;
    QThread *fil_ = nullptr;
    Resultat resultat_;
    Liste liste_;
    Reception reception_;
};

} // namespace lien
