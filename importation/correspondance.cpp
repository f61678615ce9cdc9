#include "correspondance.h"

#include "charset/utf8.h"
#include "markup/tags.h"
#include "morceaux.h"

#include <QFont>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cctype>

namespace importation {

namespace {

// Style flags, in the order the tags open.
enum : std::uint8_t { Souligne = 1, Barre = 2, Exposant = 4 };
constexpr std::array<std::pair<std::uint8_t, std::string_view>, 3> Tags{
    {{Souligne, "#U"}, {Barre, "#S"}, {Exposant, "#E"}}};

constexpr char16_t SeparateurLigne = 0x2028;

std::uint8_t stylesDe(const QTextCharFormat &f) {
    std::uint8_t s = 0;
    // A link's own underline is the look of a link, not the author's.
    if (f.fontUnderline() && !f.isAnchor())
        s |= Souligne;
    if (f.fontStrikeOut())
        s |= Barre;
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        s |= Exposant;
    return s;
}

// The styles among ours that a piece of markup leaves switched on.
std::uint8_t stylesOuverts(std::string_view balises) {
    std::uint8_t s = 0;
    for (std::size_t i = 0; i + 1 < balises.size();) {
        if (balises[i] == '&' && markup::estLettreLigne(balises[i + 1])) {
            i += 2;
        } else if (balises[i] == '#' && markup::estLettreStyle(balises[i + 1])) {
            for (const auto &[drapeau, tag] : Tags) {
                if (tag[1] == balises[i + 1])
                    s ^= drapeau;
            }
            i += 2;
        } else {
            ++i;
        }
    }
    return s;
}

class Redacteur {
public:
    Redacteur(const Titres &titres, Resultat &resultat) : titres_(titres), r_(resultat) {}

    void cadre(const QTextFrame &cadre) {
        bool apresTable = false;
        for (auto it = cadre.begin(); !it.atEnd(); ++it) {
            if (QTextFrame *enfant = it.currentFrame()) {
                if (auto *table = qobject_cast<QTextTable *>(enfant))
                    this->table(*table);
                else
                    this->cadre(*enfant);
                apresTable = true;
                continue;
            }
            const QTextBlock bloc = it.currentBlock();
            // The empty paragraphs that a document keeps around a table are
            // none of the author's.
            auto suivant = it;
            ++suivant;
            const bool avantTable = !suivant.atEnd() && suivant.currentFrame();
            if ((apresTable || avantTable) && bloc.length() <= 1 && !regle(bloc)) {
                apresTable = false;
                continue;
            }
            apresTable = false;
            this->bloc(bloc);
        }
    }

private:
    static bool regle(const QTextBlock &b) {
        return b.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    }

    void nouvelleLigne() {
        if (!premiere_)
            r_.texte += "\r\n";
        premiere_ = false;
        ouverts_ = 0;
    }

    void ecrire(std::string_view codes) { r_.texte += codes; }

    // Switches the styles to `voulus`: the ones to end first, the new ones
    // after, each in a fixed order.
    void styles(std::uint8_t voulus) {
        voulus &= ~herites_;
        for (auto it = Tags.rbegin(); it != Tags.rend(); ++it) {
            if ((ouverts_ & it->first) && !(voulus & it->first))
                ecrire(it->second);
        }
        for (const auto &[drapeau, tag] : Tags) {
            if (!(ouverts_ & drapeau) && (voulus & drapeau))
                ecrire(tag);
        }
        ouverts_ = voulus;
    }

    // The fragments of a block. A line separator starts a new line that
    // begins with `suite`, or is a space when `suite` is nothing.
    void fragments(const QTextBlock &bloc, const std::string *suite) {
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                r_.images += static_cast<std::size_t>(fragment.length());
                continue;
            }
            const QString texte = fragment.text();
            QStringView reste(texte);
            while (!reste.isEmpty()) {
                qsizetype fin = reste.indexOf(QChar(SeparateurLigne));
                if (fin < 0)
                    fin = reste.size();
                if (fin > 0) {
                    styles(stylesDe(format));
                    ajouterCodes(r_.texte, reste.first(fin), r_.remplaces);
                }
                if (fin == reste.size())
                    break;
                if (suite) {
                    styles(0);
                    nouvelleLigne();
                    ecrire(*suite);
                } else {
                    ecrire(" ");
                }
                reste = reste.sliced(fin + 1);
            }
        }
        styles(0);
    }

    void bloc(const QTextBlock &bloc) {
        const QTextBlockFormat format = bloc.blockFormat();
        nouvelleLigne();
        if (regle(bloc)) {
            ecrire("&-");
            return;
        }
        const int niveau = format.headingLevel();
        if (niveau >= 1 && niveau <= 3) {
            const StyleTitre &style = titres_[static_cast<std::size_t>(niveau - 1)];
            const std::size_t longueur = style.texte.size();
            const std::size_t apres =
                static_cast<std::size_t>(std::clamp<int>(style.retrait, 0, int(longueur)));
            const std::string_view avant =
                std::string_view(style.texte).substr(0, longueur - apres);
            ecrire(avant);
            herites_ = stylesOuverts(avant);
            fragments(bloc, nullptr);
            herites_ = 0;
            ecrire(std::string_view(style.texte).substr(longueur - apres));
            return;
        }
        std::string tete;
        const auto alignement = format.alignment() & Qt::AlignHorizontal_Mask;
        if (alignement & Qt::AlignHCenter)
            tete += "&C";
        else if (alignement & (Qt::AlignRight | Qt::AlignTrailing))
            tete += "&R";
        std::string suite = tete;
        if (const QTextList *liste = bloc.textList()) {
            const int profondeur = liste->format().indent();
            const std::string_view marge = profondeur <= 1 ? "&," : profondeur == 2 ? "&;" : "&.";
            tete += marge;
            suite += marge;
            suite += "  ";
            switch (liste->format().style()) {
            case QTextListFormat::ListDisc:
            case QTextListFormat::ListCircle:
            case QTextListFormat::ListSquare:
                tete += Puce;
                break;
            default:
                ajouterCodes(tete, liste->itemText(bloc), r_.remplaces);
                break;
            }
            tete += ' ';
        }
        ecrire(tete);
        fragments(bloc, &suite);
    }

    void table(const QTextTable &table) {
        for (int rangee = 0; rangee < table.rows(); ++rangee) {
            nouvelleLigne();
            bool premiereCellule = true;
            for (int colonne = 0; colonne < table.columns(); ++colonne) {
                const QTextTableCell cellule = table.cellAt(rangee, colonne);
                // A cell that spans several places is written once.
                if (cellule.row() != rangee || cellule.column() != colonne)
                    continue;
                if (!premiereCellule)
                    ecrire(" | ");
                premiereCellule = false;
                bool premierBloc = true;
                for (auto it = cellule.begin(); !it.atEnd(); ++it) {
                    const QTextBlock bloc = it.currentBlock();
                    if (!bloc.isValid() || (it.currentFrame() != nullptr))
                        continue;
                    if (!premierBloc && bloc.length() > 1)
                        ecrire(" ");
                    premierBloc = false;
                    fragments(bloc, nullptr);
                }
            }
        }
    }

    const Titres &titres_;
    Resultat &r_;
    bool premiere_ = true;
    std::uint8_t ouverts_ = 0; // styles written open on the current line
    std::uint8_t herites_ = 0; // styles the title style has open
};

QString decoder(QByteArrayView octets, std::optional<QStringConverter::Encoding> declare) {
    if (declare) {
        QStringDecoder decodeur(*declare);
        return decodeur.decode(octets);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    QString texte = utf8.decode(octets);
    if (!utf8.hasError())
        return texte;
    return QString::fromLatin1(octets);
}

bool finitPar(std::string_view nom, std::string_view fin) {
    return nom.size() >= fin.size() &&
           std::equal(
               fin.begin(), fin.end(), nom.end() - static_cast<std::ptrdiff_t>(fin.size()),
               [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

} // namespace

Titres titresParDefaut() {
    Titres t;
    for (int n = 1; n <= 3; ++n)
        t[static_cast<std::size_t>(n - 1)] = {markup::defautTexte(n), markup::defautRetrait(n)};
    return t;
}

Resultat depuisDocument(const QTextDocument &document, const Titres &titres) {
    Resultat resultat;
    Redacteur(titres, resultat).cadre(*document.rootFrame());
    return resultat;
}

namespace {

// A document with a font of its own: without an application's font, the
// sizes of headings would come out negative.
// Nor is there an undo history to keep.
void preparer(QTextDocument &document) {
    QFont police;
    police.setPointSize(12);
    document.setDefaultFont(police);
    document.setUndoRedoEnabled(false);
}

// Length of the pieces a Markdown text is read in (morceaux.h).
} // namespace

Resultat depuisHtml(const QString &html, const Titres &titres) {
    QTextDocument document;
    preparer(document);
    document.setHtml(html);
    return depuisDocument(document, titres);
}

Resultat depuisMarkdown(const QString &markdown, const Titres &titres, qsizetype morceaux) {
    Resultat resultat;
    Redacteur redacteur(titres, resultat);
    const Morceaux m = morceauxMarkdown(markdown, morceaux);
    for (const QStringView morceau : m.morceaux) {
        QTextDocument document;
        preparer(document);
        document.setMarkdown(m.definitions.isEmpty()
                                 ? morceau.toString()
                                 : morceau.toString() + QStringLiteral("\n\n") + m.definitions);
        redacteur.cadre(*document.rootFrame());
    }
    return resultat;
}

std::optional<Format> formatParExtension(std::string_view chemin) {
    if (finitPar(chemin, ".md") || finitPar(chemin, ".markdown"))
        return Format::Markdown;
    if (finitPar(chemin, ".html") || finitPar(chemin, ".htm"))
        return Format::Html;
    return std::nullopt;
}

Resultat depuisFichier(std::string_view octets, Format format, const Titres &titres) {
    const QByteArrayView vue(octets.data(), static_cast<qsizetype>(octets.size()));
    if (format == Format::Html)
        return depuisHtml(decoder(vue, QStringConverter::encodingForHtml(vue)), titres);
    return depuisMarkdown(decoder(vue, QStringConverter::encodingForData(vue)), titres);
}

std::string resume(const Resultat &resultat, std::size_t premiers) {
    std::string phrase;
    const std::size_t n = resultat.remplaces.nombre;
    if (n > 0) {
        phrase = std::to_string(n) +
                 (n > 1 ? " caractères absents de la calculatrice remplacés par « ? » : "
                        : " caractère absent de la calculatrice remplacé par « ? » : ");
        const auto &distincts = resultat.remplaces.distincts;
        for (std::size_t i = 0; i < std::min(premiers, distincts.size()); ++i) {
            if (i > 0)
                phrase += " ";
            charset::ajouterUtf8(phrase, distincts[i]);
        }
        if (distincts.size() > premiers)
            phrase += "…";
    }
    if (resultat.images > 0) {
        if (!phrase.empty())
            phrase += " ; ";
        phrase += std::to_string(resultat.images) +
                  (resultat.images > 1 ? " images laissées de côté" : " image laissée de côté");
    }
    if (!phrase.empty())
        phrase += ".";
    return phrase;
}

} // namespace importation
