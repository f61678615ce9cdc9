/*
 * Turns the converter's boxes into lines of text on the error stream, flushed at once so that a
 * question is visible before its answer is read from the input.
 */
#include "dialoguesconsole.h"

#include <istream>
#include <ostream>
#include <string>

namespace shuttle {

void DialoguesConsole::message(const QString &texte, Icone, const QString &titre) {
    const QString entete = titre.isEmpty() ? TitreProgramme : titre;
    erreurs_ << (entete + QStringLiteral(" : ") + texte).toStdString() << '\n' << std::flush;
}

Dialogues::Reponse DialoguesConsole::questionOuiNon(const QString &texte) {
    erreurs_ << (texte + QStringLiteral(" (o/n) ")).toStdString() << std::flush;
    std::string ligne;
    // With no line left to read, the question's own line is still ended, so that later output
    // starts on a fresh one.
    if (!std::getline(entree_, ligne)) {
        erreurs_ << '\n' << std::flush;
        return Reponse::Non;
    }
    if (!terminal_)
        erreurs_ << ligne << '\n' << std::flush;
    // Spaces around the word and its case don't count: " OUI " becomes "oui".
    const QString reponse = QString::fromStdString(ligne).trimmed().toLower();
    const bool oui = reponse == QStringLiteral("o") || reponse == QStringLiteral("oui") ||
                     reponse == QStringLiteral("y") || reponse == QStringLiteral("yes");
    return oui ? Reponse::Oui : Reponse::Non;
}

bureau::Boites::ChoixFichier DialoguesConsole::ouvrirFichier(const DemandeFichier &) {
    return {};
}

bureau::Boites::ChoixFichier DialoguesConsole::enregistrerFichier(const DemandeFichier &) {
    return {};
}

} // namespace shuttle
