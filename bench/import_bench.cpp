// Speed of bringing texts from other writing tools to the calculator: the
// Markdown mapping of a book-sized file, the check list after one keystroke in
// the largest text a file holds, and cutting a long text into parts.

#include "calcfile/decoupage.h"
#include "calcfile/format.h"
#include "calcfile/groupe.h"
#include "importation/correspondance.h"
#include "verification/verification.h"

#include <benchmark/benchmark.h>

#include <string>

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

// 1 MB of each shape that costs the square of its length to a parser that
// builds a tree or looks back: the time and memory must stay linear.
struct Forme {
    const char *nom;
    importation::Format format;
    std::string (*source)();
};
const Forme Formes[] = {
    {"md_long_tableau", importation::Format::Markdown,
     [] { return "| a | b |\n|---|---|\n" + repeter("| x | f(x) = *y* |\n", 1 << 20); }},
    {"md_long_paragraphe", importation::Format::Markdown,
     [] { return repeter("mot *et* **gras** [lien](http://x.fr) `code` ", 1 << 20); }},
    {"md_imbrication", importation::Format::Markdown,
     [] { return repeter("> - ", 1 << 19) + "x\n" + repeter("*", 1 << 19); }},
    {"md_crochets", importation::Format::Markdown,
     [] { return repeter("[", 1 << 19) + repeter("](", 1 << 18); }},
    {"html_long_paragraphe", importation::Format::Html,
     [] { return "<p>" + repeter("mot <b>et</b> <u>souligné</u> &eacute; ", 1 << 20); }},
    {"html_imbrication", importation::Format::Html,
     [] { return repeter("<b>", 1 << 19) + "x" + repeter("</i>", 1 << 18); }},
    {"html_long_tableau", importation::Format::Html,
     [] { return "<table>" + repeter("<tr><td>a<td colspan=999999 rowspan=999999>b", 1 << 20); }},
    {"html_tableaux_imbriques", importation::Format::Html,
     [] { return repeter("<table><tr><td>", 1 << 20); }},
};

void ImporterForme(benchmark::State &state, const Forme &forme) {
    const std::string source = forme.source();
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
    for (const Forme &f : Formes)
        benchmark::RegisterBenchmark((std::string("Importer1Mo/") + f.nom).c_str(), ImporterForme,
                                     f)
            ->Unit(benchmark::kMillisecond);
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
