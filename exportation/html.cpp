/*
 * Turns a list of text blocks into one HTML page. html first gets one attribute string per block
 * from textes, then walks the blocks in order: list items go to Listes, which remembers the open
 * lists from one item to the next, and any other block closes those lists before it is written.
 * The overload that takes calculator text reads the blocks with structure and passes the same text
 * on, because the blocks' positions index into it.
 */
#include "html.h"

#include <algorithm>
#include <iterator>

namespace exportation {

namespace {

// Every block keeps its runs of spaces, as the calculator shows them.
constexpr QLatin1StringView Espaces("white-space:pre-wrap");

// Escapes for element content only: quotes pass unchanged, so the result must not be put in an
// attribute value.
void echapper(QString &sortie, const QString &texte) {
    for (const QChar c : texte) {
        switch (c.unicode()) {
        case u'&':
            sortie += QLatin1StringView("&amp;");
            break;
        case u'<':
            sortie += QLatin1StringView("&lt;");
            break;
        case u'>':
            sortie += QLatin1StringView("&gt;");
            break;
        default:
            sortie += c;
            break;
        }
    }
}

// The elements that show a run's styles, outermost first, and their ends.
struct Balise {
    std::uint16_t style;
    QLatin1StringView ouverture;
    QLatin1StringView fermeture;
};

// The order is the nesting order. A run with Expression and Souligne opens code then u, and closes
// u then code.
constexpr Balise Balises[] = {
    {Expression, QLatin1StringView("<code>"), QLatin1StringView("</code>")},
    {Image, QLatin1StringView("<span style=\"border:1px dotted #000;font-style:italic\">"),
     QLatin1StringView("</span>")},
    {Inverse, QLatin1StringView("<span style=\"background-color:#000;color:#fff\">"),
     QLatin1StringView("</span>")},
    {Vecteur, QLatin1StringView("<span style=\"text-decoration:overline\">"),
     QLatin1StringView("</span>")},
    {Souligne, QLatin1StringView("<u>"), QLatin1StringView("</u>")},
    {Pointille, QLatin1StringView("<u style=\"text-decoration-style:dotted\">"),
     QLatin1StringView("</u>")},
    {Barre, QLatin1StringView("<s>"), QLatin1StringView("</s>")},
    {Exposant, QLatin1StringView("<sup>"), QLatin1StringView("</sup>")},
};

void segments(QString &sortie, const std::vector<Segment> &liste) {
    for (const Segment &s : liste) {
        // A break stands alone: the text and styles of its segment are not written.
        if (s.saut) {
            sortie += QLatin1StringView("<br>");
            continue;
        }
        // Size 0 shrinks the run and any size other than TailleNormale enlarges it. This span
        // encloses the style elements, so it is closed after them.
        const bool taille = s.taille != TailleNormale;
        if (taille)
            sortie += s.taille == 0 ? QLatin1StringView("<span style=\"font-size:0.8em\">")
                                    : QLatin1StringView("<span style=\"font-size:1.3em\">");
        for (const Balise &b : Balises) {
            if (s.styles & b.style)
                sortie += b.ouverture;
        }
        echapper(sortie, s.texte);
        for (auto it = std::rbegin(Balises); it != std::rend(Balises); ++it) {
            if (s.styles & it->style)
                sortie += it->fermeture;
        }
        if (taille)
            sortie += QLatin1StringView("</span>");
    }
}

// The lines of the text that each block stands for, as attributes: the
// first block of a line carries the lines up to the next block's (the text
// before the first block included), a further block of the same line says
// so.
std::vector<QString> textes(const std::vector<Bloc> &blocs, std::string_view texte) {
    // One entry per block, at the same index. Without a source text they all stay empty, and html
    // can append them regardless.
    std::vector<QString> attributs(blocs.size());
    if (texte.empty())
        return attributs;
    for (std::size_t i = 0; i < blocs.size(); ++i) {
        // Blocks of one line must be neighbours with equal positions for this test to find them.
        if (i > 0 && blocs[i].position == blocs[i - 1].position) {
            attributs[i] = QStringLiteral(" data-calc-suite");
            continue;
        }
        // The limit to the text's size keeps substr from throwing on a position past the end.
        const std::size_t debut = i == 0 ? 0 : std::min(blocs[i].position, texte.size());
        std::size_t fin = texte.size();
        bool suivant = false;
        // Skips blocks of the same line. With positions 0, 5, 5, 12, the second block takes bytes
        // 5 to 11 and the third is only marked as a continuation.
        for (std::size_t j = i + 1; j < blocs.size() && !suivant; ++j) {
            if (blocs[j].position > blocs[i].position) {
                fin = std::min(blocs[j].position, texte.size());
                suivant = true;
            }
        }
        std::string_view lignes = texte.substr(debut, fin - debut);
        // The line end before the next block is implied by the block itself, so exactly one is
        // dropped: "A", CR LF, CR LF keeps its first CR LF. The last block keeps whatever ends the
        // text.
        if (suivant && lignes.ends_with("\r\n"))
            lignes.remove_suffix(2);
        QString a = QStringLiteral(" data-calc=\"");
        for (const char c : lignes) {
            const auto u = static_cast<unsigned char>(c);
            // The percent sign is escaped as well, so that a literal one cannot be read as a code.
            // Codes have two digits even below 16: CR LF becomes %0D%0A.
            if (u < 0x20 || u >= 0x7F || c == '%' || c == '"' || c == '&' || c == '<' || c == '>')
                a += u'%' + QString::number(u, 16).rightJustified(2, u'0').toUpper();
            else
                a += QChar(u);
        }
        attributs[i] = a + u'"';
    }
    return attributs;
}

// The style attribute of a block.
QString style(const Bloc &b) {
    QString s = Espaces;
    if (b.alignement == 'C')
        s += QLatin1StringView(";text-align:center");
    else if (b.alignement == 'R')
        s += QLatin1StringView(";text-align:right");
    // Each step is 1.5em, so a marge of 2 gives 3em. List items get no margin here, as their
    // nesting already indents them.
    if (b.genre == Genre::Paragraphe && b.marge > 0)
        s += QStringLiteral(";margin-left:%1em").arg(1.5 * b.marge);
    return QStringLiteral(" style=\"") + s + u'"';
}

// The lists open around the current item, outermost first.
class Listes {
public:
    explicit Listes(QString &sortie) : sortie_(sortie) {}

    // Brings the open lists to the item's depth, then writes the item and leaves it open, so that
    // a deeper list lands inside it. niveau must be at least 1, since the item needs a list to sit
    // in.
    void element(const Bloc &b, const QString &calc) {
        const auto profondeur = static_cast<std::size_t>(b.niveau);
        while (ouvertes_.size() > profondeur)
            fermerDerniere();
        if (ouvertes_.size() == profondeur) {
            Liste &l = ouvertes_.back();
            // A numbered list goes on only when the number follows: after item 3, item 4 joins it,
            // but item 7 closes it and opens a list that starts at 7.
            if (l.numero != b.numero || (b.numero && b.valeur != l.suivant))
                fermerDerniere();
            else
                fermerElement(l);
        }
        while (ouvertes_.size() < profondeur) {
            // Only the innermost new list takes the item's kind. A numbered item at depth 3 after
            // one at depth 1 opens a ul, then an ol.
            const bool derniere = ouvertes_.size() + 1 == profondeur;
            const bool numero = derniere && b.numero;
            ouvertes_.push_back({numero, derniere && numero ? b.valeur : 1, false});
            if (!numero)
                sortie_ += QLatin1StringView("<ul>");
            else if (b.valeur == 1)
                sortie_ += QLatin1StringView("<ol>");
            else
                sortie_ += QStringLiteral("<ol start=\"%1\">").arg(b.valeur);
        }
        Liste &l = ouvertes_.back();
        sortie_ += QStringLiteral("<li") + style(b) + calc + u'>';
        segments(sortie_, b.segments);
        l.element = true;
        l.suivant = b.valeur + 1;
    }

    void fermer() {
        while (!ouvertes_.empty())
            fermerDerniere();
    }

private:
    struct Liste {
        bool numero;
        int suivant;
        bool element; // an item is open
    };

    void fermerElement(Liste &l) {
        // A list opened just to reach a deeper level has no item of its own to close.
        if (l.element)
            sortie_ += QLatin1StringView("</li>");
        l.element = false;
    }

    void fermerDerniere() {
        Liste &l = ouvertes_.back();
        fermerElement(l);
        sortie_ += l.numero ? QLatin1StringView("</ol>") : QLatin1StringView("</ul>");
        ouvertes_.pop_back();
    }

    QString &sortie_;
    std::vector<Liste> ouvertes_;
};

} // namespace

QString html(const std::vector<Bloc> &blocs, const QString &titre, std::string_view texte) {
    const std::vector<QString> calc = textes(blocs, texte);
    QString sortie;
    // Only a size guess to save reallocations; the string still grows when needed.
    sortie.reserve(static_cast<qsizetype>(blocs.size()) * 64 + 512);
    sortie += QLatin1StringView("<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n"
                                "<meta charset=\"utf-8\">\n");
    if (!texte.empty())
        sortie += QLatin1StringView("<meta name=\"generator\" content=\"Quillet\">\n");
    sortie += QLatin1StringView("<title>");
    echapper(sortie, titre);
    sortie +=
        QLatin1StringView("</title>\n</head>\n<body style=\"font-family:'DejaVu Sans',sans-serif;"
                          "max-width:48em;margin:2em auto;padding:0 1em;line-height:1.4\">\n");
    Listes listes(sortie);
    for (std::size_t i = 0; i < blocs.size(); ++i) {
        const Bloc &b = blocs[i];
        if (b.genre == Genre::Element) {
            listes.element(b, calc[i]);
            continue;
        }
        // A numbered list cut by a paragraph resumes as a new one: item 2, paragraph, item 3 gives
        // a second ol with start 3.
        listes.fermer();
        switch (b.genre) {
        case Genre::Titre: {
            // Levels outside 1 to 3 are brought to the nearest end, so niveau 5 gives h3 and the
            // character is always one digit.
            const QChar niveau(u'0' + std::clamp(b.niveau, 1, 3));
            sortie += QStringLiteral("<h") + niveau + style(b) + calc[i] + u'>';
            segments(sortie, b.segments);
            sortie += QStringLiteral("</h") + niveau + u'>';
            break;
        }
        case Genre::Regle:
            sortie += b.regleDouble ? QLatin1StringView("<hr style=\"border-style:double\"")
                                    : QLatin1StringView("<hr");
            sortie += calc[i] + u'>';
            break;
        default:
            sortie += QStringLiteral("<p") + style(b) + calc[i] + u'>';
            // An empty line keeps its height, with a character that every
            // reader leaves out.
            if (b.segments.empty())
                sortie += QChar(0x200B);
            segments(sortie, b.segments);
            sortie += QLatin1StringView("</p>");
            break;
        }
    }
    listes.fermer();
    // Nothing after the last block: a reader that keeps spaces would add it
    // to that block.
    sortie += QLatin1StringView("</body></html>");
    return sortie;
}

std::string html(std::string_view texte, const Titres &titres, const QString &titre) {
    return html(structure(texte, titres), titre, texte).toStdString();
}

} // namespace exportation
