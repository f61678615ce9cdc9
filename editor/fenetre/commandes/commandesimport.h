#pragma once
// Text from other writing tools: File ▸ "Importer..." opens a Markdown or
// HTML file (read through the file service) as a new, unsaved document; the
// formatted paste turns clipboard HTML that is not the editor's own form into
// markup where the caret is; "Coller le texte brut" pastes the plain text
// alone. The conversions run off the window's thread (ConversionEnFond).

#include "editor/fenetre/commandes/contexte.h"

#include "importation/correspondance.h"

#include <QObject>
#include <QString>

class QAction;
class QStatusBar;
class QWidget;

namespace quillet {

class CommandesFichiers;
class ConversionEnFond;
class Dialogues;
class Document;
class Reglages;
class ZoneTexte;

class CommandesImport : public Commandes {
    Q_OBJECT
public:
    CommandesImport(const ContexteCommandes &contexte, CommandesFichiers &fichiers);

    // The File menu's mnuFileImport and the Edit menu's mnuEditPastetext
    // (Ctrl+Maj+V).
    QAction &actionImporter() { return *importer_; }
    QAction &actionCollerTexteBrut() { return *collerTexteBrut_; }

    void mnuFileImport_Click();
    void mnuEditPastetext_Click();
    // Clipboard HTML (not the editor's own form) pasted as markup; false when
    // there is none.
    bool collerFormate();

    // The import or paste conversion running off the window's thread.
    ConversionEnFond &conversion();

private:
    void annoncerImport(const importation::Resultat &resultat, const QString &sinon);

    Dialogues &dialogues_;
    Reglages &reglages_;
    Document &document_;
    ZoneTexte &txt_;
    CommandesFichiers &fichiers_;
    QStatusBar &barre_;
    QAction *importer_ = nullptr;
    QAction *collerTexteBrut_ = nullptr;
    ConversionEnFond *conversion_ = nullptr;
};

} // namespace quillet
