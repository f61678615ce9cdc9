#include "editor/fenetre/zonetexte.h"

#include "editor/document/affichage.h"
#include "editor/document/document.h"
#include "editor/document/pressepapiers.h"
#include "editor/document/saisie.h"
#include "editor/fenetre/miseenpagelignes.h"
#include "editor/fenetre/rangeeslongues.h"
#include "editor/police.h"

#include "calcfile/format.h"
#include "markup/insertion.h"
#include "markup/scan.h"

#include <QFontInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <utility>

namespace quillet {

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

// The selection is the view's, the edit the document's: the caret, where the
// selection was, moves along with what comes in.
void ZoneTexte::setSelText(std::string_view codes) {
    const int debut = selStart();
    const int retires = selLength();
    if (codes.empty() && retires == 0)
        return;
    document_.modifier({{debut, retires, std::string(codes)}});
    ensureCursorVisible();
}

TexteColore ZoneTexte::selTextColore() const {
    const int debut = selStart();
    const int fin = debut + selLength();
    return {document_.codes(debut, fin), document_.couleursAffichees(debut, fin)};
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

// In the insertion colour; nothing typed or pasted leaves the selection.
void ZoneTexte::insererSaisie(const QString &texte, bool sautsDeLigne) {
    QTextCursor curseur = textCursor();
    const int avant = document()->revision();
    document_.saisir(curseur, texte, sautsDeLigne);
    if (document()->revision() != avant) {
        setTextCursor(curseur);
        ensureCursorVisible();
    }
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

bool touchesAcces(Qt::KeyboardModifiers touches) {
    return touches.testFlag(Qt::AltModifier) && !touches.testFlag(Qt::ControlModifier);
}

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
        const auto saut = markup::positionSaut(document_.codes(), std::size_t(caret));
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
    // Alt with a letter is a menu's access key, one the menus may not have
    // (Alt+E where Édition is reached with D): it types nothing either.
    // Ctrl+Alt is AltGr on some systems, and types.
    if (touchesAcces(touches) && !texte.isEmpty() && texte.at(0).isPrint()) {
        evenement->ignore();
        return;
    }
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

// The word of a double click, without the tag letters at its edges: the
// letter of "&C" or "#U" before "Attention" is the tag's.
void ZoneTexte::mouseDoubleClickEvent(QMouseEvent *evenement) {
    QPlainTextEdit::mouseDoubleClickEvent(evenement);
    QTextCursor curseur = textCursor();
    if (!curseur.hasSelection())
        return;
    const QTextBlock bloc = document()->findBlock(curseur.selectionStart());
    if (document()->findBlock(curseur.selectionEnd()) != bloc)
        return;
    const std::size_t debutBloc = std::size_t(bloc.position());
    const markup::Etendue mot = markup::sansBalisesAuxBords(
        versCodes(bloc.text()), {std::size_t(curseur.selectionStart()) - debutBloc,
                                 std::size_t(curseur.selectionEnd()) - debutBloc});
    const bool versLaFin = curseur.position() == curseur.selectionEnd();
    const int debut = int(debutBloc + mot.debut);
    const int fin = int(debutBloc + mot.fin);
    curseur.setPosition(versLaFin ? debut : fin);
    curseur.setPosition(versLaFin ? fin : debut, QTextCursor::KeepAnchor);
    setTextCursor(curseur);
}

void ZoneTexte::inputMethodEvent(QInputMethodEvent *evenement) {
    const Saisie saisie = filtrerSaisie(evenement->commitString(), false);
    if (saisie.substitutions.vide() && saisie.seules == 0) {
        QPlainTextEdit::inputMethodEvent(evenement);
        return;
    }
    document_.signalerSaisie(saisie.substitutions, saisie.seules);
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
        document_.signalerSaisie({}, int(calcfile::reglerFinsDeLigne(codes)));
        if (!codes.empty()) {
            setSelText(codes);
        }
    } else if (source->hasText()) {
        insererSaisie(source->text(), true);
    }
}

QString ZoneTexte::nomPolice() const {
    return QFontInfo(font()).family();
}

} // namespace quillet
