// Speed of putting the largest text a calculator file holds (65,531
// calculator bytes) on paper and on the web: the PDF of each layout and the
// HTML page. The PDF is painted on Qt's offscreen platform, as calctext does.

#include "calcfile/format.h"
#include "exportation/html.h"
#include "exportation/pages.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <string>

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
        t += "Une #Upropri\xE9t\xE9#U de x#E2#E pour \x80 \x9C \x81 : la d\xE9riv\xE9" "e en "
             "z\xE9"
             "ro.\r\n";
        if (n % 3 == 0)
            t += "&,\x7F premier \xE9l\xE9ment\r\n&;\x7F d\xE9tail\r\n&CAu milieu\r\n";
    }
    t.resize(octets);
    return t;
}

const std::string &plusGrand() {
    static const std::string texte = cours(calcfile::MaxTexteEcrit);
    return texte;
}

void pdf(benchmark::State &etat, exportation::Disposition disposition) {
    exportation::Options options;
    options.disposition = disposition;
    options.titre = QStringLiteral("cours");
    std::size_t octets = 0;
    for (auto _ : etat) {
        const QByteArray fichier = exportation::pdf(plusGrand(), options);
        octets = static_cast<std::size_t>(fichier.size());
        benchmark::DoNotOptimize(fichier.data());
    }
    etat.counters["octets PDF"] = static_cast<double>(octets);
}

void BM_PdfDocument(benchmark::State &etat) {
    pdf(etat, exportation::Disposition::Document);
}
BENCHMARK(BM_PdfDocument)->Unit(benchmark::kMillisecond);

void BM_PdfEcrans(benchmark::State &etat) {
    pdf(etat, exportation::Disposition::Ecrans);
}
BENCHMARK(BM_PdfEcrans)->Unit(benchmark::kMillisecond);

void BM_Html(benchmark::State &etat) {
    for (auto _ : etat) {
        const std::string page =
            exportation::html(plusGrand(), exportation::titresParDefaut(), QStringLiteral("cours"));
        benchmark::DoNotOptimize(page.data());
    }
}
BENCHMARK(BM_Html)->Unit(benchmark::kMillisecond);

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
