#pragma once
// The export of a text in parts, without a window: the calculator types it
// is offered in, the files that the chosen name makes (calcfile's plan, the
// same as the command line's), which of them exist already, and the writing
// of all of them or none. The window asks; this says and writes.

#include "calcfile/format.h"
#include "calcfile/planparties.h"

#include <QString>
#include <QStringList>

#include <string>

namespace quillet {

// The save dialog's filters, one for each calculator type: TI-89, TI-92 Plus,
// TI-92, Voyage 200.
const QStringList &filtresParties();

// The filter of the document's own type (a plain text: the TI-89's).
int filtreParties(calcfile::TypeFichier typeDocument);

// The type of the parts for the chosen path: its extension's, else the
// selected filter's.
calcfile::TypeFichier typeParties(const QString &chemin, int filtre);

// The files of `texte` (calculator codes) in parts of `type`, beside
// `chemin` and named after its name without extension, the calculator
// folder `dossier` (as the name box holds it); the group too on request.
calcfile::PlanParties planParties(const std::string &texte, const QString &dossier,
                                  const QString &chemin, calcfile::TypeFichier type, bool groupe);

// The names (without folder) of the plan's files, and of those that exist.
QStringList nomsFichiers(const calcfile::PlanParties &plan);
QStringList nomsRemplaces(const calcfile::PlanParties &plan);

// Why the plan cannot be written, checked before anything is: a target
// refused, or the document's own file `cheminDocument`, named in the
// sentence "Erreur lors de l'écriture du fichier : X (raison)."; empty when
// it can.
QString refusParties(const calcfile::PlanParties &plan, const QString &cheminDocument);

// Writes every file of the plan, or none: empty on success, else the
// sentence of the refusal or the failure, saying that nothing was written.
QString ecrireParties(const calcfile::PlanParties &plan, const QString &cheminDocument);

} // namespace quillet
