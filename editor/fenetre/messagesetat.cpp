#include "editor/fenetre/messagesetat.h"

#include "editor/document/document.h"

#include "calcfile/format.h"

#include <QFontMetrics>
#include <QStatusBar>
#include <QStatusTipEvent>

namespace quillet {

namespace {

bool ditTropLong(const QString &message) {
    return message.startsWith(MessagesEtat::texteTropLong());
}

} // namespace

MessagesEtat::MessagesEtat(Document &document, QStatusBar &barre, QWidget &fenetre)
    : QObject(&barre), document_(document), barre_(barre) {
    fenetre.installEventFilter(this);
    // Before the new text comes: what its opening says comes after.
    connect(&document_, &Document::texteRemplace, this, [this] {
        barre_.clearMessage();
        tropLong_ = false;
    });
    connect(&document_, &Document::tailleChangee, this, &MessagesEtat::tailleChangee);
    connect(&document_, &Document::modifieChange, this, &MessagesEtat::modifieChange);
    connect(&barre_, &QStatusBar::messageChanged, this, &MessagesEtat::messageChange);
}

// Qt clears the message when the pointer goes over a menu entry without a
// status tip: the message is kept under the tip, and comes back after it.
bool MessagesEtat::eventFilter(QObject *objet, QEvent *evenement) {
    if (evenement->type() != QEvent::StatusTip)
        return QObject::eventFilter(objet, evenement);
    const QString bulle = static_cast<QStatusTipEvent *>(evenement)->tip();
    if (!bulle.isEmpty()) {
        if (!bulle_)
            sousLaBulle_ = barre_.currentMessage();
        bulle_ = true;
        barre_.showMessage(bulle);
    } else if (bulle_) {
        bulle_ = false;
        barre_.showMessage(sousLaBulle_);
    }
    return true;
}

QString MessagesEtat::texteTropLong() {
    return QStringLiteral(
        "Trop long pour un fichier de calculatrice : s'enregistre en texte brut.");
}

bool MessagesEtat::ditJusquaEnregistrement(const QString &message) {
    return message.startsWith(QStringLiteral("Fichier abîmé")) ||
           message.startsWith(QStringLiteral("Texte restauré"));
}

// The size shown is the variable's plus 2: past the largest, the text no
// longer fits a calculator file, which is said once as it happens, and
// taken back when it fits again.
void MessagesEtat::tailleChangee(std::size_t octets) {
    const bool tropLong = octets > calcfile::MaxTailleLue + 2;
    if (tropLong && !tropLong_)
        barre_.showMessage(texteTropLong());
    else if (!tropLong && tropLong_)
        effacerSi(ditTropLong);
    tropLong_ = tropLong;
}

void MessagesEtat::modifieChange(bool modifie) {
    if (!modifie)
        effacerSi(&MessagesEtat::ditJusquaEnregistrement);
}

void MessagesEtat::effacerSi(bool (*dit)(const QString &)) {
    if (dit(barre_.currentMessage()))
        barre_.clearMessage();
}

// The room of the message: the bar less its permanent widgets, which are on
// its right.
void MessagesEtat::messageChange(const QString &message) {
    int place = barre_.width() - 12;
    for (const QObject *enfant : barre_.children()) {
        const auto *widget = qobject_cast<const QWidget *>(enfant);
        if (widget && widget->isVisible() && widget->x() > barre_.width() / 2)
            place = std::min(place, widget->x() - 8);
    }
    const bool coupe =
        !message.isEmpty() && QFontMetrics(barre_.font()).horizontalAdvance(message) > place;
    barre_.setToolTip(coupe ? message : QString());
}

} // namespace quillet
