// Speed of putting the largest text a calculator file holds (65,531
// calculator bytes) on paper and on the web: the PDF of each layout and the
// HTML page, for texts of several shapes. The PDF is painted on Qt's
// offscreen platform, as calctext does. Peak memory: run one shape alone
// under /usr/bin/time -v (--benchmark_filter).

#include "calcfile/format.h"
#include "exportation/html.h"
#include "exportation/pages.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

namespace {

// A course as its authors mark it up: a titled chapter every 40 lines, a
// bookmarked section every 10, styles, a rule and list items, accents and
// Greek letters, up to exactly `octets` bytes.
std::string cours(std::size_t octets) {
    std::string t;
    for (int n = 0; t.size() < octets; ++n) {
        if (n % 40 == 0)
            t += "\f&L#3#UChapitre " + std::to_string(n / 40) + "#U#2\r\n";
        if (n % 10 == 0)
            t += "\f&,#U* Section " + std::to_string(n) + "#U\r\n&-\r\n";
        t += "Une #Upropri\xE9t\xE9#U de x#E2#E pour \x80 \x9C \x81 : la d\xE9riv\xE9"
             "e en "
             "z\xE9"
             "ro.\r\n";
        if (n % 3 == 0)
            t += "&,\x7F premier \xE9l\xE9ment\r\n&;\x7F d\xE9tail\r\n&CAu milieu\r\n";
    }
    t.resize(octets);
    return t;
}

// `motif` repeated up to exactly `octets` bytes.
std::string repete(std::string_view motif, std::size_t octets) {
    std::string t;
    t.reserve(octets + motif.size());
    while (t.size() < octets)
        t += motif;
    t.resize(octets);
    return t;
}

// The shapes of the largest text, each where a layout once took long.
enum Forme {
    Cours,       // the marked-up course above
    Styles,      // one paragraph of underlined words, as imported prose is
    LigneUnique, // one line of 65,000 characters
    Courtes,     // 20,000 short lines
    Signets,     // 20,000 bookmarks
};

// The largest text a calculator file holds; the 20,000 lines pass it, as a
// plain text that Quillet exports whole may.
const std::string &texte(Forme forme) {
    static const std::string textes[] = {
        cours(calcfile::MaxTexteEcrit), repete("#UMot#U et du texte, ", calcfile::MaxTexteEcrit),
        repete("abcdefghi ", 65000),    repete("ab\r\n", 20000 * 4),
        repete("\fS\r\n", 20000 * 4),
    };
    return textes[forme];
}

constexpr const char *Noms[] = {"cours", "styles", "ligne unique", "20 000 lignes",
                                "20 000 signets"};

void pdf(benchmark::State &etat, exportation::Disposition disposition) {
    const auto forme = static_cast<Forme>(etat.range(0));
    exportation::Options options;
    options.disposition = disposition;
    options.titre = QStringLiteral("cours");
    std::size_t octets = 0;
    for (auto _ : etat) {
        const QByteArray fichier = exportation::pdf(texte(forme), options);
        octets = static_cast<std::size_t>(fichier.size());
        benchmark::DoNotOptimize(fichier.data());
    }
    etat.SetLabel(Noms[forme]);
    etat.counters["octets PDF"] = static_cast<double>(octets);
}

void Formes(benchmark::internal::Benchmark *b) {
    for (const Forme f : {Cours, Styles, LigneUnique, Courtes, Signets})
        b->Arg(f);
    b->Unit(benchmark::kMillisecond);
}

void BM_PdfDocument(benchmark::State &etat) {
    pdf(etat, exportation::Disposition::Document);
}
BENCHMARK(BM_PdfDocument)->Apply(Formes);

void BM_PdfEcrans(benchmark::State &etat) {
    pdf(etat, exportation::Disposition::Ecrans);
}
BENCHMARK(BM_PdfEcrans)->Apply(Formes);

void BM_Html(benchmark::State &etat) {
    const auto forme = static_cast<Forme>(etat.range(0));
    for (auto _ : etat) {
        const std::string page = exportation::html(texte(forme), exportation::titresParDefaut(),
                                                   QStringLiteral("cours"));
        benchmark::DoNotOptimize(page.data());
    }
    etat.SetLabel(Noms[forme]);
}
BENCHMARK(BM_Html)->Apply(Formes);

} // namespace

int main(int argc, char **argv) {
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
