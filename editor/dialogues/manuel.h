#pragma once
// The manual's sections: the headings of its Markdown text, each with the
// anchor that a link "#anchor" names, formed as common Markdown hosts form
// them, so that the manual's links work the same in the help window and
// wherever the file is read.

#include <QList>
#include <QString>

class QTextDocument;

namespace quillet {

struct TitreManuel {
    int niveau = 0;   // 1 for "#", 2 for "##"...
    QString texte;    // the heading as shown
    QString ancre;    // "3-le-menu-fichier--nouveau-ouvrir-enregistrer"
    int position = 0; // where its block starts in the document
};

// The anchor of a heading: in lower case, letters, digits, spaces, "-" and
// "_" kept, every other character left out, spaces made "-".
QString ancreTitre(const QString &titre);

// The document's headings in their order; a second heading with the same
// anchor gets "-1" after it, a third "-2", and so on.
QList<TitreManuel> titresManuel(const QTextDocument &document);

} // namespace quillet
