#pragma once
// The editor's text area: a Qt text widget seen in calculator terms. The
// document is a string of calculator codes (one byte each) with CR LF line
// ends; positions count a CR LF as two. Each code is shown as one Unicode
// character of the display table; a CR LF pair is the widget's line break,
// a lone CR or LF stays one visible character. The widget's own undo is off.

#include "markup/scan.h"

#include <QTextEdit>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text with one colour per character (0xBBGGRR, red in the lowest byte).
struct TexteColore {
    std::string codes;
    std::vector<std::uint32_t> couleurs; // same length as codes
    bool operator==(const TexteColore &) const = default;
};

class ZoneTexte : public QTextEdit {
    Q_OBJECT
public:
    explicit ZoneTexte(QWidget *parent = nullptr);

    // Whole text; setting it replaces everything by black characters.
    std::string text() const;
    void setText(std::string_view codes);

    // Whole text with its colours; setting it restores both.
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

    // The family the widget really draws with.
    QString nomPolice() const;

signals:
    // After every change of the text (and possibly of colours).
    void change();
    // A typed or pasted character that no calculator code shows was left out.
    void caractereRefuse(QString caractere);
};
