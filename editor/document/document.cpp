#include "document.h"

#include "editor/reglages.h"

#include "calcfile/format.h"
#include "markup/scan.h"

#include <utility>

Document::Document(ZoneTexte &txt, const Reglages &reglages, QObject *parent)
    : QObject(parent), txt_(txt), reglages_(reglages) {
    connect(&txt_, &ZoneTexte::change, this, &Document::txt_Change);
}

void Document::txt_Change() {
    if (bloquerChange_)
        return;
    std::string texte = txt_.text();
    texteAnnuler_ = std::move(texteActuel_);
    texteActuel_ = std::move(texte);
    curseurAnnuler_ = curseurActuel_;
    curseurActuel_ = txt_.selStart();
    fichier_.modifie = !texteActuel_.empty();
    annulerPossible_ = true;
    emit tailleChangee(calcfile::tailleSurTI(texteActuel_));
}

void Document::annuler() {
    {
        Blocage blocage(*this);
        // Only the part that differs is rewritten; the recolouring then
        // gives the whole text its tag colours, as a full rewrite would.
        txt_.changerTexte(texteAnnuler_);
        colorer(txt_);
        txt_.setSelStart(txt_.longueur());
        txt_.setSelStart(curseurAnnuler_);
    }
    txt_Change();
}

void Document::oublierAnnulation() {
    texteActuel_.clear();
    curseurActuel_ = 0;
    texteAnnuler_.clear();
    curseurAnnuler_ = 0;
}

void Document::inserer(std::initializer_list<Morceau> morceaux, int selStart, int selLength) {
    txt_Change();
    {
        Blocage blocage(*this);
        for (const Morceau &morceau : morceaux) {
            txt_.setSelStart(morceau.position);
            txt_.setSelLength(morceau.retires);
            txt_.setSelTextColore(morceau.texte);
        }
        // Typing after the insertion is black again.
        txt_.setSelColor(0);
        txt_.setSelStart(selStart);
        txt_.setSelLength(selLength);
    }
    txt_Change();
    txt_.setFocus(Qt::OtherFocusReason);
}

std::array<std::uint32_t, 3> Document::couleurs() const {
    return {reglages_.couleur(0), reglages_.couleur(1), reglages_.couleur(2)};
}

void Document::colorer(ZoneTexte &boite) {
    const std::string texte = boite.text();
    if (texte.empty())
        return;
    const int debut = boite.selStart();
    const int longueur = boite.selLength();
    Blocage blocage(*this);
    boite.peindre(markup::marques(texte), couleurs());
    boite.setSelStart(static_cast<int>(texte.size()));
    boite.setSelStart(debut);
    boite.setSelLength(longueur);
}

void Document::reinitialiserCouleur() {
    Blocage blocage(*this);
    if (txt_.selLength() == 0)
        txt_.setSelColor(0);
}

TexteColore enCouleur(std::string codes, std::uint32_t couleur) {
    TexteColore texte;
    texte.couleurs.assign(codes.size(), couleur);
    texte.codes = std::move(codes);
    return texte;
}
