#include "editor/dialogues/navigateurmanuel.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace quillet {

NavigateurManuel::NavigateurManuel(QWidget *parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &NavigateurManuel::suivreLien);
}

void NavigateurManuel::montrer(const QString &markdown) {
    setMarkdown(markdown);
    titres_ = titresManuel(*document());
}

bool NavigateurManuel::allerA(const QString &ancre) {
    for (const TitreManuel &titre : titres_) {
        if (titre.ancre != ancre)
            continue;
        QTextCursor curseur(document());
        curseur.setPosition(titre.position);
        setTextCursor(curseur);
        const QTextBlock bloc = document()->findBlock(titre.position);
        const QRectF cadre = document()->documentLayout()->blockBoundingRect(bloc);
        verticalScrollBar()->setValue(static_cast<int>(cadre.top()));
        return true;
    }
    return false;
}

QVariant NavigateurManuel::loadResource(int, const QUrl &) {
    return {};
}

void NavigateurManuel::suivreLien(const QUrl &lien) {
    // Only a link to a section of the manual itself: "#anchor".
    if (lien.isRelative() && lien.path().isEmpty() && lien.hasFragment())
        allerA(lien.fragment(QUrl::FullyDecoded));
}

} // namespace quillet
