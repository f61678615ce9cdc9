/*
 * Cuts an HTML page into pieces that can each be parsed alone, and limits how deep its elements
 * nest. `suivant` copies the text up to each "<" and leaves the markup to `balisage`, which finds
 * where it ends and passes tags to `debut` or `fin_`; these keep in `pile_` the elements now open,
 * much as an HTML parser would. A piece after the first begins with the doctype and the start tags
 * in `pile_`. The position, the pile and its counters carry over between calls, so the pieces come
 * in page order until `suivant` returns false.
 */
#include "bornage.h"

#include <algorithm>
#include <array>

namespace importation {

namespace {

bool blanc(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool lettre(char c) {
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

template <std::size_t N>
bool parmi(std::string_view nom, const std::array<std::string_view, N> &l) {
    return std::find(l.begin(), l.end(), nom) != l.end();
}

// Elements without content: `debut` copies them but never stacks them, as no end tag would come to
// take them off.
constexpr std::array<std::string_view, 20> Vides{
    "area", "base",  "basefont", "bgsound", "br",   "col",   "embed",  "frame", "hr",  "image",
    "img",  "input", "keygen",   "link",    "meta", "param", "source", "track", "wbr", "menuitem"};
// Elements held to `FormatsOuvertsMax` as well as to the depth, because the parser opens unclosed
// ones again in later blocks, which multiplies the tree.
constexpr std::array<std::string_view, 14> Formats{"a",      "b",      "big",  "code", "em",
                                                   "font",   "i",      "nobr", "s",    "small",
                                                   "strike", "strong", "tt",   "u"};
// Start tags that close an open paragraph.
constexpr std::array<std::string_view, 36> FermentP{
    "address", "article", "aside",    "blockquote", "center", "details", "dialog",  "dir",
    "div",     "dl",      "fieldset", "figcaption", "figure", "footer",  "header",  "hgroup",
    "main",    "menu",    "nav",      "ol",         "p",      "section", "summary", "ul",
    "h1",      "h2",      "h3",       "h4",         "h5",     "h6",      "pre",     "listing",
    "form",    "table",   "hr",       "xmp"};
// Elements whose text the tokenizer reads raw up to their end tag.
constexpr std::array<std::string_view, 8> Bruts{"script", "style",  "textarea", "title",
                                                "xmp",    "iframe", "noembed",  "noframes"};
// Elements that hide a paragraph opened outside them: a `div` inside an `object` does not close
// the `p` around that `object`.
constexpr std::array<std::string_view, 9> BornesBouton{
    "applet", "caption", "html", "table", "td", "th", "marquee", "object", "template"};

std::string minuscules(std::string_view s) {
    std::string m(s);
    for (char &c : m)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c | 0x20);
    return m;
}

// The end of a tag whose name ends at `i`: its attributes read as the
// tokenizer reads them, quotes and all; the index past its ">", or npos.
std::size_t finDeBalise(std::string_view h, std::size_t i) {
    const std::size_t n = h.size();
    while (i < n) {
        while (i < n && (blanc(h[i]) || h[i] == '/'))
            ++i;
        if (i >= n)
            return std::string_view::npos;
        if (h[i] == '>')
            return i + 1;
        ++i; // an attribute's name may start with "="
        while (i < n && !blanc(h[i]) && h[i] != '/' && h[i] != '>' && h[i] != '=')
            ++i;
        while (i < n && blanc(h[i]))
            ++i;
        if (i < n && h[i] == '=') {
            ++i;
            while (i < n && blanc(h[i]))
                ++i;
            // With t="x>y" the reading resumes past the closing quote, so the inner ">" does not
            // end the tag; if the quote is never closed, the tag has no end.
            if (i < n && (h[i] == '"' || h[i] == '\'')) {
                const std::size_t fin = h.find(h[i], i + 1);
                if (fin == std::string_view::npos)
                    return fin;
                i = fin + 1;
            } else {
                while (i < n && !blanc(h[i]) && h[i] != '>')
                    ++i;
            }
        }
    }
    return std::string_view::npos;
}

} // namespace

Bornage::Bornage(std::string_view html) : html_(html) {
    std::size_t d = 0;
    while (d < html.size() && blanc(html[d]))
        ++d;
    if (html.size() - d >= 9 && minuscules(html.substr(d, 9)) == "<!doctype") {
        const std::size_t fin = html.find('>', d);
        if (fin != std::string_view::npos)
            doctype_ = html.substr(d, fin + 1 - d);
    }
}

bool Bornage::suivant(std::string &morceau) {
    morceau.clear();
    if (i_ >= html_.size() && !premier_)
        return false;
    if (!premier_) {
        morceau += doctype_;
        // What is still open opens again.
        for (const Ouvert &o : pile_)
            morceau += o.balise;
    }
    premier_ = false;
    const std::size_t n = html_.size();
    // The length is counted from here, so that the tags opened again do not use up the piece's
    // size, and each piece moves on through the page however deep the pile.
    const std::size_t depart = morceau.size();
    while (i_ < n) {
        const std::size_t chevron = html_.find('<', i_);
        const std::size_t finTexte = chevron == std::string_view::npos ? n : chevron;
        morceau.append(html_, i_, finTexte - i_);
        i_ = finTexte;
        if (i_ >= n)
            break;
        const std::size_t ecrit = morceau.size() - depart;
        // A cut falls just before markup, never in raw text. From `TailleMorceau` on it waits
        // until nothing is open, so that no element is split; from four times that size it is made
        // anyway, and the next call opens the pile again.
        if (brut_.empty() && ecrit >= TailleMorceau && i_ + 1 < n &&
            (lettre(html_[i_ + 1]) || html_[i_ + 1] == '/' || html_[i_ + 1] == '!') &&
            (pile_.empty() || ecrit >= 4 * TailleMorceau))
            return true;
        balisage(morceau);
    }
    return true;
}

bool Bornage::balisage(std::string &morceau) {
    const std::string_view reste = html_.substr(i_);
    auto copier = [&](std::size_t longueur) {
        morceau.append(reste.substr(0, longueur));
        i_ += longueur;
    };
    if (!brut_.empty()) {
        // Raw text: only its own end tag ends it.
        if (reste.size() >= 2 + brut_.size() && reste[1] == '/' &&
            minuscules(reste.substr(2, brut_.size())) == brut_) {
            const std::size_t apres = 2 + brut_.size();
            if (apres >= reste.size() || blanc(reste[apres]) || reste[apres] == '/' ||
                reste[apres] == '>') {
                const std::size_t fin = finDeBalise(html_, i_ + apres);
                const std::size_t longueur =
                    fin == std::string_view::npos ? reste.size() : fin - i_;
                // Copied before `brut_` is cleared, since `fin_` needs the name to take the
                // element off the pile.
                const std::string nom = brut_;
                brut_.clear();
                fin_(nom, reste.substr(0, longueur), morceau);
                i_ += longueur;
                return true;
            }
        }
        copier(1);
        return true;
    }
    if (reste.starts_with("<!--")) {
        std::size_t longueur;
        if (reste.substr(4).starts_with(">"))
            longueur = 5;
        else if (reste.substr(4).starts_with("->"))
            longueur = 6;
        else {
            // Searching again from `fin + 1` lets the pairs of dashes overlap: in "--->" the
            // second pair is the one that the ">" follows. The 3 or 4 added below takes in "-->"
            // or "--!>" whole.
            std::size_t fin = reste.find("--", 4);
            while (fin != std::string_view::npos && !reste.substr(fin + 2).starts_with(">") &&
                   !reste.substr(fin + 2).starts_with("!>"))
                fin = reste.find("--", fin + 1);
            longueur = fin == std::string_view::npos
                           ? reste.size()
                           : fin + (reste.substr(fin + 2).starts_with(">") ? 3 : 4);
        }
        copier(longueur);
        return true;
    }
    const bool fermante = reste.size() > 1 && reste[1] == '/';
    const std::size_t debutNom = fermante ? 2 : 1;
    // Such markup runs to the next ">", with no regard to quotes. "</>" is left to the next test,
    // which copies its "<" alone and lets the rest pass as text.
    if (reste.size() > 1 &&
        (reste[1] == '!' || reste[1] == '?' ||
         (fermante && reste.size() > 2 && !lettre(reste[2]) && reste[2] != '>'))) {
        const std::size_t fin = reste.find('>');
        copier(fin == std::string_view::npos ? reste.size() : fin + 1);
        return true;
    }
    if (reste.size() <= debutNom || !lettre(reste[debutNom])) {
        copier(1);
        return true;
    }
    std::size_t finNom = debutNom;
    while (finNom < reste.size() && !blanc(reste[finNom]) && reste[finNom] != '/' &&
           reste[finNom] != '>')
        ++finNom;
    const std::size_t fin = finDeBalise(html_, i_ + finNom);
    if (fin == std::string_view::npos) {
        // A tag that the end of the page cuts is no tag.
        copier(reste.size());
        return true;
    }
    const std::string nom = minuscules(reste.substr(debutNom, finNom - debutNom));
    const std::string_view balise = reste.substr(0, fin - i_);
    i_ = fin;
    if (fermante)
        fin_(nom, balise, morceau);
    else
        debut(nom, balise, morceau);
    return true;
}

// Walks from the innermost element outwards and gives the index of the nearest `nom`, or npos when
// a border comes first. The name is compared before the borders, so a border can itself be looked
// for. The counts in `ouverts_` spare the walk through a deep pile when no such element is open.
std::size_t Bornage::chercher(std::string_view nom, std::initializer_list<std::string_view> bornes,
                              bool bornesSpeciales) const {
    const auto trouve = ouverts_.find(std::string(nom));
    if (trouve == ouverts_.end() || trouve->second == 0)
        return std::string::npos;
    for (std::size_t k = pile_.size(); k-- > 0;) {
        const std::string &n = pile_[k].nom;
        if (n == nom)
            return k;
        if (std::find(bornes.begin(), bornes.end(), n) != bornes.end())
            return std::string::npos;
        if (bornesSpeciales && parmi(n, BornesBouton))
            return std::string::npos;
    }
    return std::string::npos;
}

// Closes the element at `index` and those opened inside it. npos changes nothing, so a result of
// `chercher` can be passed straight in.
void Bornage::depilerJusqua(std::size_t index) {
    if (index == std::string::npos)
        return;
    while (pile_.size() > index) {
        // A reference into the pile: the counters must be updated before the element is popped.
        const std::string &nom = pile_.back().nom;
        --ouverts_[nom];
        if (nom == "svg" || nom == "math")
            --etrangers_;
        pile_.pop_back();
    }
}

void Bornage::empiler(std::string_view nom, std::string_view balise) {
    pile_.push_back({std::string(nom), balise});
    ++ouverts_[pile_.back().nom];
    if (nom == "svg" || nom == "math")
        ++etrangers_;
}

void Bornage::debut(std::string_view nom, std::string_view balise, std::string &morceau) {
    // `html`, `head` and `body` are not stacked either, as the parser makes them by itself for
    // each piece.
    if (nom == "html" || nom == "head" || nom == "body" || parmi(nom, Vides)) {
        morceau += balise;
        return;
    }
    // What the start tag closes by itself.
    if (parmi(nom, FermentP))
        depilerJusqua(chercher("p", {}, true));
    if (nom == "li") {
        // The borders keep nested lists apart: an `li` in an inner `ul` leaves the outer `li`
        // open.
        depilerJusqua(chercher("li", {"ul", "ol", "menu", "dir", "table", "td", "th"}));
    } else if (nom == "dt" || nom == "dd") {
        const std::size_t dt = chercher("dt", {"dl", "table", "td", "th"});
        const std::size_t dd = chercher("dd", {"dl", "table", "td", "th"});
        // The higher index is the innermost element. npos is the largest value of its type, so
        // `std::max` would pick it if it were not ruled out first.
        depilerJusqua(dt == std::string::npos   ? dd
                      : dd == std::string::npos ? dt
                                                : std::max(dt, dd));
    } else if (nom == "td" || nom == "th") {
        const std::size_t td = chercher("td", {"tr", "table"});
        const std::size_t th = chercher("th", {"tr", "table"});
        depilerJusqua(td == std::string::npos   ? th
                      : th == std::string::npos ? td
                                                : std::max(td, th));
    } else if (nom == "tr") {
        depilerJusqua(chercher("tr", {"table"}));
    } else if (nom == "option" && !pile_.empty() && pile_.back().nom == "option") {
        depilerJusqua(pile_.size() - 1);
    } else if (nom.size() == 2 && nom[0] == 'h' && nom[1] >= '1' && nom[1] <= '6' &&
               !pile_.empty() && pile_.back().nom.size() == 2 && pile_.back().nom[0] == 'h' &&
               pile_.back().nom[1] >= '1' && pile_.back().nom[1] <= '6') {
        depilerJusqua(pile_.size() - 1);
    }
    const bool format = parmi(nom, Formats);
    // Tested after the implied closings, so a `p` that replaces another at the deepest level still
    // fits. An element over a limit loses its tags but keeps its content, and `laisses_` remembers
    // that an end tag must go too.
    if (pile_.size() >= ProfondeurMax || (format && formatsOuverts_ >= FormatsOuvertsMax)) {
        ++coupes_;
        ++laisses_[std::string(nom)];
        return;
    }
    morceau += balise;
    if (format) {
        // Counted apart from the pile: closing a block around the element does not lower this,
        // only an end tag of its name does, as the parser opens such an element again until then.
        ++formats_[std::string(nom)];
        ++formatsOuverts_;
    }
    if (nom == "plaintext") {
        brut_ = "\x01"; // nothing ends it
        return;
    }
    // A start tag written "<x/>" leaves its element open, as in HTML.
    empiler(nom, balise);
    // Inside `svg` or `math` these names are ordinary elements, whose content is still read as
    // markup.
    if (etrangers_ == 0 && parmi(nom, Bruts))
        brut_ = nom;
}

void Bornage::fin_(std::string_view nom, std::string_view balise, std::string &morceau) {
    const std::string cle(nom);
    if (const auto f = formats_.find(cle); f != formats_.end() && f->second > 0) {
        --f->second;
        --formatsOuverts_;
    }
    const std::size_t index = chercher(nom, {});
    // An end tag that matches nothing open is copied unless it belongs to an element left out, as
    // it can still count for the parser: a lone end tag of `p` makes an empty paragraph.
    if (index == std::string::npos) {
        if (const auto l = laisses_.find(cle); l != laisses_.end() && l->second > 0) {
            --l->second; // the end of an element left out
            return;
        }
        morceau += balise;
        return;
    }
    depilerJusqua(index);
    morceau += balise;
}

} // namespace importation
