#pragma once
// The help window "Aide de Quillet": the user's manual, a plain-text file
// shipped with the program, in a read-only text box that fills the window.
// The keys move through the text (arrows, Page Up, Page Down, Ctrl+Home,
// Ctrl+End); Escape or Enter closes the window.

#include <QDialog>
#include <QString>

class QPlainTextEdit;

namespace quillet {

class FrmHelp : public QDialog {
    Q_OBJECT
public:
    // Shows the file at `chemin` (UTF-8; lines end at CR LF, a lone CR or a
    // lone LF), or "fichier introuvable : " and that path when it cannot be read.
    explicit FrmHelp(const QString &chemin, QWidget *parent = nullptr);

    // What the text box shows.
    QString texte() const;

    // The text shown for the file at `chemin`: each of its lines followed by a
    // line end, the last one too.
    static QString lireAide(const QString &chemin);

    // The manual's file name among the program's data files.
    static inline const QString NomFichier = QStringLiteral("readme-fr.txt");

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QPlainTextEdit *text1_ = nullptr;
};

} // namespace quillet
