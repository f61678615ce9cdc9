#pragma once
// Character references of HTML ("&eacute;", "&#233;", "&#xE9;"): the named
// ones of Latin-1, typography, arrows, mathematics and Greek.

#include <QString>
#include <QStringView>

namespace importation {

// Appends `texte` to `sortie` with its character references replaced; a
// reference that names nothing known is kept as it is written.
void ajouterDecode(QString &sortie, QStringView texte);

// The reference that `apresEt` starts with (the text just after an "&"):
// appends its character to `sortie` and returns the length it takes, or 0
// when there is none.
qsizetype lireReference(QStringView apresEt, QString &sortie);

} // namespace importation
