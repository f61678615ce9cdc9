#include "barrebalises.h"

#include "editor/fenetre/imagesbalises.h"

#include "markup/insertion.h"
#include "markup/tags.h"

#include <QAction>

namespace {

QString texteDe(std::string_view texte) {
    return QString::fromUtf8(texte.data(), qsizetype(texte.size()));
}

} // namespace

BarreBalises::BarreBalises(QWidget *parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("tlbTags"));
    setMovable(false);
    setIconSize(QSize(22, 22));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setStyleSheet(
        QStringLiteral("QToolBar { spacing: 1px; padding: 1px; } QToolButton { padding: 1px; }"));
    auto ajouter = [this](const markup::BoutonBalise &bouton) {
        const QString description = texteDe(bouton.description);
        QAction *action = addAction(imageBalise(bouton.cle), description);
        action->setData(texteDe(bouton.cle));
        action->setToolTip(texteDe(bouton.infobulle));
        action->setStatusTip(description);
        widgetForAction(action)->setObjectName(QStringLiteral("tlbTags_") + texteDe(bouton.cle));
    };
    ajouter(markup::BoutonSignet);
    for (const auto &bouton : markup::boutonsBalises()) {
        // Groups: the styles, the sizes and word wrap, alignment, margins, the rest.
        if (bouton.cle == "U" || bouton.cle == "t1" || bouton.cle == "L" || bouton.cle == "m10" ||
            bouton.cle == "Expr")
            addSeparator();
        ajouter(bouton);
    }
    connect(this, &QToolBar::actionTriggered, this,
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
