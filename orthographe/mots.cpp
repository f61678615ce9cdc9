#include "mots.h"

#include "charset/display.h"
#include "markup/scan.h"

#include <optional>

namespace orthographe {

namespace {

// One character the reader sees, with the position of its code in the line.
struct Lettre {
    QChar c;
    qsizetype position;
};

bool estApostrophe(QChar c) {
    return c == u'\'' || c == u'\u2019';
}

bool estLettre(QChar c) {
    return c.isLetterOrNumber() || c.isMark();
}

// The characters of the line outside its marks, up to an expression or a
// picture tag. A character no code shows (only from the QString form) is a
// separator.
QList<Lettre> visibles(std::string_view ligne, const QString *affiche) {
    QList<Lettre> resultat;
    resultat.reserve(static_cast<qsizetype>(ligne.size()));
    const auto marques = markup::marques(ligne);
    auto marque = marques.begin();
    std::size_t i = 0;
    while (i < ligne.size()) {
        if (marque != marques.end() && marque->position == i) {
            if (marque->genre == markup::Genre::Ligne &&
                (ligne[i + 1] == 'E' || ligne[i + 1] == 'P'))
                break;
            i += marque->longueur;
            ++marque;
            continue;
        }
        const QChar c = affiche ? (*affiche)[static_cast<qsizetype>(i)]
                                : QChar(charset::versUnicode(static_cast<unsigned char>(ligne[i])));
        resultat.append({c, static_cast<qsizetype>(i)});
        ++i;
    }
    return resultat;
}

// Whether a run of characters (apostrophes trimmed) is worth checking.
bool aVerifier(const QString &mot) {
    if (mot.size() < 2)
        return false;
    for (const QChar c : mot) {
        if (c.isDigit())
            return false;
        if (c.isLetter() && c.script() != QChar::Script_Latin)
            return false;
    }
    return true;
}

std::optional<Mot> motDe(const QList<Lettre> &lettres, qsizetype debut, qsizetype fin) {
    while (debut < fin && !estLettre(lettres[debut].c))
        ++debut;
    while (fin > debut && !estLettre(lettres[fin - 1].c))
        --fin;
    if (debut == fin)
        return std::nullopt;
    Mot mot;
    mot.position = lettres[debut].position;
    mot.longueur = lettres[fin - 1].position + 1 - mot.position;
    for (qsizetype k = debut; k < fin; ++k)
        mot.texte += lettres[k].c;
    if (!aVerifier(mot.texte))
        return std::nullopt;
    return mot;
}

QList<Mot> mots(std::string_view ligne, const QString *affiche) {
    const QList<Lettre> lettres = visibles(ligne, affiche);
    QList<Mot> resultat;
    const qsizetype n = lettres.size();
    qsizetype i = 0;
    while (i < n) {
        if (!estLettre(lettres[i].c)) {
            ++i;
            continue;
        }
        // A run of letters, with apostrophes and hyphens that stand between
        // two letters.
        const qsizetype debut = i;
        bool trait = false;
        while (i < n) {
            const QChar c = lettres[i].c;
            if (estLettre(c)) {
                ++i;
            } else if ((estApostrophe(c) || c == u'-') && i + 1 < n &&
                       estLettre(lettres[i + 1].c)) {
                trait = trait || c == u'-';
                ++i;
            } else {
                break;
            }
        }
        auto mot = motDe(lettres, debut, i);
        if (!mot)
            continue;
        if (trait) {
            qsizetype d = debut;
            for (qsizetype k = debut; k <= i; ++k) {
                if (k == i || lettres[k].c == u'-') {
                    if (auto partie = motDe(lettres, d, k))
                        mot->parties.push_back(*partie);
                    d = k + 1;
                }
            }
        }
        resultat.append(*mot);
    }
    return resultat;
}

} // namespace

QList<Mot> motsDeLigne(std::string_view ligne) {
    return mots(ligne, nullptr);
}

QList<Mot> motsDeLigne(const QString &ligne) {
    // The codes of the line for the tag scan; a character no code shows
    // becomes a space, which neither starts a tag nor joins a word.
    std::string codes(static_cast<std::size_t>(ligne.size()), ' ');
    QString affiche = ligne;
    for (qsizetype i = 0; i < ligne.size(); ++i) {
        if (const auto code = charset::depuisUnicode(ligne[i].unicode()))
            codes[static_cast<std::size_t>(i)] = static_cast<char>(*code);
        else
            affiche[i] = u' ';
    }
    return mots(codes, &affiche);
}

} // namespace orthographe
