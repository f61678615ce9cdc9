#include "lecturemarkdown.h"

#include "enligne.h"
#include "lecturehtml.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace importation {

namespace {

// Block quotes and list items open at once beyond this depth are read as
// their parent's text.
constexpr std::size_t ConteneursMax = 32;

// A block as the viewer gets it, once the whole text is read (a link may use
// a reference defined after it).
struct Feuille {
    enum Genre { Paragraphe, Titre, Code, Html, Regle, Tableau } genre = Paragraphe;
    int niveau = 0;
    Tete tete;
    QString texte;                             // lines apart by "\n"
    std::vector<std::vector<QString>> rangees; // a table's cells
};

struct Conteneur {
    bool citation = false;
    // A list item: the column its content starts at, its kind and number.
    int retrait = 0;
    bool ordonnee = false;
    QChar delimiteur;
    int numero = 0;
    bool marqueEcrite = false;
};

struct Precedent {
    bool present = false;
    bool ordonnee = false;
    QChar delimiteur;
    int numero = 0;
};

int espacesEnTete(QStringView ligne) {
    int n = 0;
    while (n < ligne.size() && ligne[n] == u' ')
        ++n;
    return n;
}

bool vide(QStringView ligne) {
    return ligne.trimmed().isEmpty();
}

// "***", "- - -", "___": a thematic break.
bool regle(QStringView ligne) {
    if (espacesEnTete(ligne) > 3)
        return false;
    QChar c;
    int n = 0;
    for (const QChar x : ligne) {
        if (x == u' ' || x == u'\t')
            continue;
        if (x != u'*' && x != u'-' && x != u'_')
            return false;
        if (!c.isNull() && x != c)
            return false;
        c = x;
        ++n;
    }
    return n >= 3;
}

// "# Titre": its level and text.
std::optional<std::pair<int, QStringView>> titreAtx(QStringView ligne) {
    const int e = espacesEnTete(ligne);
    if (e > 3)
        return std::nullopt;
    QStringView r = ligne.sliced(e);
    int niveau = 0;
    while (niveau < r.size() && r[niveau] == u'#')
        ++niveau;
    if (niveau < 1 || niveau > 6 || (niveau < r.size() && r[niveau] != u' ' && r[niveau] != u'\t'))
        return std::nullopt;
    r = r.sliced(niveau).trimmed();
    // A closing run of "#" after a space.
    qsizetype fin = r.size();
    while (fin > 0 && r[fin - 1] == u'#')
        --fin;
    if (fin == 0)
        r = {};
    else if (fin < r.size() && (r[fin - 1] == u' ' || r[fin - 1] == u'\t'))
        r = r.first(fin).trimmed();
    return std::pair{niveau, r};
}

// "```" or "~~~": the fence's character and length.
std::optional<std::pair<QChar, int>> barriere(QStringView ligne) {
    const int e = espacesEnTete(ligne);
    if (e > 3 || e >= ligne.size())
        return std::nullopt;
    const QChar c = ligne[e];
    if (c != u'`' && c != u'~')
        return std::nullopt;
    int n = 0;
    while (e + n < ligne.size() && ligne[e + n] == c)
        ++n;
    if (n < 3 || (c == u'`' && ligne.sliced(e + n).contains(u'`')))
        return std::nullopt;
    return std::pair{c, n};
}

// "===" or "---" under a paragraph: the heading's level.
int soulignement(QStringView ligne) {
    if (espacesEnTete(ligne) > 3)
        return 0;
    const QStringView r = ligne.trimmed();
    if (r.isEmpty() || (r[0] != u'=' && r[0] != u'-'))
        return 0;
    for (const QChar c : r)
        if (c != r[0])
            return 0;
    return r[0] == u'=' ? 1 : 2;
}

// A table's delimiter row: "|---|:--:|".
bool rangeeDelimiteurs(QStringView ligne) {
    const QStringView r = ligne.trimmed();
    if (r.isEmpty())
        return false;
    bool tiret = false;
    for (const QChar c : r) {
        if (c == u'-')
            tiret = true;
        else if (c != u'|' && c != u':' && c != u' ' && c != u'\t')
            return false;
    }
    return tiret && (r.contains(u'|') || r.contains(u':'));
}

// A table row's cells, split at the "|" that no backslash escapes.
std::vector<QString> cellules(QStringView ligne) {
    QStringView r = ligne.trimmed();
    if (r.startsWith(u'|'))
        r = r.sliced(1);
    if (r.endsWith(u'|') && !(r.size() >= 2 && r[r.size() - 2] == u'\\'))
        r.chop(1);
    std::vector<QString> c(1);
    for (qsizetype i = 0; i < r.size(); ++i) {
        if (r[i] == u'\\' && i + 1 < r.size() && r[i + 1] == u'|') {
            c.back() += u'|';
            ++i;
        } else if (r[i] == u'|') {
            c.emplace_back();
        } else {
            c.back() += r[i];
        }
    }
    return c;
}

// A list marker at the start of `ligne`: its kind, number, and the length it
// takes with the spaces after it (the content's column), or nothing.
struct Marqueur {
    bool ordonnee = false;
    QChar delimiteur;
    int numero = 0;
    int largeur = 0;
    bool vide = false;
};

std::optional<Marqueur> marqueur(QStringView ligne) {
    Marqueur m;
    int i = espacesEnTete(ligne);
    if (i > 3 || i >= ligne.size())
        return std::nullopt;
    const QChar c = ligne[i];
    if (c == u'-' || c == u'+' || c == u'*') {
        m.delimiteur = c;
        ++i;
    } else {
        int chiffres = 0;
        long long numero = 0;
        while (i < ligne.size() && ligne[i].isDigit() && ligne[i].unicode() < 128 &&
               chiffres < 10) {
            numero = numero * 10 + (ligne[i].unicode() - '0');
            ++i;
            ++chiffres;
        }
        if (chiffres == 0 || chiffres > 9 || i >= ligne.size() ||
            (ligne[i] != u'.' && ligne[i] != u')'))
            return std::nullopt;
        m.ordonnee = true;
        m.delimiteur = ligne[i];
        m.numero = static_cast<int>(numero);
        ++i;
    }
    if (i < ligne.size() && ligne[i] != u' ')
        return std::nullopt;
    int espaces = 0;
    while (i + espaces < ligne.size() && ligne[i + espaces] == u' ')
        ++espaces;
    m.vide = i + espaces >= ligne.size();
    if (m.vide || espaces > 4)
        espaces = 1;
    m.largeur = i + espaces;
    return m;
}

// A paragraph's leading link reference definitions ("[nom]: adresse"),
// taken out of it into `references`.
void definitions(QString &texte, References &references) {
    while (texte.startsWith(u'[')) {
        const qsizetype fin = texte.indexOf(u"]:");
        const qsizetype ligne = texte.indexOf(u'\n');
        if (fin < 2 || fin > 1000 || (ligne >= 0 && ligne < fin))
            return;
        const QStringView etiquette = QStringView(texte).sliced(1, fin - 1);
        if (etiquette.contains(u'[') || etiquette.contains(u']') || vide(etiquette))
            return;
        QStringView apres = QStringView(texte).sliced(fin + 2);
        const qsizetype finLigne = apres.indexOf(u'\n');
        const QStringView destination = (finLigne < 0 ? apres : apres.first(finLigne)).trimmed();
        if (destination.isEmpty())
            return;
        references.insert(normaliserEtiquette(etiquette));
        texte = finLigne < 0 ? QString() : apres.sliced(finLigne + 1).toString();
    }
}

// A line that starts an HTML block: a comment, a declaration, a tag of the
// block elements, or any whole tag alone on its line.
bool debutHtml(QStringView l) {
    if (!l.startsWith(u'<'))
        return false;
    if (l.startsWith(u"<!") || l.startsWith(u"<?"))
        return true;
    static constexpr std::string_view Blocs[] = {
        "address", "article", "aside", "blockquote", "body",    "center",   "details",    "dialog",
        "dir",     "div",     "dl",    "dd",         "dt",      "fieldset", "figcaption", "figure",
        "footer",  "form",    "h1",    "h2",         "h3",      "h4",       "h5",         "h6",
        "head",    "header",  "hr",    "html",       "li",      "main",     "menu",       "nav",
        "ol",      "p",       "pre",   "script",     "section", "style",    "summary",    "table",
        "tbody",   "td",      "tfoot", "th",         "thead",   "title",    "tr",         "ul"};
    const std::optional<Balise> b = lireBalise(l.first(std::min<qsizetype>(l.size(), 4096)), true);
    if (!b)
        return false;
    if (std::find(std::begin(Blocs), std::end(Blocs), b->nom) != std::end(Blocs))
        return true;
    return vide(l.sliced(b->longueur));
}

std::string numeroDe(int n, QChar delimiteur) {
    Q_UNUSED(delimiteur);
    return std::to_string(n) + '.';
}

class LecteurMarkdown {
public:
    LecteurMarkdown(Redacteur &redacteur, Resultat &resultat)
        : redacteur_(redacteur), resultat_(resultat) {}

    void lire(QStringView markdown, const Suivi &suivi) {
        qsizetype debut = 0;
        qsizetype prochainSuivi = 0;
        const qsizetype n = markdown.size();
        while (debut <= n) {
            if (debut >= prochainSuivi) {
                if (suivi.arrete()) {
                    resultat_.annule = true;
                    return;
                }
                suivi.avancer(
                    static_cast<int>(500.0 * double(debut) / double(std::max<qsizetype>(n, 1))));
                prochainSuivi = debut + 65536;
            }
            qsizetype fin = markdown.indexOf(u'\n', debut);
            if (fin < 0)
                fin = n;
            QStringView ligne = markdown.sliced(debut, fin - debut);
            if (ligne.endsWith(u'\r'))
                ligne.chop(1);
            if (!(fin == n && ligne.isEmpty() && debut == n))
                this->ligne(ligne);
            debut = fin + 1;
        }
        finirFeuille();
        while (!pile_.empty())
            fermerConteneur();
        ecrire(suivi);
    }

private:
    // Tabs in the indentation as spaces, to the next multiple of 4.
    static QString sansTabulations(QStringView ligne) {
        QString s;
        qsizetype i = 0;
        for (; i < ligne.size() && (ligne[i] == u' ' || ligne[i] == u'\t' || ligne[i] == u'>');
             ++i) {
            if (ligne[i] == u'\t')
                s += QString(4 - s.size() % 4, u' ');
            else
                s += ligne[i];
        }
        s += ligne.sliced(i);
        return s;
    }

    void ligne(QStringView brute) {
        const QString etendue = sansTabulations(brute);
        QStringView l(etendue);

        // The open containers that the line continues.
        std::size_t suivis = 0;
        for (; suivis < pile_.size(); ++suivis) {
            const Conteneur &c = pile_[suivis];
            if (c.citation) {
                const int e = espacesEnTete(l);
                if (e <= 3 && e < l.size() && l[e] == u'>') {
                    l = l.sliced(e + 1);
                    if (l.startsWith(u' '))
                        l = l.sliced(1);
                    continue;
                }
                break;
            }
            if (vide(l)) {
                l = {};
                continue;
            }
            if (espacesEnTete(l) >= c.retrait) {
                l = l.sliced(c.retrait);
                continue;
            }
            break;
        }

        if (feuille_ && feuille_->genre == Feuille::Code && barriere_.second > 0 &&
            suivis == pile_.size()) {
            if (const auto b = barriere(l); b && b->first == barriere_.first &&
                                            b->second >= barriere_.second &&
                                            vide(l.sliced(espacesEnTete(l) + b->second))) {
                finirFeuille();
                return;
            }
            int e = std::min(espacesEnTete(l), retraitBarriere_);
            ajouterLigne(l.sliced(e));
            return;
        }

        // A line that only continues a paragraph keeps the containers open.
        const bool paragraphe = feuille_ && feuille_->genre == Feuille::Paragraphe;
        if (suivis < pile_.size()) {
            if (paragraphe && !vide(l) && !debutDeBloc(l)) {
                ajouterLigne(l.trimmed());
                return;
            }
            finirFeuille();
            while (pile_.size() > suivis)
                fermerConteneur();
        }

        // New containers.
        while (espacesEnTete(l) < 4 && !vide(l)) {
            const int e = espacesEnTete(l);
            if (l[e] == u'>') {
                Conteneur citation;
                citation.citation = true;
                if (!ouvrir(citation))
                    break;
                l = l.sliced(e + 1);
                if (l.startsWith(u' '))
                    l = l.sliced(1);
                continue;
            }
            if (regle(l))
                break;
            const std::optional<Marqueur> m = marqueur(l);
            if (!m)
                break;
            // Within a paragraph, only "1." or a bullet with text starts a list.
            if (feuille_ && feuille_->genre == Feuille::Paragraphe &&
                (m->vide || (m->ordonnee && m->numero != 1)))
                break;
            Conteneur element;
            element.retrait = m->largeur;
            element.ordonnee = m->ordonnee;
            element.delimiteur = m->delimiteur;
            element.numero = m->numero;
            if (!ouvrir(element))
                break;
            l = m->vide ? QStringView() : l.sliced(m->largeur);
        }

        feuilleDe(l);
    }

    bool debutDeBloc(QStringView l) const {
        const int e = espacesEnTete(l);
        if (e >= 4)
            return false;
        return l[e] == u'>' || regle(l) || titreAtx(l) || barriere(l) ||
               (marqueur(l) && !marqueur(l)->vide);
    }

    void feuilleDe(QStringView l) {
        Feuille *f = feuille_ ? &*feuille_ : nullptr;
        if (f && f->genre == Feuille::Code && barriere_.second > 0) {
            ajouterLigne(l);
            return;
        }
        if (vide(l)) {
            if (f && f->genre == Feuille::Code)
                blancsCode_ += 1;
            else
                finirFeuille();
            return;
        }
        const int e = espacesEnTete(l);
        if (e >= 4 && !(f && f->genre == Feuille::Paragraphe) &&
            !(f && f->genre == Feuille::Tableau)) {
            if (!(f && f->genre == Feuille::Code)) {
                nouvelleFeuille(Feuille::Code);
                barriere_ = {};
            }
            for (; blancsCode_ > 0; --blancsCode_)
                ajouterLigne({});
            ajouterLigne(l.sliced(4));
            return;
        }
        if (f && f->genre == Feuille::Code)
            finirFeuille();
        f = feuille_ ? &*feuille_ : nullptr;
        if (f && f->genre == Feuille::Html) {
            ajouterLigne(l);
            return;
        }
        if (f && f->genre == Feuille::Paragraphe) {
            if (const int niveau = soulignement(l)) {
                f->genre = Feuille::Titre;
                f->niveau = niveau;
                f->tete.titre = niveau;
                finirFeuille();
                return;
            }
            if (lignesParagraphe_ == 1 && rangeeDelimiteurs(l) && f->texte.contains(u'|')) {
                f->genre = Feuille::Tableau;
                f->rangees.push_back(cellules(f->texte));
                f->texte.clear();
                return;
            }
        }
        if (f && f->genre == Feuille::Tableau) {
            if (!debutDeBloc(l) && !(e < 4 && l[e] == u'<')) {
                f->rangees.push_back(cellules(l));
                return;
            }
            finirFeuille();
        }
        if (regle(l)) {
            finirFeuille();
            nouvelleFeuille(Feuille::Regle);
            finirFeuille();
            return;
        }
        if (const auto t = titreAtx(l)) {
            finirFeuille();
            nouvelleFeuille(Feuille::Titre);
            feuille_->niveau = t->first;
            feuille_->tete.titre = t->first;
            feuille_->texte = t->second.toString();
            finirFeuille();
            return;
        }
        if (const auto b = barriere(l)) {
            finirFeuille();
            nouvelleFeuille(Feuille::Code);
            barriere_ = *b;
            retraitBarriere_ = e;
            return;
        }
        if (!paragrapheOuvert() && debutHtml(l.sliced(e))) {
            nouvelleFeuille(Feuille::Html);
            ajouterLigne(l);
            return;
        }
        if (!paragrapheOuvert()) {
            nouvelleFeuille(Feuille::Paragraphe);
            lignesParagraphe_ = 0;
        }
        ajouterLigne(l.sliced(e));
        ++lignesParagraphe_;
    }

    bool paragrapheOuvert() const { return feuille_ && feuille_->genre == Feuille::Paragraphe; }

    void ajouterLigne(QStringView l) {
        if (!feuille_)
            nouvelleFeuille(Feuille::Paragraphe);
        if (feuille_->genre == Feuille::Code && !premiereLigne_)
            feuille_->texte += u'\n';
        else if (feuille_->genre != Feuille::Code && !feuille_->texte.isEmpty())
            feuille_->texte += u'\n';
        premiereLigne_ = false;
        feuille_->texte += l;
    }

    bool ouvrir(Conteneur c) {
        finirFeuille();
        if (pile_.size() >= ConteneursMax) {
            ++resultat_.coupes;
            return false;
        }
        const std::size_t k = pile_.size();
        if (precedents_.size() <= k)
            precedents_.resize(k + 1);
        if (!c.citation && c.ordonnee) {
            const Precedent &p = precedents_[k];
            if (p.present && p.ordonnee && p.delimiteur == c.delimiteur)
                c.numero = p.numero + 1;
        }
        precedents_[k] = {};
        pile_.push_back(c);
        return true;
    }

    void fermerConteneur() {
        finirFeuille();
        const Conteneur c = pile_.back();
        pile_.pop_back();
        const std::size_t k = pile_.size();
        precedents_.resize(k + 1);
        if (!c.citation)
            precedents_[k] = {true, c.ordonnee, c.delimiteur, c.numero};
        else
            precedents_[k] = {};
    }

    void nouvelleFeuille(Feuille::Genre genre) {
        finirFeuille();
        feuille_.emplace();
        feuille_->genre = genre;
        premiereLigne_ = true;
        blancsCode_ = 0;
        // A block beside a list ends it.
        if (precedents_.size() > pile_.size())
            precedents_.resize(pile_.size());
        // Its list: depth, mark.
        int listes = 0;
        Conteneur *element = nullptr;
        for (Conteneur &c : pile_) {
            if (!c.citation) {
                ++listes;
                element = &c;
            }
        }
        Tete &t = feuille_->tete;
        t.liste = listes;
        if (element && !element->marqueEcrite) {
            element->marqueEcrite = true;
            if (element->ordonnee)
                t.marque = numeroDe(element->numero, element->delimiteur);
            else
                t.puce = true;
        }
    }

    void finirFeuille() {
        if (!feuille_)
            return;
        if (feuille_->genre == Feuille::Paragraphe) {
            definitions(feuille_->texte, references_);
            if (feuille_->texte.isEmpty()) {
                feuille_.reset();
                return;
            }
        }
        feuilles_.push_back(std::move(*feuille_));
        feuille_.reset();
        barriere_ = {};
        blancsCode_ = 0;
    }

    void ecrire(const Suivi &suivi) {
        const std::size_t n = feuilles_.size();
        for (std::size_t k = 0; k < n; ++k) {
            if (k % 1024 == 0) {
                if (suivi.arrete()) {
                    resultat_.annule = true;
                    return;
                }
                suivi.avancer(500 + static_cast<int>(500.0 * double(k) / double(n)));
            }
            Feuille &f = feuilles_[k];
            switch (f.genre) {
            case Feuille::Regle:
                redacteur_.regle();
                break;
            case Feuille::Titre:
                if (f.niveau > 3)
                    f.tete.titre = 0;
                redacteur_.bloc(f.tete);
                lireEnLigne(f.texte, references_, redacteur_, resultat_);
                break;
            case Feuille::Paragraphe:
                redacteur_.bloc(f.tete);
                lireEnLigne(f.texte, references_, redacteur_, resultat_);
                break;
            case Feuille::Code:
                redacteur_.bloc(f.tete);
                redacteur_.brut(f.texte, 0);
                break;
            case Feuille::Html:
                redacteur_.bloc(f.tete);
                lireHtml(f.texte, redacteur_, resultat_, Suivi{}, 0, 0);
                break;
            case Feuille::Tableau:
                for (const std::vector<QString> &rangee : f.rangees) {
                    redacteur_.debutRangee();
                    for (const QString &cellule : rangee) {
                        redacteur_.cellule();
                        lireEnLigne(cellule, references_, redacteur_, resultat_);
                    }
                    redacteur_.finRangee();
                }
                redacteur_.finTableau();
                break;
            }
            // Each block's text is read once: free it as the writing goes.
            f = Feuille{};
        }
        redacteur_.finBloc();
    }

    Redacteur &redacteur_;
    Resultat &resultat_;
    std::vector<Conteneur> pile_;
    std::vector<Precedent> precedents_;
    std::optional<Feuille> feuille_;
    std::vector<Feuille> feuilles_;
    References references_;
    std::pair<QChar, int> barriere_{};
    int retraitBarriere_ = 0;
    int blancsCode_ = 0;
    int lignesParagraphe_ = 0;
    bool premiereLigne_ = true;
};

} // namespace

void lireMarkdown(QStringView markdown, Redacteur &redacteur, Resultat &resultat,
                  const Suivi &suivi) {
    LecteurMarkdown(redacteur, resultat).lire(markdown, suivi);
}

} // namespace importation
