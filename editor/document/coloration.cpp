#include "coloration.h"

#include "editor/document/affichage.h"

#include "bureau/couleur.h"
#include "markup/scan.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <string>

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

bool Coloriste::colorerBloc(const QTextBlock &bloc) {
    QTextLayout *mise = bloc.layout();
    if (!mise)
        return false;
    // The line keeps its shaped glyphs between two paints: a repaint then
    // draws the lines in view without shaping them again.
    mise->setCacheEnabled(true);
    const QString ligne = bloc.text();
    QList<QTextLayout::FormatRange> formats;
    const std::vector<std::uint32_t> couleurs = couleursLigne(ligne);
    for (std::size_t i = 0; i < couleurs.size();) {
        std::size_t fin = i + 1;
        while (fin < couleurs.size() && couleurs[fin] == couleurs[i])
            ++fin;
        if (couleurs[i] != 0) {
            QTextLayout::FormatRange plage;
            plage.start = int(i);
            plage.length = int(fin - i);
            plage.format.setForeground(bureau::versQColor(couleurs[i]));
            formats.append(plage);
        }
        i = fin;
    }
    if (supplement_)
        formats.append(supplement_(bloc));
    if (formats == mise->formats())
        return false;
    mise->setFormats(formats);
    return true;
}

void Coloriste::colorerEdition(int debut, int fin) {
    const bool avant = dansEdition_;
    dansEdition_ = true;
    colorer(debut, fin);
    dansEdition_ = avant;
}

// The lines whose colours changed are laid out again, all at once: one line
// is laid out and repainted alone, several are laid out as they come into
// view. A line that an edit touched is laid out and repainted by that edit:
// marking it again would lay it out a second time.
void Coloriste::colorerLignes(QTextBlock bloc, const QTextBlock &dernier) {
    const bool avant = actif_;
    actif_ = true;
    int debut = -1;
    int fin = -1;
    while (bloc.isValid()) {
        if (colorerBloc(bloc)) {
            if (debut < 0)
                debut = bloc.position();
            fin = bloc.position() + bloc.length();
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
