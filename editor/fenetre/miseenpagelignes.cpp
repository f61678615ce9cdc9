#include "editor/fenetre/miseenpagelignes.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace quillet {

namespace {
constexpr int LigneCourte = 2000;
} // namespace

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
        if (debut.isValid() && debut == fin && debut.length() <= LigneCourte) {
            QPlainTextDocumentLayout::documentChanged(debut.position(), 0, 1);
            return;
        }
    }
    QPlainTextDocumentLayout::documentChanged(position, retires, ajoutes);
    lignes_ = lignes;
}

} // namespace quillet
