#pragma once
// The open document's record: type, file, caption title, the two calculator
// names, and the form a plain text is written in. Copied and
// put back whole by the commands that can fail half-way.

#include "calcfile/empreinte.h"
#include "calcfile/format.h"
#include "calcfile/names.h"
#include "calcfile/textebrut.h"

#include <QString>

namespace quillet {

struct FichierCourant {
    calcfile::TypeFichier typeFichier = calcfile::TypeFichier::TI89;
    QString chemin; // full path (editor/document/chemins.h); empty without a file
    QString titre = QStringLiteral("Sans titre"); // file name without its folder
    QString nomVariable = QString(QLatin1StringView(calcfile::VariableParDefaut.data(),
                                                    qsizetype(calcfile::VariableParDefaut.size())));
    QString nomDossier = QString(QLatin1StringView(calcfile::DossierParDefaut.data(),
                                                   qsizetype(calcfile::DossierParDefaut.size())));
    // A plain text is written back in the form it was read in; any other
    // document as this platform writes plain text, in UTF-8.
    calcfile::FormeTexte forme = calcfile::FormeTexte::Utf8;
    // And with the line ends it had; any other document with this
    // platform's.
    calcfile::FinDeLigne fins = calcfile::FinDeLigne::Lf;
    // The file as it was read or last written, to tell a change made by
    // another program.
    calcfile::Empreinte empreinte{};

    bool operator==(const FichierCourant &) const = default;
};

} // namespace quillet
