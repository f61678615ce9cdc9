/*
 * Builds a Qt text document from the blocks, one document paragraph for each, and notes the
 * paragraph number of each block so that callers can find it again. Font sizes are given in points
 * and other lengths in layout pixels, with a single scale linking the two. A rule is only an empty
 * paragraph marked with a property; its place is known after layout, when the rectangles of the
 * marked paragraphs can be collected.
 */
#include "texte.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace exportation {

namespace {

// The sizes are indexed by a run's size, 0 to 2, and the titles by level less one; each table
// needs its three values.
constexpr double PointsTexte = 11;
constexpr double PointsTailles[] = {9, PointsTexte, 14}; // "#1", "#2", "#3"
constexpr double PointsTitres[] = {18, 15, 12.5};
constexpr double PointsRegle = 6;
constexpr double RetraitMarge = 18; // points of each "&," margin step and list level
// A list item's bullet: the calculator's diamond.
constexpr QChar Puce(0x25C6);

class Constructeur {
public:
    // The scale is pixels per point. Block margins and indents go through it, but font sizes
    // don't, as Qt converts those itself.
    Constructeur(QTextDocument &document, double pointsEnPixels)
        : curseur_(&document), echelle_(pointsEnPixels) {}

    int bloc(const Bloc &b, bool premier) {
        QTextBlockFormat format;
        format.setAlignment(b.alignement == 'C'   ? Qt::AlignHCenter
                            : b.alignement == 'R' ? Qt::AlignRight
                                                  : Qt::AlignLeft);
        format.setBottomMargin(px(3));
        QTextCharFormat police = base();
        switch (b.genre) {
        case Genre::Titre: {
            const auto n = static_cast<std::size_t>(std::clamp(b.niveau, 1, 3) - 1);
            format.setHeadingLevel(b.niveau);
            // The space grows with the title: 18 points above and 9 below at level 1.
            format.setTopMargin(px(PointsTitres[n]));
            format.setBottomMargin(px(PointsTitres[n] / 2));
            police.setFontPointSize(PointsTitres[n]);
            // The weight is also what tells a heading from other text when its runs are formatted.
            // Setting one in the base format would make every run ignore its size tags.
            police.setFontWeight(QFont::Bold);
            break;
        }
        case Genre::Regle:
            // An empty line of small type, that the pages draw the rule over.
            format.setProperty(ProprieteTraits, b.regleDouble ? 2 : 1);
            police.setFontPointSize(PointsRegle);
            break;
        case Genre::Paragraphe:
            format.setLeftMargin(px(RetraitMarge * b.marge));
            break;
        case Genre::Element:
            // The mark hangs in the margin of its depth.
            format.setLeftMargin(px(RetraitMarge * (std::clamp(b.niveau, 1, 3) + 1)));
            // The negative indent pulls back the first line alone: at depth 1 the text stands at
            // 36 points and the mark at 18.
            format.setTextIndent(-px(RetraitMarge));
            break;
        }
        // A new document already holds one empty paragraph. The first block takes it over, where
        // inserting would leave a blank one at the top.
        if (premier)
            curseur_.setBlockFormat(format);
        else
            curseur_.insertBlock(format, police);
        // A paragraph without text, such as a rule, gets its line height from this format.
        curseur_.setBlockCharFormat(police);
        if (b.genre == Genre::Element)
            curseur_.insertText(
                (b.numero ? QString::number(b.valeur) + u'.' : QString(Puce)) + u' ', police);
        for (const Segment &s : b.segments) {
            if (s.saut) {
                // A separator, not a new paragraph: the item keeps its margin and its single
                // paragraph number.
                curseur_.insertText(QString(QChar::LineSeparator), police);
                continue;
            }
            curseur_.insertText(s.texte, format_(police, s));
        }
        return curseur_.block().blockNumber();
    }

private:
    double px(double points) const { return points * echelle_; }

    QTextCharFormat base() const {
        QTextCharFormat f;
        f.setFontFamilies(policesTexte());
        f.setFontPointSize(PointsTexte);
        f.setForeground(Qt::black);
        return f;
    }

    QTextCharFormat format_(const QTextCharFormat &police, const Segment &s) const {
        QTextCharFormat f = police;
        // In a heading the level fixes the size, so the run's own is ignored.
        if (s.taille != TailleNormale && !police.hasProperty(QTextFormat::FontWeight))
            f.setFontPointSize(PointsTailles[std::min<std::size_t>(s.taille, 2)]);
        if (s.styles & Souligne)
            f.setFontUnderline(true);
        // Comes after the plain underline, which it replaces when a run has both.
        if (s.styles & Pointille)
            f.setUnderlineStyle(QTextCharFormat::DotLine);
        if (s.styles & Barre)
            f.setFontStrikeOut(true);
        if (s.styles & Vecteur)
            f.setFontOverline(true);
        if (s.styles & Exposant)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        if (s.styles & Expression)
            f.setFontFamilies(QStringList{QStringLiteral("DejaVu Sans Mono")} + policesTexte());
        if (s.styles & Image) {
            f.setFontItalic(true);
            f.setForeground(Qt::darkGray);
        }
        // Applied last, so that the white text wins over the grey of a picture name and stays
        // readable on black.
        if (s.styles & Inverse) {
            f.setBackground(Qt::black);
            f.setForeground(Qt::white);
        }
        return f;
    }

    QTextCursor curseur_;
    double echelle_;
};

// The resolution that Qt gives fonts by default, that of the layout.
double resolutionLogique() {
    // Must agree with the resolution Qt uses for point sizes, or margins and type would no longer
    // be in proportion. At 96, a point is 1.33 pixels and an 18 point margin 24.
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    if (const QScreen *ecran = QGuiApplication::primaryScreen())
        return qRound(ecran->logicalDotsPerInchY());
    return 100;
}

} // namespace

std::vector<Regle> regles(const QTextDocument &document) {
    std::vector<Regle> liste;
    // The rectangles are in document pixels and hold for the current layout only: after a change
    // of page size or width they have to be asked for again.
    const QAbstractTextDocumentLayout &mise = *document.documentLayout();
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const int traits = b.blockFormat().intProperty(ProprieteTraits);
        if (traits > 0)
            liste.push_back({mise.blockBoundingRect(b), traits});
    }
    return liste;
}

// The order matters: a character absent from the first family is looked for in the next.
QStringList policesTexte() {
    return {QStringLiteral("DejaVu Sans"), QString::fromLatin1(PoliceCalculatrice)};
}

DocumentTexte documentTexte(const std::vector<Bloc> &blocs) {
    DocumentTexte d;
    d.document = std::make_unique<QTextDocument>();
    QTextDocument &document = *d.document;
    document.setUndoRedoEnabled(false);
    // Widths come from the font's design and not from a screen's pixels, so that lines break alike
    // at another resolution.
    document.setUseDesignMetrics(true);
    // The margins are those of the page; Qt's default document margin would add to them.
    document.setDocumentMargin(0);
    const double echelle = resolutionLogique() / 72.0;
    d.pixelsParPoint = echelle;
    document.setIndentWidth(RetraitMarge * echelle);
    Constructeur constructeur(document, echelle);
    d.numeros.reserve(blocs.size());
    // One edit for the whole text: the layout runs once at its end, where
    // each insertion would lay its paragraph out again from the start.
    QTextCursor edition(&document);
    edition.beginEditBlock();
    bool premier = true;
    for (const Bloc &b : blocs) {
        // The numbers are in the order of `blocs`: entry i is the paragraph of block i.
        d.numeros.push_back(constructeur.bloc(b, premier));
        premier = false;
    }
    // The grouping belongs to the document, not to the cursor, so it covered the insertions made
    // by the other cursor; it has to be closed before the document is handed over.
    edition.endEditBlock();
    return d;
}

} // namespace exportation
