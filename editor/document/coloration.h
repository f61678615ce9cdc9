#pragma once
// The colours of the marks: a pure function from a text to the colour of each
// of its characters (tags and bookmark markers in their kind's colour, the
// rest black), and the painter that shows them on a QTextDocument's lines
// without touching its text or its history.

#include <QList>
#include <QTextLayout>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QTextBlock;
class QTextDocument;

namespace quillet {

// Text with one colour per character (0xBBGGRR, red in the lowest byte).
struct TexteColore {
    std::string codes;
    std::vector<std::uint32_t> couleurs; // same length as codes
    bool operator==(const TexteColore &) const = default;
};

// `codes` all in one colour.
TexteColore enCouleur(std::string codes, std::uint32_t couleur);

// The three colours (0xBBGGRR, red in the lowest byte), by kind of mark:
// style tag, line tag, bookmark marker.
using CouleursMarques = std::array<std::uint32_t, 3>;

// The colour of each character of `codes` (calculator codes, CR LF line ends).
std::vector<std::uint32_t> couleursDe(std::string_view codes, const CouleursMarques &couleurs);

// Paints the lines of a QTextDocument from their text: the colours are formats
// of each line's layout, not of its characters, so they never enter the
// document's history and always follow the text. Extra ranges (an underline of
// a misspelt word, say) are merged over them by the hook `supplement`.
class Coloriste {
public:
    using Supplement = std::function<QList<QTextLayout::FormatRange>(const QTextBlock &bloc)>;

    explicit Coloriste(QTextDocument &texte);

    const CouleursMarques &couleurs() const { return couleurs_; }
    void setCouleurs(const CouleursMarques &couleurs);
    void setSupplement(Supplement supplement) { supplement_ = std::move(supplement); }

    // Paints the lines that hold the document positions [debut, fin], or all.
    void colorer(int debut, int fin);
    void colorerTout();
    // The same for the lines of an edit, from its change signal: the edit
    // lays them out and repaints them itself.
    void colorerEdition(int debut, int fin);
    // Whether the painter is at work (its marks of the layout are no edits).
    bool actif() const { return actif_; }

    // The colour of the calculator code each character of `ligne` shows,
    // from the line's text alone.
    std::vector<std::uint32_t> couleursLigne(const QString &ligne) const;

private:
    // Whether the line's colours changed.
    bool colorerBloc(const QTextBlock &bloc);
    void colorerLignes(QTextBlock bloc, const QTextBlock &dernier);

    QTextDocument &texte_;
    CouleursMarques couleurs_{};
    Supplement supplement_;
    bool actif_ = false;
    bool dansEdition_ = false;
};

} // namespace quillet
