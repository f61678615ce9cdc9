#pragma once
// What a drag and drop carries for the editor: a file to open, as a file
// manager offers it (a local URL), or else text for the text area.

#include <QString>

class QMimeData;

// The first local file (not a folder) among the dragged URLs; empty when the
// drag carries none.
QString fichierDepose(const QMimeData *donnees);
