#include "editor/fenetre/miseenpagelignes.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

MiseEnPageLignes::MiseEnPageLignes(QTextDocument *texte) : QPlainTextDocumentLayout(texte) {}

void MiseEnPageLignes::documentChanged(int position, int retires, int ajoutes) {
    const QTextDocument *texte = document();
    const int lignes = texte->blockCount();
    // With as many lines as before and the new text inside one line, the
    // edit changed that line only (taking a line break out and putting one
    // in would have left new text on two lines).
    if (lignes == lignes_) {
        const QTextBlock debut = texte->findBlock(position);
        const QTextBlock fin = texte->findBlock(position + std::max(ajoutes, 1) - 1);
        if (debut.isValid() && debut == fin) {
            QPlainTextDocumentLayout::documentChanged(debut.position(), 0, 1);
            return;
        }
    }
    QPlainTextDocumentLayout::documentChanged(position, retires, ajoutes);
    lignes_ = lignes;
}
