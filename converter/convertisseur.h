#pragma once
// Converting a TI-92 Plus text file into a Voyage 200 text file and back, on
// disk: checks, the overwrite question and the messages around the in-memory
// rewrite of calcfile/conversion.h.

#include "calcfile/conversion.h"
#include "dialogues.h"

#include <QString>

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace shuttle {

// What a conversion came to.
enum class Resultat {
    Converti, // the target was written
    Echec,    // refused or failed; a message said why, nothing was written
    Abandon   // the user would not overwrite the existing target
};

// The message and title that say a conversion succeeded and where the new
// file is.
QString messageReussite(const QString &source, const QString &cible);
inline const QString TitreReussite = QStringLiteral("Conversion terminée");

// The local time, for the date that a Voyage 200 file carries.
using Horloge = std::function<std::tm()>;
std::tm heureLocale();

class Convertisseur {
public:
    explicit Convertisseur(Dialogues &dialogues, Horloge horloge = heureLocale)
        : dialogues_(dialogues), horloge_(std::move(horloge)) {}

    // Paths are in the form of chemins.h: a name that is not valid UTF-8 is
    // reached too.
    // TI-92 Plus file at `source` to a Voyage 200 file at `cible`.
    Resultat convertirV200(const QString &source, const QString &cible);
    // Voyage 200 file at `source` to a TI-92 Plus file at `cible`.
    Resultat convertirTI92(const QString &source, const QString &cible);

private:
    using Reecriture = std::function<std::optional<std::string>(std::string_view)>;
    Resultat convertir(const QString &source, const QString &cible, calcfile::ModeleSource modele,
                       const Reecriture &reecrire);

    Dialogues &dialogues_;
    Horloge horloge_;
};

} // namespace shuttle
