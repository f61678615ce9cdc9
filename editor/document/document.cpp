#include "document.h"

#include "editor/document/affichage.h"

#include "markup/tags.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace quillet {

// How the text is held: each calculator code is one character of the display
// table, except that a CR LF pair is the break between two lines (blocks) of
// the document. A lone CR or LF is its own character (its display glyph). So
// a calculator position is the document position plus the number of line
// breaks before it, which the block index gives in O(log n).

namespace {

constexpr QChar Saut = QChar::ParagraphSeparator;
constexpr char CR = 13;
constexpr char LF = 10;

} // namespace

Document::Document(QObject *parent)
    : QObject(parent), texte_(std::make_unique<QTextDocument>()),
      coloriste_(std::make_unique<Coloriste>(*texte_)) {
    texte_->setUndoRedoEnabled(true);
    // The document announces its changes only once it has a layout; a view
    // puts its own in place.
    texte_->documentLayout();
    compterMarqueurs();
    connect(texte_.get(), &QTextDocument::contentsChange, this, &Document::changement);
    connect(texte_.get(), &QTextDocument::modificationChanged, this, &Document::annoncerModifie);
}

Document::~Document() = default;

// ---- Text and positions ----

std::string Document::codes() const {
    const QString brut = texte_->toRawText();
    std::string codes;
    codes.reserve(static_cast<std::size_t>(brut.size()) + std::size_t(texte_->blockCount()));
    for (const QChar c : brut) {
        if (c == Saut) {
            codes += "\r\n";
        } else if (const int code = codeDe(c); code >= 0) {
            codes += static_cast<char>(code);
        }
    }
    return codes;
}

std::string Document::codes(int debut, int fin) const {
    const std::string tout = codes();
    const auto a = std::size_t(std::clamp(debut, 0, int(tout.size())));
    const auto b = std::size_t(std::clamp(fin, int(a), int(tout.size())));
    return tout.substr(a, b - a);
}

int Document::longueur() const {
    return texte_->characterCount() - 1 + texte_->blockCount() - 1;
}

// The size shown: the length plus 7, less one for each code 12 (the
// bookmark marker, which takes the place of a line's leading byte on the
// calculator). The codes 12 are counted line by line as the text changes.
std::size_t Document::tailleSurTI() const {
    return std::size_t(longueur()) + 7 - std::size_t(marqueurs_);
}

int Document::marqueursDe(const QTextBlock &bloc) const {
    static const QChar marqueur = glyphe(markup::Signet);
    return int(bloc.text().count(marqueur));
}

void Document::compterMarqueurs() {
    marqueursLigne_.clear();
    marqueursLigne_.reserve(std::size_t(texte_->blockCount()));
    marqueurs_ = 0;
    for (QTextBlock bloc = texte_->begin(); bloc.isValid(); bloc = bloc.next()) {
        marqueursLigne_.push_back(marqueursDe(bloc));
        marqueurs_ += marqueursLigne_.back();
    }
}

// A change replaced the lines it touched: in the text as it is now, those
// from the change's first one to the line of its end; before it, as many
// less the lines it added. Only these are counted again.
void Document::recompterMarqueurs(int position, int ajoutes) {
    const int premier = texte_->findBlock(position).blockNumber();
    const int dernier = texte_->findBlock(position + ajoutes).blockNumber();
    const int ajouteesLignes = texte_->blockCount() - int(marqueursLigne_.size());
    const int anciennes = dernier - premier + 1 - ajouteesLignes;
    if (premier < 0 || dernier < premier || anciennes < 1 ||
        premier + anciennes > int(marqueursLigne_.size())) {
        compterMarqueurs();
        return;
    }
    const auto debut = marqueursLigne_.begin() + premier;
    for (auto ligne = debut; ligne != debut + anciennes; ++ligne)
        marqueurs_ -= *ligne;
    std::vector<int> nouvelles;
    nouvelles.reserve(std::size_t(dernier - premier + 1));
    QTextBlock bloc = texte_->findBlockByNumber(premier);
    for (int n = premier; n <= dernier; ++n, bloc = bloc.next()) {
        nouvelles.push_back(marqueursDe(bloc));
        marqueurs_ += nouvelles.back();
    }
    if (anciennes == int(nouvelles.size())) {
        std::copy(nouvelles.begin(), nouvelles.end(), debut);
    } else {
        marqueursLigne_.erase(debut, debut + anciennes);
        marqueursLigne_.insert(marqueursLigne_.begin() + premier, nouvelles.begin(),
                               nouvelles.end());
    }
}

int Document::versCalculatrice(int positionDocument) const {
    return positionDocument + texte_->findBlock(positionDocument).blockNumber();
}

int Document::versDocument(int positionCalculatrice) const {
    const int c = std::clamp(positionCalculatrice, 0, longueur());
    // The last block whose first character is at or before c.
    int bas = 0;
    int haut = texte_->blockCount() - 1;
    while (bas < haut) {
        const int milieu = bas + (haut - bas + 1) / 2;
        if (texte_->findBlockByNumber(milieu).position() + milieu <= c)
            bas = milieu;
        else
            haut = milieu - 1;
    }
    const QTextBlock bloc = texte_->findBlockByNumber(bas);
    // A position between the CR and the LF of a line break snaps to the break.
    return std::min(c - bas, bloc.position() + bloc.length() - 1);
}

// ---- Edits ----

void Document::insererCodes(QTextCursor &curseur, std::string_view codes) {
    QString suite;
    suite.reserve(qsizetype(codes.size()));
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == CR && i + 1 < codes.size() && codes[i + 1] == LF) {
            suite += Saut;
            ++i;
        } else {
            suite += glyphe(codes[i]);
        }
    }
    if (!suite.isEmpty())
        curseur.insertText(suite, QTextCharFormat());
}

void Document::charger(std::string_view codes) {
    remplacerTexte(codes, false);
}

void Document::ouvrir(const TexteOuvert &texte) {
    fichier_ = texte.fichier;
    remplacerTexte(texte.codes, texte.modifie);
    emit fichierChange();
}

void Document::setFichier(const FichierCourant &fichier) {
    fichier_ = fichier;
    emit fichierChange();
}

std::string Document::nommer(Nom quel, const QString &nom) {
    QString &actuel = quel == Nom::Dossier ? fichier_.nomDossier : fichier_.nomVariable;
    if (actuel != nom) {
        actuel = nom;
        marquerModifie();
        emit fichierChange();
    }
    return calcfile::verifNom(versCodes(nom));
}

void Document::remplacerTexte(std::string_view codes, bool modifie) {
    chargement_ = true;
    const int avant = texte_->characterCount() - 1;
    texte_->setUndoRedoEnabled(false);
    texte_->clear();
    QTextCursor curseur(texte_.get());
    insererCodes(curseur, codes);
    texte_->setUndoRedoEnabled(true);
    texte_->setModified(false);
    horsTexte_ = modifie;
    chargement_ = false;
    compterMarqueurs();
    coloriste_->colorerTout();
    ++revision_;
    emit change(0, avant, texte_->characterCount() - 1);
    emit tailleChangee(tailleSurTI());
    annoncerModifie();
}

void Document::modifier(std::initializer_list<Morceau> morceaux) {
    modifier(std::span<const Morceau>(morceaux.begin(), morceaux.size()));
}

void Document::modifier(std::span<const Morceau> morceaux) {
    QTextCursor curseur(texte_.get());
    curseur.beginEditBlock();
    for (const Morceau &morceau : morceaux) {
        curseur.setPosition(versDocument(morceau.position));
        curseur.setPosition(versDocument(morceau.position + morceau.retires),
                            QTextCursor::KeepAnchor);
        curseur.removeSelectedText();
        insererCodes(curseur, morceau.texte);
    }
    curseur.endEditBlock();
}

// ---- History and modified state ----

bool Document::annulable() const {
    return texte_->isUndoAvailable();
}

bool Document::retablissable() const {
    return texte_->isRedoAvailable();
}

void Document::annuler(QTextCursor *curseur) {
    if (curseur)
        texte_->undo(curseur);
    else
        texte_->undo();
}

void Document::retablir(QTextCursor *curseur) {
    if (curseur)
        texte_->redo(curseur);
    else
        texte_->redo();
}

bool Document::modifie() const {
    return horsTexte_ || texte_->isModified();
}

void Document::marquerModifie() {
    horsTexte_ = true;
    annoncerModifie();
}

void Document::marquerEnregistre() {
    horsTexte_ = false;
    texte_->setModified(false);
    annoncerModifie();
}

void Document::annoncerModifie() {
    if (chargement_ || modifie() == modifieAnnonce_)
        return;
    modifieAnnonce_ = modifie();
    emit modifieChange(modifieAnnonce_);
}

// ---- Changes and colours ----

void Document::changement(int position, int retires, int ajoutes) {
    if (chargement_ || coloriste_->actif())
        return;
    ++revision_;
    recompterMarqueurs(position, ajoutes);
    coloriste_->colorerEdition(position, position + ajoutes);
    emit change(position, retires, ajoutes);
    emit tailleChangee(tailleSurTI());
    annoncerModifie();
}

std::vector<std::uint32_t> Document::couleursAffichees(int debut, int fin) const {
    std::vector<std::uint32_t> couleurs;
    couleurs.reserve(std::size_t(longueur()));
    for (QTextBlock bloc = texte_->begin(); bloc.isValid(); bloc = bloc.next()) {
        const std::vector<std::uint32_t> ligne = coloriste_->couleursAffichees(bloc);
        couleurs.insert(couleurs.end(), ligne.begin(), ligne.end());
        if (bloc.next().isValid())
            couleurs.insert(couleurs.end(), 2, 0);
    }
    const auto a = std::size_t(std::clamp(debut, 0, int(couleurs.size())));
    const auto b = std::size_t(std::clamp(fin, int(a), int(couleurs.size())));
    return {couleurs.begin() + std::ptrdiff_t(a), couleurs.begin() + std::ptrdiff_t(b)};
}

} // namespace quillet
