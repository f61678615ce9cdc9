// Speed of the window-free core on the largest texts a file holds: encoding,
// decoding and the colouring walk, and the opening of the largest file from
// disk beside Debian's libtifiles opening the same file.

#include "calcfile/codec.h"
#include "calcfile/disque.h"
#include "markup/scan.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#ifdef AVEC_TIFILES
// ticonv.h, included by tifiles.h, uses the C keyword.
#define restrict __restrict
#include <tifiles.h>
#undef restrict
#endif

namespace {

// An editor text whose calculator form is exactly `octets` bytes long, with a
// tag every few characters, bookmarked lines and codes above 127.
std::string texteBalise(std::size_t octets) {
    static const std::string motif[] = {"#Umot#U ",     "&Ctitre",    "\r\n\fSignet",
                                        "#1\x80\xE9#2", " texte &- ", "\r\nligne"};
    std::string texte;
    std::size_t i = 0;
    // The calculator form adds one leading byte and turns each CR LF into CR
    // plus a line-type byte (or drops the LF before a bookmark marker).
    while (calcfile::versCalculatrice(texte).size() < octets) {
        texte += motif[i++ % std::size(motif)];
        if (texte.size() + 64 > octets) {
            while (calcfile::versCalculatrice(texte).size() < octets)
                texte += 'x';
            while (calcfile::versCalculatrice(texte).size() > octets)
                texte.pop_back();
            break;
        }
    }
    return texte;
}

const std::string &plusGrandTexte() {
    static const std::string texte = texteBalise(calcfile::MaxTexteEcrit);
    return texte;
}

// The largest calculator text the reader accepts (size field 32,767).
const std::string &plusGrandTexteLisible() {
    static const std::string texte = texteBalise(calcfile::MaxTailleLue - 4);
    return texte;
}

std::string fichier(const std::string &texte) {
    return calcfile::ecrireTI(calcfile::TypeFichier::TI89, {"main", "bench", texte}).octets;
}

void BM_Encodage(benchmark::State &etat) {
    const std::string &texte = plusGrandTexte();
    for (auto _ : etat) {
        calcfile::Ecriture e =
            calcfile::ecrireTI(calcfile::TypeFichier::TI89, {"main", "bench", texte});
        benchmark::DoNotOptimize(e.octets.data());
    }
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) *
                           static_cast<int64_t>(calcfile::MaxTexteEcrit));
}
BENCHMARK(BM_Encodage)->Unit(benchmark::kMicrosecond);

void BM_DecodageTexte(benchmark::State &etat) {
    const std::string calc = calcfile::versCalculatrice(plusGrandTexte());
    for (auto _ : etat) {
        std::string texte = calcfile::versEditeur(calc);
        benchmark::DoNotOptimize(texte.data());
    }
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) *
                           static_cast<int64_t>(calc.size()));
}
BENCHMARK(BM_DecodageTexte)->Unit(benchmark::kMicrosecond);

void BM_LectureFichierLisible(benchmark::State &etat) {
    const std::string octets = fichier(plusGrandTexteLisible());
    for (auto _ : etat) {
        calcfile::Lecture lecture = calcfile::lireTI(octets);
        if (!lecture.ok())
            etat.SkipWithError(lecture.erreur.c_str());
        benchmark::DoNotOptimize(lecture.contenu.texte.data());
    }
}
BENCHMARK(BM_LectureFichierLisible)->Unit(benchmark::kMicrosecond);

void BM_Coloriage(benchmark::State &etat) {
    const std::string &texte = plusGrandTexte();
    std::size_t n = 0;
    for (auto _ : etat) {
        std::vector<markup::Marque> marques = markup::marques(texte);
        n = marques.size();
        benchmark::DoNotOptimize(marques.data());
    }
    etat.counters["marques"] = static_cast<double>(n);
}
BENCHMARK(BM_Coloriage)->Unit(benchmark::kMicrosecond);

// Linearity: the walk over growing texts.
void BM_ColoriageTaille(benchmark::State &etat) {
    const std::string texte = texteBalise(static_cast<std::size_t>(etat.range(0)));
    for (auto _ : etat)
        benchmark::DoNotOptimize(markup::marques(texte).data());
    etat.SetComplexityN(etat.range(0));
}
BENCHMARK(BM_ColoriageTaille)->RangeMultiplier(4)->Range(1024, 65531)->Complexity();

// The largest text file, on disk (in the page cache once read): both readers
// below open it by name, so that each does the whole work of an opening.
// Removed when the program ends.
const std::filesystem::path &plusGrandFichierSurDisque() {
    struct Temporaire {
        std::filesystem::path chemin = std::filesystem::temp_directory_path() / "quillet-bench.89t";
        Temporaire() {
            const std::string raison = calcfile::ecrireFichier(chemin, fichier(plusGrandTexte()));
            if (!raison.empty())
                std::fprintf(stderr, "%s\n", raison.c_str());
        }
        ~Temporaire() {
            std::error_code ignore;
            std::filesystem::remove(chemin, ignore);
        }
    };
    static const Temporaire fichierTemporaire;
    return fichierTemporaire.chemin;
}

// What Quillet and calctext do to open the largest file: the guarded read
// from disk, then the decoding of its text, line ends and code 0 settled.
void BM_LectureDisque(benchmark::State &etat) {
    const std::filesystem::path &chemin = plusGrandFichierSurDisque();
    for (auto _ : etat) {
        const std::optional<std::string> octets =
            calcfile::lireFichier(chemin, calcfile::TailleHorsTexte + calcfile::MaxTexteEcrit);
        if (!octets) {
            etat.SkipWithError("lecture impossible");
            break;
        }
        calcfile::Lecture lecture = calcfile::lireTI(*octets);
        if (!lecture.ok())
            etat.SkipWithError(lecture.erreur.c_str());
        benchmark::DoNotOptimize(lecture.contenu.texte.data());
    }
}
BENCHMARK(BM_LectureDisque)->Unit(benchmark::kMicrosecond);

#ifdef AVEC_TIFILES
// libtifiles opening the same file: its header, its variable and the data.
void BM_TifilesLecture(benchmark::State &etat) {
    tifiles_library_init();
    const std::filesystem::path &chemin = plusGrandFichierSurDisque();
    for (auto _ : etat) {
        FileContent *contenu = tifiles_content_create_regular(CALC_TI89);
        if (tifiles_file_read_regular(chemin.c_str(), contenu) != 0)
            etat.SkipWithError("tifiles refuse le fichier");
        tifiles_content_delete_regular(contenu);
    }
    tifiles_library_exit();
}
BENCHMARK(BM_TifilesLecture)->Unit(benchmark::kMicrosecond);
#endif

} // namespace

BENCHMARK_MAIN();
