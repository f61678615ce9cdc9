/*
 * Reports character substitutions by how many entries they have: none says nothing, a few give a
 * single phrase to the callback, and more also open a message box with the full list.
 */
#include "editor/fenetre/commandes/annonceremplacements.h"

#include "bureau/boites.h"

#include <QLocale>

namespace quillet {

QString listeRemplacements(const charset::Substitutions &substitutions) {
    const std::size_t n = substitutions.total();
    QString texte =
        QLocale().toString(qulonglong(n)) + (n > 1 ? QStringLiteral(" caractères remplacés :")
                                                   : QStringLiteral(" caractère remplacé :"));
    for (const charset::Substitution &s : substitutions.liste())
        texte += QLatin1Char('\n') + QString::fromStdString(charset::ligne(s));
    return texte;
}

void annoncerRemplacements(const charset::Substitutions &substitutions,
                           const std::function<void(const QString &)> &annoncer,
                           bureau::Boites &boites) {
    if (substitutions.vide())
        return;
    // The limit counts entries, not replaced characters: one entry that replaced 50 characters
    // stays on the bar, while four entries of one character each open the message.
    if (substitutions.liste().size() <= MaxRemplacementsEnBarre) {
        annoncer(QString::fromStdString(charset::phrase(substitutions)));
        return;
    }
    annoncer(QString::fromStdString(charset::phrase(substitutions, 1)));
    boites.message(listeRemplacements(substitutions), bureau::Boites::Icone::Information);
}

} // namespace quillet
