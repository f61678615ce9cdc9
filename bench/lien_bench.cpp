// The link to the calculator through the calculator double on the emulator
// link: sending and fetching the largest text the link carries.

#include "calcfile/format.h"
#include "lien/liaison.h"
#include "lien/variable.h"
#include "tests/lien/doublure.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 65,525 calculator bytes with a tag or a bookmark every few characters.
std::string plusGrandTexte() {
    std::string texte;
    const std::string ligne = "\r\n\x0c#UTitre#U &C ligne de texte ordinaire";
    while (calcfile::tailleCalculatrice(texte + ligne) <= calcfile::MaxTexteLien)
        texte += ligne;
    while (calcfile::tailleCalculatrice(texte) < calcfile::MaxTexteLien)
        texte += 'x';
    return texte;
}

// Times `operation` on the largest text against a fresh double; with
// `envoyerAvant`, the double first receives the text, outside the timing.
// The operation gives the link's French reason on failure, else nothing.
template <typename Operation>
void mesurer(benchmark::State &etat, bool envoyerAvant, Operation operation) {
    lien::test::VerrouLiaison verrou;
    lien::test::Doublure calc({});
    if (!calc.pret()) {
        etat.SkipWithError("le double de calculatrice ne démarre pas");
        return;
    }
    lien::Liaison liaison({lien::Cable::Virtuel, 1, 30});
    const calcfile::VariableTexte texte{"main", "grand", plusGrandTexte()};
    if (envoyerAvant && !liaison.envoyer(calcfile::TypeFichier::TI89, texte).ok()) {
        etat.SkipWithError("envoi préalable refusé");
        return;
    }
    for (auto _ : etat) {
        const std::string erreur = operation(liaison, texte);
        if (!erreur.empty()) {
            etat.SkipWithError(erreur.c_str());
            break;
        }
    }
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) *
                           static_cast<int64_t>(calcfile::MaxTexteLien));
}

void BM_EnvoiPlusGrandTexte(benchmark::State &etat) {
    mesurer(etat, false, [](lien::Liaison &liaison, const calcfile::VariableTexte &texte) {
        return liaison.envoyer(calcfile::TypeFichier::TI89, texte).erreur;
    });
}
BENCHMARK(BM_EnvoiPlusGrandTexte)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReceptionPlusGrandTexte(benchmark::State &etat) {
    mesurer(etat, true, [](lien::Liaison &liaison, const calcfile::VariableTexte &texte) {
        return liaison.recevoir(calcfile::TypeFichier::TI89, texte.dossier, texte.variable).erreur;
    });
}
BENCHMARK(BM_ReceptionPlusGrandTexte)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
