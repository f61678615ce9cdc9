#pragma once
// The File menu's commands that put the text on paper and on the web:
// "Imprimer..." (Ctrl+P: the system's print dialog, with a tab of the
// layout's choices), "Aperçu avant impression...", "Exporter en PDF..." and
// "Exporter en HTML...". They take the text as it stands, saved or not, and
// save nothing. The files go through the safe writer after the save dialog's
// own question about replacing a file, as with Save As; the document's own
// file is never replaced by an export.

#include "editor/dialogues/optionsimpression.h"
#include "editor/fenetre/commandes/contexte.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>

class QAction;
class QMenu;
class QPrinter;
class QWidget;

namespace quillet {

class CommandesFichiers;
class Dialogues;
class Document;
class Reglages;

class CommandesImpression : public Commandes {
    Q_OBJECT
public:
    // The text, its names and its file are the document's; the file dialogs
    // open where the file commands' do.
    CommandesImpression(const ContexteCommandes &contexte, CommandesFichiers &fichiers);

    // The four entries, at the end of `menu`.
    void ajouterAuMenu(QMenu &menu);

    void mnuFilePrint_Click();
    void mnuFilePreview_Click();
    void mnuFileExportpdf_Click();
    void mnuFileExporthtml_Click();

    QAction &mnuFilePrint() { return *mnuFilePrint_; }

    // The options of the pages for `choix`, with the window's names and
    // title styles.
    exportation::Options options(const ChoixImpression &choix) const;

    // The choices proposed: the last ones, on the document's model's screens.
    ChoixImpression choixPropose() const;

private:
    // The options box; nothing when cancelled. The choices made are kept.
    std::optional<ChoixImpression> demanderChoix(const QString &titre);
    // The save dialog, then the checks of the path; empty when cancelled or
    // refused (the reason said).
    QString demanderFichier(const QString &titre, const QString &filtre, const QString &extension);
    bool ecrire(const QString &chemin, const QByteArray &octets);
    void preparer(QPrinter &imprimante, const ChoixImpression &choix) const;

    Dialogues &dialogues_;
    Reglages &reglages_;
    Document &document_;
    CommandesFichiers &fichiers_;
    QWidget *fenetre_;
    QAction *mnuFilePrint_ = nullptr;
};

} // namespace quillet
