#pragma once
// Files dragged onto a window from a file manager: which file a drag carries,
// and taking the drag as a copy.

#include <QString>
#include <QStringList>

class QDropEvent;
class QMimeData;

namespace bureau {

// The first local file (not a folder) among the dragged URLs whose name ends
// with one of `extensions` (".9xt", in any letter case), or with anything
// when the list is empty. Empty when the drag carries none.
QString fichierDepose(const QMimeData *donnees, const QStringList &extensions = {});

// Accepts a drag (entering, moving) or a drop that carries such a file, as a
// copy whatever the source proposes: accepting a move would let a file
// manager delete the file once dropped. False, the event left as it was, when
// it carries none or its source allows no copy.
bool accepterDepot(QDropEvent *event, const QStringList &extensions = {});

} // namespace bureau
