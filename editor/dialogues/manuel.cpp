/*
 * Walks the document's blocks, keeps those with a heading level and gives each an anchor, using a
 * count of the anchors already met.
 */
#include "editor/dialogues/manuel.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>

namespace quillet {

QString ancreTitre(const QString &titre) {
    QString ancre;
    // "3. Le menu : Fichier" gives "3-le-menu--fichier": the colon goes, its two spaces stay.
    for (const QChar c : titre.toLower()) {
        if (c == u' ')
            ancre += u'-';
        else if (c.isLetterOrNumber() || c == u'-' || c == u'_')
            ancre += c;
    }
    return ancre;
}

QList<TitreManuel> titresManuel(const QTextDocument &document) {
    QList<TitreManuel> titres;
    QHash<QString, int> vues;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        const int niveau = bloc.blockFormat().headingLevel();
        if (niveau <= 0)
            continue;
        const QString texte = bloc.text().trimmed();
        QString ancre = ancreTitre(texte);
        // Counted before any suffix is added: "Options" twice gives "options", then "options-1".
        const int deja = vues.value(ancre, 0);
        vues.insert(ancre, deja + 1);
        if (deja > 0)
            ancre += u'-' + QString::number(deja);
        titres.append({niveau, texte, ancre, bloc.position()});
    }
    return titres;
}

} // namespace quillet
