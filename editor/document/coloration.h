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

// The ranges of `texte` that Qt draws only shaped: its private-use characters
// (x with a bar over it, code 154), which the calculator font has, but which
// Qt's unshaped layout, the fast one that the editor's font asks for, takes as
// unprintable: drawn as nothing, zero wide. The ranges ask for shaping.
QList<QTextLayout::FormatRange> formatsFaconnes(const QString &texte);

// A line longer than this many characters is costly to lay out: Qt lays a
// whole line out again at each edit, and formats in its layout cut it into
// pieces shaped one by one. Such a line's layout carries one format only, that
// draws it in no colour; its colours are kept beside it, and the view draws
// the part of it in view, row by row.
inline constexpr int LigneLongue = 2000;

// Paints the lines of a QTextDocument from their text: the colours are formats
// of each line's layout (or, for a long line, kept with the line for the view
// to draw), not of its characters, so they never enter the document's history
// and always follow the text. Extra ranges (an underline of a misspelt word,
// say) are merged over them by the hook `supplement`.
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

    // Whether `bloc` is a long line, whose colours the view draws.
    static bool longue(const QTextBlock &bloc);
    // What a view draws over the characters [debut, fin) of a long line:
    // ranges that do not overlap, in order, each with its colour and the
    // extra ranges over it merged (the last extra range over a character
    // wins). Empty for a line of ordinary length.
    QList<QTextLayout::FormatRange> formatsPeints(const QTextBlock &bloc, int debut, int fin) const;
    // The colour each character of the line shows (0 where none is given).
    std::vector<std::uint32_t> couleursAffichees(const QTextBlock &bloc) const;

private:
    enum class Changement { Aucun, Vue, MiseEnPage };
    // What the line's new colours need: nothing, a repaint of the line (a
    // long line's colours), or a new layout (its layout's formats changed).
    Changement colorerBloc(const QTextBlock &bloc);
    void colorerLignes(QTextBlock bloc, const QTextBlock &dernier);

    QTextDocument &texte_;
    CouleursMarques couleurs_{};
    Supplement supplement_;
    bool actif_ = false;
    bool dansEdition_ = false;
};

} // namespace quillet
