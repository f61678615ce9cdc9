// The editor's main window on Qt's offscreen platform: opening and colouring
// the largest texts, one keystroke, a paste, a tag toolbar click, a palette press,
// find next, replace all, undo and redo in the largest text, a keystroke in a text of one
// long line (with spaces, and with none) and a page scrolled in it; one keystroke with the screen
// preview open, and the preview's parts.
//
//   build/bin/editor_bench
//
// The largest text a calculator file can hold is 65,531 calculator bytes, and
// such a file opens; the texts carry a tag every few characters. The figures
// that the editor has targets for run five times (mean, median, spread): on a
// shared machine, read the CPU time.

#include "apercu/dessin.h"
#include "apercu/miseenpage.h"
#include "calcfile/codec.h"
#include "calcfile/format.h"
#include "editor/apercu/panneauapercu.h"
#include "editor/apercu/vueapercu.h"
#include "editor/dialogues.h"
#include "editor/dialogues/frmrecherch.h"
#include "editor/dialogues/frmremplacer.h"
#include "editor/document/document.h"
#include "editor/document/reglages.h"
#include "editor/fenetre/barrebalises.h"
#include "editor/fenetre/commandes/commandesedition.h"
#include "editor/fenetre/commandes/commandesrecherche.h"
#include "editor/fenetre/frmmain.h"
#include "editor/fenetre/zonetexte.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

using namespace quillet;

namespace {

// Answers every box as if the user closed it.
class DialoguesMuets : public Dialogues {
public:
    void message(const QString &, Icone, const QString &) override {}
    Reponse questionOuiNonAnnuler(const QString &, Reponse) override { return Reponse::Non; }
    void messageListe(const QString &, const QStringList &, Icone) override {}
    QString saisie(const QString &, const QString &) override { return {}; }
    ChoixFichier ouvrirFichier(const DemandeFichier &) override { return {}; }
    ChoixFichier enregistrerFichier(const DemandeFichier &) override { return {}; }
    std::optional<QColor> choisirCouleur(const QColor &) override { return std::nullopt; }
    QString choisirDossier(const QString &) override { return {}; }
};

// An editor text whose calculator text is exactly `octetsCalculatrice` bytes:
// lines of about 40 characters with line and style tags every few characters,
// and a bookmark every tenth line.
std::string texteBalise(std::size_t octetsCalculatrice) {
    static const std::string motifs[] = {"#Uabc#U ", "&Lde ",     "fg#1hi#2 ", "&C",
                                         "#Wjk ",    "lm#Ino#I ", "&,pq ",     "#Srs#S "};
    std::string texte;
    int ligne = 0;
    std::size_t colonne = 0;
    std::size_t motif = 0;
    while (texte.size() < octetsCalculatrice + 1000) {
        if (colonne == 0 && ligne % 10 == 0)
            texte += '\f';
        texte += motifs[motif++ % std::size(motifs)];
        colonne += 8;
        if (colonne >= 40) {
            texte += "\r\n";
            colonne = 0;
            ++ligne;
        }
    }
    // Each character more adds one calculator byte or none (an FF after a
    // line break takes the place of the line's type byte).
    std::size_t longueur = octetsCalculatrice - 200;
    while (calcfile::versCalculatrice(std::string_view(texte).substr(0, longueur)).size() <
           octetsCalculatrice)
        ++longueur;
    texte.resize(longueur);
    if (calcfile::versCalculatrice(texte).size() != octetsCalculatrice)
        throw std::logic_error("texte de banc mal dimensionné");
    return texte;
}

struct Banc {
    QTemporaryDir dossier;
    Reglages reglages{dossier.filePath(QStringLiteral("reglages.ini"))};
    DialoguesMuets dialogues;
    std::unique_ptr<FrmMain> fenetre;

    Banc() {
        fenetre = std::make_unique<FrmMain>(dialogues, reglages);
        fenetre->demarrer({});
        fenetre->show();
        QCoreApplication::processEvents();
    }

    // The whole text, and its replacement (one step of the history, the
    // caret at its start).
    std::string texte() const { return fenetre->document().codes(); }
    void remplacerTexte(const std::string &codes) {
        Document &document = fenetre->document();
        document.modifier({{0, document.longueur(), codes}});
        fenetre->txt().setSelStart(0);
    }

    // The largest text written to a file, coloured, in the text area; the
    // position of its middle.
    int remplirColore() {
        remplacerTexte(texteBalise(calcfile::MaxTexteEcrit));
        fenetre->document().coloriste().colorerTout();
        return static_cast<int>(texte().size() / 2);
    }

    QString fichierCalculatrice(std::size_t octets) {
        const auto ecriture =
            calcfile::ecrireTI(calcfile::TypeFichier::TI89, {"main", "grand", texteBalise(octets)});
        if (!ecriture.ok())
            throw std::runtime_error(ecriture.erreur);
        const QString chemin = dossier.filePath(QStringLiteral("grand.89t"));
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::WriteOnly) ||
            fichier.write(ecriture.octets.data(), qint64(ecriture.octets.size())) !=
                qint64(ecriture.octets.size()))
            throw std::runtime_error("écriture du fichier de banc");
        return chemin;
    }
};

// `geste` and the events that follow it, out of the timing: the setting up
// of the next measure, or the taking back of the last one.
template <typename Geste> void horsMesure(benchmark::State &etat, Geste geste) {
    etat.PauseTiming();
    geste();
    QCoreApplication::processEvents();
    etat.ResumeTiming();
}

void frapper(QWidget &cible, int touche, const QString &texte) {
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QCoreApplication::sendEvent(&cible, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
    QCoreApplication::sendEvent(&cible, &relache);
}

// Opening the largest calculator file (65,531 text bytes): reading, filling
// the text area and colouring every tag, then the layout and the repaint.
void BM_OuvrirFichier65531(benchmark::State &etat) {
    Banc banc;
    const QString chemin = banc.fichierCalculatrice(calcfile::MaxTailleLue - 4);
    for (auto _ : etat) {
        banc.fenetre->fichiers().ouvrirFichier(chemin);
        QCoreApplication::processEvents();
    }
    if (calcfile::versCalculatrice(banc.texte()).size() != calcfile::MaxTailleLue - 4)
        etat.SkipWithError("le fichier ne s'est pas ouvert");
}

// The largest text a calculator file holds (65,531 bytes) put into the text
// area and coloured, as an opening does.
void BM_TexteColore65531(benchmark::State &etat) {
    Banc banc;
    const std::string texte = texteBalise(calcfile::MaxTexteEcrit);
    for (auto _ : etat) {
        banc.remplacerTexte(texte);
        banc.fenetre->document().coloriste().colorerTout();
        QCoreApplication::processEvents();
    }
}

// One typed character, taken out again outside the measure, at the caret of
// a text already in the area: the key press and the change handling (the
// document's step, its size on the status bar, the recolouring of the line),
// then the events that follow, among them the layout and the repaint of what
// is in view. The character must have been taken.
void mesurerFrappe(benchmark::State &etat, Banc &banc) {
    ZoneTexte &txt = banc.fenetre->txt();
    QCoreApplication::processEvents();
    const std::size_t longueur = banc.texte().size();
    frapper(txt, Qt::Key_A, QStringLiteral("a"));
    if (banc.texte().size() != longueur + 1 || !banc.fenetre->document().modifie())
        etat.SkipWithError("la frappe n'a pas été prise");
    frapper(txt, Qt::Key_Backspace, {});
    QCoreApplication::processEvents();
    for (auto _ : etat) {
        frapper(txt, Qt::Key_A, QStringLiteral("a"));
        QCoreApplication::processEvents();
        horsMesure(etat, [&] { frapper(txt, Qt::Key_Backspace, {}); });
    }
}

// One typed character in the middle of the 65,531-byte text.
void BM_Frappe65531(benchmark::State &etat) {
    Banc banc;
    banc.fenetre->txt().setSelStart(banc.remplirColore());
    mesurerFrappe(etat, banc);
}

// A paste from another program in the middle of the 65,531-byte text: a
// plain text whose apostrophe and tab no code shows (both replaced, the
// replacement reported), its line end, the change handling, then the repaint.
// The paste is undone outside the measure.
void BM_Coller65531(benchmark::State &etat) {
    Banc banc;
    ZoneTexte &txt = banc.fenetre->txt();
    const int milieu = banc.remplirColore();
    const std::string avant = banc.texte();
    QGuiApplication::clipboard()->setText(QString::fromUtf8("l\u2019\u00e9l\u00e8ve\tdit\n"));
    txt.setSelStart(milieu);
    banc.fenetre->edition().mnuEditPaste_Click();
    const std::string_view colle = "l'\xe9l\xe8ve dit\r\n";
    if (banc.texte().compare(std::size_t(milieu), colle.size(), colle) != 0)
        etat.SkipWithError("le collage n'a pas été pris");
    banc.fenetre->edition().mnuEditUndo_Click();
    QCoreApplication::processEvents();
    for (auto _ : etat) {
        horsMesure(etat, [&] { txt.setSelStart(milieu); });
        banc.fenetre->edition().mnuEditPaste_Click();
        QCoreApplication::processEvents();
        horsMesure(etat, [&] { banc.fenetre->edition().mnuEditUndo_Click(); });
    }
    if (banc.texte() != avant)
        etat.SkipWithError("l'annulation n'a pas rendu le texte");
}

// A text of a single 65,530-character line with tags along it.
std::string ligneUnique() {
    std::string ligne = texteBalise(calcfile::MaxTexteEcrit);
    std::erase_if(ligne, [](char c) { return c == '\r' || c == '\n' || c == '\f'; });
    ligne.resize(65530, 'x');
    return ligne;
}

// A text of a single 65,530-character line with no space, nor any other break
// opportunity: letters and digits, as a pasted formula or a long encoded
// string.
std::string ligneSansEspace() {
    static const std::string_view signes =
        "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string ligne(65530, ' ');
    for (std::size_t i = 0; i < ligne.size(); ++i)
        ligne[i] = signes[(i * 7 + i / 61) % signes.size()];
    return ligne;
}

// One typed character in the middle of a text of the single line `ligne`: the
// whole line is the block the change touches, so its recolouring and its
// layout are the cost.
void mesurerFrappeLigne(benchmark::State &etat, const std::string &ligne) {
    Banc banc;
    ZoneTexte &txt = banc.fenetre->txt();
    banc.remplacerTexte(ligne);
    txt.setSelStart(txt.longueur() / 2);
    mesurerFrappe(etat, banc);
}

// The line of 65,530 characters with tags and spaces along it.
void BM_FrappeLigneUnique65530(benchmark::State &etat) {
    mesurerFrappeLigne(etat, ligneUnique());
}

// The line of 65,530 characters with no break opportunity: each row of it is
// broken anywhere.
void BM_FrappeLigneSansEspace65530(benchmark::State &etat) {
    mesurerFrappeLigne(etat, ligneSansEspace());
}

// One page scrolled in the text of a single 65,530-character line, round and
// round: the rows that come into view are drawn in their colours (the rows
// drawn before are kept).
void BM_DefilementLigneUnique65530(benchmark::State &etat) {
    Banc banc;
    ZoneTexte &txt = banc.fenetre->txt();
    banc.remplacerTexte(ligneUnique());
    QCoreApplication::processEvents();
    QScrollBar *barre = txt.verticalScrollBar();
    for (auto _ : etat) {
        barre->setValue(barre->value() + barre->pageStep() < barre->maximum()
                            ? barre->value() + barre->pageStep()
                            : 0);
        QCoreApplication::processEvents();
    }
}

// Find next in the 65,531-byte text whose only match is at its very end: the
// whole text searched from its start, the match selected and scrolled into
// view.
void BM_RechercheSuivante65531(benchmark::State &etat) {
    Banc banc;
    ZoneTexte &txt = banc.fenetre->txt();
    std::string texte = texteBalise(calcfile::MaxTexteEcrit);
    const std::string cherche = "QZQZ";
    texte.replace(texte.size() - cherche.size(), cherche.size(), cherche);
    banc.remplacerTexte(texte);
    banc.fenetre->document().coloriste().colorerTout();
    QCoreApplication::processEvents();
    // The search text comes from the find dialog, answered once.
    QTimer::singleShot(0, [&cherche] {
        if (auto *dialogue = qobject_cast<FrmRecherch *>(QApplication::activeModalWidget())) {
            dialogue->findChild<QLineEdit *>(QStringLiteral("Text1"))
                ->setText(QString::fromLatin1(cherche));
            dialogue->findChild<QPushButton *>(QStringLiteral("cmdRecherch"))->click();
        }
    });
    banc.fenetre->recherches().mnuEditFind_Click();
    const int attendu = static_cast<int>(texte.size() - cherche.size());
    if (txt.selStart() != attendu)
        etat.SkipWithError("la recherche n'a pas trouvé la fin du texte");
    for (auto _ : etat) {
        horsMesure(etat, [&] { txt.setSelStart(0); });
        banc.fenetre->recherches().mnuEditFindnext_Click();
        QCoreApplication::processEvents();
    }
    if (txt.selStart() != attendu)
        etat.SkipWithError("la recherche suivante n'a pas trouvé la fin du texte");
}

// Replace all in the 65,531-byte text: every "#U" (2,500 of them) made "#N"
// in one step of the history, through the replace window; the step is undone
// between runs, untimed.
void BM_RemplacerTout65531(benchmark::State &etat) {
    Banc banc;
    banc.remplirColore();
    const std::string avant = banc.texte();
    banc.fenetre->recherches().mnuEditReplace_Click();
    auto *fenetre = banc.fenetre->findChild<FrmRemplacer *>();
    fenetre->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("#U"));
    fenetre->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("#N"));
    auto *tout = fenetre->findChild<QPushButton *>(QStringLiteral("cmdRemplacerTout"));
    QCoreApplication::processEvents();
    for (auto _ : etat) {
        tout->click();
        QCoreApplication::processEvents();
        horsMesure(etat, [&] { banc.fenetre->edition().mnuEditUndo_Click(); });
    }
    if (banc.texte() != avant)
        etat.SkipWithError("l'annulation n'a pas rendu le texte");
    tout->click();
    if (banc.texte().find("#U") != std::string::npos)
        etat.SkipWithError("il reste un #U");
}

// Undo, then redo, of one typed character in the 65,531-byte text: each the
// text restored, the touched line recoloured, the caret put back, the change
// handling and the repaint. A run is one undo and one redo (two steps).
void BM_AnnulerRetablir65531(benchmark::State &etat) {
    Banc banc;
    ZoneTexte &txt = banc.fenetre->txt();
    txt.setSelStart(banc.remplirColore());
    QCoreApplication::processEvents();
    frapper(txt, Qt::Key_A, QStringLiteral("a"));
    const std::string apres = banc.texte();
    banc.fenetre->edition().mnuEditUndo_Click();
    if (banc.texte().size() + 1 != apres.size())
        etat.SkipWithError("l'annulation n'a pas repris la frappe");
    banc.fenetre->edition().mnuEditRedo_Click();
    if (banc.texte() != apres)
        etat.SkipWithError("le rétablissement n'a pas remis la frappe");
    for (auto _ : etat) {
        banc.fenetre->edition().mnuEditUndo_Click();
        QCoreApplication::processEvents();
        banc.fenetre->edition().mnuEditRedo_Click();
        QCoreApplication::processEvents();
    }
}

// The change handling alone on the 65,531-byte text.
void BM_ChangementSeul65531(benchmark::State &etat) {
    Banc banc;
    banc.remplacerTexte(texteBalise(calcfile::MaxTexteEcrit));
    for (auto _ : etat)
        benchmark::DoNotOptimize(banc.fenetre->document().tailleSurTI());
}

// A click on the tag toolbar's "U" button with three characters selected in
// the middle of the 65,531-byte text: both tags in their colour, the
// selection kept, the two change handlings, then the repaint. The tags are
// taken out again outside the measure.
void BM_BarreBalises65531(benchmark::State &etat) {
    Banc banc;
    ZoneTexte &txt = banc.fenetre->txt();
    const int milieu = banc.remplirColore();
    QCoreApplication::processEvents();
    for (auto _ : etat) {
        txt.setSelStart(milieu);
        txt.setSelLength(3);
        banc.fenetre->barreBalises().presser(QStringLiteral("U"));
        QCoreApplication::processEvents();
        horsMesure(etat, [&] {
            banc.fenetre->document().modifier({{milieu + 5, 2, {}}, {milieu, 2, {}}});
        });
    }
    if (banc.texte().size() != texteBalise(calcfile::MaxTexteEcrit).size())
        etat.SkipWithError("les balises ne sont pas parties");
}

// A mouse press on a palette button with the caret in the middle of the
// 65,531-byte text: the character inserted, the change handlings, then the
// repaint. The character is taken out again outside the measure.
void BM_Palette65531(benchmark::State &etat) {
    Banc banc;
    ZoneTexte &txt = banc.fenetre->txt();
    const int milieu = banc.remplirColore();
    auto *bouton = banc.fenetre->findChild<QWidget *>(QStringLiteral("cmdSpechar4"));
    QCoreApplication::processEvents();
    for (auto _ : etat) {
        txt.setSelStart(milieu);
        QMouseEvent appui(QEvent::MouseButtonPress, QPointF(5, 5),
                          bouton->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(bouton, &appui);
        QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(5, 5),
                            bouton->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(bouton, &relache);
        QCoreApplication::processEvents();
        horsMesure(etat, [&] { banc.fenetre->document().modifier({{milieu, 1, {}}}); });
    }
    if (banc.texte().size() != texteBalise(calcfile::MaxTexteEcrit).size())
        etat.SkipWithError("le caractère n'est pas parti");
}

// One typed character in the middle of the 65,531-byte text with the
// screen preview open: as above, and the preview's redraw (the text laid out
// again, the caret's line found and kept in view, the rows in view drawn).
void BM_FrappeApercu65531(benchmark::State &etat) {
    Banc banc;
    banc.fenetre->mnuToolsApercu_Click();
    ZoneTexte &txt = banc.fenetre->txt();
    VueApercu &vue = banc.fenetre->apercu().vue();
    txt.setSelStart(banc.remplirColore());
    QCoreApplication::processEvents();
    vue.viewport()->repaint();
    const std::size_t caracteres = vue.page().caracteres().size();
    frapper(txt, Qt::Key_A, QStringLiteral("a"));
    QCoreApplication::processEvents();
    if (vue.page().caracteres().size() != caracteres + 1)
        etat.SkipWithError("l'aperçu n'a pas suivi la frappe");
    frapper(txt, Qt::Key_Backspace, {});
    QCoreApplication::processEvents();
    for (auto _ : etat) {
        frapper(txt, Qt::Key_A, QStringLiteral("a"));
        // The pane follows once the key's events are over; its repaint is
        // forced here, so that it is counted whenever the platform would do it.
        QCoreApplication::processEvents();
        vue.viewport()->repaint();
        horsMesure(etat, [&] { frapper(txt, Qt::Key_Backspace, {}); });
    }
    etat.counters["lignes"] = static_cast<double>(vue.page().lignes().size());
}

// The preview's parts on the 65,531-byte text: laying the whole text out;
// laying it out again after one character typed in the middle; drawing the
// rows that a pane shows (two screens of the TI-92).
void BM_ApercuMiseEnPage65531(benchmark::State &etat) {
    const std::string texte = texteBalise(calcfile::MaxTexteEcrit);
    for (auto _ : etat) {
        apercu::MiseEnPage page;
        page.composer(texte, apercu::Modele::TI92);
        benchmark::DoNotOptimize(page.lignes().data());
    }
}

void BM_ApercuMiseEnPageFrappe65531(benchmark::State &etat) {
    const std::string texte = texteBalise(calcfile::MaxTexteEcrit);
    std::string frappe = texte;
    frappe.insert(frappe.size() / 2, 1, 'a');
    apercu::MiseEnPage page;
    page.composer(texte, apercu::Modele::TI92);
    bool avec = false;
    for (auto _ : etat) {
        avec = !avec;
        page.composer(avec ? frappe : texte);
        benchmark::DoNotOptimize(page.lignes().data());
    }
}

void BM_ApercuDessinVisible(benchmark::State &etat) {
    apercu::MiseEnPage page;
    page.composer(texteBalise(calcfile::MaxTexteEcrit), apercu::Modele::TI92);
    const int milieu = page.hauteur() / 2;
    for (auto _ : etat) {
        QImage bande = apercu::dessiner(page, milieu, 2 * 128);
        benchmark::DoNotOptimize(bande.constBits());
    }
}

// Painting the pane's view once (zoom 2, the TI-89), on the 65,531-byte text.
void BM_ApercuPeinture65531(benchmark::State &etat) {
    Banc banc;
    banc.fenetre->mnuToolsApercu_Click();
    ZoneTexte &txt = banc.fenetre->txt();
    VueApercu &vue = banc.fenetre->apercu().vue();
    banc.remplacerTexte(texteBalise(calcfile::MaxTexteEcrit));
    txt.setSelStart(static_cast<int>(banc.texte().size() / 2));
    QCoreApplication::processEvents();
    for (auto _ : etat)
        vue.viewport()->repaint();
}

BENCHMARK(BM_OuvrirFichier65531)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_TexteColore65531)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frappe65531)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_Coller65531)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_FrappeLigneUnique65530)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_FrappeLigneSansEspace65530)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DefilementLigneUnique65530)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangementSeul65531)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarreBalises65531)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_Palette65531)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RechercheSuivante65531)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemplacerTout65531)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnnulerRetablir65531)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_FrappeApercu65531)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApercuMiseEnPage65531)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApercuMiseEnPageFrappe65531)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApercuDessinVisible)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApercuPeinture65531)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Keep the user's settings and home out of the runs.
    QTemporaryDir maison;
    qputenv("HOME", maison.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (maison.path() + "/.config").toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
