/*
 * Turns one input text into a set of calculator files that share a base name. Data goes from the
 * parsed options and the input read by lireEntree into a single plan, and the disk is written only
 * when ecrireLot takes that plan. Each failure returns at once, with status 2 for a bad command
 * line and 1 for a refused input, plan or write.
 */
#include "importation.h"

#include "calcfile/lot.h"
#include "calcfile/planparties.h"
#include "calcfile/raisons.h"
#include "charset/display.h"
#include "entrees.h"

#include <charconv>
#include <filesystem>

namespace calctext {

int decouper(const std::vector<std::string> &args, std::ostream &sortie, std::ostream &erreurs) {
    Arguments lus;
    if (std::string raison = lireArguments(args, {"--taille", "--modele"}, {"--groupe"}, lus);
        !raison.empty())
        return erreurUsage(erreurs, raison);
    if (lus.fichiers.size() != 2)
        return erreurUsage(erreurs, "decouper attend un fichier d'entrée et un nom");
    // Without --taille, the size is the largest one the option accepts.
    std::size_t taille = calcfile::MaxTexteLien;
    if (auto it = lus.options.find("--taille"); it != lus.options.end()) {
        const std::string &v = it->second;
        // The end pointer must reach the end of the value, so "500x" is refused though 500 parses;
        // an empty, negative or overflowing value fails through the error code.
        const auto [fin, erreur] = std::from_chars(v.data(), v.data() + v.size(), taille);
        if (erreur != std::errc() || fin != v.data() + v.size() || taille == 0 ||
            taille > calcfile::MaxTexteLien)
            return erreurUsage(erreurs, "--taille attend un nombre d'octets de 1 à " +
                                            calcfile::nombre(calcfile::MaxTexteLien) + " : " + v);
    }
    std::optional<Modele> modele;
    if (auto it = lus.options.find("--modele"); it != lus.options.end()) {
        modele = modeleParNom(it->second);
        if (!modele)
            return erreurUsage(erreurs, "--modele attend 89, 92p, 92 ou v200 : " + it->second);
    }
    const bool groupe = lus.options.count("--groupe") > 0;

    const std::filesystem::path nom(lus.fichiers[1]);
    const std::string radicalUtf8 = nom.filename().string();
    // Only the last path component must convert to the calculator's charset: "sortie/livre" tests
    // "livre", while "sortie/" has an empty last component and is refused. The plan still receives
    // the whole path.
    std::optional<std::string> radical = charset::depuisUtf8(radicalUtf8);
    if (!radical || radical->empty())
        return erreurUsage(erreurs, "le nom des parties doit finir par un nom de variable : " +
                                        lus.fichiers[1]);

    std::string raison;
    std::optional<Entree> entree = lireEntree(lus.fichiers[0], erreurs, raison);
    if (!entree)
        return refuser(erreurs, raison);
    // An explicit --modele wins, then the model of a calculator input, then the TI-89.
    if (!modele)
        modele = entree->modele.value_or(Modele{calcfile::TypeFichier::TI89});

    // Every file is made, and every target checked, before any is written;
    // then all are written, or none.
    const calcfile::PlanParties plan = calcfile::planifierParties(
        {.texte = entree->texte,
         .dossier = entree->dossier,
         .radical = nom,
         .type = modele->v200 ? calcfile::TypeFichier::V200 : modele->type,
         .groupe = groupe,
         .taille = taille});
    if (!plan.ok())
        return refuser(erreurs, plan.erreur + " (" + lus.fichiers[0] + ")");
    const calcfile::RefusLot refus =
        calcfile::ecrireLot(plan.fichiers, {std::filesystem::path(lus.fichiers[0])});
    if (!refus.ok())
        return refuser(erreurs, calcfile::erreurFichier(
                                    calcfile::OperationFichier::Ecriture,
                                    calcfile::cheminLisible(refus.chemin.string()), refus.raison) +
                                    ". Aucun fichier n'a été écrit.");
    // Reached only once the whole batch is written, so a refused run lists no path.
    for (const calcfile::FichierAEcrire &f : plan.fichiers)
        sortie << f.chemin.string() << '\n';
    return 0;
}

} // namespace calctext
