#include "calcfile/decoupage.h"

#include "calcfile/format.h"
#include "calcfile/names.h"
#include "markup/styles.h"

#include <algorithm>

namespace calcfile {

namespace {

constexpr char FF = 12;

// A line of the text: where it starts and how long it is, without CR LF.
struct Ligne {
    std::size_t debut;
    std::size_t longueur;
    bool signet;
    // Its calculator bytes: the line-type byte (the bookmark marker is one)
    // and its characters.
    std::size_t taille() const { return longueur + (signet ? 0 : 1); }
};

std::vector<Ligne> lignes(std::string_view texte) {
    std::vector<Ligne> resultat;
    for (std::size_t debut = 0;;) {
        std::size_t fin = texte.find("\r\n", debut);
        if (fin == std::string_view::npos)
            fin = texte.size();
        resultat.push_back({debut, fin - debut, fin > debut && texte[debut] == FF});
        if (fin == texte.size())
            break;
        debut = fin + 2;
    }
    return resultat;
}

std::size_t chiffres(std::size_t n) {
    std::size_t c = 1;
    while (n >= 10) {
        n /= 10;
        ++c;
    }
    return c;
}

} // namespace

std::string nomPartie(std::string_view radical, std::size_t numero, std::size_t nombre) {
    const std::size_t place = LongueurNom - std::min(LongueurNom, chiffres(nombre));
    return std::string(radical.substr(0, place)) + std::to_string(numero);
}

Decoupage decouper(std::string_view texte, std::string_view radical, std::size_t taille) {
    Decoupage resultat;
    // The stem must make valid names once shortened and numbered.
    const std::string essai = nomPartie(radical, 1, 1);
    if (radical.empty() || !verifNom(essai).empty()) {
        const std::string plainte = radical.empty() ? "La longueur" : verifNom(essai);
        resultat.erreur = phraseNom(plainte, true);
        return resultat;
    }
    if (taille == 0 || taille > MaxTexteLien) {
        resultat.erreur = "Taille de partie impossible : " + nombre(taille) + " octets (1 à " +
                          nombre(MaxTexteLien) + ").";
        return resultat;
    }

    const std::vector<Ligne> toutes = lignes(texte);
    // The tags that bring back, at the start of each line, the styles that
    // the lines before it leave in force; a part that starts there starts
    // with them, so that it shows as that stretch of the whole did.
    std::vector<std::string> reprises(toutes.size());
    markup::EtatStyles etat;
    for (std::size_t i = 0; i < toutes.size(); ++i) {
        reprises[i] = markup::balisesPour(etat);
        etat = markup::stylesApres(texte.substr(toutes[i].debut, toutes[i].longueur), etat);
    }
    for (std::size_t i = 0; i < toutes.size(); ++i) {
        if (toutes[i].taille() > taille) {
            resultat.erreur = "La ligne " + nombre(i + 1) + " fait " + nombre(toutes[i].taille()) +
                              " octets sur la calculatrice, plus qu'une partie (" + nombre(taille) +
                              " au plus) : elle ne peut pas être coupée.";
            return resultat;
        }
    }

    // Greedy: a part takes lines while they fit; it then ends before the last
    // bookmark line it took (not its first line), else where the next line
    // would not fit.
    std::vector<std::pair<std::size_t, std::size_t>> bornes; // [premiere, fin) of lines
    // The first part starts with no style in force.
    auto reprise = [&](std::size_t ligne) -> const std::string & {
        static const std::string rien;
        return ligne == 0 ? rien : reprises[ligne];
    };
    std::size_t premiere = 0;
    while (premiere < toutes.size()) {
        std::size_t somme = toutes[premiere].taille() + reprise(premiere).size();
        if (somme > taille) {
            resultat.erreur = "La ligne " + nombre(premiere + 1) + " fait " + nombre(somme) +
                              " octets sur la calculatrice avec les balises de style qui la "
                              "précèdent (" +
                              reprise(premiere) + "), plus qu'une partie (" + nombre(taille) +
                              " au plus) : elle ne peut pas commencer une partie.";
            return resultat;
        }
        std::size_t fin = premiere + 1;
        std::size_t dernierSignet = 0;
        while (fin < toutes.size() && somme + 1 + toutes[fin].taille() <= taille) {
            if (toutes[fin].signet)
                dernierSignet = fin;
            somme += 1 + toutes[fin].taille(); // the CR before it, and the line
            ++fin;
        }
        if (fin < toutes.size()) {
            if (toutes[fin].signet)
                dernierSignet = fin; // the next part can start with it
            if (dernierSignet > premiere)
                fin = dernierSignet;
        }
        bornes.emplace_back(premiere, fin);
        premiere = fin;
    }
    // The empty line after a text's last line end is no part of its own.
    if (bornes.size() > 1 && bornes.back().second - bornes.back().first == 1 &&
        toutes.back().longueur == 0)
        bornes.pop_back();

    for (std::size_t k = 0; k < bornes.size(); ++k) {
        const Ligne &debut = toutes[bornes[k].first];
        const Ligne &fin = toutes[bornes[k].second - 1];
        std::string partie(texte.substr(debut.debut, fin.debut + fin.longueur - debut.debut));
        // The tags go after a bookmark marker, which must stay first.
        partie.insert(debut.signet ? 1 : 0, reprise(bornes[k].first));
        resultat.parties.push_back({nomPartie(radical, k + 1, bornes.size()), std::move(partie)});
    }
    return resultat;
}

} // namespace calcfile
