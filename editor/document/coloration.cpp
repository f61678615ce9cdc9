#include "coloration.h"

#include "editor/document/affichage.h"
#include "editor/document/couleur.h"
#include "editor/document/donneesligne.h"

#include "markup/scan.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace quillet {

std::vector<std::uint32_t> couleursDe(std::string_view codes, const CouleursMarques &couleurs) {
    std::vector<std::uint32_t> resultat(codes.size(), 0);
    for (const markup::Marque &marque : markup::marques(codes)) {
        const auto genre = static_cast<std::size_t>(marque.genre);
        if (genre >= couleurs.size())
            continue;
        const std::size_t fin = std::min(codes.size(), marque.position + marque.longueur);
        std::fill(resultat.begin() + std::ptrdiff_t(marque.position),
                  resultat.begin() + std::ptrdiff_t(fin), couleurs[genre]);
    }
    return resultat;
}

TexteColore enCouleur(std::string codes, std::uint32_t couleur) {
    TexteColore texte;
    texte.couleurs.assign(codes.size(), couleur);
    texte.codes = std::move(codes);
    return texte;
}

Coloriste::Coloriste(QTextDocument &texte) : texte_(texte) {}

void Coloriste::setCouleurs(const CouleursMarques &couleurs) {
    if (couleurs == couleurs_)
        return;
    couleurs_ = couleurs;
    colorerTout();
}

// A line of the document never holds a CR LF pair (that is the break between
// lines), and every mark lies inside one line and starts it the same way in
// the whole text (a marker follows the line break): the line's own text
// gives its colours.
std::vector<std::uint32_t> Coloriste::couleursLigne(const QString &ligne) const {
    std::string codes;
    codes.reserve(std::size_t(ligne.size()));
    for (const QChar c : ligne) {
        const int code = codeDe(c);
        codes += static_cast<char>(code < 0 ? '?' : code);
    }
    return couleursDe(codes, couleurs_);
}

namespace {

// The runs of one colour other than 0 in `couleurs`.
std::vector<Trait> traitsDe(const std::vector<std::uint32_t> &couleurs) {
    std::vector<Trait> traits;
    for (std::size_t i = 0; i < couleurs.size();) {
        std::size_t fin = i + 1;
        while (fin < couleurs.size() && couleurs[fin] == couleurs[i])
            ++fin;
        if (couleurs[i] != 0)
            traits.push_back({int(i), int(fin - i), couleurs[i]});
        i = fin;
    }
    return traits;
}

QTextCharFormat formatCouleur(std::uint32_t couleur) {
    QTextCharFormat format;
    format.setForeground(versQColor(couleur));
    return format;
}

std::uint32_t couleurDe(const QTextCharFormat &format) {
    if (!format.hasProperty(QTextFormat::ForegroundBrush))
        return 0;
    return depuisQColor(format.foreground().color());
}

int debutDe(const Trait &trait) {
    return trait.debut;
}
int finDe(const Trait &trait) {
    return trait.debut + trait.longueur;
}
int debutDe(const QTextLayout::FormatRange &plage) {
    return plage.start;
}
int finDe(const QTextLayout::FormatRange &plage) {
    return plage.start + plage.length;
}

// A part [debut, fin) of a line; empty when debut >= fin.
using Partie = std::pair<int, int>;

// The part of a line, now of `longueur` characters, where the ranges `apres`
// differ from `avant`, taken when it had `longueurAvant`: the ranges alike
// from the start on stand where they stood, those alike from the end on moved
// with the end of the line. Empty when the ranges differ by that move alone,
// as they do after a character typed outside them; none when they are equal.
template <class Liste>
std::optional<Partie> partieChangee(const Liste &avant, const Liste &apres, int longueurAvant,
                                    int longueur) {
    const auto na = std::size_t(avant.size());
    const auto nb = std::size_t(apres.size());
    std::size_t debut = 0;
    while (debut < na && debut < nb && avant[debut] == apres[debut])
        ++debut;
    if (debut == na && debut == nb)
        return std::nullopt;
    const int decalage = longueur - longueurAvant;
    const auto pareils = [decalage](auto a, const auto &b) {
        if constexpr (std::is_same_v<decltype(a), Trait>)
            a.debut += decalage;
        else
            a.start += decalage;
        return a == b;
    };
    std::size_t fin = 0;
    while (fin < na - debut && fin < nb - debut &&
           pareils(avant[na - 1 - fin], apres[nb - 1 - fin]))
        ++fin;
    int a = longueur;
    int b = 0;
    if (debut < na - fin) {
        a = std::min(a, debutDe(avant[debut]));
        b = std::max(b, finDe(avant[na - 1 - fin]) + decalage);
    }
    if (debut < nb - fin) {
        a = std::min(a, debutDe(apres[debut]));
        b = std::max(b, finDe(apres[nb - 1 - fin]));
    }
    return Partie{std::max(a, 0), std::min(b, longueur)};
}

// The smallest part that holds the parts `a` and `b` that are not empty.
Partie reunion(const std::optional<Partie> &a, const std::optional<Partie> &b) {
    const bool avecA = a && a->first < a->second;
    const bool avecB = b && b->first < b->second;
    if (avecA && avecB)
        return {std::min(a->first, b->first), std::max(a->second, b->second)};
    if (avecA)
        return *a;
    if (avecB)
        return *b;
    return {0, 0};
}

} // namespace

QList<QTextLayout::FormatRange> formatsFaconnes(const QString &texte) {
    QList<QTextLayout::FormatRange> plages;
    QTextCharFormat faconne;
    faconne.setFontStyleStrategy(QFont::PreferDefault);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        // The private-use area of the first plane, where the display table's
        // own characters are.
        const char16_t c = texte.at(i).unicode();
        if (c < 0xE000 || c > 0xF8FF)
            continue;
        if (!plages.isEmpty() && plages.last().start + plages.last().length == int(i))
            ++plages.last().length;
        else
            plages.append({int(i), 1, faconne});
    }
    return plages;
}

bool Coloriste::longue(const QTextBlock &bloc) {
    return bloc.length() > LigneLongue;
}

Coloriste::Changement Coloriste::colorerBloc(const QTextBlock &bloc) {
    QTextLayout *mise = bloc.layout();
    if (!mise)
        return Changement::Aucun;
    // The line keeps its shaped glyphs between two paints: a repaint then
    // draws the lines in view without shaping them again.
    mise->setCacheEnabled(true);
    std::vector<Trait> traits = traitsDe(couleursLigne(bloc.text()));
    QList<QTextLayout::FormatRange> supplement;
    if (supplement_)
        supplement = supplement_(bloc);
    QList<QTextLayout::FormatRange> formats;
    Changement changement = Changement::Aucun;
    if (longue(bloc)) {
        DonneesLigne &donnees = DonneesLigne::pour(bloc);
        const int longueur = bloc.length() - 1;
        const auto couleurs = partieChangee(donnees.traits, traits, donnees.longueur, longueur);
        const auto soulignes =
            partieChangee(donnees.supplement, supplement, donnees.longueur, longueur);
        // An edit lays the line out and repaints the rows this names; any
        // other change repaints the whole line.
        std::tie(donnees.changeDebut, donnees.changeFin) =
            dansEdition_ ? reunion(couleurs, soulignes) : Partie{0, 0};
        donnees.longueur = longueur;
        if (couleurs || soulignes) {
            donnees.traits = std::move(traits);
            donnees.supplement = std::move(supplement);
            changement = Changement::Vue;
        }
        // The view draws the line's characters itself; its layout draws them
        // in no colour, under the user's selection and the caret. The range
        // reaches past any line, so that an edit leaves it as it is: a change
        // of formats would count as a change of the whole line.
        QTextCharFormat invisible;
        invisible.setForeground(Qt::transparent);
        formats.append({0, std::numeric_limits<int>::max(), invisible});
        formats.append(formatsFaconnes(bloc.text()));
    } else {
        if (DonneesLigne *donnees = DonneesLigne::de(bloc)) {
            donnees->traits.clear();
            donnees->supplement.clear();
        }
        formats.reserve(qsizetype(traits.size()) + supplement.size());
        for (const Trait &trait : traits)
            formats.append({trait.debut, trait.longueur, formatCouleur(trait.couleur)});
        formats.append(supplement);
        formats.append(formatsFaconnes(bloc.text()));
    }
    if (formats == mise->formats())
        return changement;
    mise->setFormats(formats);
    return Changement::MiseEnPage;
}

QList<QTextLayout::FormatRange> Coloriste::formatsPeints(const QTextBlock &bloc, int debut,
                                                         int fin) const {
    QList<QTextLayout::FormatRange> formats;
    const DonneesLigne *donnees = DonneesLigne::de(bloc);
    debut = std::max(debut, 0);
    fin = std::min(fin, bloc.length() - 1);
    if (!donnees || !longue(bloc) || debut >= fin)
        return formats;
    // Each character of [debut, fin): its colour (0: none) and the last extra
    // range over it (-1: none).
    const auto taille = std::size_t(fin - debut);
    std::vector<std::uint32_t> couleurs(taille, 0);
    std::vector<int> supplements(taille, -1);
    auto trait =
        std::partition_point(donnees->traits.begin(), donnees->traits.end(),
                             [debut](const Trait &t) { return t.debut + t.longueur <= debut; });
    for (; trait != donnees->traits.end() && trait->debut < fin; ++trait) {
        const int a = std::max(trait->debut, debut);
        const int b = std::min(trait->debut + trait->longueur, fin);
        std::fill(couleurs.begin() + (a - debut), couleurs.begin() + (b - debut), trait->couleur);
    }
    for (int i = 0; i < donnees->supplement.size(); ++i) {
        const QTextLayout::FormatRange &plage = donnees->supplement[i];
        const int a = std::max(plage.start, debut);
        const int b = std::min(plage.start + plage.length, fin);
        if (a < b)
            std::fill(supplements.begin() + (a - debut), supplements.begin() + (b - debut), i);
    }
    for (std::size_t i = 0; i < taille;) {
        std::size_t j = i + 1;
        while (j < taille && couleurs[j] == couleurs[i] && supplements[j] == supplements[i])
            ++j;
        if (couleurs[i] != 0 || supplements[i] >= 0) {
            QTextCharFormat format;
            if (couleurs[i] != 0)
                format = formatCouleur(couleurs[i]);
            if (supplements[i] >= 0)
                format.merge(donnees->supplement[supplements[i]].format);
            formats.append({debut + int(i), int(j - i), format});
        }
        i = j;
    }
    return formats;
}

std::vector<std::uint32_t> Coloriste::couleursAffichees(const QTextBlock &bloc) const {
    std::vector<std::uint32_t> couleurs(std::size_t(std::max(bloc.length() - 1, 0)), 0);
    const auto peindre = [&couleurs](int debut, int longueur, std::uint32_t couleur) {
        const int a = std::clamp(debut, 0, int(couleurs.size()));
        const int b = std::clamp(debut + longueur, a, int(couleurs.size()));
        std::fill(couleurs.begin() + a, couleurs.begin() + b, couleur);
    };
    if (const DonneesLigne *donnees = DonneesLigne::de(bloc); donnees && longue(bloc)) {
        for (const Trait &trait : donnees->traits)
            peindre(trait.debut, trait.longueur, trait.couleur);
        for (const QTextLayout::FormatRange &plage : donnees->supplement)
            if (plage.format.hasProperty(QTextFormat::ForegroundBrush))
                peindre(plage.start, plage.length, couleurDe(plage.format));
    } else if (const QTextLayout *mise = bloc.layout()) {
        for (const QTextLayout::FormatRange &plage : mise->formats())
            if (plage.format.hasProperty(QTextFormat::ForegroundBrush))
                peindre(plage.start, plage.length, couleurDe(plage.format));
    }
    return couleurs;
}

void Coloriste::colorerEdition(int debut, int fin) {
    const bool avant = dansEdition_;
    dansEdition_ = true;
    colorer(debut, fin);
    dansEdition_ = avant;
}

// The lines whose layout's colours changed are laid out again, all at once: one line
// is laid out and repainted alone, several are laid out as they come into
// view. A line that an edit touched is laid out and repainted by that edit:
// marking it again would lay it out a second time.
void Coloriste::colorerLignes(QTextBlock bloc, const QTextBlock &dernier) {
    const bool avant = actif_;
    actif_ = true;
    int debut = -1;
    int fin = -1;
    while (bloc.isValid()) {
        switch (colorerBloc(bloc)) {
        case Changement::MiseEnPage:
            if (debut < 0)
                debut = bloc.position();
            fin = bloc.position() + bloc.length();
            break;
        case Changement::Vue:
            // A long line's colours are drawn, not laid out: the views
            // repaint it.
            if (!dansEdition_)
                if (QAbstractTextDocumentLayout *mise = texte_.documentLayout())
                    emit mise->updateBlock(bloc);
            break;
        case Changement::Aucun:
            break;
        }
        if (bloc == dernier)
            break;
        bloc = bloc.next();
    }
    if (debut >= 0 && !dansEdition_)
        texte_.markContentsDirty(debut, fin - debut);
    actif_ = avant;
}

void Coloriste::colorer(int debut, int fin) {
    colorerLignes(texte_.findBlock(std::max(0, debut)), texte_.findBlock(std::max(debut, fin)));
}

void Coloriste::colorerTout() {
    colorerLignes(texte_.begin(), texte_.lastBlock());
}

} // namespace quillet
