#include "editor/fenetre/zonetexte.h"

#include "editor/document/affichage.h"
#include "editor/document/document.h"
#include "editor/document/pressepapiers.h"
#include "editor/document/saisie.h"
#include "editor/fenetre/miseenpagelignes.h"
#include "editor/police.h"
#include "editor/fenetre/rangeeslongues.h"

#include "calcfile/format.h"
#include "markup/insertion.h"

#include <QDropEvent>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QPalette>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace quillet {

namespace {

constexpr QChar Saut = QChar::ParagraphSeparator;
constexpr char CR = 13;
constexpr char LF = 10;

} // namespace

ZoneTexte::ZoneTexte(Document &document, QWidget *parent)
    : QPlainTextEdit(parent), document_(document), rangees_(std::make_unique<RangeesLongues>()) {
    QTextDocument &texte = document_.texte();
    auto *mise = qobject_cast<MiseEnPageLignes *>(texte.documentLayout());
    if (!mise) {
        mise = new MiseEnPageLignes(&texte);
        texte.setDocumentLayout(mise);
    }
    setDocument(&texte);
    setFont(policeCalculatrice());
    // Calculator text is black on white whatever the desktop's colours.
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Base, Qt::white);
    couleurs.setColor(QPalette::Text, Qt::black);
    setPalette(couleurs);
    connect(mise, &MiseEnPageLignes::rangeesChangees, this, &ZoneTexte::repeindreRangees);
    connect(&texte, &QTextDocument::contentsChange, this, &ZoneTexte::noterChangement);
    connect(this, &QPlainTextEdit::textChanged, this, &ZoneTexte::apresChangement);
}

ZoneTexte::ZoneTexte(QWidget *parent) : ZoneTexte(*new Document, parent) {
    document_.setParent(this);
}

ZoneTexte::~ZoneTexte() = default;

// ---- Positions ----

int ZoneTexte::longueur() const {
    return document_.longueur();
}

int ZoneTexte::versCalculatrice(int positionWidget) const {
    return document_.versCalculatrice(positionWidget);
}

int ZoneTexte::versWidget(int positionCalculatrice) const {
    return document_.versDocument(positionCalculatrice);
}

// ---- Whole text ----

std::string ZoneTexte::text() const {
    return document_.codes();
}

void ZoneTexte::setText(std::string_view codes) {
    QTextCursor curseur(document());
    curseur.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    setTextCursor(curseur);
    remplacerSelection(codes);
    setSelStart(0);
}

TexteColore ZoneTexte::textColore() const {
    return {document_.codes(), document_.couleursAffichees(0, document_.longueur())};
}

// ---- Selection ----

int ZoneTexte::selStart() const {
    return versCalculatrice(textCursor().selectionStart());
}

void ZoneTexte::setSelStart(int position) {
    QTextCursor curseur = textCursor();
    curseur.setPosition(versWidget(position));
    setTextCursor(curseur);
    ensureCursorVisible();
}

int ZoneTexte::selLength() const {
    const QTextCursor curseur = textCursor();
    return versCalculatrice(curseur.selectionEnd()) - versCalculatrice(curseur.selectionStart());
}

void ZoneTexte::setSelLength(int longueurSelection) {
    QTextCursor curseur = textCursor();
    const int debut = curseur.selectionStart();
    const int fin = versWidget(versCalculatrice(debut) + std::max(0, longueurSelection));
    curseur.setPosition(debut);
    curseur.setPosition(fin, QTextCursor::KeepAnchor);
    setTextCursor(curseur);
}

std::string ZoneTexte::selText() const {
    const int debut = selStart();
    return document_.codes(debut, debut + selLength());
}

void ZoneTexte::setSelText(std::string_view codes) {
    remplacerSelection(codes);
}

TexteColore ZoneTexte::selTextColore() const {
    const int debut = selStart();
    const int fin = debut + selLength();
    return {document_.codes(debut, fin), document_.couleursAffichees(debut, fin)};
}

void ZoneTexte::remplacerSelection(std::string_view codes) {
    QTextCursor curseur = textCursor();
    if (codes.empty() && !curseur.hasSelection())
        return;
    {
        QScopedValueRollback<bool> garde(interne_, true);
        curseur.beginEditBlock();
        curseur.removeSelectedText();
        const int debut = curseur.position();
        Document::insererCodes(curseur, codes);
        curseur.endEditBlock();
        // A CR or an LF at either end may meet its partner there.
        raccorder(debut, curseur.position(), false);
        setTextCursor(curseur);
        ensureCursorVisible();
    }
    annoncerChange();
}

// ---- History ----

void ZoneTexte::annuler() {
    QTextCursor curseur = textCursor();
    document_.annuler(&curseur);
    setTextCursor(curseur);
    ensureCursorVisible();
}

void ZoneTexte::retablir() {
    QTextCursor curseur = textCursor();
    document_.retablir(&curseur);
    setTextCursor(curseur);
    ensureCursorVisible();
}

// ---- Typing and pasting ----

void ZoneTexte::collerTexte(const QString &texte) {
    insererSaisie(texte, true);
}

void ZoneTexte::insererSaisie(const QString &texte, bool sautsDeLigne) {
    const Saisie saisie = filtrerSaisie(texte, sautsDeLigne);
    // Nothing typed or pasted: the selection stays.
    if (!saisie.garde.isEmpty()) {
        QTextCursor curseur = textCursor();
        curseur.insertText(saisie.garde); // in the insertion colour; change() follows
        setTextCursor(curseur);
        ensureCursorVisible();
    }
    if (saisie.seules > 0)
        emit finsDeLigneChangees(saisie.seules);
    signalerRemplacements(saisie.substitutions);
}

void ZoneTexte::signalerRemplacements(const charset::Substitutions &substitutions) {
    if (!substitutions.vide())
        emit caracteresRemplaces(substitutions);
}

namespace {

std::optional<ZoneTexte::Commande> commandeDe(const QKeyEvent *touche) {
    using C = ZoneTexte::Commande;
    const std::pair<QKeySequence::StandardKey, C> commandes[] = {
        {QKeySequence::Undo, C::Annuler}, {QKeySequence::Redo, C::Retablir},
        {QKeySequence::Cut, C::Couper},   {QKeySequence::Copy, C::Copier},
        {QKeySequence::Paste, C::Coller}, {QKeySequence::SelectAll, C::ToutSelectionner},
    };
    for (const auto &[sequence, commande] : commandes) {
        if (touche->matches(sequence)) {
            return commande;
        }
    }
    // Both ways of asking for a redo, whatever the desktop's own.
    const QKeyCombination combinaison = touche->keyCombination();
    if (combinaison == QKeyCombination(Qt::CTRL, Qt::Key_Y) ||
        combinaison == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z))
        return C::Retablir;
    return std::nullopt;
}

} // namespace

void ZoneTexte::keyPressEvent(QKeyEvent *evenement) {
    if (isSignalConnected(QMetaMethod::fromSignal(&ZoneTexte::commandeEdition))) {
        if (const auto commande = commandeDe(evenement)) {
            emit commandeEdition(*commande);
            evenement->accept();
            return;
        }
    }
    // Enter right after a title typed into its style: the line breaks after
    // the style's closing tags, which stay with the title.
    if ((evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) &&
        !textCursor().hasSelection() &&
        !(evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const int caret = selStart();
        const auto saut = markup::positionSaut(text(), std::size_t(caret));
        if (saut != std::size_t(caret))
            setSelStart(int(saut));
    }
    // Shift+Return would insert Unicode's line separator, which no code
    // shows: it breaks the line as Return does.
    if ((evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) &&
        evenement->modifiers().testFlag(Qt::ShiftModifier)) {
        QKeyEvent sansMaj(evenement->type(), evenement->key(),
                          evenement->modifiers() & ~Qt::ShiftModifier, evenement->text(),
                          evenement->isAutoRepeat(), ushort(evenement->count()));
        QPlainTextEdit::keyPressEvent(&sansMaj);
        evenement->setAccepted(sansMaj.isAccepted());
        return;
    }
    const QString texte = evenement->text();
    // The same test as the widget's own before it inserts a key's text: a
    // key pressed with Ctrl (a shortcut, say one whose command is off) types
    // nothing.
    const Qt::KeyboardModifiers touches = evenement->modifiers() & ~Qt::KeypadModifier;
    const bool commande =
        touches == Qt::ControlModifier || touches == (Qt::ControlModifier | Qt::ShiftModifier);
    if (!commande && !texte.isEmpty() &&
        (texte.at(0).isPrint() || texte.at(0) == u'\t' || texte.at(0).isSurrogate() ||
         texte.at(0).category() == QChar::Other_Format)) {
        const Saisie saisie = filtrerSaisie(texte, false);
        if (!saisie.substitutions.vide()) {
            insererSaisie(texte, false);
            evenement->accept();
            return;
        }
        // Typed characters are one step of the history a word: the first
        // letter of a word opens a step of its own, the letters that follow
        // and the spaces after them join it.
        // Typing somewhere else, or after another edit, opens a step too.
        QTextCursor curseur = textCursor();
        const bool suite = document()->revision() == revisionSaisie_ &&
                           curseur.position() == finSaisie_ && !curseur.hasSelection();
        if (texte.size() == 1 && !overwriteMode() &&
            (!suite || (!texte.at(0).isSpace() &&
                        (curseur.atBlockStart() ||
                         document()->characterAt(curseur.position() - 1).isSpace())))) {
            curseur.beginEditBlock();
            curseur.insertText(texte);
            curseur.endEditBlock();
            setTextCursor(curseur);
            ensureCursorVisible();
            evenement->accept();
        } else {
            QPlainTextEdit::keyPressEvent(evenement);
        }
        revisionSaisie_ = document()->revision();
        finSaisie_ = textCursor().position();
        return;
    }
    QPlainTextEdit::keyPressEvent(evenement);
}

void ZoneTexte::inputMethodEvent(QInputMethodEvent *evenement) {
    const Saisie saisie = filtrerSaisie(evenement->commitString(), false);
    if (saisie.substitutions.vide() && saisie.seules == 0) {
        QPlainTextEdit::inputMethodEvent(evenement);
        return;
    }
    signalerRemplacements(saisie.substitutions);
    if (saisie.seules > 0)
        emit finsDeLigneChangees(saisie.seules);
    QInputMethodEvent filtre(evenement->preeditString(), evenement->attributes());
    filtre.setCommitString(saisie.garde, evenement->replacementStart(),
                           evenement->replacementLength());
    QPlainTextEdit::inputMethodEvent(&filtre);
    evenement->accept();
}

QMimeData *ZoneTexte::createMimeDataFromSelection() const {
    return versMime(selTextColore());
}

bool ZoneTexte::canInsertFromMimeData(const QMimeData *source) const {
    return source->hasFormat(QString::fromLatin1(TypeMimeQuillet)) || source->hasText();
}

void ZoneTexte::insertFromMimeData(const QMimeData *source) {
    // The colours that come with the editor's own form are not taken: the
    // document colours its marks from the text.
    if (const auto colore = texteColoreDe(*source)) {
        // Lone CR and LF become line breaks as they come in.
        std::string codes = colore->codes;
        if (const std::size_t seules = calcfile::reglerFinsDeLigne(codes); seules > 0)
            emit finsDeLigneChangees(int(seules));
        if (!codes.empty()) {
            remplacerSelection(codes);
        }
    } else if (source->hasText()) {
        insererSaisie(source->text(), true);
    }
}

void ZoneTexte::dropEvent(QDropEvent *evenement) {
    {
        QScopedValueRollback<bool> garde(regroupe_, true);
        QPlainTextEdit::dropEvent(evenement);
    }
    if (changeEnAttente_) {
        changeEnAttente_ = false;
        emit change();
    }
}

// ---- Change handling ----

void ZoneTexte::annoncerChange() {
    if (regroupe_) {
        changeEnAttente_ = true;
    } else {
        emit change();
    }
}

void ZoneTexte::noterChangement(int position, int /*retires*/, int ajoutes) {
    if (interne_ || document_.coloriste().actif()) {
        return;
    }
    changeDebut_ = changeDebut_ < 0 ? position : std::min(changeDebut_, position);
    changeFin_ = std::max(changeFin_, position + ajoutes);
}

void ZoneTexte::apresChangement() {
    if (interne_ || document_.coloriste().actif()) {
        return;
    }
    if (changeDebut_ >= 0) {
        const int debut = changeDebut_;
        const int fin = changeFin_;
        changeDebut_ = changeFin_ = -1;
        QScopedValueRollback<bool> garde(interne_, true);
        raccorder(debut, fin, true);
    }
    annoncerChange();
}

// Keeps the document in its form around a change of [debut, fin): with
// `saisie` (an edit that did not come through this class), characters that no
// calculator code shows, and code 0, are replaced through the shared table and
// signalled; a CR glyph followed by an LF glyph becomes a line break. The
// repair joins the edit's step of the history.
void ZoneTexte::raccorder(int debut, int fin, bool saisie) {
    QTextDocument *doc = document();
    QTextCursor curseur(doc);
    bool ouvert = false;
    const auto ouvrir = [&] {
        if (!ouvert) {
            curseur.joinPreviousEditBlock();
            ouvert = true;
        }
    };
    charset::Substitutions substitutions;
    if (saisie) {
        struct Remplacement {
            int position;
            int longueur;
            QString par;
        };
        std::vector<Remplacement> remplacements;
        fin = std::min(fin, doc->characterCount() - 1);
        for (int p = std::max(0, debut); p < fin; ++p) {
            const QChar c = doc->characterAt(p);
            if (c == Saut || codeDe(c) > 0)
                continue;
            char32_t caractere = c.unicode();
            int longueur = 1;
            if (c.isHighSurrogate() && p + 1 < fin && doc->characterAt(p + 1).isLowSurrogate()) {
                caractere = QChar::surrogateToUcs4(c, doc->characterAt(p + 1));
                longueur = 2;
            }
            remplacements.push_back({p, longueur, remplacant(caractere, substitutions)});
            p += longueur - 1;
        }
        for (auto r = remplacements.rbegin(); r != remplacements.rend(); ++r) {
            ouvrir();
            curseur.setPosition(r->position);
            curseur.setPosition(r->position + r->longueur, QTextCursor::KeepAnchor);
            curseur.insertText(r->par);
            fin += int(r->par.size()) - r->longueur;
        }
    }
    const int contenu = doc->characterCount() - 1; // the last separator is not text
    debut = std::max(0, debut - 1);
    fin = std::min(contenu, fin + 1);
    const QChar glypheCR = glyphe(CR);
    const QChar glypheLF = glyphe(LF);
    for (int p = fin - 1; p >= std::max(debut, 1); --p) {
        if (doc->characterAt(p) == glypheLF && doc->characterAt(p - 1) == glypheCR) {
            ouvrir();
            curseur.setPosition(p - 1);
            curseur.setPosition(p + 1, QTextCursor::KeepAnchor);
            curseur.insertBlock();
            --p;
        }
    }
    if (ouvert)
        curseur.endEditBlock();
    signalerRemplacements(substitutions);
}

QString ZoneTexte::nomPolice() const {
    return QFontInfo(font()).family();
}

} // namespace quillet
