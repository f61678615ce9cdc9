#pragma once
// The help window "Aide de Quillet": the user's manual, a Markdown file
// shipped with the program, drawn in a browser pane beside its table of
// contents. A click on an entry of the contents, or on a link of the text,
// brings its section into view; Ctrl+F opens a search bar under the text
// (Entrée or F3 the next match, Maj+Entrée or Maj+F3 the previous one, going
// round the manual), a match shown in the middle of the view. Escape closes
// the search bar, else the window; Enter closes the window unless it is on a
// link, which it then follows. The main window shows it beside itself, not
// modal.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillet {

class NavigateurManuel;

class FrmHelp : public QDialog {
    Q_OBJECT
public:
    // Shows the manual at `chemin`, or "fichier introuvable : " and that path
    // when it cannot be read.
    explicit FrmHelp(const QString &chemin, QWidget *parent = nullptr);

    // The text shown, without its markup.
    QString texte() const;

    // Opens the search bar with `recherche` and finds its next occurrence
    // from the caret; false, with "Introuvable dans le manuel." said under
    // the text, when the manual does not hold it.
    bool rechercher(const QString &recherche, bool versLeDebut = false);

    // The manual's file name among the program's data files.
    static inline const QString NomFichier = QStringLiteral("manuel-fr.md");

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void ouvrirRecherche();
    void fermerRecherche();
    void remplirSommaire();
    void allerAuTitre(QTreeWidgetItem *entree);
    void centrerTrouve();

    NavigateurManuel *text1_ = nullptr;
    QTreeWidget *sommaire_ = nullptr;
    QWidget *barreRecherche_ = nullptr;
    QLineEdit *zoneRecherche_ = nullptr;
    QLabel *etatRecherche_ = nullptr;
};

} // namespace quillet
