// The file layer on its largest inputs: the line-end rule and the plain-text
// reader on an 8 MiB text, a whole-file write through the safe writer, and the
// calctext preview of the tallest strip a calculator text gives, drawn and
// compressed in bands (with the process's peak memory).

#include "calcfile/disque.h"
#include "calcfile/format.h"
#include "calcfile/textebrut.h"

#ifdef AVEC_APERCU
#include "tools/calctext/apercu.h"
#endif

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// 8 MiB of short lines, ended by CR LF (`seules`: by lone LF instead).
std::string texteLong(bool seules) {
    std::string texte;
    texte.reserve(calcfile::MaxOctetsTexteLong);
    const std::string ligne = seules ? "Une ligne de cours, assez ordinaire.\n"
                                     : "Une ligne de cours, assez ordinaire\r\n";
    while (texte.size() + ligne.size() <= calcfile::MaxOctetsTexteLong)
        texte += ligne;
    return texte;
}

void BM_ReglerFinsDeLigne(benchmark::State &etat) {
    const std::string modele = texteLong(etat.range(0) != 0);
    for (auto _ : etat) {
        etat.PauseTiming();
        std::string texte = modele;
        etat.ResumeTiming();
        benchmark::DoNotOptimize(calcfile::reglerFinsDeLigne(texte));
    }
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) *
                           static_cast<int64_t>(modele.size()));
}
// 0: only CR LF pairs (nothing to change); 1: every line ended by a lone LF.
BENCHMARK(BM_ReglerFinsDeLigne)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LectureTexteEntier(benchmark::State &etat) {
    const std::string fichier = texteLong(true);
    for (auto _ : etat) {
        calcfile::LectureTexteBrut lecture =
            calcfile::lireTexteBrut(fichier, false, calcfile::Portee::Entiere);
        if (!lecture.ok())
            etat.SkipWithError(lecture.erreur.c_str());
        benchmark::DoNotOptimize(lecture.texte.data());
    }
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) *
                           static_cast<int64_t>(fichier.size()));
}
BENCHMARK(BM_LectureTexteEntier)->Unit(benchmark::kMillisecond);

// The largest calculator file replaced on the disk: temporary file, flush to
// the disk, renaming.
void BM_EcritureFichier(benchmark::State &etat) {
    const std::filesystem::path chemin = std::filesystem::temp_directory_path() /
                                         ("quillet-bench-" + std::to_string(::getpid()) + ".9xt");
    const std::string octets(calcfile::TailleHorsTexte + calcfile::MaxTexteEcrit, 'x');
    for (auto _ : etat) {
        const std::string raison = calcfile::ecrireFichier(chemin, octets);
        if (!raison.empty())
            etat.SkipWithError(raison.c_str());
    }
    std::filesystem::remove(chemin);
}
BENCHMARK(BM_EcritureFichier)->Unit(benchmark::kMillisecond);

#ifdef AVEC_APERCU
// 32,000 empty lines on the TI-92 (256,008 rows), at scales 1 and 3: up to a
// picture of 756 x 768,024 pixels.
void BM_ApercuPlusHaut(benchmark::State &etat) {
    std::string texte;
    for (int i = 0; i < 32000; ++i)
        texte += "\r\n";
    const int echelle = static_cast<int>(etat.range(0));
    std::size_t taille = 0;
    for (auto _ : etat) {
        std::string erreur;
        const std::string png = calctext::apercuPng(texte, 92, echelle, erreur);
        if (png.empty())
            etat.SkipWithError(erreur.c_str());
        taille = png.size();
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    etat.counters["png_octets"] = static_cast<double>(taille);
    etat.counters["rss_max_Mo"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ApercuPlusHaut)->Arg(1)->Arg(3)->Iterations(2)->Unit(benchmark::kMillisecond);
#endif

} // namespace

BENCHMARK_MAIN();
