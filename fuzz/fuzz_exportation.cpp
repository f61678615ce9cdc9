// Arbitrary calculator text (code 0 left out, lone CR and LF paired, as a
// document holds it) read as blocks and written as an HTML page: the reading
// ends, every block lies in the text and in order, and the page is one
// standalone document that names no resource.

#include "exportation/html.h"
#include "exportation/structure.h"
#include "verifier.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille) {
    std::string texte;
    texte.reserve(taille * 2);
    for (std::size_t i = 0; i < taille; ++i) {
        const char c = static_cast<char>(donnees[i]);
        if (c == '\0')
            continue;
        if (c == '\r' || c == '\n') {
            texte += "\r\n";
            continue;
        }
        texte += c;
    }
    const auto blocs = exportation::structure(texte);
    std::size_t precedente = 0;
    for (const auto &bloc : blocs) {
        VERIFIER(bloc.position <= texte.size());
        VERIFIER(bloc.position >= precedente);
        precedente = bloc.position;
    }
    const QString page = exportation::html(blocs, QStringLiteral("fuzz"));
    VERIFIER(page.startsWith(QStringLiteral("<!DOCTYPE html>"), Qt::CaseInsensitive));
    VERIFIER(!page.contains(QStringLiteral(" src="), Qt::CaseInsensitive));
    VERIFIER(!page.contains(QStringLiteral("<link"), Qt::CaseInsensitive));
    return 0;
}
