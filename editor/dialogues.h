#pragma once
// Every modal box of the editor goes through this interface: the program uses
// the Qt implementation, tests a scripted double. Messages and file dialogs
// are the ones every program has; the editor adds its questions, the input
// box, the colour dialog and the folder chooser.

#include "bureau/boites.h"

#include <QColor>
#include <QString>

#include <optional>

namespace quillet {

class Dialogues : public virtual bureau::Boites {
public:
    enum class Reponse { Oui, Non, Annuler, Ok };

    // Yes, No and Cancel; closing the box answers Annuler. Entrée presses
    // `parDefaut` (Oui, Non or Annuler): a question whose Oui throws the
    // user's text away makes the answer that keeps it the default.
    virtual Reponse questionOuiNonAnnuler(const QString &texte,
                                          Reponse parDefaut = Reponse::Oui) = 0;
    // A message over a list that may be long (one line a file, say): the
    // list scrolls inside a box that fits the screen. OK closes it.
    virtual void messageListe(const QString &texte, const QStringList &elements,
                              Icone icone = Icone::Aucune) = 0;
    // An input box with a proposed answer; an empty string when cancelled.
    virtual QString saisie(const QString &invite, const QString &proposition) = 0;

    // The colour dialog, opening on `initiale`; nothing when cancelled.
    virtual std::optional<QColor> choisirCouleur(const QColor &initiale) = 0;
    // A folder chooser over the file system, opening in `dossier`; an empty
    // path when cancelled.
    virtual QString choisirDossier(const QString &dossier) = 0;
};

} // namespace quillet
