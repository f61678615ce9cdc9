// Speed of bringing texts from other writing tools to the calculator: the
// Markdown mapping of a book-sized file, the check list after one keystroke in
// the largest text a file holds, and cutting a long text into parts.

#include "calcfile/decoupage.h"
#include "calcfile/format.h"
#include "calcfile/groupe.h"
#include "importation/correspondance.h"
#include "verification/verification.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

// About `octets` bytes of Markdown as course authors write it: chapters,
// sections, paragraphs with emphasis, links and accents, a list every third
// paragraph, a table and a code block in every section.
std::string markdown(std::size_t octets) {
    std::string md;
    for (int n = 0; md.size() < octets; ++n) {
        if (n % 40 == 0)
            md += "# Chapitre " + std::to_string(n / 40) + "\n\n";
        if (n % 10 == 0)
            md += "## Section " + std::to_string(n) +
                  "\n\n| x | f(x) |\n|---|---|\n| 0 | 1 |\n| 1 | e |\n\n"
                  "```\nf(x) := e^x\n```\n\n";
        md += "Une *propriété* importante : la **dérivée** de `f` en ~~zéro~~ un point, "
              "voir [le cours](http://exemple.fr/cours) — « très » utile… x<sup>2</sup>\n\n";
        if (n % 3 == 0)
            md += "- premier élément\n- second élément\n  - détail imbriqué\n\n";
    }
    return md;
}

// An editor text whose calculator form is exactly `octets` bytes long, with a
// tag every few characters, bookmarked lines and long lines.
std::string texteBalise(std::size_t octets) {
    static const std::string motif[] = {"#Umot#U ",     "&Ctitre",    "\r\n\fSignet",
                                        "#1\x80\xE9#2", " texte &- ", "\r\nligne"};
    std::string texte;
    for (std::size_t i = 0; calcfile::tailleCalculatrice(texte) + 16 < octets; ++i)
        texte += motif[i % std::size(motif)];
    while (calcfile::tailleCalculatrice(texte) < octets)
        texte += 'x';
    return texte;
}

void ImporterMarkdown1Mo(benchmark::State &state) {
    const QString md = QString::fromStdString(markdown(1 << 20));
    std::size_t taille = 0;
    for (auto _ : state) {
        importation::Resultat r = importation::depuisMarkdown(md);
        taille = r.texte.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["octets_markup"] = static_cast<double>(taille);
}
BENCHMARK(ImporterMarkdown1Mo)->Unit(benchmark::kMillisecond);

std::string repeter(std::string_view motif, std::size_t octets) {
    std::string s;
    s.reserve(octets + motif.size());
    while (s.size() < octets)
        s += motif;
    return s;
}

// Each shape that costs the square of its length to a parser that builds a
// tree or looks back, 1 MB and 8 MB of it: the time and memory must stay
// linear (peak memory: /usr/bin/time -f %M import_bench
// --benchmark_filter=Importer8Mo/NAME).
struct Forme {
    const char *nom;
    importation::Format format;
    std::string (*source)(std::size_t octets);
};
using F = importation::Format;
const Forme Formes[] = {
    {"md_long_tableau", F::Markdown,
     [](std::size_t n) { return "| a | b |\n|---|---|\n" + repeter("| x | f(x) = *y* |\n", n); }},
    {"md_long_paragraphe", F::Markdown,
     [](std::size_t n) { return repeter("mot *et* **gras** [lien](http://x.fr) `code` ", n); }},
    {"md_imbrication", F::Markdown,
     [](std::size_t n) { return repeter("> - ", n / 2) + "x\n" + repeter("*", n / 2); }},
    {"md_listes_imbriquees", F::Markdown,
     [](std::size_t n) {
         std::string s;
         for (std::size_t i = 0; s.size() < n; ++i)
             s += std::string(2 * (i % 400), ' ') + "- x\n";
         return s;
     }},
    {"md_crochets", F::Markdown,
     [](std::size_t n) { return repeter("[", n / 2) + repeter("](", n / 4); }},
    {"md_definitions", F::Markdown, [](std::size_t n) { return repeter("[r]: http://x\n", n); }},
    {"md_entites", F::Markdown,
     [](std::size_t n) { return repeter("&leq;&#x3B1;&amp;&bogus;", n); }},
    {"md_maths", F::Markdown, [](std::size_t n) { return repeter("$\\frac{x^2}{\\alpha}$ ", n); }},
    {"md_etoiles", F::Markdown, [](std::size_t n) { return repeter("*_", n); }},
    {"html_long_paragraphe", F::Html,
     [](std::size_t n) { return "<p>" + repeter("mot <b>et</b> <u>souligné</u> &eacute; ", n); }},
    {"html_imbrication", F::Html,
     [](std::size_t n) { return repeter("<b>", n / 2) + "x" + repeter("</i>", n / 2); }},
    {"html_span_imbriques", F::Html, [](std::size_t n) { return repeter("<span>", n); }},
    {"html_i_imbriques", F::Html, [](std::size_t n) { return repeter("<i>", n); }},
    {"html_formats_distincts", F::Html,
     [](std::size_t n) {
         std::string s = "<p>";
         for (std::size_t i = 0; s.size() < n; ++i)
             s += "<b id=" + std::to_string(i) + ">x</p><p>";
         return s;
     }},
    {"html_sauts", F::Html, [](std::size_t n) { return repeter("<br>", n); }},
    {"html_paragraphes", F::Html, [](std::size_t n) { return repeter("<p>", n); }},
    {"html_long_tableau", F::Html,
     [](std::size_t n) {
         return "<table>" + repeter("<tr><td>a<td colspan=999999 rowspan=999999>b", n);
     }},
    {"html_tableaux_imbriques", F::Html,
     [](std::size_t n) { return repeter("<table><tr><td>", n); }},
    {"html_entites", F::Html,
     [](std::size_t n) { return repeter("&leq;&NotEqual;&#x3B1;&amp", n); }},
    {"html_commentaires", F::Html, [](std::size_t n) { return repeter("<!-->a<!-- b -->", n); }},
    {"html_maths", F::Html, [](std::size_t n) { return repeter("\\(\\sqrt{x}\\) ", n); }},
};

void ImporterForme(benchmark::State &state, const Forme &forme, std::size_t octets) {
    const std::string source = forme.source(octets);
    std::size_t taille = 0;
    for (auto _ : state) {
        importation::Resultat r = importation::depuisFichier(source, forme.format);
        taille = r.texte.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["octets_source"] = static_cast<double>(source.size());
    state.counters["octets_markup"] = static_cast<double>(taille);
}

[[maybe_unused]] const bool FormesEnregistrees = [] {
    for (const Forme &f : Formes) {
        benchmark::RegisterBenchmark((std::string("Importer1Mo/") + f.nom).c_str(), ImporterForme,
                                     f, std::size_t{1} << 20)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime();
        benchmark::RegisterBenchmark((std::string("Importer8Mo/") + f.nom).c_str(), ImporterForme,
                                     f, std::size_t{8} << 20)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->Iterations(1);
    }
    return true;
}();

// How long a conversion of 8 MB goes on once Annuler is pressed 100 ms in:
// the delay is the counter "delai_ms" (wall time, from the request to the
// return).
void AnnulerEnCours(benchmark::State &state, const Forme &forme) {
    const std::string source = forme.source(std::size_t{8} << 20);
    double delai = 0;
    for (auto _ : state) {
        std::atomic<bool> annuler{false};
        const importation::Suivi suivi{&annuler, nullptr};
        std::chrono::steady_clock::time_point demande;
        std::thread arret([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            demande = std::chrono::steady_clock::now();
            annuler = true;
        });
        const importation::Resultat r =
            importation::depuisFichier(source, forme.format, importation::titresParDefaut(), suivi);
        const auto fin = std::chrono::steady_clock::now();
        arret.join();
        delai = r.annule ? std::chrono::duration<double, std::milli>(fin - demande).count() : 0;
    }
    state.counters["delai_ms"] = delai;
}

[[maybe_unused]] const bool AnnulationsEnregistrees = [] {
    for (const Forme &f : Formes)
        benchmark::RegisterBenchmark((std::string("Annuler8Mo/") + f.nom).c_str(), AnnulerEnCours,
                                     f)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    return true;
}();

// A table of N rows that fits the TI-89's screen, padded into columns once
// it ends: the time must grow with N alone.
void ImporterTableauAligne(benchmark::State &state) {
    constexpr std::string_view rangee = "| 10 | **e** |\n";
    const std::string md =
        "| x | f(x) |\n|---|---|\n" +
        repeter(rangee, static_cast<std::size_t>(state.range(0)) * rangee.size());
    std::size_t taille = 0;
    for (auto _ : state) {
        importation::Resultat r = importation::depuisFichier(md, importation::Format::Markdown);
        taille = r.texte.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["octets_markup"] = static_cast<double>(taille);
}
BENCHMARK(ImporterTableauAligne)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

void VerifierToutLePlusGrandTexte(benchmark::State &state) {
    const std::string texte = texteBalise(calcfile::MaxTexteEcrit);
    for (auto _ : state) {
        benchmark::DoNotOptimize(verification::verifier(texte, apercu::Modele::TI92));
    }
}
BENCHMARK(VerifierToutLePlusGrandTexte)->Unit(benchmark::kMicrosecond);

// One character typed in the middle of the largest text, then taken away:
// each check follows one keystroke.
void VerifierApresUneTouche(benchmark::State &state) {
    const std::string texte = texteBalise(calcfile::MaxTexteEcrit);
    std::string tape = texte;
    tape.insert(texte.size() / 2, "a");
    verification::Verification v;
    v.verifier(texte, apercu::Modele::TI92);
    bool avec = false;
    std::size_t remarques = 0;
    for (auto _ : state) {
        avec = !avec;
        remarques = v.verifier(avec ? tape : texte, apercu::Modele::TI92).size();
    }
    state.counters["remarques"] = static_cast<double>(remarques);
}
BENCHMARK(VerifierApresUneTouche)->Unit(benchmark::kMicrosecond);

void DecouperEtGrouper1Mo(benchmark::State &state) {
    const std::string texte =
        importation::depuisMarkdown(QString::fromStdString(markdown(1 << 20))).texte;
    std::size_t parties = 0;
    for (auto _ : state) {
        calcfile::Decoupage d = calcfile::decouper(texte, "cours");
        std::vector<calcfile::VariableTexte> textes;
        for (calcfile::Partie &p : d.parties)
            textes.push_back({"main", p.variable, std::move(p.texte)});
        parties = textes.size();
        benchmark::DoNotOptimize(calcfile::ecrireGroupe(calcfile::TypeFichier::TI89, textes));
    }
    state.counters["parties"] = static_cast<double>(parties);
}
BENCHMARK(DecouperEtGrouper1Mo)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
