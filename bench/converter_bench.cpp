// Speed of Shuttle's conversion of the largest text file (65,625 bytes) on
// disk, checks, temporary file, flush to disk and rename included, and of
// the source check alone.

#include "calcfile/codec.h"
#include "calcfile/conversion.h"
#include "converter/convertisseur.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// Answers nothing: every conversion here is expected to succeed untouched.
class Silencieux : public shuttle::Dialogues {
public:
    void message(const QString &, Icone, const QString &) override { ++messages; }
    Reponse questionOuiNon(const QString &) override { return Reponse::Oui; }
    ChoixFichier ouvrirFichier(const DemandeFichier &) override { return {}; }
    ChoixFichier enregistrerFichier(const DemandeFichier &) override { return {}; }
    int messages = 0;
};

std::string plusGrandFichier() {
    return calcfile::ecrireTI(calcfile::TypeFichier::TI92Plus,
                              {"main", "essai", std::string(calcfile::MaxTexteEcrit - 1, 'a')})
        .octets;
}

void BM_ConversionSurDisque(benchmark::State &etat) {
    QTemporaryDir dossier;
    const QString source = dossier.filePath(QStringLiteral("a.9xt"));
    const QString cible = dossier.filePath(QStringLiteral("a.v2t"));
    const std::string octets = plusGrandFichier();
    std::ofstream(source.toStdString(), std::ios::binary) << octets;
    Silencieux dialogues;
    shuttle::Convertisseur convertisseur(dialogues);
    for (auto _ : etat)
        benchmark::DoNotOptimize(convertisseur.convertirV200(source, cible));
    if (dialogues.messages != 0)
        etat.SkipWithError("conversion refusée");
}
BENCHMARK(BM_ConversionSurDisque)->Unit(benchmark::kMicrosecond);

void BM_VerifierSource(benchmark::State &etat) {
    const std::string octets = plusGrandFichier();
    for (auto _ : etat)
        benchmark::DoNotOptimize(
            calcfile::verifierSource(octets, calcfile::ModeleSource::TI92Plus));
}
BENCHMARK(BM_VerifierSource);

} // namespace

BENCHMARK_MAIN();
