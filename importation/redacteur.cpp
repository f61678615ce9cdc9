#include "redacteur.h"

#include "markup/tags.h"

#include <algorithm>
#include <array>
#include <utility>

namespace importation {

namespace {

constexpr std::array<std::pair<std::uint8_t, std::string_view>, 3> Tags{
    {{Souligne, "#U"}, {Barre, "#S"}, {Exposant, "#E"}}};

// The styles among ours that a piece of markup leaves switched on.
std::uint8_t stylesOuverts(std::string_view balises) {
    std::uint8_t s = 0;
    for (std::size_t i = 0; i + 1 < balises.size();) {
        if (balises[i] == '&' && markup::estLettreLigne(balises[i + 1])) {
            i += 2;
        } else if (balises[i] == '#' && markup::estLettreStyle(balises[i + 1])) {
            for (const auto &[drapeau, tag] : Tags) {
                if (tag[1] == balises[i + 1])
                    s ^= drapeau;
            }
            i += 2;
        } else {
            ++i;
        }
    }
    return s;
}

bool estBlanc(QChar c) {
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == '\f' || u == 0x2028 ||
           u == 0x2029;
}

std::string_view marge(int profondeur) {
    return profondeur <= 1 ? "&," : profondeur == 2 ? "&;" : "&.";
}

} // namespace

void Redacteur::nouvelleLigne() {
    if (!premiere_)
        ecrire("\r\n");
    premiere_ = false;
    ouverts_ = 0;
}

// Switches the styles to `voulus`: the ones to end first, the new ones after,
// each in a fixed order.
void Redacteur::styles(std::uint8_t voulus) {
    voulus &= ~herites_;
    for (auto it = Tags.rbegin(); it != Tags.rend(); ++it) {
        if ((ouverts_ & it->first) && !(voulus & it->first))
            ecrire(it->second);
    }
    for (const auto &[drapeau, tag] : Tags) {
        if (!(ouverts_ & drapeau) && (voulus & drapeau))
            ecrire(tag);
    }
    ouverts_ = voulus;
}

void Redacteur::bloc(Tete tete) {
    if (cellule_) {
        // The blocks of a cell are words of its line.
        if (!celluleVide_)
            espace_ = true, stylesEspace_ = 0;
        return;
    }
    finBloc();
    tete_ = std::move(tete);
    enBloc_ = true;
}

void Redacteur::finBloc() {
    if (cellule_)
        return;
    if (commence_) {
        styles(0);
        if (tete_.titre >= 1 && tete_.titre <= 3) {
            const StyleTitre &style = titres_[static_cast<std::size_t>(tete_.titre - 1)];
            const std::size_t longueur = style.texte.size();
            const std::size_t apres = static_cast<std::size_t>(
                std::clamp<int>(style.retrait, 0, static_cast<int>(longueur)));
            herites_ = 0;
            ecrire(std::string_view(style.texte).substr(longueur - apres));
        }
    }
    herites_ = 0;
    enBloc_ = false;
    commence_ = false;
    espace_ = false;
    tete_ = Tete{};
}

void Redacteur::commencer() {
    if (rangee_ && !cellule_)
        cellule();
    if (cellule_) {
        celluleVide_ = false;
        return;
    }
    if (commence_)
        return;
    if (!enBloc_)
        bloc(Tete{});
    nouvelleLigne();
    commence_ = true;
    espace_ = false;
    debutLigne_ = true;
    if (tete_.titre >= 1 && tete_.titre <= 3) {
        const StyleTitre &style = titres_[static_cast<std::size_t>(tete_.titre - 1)];
        const std::size_t longueur = style.texte.size();
        const std::size_t apres =
            static_cast<std::size_t>(std::clamp<int>(style.retrait, 0, static_cast<int>(longueur)));
        const std::string_view avant = std::string_view(style.texte).substr(0, longueur - apres);
        ecrire(avant);
        herites_ = stylesOuverts(avant);
        suite_.clear();
        return;
    }
    std::string tete;
    if (tete_.alignement == 'C')
        tete = "&C";
    else if (tete_.alignement == 'R')
        tete = "&R";
    suite_ = tete;
    if (tete_.liste > 0) {
        tete += marge(tete_.liste);
        suite_ += marge(tete_.liste);
        suite_ += "  ";
        if (tete_.puce) {
            tete += Puce;
            tete += ' ';
        } else if (tete_.marque.empty()) {
            tete += "  ";
        } else {
            ajouterCodes(tete, QString::fromStdString(tete_.marque), r_.remplaces);
            tete += ' ';
        }
    }
    ecrire(tete);
}

void Redacteur::caracteres(QStringView texte, std::uint8_t s) {
    commencer();
    if (espace_) {
        styles(stylesEspace_);
        ecrire(" ");
        espace_ = false;
    }
    styles(s);
    ajouterCodes(r_.texte, texte, r_.remplaces);
    debutLigne_ = false;
}

void Redacteur::mots(QStringView texte, std::uint8_t s) {
    qsizetype i = 0;
    const qsizetype n = texte.size();
    while (i < n) {
        if (estBlanc(texte[i])) {
            while (i < n && estBlanc(texte[i]))
                ++i;
            const bool ligneEntamee = cellule_ ? !celluleVide_ : (commence_ && !debutLigne_);
            if (ligneEntamee && !espace_) {
                espace_ = true;
                stylesEspace_ = s;
            }
            continue;
        }
        const qsizetype debut = i;
        while (i < n && !estBlanc(texte[i]))
            ++i;
        caracteres(texte.sliced(debut, i - debut), s);
    }
}

void Redacteur::brut(QStringView texte, std::uint8_t s) {
    commencer();
    while (!texte.isEmpty()) {
        qsizetype fin = texte.indexOf(u'\n');
        QStringView ligne = fin < 0 ? texte : texte.first(fin);
        if (ligne.endsWith(u'\r'))
            ligne.chop(1);
        if (!ligne.isEmpty())
            caracteres(ligne, s);
        if (fin < 0)
            break;
        saut();
        texte = texte.sliced(fin + 1);
    }
}

void Redacteur::saut() {
    if (cellule_ || (tete_.titre >= 1 && tete_.titre <= 3)) {
        if (cellule_ ? !celluleVide_ : commence_)
            espace_ = true, stylesEspace_ = 0;
        return;
    }
    commencer();
    styles(0);
    nouvelleLigne();
    ecrire(suite_);
    espace_ = false;
    debutLigne_ = true;
}

void Redacteur::regle() {
    if (cellule_)
        return;
    finBloc();
    nouvelleLigne();
    ecrire("&-");
}

void Redacteur::debutRangee() {
    finRangee();
    finBloc();
    rangee_ = true;
    ligneRangee_ = false;
}

void Redacteur::cellule() {
    if (!rangee_)
        debutRangee();
    if (cellule_)
        styles(0);
    if (!ligneRangee_) {
        nouvelleLigne();
        ligneRangee_ = true;
    } else {
        ecrire(" | ");
    }
    cellule_ = true;
    celluleVide_ = true;
    espace_ = false;
}

void Redacteur::finRangee() {
    if (!rangee_)
        return;
    styles(0);
    rangee_ = false;
    cellule_ = false;
    ligneRangee_ = false;
    espace_ = false;
    enBloc_ = false;
    commence_ = false;
}

} // namespace importation
