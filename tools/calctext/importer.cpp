/*
 * Turns a Markdown or HTML text into a calculator file or plain text, and lists what a calculator
 * screen will not show as written. importer decides the output's form from its extension and
 * --modele, checks the names, then reads the input and writes the result. verifier reads its input
 * through the same lireEntree and hands the text to the verification library. Both stop at the
 * first usage error or refusal.
 */
#include "importation.h"

#include "calcfile/decoupage.h"
#include "calcfile/disque.h"
#include "calcfile/names.h"
#include "calcfile/raisons.h"
#include "calcfile/textebrut.h"
#include "charset/display.h"
#include "entrees.h"
#include "importation/correspondance.h"
#include "standard.h"
#include "verification/verification.h"

#include <algorithm>
#include <cctype>

namespace calctext {

namespace {

// A name given on the command line as calculator codes; nothing, with the
// complaint, when the name rule refuses it.
std::optional<std::string> nomCalculatrice(const std::string &utf8, bool variable,
                                           std::string &plainte) {
    std::optional<std::string> codes = charset::depuisUtf8(utf8);
    // A name that cannot be put in calculator codes never reaches verifNom and gets its own
    // verdict here; an empty verdict means the name is accepted.
    const std::string verdict = codes ? calcfile::verifNom(*codes) : "Un caractère";
    if (!verdict.empty()) {
        std::string affiche = utf8;
        // Line ends become spaces, so that the quoted name keeps the complaint on one line.
        std::replace_if(
            affiche.begin(), affiche.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        plainte = calcfile::phraseNom(verdict, variable) + " : « " + affiche + " »";
        return std::nullopt;
    }
    return codes;
}

bool estTexteBrut(const std::string &chemin) {
    // The extension is lowered first, so NOTES.TXT counts too. The lambda takes an unsigned char
    // because tolower is undefined for negative values other than EOF.
    std::string extension = calcfile::extension(chemin);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "txt";
}

} // namespace

int importer(const std::vector<std::string> &args, std::ostream &, std::ostream &erreurs) {
    Arguments lus;
    if (std::string raison = lireArguments(args, {"--modele", "--dossier", "--variable"}, {}, lus);
        !raison.empty())
        return erreurUsage(erreurs, raison);
    if (lus.fichiers.size() != 2)
        return erreurUsage(erreurs, "importer attend un fichier d'entrée et un fichier de sortie");
    const std::string &entree = lus.fichiers[0];
    const std::string &sortie = lus.fichiers[1];
    if (!importation::formatParExtension(entree))
        return erreurUsage(erreurs,
                           "le fichier d'entrée doit finir par .md, .markdown, .html ou .htm : " +
                               entree);

    // Empty when the extension names no model, which leaves plain text or --modele to settle the
    // form.
    std::optional<Modele> modele = modeleParExtension(sortie);
    // Standard output takes plain text, or the file of the model asked for.
    const bool texteBrut = !modele && (estTexteBrut(sortie) ||
                                       (estStandard(sortie) && !lus.options.count("--modele")));
    if (auto it = lus.options.find("--modele"); it != lus.options.end()) {
        const std::optional<Modele> demande = modeleParNom(it->second);
        if (!demande)
            return erreurUsage(erreurs, "--modele attend 89, 92p, 92 ou v200 : " + it->second);
        // An extension and a --modele that disagree are refused rather than ranked: --modele 89
        // with a .92t output stops here.
        if (modele && *modele != *demande)
            return erreurUsage(erreurs, "--modele " + it->second +
                                            " ne correspond pas à l'extension de " + sortie);
        // A .txt output stays plain text whatever model was asked.
        if (!texteBrut)
            modele = demande;
    }
    if (!modele && !texteBrut)
        return erreurUsage(erreurs, "le fichier de sortie doit finir par .89t, .9xt, .92t, .v2t "
                                    "ou .txt, ou --modele doit le dire : " +
                                        sortie);

    std::string plainte;
    // Both names are checked even for plain text, which does not use them, so a bad --dossier or
    // --variable is refused in either case.
    std::optional<std::string> dossier =
        nomCalculatrice(lus.options.count("--dossier") ? lus.options["--dossier"]
                                                       : std::string(calcfile::DossierParDefaut),
                        false, plainte);
    if (!dossier)
        return refuser(erreurs, plainte);
    std::optional<std::string> variable =
        nomCalculatrice(lus.options.count("--variable") ? lus.options["--variable"]
                                                        : std::string(calcfile::VariableParDefaut),
                        true, plainte);
    if (!variable)
        return refuser(erreurs, plainte);

    // Writing over the input, through a link or a hard link, would lose it.
    if (!estStandard(sortie) && calcfile::memeFichier(entree, sortie))
        return refuser(erreurs, "L'entrée et la sortie sont le même fichier : " +
                                    calcfile::cheminLisible(sortie));

    std::string raison;
    std::optional<Entree> texte = lireEntree(entree, erreurs, raison);
    if (!texte)
        return refuser(erreurs, raison);

    std::string octets;
    if (texteBrut) {
        // Too long is only a warning here: the plain text is still written, and the command
        // succeeds if the write does.
        if (!calcfile::tientDansFichier(texte->texte))
            erreurs << "calctext : le texte dépasse ce qu'un fichier de calculatrice contient ("
                    << calcfile::nombre(calcfile::MaxTexteEcrit)
                    << " octets) : calctext decouper le coupe en parties\n";
        octets = calcfile::ecrireTexteBrut(texte->texte, calcfile::FormeTexte::Utf8);
    } else {
        // modele is set at this point: without one, the check above let only plain text through.
        std::optional<std::string> fichier =
            fichierCalculatrice(*modele, *dossier, *variable, texte->texte, raison);
        if (!fichier)
            return refuser(erreurs, raison + " calctext decouper le coupe en parties.");
        octets = std::move(*fichier);
    }
    // The only write comes after the checks, so a refusal above leaves the output untouched.
    if (std::string r = ecrireChemin(sortie, octets); !r.empty())
        return refuser(erreurs,
                       calcfile::erreurFichier(calcfile::OperationFichier::Ecriture, sortie, r));
    return 0;
}

int verifier(const std::vector<std::string> &args, std::ostream &sortie, std::ostream &erreurs) {
    Arguments lus;
    if (std::string raison = lireArguments(args, {"--modele"}, {}, lus); !raison.empty())
        return erreurUsage(erreurs, raison);
    if (lus.fichiers.size() != 1)
        return erreurUsage(erreurs, "verifier attend un fichier");
    std::optional<Modele> modele;
    if (auto it = lus.options.find("--modele"); it != lus.options.end()) {
        modele = modeleParNom(it->second);
        if (!modele)
            return erreurUsage(erreurs, "--modele attend 89, 92p, 92 ou v200 : " + it->second);
    }
    std::string raison;
    std::optional<Entree> entree = lireEntree(lus.fichiers[0], erreurs, raison);
    if (!entree)
        return refuser(erreurs, raison);
    // Without --modele, the input's own model is taken, then the TI-89.
    if (!modele)
        modele = entree->modele.value_or(Modele{calcfile::TypeFichier::TI89});
    // Only the screen matters to the check: a model that ecran89 turns down is checked as a TI-92,
    // so models sharing a screen get the same remarks.
    const std::vector<verification::Remarque> remarques = verification::verifier(
        entree->texte, ecran89(*modele) ? apercu::Modele::TI89 : apercu::Modele::TI92);
    // The remarks are the result asked for, so they go to sortie and not to the error stream. The
    // status is 0 with none and 1 with some, which lets a script test it.
    for (const verification::Remarque &r : remarques)
        sortie << verification::libelle(r) << '\n';
    if (remarques.empty()) {
        sortie << "Rien à signaler.\n";
        return 0;
    }
    return 1;
}

} // namespace calctext
