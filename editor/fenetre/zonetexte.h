#pragma once
// The editor's text area: a view of the `Document`, seen in calculator terms.
// The document holds the text (calculator codes, one byte each, with CR LF
// line ends); the area's positions count a CR LF as two, as the document's
// do. What is typed, pasted or dropped is kept to what calculator codes show,
// and reported by the document. It is a plain-text widget:
// QPlainTextEdit lays out only the paragraph that changes, where QTextEdit
// re-lays out every paragraph after it, which makes typing in a long text slow.

#include "editor/document/coloration.h"

#include <QPlainTextEdit>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace quillet {

class Document;
class RangeesLongues;

// Alt without Ctrl: a key pressed with it reaches a menu, and types nothing.
bool touchesAcces(Qt::KeyboardModifiers touches);

class ZoneTexte : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ZoneTexte(Document &document, QWidget *parent = nullptr);
    // A box with a document of its own (the options' style boxes).
    explicit ZoneTexte(QWidget *parent = nullptr);
    ~ZoneTexte() override;

    // The document shown, which holds the text and makes every edit.
    Document &modele() { return document_; }
    const Document &modele() const { return document_; }

    // The edit commands that the area's own keys ask for (Ctrl+Z, Ctrl+Y and
    // Ctrl+Shift+Z, Ctrl+X, Shift+Delete, Ctrl+C, Ctrl+Insert, Ctrl+V,
    // Shift+Insert, Ctrl+A). While
    // something is connected to `commandeEdition`, those keys only emit it, so
    // that the window's commands and their enable rule apply; unconnected, the
    // widget does its own.
    enum class Commande { Annuler, Retablir, Couper, Copier, Coller, Supprimer, ToutSelectionner };

    // Length of the text in calculator positions (a CR LF counts two).
    int longueur() const;

    // Selection in calculator positions. Setting SelStart empties the
    // selection and scrolls the caret into view; SelLength then selects from it.
    int selStart() const;
    void setSelStart(int position);
    int selLength() const;
    void setSelLength(int longueur);

    // Selected characters; setting replaces the selection (one step of the
    // history) and leaves the caret after them.
    std::string selText() const;
    void setSelText(std::string_view codes);

    // The selection with the colours it shows.
    TexteColore selTextColore() const;

    // One step back or forward in the document's history, the caret where
    // the step took place.
    void annuler();
    void retablir();

    // Inserts text from outside (the clipboard's plain text) as a paste does:
    // every line end ("\r\n", "\n" or a lone "\r") becomes a line break, and a
    // character that no calculator code shows becomes its nearest ones
    // (editor/document/saisie.h), reported by the document.
    void collerTexte(const QString &texte);

    // Keeps a band `hauteur` pixels high along the top, inside the frame and
    // above the text, for the window to put things in (the width markers).
    void reserverBandeau(int hauteur) { setViewportMargins(0, hauteur, 0, 0); }

    // The family the widget really draws with.
    QString nomPolice() const;

signals:
    // One of the area's own edit keys was pressed (see Commande).
    void commandeEdition(ZoneTexte::Commande commande);

protected:
    // Long lines are drawn in their colours before Qt paints (coloration.h).
    void paintEvent(QPaintEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;
    void mouseDoubleClickEvent(QMouseEvent *evenement) override;
    void inputMethodEvent(QInputMethodEvent *evenement) override;
    // The clipboard and drag and drop carry both forms of pressepapiers.h;
    // the editor's own form is taken when it is there, else the plain text.
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void peindreLignesLongues(const QRect &zone);
    void repeindreRangees(const QTextBlock &bloc, int premiere, int derniere);

    // Positions both ways (widget positions count a line break as one).
    int versCalculatrice(int positionWidget) const;
    int versWidget(int positionCalculatrice) const;

    void insererSaisie(const QString &texte, bool sautsDeLigne);

    Document &document_;
    // The rows of long lines lately drawn.
    std::unique_ptr<RangeesLongues> rangees_;
    // Where the last typed character ended, and the document's revision then.
    int finSaisie_ = -1;
    int revisionSaisie_ = -1;
};

} // namespace quillet
