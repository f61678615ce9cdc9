#include "calcfile/lot.h"

#include "calcfile/disque.h"
#include "calcfile/preparation.h"
#include "calcfile/raisons.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace calcfile {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view EstUneEntree = "C'est le fichier d'où vient le texte";
constexpr std::string_view MemeCible = "Un autre fichier de l'écriture est le même fichier";

bool existe(const fs::path &chemin) {
    struct stat info;
    return ::stat(chemin.c_str(), &info) == 0;
}

// The path of a target once its links are followed, for comparisons of
// files that do not exist yet.
fs::path reel(const fs::path &chemin) {
    std::error_code erreur;
    fs::path p = fs::weakly_canonical(fs::absolute(chemin, erreur), erreur);
    return erreur ? chemin.lexically_normal() : p;
}

// A file put in place, and how to take it back.
struct Place {
    Preparation preparation;
    fs::path ancien; // the replaced file kept under another name; empty for a new file
};

// Keeps the file `cible` under a new name beside it: a hard link (no room
// needed), else a copy. "" or the reason.
std::string garder(const fs::path &cible, fs::path &garde) {
    for (int essai = 0; essai < 100; ++essai) {
        const fs::path nom =
            cible.parent_path() / ("." + cible.filename().string() + ".ancien" +
                                   std::to_string(::getpid()) + "-" + std::to_string(essai));
        if (::link(cible.c_str(), nom.c_str()) == 0) {
            garde = nom;
            return {};
        }
        if (errno == EEXIST)
            continue;
        // No hard links here: a whole copy, through the safe writer's step.
        std::string raison;
        const std::optional<std::string> octets = lireFichier(cible, SIZE_MAX, &raison);
        if (!octets)
            return raison;
        Preparation copie = preparer(cible, *octets);
        if (!copie.raison.empty())
            return copie.raison;
        garde = copie.temporaire;
        return {};
    }
    return raisonSysteme(EEXIST);
}

void oter(const fs::path &chemin) {
    if (!chemin.empty())
        ::unlink(chemin.c_str());
}

} // namespace

RefusLot verifierLot(const std::vector<FichierAEcrire> &fichiers,
                     const std::vector<fs::path> &entrees) {
    std::vector<fs::path> vus;
    for (std::size_t i = 0; i < fichiers.size(); ++i) {
        const fs::path &chemin = fichiers[i].chemin;
        if (std::string raison = cibleRefusee(chemin); !raison.empty())
            return {chemin, raison};
        for (const fs::path &entree : entrees) {
            if (memeFichier(chemin, entree) || reel(chemin) == reel(entree))
                return {chemin, std::string(EstUneEntree)};
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (memeFichier(chemin, fichiers[j].chemin) || reel(chemin) == vus[j])
                return {chemin, std::string(MemeCible)};
        }
        vus.push_back(reel(chemin));
    }
    return {};
}

std::vector<fs::path> fichiersRemplaces(const std::vector<FichierAEcrire> &fichiers) {
    std::vector<fs::path> remplaces;
    for (const FichierAEcrire &f : fichiers) {
        if (existe(f.chemin))
            remplaces.push_back(f.chemin);
    }
    return remplaces;
}

RefusLot ecrireLot(const std::vector<FichierAEcrire> &fichiers,
                   const std::vector<fs::path> &entrees) {
    if (RefusLot refus = verifierLot(fichiers, entrees); !refus.ok())
        return refus;

    // Every new content beside its target, and a copy of every file replaced.
    std::vector<Place> places;
    auto toutOter = [&] {
        for (const Place &p : places) {
            oter(p.preparation.temporaire);
            oter(p.ancien);
        }
    };
    for (const FichierAEcrire &f : fichiers) {
        Place place{preparer(f.chemin, f.octets), {}};
        if (!place.preparation.raison.empty()) {
            toutOter();
            return {f.chemin, place.preparation.raison};
        }
        places.push_back(place);
        if (place.preparation.existe) {
            if (std::string raison = garder(place.preparation.cible, places.back().ancien);
                !raison.empty()) {
                toutOter();
                return {f.chemin, raison};
            }
        }
    }

    // Into place; on a failure, back as they were.
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Preparation &p = places[i].preparation;
        if (::rename(p.temporaire.c_str(), p.cible.c_str()) == 0) {
            places[i].preparation.temporaire.clear();
            continue;
        }
        const std::string raison = raisonSysteme(errno);
        for (std::size_t j = i; j-- > 0;) {
            const Place &fait = places[j];
            if (fait.ancien.empty())
                oter(fait.preparation.cible);
            else if (::rename(fait.ancien.c_str(), fait.preparation.cible.c_str()) == 0)
                places[j].ancien.clear();
        }
        toutOter();
        for (const Place &p : places)
            synchroniserDossier(p.preparation.cible);
        return {fichiers[i].chemin, raison};
    }
    for (const Place &p : places) {
        oter(p.ancien);
        synchroniserDossier(p.preparation.cible);
    }
    return {};
}

} // namespace calcfile
