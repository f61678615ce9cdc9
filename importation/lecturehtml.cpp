/*
 * Turns an HTML page into calls on a Redacteur. Bornage hands the page over in pieces, and gumbo
 * parses them one at a time. parcourir() walks each tree: entrer() decides what an element means
 * and pushes an Element with the styles, alignment and nesting in force inside it, texte() writes
 * text under the top of that stack, and depiler() drops the entry at the element's end. Block
 * edges only raise the flag nouveauBloc_; ouvrirBloc() opens the block when some content needs it.
 * Maths become TeX and go through ecrireLatex(). Counts and cancellation are left in the shared
 * Resultat.
 */
#include "lecturehtml.h"

#include "arene.h"
#include "bornage.h"
#include "latex.h"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace importation {

namespace {

// The white space of HTML. The no-break space is not part of it, so callers that want it skipped
// as well test 0xA0 themselves.
bool blanc(QChar c) {
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == '\f';
}

template <std::size_t N>
bool parmi(std::string_view nom, const std::array<std::string_view, N> &noms) {
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

// The array size must equal the number of names: a spare slot would hold an empty name, which
// nomElement() can return, and such an element would then count as a block. entrer() adds table
// rows and cells to this set.
constexpr std::array<std::string_view, 40> Blocs{
    "address", "article", "aside", "blockquote", "body",     "center",     "dd",      "details",
    "dialog",  "div",     "dl",    "dt",         "fieldset", "figcaption", "figure",  "footer",
    "form",    "h1",      "h2",    "h3",         "h4",       "h5",         "h6",      "header",
    "hgroup",  "html",    "li",    "main",       "nav",      "ol",         "p",       "pre",
    "section", "summary", "ul",    "table",      "caption",  "legend",     "listing", "menu"};
// Elements whose content is no text of the page.
constexpr std::array<std::string_view, 12> Caches{"script",   "style",  "title",    "textarea",
                                                  "template", "iframe", "noembed",  "noframes",
                                                  "noscript", "select", "frameset", "datalist"};

// How far down the open elements a look for the list or the block around
// goes: the parser's tree may nest deeper than any page means to.
constexpr std::size_t RechercheMax = 64;

// Exactly two characters, so "hr" and "h10" are no headings. ouvrirBloc() relies on this when it
// takes the second character as the level.
bool titre(std::string_view nom) {
    return nom.size() == 2 && nom[0] == 'h' && nom[1] >= '1' && nom[1] <= '6';
}

QString depuisUtf8(const char *texte) {
    return QString::fromUtf8(texte);
}

// Lower-case ASCII letters of a piece of CSS, for looking up properties.
std::string minuscules(std::string_view texte) {
    std::string s(texte);
    // Setting bit 0x20 takes 'A' (0x41) to 'a' (0x61). Other bytes, those of UTF-8 sequences
    // included, pass unchanged.
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c | 0x20);
    return s;
}

// The value of `propriete` in a style attribute, lower case; empty when it is
// not set.
std::string valeurCss(const std::string &style, std::string_view propriete) {
    // `style` must be in lower case already, since names are compared byte for byte. With
    // "color:red; text-align: center" and "text-align", the second declaration starts at the space
    // after ';', its name is trimmed, and " center" is returned. The leading space stays, so
    // callers search inside the value or strip it.
    std::size_t debut = 0;
    std::string valeur;
    while (debut < style.size()) {
        std::size_t fin = style.find(';', debut);
        if (fin == std::string::npos)
            fin = style.size();
        const std::string_view declaration(style.data() + debut, fin - debut);
        const std::size_t deux = declaration.find(':');
        if (deux != std::string_view::npos) {
            std::string_view nom = declaration.substr(0, deux);
            while (!nom.empty() && (nom.front() == ' ' || nom.front() == '\n'))
                nom.remove_prefix(1);
            while (!nom.empty() && (nom.back() == ' ' || nom.back() == '\n'))
                nom.remove_suffix(1);
            if (nom == propriete)
                valeur = declaration.substr(deux + 1); // the last one counts
        }
        // Steps over the ';'. After the last declaration this is one past the size, which ends the
        // loop.
        debut = fin + 1;
    }
    return valeur;
}

// Whether a font-weight is bold; nothing when it is not set or not read.
std::optional<bool> graisse(std::string_view valeur) {
    while (!valeur.empty() && valeur.front() == ' ')
        valeur.remove_prefix(1);
    if (valeur.starts_with("bold"))
        return true; // "bold", "bolder"
    if (valeur.starts_with("normal") || valeur.starts_with("lighter"))
        return false;
    // At most four digits are read, so the sum cannot overflow: "700" gives true, "400" gives
    // false. Other words, such as "inherit", fall through to no answer, and entrer() then keeps
    // the weight it had.
    if (!valeur.empty() && valeur.front() >= '1' && valeur.front() <= '9') {
        int poids = 0;
        for (std::size_t i = 0; i < valeur.size() && i < 4 && valeur[i] >= '0' && valeur[i] <= '9';
             ++i)
            poids = poids * 10 + (valeur[i] - '0');
        return poids >= 600;
    }
    return std::nullopt;
}

// Greedy from the largest value down; the subtractive pairs (900, 40, 4…) sit in the table at
// their rank, so no special case is needed. 1994 takes 1000, 900, 90 and 4: "mcmxciv". Numbers
// outside 1 to 3999 are brought to the nearest end, so the result is never empty.
std::string romain(int n, bool majuscules) {
    static constexpr std::pair<int, std::string_view> Valeurs[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    std::string s;
    n = std::clamp(n, 1, 3999);
    for (const auto &[v, lettres] : Valeurs) {
        while (n >= v) {
            s += lettres;
            n -= v;
        }
    }
    if (majuscules)
        for (char &c : s)
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Letters count without a zero, hence the k - 1: 26 gives "z." and 27 gives "aa.". For 28, the
// last letter is 27 % 26 = 1, 'b', then k becomes 27 / 26 = 1, 'a': "ab.". Zero and negative
// numbers are lettered as 1, while the decimal form prints them as they are.
std::string numeroDeListe(int n, char numerotation) {
    switch (numerotation) {
    case 'a':
    case 'A': {
        std::string s;
        for (int k = std::max(n, 1); k > 0; k = (k - 1) / 26)
            s.insert(s.begin(), static_cast<char>(numerotation + (k - 1) % 26));
        return s + '.';
    }
    case 'i':
    case 'I':
        return romain(n, numerotation == 'I') + '.';
    default:
        return std::to_string(n) + '.';
    }
}

// An element's name, lower case: the parser's for the tags it knows, else
// as written ("x-equation").
std::string nomElement(const GumboElement &e) {
    if (e.tag != GUMBO_TAG_UNKNOWN)
        return gumbo_normalized_tagname(e.tag);
    // A copy, because gumbo_tag_from_original_text() narrows the piece in place, from the whole
    // tag with its brackets and attributes to the name alone, and the node is const. An element
    // the parser made up has no original text, hence the empty name.
    GumboStringPiece texte = e.original_tag;
    if (texte.length == 0 || !texte.data)
        return {};
    gumbo_tag_from_original_text(&texte);
    return minuscules(std::string_view(texte.data, texte.length));
}

// Null means the attribute is absent; one written without a value gives an empty string, so
// presence alone can be tested, as for "hidden". The pointer is into the parser's tree and dies
// when the arena is emptied.
const char *attribut(const GumboElement &e, std::string_view nom) {
    for (unsigned int k = 0; k < e.attributes.length; ++k) {
        const auto *a = static_cast<const GumboAttribute *>(e.attributes.data[k]);
        if (a->name == nom)
            return a->value;
    }
    return nullptr;
}

// The bytes a block of our export carries: "%XX" for each byte it escapes.
std::string octetsDuTexte(std::string_view valeur) {
    auto chiffre = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')
            return (c | 0x20) - 'a' + 10;
        return -1;
    };
    std::string octets;
    octets.reserve(valeur.size());
    for (std::size_t i = 0; i < valeur.size(); ++i) {
        // A '%' counts as an escape only with two hexadecimal digits after it, otherwise it is
        // copied as it is. "a%41" gives 'a', then 4 * 16 + 1 = 65, 'A'. "%00" is consumed but adds
        // nothing, so no zero byte gets into the text from an escape.
        if (valeur[i] == '%' && i + 2 < valeur.size() + 0 && chiffre(valeur[i + 1]) >= 0 &&
            chiffre(valeur[i + 2]) >= 0) {
            const char c = static_cast<char>(chiffre(valeur[i + 1]) * 16 + chiffre(valeur[i + 2]));
            if (c != '\0')
                octets += c;
            i += 2;
        } else {
            octets += valeur[i];
        }
    }
    return octets;
}

// What is in force inside one open element. entrer() copies the inherited fields from the parent
// and then changes them, so removing the entry is enough to restore the state around it.
struct Element {
    std::string nom;
    std::uint8_t styles = 0; // in force inside it
    char alignement = 0;     // in force inside it
    int listes = 0;          // lists around its content
    int tables = 0;          // tables around its content
    bool pre = false;        // spaces and line ends kept as written
    bool code = false;       // inside a <pre>: a heading there is only its text
    bool bloc = false;
    bool terme = false; // a definition list's term
    bool ecrit = false; // its text is written already, as its calculator text
    // A list: its next number, its numbering ('1', 'a', 'A', 'i', 'I'), or
    // 0 for bullets. A list item: whether its mark is written.
    int numero = 1;
    char numerotation = 0;
    bool marqueEcrite = false;
    bool puce = false;
    std::string marque;
};

// The stack pile_ moves in step with the frames of parcourir(): an entry is pushed only when
// entrer() returns 1, and the frame of that same node removes it. A walk that runs to its end thus
// leaves the stack empty, and the next piece inherits nothing from it.
class LecteurHtml {
public:
    LecteurHtml(Redacteur &redacteur, Resultat &resultat)
        : redacteur_(redacteur), resultat_(resultat) {}

    void lire(std::string_view html, const Suivi &suivi, int debut, int fin) {
        Bornage bornage(html);
        std::string morceau;
        GumboOptions options = kGumboDefaultOptions;
        // The parser takes its memory from the arena through these hooks, which is what lets the
        // whole tree be dropped at once after the walk.
        options.allocator = &Arene::allouer;
        options.deallocator = &Arene::liberer;
        options.userdata = &arene_;
        // Parse errors are not recorded: nothing here reads them.
        options.max_errors = 0;
        suivi_ = &suivi;
        while (!resultat_.annule && bornage.suivant(morceau)) {
            if (suivi.arrete()) {
                resultat_.annule = true;
                break;
            }
            const GumboOutput *sortie =
                gumbo_parse_with_options(&options, morceau.data(), morceau.size());
            // The walk must finish before `morceau` is refilled and the arena emptied: nodes point
            // into both. What outlives it, the names in pile_ for instance, is held as copies.
            parcourir(sortie->document);
            // The tree goes with its memory, never through the parser's
            // recursive free.
            arene_.vider();
            // Progress is mapped onto the caller's range: with debut 10, fin 50 and half of the
            // bytes read, 10 + 40 * 0.5 = 30 is reported. The test on an empty page avoids a
            // division by zero.
            const double part = html.empty() ? 1.0 : double(bornage.lu()) / double(html.size());
            suivi.avancer(debut + static_cast<int>((fin - debut) * part));
        }
        resultat_.coupes += bornage.coupes();
        // Reached after a cancellation too, so the writer is told of the end in both cases.
        redacteur_.terminer();
    }

private:
    // The tree in document order, with no recursion: a page may nest deep.
    void parcourir(const GumboNode *racine) {
        struct Cadre {
            const GumboNode *noeud;
            unsigned int suivant;
            bool element; // an Element of ours was pushed for it
        };
        std::vector<Cadre> cadres;
        cadres.push_back({racine, 0, false});
        std::size_t visites = 0;
        while (!cadres.empty()) {
            Cadre &c = cadres.back();
            const GumboVector *enfants =
                c.noeud->type == GUMBO_NODE_DOCUMENT ? &c.noeud->v.document.children
                : (c.noeud->type == GUMBO_NODE_ELEMENT || c.noeud->type == GUMBO_NODE_TEMPLATE)
                    ? &c.noeud->v.element.children
                    : nullptr;
            if (!enfants || c.suivant >= enfants->length) {
                if (c.element)
                    depiler();
                cadres.pop_back();
                continue;
            }
            // The index moves on before the child is entered: the push_back below may move the
            // frames in memory, after which `c` must not be used.
            const auto *enfant = static_cast<const GumboNode *>(enfants->data[c.suivant++]);
            // Cancellation is looked at once every 4096 nodes, to keep the walk cheap. Returning
            // here leaves entries on pile_, which does no harm because lire() reads no further
            // piece once `annule` is set.
            if ((++visites & 0xFFF) == 0 && suivi_->arrete()) {
                resultat_.annule = true;
                return;
            }
            switch (enfant->type) {
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_WHITESPACE:
            case GUMBO_NODE_CDATA:
                texte(enfant->v.text.text);
                break;
            case GUMBO_NODE_ELEMENT: {
                const int entree = entrer(*enfant);
                // With 0 the children are still walked, but the frame is marked as having no
                // Element, so that depiler() does not remove the parent's entry at its end.
                if (entree >= 0)
                    cadres.push_back({enfant, 0, entree > 0});
                break;
            }
            default:
                break; // comments, templates
            }
        }
    }

    const Element *parent() const { return pile_.empty() ? nullptr : &pile_.back(); }

    void depiler() {
        // Moved out before the pop, because its name and its block flag are still needed
        // afterwards.
        const Element e = std::move(pile_.back());
        pile_.pop_back();
        // Text that follows a block belongs to the element around it, yet must not run on in the
        // block just ended.
        if (e.bloc)
            limite();
        const int tables = pile_.empty() ? 0 : pile_.back().tables;
        if (tables == 0 && e.nom == "tr")
            redacteur_.finRangee();
        else if (tables == 0 && e.nom == "table")
            redacteur_.finTableau();
    }

    // An image where the reading is: its alternative text, or none.
    void image(const char *alternative) {
        ouvrirBloc();
        const Element *p = parent();
        const QString texte = alternative ? depuisUtf8(alternative) : QString();
        redacteur_.image(texte, p ? p->styles : 0);
    }

    // Only raises a flag, so several edges in a row, as with nested or empty elements, lead to a
    // single new block, and to none if nothing follows.
    void limite() { nouveauBloc_ = true; }

    // Maths written as TeX, in a block of its own when it is displayed.
    void maths(const QString &tex, bool affiche) {
        const Element *p = parent();
        // Inside a table, displayed maths stay in the cell's own flow instead of getting a centred
        // block.
        if (affiche && !(p && p->tables > 0)) {
            limite();
            Tete t;
            t.alignement = 'C';
            t.liste = p ? p->listes : 0;
            // The block is opened directly below, not by ouvrirBloc(), so the flag has to be
            // lowered by hand; left up, the next content would open a second block.
            nouveauBloc_ = false;
            redacteur_.bloc(std::move(t));
        } else {
            ouvrirBloc();
        }
        ecrireLatex(tex, p ? p->styles : 0, redacteur_, resultat_);
        if (affiche)
            limite();
    }

    // Enters an element: -1 when its content is left out, 1 when an Element
    // of ours stands for it, 0 when its content is read in its parent's.
    int entrer(const GumboNode &noeud) {
        const GumboElement &b = noeud.v.element;
        // The resource counts come before the exits below, so an element that is hidden or left
        // out still counts what its own attributes name.
        const std::string nom = nomElement(b);

        // Resources the page names: none is loaded.
        if (const char *fond = attribut(b, "background"); fond && *fond)
            ++resultat_.ressources;
        const char *style = attribut(b, "style");
        if (style)
            resultat_.ressources += ressourcesStyle(style);
        if (nom == "link" || nom == "iframe" || nom == "frame" || nom == "embed")
            ++resultat_.ressources;

        // The flag is read further down for the elements that come after this one in document
        // order. It lives in the Resultat, so it also holds for the pieces that follow.
        if (nom == "meta") {
            const char *generateur = attribut(b, "name");
            const char *contenu = attribut(b, "content");
            if (generateur && contenu && minuscules(generateur) == "generator" &&
                std::string_view(contenu).starts_with(GenerateurQuillet))
                resultat_.notreExport = true;
            return -1;
        }
        // This must stay ahead of the test on Caches, which also lists "style" and would leave
        // before the sheet's resources are counted.
        if (nom == "style") {
            for (unsigned int k = 0; k < b.children.length; ++k) {
                const auto *t = static_cast<const GumboNode *>(b.children.data[k]);
                if (t->type == GUMBO_NODE_TEXT || t->type == GUMBO_NODE_WHITESPACE)
                    resultat_.ressources += ressourcesStyle(t->v.text.text);
            }
            return -1;
        }
        if (parmi(nom, Caches))
            return -1;
        if (resultat_.notreExport) {
            // The block's lines as they were; what it holds is their picture.
            if (const char *calc = attribut(b, AttributTexte)) {
                // The flag raised here stays up through the element, since texte() drops the text
                // inside it; whatever comes after therefore starts a block of its own.
                limite();
                redacteur_.lignes(octetsDuTexte(calc));
                Element e;
                e.nom = nom;
                e.ecrit = true;
                pile_.push_back(std::move(e));
                return 1;
            }
            if (attribut(b, AttributSuite))
                return -1;
            // The descendants are still visited so that their resources are counted, but they get
            // no Element: the entry marked `ecrit` stays on top and makes texte() skip their text.
            // Returning here also keeps their images and line breaks out.
            if (parent() && parent()->ecrit)
                return 0;
        }
        if (nom == "math") {
            maths(mathml(noeud),
                  minuscules(attribut(b, "display") ? attribut(b, "display") : "") == "block");
            // The whole subtree has been turned into TeX by now; walking it as well would write
            // its symbols a second time.
            return -1;
        }
        if (nom == "x-equation") {
            const char *type = attribut(b, "type");
            maths(texteDe(noeud), type && std::string_view(type) == "display");
            return -1;
        }
        if (nom == "svg" || nom == "object") {
            image(nullptr);
            return -1;
        }
        // The parser supplies these elements when the source lacks them, so each piece begins on a
        // new block. They get no Element further down, and their own style and alignment are not
        // read.
        if (nom == "body" || nom == "html")
            limite();
        if (nom == "img" || nom == "image") {
            image(attribut(b, "alt"));
            return -1;
        }
        if (nom == "video" || nom == "canvas") {
            image(nullptr);
            return -1;
        }
        if (nom == "br") {
            saut();
            return -1;
        }
        if (nom == "hr") {
            redacteur_.regle();
            limite();
            return -1;
        }
        if (nom == "body" || nom == "html")
            return 0;

        Element e;
        if (const Element *p = parent()) {
            e.styles = p->styles;
            e.alignement = p->alignement;
            e.listes = p->listes;
            e.tables = p->tables;
            e.pre = p->pre;
            e.code = p->code;
        }
        e.nom = nom;
        // Settled before the style and the "align" attribute are read, since both the Word list
        // test and the alignment depend on it.
        e.bloc = parmi(nom, Blocs) || nom == "tr" || nom == "td" || nom == "th";
        if (nom == "u" || nom == "ins")
            e.styles |= Souligne;
        else if (nom == "s" || nom == "strike" || nom == "del")
            e.styles |= Barre;
        else if (nom == "sup")
            e.styles |= Exposant;
        else if (nom == "b" || nom == "strong")
            e.styles |= Inverse;
        else if (nom == "dt") {
            e.styles |= Souligne; // a term stands out, underlined
            e.terme = true;
        }
        // The style of a link is not read at all, so it can neither underline the link's content
        // nor hide it.
        if (style && nom != "a") {
            const std::string css = minuscules(style);
            // Decorations only add up: "text-decoration:none" inside an underlined element leaves
            // the underline. Weight differs, as "font-weight:normal" inside a <b> clears Inverse.
            const std::string decoration = valeurCss(css, "text-decoration");
            const std::string ligne = valeurCss(css, "text-decoration-line");
            if (decoration.find("underline") != std::string::npos ||
                ligne.find("underline") != std::string::npos)
                e.styles |= Souligne;
            if (decoration.find("line-through") != std::string::npos ||
                ligne.find("line-through") != std::string::npos)
                e.styles |= Barre;
            if (valeurCss(css, "vertical-align").find("super") != std::string::npos)
                e.styles |= Exposant;
            if (const std::optional<bool> gras = graisse(valeurCss(css, "font-weight")))
                e.styles = *gras ? e.styles | Inverse : e.styles & ~Inverse;
            const std::string aligne = valeurCss(css, "text-align");
            if (aligne.find("center") != std::string::npos)
                e.alignement = 'C';
            else if (aligne.find("right") != std::string::npos)
                e.alignement = 'R';
            else if (aligne.find("left") != std::string::npos ||
                     aligne.find("justify") != std::string::npos)
                e.alignement = 0;
            // Spaces kept as written ("pre", "pre-wrap", "break-spaces"; not
            // "pre-line", which joins them).
            const std::string blancs = valeurCss(css, "white-space");
            // "pre-line" contains "pre", so it has to be ruled out first. A value matching neither
            // branch keeps what the parent had.
            if (blancs.find("pre-line") == std::string::npos &&
                (blancs.find("pre") != std::string::npos ||
                 blancs.find("break-spaces") != std::string::npos))
                e.pre = true;
            else if (blancs.find("normal") != std::string::npos ||
                     blancs.find("nowrap") != std::string::npos)
                e.pre = false;
            if (valeurCss(css, "display").find("none") != std::string::npos ||
                valeurCss(css, "mso-hide").find("all") != std::string::npos)
                return -1;
            // Word's list paragraphs: "mso-list:l0 level2 lfo1", their mark
            // in a span "mso-list:Ignore".
            const std::string listeWord = valeurCss(css, "mso-list");
            if (listeWord.find("ignore") != std::string::npos)
                return -1;
            // The level is the single digit after "level": "l0 level2 lfo1" gives 2 lists around
            // the paragraph. Renaming the entry to "li" makes ouvrirBloc() treat it as a list
            // item, while the local `nom` keeps the real tag and so skips the <li> handling below.
            if (const std::size_t niveau = listeWord.find("level");
                niveau != std::string::npos && e.bloc && niveau + 5 < listeWord.size() &&
                listeWord[niveau + 5] >= '1' && listeWord[niveau + 5] <= '9') {
                e.nom = "li";
                e.listes = listeWord[niveau + 5] - '0';
                const QString marque = marqueWord(noeud);
                // A single sign that is neither letter nor digit, such as "·", becomes a plain
                // bullet; "1." or "a)" is kept as the mark. The mark is fetched now because the
                // span that holds it is left out when the walk reaches it.
                e.puce =
                    marque.isEmpty() || (marque.size() == 1 && !marque.back().isLetterOrNumber());
                if (!e.puce)
                    e.marque = marque.toStdString();
            }
        }
        if (const char *aligne = attribut(b, "align"); aligne && e.bloc) {
            const std::string a = minuscules(aligne);
            e.alignement = a == "center" || a == "middle" ? 'C'
                           : a == "right"                 ? 'R'
                           : a == "left"                  ? 0
                                                          : e.alignement;
        }
        if (attribut(b, "hidden"))
            return -1;
        if (nom == "center")
            e.alignement = 'C';
        if (nom == "pre" || nom == "listing" || nom == "plaintext") {
            e.pre = true;
            e.code = true;
        }
        if (nom == "ul" || nom == "ol" || nom == "menu" || nom == "dir") {
            ++e.listes;
            e.numerotation = 0;
            if (nom == "ol") {
                e.numerotation = '1';
                if (const char *type = attribut(b, "type");
                    type && std::string_view(type).size() == 1) {
                    const char t = type[0];
                    if (t == 'a' || t == 'A' || t == 'i' || t == 'I')
                        e.numerotation = t;
                }
                // A start that is no number leaves the count at 1. The clamp keeps it far from the
                // limits of int, since each item adds one.
                if (const char *debut = attribut(b, "start")) {
                    bool ok = false;
                    const int v = depuisUtf8(debut).trimmed().toInt(&ok);
                    if (ok)
                        e.numero = std::clamp(v, -1000000, 1000000);
                }
            }
        }
        if (nom == "li") {
            // Its mark: from the list around it.
            Element *liste = nullptr;
            // Looks outwards through at most RechercheMax entries. It stops at a cell, a table or
            // another item, so that a stray <li> in a table cell does not take a number from a
            // list outside that table.
            for (std::size_t k = pile_.size(); k-- > 0 && pile_.size() - k <= RechercheMax;) {
                const std::string &n = pile_[k].nom;
                if (n == "ul" || n == "ol" || n == "menu" || n == "dir") {
                    liste = &pile_[k];
                    break;
                }
                if (n == "table" || n == "td" || n == "th" || n == "li")
                    break;
            }
            // The value is stored in the list, not in the item, so numbering goes on from it: with
            // value="5" this item is "5." and the next one "6.".
            if (const char *valeur = attribut(b, "value"); valeur && liste) {
                bool ok = false;
                const int v = depuisUtf8(valeur).trimmed().toInt(&ok);
                if (ok)
                    liste->numero = std::clamp(v, -1000000, 1000000);
            }
            // An item without a list around it is still indented as if it were in one, and gets a
            // bullet below.
            if (!liste)
                e.listes = std::max(e.listes, 1);
            if (liste && liste->numerotation) {
                e.marque = numeroDeListe(liste->numero, liste->numerotation);
                ++liste->numero;
            } else {
                e.puce = true;
            }
        }
        if (nom == "table")
            ++e.tables;
        if (e.bloc)
            limite();

        // Taken from the parent: 1 means a row or cell of an outermost table. Those of a nested
        // table are not announced, so their text runs on in the outer cell.
        const int tables = parent() ? parent()->tables : 0;
        // May move the stack's storage, so `liste` and any pointer from parent() are invalid from
        // here on. `e` is moved from too, which is why the tests below use `nom`.
        pile_.push_back(std::move(e));
        if (tables == 1) {
            if (nom == "tr")
                redacteur_.debutRangee();
            else if (nom == "td" || nom == "th")
                redacteur_.cellule();
        }
        return 1;
    }

    void saut() {
        ouvrirBloc();
        redacteur_.saut();
    }

    // Starts the block that text after a block's edge goes into.
    void ouvrirBloc() {
        if (!nouveauBloc_)
            return;
        nouveauBloc_ = false;
        Tete t;
        // Goes outwards from the innermost entry. The nearest heading gives the level, and the
        // search ends at the nearest list item, so a heading around that item has no effect.
        for (std::size_t k = pile_.size(); k-- > 0 && pile_.size() - k <= RechercheMax;) {
            Element &e = pile_[k];
            if (titre(e.nom) && t.titre == 0 && !e.code)
                t.titre = e.nom[1] - '0';
            if (e.nom == "li") {
                // Only the first block opened in an item carries its mark; a second paragraph in
                // the same item gets the indent through t.liste but no number.
                if (!e.marqueEcrite) {
                    e.marqueEcrite = true;
                    t.puce = e.puce;
                    t.marque = e.marque;
                }
                break;
            }
        }
        if (const Element *p = parent()) {
            t.alignement = p->alignement;
            t.liste = p->listes;
            const auto fin =
                pile_.rend() -
                std::max<std::ptrdiff_t>(0, std::ssize(pile_) - std::ptrdiff_t{RechercheMax});
            // The nearest block, within the same depth limit as above. With <p><b>text the top
            // entry is <b>, and the search steps over it to find the <p>.
            const auto bloc =
                std::find_if(pile_.rbegin(), fin, [](const Element &e) { return e.bloc; });
            t.paragraphe =
                bloc != fin && bloc->nom == "p" && p->listes == 0 && p->tables == 0 && !p->code;
        }
        // Headings h4 to h6 are written as ordinary blocks.
        if (t.titre > 3)
            t.titre = 0;
        redacteur_.bloc(std::move(t));
    }

    void texte(const char *utf8) {
        const Element *p = parent();
        if (p && p->ecrit)
            return;
        const QString texte = depuisUtf8(utf8);
        const bool pre = p && p->pre;
        const std::uint8_t styles = p ? p->styles : 0;
        // A paragraph of no-break spaces alone (a word processor's empty
        // line) shows nothing: paragraphs are parted anyway.
        const bool visible = pre || std::any_of(texte.cbegin(), texte.cend(), [](QChar c) {
                                 return !blanc(c) && c != QChar(0xA0);
                             });
        // Blanks between two blocks are dropped, as they must not open one. In an open block they
        // are passed on, since they may part two words, as in "<b>a</b> <i>b</i>".
        if (!visible) {
            if (!nouveauBloc_)
                redacteur_.mots(texte, styles);
            return;
        }
        ouvrirBloc();
        if (pre) {
            redacteur_.brut(texte, styles);
            return;
        }
        // MathJax's maths: \( … \) inline, \[ … \] displayed. Each search
        // goes on from where the last stopped, and a kind whose end is
        // missing is not looked for again: one pass over the text.
        QStringView reste(texte);
        bool sansFin[2] = {false, false}; // \) and \] are not in the rest
        qsizetype depuis = 0;
        while (true) {
            // With "a \\(x\\) b" written with single backslashes, barre is 2 and fin is 5: "a "
            // goes out as words, the 5 - 2 - 2 = 1 character from index 4 as maths, and the rest
            // restarts at index 7 with " b".
            const qsizetype barre = reste.indexOf(u'\\', depuis);
            if (barre < 0 || barre + 1 >= reste.size())
                break;
            const QChar ouvrant = reste[barre + 1];
            const int genre = ouvrant == u'(' ? 0 : ouvrant == u'[' ? 1 : -1;
            if (genre < 0 || sansFin[genre]) {
                // Moves on by one character only, because the character after this backslash may
                // itself be the backslash that opens maths.
                depuis = barre + 1;
                continue;
            }
            const qsizetype fin = reste.indexOf(genre == 0 ? u"\\)" : u"\\]", barre + 2);
            if (fin < 0) {
                sansFin[genre] = true;
                depuis = barre + 2;
                continue;
            }
            redacteur_.mots(reste.first(barre), styles);
            maths(reste.sliced(barre + 2, fin - barre - 2).toString(), genre == 1);
            // Displayed maths raise the flag for a new block, which must be opened before the
            // words that follow are written.
            ouvrirBloc();
            reste = reste.sliced(fin + 2);
            depuis = 0;
        }
        redacteur_.mots(reste, styles);
    }

    // The mark of a list paragraph of Word: the text of its span
    // "mso-list:Ignore", spaces left out.
    static QString marqueWord(const GumboNode &paragraphe) {
        // An explicit stack keeps deep nesting off the call stack. Children are pushed last to
        // first so that they are taken in document order, and the first matching span wins.
        std::vector<const GumboNode *> aVoir{&paragraphe};
        while (!aVoir.empty()) {
            const GumboNode *n = aVoir.back();
            aVoir.pop_back();
            if (n->type != GUMBO_NODE_ELEMENT)
                continue;
            const char *style = attribut(n->v.element, "style");
            if (n != &paragraphe && style &&
                minuscules(style).find("mso-list:ignore") != std::string::npos) {
                const QString texte = texteDe(*n);
                QString marque;
                // Leading blanks are skipped and the first blank after the mark ends it: "  1.   "
                // gives "1.".
                for (const QChar c : texte) {
                    if (blanc(c) || c == QChar(0xA0)) {
                        if (!marque.isEmpty())
                            break;
                        continue;
                    }
                    marque += c;
                }
                return marque;
            }
            const GumboVector &e = n->v.element.children;
            for (unsigned int k = e.length; k-- > 0;)
                aVoir.push_back(static_cast<const GumboNode *>(e.data[k]));
        }
        return {};
    }

    // The text of an element's content, tags left out.
    static QString texteDe(const GumboNode &noeud) {
        std::string s;
        std::vector<const GumboNode *> aVoir{&noeud};
        while (!aVoir.empty()) {
            const GumboNode *n = aVoir.back();
            aVoir.pop_back();
            if (n->type == GUMBO_NODE_TEXT || n->type == GUMBO_NODE_WHITESPACE ||
                n->type == GUMBO_NODE_CDATA) {
                s += n->v.text.text;
            } else if (n->type == GUMBO_NODE_ELEMENT) {
                const GumboVector &e = n->v.element.children;
                for (unsigned int k = e.length; k-- > 0;)
                    aVoir.push_back(static_cast<const GumboNode *>(e.data[k]));
            }
        }
        return QString::fromStdString(s);
    }

    // MathML as TeX: its TeX annotation when it has one (as KaTeX and
    // MathJax write it), else its text with exponents, fractions and roots
    // written the TeX way.
    static QString mathml(const GumboNode &math) {
        // The annotation is looked for in the whole subtree first, since it gives the formula as
        // TeX and makes the conversion below unnecessary.
        std::vector<const GumboNode *> aVoir{&math};
        while (!aVoir.empty()) {
            const GumboNode *n = aVoir.back();
            aVoir.pop_back();
            if (n->type != GUMBO_NODE_ELEMENT)
                continue;
            if (nomElement(n->v.element) == "annotation") {
                const char *codage = attribut(n->v.element, "encoding");
                if (codage && minuscules(codage) == "application/x-tex")
                    return texteDe(*n);
            }
            const GumboVector &e = n->v.element.children;
            for (unsigned int k = e.length; k-- > 0;)
                aVoir.push_back(static_cast<const GumboNode *>(e.data[k]));
        }
        // Written in order, with what goes before and after each element.
        QString tex;
        // One step of writing: a node to expand, or, when the node is null, a piece of TeX to
        // append as it stands.
        struct Pas {
            const GumboNode *noeud;
            QString apres;
        };
        std::vector<Pas> pas{{&math, {}}};
        while (!pas.empty()) {
            Pas p = std::move(pas.back());
            pas.pop_back();
            if (!p.noeud) {
                tex += p.apres;
                continue;
            }
            const GumboNode *n = p.noeud;
            if (n->type == GUMBO_NODE_TEXT || n->type == GUMBO_NODE_CDATA) {
                // The space after "\backslash" ends the command's name, so that a letter following
                // it is not read as part of it.
                QString t = depuisUtf8(n->v.text.text).trimmed();
                // Text that TeX would read as commands stays text.
                t.replace(u'\\', QStringLiteral("\\backslash "));
                tex += t;
                continue;
            }
            if (n->type != GUMBO_NODE_ELEMENT)
                continue;
            const std::string nom = nomElement(n->v.element);
            if (nom == "annotation" || nom == "annotation-xml")
                continue;
            const GumboVector &e = n->v.element.children;
            std::vector<const GumboNode *> enfants;
            for (unsigned int k = 0; k < e.length; ++k) {
                // White space nodes are left out, so that indented markup still shows two children
                // to the tests below.
                const auto *c = static_cast<const GumboNode *>(e.data[k]);
                if (c->type == GUMBO_NODE_ELEMENT || c->type == GUMBO_NODE_TEXT)
                    enfants.push_back(c);
            }
            // Around each child: what comes before it (an index) and after.
            std::vector<QString> entre(enfants.size() + 1);
            // `entre` holds one string more than there are children: the first goes before them,
            // entry k + 1 after child k. For <msup> with x and 2 this gives "{", x, "}^{", 2, "}",
            // that is "{x}^{2}". With an unexpected number of children the strings stay empty and
            // the children are simply written in a row.
            if (nom == "msup" && enfants.size() == 2)
                entre = {"{", "}^{", "}"};
            else if (nom == "msub" && enfants.size() == 2)
                entre = {"{", "}_{", "}"};
            else if (nom == "mfrac" && enfants.size() == 2)
                entre = {"\\frac{", "}{", "}"};
            else if (nom == "msqrt")
                entre.front() = "\\sqrt{", entre.back() = "}";
            else if (nom == "mroot" && enfants.size() == 2)
                entre = {"\\sqrt[{", "}]{", "}"}; // the index goes first in TeX
            // MathML puts the radicand first and the index second; swapped, a cube root of x comes
            // out as "\sqrt[{3}]{x}".
            if (nom == "mroot" && enfants.size() == 2)
                std::swap(enfants[0], enfants[1]);
            tex += entre.front();
            // Pushed last to first, and for each child the text after it before the child itself,
            // because the stack hands them back in reverse.
            for (std::size_t k = enfants.size(); k-- > 0;) {
                pas.push_back({nullptr, entre[k + 1]});
                pas.push_back({enfants[k], {}});
            }
        }
        return tex;
    }

    Redacteur &redacteur_;
    Resultat &resultat_;
    // Points at the caller's object and is set by lire() before any walk, so parcourir() must not
    // be called without it.
    const Suivi *suivi_ = nullptr;
    // Holds the tree of the current piece only; everything gumbo returned is gone once it is
    // emptied.
    Arene arene_;
    // The open elements, innermost last. Marks and list numbers are updated in place here while
    // the element is open.
    std::vector<Element> pile_;
    // Up from the start, so the first visible text opens a block even with no block element around
    // it.
    bool nouveauBloc_ = true;
};

} // namespace

std::size_t ressourcesStyle(std::string_view css) {
    // Lower case first, so that "URL(" and "@IMPORT" are found as well.
    const std::string texte = minuscules(css);
    std::size_t n = 0;
    for (std::size_t i = texte.find("url("); i != std::string::npos; i = texte.find("url(", i + 4))
        ++n;
    for (std::size_t i = texte.find("@import"); i != std::string::npos;
         i = texte.find("@import", i + 7)) {
        // "@import url(…)" is counted once.
        std::size_t apres = i + 7;
        // An import written with url( was counted by the first loop, so only the quoted form adds
        // one here. For `@import "a.css"; p{background:url(b.png)}` the first loop finds one and
        // this one another: 2. At the very end of the text the comparison sees an empty string and
        // the import is counted.
        while (apres < texte.size() && (texte[apres] == ' ' || texte[apres] == '\t' ||
                                        texte[apres] == '\n' || texte[apres] == '\r'))
            ++apres;
        if (texte.compare(apres, 4, "url(") != 0)
            ++n;
    }
    return n;
}

void lireHtml(std::string_view html, Redacteur &redacteur, Resultat &resultat, const Suivi &suivi,
              int debut, int fin) {
    // The reader lives for this call alone, and its stack and arena go with it; what remains is in
    // `redacteur` and `resultat`.
    LecteurHtml(redacteur, resultat).lire(html, suivi, debut, fin);
}

} // namespace importation
