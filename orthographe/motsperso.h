#pragma once
// The personal word list: words the user added to the dictionary, one per
// line in UTF-8, in a file beside the settings.

#include <QSet>
#include <QString>

namespace orthographe {

// The list's file in the folder of the settings file `fichierReglages`.
QString cheminMotsPersonnels(const QString &fichierReglages);

// The words of the file: each non-empty line, spaces around it removed. A
// missing or unreadable file is an empty list.
QSet<QString> lireMotsPersonnels(const QString &chemin);

// Writes the words, sorted, as a whole new file moved into place (the old
// list stays whole on failure); creates the folder when needed. Empty on
// success, else the reason in French.
QString ecrireMotsPersonnels(const QString &chemin, const QSet<QString> &mots);

} // namespace orthographe
