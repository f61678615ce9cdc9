// Speed of the French spell check on the largest text a calculator file holds
// (65,531 bytes of French course notes with tags, bookmarks, calculator
// characters and a few faults): the whole text checked the first time and
// again, and one line checked again after a keystroke.

#include "calcfile/format.h"
#include "orthographe/correcteur.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Calculator codes: 233 é, 232 è, 224 à, 128 α, 12 the bookmark marker.
std::string texteFrancais() {
    static const std::string motifs[] = {
        "\x0C&L#3#UChapitre premier#U#2\r\n",
        "&,Le #Uth\xE9or\xE8me#U de Pythagore s'applique \xE0 tout triangle rectangle.\r\n",
        "Soit \x80 un angle, l'int\xE9grale de f entre a et b est la limite des sommes.\r\n",
        "&EintegralX(f(x),x,a,b)\r\n",
        "On remarquera que la d\xE9riv\xE9"
        "e d'une fonction est peut-\xEAtre nulle.\r\n",
        "#WLes \xE9l\xE8ves v\xE9rifient le th\xE9or\xEAme sur la TI-89 et notent l'erreur.\r\n",
    };
    std::string texte;
    for (std::size_t i = 0; texte.size() < calcfile::MaxTexteEcrit; ++i)
        texte += motifs[i % std::size(motifs)];
    texte.resize(calcfile::MaxTexteEcrit);
    return texte;
}

const std::string &texte() {
    static const std::string t = texteFrancais();
    return t;
}

void BM_TexteEntierPremiereFois(benchmark::State &etat) {
    const auto dictionnaire = orthographe::trouverDictionnaire();
    qsizetype fautes = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        auto correcteur = std::make_unique<orthographe::Correcteur>(dictionnaire);
        etat.ResumeTiming();
        fautes = correcteur->fautesTexte(texte()).size();
        benchmark::DoNotOptimize(fautes);
    }
    etat.counters["fautes"] = static_cast<double>(fautes);
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) *
                           static_cast<int64_t>(texte().size()));
}
BENCHMARK(BM_TexteEntierPremiereFois)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TexteEntierDeNouveau(benchmark::State &etat) {
    const orthographe::Correcteur correcteur;
    correcteur.fautesTexte(texte());
    for (auto _ : etat)
        benchmark::DoNotOptimize(correcteur.fautesTexte(texte()));
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) *
                           static_cast<int64_t>(texte().size()));
}
BENCHMARK(BM_TexteEntierDeNouveau)->Unit(benchmark::kMillisecond);

// A line being typed: each keystroke gives a word the checker has not seen.
void BM_LigneApresUneFrappe(benchmark::State &etat) {
    const orthographe::Correcteur correcteur;
    correcteur.fautesTexte(texte());
    const std::string debut = "Soit \x80 un angle, l'int\xE9grale de f entre a et b est la lim";
    std::string suffixe = "a";
    for (auto _ : etat) {
        // A new ending for the last word on each keystroke: aa, ab, ... zz, aaa...
        for (std::size_t k = suffixe.size(); k-- > 0;) {
            if (suffixe[k] != 'z') {
                ++suffixe[k];
                break;
            }
            suffixe[k] = 'a';
            if (k == 0)
                suffixe.insert(suffixe.begin(), 'a');
        }
        benchmark::DoNotOptimize(correcteur.fautes(debut + suffixe));
    }
}
BENCHMARK(BM_LigneApresUneFrappe)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
