/*
 * Turns one long text into a list of named file contents, in memory only. The text is cut by
 * decouper, each part becomes a file through ecrireTI, and the same parts, kept aside in order,
 * feed ecrireGroupe when a group is asked for. The first refusal ends the work with its reason in
 * the plan.
 */
#include "calcfile/planparties.h"

#include "calcfile/codec.h"
#include "calcfile/groupe.h"
#include "charset/display.h"

namespace calcfile {

TypeFichier typeGroupe(TypeFichier type) {
    return type == TypeFichier::V200 ? TypeFichier::TI92Plus : type;
}

PlanParties planifierParties(const DemandeParties &demande) {
    PlanParties plan;
    if (!estCalculatrice(demande.type)) {
        plan.erreur = "Type de fichier de calculatrice inconnu.";
        return plan;
    }
    const std::string stem = demande.radical.filename().string();
    // A stem with no calculator form becomes an empty name here, and decouper decides what to
    // answer.
    const std::string radical = charset::depuisUtf8(stem).value_or(std::string());
    Decoupage d = decouper(demande.texte, radical, demande.taille);
    if (!d.ok()) {
        plan.erreur = d.erreur;
        return plan;
    }
    plan.parties = d.parties.size();
    const std::filesystem::path dossier = demande.radical.parent_path();
    std::vector<VariableTexte> textes;
    for (Partie &partie : d.parties) {
        // The part is emptied by these moves, so what follows reads `textes.back()` instead.
        textes.push_back({demande.dossier, std::move(partie.variable), std::move(partie.texte)});
        Ecriture e = ecrireTI(demande.type, textes.back());
        if (!e.ok()) {
            plan.erreur = e.erreur;
            return plan;
        }
        plan.fichiers.push_back({dossier / (charset::versUtf8(textes.back().variable) + "." +
                                            std::string(extensionType(demande.type))),
                                 std::move(e.octets)});
    }
    if (demande.groupe) {
        const TypeFichier type = typeGroupe(demande.type);
        Ecriture e = ecrireGroupe(type, textes);
        if (!e.ok()) {
            plan.erreur = e.erreur;
            return plan;
        }
        // Named after the stem as given, not its converted form: "/x/cours" for a TI89 gives
        // "/x/cours.89g".
        plan.fichiers.push_back(
            {dossier / (stem + "." + std::string(extensionGroupe(type))), std::move(e.octets)});
    }
    return plan;
}

} // namespace calcfile
