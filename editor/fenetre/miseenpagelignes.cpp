#include "editor/fenetre/miseenpagelignes.h"

#include "editor/document/coloration.h"
#include "editor/document/donneesligne.h"
#include "editor/fenetre/coupuremots.h"

#include <QFontMetrics>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace quillet {

MiseEnPageLignes::MiseEnPageLignes(QTextDocument *texte) : QPlainTextDocumentLayout(texte) {}

void MiseEnPageLignes::documentChanged(int position, int retires, int ajoutes) {
    const QTextDocument *texte = document();
    const int lignes = texte->blockCount();
    // A change of colours alone (no new revision of the text) keeps Qt's way:
    // the lines are laid out again as they come into view. An edit with as
    // many lines as before and its new text inside one line changed that
    // line only (taking a line break out and putting one in would have left
    // new text on two lines): the line is laid out and repainted alone.
    const bool edition = texte->revision() != revision_;
    revision_ = texte->revision();
    if (lignes == lignes_) {
        const QTextBlock debut = texte->findBlock(position);
        const QTextBlock fin = texte->findBlock(position + std::max(ajoutes, 1) - 1);
        // Qt measures the line before and after laying it out, which lays a
        // line the edit has undone out twice: cheap for a line of text, not
        // for a line as long as a whole text, whose layout is the cost.
        if (edition && debut.isValid() && debut == fin && debut.length() <= LigneLongue) {
            QPlainTextDocumentLayout::documentChanged(debut.position(), 0, 1);
            return;
        }
        if (edition && debut.isValid() && debut == fin &&
            changerLigneLongue(debut, position, retires, ajoutes))
            return;
        // New colours of one line that this class lays out: as Qt does, the
        // line laid out here.
        if (!edition && debut.isValid() &&
            debut == texte->findBlock(std::max(0, position + retires + ajoutes - 1)) &&
            disposeIci(debut)) {
            const qreal hauteur = blockBoundingRect(debut).height();
            if (disposer(debut))
                emit documentSizeChanged(documentSize());
            if (blockBoundingRect(debut).height() == hauteur)
                emit updateBlock(debut);
            else
                emit update();
            return;
        }
    }
    QPlainTextDocumentLayout::documentChanged(position, retires, ajoutes);
    lignes_ = lignes;
}

QRectF MiseEnPageLignes::blockBoundingRect(const QTextBlock &bloc) const {
    if (bloc.isValid() && bloc.layout()->lineCount() == 0 && disposeIci(bloc)) {
        auto *moi = const_cast<MiseEnPageLignes *>(this);
        if (moi->disposer(bloc))
            emit moi->documentSizeChanged(documentSize());
    }
    return QPlainTextDocumentLayout::blockBoundingRect(bloc);
}

// The views' width: Qt's frame is as wide as its text width, or as its widest
// line where that is wider, which word wrap lets no row be.
qreal MiseEnPageLignes::largeurTexte() const {
    return frameBoundingRect(nullptr).width();
}

// About how many characters a row holds, in the document's font.
int MiseEnPageLignes::colonnes() const {
    const qreal chasse = QFontMetricsF(document()->defaultFont()).horizontalAdvance(u'M');
    return chasse > 0 ? int(largeurTexte() / chasse) : 1;
}

bool MiseEnPageLignes::disposeIci(const QTextBlock &bloc) const {
    return bloc.length() > LigneLongue && largeurTexte() > 0 &&
           document()->defaultTextOption().wrapMode() ==
               QTextOption::WrapAtWordBoundaryOrAnywhere &&
           rechercheLongue(bloc.text(), colonnes());
}

// The steps of Qt's own lay-out of a line, the rows broken by CoupureMots.
bool MiseEnPageLignes::disposer(const QTextBlock &bloc) {
    QTextDocument *texte = document();
    QTextLayout *mise = bloc.layout();
    QTextOption option = texte->defaultTextOption();
    qreal largeur = largeurTexte() - 2 * texte->documentMargin();
    if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        largeur -= QFontMetrics(bloc.charFormat().font()).horizontalAdvance(QChar(0x21B5));
    option.setWrapMode(QTextOption::WrapAnywhere);
    mise->setTextOption(option);
    CoupureMots coupure(bloc.text());
    qreal hauteur = 0;
    mise->beginLayout();
    for (QTextLine rangee = mise->createLine(); rangee.isValid(); rangee = mise->createLine()) {
        rangee.setLeadingIncluded(true);
        coupure.disposer(rangee, largeur);
        rangee.setPosition(QPointF(texte->documentMargin(), hauteur));
        hauteur += rangee.height();
        if (rangee.leading() < 0)
            hauteur += qCeil(rangee.leading());
    }
    mise->endLayout();
    const int avant = texte->lineCount();
    QTextBlock(bloc).setLineCount(bloc.isVisible() ? mise->lineCount() : 0);
    return texte->lineCount() != avant;
}

void MiseEnPageLignes::redisposer(const QTextBlock &bloc, int position, int retires, int ajoutes) {
    const QSignalBlocker muet(this);
    if (disposeIci(bloc))
        disposer(bloc);
    else
        QPlainTextDocumentLayout::documentChanged(position, retires, ajoutes);
}

// A typed character reflows a long line's rows up to the first one with room
// to spare: the rows after it hold the same text as before, shifted. Only the
// rows between are repainted, not the whole line.
bool MiseEnPageLignes::changerLigneLongue(const QTextBlock &bloc, int position, int retires,
                                          int ajoutes) {
    QTextLayout *mise = bloc.layout();
    if (!mise)
        return false;
    if (mise->lineCount() == 0) {
        if (!disposeIci(bloc))
            return false;
        // Rows not known before: the line is laid out, and repainted whole.
        disposer(bloc);
        emit documentSizeChanged(documentSize());
        emit update();
        return true;
    }
    struct Rangee {
        int debut;
        int fin;
    };
    std::vector<Rangee> avant;
    avant.reserve(std::size_t(mise->lineCount()));
    for (int i = 0; i < mise->lineCount(); ++i) {
        const QTextLine rangee = mise->lineAt(i);
        avant.push_back({rangee.textStart(), rangee.textStart() + rangee.textLength()});
    }
    const qreal hauteur = blockBoundingRect(bloc).height();
    // Qt would repaint the whole line.
    redisposer(bloc, position, retires, ajoutes);
    lignes_ = document()->blockCount();
    // Lays the line out again if Qt left it to be.
    const qreal nouvelle = blockBoundingRect(bloc).height();
    if (nouvelle != hauteur || mise->lineCount() != int(avant.size())) {
        emit documentSizeChanged(documentSize());
        emit update();
        return true;
    }
    // Where a position of the line before the edit is now.
    const int p = position - bloc.position();
    const auto deplace = [p, retires, ajoutes](int x) {
        return x <= p ? x : std::max(p + ajoutes, x - retires + ajoutes);
    };
    int premiere = -1;
    int derniere = -1;
    for (int i = 0; i < mise->lineCount(); ++i) {
        const QTextLine rangee = mise->lineAt(i);
        const int debut = rangee.textStart();
        const int fin = debut + rangee.textLength();
        const bool touchee = debut <= p + ajoutes && p <= fin;
        if (touchee || debut != deplace(avant[std::size_t(i)].debut) ||
            fin != deplace(avant[std::size_t(i)].fin)) {
            if (premiere < 0)
                premiere = i;
            derniere = i;
        }
    }
    // The rows whose drawing the edit changed beyond its own: the underlines
    // of the misspelt words after it, say, which go until the line is
    // checked again.
    if (DonneesLigne *donnees = DonneesLigne::de(bloc)) {
        for (int i = 0; i < mise->lineCount(); ++i) {
            const QTextLine rangee = mise->lineAt(i);
            if (rangee.textStart() < donnees->changeFin &&
                donnees->changeDebut < rangee.textStart() + rangee.textLength()) {
                premiere = premiere < 0 ? i : std::min(premiere, i);
                derniere = std::max(derniere, i);
            }
        }
        donnees->changeDebut = donnees->changeFin = 0;
    }
    if (premiere >= 0)
        emit rangeesChangees(bloc, premiere, derniere);
    return true;
}

} // namespace quillet
