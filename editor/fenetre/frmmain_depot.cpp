// Files dropped on the main window: each opens as Open does without its
// dialog (CommandesFichiers::ouvrirDepot).
// A drag that carries a file is the window's wherever it passes, the text area
// and the name boxes included (they would take its path as text); a drag of
// text still goes to the text area.

#include "frmmain.h"

#include "bureau/depot.h"
#include "editor/document/chemins.h"
#include "editor/fenetre/zonetexte.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>

namespace quillet {

bool FrmMain::accepterDepot(QDropEvent *event) {
    return bureau::accepterDepot(event);
}

void FrmMain::dragEnterEvent(QDragEnterEvent *event) {
    if (!accepterDepot(event))
        event->ignore();
}

void FrmMain::dragMoveEvent(QDragMoveEvent *event) {
    if (!accepterDepot(event))
        event->ignore();
}

void FrmMain::dropEvent(QDropEvent *event) {
    if (!accepterDepot(event)) {
        event->ignore();
        return;
    }
    // Opened once the drop is over: the save-changes prompt or a failure
    // message must not keep the file manager waiting for the drop's end.
    QString chemin = bureau::fichierDepose(event->mimeData());
    // Its bytes as the system has them: a name that is no UTF-8 opens too.
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile() && url.toLocalFile() == chemin) {
            chemin = cheminDepuisUrl(url);
            break;
        }
    QMetaObject::invokeMethod(
        this, [this, chemin] { fichiers_->ouvrirDepot(chemin); }, Qt::QueuedConnection);
}

bool FrmMain::depotSurEnfant(QObject *objet, QEvent *event) {
    if (objet != txt_->viewport() && objet != txtFile_ && objet != txtPath_)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        return accepterDepot(static_cast<QDropEvent *>(event));
    case QEvent::Drop:
        if (bureau::fichierDepose(static_cast<QDropEvent *>(event)->mimeData()).isEmpty())
            return false;
        dropEvent(static_cast<QDropEvent *>(event));
        return true;
    default:
        return false;
    }
}

} // namespace quillet
