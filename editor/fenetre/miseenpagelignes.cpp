#include "editor/fenetre/miseenpagelignes.h"

#include "editor/document/coloration.h"
#include "editor/document/donneesligne.h"

#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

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
    if (edition && lignes == lignes_) {
        const QTextBlock debut = texte->findBlock(position);
        const QTextBlock fin = texte->findBlock(position + std::max(ajoutes, 1) - 1);
        // Qt measures the line before and after laying it out, which lays a
        // line the edit has undone out twice: cheap for a line of text, not
        // for a line as long as a whole text, whose layout is the cost.
        if (debut.isValid() && debut == fin && debut.length() <= LigneLongue) {
            QPlainTextDocumentLayout::documentChanged(debut.position(), 0, 1);
            return;
        }
        if (debut.isValid() && debut == fin &&
            changerLigneLongue(debut, position, retires, ajoutes))
            return;
    }
    QPlainTextDocumentLayout::documentChanged(position, retires, ajoutes);
    lignes_ = lignes;
}

// A typed character reflows a long line's rows up to the first one with room
// to spare: the rows after it hold the same text as before, shifted. Only the
// rows between are repainted, not the whole line.
bool MiseEnPageLignes::changerLigneLongue(const QTextBlock &bloc, int position, int retires,
                                          int ajoutes) {
    QTextLayout *mise = bloc.layout();
    if (!mise || mise->lineCount() == 0)
        return false;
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
    {
        // Qt would repaint the whole line.
        const QSignalBlocker muet(this);
        QPlainTextDocumentLayout::documentChanged(position, retires, ajoutes);
    }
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
