/*
 * Keeps misspelling marks up to date while a text is edited. Document changes put line numbers in
 * enAttente_; a zero-delay timer then leads to lancer, which copies the texts of those lines into
 * a batch and has it checked on a pool thread. recevoir takes the results back, stores those whose
 * line still reads the same in its DonneesLigne, asks for repainting where needed and starts the
 * next batch if lines are waiting. enCours_ keeps it to one batch at a time. soulignements and
 * fauteEn only read what is stored.
 */
#include "orthographe.h"

#include "editor/document/donneesligne.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace quillet {

Orthographe::Orthographe(QTextDocument &texte, std::shared_ptr<orthographe::Correcteur> correcteur,
                         Repeindre repeindre, QObject *parent)
    : QObject(parent), texte_(texte), correcteur_(std::move(correcteur)),
      repeindre_(std::move(repeindre)) {
    // A document announces its changes only once it has a layout.
    texte_.documentLayout();
    connect(&texte_, &QTextDocument::contentsChange, this, &Orthographe::noterChangement);
    connect(&travail_, &QFutureWatcherBase::finished, this, &Orthographe::recevoir);
}

Orthographe::~Orthographe() {
    // Raised before the wait, the flag lets the worker stop after the line in hand instead of
    // finishing the batch.
    if (abandon_)
        *abandon_ = true;
    travail_.waitForFinished();
}

void Orthographe::setActif(bool actif) {
    if (actif == actif_)
        return;
    actif_ = actif;
    if (actif_) {
        toutRevoir();
        return;
    }
    enAttente_.clear();
    // The worker is not waited for: enCours_ stays set until recevoir drops the batch, so
    // switching on again quickly cannot start a second one beside it.
    if (abandon_)
        *abandon_ = true;
    repeindre_(0, texte_.characterCount());
}

void Orthographe::toutRevoir() {
    if (!actif_)
        return;
    // Stored results carry the generation of their check, so raising it puts them all out of date,
    // even where the text is the same.
    ++generation_;
    for (int n = 0; n < texte_.blockCount(); ++n)
        enAttente_.insert(enAttente_.end(), n);
    planifier();
}

bool Orthographe::auRepos() const {
    return enAttente_.empty() && !planifie_ && !enCours_;
}

void Orthographe::noterChangement(int position, int, int ajoutes) {
    if (!actif_)
        return;
    const int premier = texte_.findBlock(position).blockNumber();
    QTextBlock dernier = texte_.findBlock(position + ajoutes);
    if (!dernier.isValid())
        dernier = texte_.lastBlock();
    for (int n = std::max(premier, 0); n <= dernier.blockNumber(); ++n)
        enAttente_.insert(n);
    planifier();
}

void Orthographe::planifier() {
    // The keystrokes already queued all count before the lines are taken.
    if (planifie_)
        return;
    planifie_ = true;
    QTimer::singleShot(0, this, &Orthographe::lancer);
}

void Orthographe::lancer() {
    planifie_ = false;
    if (!actif_ || enCours_)
        return; // what is pending goes when the running batch is back
    std::vector<Ligne> lot;
    for (const int n : enAttente_) {
        const QTextBlock bloc = texte_.findBlockByNumber(n);
        if (!bloc.isValid())
            continue;
        const DonneesLigne *connues = DonneesLigne::de(bloc);
        const QString texte = bloc.text();
        // A line changed and then restored, such as a letter typed and deleted, needs no second
        // check.
        if (connues && connues->generation == generation_ && connues->texteVerifie == texte)
            continue;
        lot.push_back({n, texte, generation_, {}});
    }
    enAttente_.clear();
    if (lot.empty()) {
        emit verifie();
        return;
    }
    abandon_ = std::make_shared<std::atomic<bool>>(false);
    enCours_ = true;
    // The worker holds copies of the texts and shares in the checker and the flag; it does not
    // touch the document or this object.
    travail_.setFuture(QtConcurrent::run(
        [correcteur = correcteur_, abandon = abandon_, lot = std::move(lot)]() mutable {
            for (Ligne &ligne : lot) {
                if (*abandon)
                    break;
                ligne.fautes = correcteur->fautes(ligne.texte);
            }
            return std::move(lot);
        }));
}

void Orthographe::recevoir() {
    enCours_ = false;
    // An abandoned batch may hold lines the worker did not reach, whose empty lists would pass for
    // correct spelling, so its results are dropped whole.
    if (!actif_ || !abandon_ || *abandon_) {
        if (actif_ && !enAttente_.empty())
            lancer();
        return;
    }
    const std::vector<Ligne> lot = travail_.result();
    for (const Ligne &ligne : lot) {
        QTextBlock bloc = texte_.findBlockByNumber(ligne.numero);
        if (!bloc.isValid())
            continue;
        if (bloc.text() != ligne.texte) {
            // Typed into meanwhile, or another line moved here.
            enAttente_.insert(ligne.numero);
            continue;
        }
        DonneesLigne &donnees = DonneesLigne::pour(bloc);
        // A line painted without underlines and still without any needs no
        // painting; any other does (the line was painted when it changed,
        // before its words were known).
        const bool peindre = !donnees.fautes.isEmpty() || !ligne.fautes.isEmpty();
        donnees.texteVerifie = ligne.texte;
        donnees.generation = ligne.generation;
        donnees.fautes = ligne.fautes;
        // The length counts the line separator: abc at position 10 has length 4 and is repainted
        // from 10 to 13.
        if (peindre)
            repeindre_(bloc.position(), bloc.position() + bloc.length() - 1);
    }
    if (!enAttente_.empty())
        lancer();
    else
        emit verifie();
}

QList<QTextLayout::FormatRange> Orthographe::soulignements(const QTextBlock &bloc) const {
    QList<QTextLayout::FormatRange> formats;
    const DonneesLigne *fautes = actif_ ? DonneesLigne::de(bloc) : nullptr;
    if (!fautes)
        return formats;
    QTextCharFormat vague;
    vague.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    vague.setUnderlineColor(Qt::red);
    // A line typed into since its check keeps the underlines of the words
    // still in place, so that they do not blink while the line is checked.
    const QString ligne = bloc.text();
    const bool aJour = fautes->texteVerifie == ligne;
    for (const orthographe::Mot &mot : fautes->fautes) {
        // With teh underlined at 0, typing an x right after it removes the underline because a
        // letter now follows, while typing further along the line keeps it.
        if (aJour || (QStringView(ligne).mid(mot.position, mot.longueur) ==
                          QStringView(fautes->texteVerifie).mid(mot.position, mot.longueur) &&
                      (mot.position + mot.longueur == ligne.size() ||
                       !ligne.at(mot.position + mot.longueur).isLetterOrNumber())))
            formats.append({int(mot.position), int(mot.longueur), vague});
    }
    return formats;
}

std::optional<orthographe::Mot> Orthographe::fauteEn(int position) const {
    const QTextBlock bloc = texte_.findBlock(position);
    const DonneesLigne *fautes = actif_ && bloc.isValid() ? DonneesLigne::de(bloc) : nullptr;
    if (!fautes || fautes->texteVerifie != bloc.text())
        return std::nullopt;
    const int dansLigne = position - bloc.position();
    for (const orthographe::Mot &mot : fautes->fautes) {
        // The end counts too: a word at 4 of length 3 answers for 4 to 7, so a cursor just behind
        // it still finds it.
        if (dansLigne >= mot.position && dansLigne <= mot.position + mot.longueur)
            return mot;
    }
    return std::nullopt;
}

} // namespace quillet
