/*
 * Cuts the text at each CR LF and offers every line in turn to a few readers: title style, list
 * item, continuation of an item, and last the bookmark, rule or paragraph. The reader that accepts
 * the line turns its characters into runs and stores them in a block, or adds them to the block
 * before. The styles and size in force live in one state that outlasts the line, so lines have to
 * be read in order and once each.
 */
#include "structure.h"

#include "charset/display.h"
#include "markup/tags.h"

#include <algorithm>

namespace exportation {

namespace {

// The list item's bullet: the diamond.
constexpr char Puce = 127;
// Digits read in an item's number.
constexpr std::size_t ChiffresMax = 9;

// A tag needs its letter: an "&" at the end of the line, or before a character that is no tag
// letter, is plain text.
bool ligneEn(std::string_view t, std::size_t i) {
    return i + 1 < t.size() && t[i] == '&' && markup::estLettreLigne(t[i + 1]);
}

bool styleEn(std::string_view t, std::size_t i) {
    return i + 1 < t.size() && t[i] == '#' && markup::estLettreStyle(t[i + 1]);
}

// Zero also means "not a margin tag", and callers use it as that test.
int margeDe(char lettre) {
    switch (lettre) {
    case ',':
        return 1;
    case ';':
        return 2;
    case '.':
        return 3;
    default:
        return 0;
    }
}

// What the line tags of one line ask, wherever they stand in it (the last
// of a kind wins).
struct BalisesLigne {
    char alignement = 'L';
    int marge = 0;
    int regles = 0;
};

// Read over the whole line before its text: "&,&C&;x" gives margin 2 and centred, the later margin
// having replaced the first.
BalisesLigne balisesLigne(std::string_view ligne) {
    BalisesLigne b;
    for (std::size_t i = 0; i < ligne.size();) {
        if (ligneEn(ligne, i)) {
            const char lettre = ligne[i + 1];
            if (lettre == 'L' || lettre == 'C' || lettre == 'R')
                b.alignement = lettre;
            else if (margeDe(lettre))
                b.marge = margeDe(lettre);
            else if (lettre == '-')
                b.regles = 1;
            else if (lettre == '=')
                b.regles = 2;
            i += 2;
        } else if (styleEn(ligne, i)) {
            // Tags are stepped over whole, so that this scan stays in step with the one that reads
            // the characters.
            i += 2;
        } else {
            ++i;
        }
    }
    return b;
}

// The styles and size in force, carried from line to line.
struct Etat {
    std::uint16_t styles = 0;
    std::uint8_t taille = TailleNormale;
};

void appliquerStyle(Etat &etat, char lettre) {
    // Style letters toggle, so the same tag opens and closes a style. Sizes don't: "#1" to "#3"
    // set 0 to 2, and the size stays until the next such tag.
    switch (lettre) {
    case 'U':
        etat.styles ^= Souligne;
        break;
    case 'N':
        etat.styles ^= Pointille;
        break;
    case 'S':
        etat.styles ^= Barre;
        break;
    case 'I':
        etat.styles ^= Inverse;
        break;
    case 'V':
        etat.styles ^= Vecteur;
        break;
    case 'E':
        etat.styles ^= Exposant;
        break;
    case '1':
    case '2':
    case '3':
        etat.taille = static_cast<std::uint8_t>(lettre - '1');
        break;
    default: // "#W": a page always wraps
        break;
    }
}

// Only the tags of `balises`, applied to the state.
void passerBalises(std::string_view balises, Etat &etat) {
    // Ordinary characters in `balises` are skipped without effect, which lets the fixed text of a
    // title style pass through here too.
    for (std::size_t i = 0; i < balises.size();) {
        if (styleEn(balises, i)) {
            appliquerStyle(etat, balises[i + 1]);
            i += 2;
        } else {
            i += ligneEn(balises, i) ? 2 : 1;
        }
    }
}

// The runs of `partie`, from the state given, which it leaves as the tags
// change it. `sansStyles` are styles left out of the runs (a heading's own),
// and `tailleFixe` keeps every run at the normal size.
class Lecture {
public:
    // The runs and the state belong to the caller and are changed in place; both must outlive this
    // reader.
    Lecture(std::vector<Segment> &sortie, Etat &etat, std::uint16_t sansStyles, bool tailleFixe)
        : sortie_(sortie), etat_(etat), sansStyles_(sansStyles), tailleFixe_(tailleFixe) {}

    void lire(std::string_view partie) {
        for (std::size_t i = 0; i < partie.size();) {
            if (ligneEn(partie, i)) {
                // The frame belongs to this reader and not to the shared state, so it ends with
                // the line. The other line tags give no character here; their effect was read
                // beforehand.
                if (partie[i + 1] == 'E')
                    cadre_ = Expression;
                else if (partie[i + 1] == 'P')
                    cadre_ = Image;
                i += 2;
            } else if (styleEn(partie, i)) {
                appliquerStyle(etat_, partie[i + 1]);
                i += 2;
            } else {
                ajouter(static_cast<unsigned char>(partie[i]));
                ++i;
            }
        }
    }

    // The highest and lowest sizes of the characters read; -1 when none.
    int tailleMax() const { return tailleMax_; }
    int tailleMin() const { return tailleMin_; }

private:
    void ajouter(unsigned char code) {
        // Styles left out are masked in the run only; the state keeps them, so that a later tag
        // still toggles from the right value.
        const auto styles = static_cast<std::uint16_t>((etat_.styles & ~sansStyles_) | cadre_);
        const std::uint8_t taille = tailleFixe_ ? TailleNormale : etat_.taille;
        // The extremes follow the size in force even when the runs are kept at the normal size.
        tailleMax_ = std::max(tailleMax_, int(etat_.taille));
        tailleMin_ = tailleMin_ < 0 ? int(etat_.taille) : std::min(tailleMin_, int(etat_.taille));
        // A run is opened only when a character arrives that can't join the last one: "a#Ub#Uc"
        // gives three runs, and two tags in a row leave no empty run. A line break never receives
        // text.
        if (sortie_.empty() || sortie_.back().saut || sortie_.back().styles != styles ||
            sortie_.back().taille != taille)
            sortie_.push_back({QString(), styles, taille, false});
        const std::u16string_view caracteres = charset::versEchange(code);
        sortie_.back().texte +=
            QStringView(caracteres.data(), static_cast<qsizetype>(caracteres.size()));
    }

    std::vector<Segment> &sortie_;
    Etat &etat_;
    std::uint16_t sansStyles_;
    bool tailleFixe_;
    std::uint16_t cadre_ = 0;
    int tailleMax_ = -1;
    int tailleMin_ = -1;
};

// The part of a line after its leading line tags, when it starts a list
// item: the item's depth, mark and text.
struct Tete {
    std::size_t fin = 0; // where the leading line tags end
    int marge = 0;       // the last margin among them
};

Tete tete(std::string_view ligne) {
    Tete t;
    // Stops at the first thing that is not a line tag, a style tag included. For "&;12. Pain" the
    // end is 2 and the margin 2. The end never passes the length of the line, so callers can cut
    // there.
    while (ligneEn(ligne, t.fin)) {
        if (const int m = margeDe(ligne[t.fin + 1]))
            t.marge = m;
        t.fin += 2;
    }
    return t;
}

class Lecteur {
public:
    // Both are held by reference: the styles are only read, and blocks are appended to the
    // caller's list, whose last one decides whether a line can continue an item.
    Lecteur(const Titres &titres, std::vector<Bloc> &blocs) : titres_(titres), blocs_(blocs) {}

    void ligne(std::string_view texte, std::size_t position) {
        const BalisesLigne balises = balisesLigne(texte);
        Bloc bloc;
        bloc.position = position;
        bloc.alignement = balises.alignement;
        bloc.signet = !texte.empty() && texte[0] == markup::Signet;
        // The order sets the priority. Each of the three refuses a line before it touches the
        // styles in force; otherwise the tags of a refused line would be applied twice.
        if (titre(texte, bloc) || element(texte, bloc) || suite(texte, balises))
            return;
        Lecture lecture(bloc.segments, etat_, 0, false);
        lecture.lire(texte.substr(bloc.signet ? 1 : 0));
        if (bloc.signet) {
            bloc.genre = Genre::Titre;
            // The largest size decides: a line mixing "#1" and "#2" is level 2. A marker with no
            // text gives -1 and also falls to level 2. The level then stands for the size, so the
            // runs go back to normal.
            bloc.niveau = lecture.tailleMax() == 2 ? 1 : lecture.tailleMax() == 0 ? 3 : 2;
            for (Segment &s : bloc.segments)
                s.taille = TailleNormale;
            blocs_.push_back(std::move(bloc));
            return;
        }
        bloc.marge = balises.marge;
        // The paragraph is stored as a copy, before its rule; both carry the position of the same
        // line.
        if (balises.regles && !bloc.segments.empty())
            blocs_.push_back(bloc);
        if (balises.regles) {
            Bloc regle;
            regle.genre = Genre::Regle;
            regle.regleDouble = balises.regles == 2;
            regle.position = position;
            blocs_.push_back(std::move(regle));
            return;
        }
        blocs_.push_back(std::move(bloc));
    }

private:
    // A line that a title style writes.
    bool titre(std::string_view texte, Bloc &bloc) {
        // The styles are tried from the first, and the first that fits gives the level, even if a
        // later one fits too.
        for (std::size_t n = 0; n < titres_.size(); ++n) {
            const std::string_view style = titres_[n].texte;
            // `retrait` is how many characters at the end of the style come after the title:
            // "&C#U#U" with 2 splits into "&C#U" and "#U", and the line "&C#UPlan#U" yields the
            // heading "Plan". The clamp keeps the split inside the style.
            const std::size_t apres = static_cast<std::size_t>(
                std::clamp<int>(titres_[n].retrait, 0, static_cast<int>(style.size())));
            const std::string_view avant = style.substr(0, style.size() - apres);
            const std::string_view fin = style.substr(style.size() - apres);
            // A style that writes no tag at all would make every line a heading.
            if (avant.empty() || avant.size() + fin.size() > texte.size() ||
                !texte.starts_with(avant) || !texte.ends_with(fin) ||
                avant.find_first_of("&#\x0c") == std::string_view::npos)
                continue;
            const Etat debut = etat_;
            passerBalises(avant, etat_);
            // What the opening part has just switched on is the heading's own look. It is kept out
            // of the runs, while a style added within the title remains visible.
            const auto herites = static_cast<std::uint16_t>(etat_.styles & ~debut.styles);
            Lecture lecture(bloc.segments, etat_, herites, true);
            lecture.lire(texte.substr(avant.size(), texte.size() - avant.size() - fin.size()));
            // The closing part must be applied as well: without it, a style opened for the heading
            // would run on into the following lines.
            passerBalises(fin, etat_);
            bloc.genre = Genre::Titre;
            bloc.niveau = static_cast<int>(n) + 1;
            blocs_.push_back(std::move(bloc));
            return true;
        }
        return false;
    }

    // A list item: margin, mark, space.
    bool element(std::string_view texte, Bloc &bloc) {
        if (bloc.signet)
            return false;
        const Tete t = tete(texte);
        // A margin alone is not enough; something has to follow the tags.
        if (t.marge == 0 || t.fin >= texte.size())
            return false;
        std::size_t i = t.fin;
        if (texte[i] == Puce) {
            ++i;
        } else {
            const std::size_t chiffres = i;
            // Nine digits at most keep the value below the limit of an int (999999999), so the
            // conversion can't overflow. With a tenth digit no full stop is found there, and the
            // line is no item.
            while (i < texte.size() && i - chiffres < ChiffresMax && texte[i] >= '0' &&
                   texte[i] <= '9')
                ++i;
            if (i == chiffres || i >= texte.size() || texte[i] != '.')
                return false;
            bloc.numero = true;
            bloc.valeur = std::stoi(std::string(texte.substr(chiffres, i - chiffres)));
            ++i;
        }
        // The space is required and then dropped: "&;12. Pain" becomes an item of depth 2, number
        // 12, text "Pain".
        if (i >= texte.size() || texte[i] != ' ')
            return false;
        bloc.genre = Genre::Element;
        bloc.niveau = t.marge;
        Lecture lecture(bloc.segments, etat_, 0, false);
        lecture.lire(texte.substr(i + 1));
        blocs_.push_back(std::move(bloc));
        return true;
    }

    // The next line of the list item above: its margin, then two spaces.
    bool suite(std::string_view texte, const BalisesLigne &balises) {
        // Only the block just above counts, so any paragraph between, even an empty one, ends the
        // item.
        if (blocs_.empty() || blocs_.back().genre != Genre::Element || balises.regles)
            return false;
        Bloc &precedent = blocs_.back();
        const Tete t = tete(texte);
        if (t.marge != precedent.niveau || balises.alignement != precedent.alignement ||
            texte.substr(t.fin, 2) != "  ")
            return false;
        // The break goes in first, which also forces the text after it into a new run.
        precedent.segments.push_back({QString(), 0, TailleNormale, true});
        Lecture lecture(precedent.segments, etat_, 0, false);
        lecture.lire(texte.substr(t.fin + 2));
        return true;
    }

    const Titres &titres_;
    std::vector<Bloc> &blocs_;
    Etat etat_;
};

} // namespace

std::vector<Bloc> structure(std::string_view texte, const Titres &titres) {
    std::vector<Bloc> blocs;
    Lecteur lecteur(titres, blocs);
    for (std::size_t debut = 0;;) {
        std::size_t fin = texte.find("\r\n", debut);
        if (fin == std::string_view::npos)
            fin = texte.size();
        lecteur.ligne(texte.substr(debut, fin - debut), debut);
        // Tested after the line is read, so an empty text gives one empty paragraph, and a text
        // that ends with CR LF gives a last empty one.
        if (fin == texte.size())
            break;
        debut = fin + 2;
    }
    return blocs;
}

} // namespace exportation
