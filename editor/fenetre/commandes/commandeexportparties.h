#pragma once
// Fichier ▸ Exporter en plusieurs parties… as the user goes through it: the
// name and type of the parts (the document's own type proposed), whether to
// write their group too, and, once every target is known to be writable, one
// question naming the files that would be replaced (the default keeps
// them). The files are then written all or none (editor/document/
// exportparties.h), and the outcome said.

#include "editor/fenetre/commandes/contexte.h"

#include "calcfile/format.h"

#include <QString>

#include <string>

class QMenu;

namespace quillet {

class CommandesFichiers;
class Dialogues;
class Document;

struct DemandeExportParties {
    std::string texte;          // the document's text, calculator codes
    calcfile::TypeFichier type; // the document's type
    QString cheminDocument;     // its file, never written over; empty when it has none
    QString nomVariable;        // the name boxes
    QString nomDossier;
    QString dossierDialogue; // where the save dialog opens
};

// Runs the command; whether files were written.
bool exporterEnParties(Dialogues &dialogues, const DemandeExportParties &demande);

// The entry mnuFileExportparts, over the document as it stands; the save
// dialog opens where the file commands' do.
class CommandeExportParties : public Commandes {
    Q_OBJECT
public:
    CommandeExportParties(const ContexteCommandes &contexte, CommandesFichiers &fichiers);

    // The entry, at the end of `menu`.
    void ajouterAuMenu(QMenu &menu);
    void mnuFileExportparts_Click();

private:
    Dialogues &dialogues_;
    Document &document_;
    CommandesFichiers &fichiers_;
};

} // namespace quillet
