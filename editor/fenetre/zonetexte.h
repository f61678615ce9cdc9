#pragma once
// The editor's text area: a Qt text widget seen in calculator terms. The
// document is a string of calculator codes (one byte each) with CR LF line
// ends; positions count a CR LF as two. Each code is shown as one Unicode
// character of the display table; a CR LF pair is the widget's line break,
// a lone CR or LF stays one visible character. The widget's own undo is off.
// It is a plain-text widget with coloured characters: QPlainTextEdit lays out
// only the paragraph that changes, where QTextEdit re-lays out every paragraph
// after it, which makes typing in a long text slow.

#include "markup/scan.h"

#include <QPlainTextEdit>
#include <QStringList>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text with one colour per character (0xBBGGRR, red in the lowest byte). In
// the text area a line break has one colour: the CR's is kept for both.
struct TexteColore {
    std::string codes;
    std::vector<std::uint32_t> couleurs; // same length as codes
    bool operator==(const TexteColore &) const = default;
};

class ZoneTexte : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ZoneTexte(QWidget *parent = nullptr);

    // The edit commands that the area's own keys ask for (Ctrl+Z, Ctrl+X,
    // Shift+Delete, Ctrl+C, Ctrl+Insert, Ctrl+V, Shift+Insert, Ctrl+A). While
    // something is connected to `commandeEdition`, those keys only emit it, so
    // that the window's commands and their enable rule apply; unconnected, the
    // widget does its own.
    enum class Commande { Annuler, Couper, Copier, Coller, Supprimer, ToutSelectionner };

    // Length of the text in calculator positions (a CR LF counts two).
    int longueur() const;

    // Whole text; setting it replaces everything by black characters.
    std::string text() const;
    void setText(std::string_view codes);

    // Makes the text `codes` by rewriting only what lies between the part at
    // its start and the part at its end that stay: those keep their colours,
    // the characters that come in are black.
    void changerTexte(std::string_view codes);

    // Whole text with its colours; setting it restores both (codes without a
    // colour are black).
    TexteColore textColore() const;
    void setTextColore(const TexteColore &contenu);

    // Selection in calculator positions. Setting SelStart empties the
    // selection and scrolls the caret into view; SelLength then selects from it.
    int selStart() const;
    void setSelStart(int position);
    int selLength() const;
    void setSelLength(int longueur);

    // Selected characters; setting replaces the selection with characters in
    // the insertion colour and leaves the caret after them.
    std::string selText() const;
    void setSelText(std::string_view codes);

    // Colours the selection, or with nothing selected sets the insertion colour.
    void setSelColor(std::uint32_t couleur);

    // The selection with its colours; setting replaces the selection by them.
    TexteColore selTextColore() const;
    void setSelTextColore(const TexteColore &contenu);

    // Paints the whole text black and then each mark in its kind's colour,
    // leaving text and selection as they are.
    void peindre(const std::vector<markup::Marque> &marques,
                 const std::array<std::uint32_t, 3> &couleurs);

    // Inserts text from outside (the clipboard's plain text) as a paste does:
    // every line end ("\r\n", "\n" or a lone "\r") becomes a line break, and a
    // character that no calculator code shows is left out and signalled.
    void collerTexte(const QString &texte);

    // Keeps a band `hauteur` pixels high along the top, inside the frame and
    // above the text, for the window to put things in (the width markers).
    void reserverBandeau(int hauteur) { setViewportMargins(0, hauteur, 0, 0); }

    // The family the widget really draws with.
    QString nomPolice() const;

signals:
    // After every change of the text (and possibly of colours).
    void change();
    // One of the area's own edit keys was pressed (see Commande).
    void commandeEdition(ZoneTexte::Commande commande);
    // A typed or pasted character that no calculator code shows was left out
    // (code 0 too: no calculator text holds it).
    void caractereRefuse(QString caractere);

protected:
    void keyPressEvent(QKeyEvent *evenement) override;
    void inputMethodEvent(QInputMethodEvent *evenement) override;
    // The clipboard and drag and drop carry both forms of pressepapiers.h;
    // the editor's own form is taken when it is there, else the plain text.
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void dropEvent(QDropEvent *evenement) override;

private:
    // Positions both ways (widget positions count a line break as one).
    int versCalculatrice(int positionWidget) const;
    int versWidget(int positionCalculatrice) const;

    TexteColore lireColore(int debut, int fin) const;
    TexteColore couleursActuelles() const;
    void remplacerTout(std::string_view codes, const std::uint32_t *couleurs);
    void remplacerSelection(std::string_view codes, const std::uint32_t *couleurs);
    void insererSaisie(const QString &texte, bool sautsDeLigne);
    void raccorder(int debut, int fin, bool saisie);
    void signalerRefus(const QStringList &refuses);

    void noterChangement(int position, int retires, int ajoutes);
    void apresChangement();
    void annoncerChange();

    // Set while the class edits its own document: no change() then, and no
    // check of what was typed.
    bool interne_ = false;
    // The part of the document changed by an edit of the widget itself.
    int changeDebut_ = -1;
    int changeFin_ = -1;
    // Set during a drop, which Qt may make of two edits (a move takes the
    // text away, then inserts it): the change is announced once, at its end.
    bool regroupe_ = false;
    bool changeEnAttente_ = false;
};
