/*
 * Reads TeX maths in one pass and writes it as linear text, cut into runs that are either raised
 * or not. The main loop sends each special character to its method; open groups wait on a stack,
 * each with the text that ends it, and a command that takes arguments pushes such a group and lets
 * the loop read its content. All text goes through one writing method, which looks at the top of
 * the stack to choose the run. Commands that nothing here knows are kept as TeX and listed, and
 * the last function passes runs and list on to the document's writer and result.
 */
#include "latex.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace importation {

namespace {

// One command and what it becomes. An empty text makes the command vanish, unlike a command
// missing from the table, which is kept as TeX and reported.
struct Commande {
    // Without its backslash, and case matters: "delta" and "Delta" are two entries.
    std::u16string_view nom;
    std::u16string_view texte;
};

// Every command that becomes text of its own. Those that take arguments are
// read in Lecteur::commande.
constexpr auto Commandes = std::to_array<Commande>({
    // Greek letters the calculator has, and the nearest for the others.
    {u"alpha", u"α"},
    {u"beta", u"β"},
    {u"gamma", u"γ"},
    {u"delta", u"δ"},
    {u"epsilon", u"ε"},
    {u"varepsilon", u"ε"},
    {u"zeta", u"ζ"},
    {u"eta", u"η"},
    {u"theta", u"θ"},
    {u"vartheta", u"θ"},
    {u"iota", u"ι"},
    {u"kappa", u"κ"},
    {u"lambda", u"λ"},
    {u"mu", u"µ"},
    {u"nu", u"ν"},
    {u"xi", u"ξ"},
    {u"pi", u"π"},
    {u"varpi", u"π"},
    {u"rho", u"ρ"},
    {u"varrho", u"ρ"},
    {u"sigma", u"σ"},
    {u"varsigma", u"σ"},
    {u"tau", u"τ"},
    {u"upsilon", u"υ"},
    {u"phi", u"φ"},
    {u"varphi", u"φ"},
    {u"chi", u"χ"},
    {u"psi", u"ψ"},
    {u"omega", u"ω"},
    {u"Gamma", u"Γ"},
    {u"Delta", u"Δ"},
    {u"Theta", u"Θ"},
    {u"Lambda", u"Λ"},
    {u"Xi", u"Ξ"},
    {u"Pi", u"Π"},
    {u"Sigma", u"Σ"},
    {u"Phi", u"Φ"},
    {u"Psi", u"Ψ"},
    {u"Omega", u"Ω"},
    // Relations and operators.
    {u"le", u"≤"},
    {u"leq", u"≤"},
    {u"leqslant", u"≤"},
    {u"ge", u"≥"},
    {u"geq", u"≥"},
    {u"geqslant", u"≥"},
    {u"ne", u"≠"},
    {u"neq", u"≠"},
    {u"pm", u"±"},
    {u"times", u"×"},
    {u"div", u"÷"},
    {u"cdot", u"*"},
    {u"ast", u"*"},
    {u"infty", u"∞"},
    {u"partial", u"∂"},
    {u"int", u"∫"},
    {u"angle", u"∠"},
    {u"to", u"→"},
    {u"rightarrow", u"→"},
    {u"longrightarrow", u"→"},
    {u"mapsto", u"→"},
    {u"Rightarrow", u"⇒"},
    {u"Leftrightarrow", u"⇔"},
    {u"iff", u"⇔"},
    {u"implies", u"⇒"},
    {u"degree", u"°"},
    {u"circ", u"°"},
    {u"sum", u"Σ"},
    {u"prod", u"Π"},
    {u"approx", u"≈"},
    {u"simeq", u"≈"},
    {u"in", u"∈"},
    {u"notin", u"∉"},
    {u"cup", u"∪"},
    {u"cap", u"∩"},
    {u"subset", u"⊂"},
    {u"forall", u"∀"},
    {u"exists", u"∃"},
    {u"emptyset", u"∅"},
    {u"varnothing", u"∅"},
    {u"ldots", u"…"},
    {u"dots", u"…"},
    {u"cdots", u"…"},
    {u"mid", u"|"},
    {u"vert", u"|"},
    {u"lvert", u"|"},
    {u"rvert", u"|"},
    {u"|", u"||"},
    {u"Vert", u"||"},
    {u"langle", u"<"},
    {u"rangle", u">"},
    {u"lbrace", u"{"},
    {u"rbrace", u"}"},
    {u"{", u"{"},
    {u"}", u"}"},
    {u"lbrack", u"["},
    {u"rbrack", u"]"},
    {u"backslash", u"\\"},
    {u"%", u"%"},
    {u"$", u"$"},
    {u"&", u"&"},
    {u"_", u"_"},
    {u"#", u"#"},
    {u"prime", u"'"},
    {u"lt", u"<"},
    {u"gt", u">"},
    // Functions: their names.
    {u"sin", u"sin"},
    {u"cos", u"cos"},
    {u"tan", u"tan"},
    {u"arcsin", u"arcsin"},
    {u"arccos", u"arccos"},
    {u"arctan", u"arctan"},
    {u"sinh", u"sinh"},
    {u"cosh", u"cosh"},
    {u"tanh", u"tanh"},
    {u"ln", u"ln"},
    {u"log", u"log"},
    {u"exp", u"exp"},
    {u"lim", u"lim"},
    {u"min", u"min"},
    {u"max", u"max"},
    {u"det", u"det"},
    {u"gcd", u"gcd"},
    // Spacing.
    {u",", u" "},
    {u":", u" "},
    {u";", u" "},
    {u" ", u" "},
    {u"quad", u" "},
    {u"qquad", u" "},
    {u"!", u""},
    {u"\\", u" "},
    // What changes nothing the calculator shows.
    {u"displaystyle", u""},
    {u"textstyle", u""},
    {u"limits", u""},
    {u"nolimits", u""},
    {u"left", u""},
    {u"right", u""},
    {u"big", u""},
    {u"Big", u""},
    {u"bigl", u""},
    {u"bigr", u""},
    {u"Bigl", u""},
    {u"Bigr", u""},
    {u"bigg", u""},
    {u"Bigg", u""},
    {u"middle", u""},
});

// Commands whose one argument is text as it is written.
constexpr auto Textes = std::to_array<std::u16string_view>(
    {u"text", u"textrm", u"mbox", u"textnormal", u"operatorname", u"textit", u"textbf"});
// Commands whose argument is read as maths, with no mark of their own.
constexpr auto Transparentes = std::to_array<std::u16string_view>(
    {u"mathrm", u"mathit", u"mathbf", u"mathsf", u"mathtt", u"boldsymbol", u"bm", u"mathnormal"});

// ASCII only, as in TeX's command names: an accented letter ends the name before it.
bool lettre(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// Serves for one reading, since `lire` moves the result out. It keeps a view of the text, which
// must outlive it.
class Lecteur {
public:
    explicit Lecteur(QStringView tex) : tex_(tex) {}

    Maths lire() {
        while (i_ < tex_.size()) {
            const QChar c = tex_[i_];
            if (c == u'\\') {
                commande();
            } else if (c == u'{') {
                ++i_;
                // A plain group adds no text of its own; it only keeps its closing brace from
                // ending the group around it.
                ouvrir({});
            } else if (c == u'}') {
                ++i_;
                fermer();
            } else if (c == u'^') {
                ++i_;
                exposant();
            } else if (c == u'_') {
                ++i_;
                indice();
            } else if (c == u'~') {
                ++i_;
                ecrire(u" ");
            } else if (c == u'&') {
                ++i_;
                ecrire(u" ");
            } else if (c.isSpace()) {
                // Blanks in maths mean nothing: "a + b" gives "a+b". Spaces come from "~", "&" and
                // the spacing commands.
                ++i_;
            } else {
                // A whole character: surrogate pairs stay together.
                const qsizetype n = c.isHighSurrogate() && i_ + 1 < tex_.size() ? 2 : 1;
                ecrire(tex_.sliced(i_, n));
                i_ += n;
            }
        }
        // Groups still open at the end are closed as if their braces were there, so "\frac{a"
        // gives "(a)/()". Closing may open the second argument, but that one has nothing after it,
        // so the loop ends.
        while (!cadres_.empty())
            fermer();
        return std::move(maths_);
    }

private:
    // A group being read: what ends it, and what follows it.
    struct Cadre {
        // Written once the group is off the stack, thus raised or not as the text around it.
        QString fin;
        bool exposant = false;
        // Null, not merely empty, means that no second argument follows.
        QString suite; // a second argument follows, ending so ("\frac")
    };

    // Looking at the top group is enough, since `ouvrir` hands the raised state down to inner
    // groups.
    bool enExposant() const { return !cadres_.empty() && cadres_.back().exposant; }

    void ecrire(QStringView texte) {
        if (texte.isEmpty())
            return;
        const bool e = enExposant();
        // A new run starts only where the raised state changes: "x^n+1" gives "x", a raised "n",
        // then "+1".
        if (maths_.morceaux.empty() || maths_.morceaux.back().exposant != e)
            maths_.morceaux.push_back({{}, e});
        maths_.morceaux.back().texte += texte;
    }

    void ouvrir(Cadre cadre) {
        if (cadre.fin.isNull())
            cadre.fin = QString();
        // A group inside an exponent stays raised, even when its opener asked for plain text, as
        // the subscript in "x^{a_{12}}" does.
        if (!cadres_.empty() && cadres_.back().exposant)
            cadre.exposant = true;
        cadres_.push_back(std::move(cadre));
    }

    void fermer() {
        if (cadres_.empty())
            return; // a stray "}"
        // Taken off before anything is written: `ecrire` must see the outer group, and the second
        // argument must open beside this one, not inside it.
        Cadre c = std::move(cadres_.back());
        cadres_.pop_back();
        ecrire(c.fin);
        if (!c.suite.isNull())
            argument(c.suite, c.exposant, QString());
    }

    void sauterBlancs() {
        while (i_ < tex_.size() && tex_[i_].isSpace())
            ++i_;
    }

    // Opens the argument that comes next: a group, or one token.
    void argument(const QString &fin, bool exposant, const QString &suite) {
        sauterBlancs();
        Cadre c{fin, exposant, suite};
        // With a brace, the group is only pushed: the loop in `lire` reads its content and
        // `fermer` ends it, so deep nesting grows the stack of groups and not the call stack.
        if (i_ < tex_.size() && tex_[i_] == u'{') {
            ++i_;
            ouvrir(std::move(c));
            return;
        }
        // One token: read it in a group of its own.
        const qsizetype debut = i_;
        qsizetype fin_ = debut;
        if (fin_ < tex_.size() && tex_[fin_] == u'\\') {
            ++fin_;
            if (fin_ < tex_.size() && lettre(tex_[fin_]))
                while (fin_ < tex_.size() && lettre(tex_[fin_]))
                    ++fin_;
            else if (fin_ < tex_.size())
                ++fin_;
        } else if (fin_ < tex_.size()) {
            fin_ += tex_[fin_].isHighSurrogate() && fin_ + 1 < tex_.size() ? 2 : 1;
        }
        ouvrir(std::move(c));
        // The token alone, read as a group.
        Lecteur seul(tex_.sliced(debut, fin_ - debut));
        seul.cadres_ = {};
        Maths m = seul.lire();
        for (MorceauMaths &morceau : m.morceaux) {
            const bool avant = cadres_.back().exposant;
            // A run is raised if the argument is or if the token made it so; the group's own state
            // is put back after each run, so that one raised run doesn't raise the next.
            cadres_.back().exposant = avant || morceau.exposant;
            ecrire(morceau.texte);
            cadres_.back().exposant = avant;
        }
        for (QString &inconnue : m.inconnues)
            maths_.inconnues.push_back(std::move(inconnue));
        // Must come before `fermer`, which may read the second argument from this place.
        i_ = fin_;
        fermer();
    }

    // A group's content as written, when the next thing is one: nothing else.
    std::optional<QStringView> groupe() {
        qsizetype j = i_;
        while (j < tex_.size() && tex_[j].isSpace())
            ++j;
        if (j >= tex_.size() || tex_[j] != u'{')
            return std::nullopt;
        int profondeur = 0;
        for (qsizetype k = j; k < tex_.size(); ++k) {
            // An escaped character is skipped with its backslash, so "\}" doesn't close the group:
            // "{a\}b}" holds "a\}b".
            if (tex_[k] == u'\\') {
                ++k;
                continue;
            }
            if (tex_[k] == u'{')
                ++profondeur;
            else if (tex_[k] == u'}' && --profondeur == 0) {
                debutGroupe_ = j;
                finGroupe_ = k + 1;
                return tex_.sliced(j + 1, k - j - 1);
            }
        }
        return std::nullopt;
    }

    // The next token or group, when it is exactly `texte`: passed.
    bool suivi(QStringView texte) {
        // A group has to hold the text and nothing else, blanks aside: "{ 2 }" matches "2", "{23}"
        // doesn't.
        if (const std::optional<QStringView> g = groupe(); g && g->trimmed() == texte) {
            i_ = finGroupe_;
            return true;
        }
        sauterBlancs();
        // A single character matches whatever follows it, as TeX takes one token: "x^23" is "x²3".
        // A longer text must not run on into a letter, or "\circ" would match the start of
        // "\circle".
        if (tex_.sliced(i_).startsWith(texte) &&
            (texte.size() == 1 || i_ + texte.size() >= tex_.size() ||
             !lettre(tex_[i_ + texte.size()]))) {
            i_ += texte.size();
            return true;
        }
        return false;
    }

    void exposant() {
        // These three have characters of their own and need no raised run: "x^2" and "x^{2}" both
        // give "x²", "90^\circ" gives "90°", while "x^{10}" gets a raised "10".
        if (suivi(u"2")) {
            ecrire(u"²");
            return;
        }
        if (suivi(u"3")) {
            ecrire(u"³");
            return;
        }
        if (suivi(u"\\circ")) {
            ecrire(u"°");
            return;
        }
        argument({}, true, QString());
    }

    void indice() {
        const std::optional<QStringView> g = groupe();
        // Parentheses show where a longer subscript ends: "x_{12}" gives "x_(12)", while "x_1" and
        // "x_{1}" give "x_1".
        if (g && g->trimmed().size() > 1) {
            ecrire(u"_(");
            argument(QStringLiteral(")"), false, QString());
            return;
        }
        ecrire(u"_");
        argument({}, false, QString());
    }

    void commande() {
        ++i_; // the backslash
        if (i_ >= tex_.size()) {
            // A backslash that ends the text names no command and is written as it is.
            ecrire(u"\\");
            return;
        }
        const qsizetype debut = i_;
        // A name is a run of letters or else exactly one character, as in "\{" or "\,"; it is
        // never empty, which `inconnue` relies on.
        if (lettre(tex_[i_]))
            while (i_ < tex_.size() && lettre(tex_[i_]))
                ++i_;
        else
            ++i_;
        const QStringView nom = tex_.sliced(debut, i_ - debut);
        const std::u16string_view n(reinterpret_cast<const char16_t *>(nom.utf16()),
                                    static_cast<std::size_t>(nom.size()));
        // The table comes first, so a name added there hides any branch below that handles the
        // same name.
        if (const auto c = std::find_if(Commandes.begin(), Commandes.end(),
                                        [&](const Commande &c) { return c.nom == n; });
            c != Commandes.end()) {
            // The sizing command itself writes nothing and its delimiter is read next as plain
            // text, except the dot, which must vanish: "\left.x\right|" gives "x|".
            if ((n == u"left" || n == u"right" || n.starts_with(u"big") || n.starts_with(u"Big")) &&
                suivi(u".")) // an invisible delimiter
                return;
            ecrire(QStringView(c->texte.data(), static_cast<qsizetype>(c->texte.size())));
            return;
        }
        if (n == u"frac" || n == u"dfrac" || n == u"tfrac") {
            ecrire(u"(");
            // The first argument's end also opens the second one's parenthesis: "\frac{a}{b}"
            // gives "(", "a", ")/(", "b", ")".
            argument(QStringLiteral(")/("), enExposant(), QStringLiteral(")"));
            return;
        }
        if (n == u"sqrt") {
            sauterBlancs();
            if (i_ < tex_.size() && tex_[i_] == u'[') {
                const qsizetype fin = tex_.indexOf(u']', i_);
                if (fin > i_) {
                    // A group pushed for this one write raises the root's index: "\sqrt[3]{x}"
                    // gives a raised "3", then "√(x)". The index is copied as written, not read as
                    // maths.
                    cadres_.push_back({{}, true, {}});
                    ecrire(tex_.sliced(i_ + 1, fin - i_ - 1).trimmed());
                    cadres_.pop_back();
                    i_ = fin + 1;
                }
            }
            ecrire(u"√(");
            argument(QStringLiteral(")"), enExposant(), QString());
            return;
        }
        if (n == u"bar" || n == u"overline") {
            const std::optional<QStringView> g = groupe();
            const QStringView lettre = g ? g->trimmed() : QStringView();
            // Only "x" and "y" in braces have a barred character here; any other content keeps the
            // command as TeX.
            if (lettre == u"x" || lettre == u"y") {
                ecrire(lettre == u"x" ? QStringView(u"\uE09A") : QStringView(u"ȳ"));
                i_ = finGroupe_;
                return;
            }
            inconnue(nom);
            return;
        }
        if (n == u"mathrm" || n == u"mathit" || n == u"mathnormal") {
            // Has to come before the search in `Transparentes`, which holds these names too and
            // would give a plain "e" or "i".
            if (suivi(u"e")) {
                ecrire(u"ℯ");
                return;
            }
            if (suivi(u"i")) {
                ecrire(u"ⅈ");
                return;
            }
        }
        if (std::find(Textes.begin(), Textes.end(), n) != Textes.end()) {
            if (const std::optional<QStringView> g = groupe()) {
                // Copied without being read, so the blanks that maths would drop are kept:
                // "\text{si x}" gives "si x".
                ecrire(*g);
                i_ = finGroupe_;
                return;
            }
        }
        if (std::find(Transparentes.begin(), Transparentes.end(), n) != Transparentes.end()) {
            argument({}, enExposant(), QString());
            return;
        }
        inconnue(nom);
    }

    // A command kept as TeX, with the group that follows it as written.
    void inconnue(QStringView nom) {
        QString tex = QStringLiteral("\\") + nom.toString();
        // Noted before the group is added, so that the list holds bare names, once for each use.
        maths_.inconnues.push_back(tex);
        if (const std::optional<QStringView> g = groupe()) {
            tex += tex_.sliced(debutGroupe_, finGroupe_ - debutGroupe_);
            // The group is passed over whole, so that its content isn't read as maths and written
            // a second time.
            i_ = finGroupe_;
        } else if (lettre(nom.back()) && i_ < tex_.size() &&
                   (tex_[i_].isSpace() || lettre(tex_[i_]))) {
            tex += u' '; // "\oint f" stays TeX, not "\ointf"
        }
        ecrire(tex);
    }

    QStringView tex_;
    qsizetype i_ = 0;
    std::vector<Cadre> cadres_;
    Maths maths_;
    qsizetype debutGroupe_ = 0;
    qsizetype finGroupe_ = 0;
};

} // namespace

Maths depuisLatex(QStringView tex) {
    return Lecteur(tex).lire();
}

void ecrireLatex(QStringView tex, std::uint8_t styles, Redacteur &redacteur, Resultat &resultat) {
    Maths maths = depuisLatex(tex);
    // The raised state is added to the caller's styles, so maths inside underlined text, for
    // instance, keeps that style in its exponents too.
    for (const MorceauMaths &m : maths.morceaux)
        redacteur.mots(m.texte, m.exposant ? std::uint8_t(styles | Exposant) : styles);
    for (const QString &inconnue : maths.inconnues) {
        // Each use counts, but a name is listed once: "\oint a + \oint b" adds 2 here and at most
        // one name below.
        ++resultat.latex;
        const std::string nom = inconnue.toStdString();
        if (std::find(resultat.commandesLatex.begin(), resultat.commandesLatex.end(), nom) ==
            resultat.commandesLatex.end())
            resultat.commandesLatex.push_back(nom);
    }
}

} // namespace importation
