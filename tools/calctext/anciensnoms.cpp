/*
 * Rewrites the old English names in a command line to the French ones, by exact match in two small
 * tables, so that the commands compare against French names alone.
 */
#include "anciensnoms.h"

#include <algorithm>
#include <array>
#include <utility>

namespace calctext {
namespace {

using Alias = std::pair<std::string_view, std::string_view>;

constexpr std::array<Alias, 3> Commandes = {{
    {"pack", "creer"},
    {"unpack", "extraire"},
    {"info", "decrire"},
}};

// A new alias of an option that takes a value needs its French name in OptionsAValeur too.
constexpr std::array<Alias, 4> Options = {{
    {"--bytes", "--octets"},
    {"--folder", "--dossier"},
    {"--name", "--variable"},
    {"--help", "--aide"},
}};

// The options whose next argument is their value, whatever the command.
constexpr std::array<std::string_view, 7> OptionsAValeur = {
    "--dossier", "--variable", "--modele", "--echelle", "--cable", "--port", "--taille"};

// Leaves the word untouched when the table lacks it.
template <std::size_t N> void renommer(std::string &mot, const std::array<Alias, N> &table) {
    const auto trouve = std::find_if(table.begin(), table.end(),
                                     [&](const Alias &alias) { return alias.first == mot; });
    if (trouve != table.end())
        mot = trouve->second;
}

} // namespace

const std::string_view AideAnciensNoms =
    "Anciens noms, toujours acceptés : pack (creer), unpack (extraire), info (decrire),\n"
    "--bytes (--octets), --folder (--dossier), --name (--variable), --help (--aide).\n";

std::vector<std::string> enFrancais(std::vector<std::string> arguments) {
    if (arguments.empty())
        return arguments;
    renommer(arguments[0], Commandes);
    // The first word may also be an option: "--help" becomes "--aide", which executer answers as a
    // command.
    renommer(arguments[0], Options);
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string &mot = arguments[i];
        if (mot == "--")
            break;
        // Renaming comes before the test below, so "--folder info" becomes "--dossier info" and
        // "info" is skipped as its value.
        renommer(mot, Options);
        if (std::find(OptionsAValeur.begin(), OptionsAValeur.end(), mot) != OptionsAValeur.end())
            ++i;
    }
    return arguments;
}

} // namespace calctext
