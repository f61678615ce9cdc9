#pragma once
// The recovery copy of the document's unsaved changes: written a pause after
// typing stops (or at the latest a while after the first change of a typing
// that never pauses), removed once the changes are saved or dropped; at
// start-up, the texts of windows that ended without their Quit are offered
// back (editor/document/recuperation.h keeps the copies).

#include "editor/fenetre/commandes/contexte.h"
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTimer;

namespace quillet {

class CommandesFichiers;
class Dialogues;
class Document;
class Recuperation;
struct TexteRecupere;

class CommandesRecuperation : public Commandes {
    Q_OBJECT
public:
    CommandesRecuperation(const ContexteCommandes &contexte, CommandesFichiers &fichiers);
    ~CommandesRecuperation() override;

    // Writes the copy of the unsaved changes now, or removes it when there
    // are none.
    void ecrire();
    // At start-up: each copy left by a window that ended without its Quit
    // offered, the first one taken restored here.
    void proposer();
    void restaurer(const TexteRecupere &texte);
    // The window quits, its changes saved or dropped: the copy goes, and
    // no change makes another.
    void terminer();

    Recuperation &copies() { return *copies_; }
    QTimer &minuterie() { return *minuterie_; }
    QTimer &echeance() { return *echeance_; }
    // Starts another window of the program with these arguments: a second
    // text restored, or the file named at start-up, goes there.
    std::function<void(const QStringList &arguments)> lancerFenetre;

private:
    Document &document_;
    CommandesFichiers &fichiers_;
    Dialogues &dialogues_;
    std::unique_ptr<Recuperation> copies_;
    QTimer *minuterie_ = nullptr;
    QTimer *echeance_ = nullptr; // typing without a pause waits no longer
    bool termine_ = false;
};

} // namespace quillet
