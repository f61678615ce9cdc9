#pragma once
// The open document's record: type, file, caption title, modified flag and
// the two calculator names. Copied and put back whole by the commands that can
// fail half-way.

#include "calcfile/format.h"

#include <QString>

struct FichierCourant {
    calcfile::TypeFichier typeFichier = calcfile::TypeFichier::TI89;
    QString chemin;                               // full path; empty without a file
    QString titre = QStringLiteral("Sans titre"); // file name without its folder
    bool modifie = false;
    QString nomVariable = QStringLiteral("untitled");
    QString nomDossier = QStringLiteral("main");

    bool operator==(const FichierCourant &) const = default;
};
