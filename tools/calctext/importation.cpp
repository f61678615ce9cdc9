/*
 * Cuts a text too long for one calculator variable into numbered parts, each in its own file, with
 * a group file of them all on request. decouper settles the options and the base name, reads the
 * input, lets calcfile cut it, makes the files in memory and writes them last. A build without
 * AVEC_IMPORTATION also takes from here versions of importer and verifier that only refuse.
 */
#include "importation.h"

#include "calcfile/decoupage.h"
#include "calcfile/groupe.h"
#include "charset/display.h"
#include "entrees.h"
#include "calcfile/disque.h"

#include <charconv>
#include <filesystem>

namespace calctext {

const char *const UsageImportation =
    "        calctext importer [--modele 89|92p|92|v200] [--dossier DOSSIER]\n"
    "                          [--variable VARIABLE] ENTRÉE.md|.html SORTIE\n"
    "        calctext verifier [--modele 89|92p|92|v200] FICHIER\n"
    "        calctext decouper [--taille N] [--modele 89|92p|92] [--groupe] ENTRÉE NOM\n";

const char *const AideImportation =
    "importer  écrit le texte Markdown (.md, .markdown) ou HTML (.html, .htm) ENTRÉE avec\n"
    "          les balises de la calculatrice : fichier de calculatrice du modèle de\n"
    "          l'extension de SORTIE (.89t, .9xt, .92t, .v2t) ou de --modele, ou texte\n"
    "          brut UTF-8 pour .txt. Les caractères sans code deviennent « ? ».\n"
    "verifier  liste ce que l'écran du modèle (TI-89 : 26 colonnes, TI-92 : 40) ne\n"
    "          montrera pas comme écrit : lignes coupées, balises de style laissées\n"
    "          ouvertes, signets sans titre, taille au-delà du fichier (65 531 octets)\n"
    "          ou du câble (65 525), caractères que l'écran ne montre pas.\n"
    "          Code de sortie 1 quand il y a quelque chose à signaler.\n"
    "decouper  coupe un texte trop long pour une variable en parties NOM1, NOM2...\n"
    "          (avant les lignes de signet, sinon en fin de ligne), chacune d'au plus\n"
    "          65 525 octets ou de --taille N, écrites à côté de NOM ; --groupe écrit\n"
    "          aussi le fichier de groupe NOM.89g, .9xg ou .92g.\n";

namespace {

// A group's extension depends on the type alone, so it is settled first. v200 comes before the
// switch because the switch sees only the type and could not tell it apart; a type not named there
// falls to 92t.
std::string extensionDe(const Modele &modele, bool groupe) {
    if (groupe)
        return std::string(calcfile::extensionGroupe(modele.type));
    if (modele.v200)
        return "v2t";
    switch (modele.type) {
    case calcfile::TypeFichier::TI89:
        return "89t";
    case calcfile::TypeFichier::TI92Plus:
        return "9xt";
    default:
        return "92t";
    }
}

} // namespace

int decouper(const std::vector<std::string> &args, std::ostream &sortie, std::ostream &erreurs) {
    Arguments lus;
    if (std::string raison = lireArguments(args, {"--taille", "--modele"}, {"--groupe"}, lus);
        !raison.empty())
        return erreurUsage(erreurs, raison);
    if (lus.fichiers.size() != 2)
        return erreurUsage(erreurs, "decouper attend un fichier d'entrée et un nom");
    // Without --taille, a part may be as long as the link carries.
    std::size_t taille = calcfile::MaxTexteLien;
    if (auto it = lus.options.find("--taille"); it != lus.options.end()) {
        const std::string &v = it->second;
        // from_chars takes no sign or leading space and reports overflow. Comparing fin with the
        // end refuses trailing characters: 500k stops at the k. 0 is refused as well, as such a
        // part could hold nothing.
        const auto [fin, erreur] = std::from_chars(v.data(), v.data() + v.size(), taille);
        if (erreur != std::errc() || fin != v.data() + v.size() || taille == 0 ||
            taille > calcfile::MaxTexteLien)
            return erreurUsage(erreurs, "--taille attend un nombre d'octets de 1 à " +
                                            calcfile::nombre(calcfile::MaxTexteLien) + " : " + v);
    }
    std::optional<Modele> modele;
    if (auto it = lus.options.find("--modele"); it != lus.options.end()) {
        modele = modeleParNom(it->second);
        if (!modele || modele->v200)
            return erreurUsage(erreurs, "--modele attend 89, 92p ou 92 : " + it->second);
    }
    const bool groupe = lus.options.count("--groupe") > 0;

    const std::filesystem::path nom(lus.fichiers[1]);
    // The name exists twice: in UTF-8 for the group's file name, in calculator codes for the
    // variables. With out/LIVRE it is LIVRE, and the files go to out. A path ending in a slash
    // leaves an empty name, refused below.
    const std::string radicalUtf8 = nom.filename().string();
    std::optional<std::string> radical = charset::depuisUtf8(radicalUtf8);
    if (!radical || radical->empty())
        return erreurUsage(erreurs, "le nom des parties doit finir par un nom de variable : " +
                                        lus.fichiers[1]);

    std::string raison;
    std::optional<Entree> entree = lireEntree(lus.fichiers[0], erreurs, raison);
    if (!entree)
        return refuser(erreurs, raison);
    // The input's own model serves when none was asked, then the TI-89. Only this path can bring
    // in a v200, since --modele refuses it.
    if (!modele)
        modele = entree->modele.value_or(Modele{calcfile::TypeFichier::TI89});
    if (modele->v200)
        modele->v200 = false; // parts of a Voyage 200 file: TI-92 Plus files, as the group

    calcfile::Decoupage d = calcfile::decouper(entree->texte, *radical, taille);
    if (!d.ok())
        return refuser(erreurs, d.erreur + " (" + lus.fichiers[0] + ")");

    // Every file is made before any is written.
    std::vector<std::pair<std::filesystem::path, std::string>> fichiers;
    std::vector<calcfile::VariableTexte> textes;
    for (calcfile::Partie &partie : d.parties) {
        std::optional<std::string> octets =
            fichierCalculatrice(*modele, entree->dossier, partie.variable, partie.texte, raison);
        if (!octets)
            return refuser(erreurs, raison);
        fichiers.emplace_back(nom.parent_path() / (charset::versUtf8(partie.variable) + "." +
                                                   extensionDe(*modele, false)),
                              std::move(*octets));
        // The text is moved only now that the part's own file is made from it; textes serves the
        // group below.
        textes.push_back({entree->dossier, partie.variable, std::move(partie.texte)});
    }
    if (groupe) {
        // The group holds the same parts in the same order, under the same folder as their own
        // files.
        calcfile::Ecriture e = calcfile::ecrireGroupe(modele->type, textes);
        if (!e.ok())
            return refuser(erreurs, e.erreur);
        fichiers.emplace_back(nom.parent_path() / (radicalUtf8 + "." + extensionDe(*modele, true)),
                              std::move(e.octets));
    }
    // A failure stops the loop: the paths already printed are the files that were written.
    for (const auto &[chemin, octets] : fichiers) {
        if (std::string r = calcfile::ecrireFichier(chemin, octets); !r.empty())
            return refuser(erreurs, "Erreur lors de l'écriture du fichier : " + chemin.string() +
                                        " (" + r + ")");
        sortie << chemin.string() << '\n';
    }
    return 0;
}

#ifndef AVEC_IMPORTATION
// importer.cpp defines the same two functions, so a build takes that file exactly when it sets
// AVEC_IMPORTATION. Otherwise the linker finds each function twice, or not at all. These versions
// give a usage error whatever the arguments.
int importer(const std::vector<std::string> &, std::ostream &, std::ostream &erreurs) {
    return erreurUsage(erreurs,
                       "importer n'est pas disponible dans cette construction (sans QtGui)");
}

int verifier(const std::vector<std::string> &, std::ostream &, std::ostream &erreurs) {
    return erreurUsage(erreurs,
                       "verifier n'est pas disponible dans cette construction (sans QtGui)");
}
#endif

} // namespace calctext
