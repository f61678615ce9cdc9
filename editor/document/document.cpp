#include "document.h"

#include "editor/document/affichage.h"
#include "editor/document/saisie.h"

#include "markup/tags.h"

#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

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
    compterSignets();
    // Connected before any view: the text is in form again before a view
    // hears that it changed.
    connect(texte_.get(), &QTextDocument::contentsChange, this, &Document::changement);
    connect(texte_.get(), &QTextDocument::contentsChanged, this, &Document::normaliser);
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
    return std::size_t(longueur()) + 7 - std::size_t(signets_);
}

int Document::signetsDe(const QTextBlock &bloc) const {
    static const QChar signet = glyphe(markup::Signet);
    return int(bloc.text().count(signet));
}

void Document::compterSignets() {
    signetsLigne_.clear();
    signetsLigne_.reserve(std::size_t(texte_->blockCount()));
    signets_ = 0;
    for (QTextBlock bloc = texte_->begin(); bloc.isValid(); bloc = bloc.next()) {
        signetsLigne_.push_back(signetsDe(bloc));
        signets_ += signetsLigne_.back();
    }
}

// A change replaced the lines it touched: in the text as it is now, those
// from the change's first one to the line of its end; before it, as many
// less the lines it added. Only these are counted again.
void Document::recompterSignets(int position, int ajoutes) {
    const int premier = texte_->findBlock(position).blockNumber();
    const int dernier = texte_->findBlock(position + ajoutes).blockNumber();
    const int ajouteesLignes = texte_->blockCount() - int(signetsLigne_.size());
    const int anciennes = dernier - premier + 1 - ajouteesLignes;
    if (premier < 0 || dernier < premier || anciennes < 1 ||
        premier + anciennes > int(signetsLigne_.size())) {
        compterSignets();
        return;
    }
    const auto debut = signetsLigne_.begin() + premier;
    for (auto ligne = debut; ligne != debut + anciennes; ++ligne)
        signets_ -= *ligne;
    std::vector<int> nouvelles;
    nouvelles.reserve(std::size_t(dernier - premier + 1));
    QTextBlock bloc = texte_->findBlockByNumber(premier);
    for (int n = premier; n <= dernier; ++n, bloc = bloc.next()) {
        nouvelles.push_back(signetsDe(bloc));
        signets_ += nouvelles.back();
    }
    if (anciennes == int(nouvelles.size())) {
        std::copy(nouvelles.begin(), nouvelles.end(), debut);
    } else {
        signetsLigne_.erase(debut, debut + anciennes);
        signetsLigne_.insert(signetsLigne_.begin() + premier, nouvelles.begin(), nouvelles.end());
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

void Document::saisir(QTextCursor &curseur, QStringView texte, bool sautsDeLigne) {
    const Saisie saisie = filtrerSaisie(texte, sautsDeLigne);
    if (!saisie.garde.isEmpty())
        curseur.insertText(saisie.garde);
    signalerSaisie(saisie.substitutions, saisie.seules);
}

void Document::signalerSaisie(const charset::Substitutions &substitutions, int finsDeLigne) {
    if (finsDeLigne > 0)
        emit finsDeLigneChangees(finsDeLigne);
    if (!substitutions.vide())
        emit caracteresRemplaces(substitutions);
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
    formesAttachees_.clear();
    hauteurHistorique_ = 0;
    horsTexte_ = modifie;
    chargement_ = false;
    compterSignets();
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
    parcourirHistorique([this, curseur] { curseur ? texte_->undo(curseur) : texte_->undo(); });
}

void Document::retablir(QTextCursor *curseur) {
    parcourirHistorique([this, curseur] { curseur ? texte_->redo(curseur) : texte_->redo(); });
}

// A step that ends where a form was put after its change, in a step of its
// own, takes the change along (formesAttachees_).
void Document::parcourirHistorique(const std::function<void()> &pas) {
    const QScopedValueRollback<bool> garde(normalisation_, true);
    for (int fois = 0; fois < 2; ++fois) {
        pas();
        if (!formeAttachee(texte_->availableUndoSteps()))
            break;
    }
    hauteurHistorique_ = texte_->availableUndoSteps();
}

bool Document::formeAttachee(int hauteur) const {
    return std::find(formesAttachees_.begin(), formesAttachees_.end(), hauteur) !=
           formesAttachees_.end();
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
    if (!normalisation_) {
        aNormaliserDebut_ =
            aNormaliserDebut_ < 0 ? position : std::min(aNormaliserDebut_, position);
        aNormaliserFin_ = std::max(aNormaliserFin_, position + ajoutes);
        // A new change drops the steps that could have been redone.
        std::erase_if(formesAttachees_, [this](int place) { return place >= hauteurHistorique_; });
        hauteurHistorique_ = texte_->availableUndoSteps();
    }
    ++revision_;
    recompterSignets(position, ajoutes);
    coloriste_->colorerEdition(position, position + ajoutes);
    emit change(position, retires, ajoutes);
    emit tailleChangee(tailleSurTI());
    annoncerModifie();
}

// Puts the part of the text that the last change touched in form, in the
// change's step of the history: each character that no code shows (code 0's
// glyph too) becomes the glyphs of its nearest codes, reported; then a CR
// glyph right before an LF glyph, within the part or at either end of it,
// becomes a line break. Neither can cross a line break, so the part is read
// line by line.
void Document::normaliser() {
    if (aNormaliserDebut_ < 0 || normalisation_)
        return;
    const int contenu = texte_->characterCount() - 1; // the last separator is not text
    const int debut = std::clamp(aNormaliserDebut_, 0, contenu);
    int fin = std::clamp(aNormaliserFin_, debut, contenu);
    aNormaliserDebut_ = aNormaliserFin_ = -1;
    const QScopedValueRollback<bool> garde(normalisation_, true);

    struct Remplacement {
        int position;
        int longueur;
        QString par;
    };
    std::vector<Remplacement> remplacements;
    charset::Substitutions substitutions;
    for (QTextBlock bloc = texte_->findBlock(debut); bloc.isValid() && bloc.position() < fin;
         bloc = bloc.next()) {
        const QString ligne = bloc.text();
        const int base = bloc.position();
        for (qsizetype i = std::max(0, debut - base); i < ligne.size() && base + i < fin; ++i) {
            const QChar c = ligne.at(i);
            if (codeDe(c) > 0)
                continue;
            char32_t caractere = c.unicode();
            int longueur = 1;
            if (c.isHighSurrogate() && i + 1 < ligne.size() && ligne.at(i + 1).isLowSurrogate()) {
                caractere = QChar::surrogateToUcs4(c, ligne.at(i + 1));
                longueur = 2;
            }
            remplacements.push_back(
                {base + int(i), longueur, remplacant(caractere, substitutions)});
            i += longueur - 1;
        }
    }

    QTextCursor curseur(texte_.get());
    const int debutForme = texte_->availableUndoSteps();
    bool ouvert = false;
    const auto ouvrir = [&] {
        if (!ouvert) {
            curseur.joinPreviousEditBlock();
            ouvert = true;
        }
    };
    for (auto r = remplacements.rbegin(); r != remplacements.rend(); ++r) {
        ouvrir();
        curseur.setPosition(r->position);
        curseur.setPosition(r->position + r->longueur, QTextCursor::KeepAnchor);
        curseur.insertText(r->par);
        fin += int(r->par.size()) - r->longueur;
    }

    const QChar glypheCR = glyphe(CR);
    const QChar glypheLF = glyphe(LF);
    std::vector<int> paires; // the CR glyph's position, in order
    const int avant = std::max(0, debut - 1);
    const int apres = std::min(texte_->characterCount() - 1, fin + 1);
    for (QTextBlock bloc = texte_->findBlock(avant); bloc.isValid() && bloc.position() < apres;
         bloc = bloc.next()) {
        const QString ligne = bloc.text();
        const int base = bloc.position();
        for (qsizetype i = std::max(0, avant - base); i + 1 < ligne.size() && base + i + 1 < apres;
             ++i) {
            if (ligne.at(i) == glypheCR && ligne.at(i + 1) == glypheLF) {
                paires.push_back(base + int(i));
                ++i;
            }
        }
    }
    for (auto p = paires.rbegin(); p != paires.rend(); ++p) {
        ouvrir();
        curseur.setPosition(*p);
        curseur.setPosition(*p + 2, QTextCursor::KeepAnchor);
        curseur.insertBlock();
    }
    if (ouvert) {
        curseur.endEditBlock();
        if (texte_->isUndoRedoEnabled() && texte_->availableUndoSteps() > debutForme)
            formesAttachees_.push_back(debutForme);
        hauteurHistorique_ = texte_->availableUndoSteps();
    }
    signalerSaisie(substitutions);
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
