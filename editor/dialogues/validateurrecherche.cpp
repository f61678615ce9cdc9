/*
 * Rewrites line ends in a search box as the display characters of CR and LF, then accepts the text
 * only when each character has a calculator code.
 */
#include "validateurrecherche.h"

#include "editor/document/affichage.h"
#include "editor/police.h"

#include <QLineEdit>

namespace quillet {

// Both arguments are changed in place. CR LF, a lone CR and a lone LF each become two characters,
// so the caret moves with the text: in "a\nb" a caret at 2, before b, goes to 3.
QValidator::State ValidateurRecherche::validate(QString &texte, int &position) const {
    if (texte.contains(u'\r') || texte.contains(u'\n')) {
        static const QString SautCalculatrice = versAffichage("\r\n");
        QString sortie;
        int curseur = position;
        for (qsizetype i = 0; i < texte.size(); ++i) {
            if (i == position)
                curseur = int(sortie.size());
            const QChar c = texte.at(i);
            if (c == u'\r' || c == u'\n') {
                if (c == u'\r' && i + 1 < texte.size() && texte.at(i + 1) == u'\n')
                    ++i;
                sortie += SautCalculatrice;
            } else {
                sortie += c;
            }
        }
        // The loop does not reach a caret placed after the last character.
        if (position >= texte.size())
            curseur = int(sortie.size());
        texte = sortie;
        position = curseur;
    }
    return toutAffichable(texte) ? Acceptable : Invalid;
}

void preparerBoiteRecherche(QLineEdit &boite) {
    boite.setFont(policeBoites());
    boite.setValidator(new ValidateurRecherche(&boite));
    boite.setMinimumWidth(boite.fontMetrics().horizontalAdvance(QString(24, u'M')));
}

} // namespace quillet
