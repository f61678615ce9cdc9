#pragma once
// The File menu's commands that put the text on paper and on the web:
// "Imprimer..." (Ctrl+P: the system's print dialog, with a tab of the
// layout's choices), "Aperçu avant impression...", "Exporter en PDF..." and
// "Exporter en HTML...". They take the text as it stands, saved or not, and
// save nothing. The files go through the safe writer after the save dialog's
// own question about replacing a file, as with Save As; the document's own
// file is never replaced by an export.

#include "editor/dialogues/optionsimpression.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QAction;
class QMenu;
class QPrinter;
class QWidget;

namespace quillet {

class Dialogues;
class Reglages;

// What the commands read of the window.
struct SourceImpression {
    std::function<std::string()> texte; // calculator codes
    std::function<QString()> variable;  // the variable's name
    std::function<QString()> fichier;   // the document's file; empty when it has none
    std::function<QString()> dossier;   // where the file dialogs open
    // The screens of the document's model; none for a plain text, which
    // keeps the last choice.
    std::function<std::optional<apercu::Modele>()> modele;
};

class CommandesImpression : public QObject {
    Q_OBJECT
public:
    CommandesImpression(Dialogues &dialogues, Reglages &reglages, SourceImpression source,
                        QWidget *fenetre);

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

signals:
    // A line for the status bar.
    void annonce(const QString &texte);

private:
    // The options box; nothing when cancelled. The choices made are kept.
    std::optional<ChoixImpression> demanderChoix(const QString &titre);
    // The save dialog, then the checks of the path; empty when cancelled or
    // refused (the reason said).
    QString demanderFichier(const QString &filtre, const QString &extension);
    bool ecrire(const QString &chemin, const QByteArray &octets);
    void preparer(QPrinter &imprimante, const ChoixImpression &choix) const;

    Dialogues &dialogues_;
    Reglages &reglages_;
    SourceImpression source_;
    QWidget *fenetre_;
    QAction *mnuFilePrint_ = nullptr;
};

} // namespace quillet
