/*
 * Routes the path "-" to a pair of streams and other paths to calcfile's file functions, so that a
 * command reads and writes both the same way. The pair is held in two file-level pointers,
 * std::cin and std::cout at first, which a FluxStandards object replaces for its lifetime.
 */
#include "standard.h"

#include "calcfile/disque.h"
#include "calcfile/format.h"
#include "calcfile/raisons.h"

#include <algorithm>
#include <cerrno>
#include <iostream>

namespace calctext {

namespace {

std::istream *entreeStandard = &std::cin;
std::ostream *sortieStandard = &std::cout;

} // namespace

bool estStandard(std::string_view chemin) {
    return chemin == "-";
}

// The old pointers are saved before the body overwrites them. Nested objects must end in reverse
// order, or an outer pair would be restored too early.
FluxStandards::FluxStandards(std::istream &entree, std::ostream &sortie)
    : entreeAvant_(entreeStandard), sortieAvant_(sortieStandard) {
    entreeStandard = &entree;
    sortieStandard = &sortie;
}

FluxStandards::~FluxStandards() {
    entreeStandard = entreeAvant_;
    sortieStandard = sortieAvant_;
}

std::optional<std::string> lireChemin(const std::string &chemin, std::size_t limite,
                                      std::string *raison, std::uint64_t *taille) {
    if (!estStandard(chemin))
        return calcfile::lireFichier(chemin, limite, raison, taille);
    std::string octets;
    char tampon[65536];
    std::istream &entree = *entreeStandard;
    // Each read asks for no more than what remains: with a limit of 100000, 65536 bytes and then
    // 34464.
    while (octets.size() < limite && entree) {
        entree.read(tampon,
                    static_cast<std::streamsize>(std::min(sizeof tampon, limite - octets.size())));
        octets.append(tampon, static_cast<std::size_t>(entree.gcount()));
    }
    // Reaching the end of the input sets eofbit and failbit, which is normal here; only badbit
    // counts as a failure.
    if (entree.bad()) {
        if (raison)
            *raison = calcfile::raisonSysteme(errno != 0 ? errno : EIO);
        return std::nullopt;
    }
    if (taille)
        *taille = octets.size();
    return octets;
}

std::string ecrireChemin(const std::string &chemin, std::string_view octets) {
    if (!estStandard(chemin))
        return calcfile::ecrireFichier(chemin, octets);
    std::ostream &sortie = *sortieStandard;
    // Cleared so that a failure below is not explained by an older error.
    errno = 0;
    sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    // Without the flush, a failure on buffered bytes would show only after success had been
    // returned.
    sortie.flush();
    if (!sortie) {
        // The error state would otherwise make later writes to this stream fail.
        sortie.clear();
        return calcfile::raisonSysteme(errno != 0 ? errno : EIO);
    }
    return {};
}

// Reading standard input stops at a bound, so its full size is unknown and only the bound is
// quoted.
std::string tropVolumineux(const std::string &chemin, std::uint64_t taille, std::uint64_t borne) {
    if (estStandard(chemin))
        return "Entrée standard trop volumineuse : plus de " +
               calcfile::nombre(static_cast<std::size_t>(borne)) + " octets.";
    return calcfile::fichierTropVolumineux(chemin, taille, borne);
}

} // namespace calctext
