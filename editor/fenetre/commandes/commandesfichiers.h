#pragma once
// The File menu's document commands: New, Open, Save, Save As, the question
// asked before a command drops unsaved changes (Quit's among them), the
// recent files, the opening of a file dropped on the window, and the question
// about a file that another program changed. Each opening goes to the
// document whole (Document::ouvrir); the files themselves go through the
// file service (editor/document/fichiers.h).

#include "editor/document/fichiers.h"
#include "editor/fenetre/commandes/contexte.h"

#include "calcfile/format.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>

class QAction;
class QMenu;
class QStatusBar;
class QWidget;

namespace quillet {

class Dialogues;
class Document;
class Reglages;

// "3 CR ou LF seuls changés en fins de ligne" and what follows, for the bar.
QString finsDeLigneChangees(std::size_t seules, const QString &suite);

class CommandesFichiers : public Commandes {
    Q_OBJECT
public:
    explicit CommandesFichiers(const ContexteCommandes &contexte);

    // The menu's entries (mnuFileNew, mnuFileOpen, mnuFileSave,
    // mnuFileSaveas, mnuFileQuit) and the recent files' submenu.
    QAction &actionNouveau() { return *nouveau_; }
    QAction &actionOuvrir() { return *ouvrir_; }
    QAction &actionEnregistrer() { return *enregistrer_; }
    QAction &actionEnregistrerSous() { return *enregistrerSous_; }
    QAction &actionQuitter() { return *quitter_; }
    QMenu &menuRecents() { return *recents_; }

    // The save-changes question: true when the command that asked may go on
    // (nothing to save, saved, or the changes dropped).
    bool demanderEnregistrer();

    void nouveau();
    void ouvrir();
    bool enregistrer();
    bool enregistrerSous();
    // Opening a file as the document; on failure the previous one stays.
    void ouvrirFichier(const QString &chemin);
    // A recent file (taken off the list when it is gone) or a dropped one:
    // the save-changes question, then the opening.
    void ouvrirRecent(const QString &chemin);
    void ouvrirDepot(const QString &chemin);
    // When the window comes back to the front: a file that another program
    // changed since it was opened or saved may be opened again.
    void verifierFichierSurDisque();

    // The recent files, newest first.
    QStringList fichiersRecents() const;

    // Where the file dialogs open: the settings' folder until a first file
    // is chosen, then the document's folder.
    QString dossierDialogue() const;
    bool premierDialogue() const { return premierDialogue_; }
    void dialogueFait() { premierDialogue_ = false; }
    // A text restored from a recovery copy is in place: answers about the
    // disk no longer hold, and without a file the dialogs start over.
    void texteRestaure();

signals:
    // A calculator file of this model was opened (its screen, its check).
    void modeleOuvert(calcfile::TypeFichier type);
    // Quit was chosen; the window asks the question and closes.
    void quitterDemande();

private:
    bool proposerTexteBrut(std::size_t longueur);
    bool confirmerEcrasement();
    bool demanderNomVariable(const QString &proposition);
    void noterRecent(const QString &chemin);
    void actualiserRecents();
    void demanderQuitter() { emit quitterDemande(); }

    Dialogues &dialogues_;
    Reglages &reglages_;
    Document &document_;
    QStatusBar &barre_;
    QAction *nouveau_ = nullptr;
    QAction *ouvrir_ = nullptr;
    QAction *enregistrer_ = nullptr;
    QAction *enregistrerSous_ = nullptr;
    QAction *quitter_ = nullptr;
    QMenu *recents_ = nullptr;
    VeilleDisque veille_;
    bool verificationDisque_ = false;
    bool premierDialogue_ = true;
};

} // namespace quillet
