#include "coloration.h"

#include "editor/document/affichage.h"

#include "bureau/couleur.h"
#include "markup/scan.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <string>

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

void Coloriste::colorerBloc(const QTextBlock &bloc) {
    QTextLayout *mise = bloc.layout();
    if (!mise)
        return;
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
        return;
    mise->setFormats(formats);
    // A line that an edit touched is laid out and repainted by that edit:
    // marking it again would lay it out a second time.
    if (!dansEdition_)
        texte_.markContentsDirty(bloc.position(), bloc.length());
}

void Coloriste::colorerEdition(int debut, int fin) {
    const bool avant = dansEdition_;
    dansEdition_ = true;
    colorer(debut, fin);
    dansEdition_ = avant;
}

void Coloriste::colorer(int debut, int fin) {
    const bool avant = actif_;
    actif_ = true;
    QTextBlock bloc = texte_.findBlock(std::max(0, debut));
    const QTextBlock dernier = texte_.findBlock(std::max(debut, fin));
    while (bloc.isValid()) {
        colorerBloc(bloc);
        if (bloc == dernier)
            break;
        bloc = bloc.next();
    }
    actif_ = avant;
}

void Coloriste::colorerTout() {
    const bool avant = actif_;
    actif_ = true;
    for (QTextBlock bloc = texte_.begin(); bloc.isValid(); bloc = bloc.next())
        colorerBloc(bloc);
    actif_ = avant;
}
