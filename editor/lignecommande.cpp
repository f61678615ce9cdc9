/*
 * Answers the options that only print to a stream, and finds where the file path starts among the
 * arguments otherwise.
 */
#include "editor/lignecommande.h"

#include <string_view>

#ifndef QUILLET_VERSION
#error "QUILLET_VERSION comes from the build"
#endif

namespace quillet {

const char *const TexteAide =
    "Utilisation : quillet [FICHIER]\n"
    "Éditeur de textes mis en forme pour les calculatrices TI-89, TI-92, TI-92 Plus\n"
    "et Voyage 200 (visionneuse Pagelume).\n"
    "\n"
    "  FICHIER      le fichier à ouvrir (.89t, .9xt, .92t, .v2t ou texte brut) ;\n"
    "               tout le texte qui suit le nom du programme en est le chemin,\n"
    "               espaces comprises ; sans FICHIER, un texte vide\n"
    "  -h, --help   affiche cette aide\n"
    "  --version    affiche la version\n"
    "  --           ce qui suit est le fichier, même s'il commence par « - »\n";

QString texteVersionLigne() {
    return QStringLiteral("Quillet ") + QStringLiteral(QUILLET_VERSION);
}

std::optional<int> repondreOption(const QStringList &arguments, std::ostream &sortie) {
    // An option counts only when alone: `--help notes.txt` gives nullopt, and the caller takes it
    // all as a path.
    if (arguments.size() != 1)
        return std::nullopt;
    const QString &option = arguments.constFirst();
    if (option == QLatin1String("-h") || option == QLatin1String("--help")) {
        sortie << TexteAide << std::flush;
        // The flush comes before this test, so a write error delayed by buffering still gives 1.
        return sortie ? 0 : 1;
    }
    if (option == QLatin1String("--version")) {
        sortie << texteVersionLigne().toStdString() << '\n' << std::flush;
        return sortie ? 0 : 1;
    }
    return std::nullopt;
}

int debutChemin(int argc, const char *const *argv) {
    // `quillet -- -h` gives 2, so the path is `-h`. Testing argc first keeps a null argv[1] out of
    // the string_view.
    return argc > 1 && std::string_view(argv[1]) == "--" ? 2 : 1;
}

} // namespace quillet
