#include "lecturehtml.h"

#include "entites.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace importation {

namespace {

// Elements open at once beyond this depth are read as their parent's text.
constexpr std::size_t ProfondeurMax = 256;
// How far down the open elements a closing tag looks for its own.
constexpr std::size_t RechercheMax = 64;

bool blanc(QChar c) {
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == '\f';
}

bool lettre(QChar c) {
    const char16_t u = c.unicode() | 0x20;
    return u >= 'a' && u <= 'z';
}

template <std::size_t N>
bool parmi(const std::string &nom, const std::array<std::string_view, N> &noms) {
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

constexpr std::array<std::string_view, 14> Vides{"br",    "img",    "hr",    "meta", "link",
                                                 "input", "area",   "base",  "col",  "embed",
                                                 "param", "source", "track", "wbr"};
constexpr std::array<std::string_view, 38> Blocs{
    "address", "article", "aside", "blockquote", "body",     "center",     "dd",     "details",
    "dialog",  "div",     "dl",    "dt",         "fieldset", "figcaption", "figure", "footer",
    "form",    "h1",      "h2",    "h3",         "h4",       "h5",         "h6",     "header",
    "hgroup",  "html",    "li",    "main",       "nav",      "ol",         "p",      "pre",
    "section", "summary", "ul",    "table",      "caption",  "legend"};
// Elements whose content is no text of the page.
constexpr std::array<std::string_view, 13> Caches{
    "script",   "style",    "title", "textarea", "xmp",      "iframe", "noembed",
    "noframes", "template", "svg",   "math",     "noscript", "object"};
constexpr std::array<std::string_view, 10> DansLaTete{
    "title", "meta", "link", "style", "script", "base", "noscript", "template", "head", "basefont"};

bool titre(const std::string &nom) {
    return nom.size() == 2 && nom[0] == 'h' && nom[1] >= '1' && nom[1] <= '6';
}

// Lower-case ASCII letters of a piece of CSS, for looking up properties.
std::string minuscules(QStringView texte) {
    std::string s;
    s.reserve(static_cast<std::size_t>(texte.size()));
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        s += u < 128 ? static_cast<char>(u >= 'A' && u <= 'Z' ? u | 0x20 : u) : '?';
    }
    return s;
}

// The value of `propriete` in a style attribute, lower case; empty when it is
// not set.
std::string valeurCss(const std::string &style, std::string_view propriete) {
    std::size_t debut = 0;
    while (debut < style.size()) {
        std::size_t fin = style.find(';', debut);
        if (fin == std::string::npos)
            fin = style.size();
        const std::string_view declaration(style.data() + debut, fin - debut);
        const std::size_t deux = declaration.find(':');
        if (deux != std::string_view::npos) {
            std::string_view nom = declaration.substr(0, deux);
            while (!nom.empty() && nom.front() == ' ')
                nom.remove_prefix(1);
            while (!nom.empty() && nom.back() == ' ')
                nom.remove_suffix(1);
            if (nom == propriete)
                return std::string(declaration.substr(deux + 1));
        }
        debut = fin + 1;
    }
    return {};
}

// Whether a font-weight is bold; nothing when it is not set or not read.
std::optional<bool> graisse(std::string_view valeur) {
    while (!valeur.empty() && valeur.front() == ' ')
        valeur.remove_prefix(1);
    if (valeur.starts_with("bold"))
        return true; // "bold", "bolder"
    if (valeur.starts_with("normal") || valeur.starts_with("lighter"))
        return false;
    if (!valeur.empty() && valeur.front() >= '1' && valeur.front() <= '9') {
        int poids = 0;
        for (std::size_t i = 0; i < valeur.size() && i < 4 && valeur[i] >= '0' && valeur[i] <= '9';
             ++i)
            poids = poids * 10 + (valeur[i] - '0');
        return poids >= 600;
    }
    return std::nullopt;
}

struct Element {
    std::string nom;
    std::uint8_t styles = 0; // in force inside it
    char alignement = 0;     // in force inside it
    int listes = 0;          // lists around its content
    int tables = 0;          // tables around its content
    bool pre = false;        // spaces and line ends kept as written
    bool code = false;       // inside a <pre>: a heading there is only its text
    bool bloc = false;
    // A list: its next number, its numbering ('1', 'a', 'A', 'i', 'I'), or
    // 0 for bullets. A list item: whether its mark is written.
    int numero = 1;
    char numerotation = 0;
    bool marqueEcrite = false;
    bool puce = false;
    std::string marque;
};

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

class LecteurHtml {
public:
    LecteurHtml(Redacteur &redacteur, Resultat &resultat)
        : redacteur_(redacteur), resultat_(resultat) {
        pile_.reserve(ProfondeurMax);
    }

    void lire(QStringView html, const Suivi &suivi, int debut, int fin) {
        qsizetype i = 0;
        qsizetype prochainSuivi = 0;
        const qsizetype n = html.size();
        while (i < n) {
            if (i >= prochainSuivi) {
                if (suivi.arrete()) {
                    resultat_.annule = true;
                    break;
                }
                suivi.avancer(debut + static_cast<int>((fin - debut) * (double(i) / double(n))));
                prochainSuivi = i + 65536;
            }
            const qsizetype chevron = html.indexOf(u'<', i);
            const qsizetype finTexte = chevron < 0 ? n : chevron;
            if (finTexte > i)
                ajouterDecode(texte_, html.sliced(i, finTexte - i));
            i = finTexte;
            if (i >= n)
                break;
            i += balisage(html.sliced(i));
        }
        vider();
        while (!pile_.empty())
            depiler();
        redacteur_.terminer();
    }

private:
    // Reads the markup at "<": returns the length it takes.
    qsizetype balisage(QStringView reste) {
        if (reste.startsWith(u"<!--")) {
            vider();
            const qsizetype fin = reste.indexOf(u"-->", 4);
            return fin < 0 ? reste.size() : fin + 3;
        }
        if (reste.size() > 1 && (reste[1] == u'!' || reste[1] == u'?')) {
            vider();
            const qsizetype fin = reste.indexOf(u'>');
            return fin < 0 ? reste.size() : fin + 1;
        }
        std::optional<Balise> balise = lireBalise(reste);
        if (!balise) {
            texte_ += u'<';
            return 1;
        }
        vider();
        if (balise->fermante) {
            fin(balise->nom);
            return balise->longueur;
        }
        debutElement(*balise);
        if (parmi(balise->nom, Caches) && !balise->autoFermante) {
            // Its content up to its own end tag is left out.
            const qsizetype fin = finDeContenu(reste.sliced(balise->longueur), balise->nom);
            if (balise->nom == "style")
                resultat_.ressources += ressourcesStyle(reste.sliced(balise->longueur, fin));
            const bool dessin =
                balise->nom == "svg" || balise->nom == "math" || balise->nom == "object";
            if (!pile_.empty() && pile_.back().nom == balise->nom)
                depiler();
            if (dessin)
                image(nullptr);
            return balise->longueur + fin;
        }
        return balise->longueur;
    }

    // Where the content of an element left out ends: at "</nom", or at the
    // end of the text.
    static qsizetype finDeContenu(QStringView texte, const std::string &nom) {
        qsizetype i = 0;
        const QString motif =
            QStringLiteral("</") + QString::fromLatin1(nom.data(), qsizetype(nom.size()));
        while (true) {
            const qsizetype p = texte.indexOf(motif, i, Qt::CaseInsensitive);
            if (p < 0)
                return texte.size();
            const qsizetype apres = p + motif.size();
            if (apres >= texte.size() || blanc(texte[apres]) || texte[apres] == u'>' ||
                texte[apres] == u'/')
                return p;
            i = p + 1;
        }
    }

    const Element *parent() const { return pile_.empty() ? nullptr : &pile_.back(); }

    // The index of the nearest open element named `nom` above any of
    // `bornes`, or -1.
    template <std::size_t N>
    int chercher(std::string_view nom, const std::array<std::string_view, N> &bornes) const {
        const std::size_t limite = std::min(pile_.size(), RechercheMax);
        for (std::size_t k = 0; k < limite; ++k) {
            const std::size_t i = pile_.size() - 1 - k;
            if (pile_[i].nom == nom)
                return static_cast<int>(i);
            if (std::find(bornes.begin(), bornes.end(), pile_[i].nom) != bornes.end())
                return -1;
        }
        return -1;
    }

    void fermerJusqua(int index) {
        if (index < 0)
            return;
        while (pile_.size() > static_cast<std::size_t>(index))
            depiler();
    }

    void depiler() {
        const Element e = std::move(pile_.back());
        pile_.pop_back();
        if (e.nom == "head")
            tete_ = false;
        if (e.bloc)
            limite();
        const int tables = pile_.empty() ? 0 : pile_.back().tables;
        if (tables == 0 && e.nom == "tr")
            redacteur_.finRangee();
        else if (tables == 0 && e.nom == "table")
            redacteur_.finTableau();
    }

    // An image where the reading is: its alternative text, or none.
    void image(const QString *alternative) {
        ouvrirBloc();
        const Element *p = parent();
        redacteur_.image(alternative ? QStringView(*alternative) : QStringView(),
                         p ? p->styles : 0);
    }

    void limite() { nouveauBloc_ = true; }

    void debutElement(const Balise &b) {
        const std::string &nom = b.nom;
        if (tete_ && !parmi(nom, DansLaTete))
            fermerJusqua(chercher("head", std::array<std::string_view, 0>{}));
        if (nom == "head")
            tete_ = true;

        // What a start tag closes by itself.
        static constexpr std::array<std::string_view, 7> BornesP{"td",         "th", "table", "li",
                                                                 "blockquote", "dd", "button"};
        if (parmi(nom, Blocs) || nom == "hr" || nom == "tr" || nom == "td" || nom == "th")
            fermerJusqua(chercher("p", BornesP));
        if (titre(nom)) {
            static constexpr std::array<std::string_view, 3> Bornes{"td", "th", "table"};
            for (const char *h : {"h1", "h2", "h3", "h4", "h5", "h6"})
                fermerJusqua(chercher(h, Bornes));
        } else if (nom == "li") {
            static constexpr std::array<std::string_view, 4> Bornes{"ul", "ol", "td", "table"};
            fermerJusqua(chercher("li", Bornes));
        } else if (nom == "dt" || nom == "dd") {
            static constexpr std::array<std::string_view, 3> Bornes{"dl", "td", "table"};
            fermerJusqua(std::max(chercher("dt", Bornes), chercher("dd", Bornes)));
        } else if (nom == "tr") {
            static constexpr std::array<std::string_view, 1> Bornes{"table"};
            fermerJusqua(chercher("tr", Bornes));
        } else if (nom == "td" || nom == "th") {
            static constexpr std::array<std::string_view, 2> Bornes{"tr", "table"};
            fermerJusqua(std::max(chercher("td", Bornes), chercher("th", Bornes)));
        }

        // Resources the page names: none is loaded.
        if (const QString *fond = b.attribut("background"); fond && !fond->trimmed().isEmpty())
            ++resultat_.ressources;
        const QString *style = b.attribut("style");
        if (style)
            resultat_.ressources += ressourcesStyle(*style);
        if (nom == "link" || nom == "iframe" || nom == "frame" || nom == "embed")
            ++resultat_.ressources;
        if (nom == "body" || nom == "html") {
            limite();
            return; // their content is the page: nothing to keep open
        }
        if (nom == "img" || nom == "image") {
            image(b.attribut("alt"));
            return;
        }
        if (nom == "video" || nom == "canvas") {
            image(nullptr);
            return;
        }
        if (nom == "br") {
            saut();
            return;
        }
        if (nom == "hr") {
            if (!tete_) {
                redacteur_.regle();
                limite();
            }
            return;
        }
        if (parmi(nom, Vides) || b.autoFermante) {
            if (parmi(nom, Blocs))
                limite();
            return;
        }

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
        e.bloc = parmi(nom, Blocs) || titre(nom) || nom == "tr" || nom == "td" || nom == "th";
        if (nom == "u" || nom == "ins")
            e.styles |= Souligne;
        else if (nom == "s" || nom == "strike" || nom == "del")
            e.styles |= Barre;
        else if (nom == "sup")
            e.styles |= Exposant;
        else if (nom == "b" || nom == "strong")
            e.styles |= Inverse;
        if (style && nom != "a") {
            const std::string css = minuscules(*style);
            const std::string decoration = valeurCss(css, "text-decoration");
            if (decoration.find("underline") != std::string::npos)
                e.styles |= Souligne;
            if (decoration.find("line-through") != std::string::npos)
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
            else if (aligne.find("left") != std::string::npos)
                e.alignement = 0;
            // Spaces kept as written ("pre", "pre-wrap", "break-spaces"; not
            // "pre-line", which joins them).
            const std::string blancs = valeurCss(css, "white-space");
            if (blancs.find("pre-line") == std::string::npos &&
                (blancs.find("pre") != std::string::npos ||
                 blancs.find("break-spaces") != std::string::npos))
                e.pre = true;
            else if (blancs.find("normal") != std::string::npos ||
                     blancs.find("nowrap") != std::string::npos)
                e.pre = false;
        }
        if (const QString *aligne = b.attribut("align"); aligne && e.bloc) {
            const QString a = aligne->trimmed().toLower();
            e.alignement = a == u"center"  ? 'C'
                           : a == u"right" ? 'R'
                           : a == u"left"  ? 0
                                           : e.alignement;
        }
        if (nom == "center")
            e.alignement = 'C';
        if (nom == "pre" || nom == "listing" || nom == "plaintext") {
            e.pre = true;
            e.code = true;
            debutPre_ = true; // a line end just after the tag is none of the text
        }
        if (nom == "ul" || nom == "ol" || nom == "menu" || nom == "dir") {
            ++e.listes;
            e.numerotation = 0;
            if (nom == "ol") {
                e.numerotation = '1';
                if (const QString *type = b.attribut("type"); type && type->size() == 1) {
                    const char16_t t = type->at(0).unicode();
                    if (t == 'a' || t == 'A' || t == 'i' || t == 'I')
                        e.numerotation = static_cast<char>(t);
                }
                if (const QString *debut = b.attribut("start")) {
                    bool ok = false;
                    const int v = debut->trimmed().toInt(&ok);
                    if (ok)
                        e.numero = std::clamp(v, -1000000, 1000000);
                }
            }
        }
        if (nom == "li") {
            // Its mark: from the list around it.
            Element *liste = nullptr;
            for (std::size_t k = pile_.size(); k-- > 0 && pile_.size() - k <= RechercheMax;) {
                const std::string &n = pile_[k].nom;
                if (n == "ul" || n == "ol" || n == "menu" || n == "dir") {
                    liste = &pile_[k];
                    break;
                }
                if (n == "table" || n == "td" || n == "th")
                    break;
            }
            if (const QString *valeur = b.attribut("value"); valeur && liste) {
                bool ok = false;
                const int v = valeur->trimmed().toInt(&ok);
                if (ok)
                    liste->numero = std::clamp(v, -1000000, 1000000);
            }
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

        if (pile_.size() >= ProfondeurMax) {
            ++resultat_.coupes;
            return;
        }
        const int tables = parent() ? parent()->tables : 0;
        pile_.push_back(std::move(e));
        if (tables == 1) {
            if (nom == "tr")
                redacteur_.debutRangee();
            else if (nom == "td" || nom == "th")
                redacteur_.cellule();
        }
    }

    void fin(const std::string &nom) {
        if (nom == "br") {
            saut();
            return;
        }
        if (nom == "p" || nom == "head" || nom == "body" || nom == "html")
            limite();
        // An end tag closes its own element, unless a table or a cell lies
        // between, for the elements that do not belong to tables.
        const bool deTable = nom == "table" || nom == "tr" || nom == "td" || nom == "th" ||
                             nom == "tbody" || nom == "thead" || nom == "tfoot";
        const std::size_t limiteRecherche = std::min(pile_.size(), RechercheMax);
        for (std::size_t k = 0; k < limiteRecherche; ++k) {
            const std::size_t i = pile_.size() - 1 - k;
            if (pile_[i].nom == nom) {
                fermerJusqua(static_cast<int>(i));
                return;
            }
            const std::string &n = pile_[i].nom;
            if (!deTable && (n == "table" || n == "td" || n == "th"))
                return;
            if (deTable && n == "table" && nom != "table")
                return;
        }
    }

    void saut() {
        if (tete_)
            return;
        ouvrirBloc();
        redacteur_.saut();
    }

    // Starts the block that text after a block's edge goes into.
    void ouvrirBloc() {
        if (!nouveauBloc_)
            return;
        nouveauBloc_ = false;
        Tete t;
        for (std::size_t k = pile_.size(); k-- > 0 && pile_.size() - k <= RechercheMax;) {
            Element &e = pile_[k];
            if (titre(e.nom) && t.titre == 0 && !e.code)
                t.titre = e.nom[1] - '0';
            if (e.nom == "li") {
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
        }
        if (t.titre > 3)
            t.titre = 0;
        redacteur_.bloc(std::move(t));
    }

    void vider() {
        if (texte_.isEmpty())
            return;
        const Element *p = parent();
        if (debutPre_ && p && p->pre) {
            if (texte_.startsWith(u"\r\n"))
                texte_.remove(0, 2);
            else if (texte_.startsWith(u'\n'))
                texte_.remove(0, 1);
        }
        debutPre_ = false;
        if (texte_.isEmpty())
            return;
        if (!tete_) {
            const bool pre = p && p->pre;
            const bool visible = pre || std::any_of(texte_.cbegin(), texte_.cend(),
                                                    [](QChar c) { return !blanc(c); });
            if (visible) {
                ouvrirBloc();
                const std::uint8_t styles = p ? p->styles : 0;
                if (pre)
                    redacteur_.brut(texte_, styles);
                else
                    redacteur_.mots(texte_, styles);
            } else if (!nouveauBloc_) {
                redacteur_.mots(texte_, p ? p->styles : 0);
            }
        }
        texte_.clear();
    }

    Redacteur &redacteur_;
    Resultat &resultat_;
    std::vector<Element> pile_;
    QString texte_; // text read since the last tag, references decoded
    bool nouveauBloc_ = true;
    bool tete_ = false;
    bool debutPre_ = false;
};

} // namespace

const QString *Balise::attribut(std::string_view nom) const {
    for (const auto &[n, v] : attributs) {
        if (n == nom)
            return &v;
    }
    return nullptr;
}

std::optional<Balise> lireBalise(QStringView texte, bool strict) {
    Balise b;
    qsizetype i = 1;
    const qsizetype n = texte.size();
    if (i < n && texte[i] == u'/') {
        b.fermante = true;
        ++i;
    }
    if (i >= n || !lettre(texte[i]))
        return std::nullopt;
    while (i < n && !blanc(texte[i]) && texte[i] != u'/' && texte[i] != u'>') {
        const char16_t u = texte[i].unicode();
        if (strict && !(lettre(texte[i]) || (u >= '0' && u <= '9') || u == '-'))
            return std::nullopt;
        if (b.nom.size() < 32)
            b.nom += u < 128 ? static_cast<char>(u >= 'A' && u <= 'Z' ? u | 0x20 : u) : '?';
        ++i;
    }
    while (i < n) {
        while (i < n && (blanc(texte[i]) || texte[i] == u'/')) {
            if (texte[i] == u'/' && i + 1 < n && texte[i + 1] == u'>')
                b.autoFermante = true;
            ++i;
        }
        if (i >= n)
            break;
        if (texte[i] == u'>') {
            b.longueur = i + 1;
            return b;
        }
        if (strict && texte[i] == u'<')
            return std::nullopt;
        std::string nom;
        while (i < n && !blanc(texte[i]) && texte[i] != u'>' && texte[i] != u'/' &&
               !(strict && texte[i] == u'<') && (texte[i] != u'=' || nom.empty())) {
            const char16_t u = texte[i].unicode();
            if (nom.size() < 32)
                nom += u < 128 ? static_cast<char>(u >= 'A' && u <= 'Z' ? u | 0x20 : u) : '?';
            ++i;
        }
        while (i < n && blanc(texte[i]))
            ++i;
        QString valeur;
        if (i < n && texte[i] == u'=') {
            ++i;
            while (i < n && blanc(texte[i]))
                ++i;
            if (i < n && (texte[i] == u'"' || texte[i] == u'\'')) {
                const QChar guillemet = texte[i];
                const qsizetype fin = texte.indexOf(guillemet, i + 1);
                const qsizetype f = fin < 0 ? n : fin;
                ajouterDecode(valeur, texte.sliced(i + 1, f - i - 1));
                i = fin < 0 ? n : fin + 1;
            } else {
                const qsizetype debut = i;
                while (i < n && !blanc(texte[i]) && texte[i] != u'>') {
                    if (strict && texte[i] == u'<')
                        return std::nullopt;
                    ++i;
                }
                ajouterDecode(valeur, texte.sliced(debut, i - debut));
            }
        }
        if (!nom.empty() && b.attributs.size() < 64)
            b.attributs.emplace_back(std::move(nom), std::move(valeur));
    }
    // No ">" before the end: the rest is the tag.
    if (strict)
        return std::nullopt;
    b.longueur = n;
    return b;
}

std::size_t ressourcesStyle(QStringView css) {
    std::size_t n = 0;
    for (qsizetype i = css.indexOf(u"url(", 0, Qt::CaseInsensitive); i >= 0;
         i = css.indexOf(u"url(", i + 4, Qt::CaseInsensitive))
        ++n;
    for (qsizetype i = css.indexOf(u"@import", 0, Qt::CaseInsensitive); i >= 0;
         i = css.indexOf(u"@import", i + 7, Qt::CaseInsensitive)) {
        // "@import url(…)" is counted once.
        const QStringView apres = css.sliced(i + 7).trimmed();
        if (!apres.startsWith(u"url(", Qt::CaseInsensitive))
            ++n;
    }
    return n;
}

void lireHtml(QStringView html, Redacteur &redacteur, Resultat &resultat, const Suivi &suivi,
              int debut, int fin) {
    LecteurHtml(redacteur, resultat).lire(html, suivi, debut, fin);
}

} // namespace importation
