/*
 * Runs one Liaison operation at a time on a worker QThread. envoyer, lister and recevoir each give
 * lancer a closure that stores its outcome in a member. When the thread finishes, a handler in the
 * owner's event loop frees it and emits terminee(). A non-null fil_ marks the task as busy from
 * lancer until that handler has run.
 */
#include "lien/tache.h"

#include <QThread>

namespace lien {

Tache::Tache(Options options, QObject *parent) : QObject(parent), liaison_(options) {
    // Called on the operation's thread; the signal is emitted in the
    // owner's, through its event loop.
    liaison_.surProgression([this](std::size_t fait, std::size_t total) {
        QMetaObject::invokeMethod(
            this,
            [this, fait, total] {
                emit progression(static_cast<qint64>(fait), static_cast<qint64>(total));
            },
            Qt::QueuedConnection);
    });
}

Tache::~Tache() {
    if (fil_) {
        liaison_.annuler();
        fil_->wait();
        delete fil_;
    }
}

template <typename Travail> bool Tache::lancer(Travail travail) {
    if (fil_)
        return false;
    fil_ = QThread::create(std::move(travail));
    connect(fil_, &QThread::finished, this, [this] {
        // Deleting a QThread that has not fully ended is fatal, hence the wait first.
        fil_->wait();
        delete fil_;
        // Cleared before the signal, so a slot on terminee() can already start the next operation.
        fil_ = nullptr;
        emit terminee();
    });
    fil_->start();
    return true;
}

bool Tache::envoyer(calcfile::TypeFichier type, calcfile::VariableTexte contenu) {
    return lancer([this, type, contenu = std::move(contenu)] {
        resultat_ = liaison_.envoyer(type, contenu);
    });
}

bool Tache::lister(calcfile::TypeFichier type) {
    return lancer([this, type] { liste_ = liaison_.lister(type); });
}

bool Tache::recevoir(calcfile::TypeFichier type, std::string dossier, std::string variable) {
    return lancer([this, type, dossier = std::move(dossier), variable = std::move(variable)] {
        reception_ = liaison_.recevoir(type, dossier, variable);
    });
}

void Tache::annuler() {
    if (fil_)
        liaison_.annuler();
}

} // namespace lien
