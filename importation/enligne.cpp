/*
 * Reads the inline part of Markdown (emphasis, code, links, images, simple HTML tags) and sends it
 * to a `Redacteur`. One pass from left to right cuts the text into a list of pieces; a closing
 * delimiter or bracket then goes back to change the pieces of its opener, found through stacks of
 * indices. Pieces are emptied or changed in kind but never taken out of the list, which keeps
 * those indices valid. Styles are stored as level changes around pieces, and only the last walk
 * over the list adds them up and writes.
 */
#include "enligne.h"

#include "entites.h"
#include "lecturehtml.h"

#include <array>
#include <cstdint>
#include <vector>

namespace importation {

namespace {

// Link destinations and labels longer than this are not links.
constexpr qsizetype LongueurLienMax = 2000;
// Backtick runs longer than this open no code span.
constexpr qsizetype ApostrophesMax = 32;
// An image's alternative text is kept up to this length.
constexpr qsizetype AlternativeMax = LongueurLienMax;

// The styles of a piece, by their index in Morceau::avant.
constexpr std::size_t NombreStyles = 4;
// The order is fixed by the indices used elsewhere: 0 underline, 1 strike, 2 superscript, 3 bold.
// `delimiteur` and `balise` write those numbers directly.
constexpr std::array<std::uint8_t, NombreStyles> Styles{Souligne, Barre, Exposant, Inverse};

// The characters that a backslash escapes: "\*" gives "*", while "\a" keeps its backslash.
bool ponctuationAscii(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x21 && u <= 0x2F) || (u >= 0x3A && u <= 0x40) || (u >= 0x5B && u <= 0x60) ||
           (u >= 0x7B && u <= 0x7E);
}

bool espace(QChar c) {
    return c.isSpace();
}

struct Morceau {
    enum Genre : std::uint8_t { Texte, Saut, Delimiteur, Supprime, Image } genre = Texte;
    QString texte; // an image's: its alternative text
    // Style changes before and after the piece: underline, strike,
    // superscript, bold. A run of delimiters may open many.
    std::array<std::int32_t, NombreStyles> avant{};
    // For "**a**", the opening run gets +1 in `apres[3]` and the closing run -1 in `avant[3]`, so
    // that the text between has bold level 1 and any delimiters left over in either run stay
    // outside the style.
    std::array<std::int32_t, NombreStyles> apres{};
    // A delimiter run: its character and how many of them are still text.
    QChar caractere;
    int compte = 0;
    bool ouvre = false;
    bool ferme = false;
};

// Holds an index and not a pointer, because the list of pieces moves in memory as it grows.
struct Crochet {
    std::size_t morceau; // the "[" or "![" piece
    qsizetype source;    // where its label starts in the text
    bool image;
};

class Analyse {
public:
    Analyse(QStringView texte, const References &references, Resultat &resultat)
        : t_(texte), references_(references), resultat_(resultat) {}

    // Each case moves `i` on by at least one character. Writing waits for the end of the text,
    // since a later "]" or "**" can still change a piece already read.
    void lire(Redacteur &redacteur) {
        const qsizetype n = t_.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = t_[i];
            switch (c.unicode()) {
            case '\\':
                if (i + 1 < n && t_[i + 1] == u'\n') {
                    saut();
                    i = apresLigne(i + 2);
                } else if (i + 1 < n && ponctuationAscii(t_[i + 1])) {
                    texte(t_[i + 1]);
                    i += 2;
                } else {
                    texte(c);
                    ++i;
                }
                break;
            case '`':
                i = code(i);
                break;
            case '*':
            case '_':
            case '~':
                i = delimiteur(i);
                break;
            case '!':
                if (i + 1 < n && t_[i + 1] == u'[') {
                    ouvrirCrochet(i, true);
                    i += 2;
                } else {
                    texte(c);
                    ++i;
                }
                break;
            case '[':
                ouvrirCrochet(i, false);
                ++i;
                break;
            case ']':
                i = fermerCrochet(i);
                break;
            case '<':
                i = chevron(i);
                break;
            case '&': {
                QString &cible = courant();
                // The view starts after the "&" and `l` does not count it, hence the 1 added
                // below. With `l` at 0 the "&" is ordinary text and only that character is passed.
                const qsizetype l = lireReference(t_.sliced(i + 1), cible);
                if (l == 0)
                    cible += c;
                i += 1 + l;
                break;
            }
            case '\n':
                finDeLigne();
                i = apresLigne(i + 1);
                break;
            default:
                texte(c);
                ++i;
                break;
            }
        }
        emettre(redacteur);
    }

private:
    // The text piece being filled, or a new one when the last is of another kind or frozen. The
    // reference holds only until the next piece is added.
    QString &courant() {
        if (morceaux_.empty() || morceaux_.back().genre != Morceau::Texte || fige_) {
            morceaux_.emplace_back();
            fige_ = false;
        }
        return morceaux_.back().texte;
    }
    void texte(QChar c) { courant() += c; }
    void nouveau(Morceau m) {
        morceaux_.push_back(std::move(m));
        // This matters for "[", which is itself a text piece: if the label were added to it,
        // removing the bracket of a link would remove the label too.
        fige_ = true; // text after it goes into a piece of its own
    }
    void saut() {
        Morceau m;
        m.genre = Morceau::Saut;
        nouveau(std::move(m));
    }

    // The spaces that start a line are not text.
    qsizetype apresLigne(qsizetype i) const {
        while (i < t_.size() && (t_[i] == u' ' || t_[i] == u'\t'))
            ++i;
        return i;
    }

    // A line end: a hard break after two spaces, else a space.
    void finDeLigne() {
        // A frozen piece is not the text just before the line end, so its spaces do not count.
        // "a", two spaces and a line end give "a" and a break; with one space they give no break.
        if (!morceaux_.empty() && morceaux_.back().genre == Morceau::Texte && !fige_) {
            QString &s = morceaux_.back().texte;
            qsizetype espaces = 0;
            while (espaces < s.size() && s[s.size() - 1 - espaces] == u' ')
                ++espaces;
            if (espaces >= 2) {
                s.chop(espaces);
                saut();
                return;
            }
        }
        texte(u' ');
    }

    qsizetype longueurSuite(qsizetype i, QChar c) const {
        qsizetype j = i;
        while (j < t_.size() && t_[j] == c)
            ++j;
        return j - i;
    }

    qsizetype code(qsizetype i) {
        const qsizetype l = longueurSuite(i, u'`');
        const std::size_t k = static_cast<std::size_t>(l);
        // The length is tested first because it is the index into the array. The entry starts at
        // 0, which lets the first search run.
        if (l <= ApostrophesMax && sansFermetureApres_[k] <= i) {
            // The closing run of the same length.
            qsizetype j = i + l;
            while (true) {
                const qsizetype p = t_.indexOf(u'`', j);
                if (p < 0) {
                    // The search reached the end of the text, so no later run of this length can
                    // find a closing one either. A value past every index stops further searches,
                    // which leaves at most one failed search for each length.
                    sansFermetureApres_[k] = t_.size() + 1;
                    break;
                }
                const qsizetype m = longueurSuite(p, u'`');
                // A run of another length is content and is passed over whole: in "``a`b``" the
                // single backtick does not close, and the content is "a`b".
                if (m == l) {
                    QString contenu = t_.sliced(i + l, p - i - l).toString();
                    contenu.replace(u'\n', u' ');
                    // One space is taken off each side, so that content can start or end with a
                    // backtick: "` `` `" gives "``". Content made of spaces alone is kept.
                    if (contenu.size() >= 2 && contenu.front() == u' ' && contenu.back() == u' ' &&
                        !contenu.trimmed().isEmpty())
                        contenu = contenu.sliced(1, contenu.size() - 2);
                    courant() += contenu;
                    return p + m;
                }
                j = p + m;
            }
        }
        courant() += t_.sliced(i, l);
        return i + l;
    }

    qsizetype delimiteur(qsizetype i) {
        const QChar c = t_[i];
        const qsizetype l = longueurSuite(i, c);
        // The start and the end of the text count as spaces.
        const QChar avant = i > 0 ? t_[i - 1] : QChar(u' ');
        const QChar apres = i + l < t_.size() ? t_[i + l] : QChar(u' ');
        const bool ponctAvant = avant.isPunct() || avant.isSymbol();
        const bool ponctApres = apres.isPunct() || apres.isSymbol();
        const bool gauche = !espace(apres) && (!ponctApres || espace(avant) || ponctAvant);
        const bool droite = !espace(avant) && (!ponctAvant || espace(apres) || ponctApres);
        Morceau m;
        m.genre = Morceau::Delimiteur;
        m.caractere = c;
        m.compte = static_cast<int>(std::min<qsizetype>(l, 1 << 20));
        // An underscore inside a word does nothing: in "a_b" both sides qualify and neither
        // neighbour is punctuation, so it neither opens nor closes. A "*" in the same place could
        // do both.
        if (c == u'_') {
            m.ouvre = gauche && (!droite || ponctAvant);
            m.ferme = droite && (!gauche || ponctApres);
        } else {
            m.ouvre = gauche;
            m.ferme = droite;
        }
        if (c == u'~' && l > 2)
            m.ouvre = m.ferme = false;
        const std::size_t pile = c == u'*' ? 0 : c == u'_' ? 1 : 2;
        nouveau(std::move(m));
        const std::size_t ici = morceaux_.size() - 1;
        // This reference stays good through the loop because nothing is added to the list there.
        Morceau &fermant = morceaux_[ici];
        if (fermant.ferme) {
            auto &ouvrants = ouvrants_[pile];
            // Takes openers from the nearest outwards until this run is used up. "***a***" has 3
            // and 3: a pair of 2 gives bold, then a pair of 1 gives emphasis, which adds no style.
            // "**a*" pairs 1, and the opener keeps one "*" as text and its place on the stack.
            while (fermant.compte > 0 && !ouvrants.empty()) {
                Morceau &ouvrant = morceaux_[ouvrants.back()];
                // The label of an image has absorbed this run since it was stacked; its index is
                // dropped only now.
                if (ouvrant.genre != Morceau::Delimiteur) {
                    ouvrants.pop_back();
                    continue;
                }
                if (c == u'~') {
                    // Strike needs runs of equal length: in "~~a~" the opener is dropped and both
                    // runs stay text.
                    if (ouvrant.compte != fermant.compte) {
                        ouvrants.pop_back();
                        continue;
                    }
                    ++ouvrant.apres[1];
                    --fermant.avant[1];
                    ouvrant.compte = fermant.compte = 0;
                } else {
                    // Strong is shown inverted; emphasis is its text alone.
                    const int pris = ouvrant.compte >= 2 && fermant.compte >= 2 ? 2 : 1;
                    ouvrant.compte -= pris;
                    fermant.compte -= pris;
                    if (pris == 2) {
                        ++ouvrant.apres[3];
                        --fermant.avant[3];
                    }
                }
                if (ouvrant.compte == 0)
                    ouvrants.pop_back();
            }
        }
        // Comes after the closing loop, so that a run cannot pair with itself. Only what is left
        // of it can open.
        if (fermant.ouvre && fermant.compte > 0)
            ouvrants_[pile].push_back(ici);
        return i + l;
    }

    void ouvrirCrochet(qsizetype i, bool image) {
        Morceau m;
        // The bracket is stored as plain text, so one that is never closed needs no further work.
        m.texte = image ? QStringLiteral("![") : QStringLiteral("[");
        nouveau(std::move(m));
        crochets_.push_back({morceaux_.size() - 1, i + (image ? 2 : 1), image});
    }

    // "(destination "titre")" after "]": its length, or 0.
    qsizetype destination(qsizetype i) {
        // An attempt costs the full 2000 characters however short the destination is. The "(" is
        // tested before, so that a "]" without one costs nothing here.
        if (i >= t_.size() || t_[i] != u'(' || !depenser(LongueurLienMax))
            return 0;
        int profondeur = 0;
        QChar guillemet;
        const qsizetype limite = std::min(t_.size(), i + LongueurLienMax);
        for (qsizetype j = i + 1; j < limite; ++j) {
            const QChar c = t_[j];
            if (c == u'\\') {
                // An escaped character is passed over, so "\)" does not end the destination.
                ++j;
                continue;
            }
            if (!guillemet.isNull()) {
                if (c == guillemet)
                    guillemet = QChar();
                continue;
            }
            if (c == u'"' || c == u'\'') {
                // A quote opens a title only after a space, so the apostrophe in "(l'eau)" is
                // ordinary. Inside a title parentheses do not count: "(a "b)c")" ends at its last
                // character.
                if (j > i + 1 && espace(t_[j - 1]))
                    guillemet = c;
            } else if (c == u'(') {
                ++profondeur;
            } else if (c == u')') {
                // The length includes both parentheses: "(a(b)c)" goes down one level and back,
                // and gives 7.
                if (profondeur == 0)
                    return j + 1 - i;
                --profondeur;
            }
        }
        return 0;
    }

    qsizetype fermerCrochet(qsizetype i) {
        if (crochets_.empty()) {
            texte(u']');
            return i + 1;
        }
        const Crochet ouvrant = crochets_.back();
        // The opener is used up even when no link comes of it, and its bracket then stays text.
        crochets_.pop_back();
        qsizetype fin = i + 1;
        bool lien = false;
        if (const qsizetype l = destination(i + 1); l > 0) {
            lien = true;
            fin = i + 1 + l;
        } else {
            QStringView etiquette = t_.sliced(ouvrant.source, i - ouvrant.source);
            if (references_.isEmpty()) {
                // No reference to look up.
            } else if (i + 1 < t_.size() && t_[i + 1] == u'[') {
                const qsizetype ferme =
                    t_.first(std::min(t_.size(), i + LongueurLienMax)).indexOf(u']', i + 2);
                if (ferme > 0 && depenser(ferme - i)) {
                    // With "[a][]" the second pair is empty, so the label looked up is still the
                    // first one, "a".
                    if (ferme > i + 2)
                        etiquette = t_.sliced(i + 2, ferme - i - 2);
                    if (references_.contains(normaliserEtiquette(etiquette))) {
                        lien = true;
                        fin = ferme + 1;
                    }
                }
            } else if (etiquette.size() < LongueurLienMax && depenser(etiquette.size()) &&
                       references_.contains(normaliserEtiquette(etiquette))) {
                lien = true;
            }
        }
        if (!lien) {
            texte(u']');
            return i + 1;
        }
        if (ouvrant.image) {
            // Its label is its alternative text, as plain text.
            QString alternative;
            // The pieces of the label are emptied as they are read, so the later walk writes none
            // of them a second time. A single piece can go past the limit, hence the cut after the
            // loop.
            for (std::size_t k = ouvrant.morceau + 1; k < morceaux_.size(); ++k) {
                Morceau &m = morceaux_[k];
                if (m.genre == Morceau::Image)
                    ++resultat_.images; // an image in its text: named, not shown
                if (alternative.size() < AlternativeMax) {
                    if (m.genre == Morceau::Texte || m.genre == Morceau::Image)
                        alternative += m.texte;
                    else if (m.genre == Morceau::Delimiteur)
                        alternative += QString(std::min(m.compte, 64), m.caractere);
                    else if (m.genre == Morceau::Saut)
                        alternative += u' ';
                }
                supprimer(m);
            }
            alternative.truncate(AlternativeMax);
            // The "![" piece itself becomes the image, which keeps the image at its place in the
            // text.
            Morceau &m = morceaux_[ouvrant.morceau];
            m.genre = Morceau::Image;
            m.texte = std::move(alternative);
            m.compte = 0;
        } else {
            // Only the bracket goes: the label's pieces stay, and the destination is passed over
            // through `fin`. Waiting "[" are then dropped back to the nearest "![", whose
            // alternative text may contain links.
            supprimer(morceaux_[ouvrant.morceau]);
            // No link inside a link.
            while (!crochets_.empty() && !crochets_.back().image)
                crochets_.pop_back();
        }
        fige_ = true;
        return fin;
    }

    // Links are looked for within a budget of characters that grows with
    // the text: beyond it, what could be a link stays text.
    bool depenser(qsizetype n) {
        // A text of 1000 characters has 8 * 1000 + 65536 = 73536 to spend, or 36 attempts at a
        // destination. A refusal is counted once per text, and a smaller request may still pass
        // after it.
        if (budget_ < n) {
            if (!budgetEpuise_)
                ++resultat_.coupes;
            budgetEpuise_ = true;
            return false;
        }
        budget_ -= n;
        return true;
    }

    static void supprimer(Morceau &m) {
        // Its style changes stay: they belong to the text around it.
        m.genre = Morceau::Supprime;
        m.texte.clear();
        m.compte = 0;
    }

    qsizetype chevron(qsizetype i) {
        // Inline markup is short: a "<" is looked at over a bounded stretch.
        const QStringView reste = t_.sliced(i).first(std::min(t_.size() - i, LongueurLienMax));
        // An automatic link: its address is its text.
        const qsizetype ferme = reste.indexOf(u'>');
        // At least one character stands between the brackets, which makes `adresse[0]` valid
        // below.
        if (ferme > 1 && ferme < LongueurLienMax) {
            const QStringView adresse = reste.sliced(1, ferme - 1);
            const bool sansEspace = std::none_of(adresse.begin(), adresse.end(),
                                                 [](QChar c) { return espace(c) || c == u'<'; });
            const qsizetype deuxPoints = adresse.indexOf(u':');
            // The colon must follow 2 to 32 characters: "<mailto:x>" has it at 6 and is a link,
            // "<a:b>" has it at 1 and goes on to the tests below.
            const bool schema = deuxPoints >= 2 && deuxPoints <= 32 && adresse[0].isLetter();
            const bool courriel = adresse.contains(u'@') && !adresse.contains(u'/');
            if (sansEspace && (schema || courriel)) {
                courant() += adresse;
                return i + ferme + 1;
            }
        }
        if (reste.startsWith(u"<!--")) {
            // The search starts after the four opening characters, so their own dashes cannot
            // close the comment. A closed comment leaves no text.
            const qsizetype fin = reste.indexOf(u"-->", 4);
            if (fin > 0)
                return i + fin + 3;
        }
        if (const std::optional<Balise> b = lireBalise(reste, true)) {
            balise(*b);
            return i + b->longueur;
        }
        texte(u'<');
        return i + 1;
    }

    // Inline HTML: its styles, breaks and images.
    void balise(const Balise &b) {
        const std::string &n = b.nom;
        if (n == "br") {
            saut();
            return;
        }
        if (n == "img") {
            Morceau m;
            m.genre = Morceau::Image;
            if (const QString *alternative = b.attribut("alt"))
                m.texte = alternative->first(std::min(alternative->size(), AlternativeMax));
            nouveau(std::move(m));
            return;
        }
        if (const QString *style = b.attribut("style"))
            resultat_.ressources += ressourcesStyle(*style);
        // A tag with no style of its own leaves this at -1 and is dropped, while its content is
        // read on as ordinary text.
        int s = -1;
        if (n == "u" || n == "ins")
            s = 0;
        else if (n == "s" || n == "del" || n == "strike")
            s = 1;
        else if (n == "sup")
            s = 2;
        else if (n == "b" || n == "strong")
            s = 3;
        if (s < 0 || b.autoFermante)
            return;
        Morceau m;
        // This piece shows nothing and only carries the change of level.
        m.genre = Morceau::Supprime;
        m.apres[static_cast<std::size_t>(s)] = b.fermante ? -1 : 1;
        nouveau(std::move(m));
    }

    // Adds up the levels piece by piece. They are signed because an end tag without its start
    // takes one below zero, which shows no style.
    void emettre(Redacteur &redacteur) {
        std::array<std::int64_t, NombreStyles> niveaux{};
        auto styles = [&] {
            std::uint8_t s = 0;
            for (std::size_t k = 0; k < NombreStyles; ++k) {
                if (niveaux[k] > 0)
                    s |= Styles[k];
            }
            return s;
        };
        for (const Morceau &m : morceaux_) {
            for (std::size_t k = 0; k < NombreStyles; ++k)
                niveaux[k] += m.avant[k];
            switch (m.genre) {
            case Morceau::Texte:
                redacteur.mots(m.texte, styles());
                break;
            case Morceau::Saut:
                redacteur.saut();
                break;
            case Morceau::Delimiteur:
                // Delimiters that found a partner have been subtracted, so only the unpaired ones
                // are written.
                if (m.compte > 0)
                    redacteur.mots(QString(m.compte, m.caractere), styles());
                break;
            case Morceau::Image:
                redacteur.image(m.texte, styles());
                break;
            // Its text is gone, but the loops around the switch still apply its level changes.
            case Morceau::Supprime:
                break;
            }
            for (std::size_t k = 0; k < NombreStyles; ++k)
                niveaux[k] += m.apres[k];
        }
    }

    QStringView t_;
    const References &references_;
    Resultat &resultat_;
    std::vector<Morceau> morceaux_;
    bool fige_ = false;
    // Indices into `morceaux_`, the nearest opener last. With one stack per character, a run of
    // "_" cannot close one of "*".
    std::array<std::vector<std::size_t>, 3> ouvrants_; // *, _, ~
    std::vector<Crochet> crochets_;
    // For each length of backtick run: from where on no run of that length
    // closes it (searched once).
    std::array<qsizetype, ApostrophesMax + 1> sansFermetureApres_{};
    // Computed from `t_`, which therefore has to be declared before it.
    qsizetype budget_ = 8 * t_.size() + 65536;
    bool budgetEpuise_ = false;
};

} // namespace

// Makes "Foo  Bar" and "foo bar" the same key. The keys of `References` have to be made in the
// same way for a lookup to find them.
QString normaliserEtiquette(QStringView etiquette) {
    return etiquette.toString().simplified().toCaseFolded();
}

void lireEnLigne(QStringView texte, const References &references, Redacteur &redacteur,
                 Resultat &resultat) {
    Analyse(texte, references, resultat).lire(redacteur);
}

} // namespace importation
