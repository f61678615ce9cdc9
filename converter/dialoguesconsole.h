#pragma once
// The modal boxes on a terminal, for the command line without a display:
// messages go to the error stream, the Yes/No question reads one line.

#include "dialogues.h"

#include <iosfwd>

namespace shuttle {

class DialoguesConsole : public Dialogues {
public:
    // `terminal`: the answers are typed on a terminal, which shows them
    // already; otherwise each answer read is repeated after its question.
    DialoguesConsole(std::istream &entree, std::ostream &erreurs, bool terminal)
        : entree_(entree), erreurs_(erreurs), terminal_(terminal) {}

    void message(const QString &texte, Icone icone, const QString &titre) override;
    // "o", "oui", "y" or "yes" in any letter case answer Oui; anything else,
    // an empty line or the end of the input answer Non.
    Reponse questionOuiNon(const QString &texte) override;
    // No file dialogs on a terminal: always cancelled.
    ChoixFichier ouvrirFichier(const DemandeFichier &demande) override;
    ChoixFichier enregistrerFichier(const DemandeFichier &demande) override;

private:
    std::istream &entree_;
    std::ostream &erreurs_;
    bool terminal_;
};

} // namespace shuttle
