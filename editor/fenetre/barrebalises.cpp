#include "barrebalises.h"

#include "bureau/twips.h"
#include "editor/fenetre/imagesbalises.h"
#include "editor/fenetre/placesfenetre.h"

#include "markup/insertion.h"
#include "markup/tags.h"

#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QToolButton>

#include <algorithm>

namespace quillet {

namespace {

// Button sides, from the largest: one row of full pictures, one row of
// smaller ones, two rows that share the bar's height.
constexpr int Marge = 1; // around the buttons, and between two of them
constexpr int LargeurSeparateur = 7;
constexpr int HauteurBarre = HauteurBalises / bureau::TwipsParPixel; // 36
static_assert(HauteurBalises % bureau::TwipsParPixel == 0);
constexpr int CoteGrand = 28; // 22-pixel pictures
constexpr int CotePetit = 22; // 16-pixel pictures
constexpr int CoteDeuxRangees = (HauteurBarre - 2 * Marge) / 2;
// Between a button's edge and its picture: less in two rows, where the
// pictures would shrink too much.
constexpr int BordBouton = 3;
constexpr int BordDeuxRangees = 1;

QString texteDe(std::string_view texte) {
    return QString::fromUtf8(texte.data(), qsizetype(texte.size()));
}

} // namespace

BarreBalises::BarreBalises(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tlbTags"));
    tailleImages_ = CoteGrand - 2 * BordBouton;
    auto ajouterBouton = [this](const markup::BoutonBalise &bouton) {
        const QString description = texteDe(bouton.description);
        QAction *action = ajouter(imageBalise(bouton.cle), description);
        action->setData(texteDe(bouton.cle));
        action->setToolTip(texteDe(bouton.infobulle));
        action->setStatusTip(description);
        widgetForAction(action)->setObjectName(QStringLiteral("tlbTags_") + texteDe(bouton.cle));
    };
    ajouterBouton(markup::BoutonSignet);
    for (const auto &bouton : markup::boutonsBalises()) {
        // Groups: the styles, the sizes and word wrap, alignment, margins, the rest.
        if (bouton.cle == "U" || bouton.cle == "t1" || bouton.cle == "L" || bouton.cle == "m10" ||
            bouton.cle == "Expr")
            ajouterSeparateur();
        ajouterBouton(bouton);
    }
    disposer();
    connect(this, &BarreBalises::actionTriggered, this,
            [this](QAction *action) { presser(action->data().toString()); });
}

void BarreBalises::presser(const QString &cle) {
    const QByteArray utf8 = cle.toUtf8();
    const std::string_view nom(utf8.constData(), std::size_t(utf8.size()));
    if (nom == markup::BoutonSignet.cle) {
        emit signet();
        return;
    }
    if (const markup::BoutonBalise *bouton = markup::boutonParCle(nom)) {
        auto morceaux = markup::insererBalise(bouton->texte, bouton->fermeture, 0, 0);
        emit encadrement({std::move(morceaux.ouverture), std::move(morceaux.fermeture)});
    }
}

QAction *BarreBalises::ajouter(const QIcon &image, const QString &texte) {
    auto *action = new QAction(image, texte, this);
    addAction(action);
    auto *bouton = new QToolButton(this);
    bouton->setDefaultAction(action);
    bouton->setAutoRaise(true);
    bouton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // A click inserts into the text, which keeps the keyboard.
    bouton->setFocusPolicy(Qt::NoFocus);
    connect(bouton, &QToolButton::triggered, this, &BarreBalises::actionTriggered);
    elements_.push_back({action, bouton});
    return action;
}

void BarreBalises::ajouterSeparateur() {
    auto *action = new QAction(this);
    action->setSeparator(true);
    addAction(action);
    auto *trait = new QFrame(this);
    trait->setFrameShape(QFrame::VLine);
    trait->setFrameShadow(QFrame::Sunken);
    elements_.push_back({action, trait});
}

QWidget *BarreBalises::widgetForAction(QAction *action) const {
    for (const Element &element : elements_)
        if (element.action == action && !action->isSeparator())
            return element.widget;
    return nullptr;
}

void BarreBalises::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    disposer();
}

// The width of elements [debut, fin) in one row, a separator at either end
// left out (it parts nothing there).
int BarreBalises::largeurRangee(std::size_t debut, std::size_t fin, int cote) const {
    while (debut < fin && elements_[debut].action->isSeparator())
        ++debut;
    while (fin > debut && elements_[fin - 1].action->isSeparator())
        --fin;
    int largeur = Marge;
    for (std::size_t i = debut; i < fin; ++i)
        largeur += (elements_[i].action->isSeparator() ? LargeurSeparateur : cote) + Marge;
    return largeur;
}

// The separator where the second row starts so that the wider row is the
// narrowest it can be.
std::size_t BarreBalises::meilleureCoupure(int cote, int &largeur) const {
    std::size_t coupure = elements_.size();
    largeur = largeurRangee(0, elements_.size(), cote);
    for (std::size_t i = 1; i + 1 < elements_.size(); ++i) {
        if (!elements_[i].action->isSeparator())
            continue;
        const int plusLarge =
            std::max(largeurRangee(0, i, cote), largeurRangee(i, elements_.size(), cote));
        if (plusLarge < largeur || coupure == elements_.size()) {
            largeur = plusLarge;
            coupure = i;
        }
    }
    return coupure;
}

void BarreBalises::disposer() {
    if (elements_.empty())
        return;
    int cote = CoteGrand;
    std::size_t coupure = elements_.size();
    rangees_ = 1;
    if (largeurRangee(0, elements_.size(), CoteGrand) > width()) {
        cote = CotePetit;
        if (largeurRangee(0, elements_.size(), CotePetit) > width()) {
            int largeur = 0;
            cote = CoteDeuxRangees;
            coupure = meilleureCoupure(cote, largeur);
            rangees_ = coupure < elements_.size() ? 2 : 1;
        }
    }
    tailleImages_ = cote - 2 * (rangees_ == 1 ? BordBouton : BordDeuxRangees);
    const int hauteurRangee = rangees_ == 1 ? height() : cote + Marge;
    for (int rangee = 0; rangee < rangees_; ++rangee) {
        const std::size_t debut = rangee == 0 ? 0 : coupure;
        const std::size_t fin = rangee == 0 ? coupure : elements_.size();
        int x = Marge;
        const int haut = rangee * hauteurRangee + (hauteurRangee - cote) / 2;
        for (std::size_t i = debut; i < fin; ++i) {
            const Element &element = elements_[i];
            const bool separateur = element.action->isSeparator();
            // A separator at the start or the end of a row parts nothing.
            if (separateur && (i == debut || i + 1 == fin)) {
                element.widget->hide();
                continue;
            }
            const int largeur = separateur ? LargeurSeparateur : cote;
            element.widget->setGeometry(x, haut, largeur, cote);
            if (!separateur)
                static_cast<QToolButton *>(element.widget)
                    ->setIconSize(QSize(tailleImages_, tailleImages_));
            element.widget->show();
            x += largeur + Marge;
        }
    }
}

} // namespace quillet
