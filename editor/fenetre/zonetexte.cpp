#include "editor/fenetre/zonetexte.h"

#include "charset/display.h"
#include "editor/fenetre/police.h"
#include "editor/document/pressepapiers.h"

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

// How the document is held: each calculator code is one character of the
// display table, except that a CR LF pair is a paragraph break of the
// document. A lone CR or LF is its own character (its display glyph). So a
// calculator position is the widget position plus the number of paragraph
// breaks before it, which the document's block index gives in O(log n).
//
// The colour of a line break (both its CR and its LF) is the character format
// of the paragraph separator, which Qt reports as the next block's charFormat.

namespace {

constexpr QChar Saut = QChar::ParagraphSeparator;
constexpr char CR = 13;
constexpr char LF = 10;

QChar glyphe(char code) {
    return QChar(charset::versUnicode(static_cast<unsigned char>(code)));
}

// The code that each character of the Basic Multilingual Plane shows, or -1:
// the display table's way back, in a form that reads a long text quickly.
const std::array<std::int16_t, 0x10000> &codesDesCaracteres() {
    static const auto table = [] {
        std::array<std::int16_t, 0x10000> t{};
        t.fill(-1);
        for (int code = 0; code < 256; ++code) {
            t[charset::versUnicode(static_cast<unsigned char>(code))] =
                static_cast<std::int16_t>(code);
        }
        return t;
    }();
    return table;
}

int codeDe(QChar c) {
    return codesDesCaracteres()[c.unicode()];
}

QColor versQColor(std::uint32_t couleur) {
    return QColor(static_cast<int>(couleur & 0xFF), static_cast<int>((couleur >> 8) & 0xFF),
                  static_cast<int>((couleur >> 16) & 0xFF));
}

std::uint32_t couleurDe(const QTextCharFormat &format) {
    if (!format.hasProperty(QTextFormat::ForegroundBrush)) {
        return 0;
    }
    const QColor c = format.foreground().color();
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}

QTextCharFormat formatDe(std::uint32_t couleur) {
    QTextCharFormat format;
    format.setForeground(versQColor(couleur));
    return format;
}

// Appends the codes shown by the widget characters `texte`, with their colour.
void ajouterCodes(TexteColore &sortie, QStringView texte, std::uint32_t couleur) {
    for (const QChar c : texte) {
        if (c == Saut) {
            sortie.codes += "\r\n";
            sortie.couleurs.insert(sortie.couleurs.end(), 2, couleur);
        } else if (const int code = codeDe(c); code >= 0) {
            sortie.codes += static_cast<char>(code);
            sortie.couleurs.push_back(couleur);
        }
    }
}

// Inserts `codes` at the cursor in runs of one colour: couleurs[i] for code i,
// or the colour `uniforme` for all when `couleurs` is null.
void insererCodes(QTextCursor &curseur, std::string_view codes, const std::uint32_t *couleurs,
                  std::uint32_t uniforme) {
    QString suite;
    std::uint32_t couleurSuite = uniforme;
    const auto vider = [&] {
        if (!suite.isEmpty()) {
            curseur.insertText(suite, formatDe(couleurSuite));
            suite.clear();
        }
    };
    for (std::size_t i = 0; i < codes.size();) {
        const std::uint32_t couleur = couleurs ? couleurs[i] : uniforme;
        if (couleur != couleurSuite) {
            vider();
            couleurSuite = couleur;
        }
        if (codes[i] == CR && i + 1 < codes.size() && codes[i + 1] == LF) {
            suite += Saut;
            i += 2;
        } else {
            suite += glyphe(codes[i]);
            ++i;
        }
    }
    vider();
}

// What is kept of typed or pasted text, and what is refused. With
// `sautsDeLigne`, "\r\n", "\n", "\r" and the Unicode separators are line breaks.
struct Saisie {
    QString garde;
    QStringList refuses;
};

Saisie filtrer(const QString &texte, bool sautsDeLigne) {
    Saisie saisie;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (sautsDeLigne && (c == u'\r' || c == u'\n' || c == Saut || c == QChar::LineSeparator)) {
            if (c == u'\r' && i + 1 < texte.size() && texte.at(i + 1) == u'\n') {
                ++i;
            }
            saisie.garde += Saut;
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate()) {
            saisie.refuses << texte.mid(i, 2); // beyond the table's plane
            ++i;
            continue;
        }
        // Code 0 ends a calculator text, so no text can hold it.
        if (codeDe(c) > 0) {
            saisie.garde += c;
        } else {
            saisie.refuses << QString(c);
        }
    }
    return saisie;
}

} // namespace

ZoneTexte::ZoneTexte(QWidget *parent) : QPlainTextEdit(parent) {
    setUndoRedoEnabled(false);
    setFont(policeCalculatrice());
    // Calculator text is black on white whatever the desktop's colours.
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Base, Qt::white);
    couleurs.setColor(QPalette::Text, Qt::black);
    setPalette(couleurs);
    connect(document(), &QTextDocument::contentsChange, this, &ZoneTexte::noterChangement);
    connect(this, &QPlainTextEdit::textChanged, this, &ZoneTexte::apresChangement);
    remplacerTout({}, nullptr);
}

// ---- Positions ----

int ZoneTexte::longueur() const {
    const QTextDocument *doc = document();
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

int ZoneTexte::versCalculatrice(int positionWidget) const {
    return positionWidget + document()->findBlock(positionWidget).blockNumber();
}

int ZoneTexte::versWidget(int positionCalculatrice) const {
    const QTextDocument *doc = document();
    const int c = std::clamp(positionCalculatrice, 0, longueur());
    // The last block whose first character is at or before c.
    int bas = 0;
    int haut = doc->blockCount() - 1;
    while (bas < haut) {
        const int milieu = bas + (haut - bas + 1) / 2;
        if (doc->findBlockByNumber(milieu).position() + milieu <= c) {
            bas = milieu;
        } else {
            haut = milieu - 1;
        }
    }
    const QTextBlock bloc = doc->findBlockByNumber(bas);
    // A position between the CR and the LF of a line break snaps to the break.
    return std::min(c - bas, bloc.position() + bloc.length() - 1);
}

// ---- Whole text ----

std::string ZoneTexte::text() const {
    const QString brut = document()->toRawText();
    std::string codes;
    codes.reserve(static_cast<std::size_t>(brut.size()) + document()->blockCount());
    for (const QChar c : brut) {
        if (c == Saut) {
            codes += "\r\n";
        } else if (const int code = codeDe(c); code >= 0) {
            codes += static_cast<char>(code);
        }
    }
    return codes;
}

void ZoneTexte::setText(std::string_view codes) {
    remplacerTout(codes, nullptr);
    annoncerChange();
}

void ZoneTexte::changerTexte(std::string_view codes) {
    const std::string actuel = text();
    const std::size_t commun = std::min(actuel.size(), codes.size());
    std::size_t debut = 0;
    while (debut < commun && actuel[debut] == codes[debut]) {
        ++debut;
    }
    std::size_t fin = 0;
    while (fin < commun - debut &&
           actuel[actuel.size() - 1 - fin] == codes[codes.size() - 1 - fin]) {
        ++fin;
    }
    // A CR LF pair is one character of the widget: never cut one.
    if (debut > 0 && actuel[debut - 1] == CR) {
        --debut;
    }
    if (fin > 0 && actuel[actuel.size() - fin] == LF) {
        --fin;
    }
    if (debut == actuel.size() - fin && debut == codes.size() - fin) {
        return; // the same text
    }
    {
        QScopedValueRollback<bool> garde(interne_, true);
        QTextCursor curseur(document());
        curseur.setPosition(versWidget(static_cast<int>(debut)));
        curseur.setPosition(versWidget(static_cast<int>(actuel.size() - fin)),
                            QTextCursor::KeepAnchor);
        curseur.beginEditBlock();
        curseur.removeSelectedText();
        const int depart = curseur.position();
        insererCodes(curseur, codes.substr(debut, codes.size() - fin - debut), nullptr, 0);
        curseur.endEditBlock();
        raccorder(depart, curseur.position(), false);
        setTextCursor(curseur);
        setCurrentCharFormat(formatDe(0));
    }
    annoncerChange();
}

TexteColore ZoneTexte::textColore() const {
    return lireColore(0, document()->characterCount() - 1);
}

void ZoneTexte::setTextColore(const TexteColore &contenu) {
    if (contenu.couleurs.size() >= contenu.codes.size()) {
        remplacerTout(contenu.codes, contenu.couleurs.data());
    } else { // missing colours are black
        std::vector<std::uint32_t> couleurs = contenu.couleurs;
        couleurs.resize(contenu.codes.size(), 0);
        remplacerTout(contenu.codes, couleurs.data());
    }
    annoncerChange();
}

void ZoneTexte::remplacerTout(std::string_view codes, const std::uint32_t *couleurs) {
    QScopedValueRollback<bool> garde(interne_, true);
    QTextDocument *doc = document();
    doc->clear();
    QTextCursor curseur(doc);
    curseur.beginEditBlock();
    curseur.setBlockCharFormat(formatDe(couleurs && !codes.empty() ? couleurs[0] : 0));
    insererCodes(curseur, codes, couleurs, 0);
    curseur.endEditBlock();
    curseur.setPosition(0);
    setTextCursor(curseur);
    setCurrentCharFormat(formatDe(0));
}

// The whole text with its colours, as textColore() gives it, read run by run
// (a colour for each fragment) rather than character by character.
TexteColore ZoneTexte::couleursActuelles() const {
    TexteColore sortie;
    sortie.codes = text();
    sortie.couleurs.resize(sortie.codes.size(), 0);
    const QTextDocument *doc = document();
    std::vector<std::pair<int, std::uint32_t>> parFormat; // (format index, colour)
    const auto couleurDuFragment = [&](const QTextFragment &fragment) {
        const int index = fragment.charFormatIndex();
        for (const auto &[i, couleur] : parFormat) {
            if (i == index) {
                return couleur;
            }
        }
        parFormat.emplace_back(index, couleurDe(fragment.charFormat()));
        return parFormat.back().second;
    };
    const std::size_t n = sortie.codes.size();
    std::size_t numero = 0;
    for (QTextBlock bloc = doc->begin(); bloc.isValid(); bloc = bloc.next(), ++numero) {
        // A block's fragments follow each other: their positions are summed
        // rather than asked for, which costs a walk of the document each.
        std::size_t a = std::size_t(bloc.position()) + numero;
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const std::uint32_t couleur = couleurDuFragment(fragment);
            const std::size_t debut = a;
            a += std::size_t(fragment.length());
            const std::size_t b = std::min(n, a);
            if (couleur != 0 && debut < b) {
                std::fill(sortie.couleurs.begin() + std::ptrdiff_t(debut),
                          sortie.couleurs.begin() + std::ptrdiff_t(b), couleur);
            }
        }
        const QTextBlock suivant = bloc.next();
        const std::size_t saut = std::size_t(bloc.position() + bloc.length() - 1) + numero;
        if (suivant.isValid() && saut + 1 < n) {
            const std::uint32_t couleur = couleurDe(suivant.charFormat());
            sortie.couleurs[saut] = sortie.couleurs[saut + 1] = couleur;
        }
    }
    return sortie;
}

TexteColore ZoneTexte::lireColore(int debut, int fin) const {
    TexteColore sortie;
    const QTextDocument *doc = document();
    for (QTextBlock bloc = doc->findBlock(debut); bloc.isValid() && bloc.position() < fin;
         bloc = bloc.next()) {
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int a = std::max(debut, fragment.position());
            const int b = std::min(fin, fragment.position() + fragment.length());
            if (a < b) {
                ajouterCodes(sortie,
                             QStringView(fragment.text()).mid(a - fragment.position(), b - a),
                             couleurDe(fragment.charFormat()));
            }
        }
        const int saut = bloc.position() + bloc.length() - 1;
        const QTextBlock suivant = bloc.next();
        if (suivant.isValid() && saut >= debut && saut < fin) {
            ajouterCodes(sortie, QStringView(&Saut, 1), couleurDe(suivant.charFormat()));
        }
    }
    return sortie;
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
    const QTextCursor curseur = textCursor();
    return lireColore(curseur.selectionStart(), curseur.selectionEnd()).codes;
}

void ZoneTexte::setSelText(std::string_view codes) {
    remplacerSelection(codes, nullptr);
}

void ZoneTexte::setSelColor(std::uint32_t couleur) {
    QScopedValueRollback<bool> garde(interne_, true);
    mergeCurrentCharFormat(formatDe(couleur));
}

TexteColore ZoneTexte::selTextColore() const {
    const QTextCursor curseur = textCursor();
    return lireColore(curseur.selectionStart(), curseur.selectionEnd());
}

void ZoneTexte::setSelTextColore(const TexteColore &contenu) {
    std::vector<std::uint32_t> couleurs = contenu.couleurs;
    couleurs.resize(contenu.codes.size(), 0);
    remplacerSelection(contenu.codes, couleurs.data());
}

void ZoneTexte::remplacerSelection(std::string_view codes, const std::uint32_t *couleurs) {
    QTextCursor curseur = textCursor();
    if (codes.empty() && !curseur.hasSelection()) {
        return;
    }
    {
        QScopedValueRollback<bool> garde(interne_, true);
        const std::uint32_t insertion = couleurDe(curseur.charFormat());
        curseur.beginEditBlock();
        curseur.removeSelectedText();
        const int debut = curseur.position();
        insererCodes(curseur, codes, couleurs, insertion);
        curseur.endEditBlock();
        raccorder(debut, curseur.position(), false);
        setTextCursor(curseur);
        ensureCursorVisible();
    }
    annoncerChange();
}

// ---- Colouring ----

void ZoneTexte::peindre(const std::vector<markup::Marque> &marques,
                        const std::array<std::uint32_t, 3> &couleurs) {
    QScopedValueRollback<bool> garde(interne_, true);
    const int vertical = verticalScrollBar()->value();
    const int horizontal = horizontalScrollBar()->value();
    // Marks come in text order: walk the blocks along with them rather than
    // search each position.
    QTextBlock bloc = document()->begin();
    int numero = 0;
    const int total = longueur();
    const auto versWidgetSuivant = [&](std::size_t position) {
        const int c = static_cast<int>(std::min<std::size_t>(position, total));
        if (c < bloc.position() + numero) {
            return versWidget(c);
        }
        for (QTextBlock suivant = bloc.next();
             suivant.isValid() && suivant.position() + numero + 1 <= c; suivant = bloc.next()) {
            bloc = suivant;
            ++numero;
        }
        return std::min(c - numero, bloc.position() + bloc.length() - 1);
    };
    // The colour each character must have, compared with the one it has:
    // only the runs that differ are painted, so that recolouring a text that
    // is mostly coloured already (after an undo) costs little.
    const TexteColore actuel = couleursActuelles();
    const std::size_t n = actuel.codes.size();
    std::vector<std::uint32_t> voulu(n, 0);
    for (const markup::Marque &marque : marques) {
        const auto genre = static_cast<std::size_t>(marque.genre);
        if (genre >= couleurs.size() || marque.position >= n) {
            continue;
        }
        const std::size_t fin = std::min(n, marque.position + marque.longueur);
        std::fill(voulu.begin() + std::ptrdiff_t(marque.position),
                  voulu.begin() + std::ptrdiff_t(fin), couleurs[genre]);
    }
    // A line break has one colour, its CR's.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (actuel.codes[i] == CR && actuel.codes[i + 1] == LF) {
            voulu[i + 1] = voulu[i];
            ++i;
        }
    }
    QTextCursor curseur(document());
    curseur.beginEditBlock();
    for (std::size_t i = 0; i < n;) {
        if (voulu[i] == actuel.couleurs[i]) {
            ++i;
            continue;
        }
        std::size_t fin = i + 1;
        while (fin < n && voulu[fin] == voulu[i] && voulu[fin] != actuel.couleurs[fin]) {
            ++fin;
        }
        curseur.setPosition(versWidgetSuivant(i));
        curseur.setPosition(versWidgetSuivant(fin), QTextCursor::KeepAnchor);
        if (curseur.hasSelection()) {
            curseur.setCharFormat(formatDe(voulu[i]));
        }
        i = fin;
    }
    curseur.endEditBlock();
    verticalScrollBar()->setValue(vertical);
    horizontalScrollBar()->setValue(horizontal);
}

// ---- Typing and pasting ----

void ZoneTexte::collerTexte(const QString &texte) {
    insererSaisie(texte, true);
}

void ZoneTexte::insererSaisie(const QString &texte, bool sautsDeLigne) {
    const Saisie saisie = filtrer(texte, sautsDeLigne);
    signalerRefus(saisie.refuses);
    if (saisie.garde.isEmpty()) {
        return; // nothing typed or pasted: the selection stays
    }
    QTextCursor curseur = textCursor();
    curseur.insertText(saisie.garde); // in the insertion colour; change() follows
    setTextCursor(curseur);
    ensureCursorVisible();
}

void ZoneTexte::signalerRefus(const QStringList &refuses) {
    for (const QString &caractere : refuses) {
        emit caractereRefuse(caractere);
    }
}

namespace {

std::optional<ZoneTexte::Commande> commandeDe(const QKeyEvent *touche) {
    using C = ZoneTexte::Commande;
    const std::pair<QKeySequence::StandardKey, C> commandes[] = {
        {QKeySequence::Undo, C::Annuler},
        {QKeySequence::Cut, C::Couper},
        {QKeySequence::Copy, C::Copier},
        {QKeySequence::Paste, C::Coller},
        {QKeySequence::SelectAll, C::ToutSelectionner},
    };
    for (const auto &[sequence, commande] : commandes) {
        if (touche->matches(sequence)) {
            return commande;
        }
    }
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
    // The same test as the widget's own before it inserts a key's text.
    if (!texte.isEmpty() &&
        (texte.at(0).isPrint() || texte.at(0) == u'\t' || texte.at(0).isSurrogate())) {
        const Saisie saisie = filtrer(texte, false);
        if (!saisie.refuses.isEmpty()) {
            insererSaisie(texte, false);
            evenement->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(evenement);
}

void ZoneTexte::inputMethodEvent(QInputMethodEvent *evenement) {
    const Saisie saisie = filtrer(evenement->commitString(), false);
    if (saisie.refuses.isEmpty()) {
        QPlainTextEdit::inputMethodEvent(evenement);
        return;
    }
    signalerRefus(saisie.refuses);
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
    if (const auto colore = texteColoreDe(*source)) {
        if (!colore->codes.empty()) {
            remplacerSelection(colore->codes, colore->couleurs.data());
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
    if (interne_) {
        return;
    }
    changeDebut_ = changeDebut_ < 0 ? position : std::min(changeDebut_, position);
    changeFin_ = std::max(changeFin_, position + ajoutes);
}

void ZoneTexte::apresChangement() {
    if (interne_) {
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

// Keeps the document in its form around a change of [debut, fin): a CR glyph
// followed by an LF glyph becomes a line break; with `saisie` (an edit that
// did not come through this class), characters that no calculator code shows,
// and code 0, are taken out and signalled.
void ZoneTexte::raccorder(int debut, int fin, bool saisie) {
    QTextDocument *doc = document();
    const int contenu = doc->characterCount() - 1; // the last separator is not text
    debut = std::max(0, debut - 1);
    fin = std::min(contenu, fin + 1);
    const QChar glypheCR = glyphe(CR);
    const QChar glypheLF = glyphe(LF);
    QStringList refuses;
    QTextCursor curseur(doc);
    for (int p = fin - 1; p >= debut; --p) {
        const QChar c = doc->characterAt(p);
        if (c == Saut) {
            continue;
        }
        if (saisie) {
            if (codeDe(c) <= 0) {
                curseur.setPosition(p);
                curseur.setPosition(p + 1, QTextCursor::KeepAnchor);
                curseur.removeSelectedText();
                refuses.prepend(QString(c));
                continue;
            }
        }
        if (c == glypheLF && p > 0 && doc->characterAt(p - 1) == glypheCR) {
            curseur.setPosition(p); // the CR's format
            const QTextCharFormat format = curseur.charFormat();
            curseur.setPosition(p - 1);
            curseur.setPosition(p + 1, QTextCursor::KeepAnchor);
            curseur.insertBlock(curseur.blockFormat(), format);
            --p;
        }
    }
    signalerRefus(refuses);
}

QString ZoneTexte::nomPolice() const {
    return QFontInfo(font()).family();
}
