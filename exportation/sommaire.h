#pragma once
// The outline of a PDF file (the reader's side panel of bookmarks), added to
// a file that QPdfWriter made: an incremental update appended to it, which
// leaves the file's own bytes as they are and adds the outline's entries, a
// new catalogue that points to them, and the cross-reference of the update.

#include <QByteArray>
#include <QString>

#include <vector>

namespace exportation {

struct EntreeSommaire {
    QString titre;
    int page = 0; // 0-based
    double y = 0; // points from the page's top edge
};

// The file with its outline; the file unchanged when there is no entry, or
// when its structure is not the one expected (then it has no outline).
QByteArray ajouterSommaire(const QByteArray &pdf, const std::vector<EntreeSommaire> &entrees);

} // namespace exportation
