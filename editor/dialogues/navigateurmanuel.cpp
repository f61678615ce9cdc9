#include "editor/dialogues/navigateurmanuel.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace quillet {

namespace {

// A document that loads nothing its text names. Qt's own document reads a
// local file itself when the view gives it nothing; this one never does.
class DocumentSansRessource : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

} // namespace

NavigateurManuel::NavigateurManuel(QWidget *parent) : QTextBrowser(parent) {
    setDocument(new DocumentSansRessource(this));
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
        // The heading at the very top: the document's margin above it goes too.
        verticalScrollBar()->setValue(
            std::max(0, static_cast<int>(cadre.top() - document()->documentMargin())));
        return true;
    }
    return false;
}

QVariant NavigateurManuel::loadResource(int, const QUrl &) {
    return {};
}

// The manual opens at its very top.
void NavigateurManuel::showEvent(QShowEvent *evenement) {
    QTextBrowser::showEvent(evenement);
    if (!montre_) {
        montre_ = true;
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    }
}

// Ctrl+Home and Ctrl+End show the very start and the very end, however far
// the layout of a long manual has gone.
void NavigateurManuel::keyPressEvent(QKeyEvent *evenement) {
    QTextBrowser::keyPressEvent(evenement);
    if (evenement->modifiers() == Qt::ControlModifier &&
        (evenement->key() == Qt::Key_Home || evenement->key() == Qt::Key_End)) {
        QScrollBar *barre = verticalScrollBar();
        barre->setValue(evenement->key() == Qt::Key_Home ? barre->minimum() : barre->maximum());
    }
}

void NavigateurManuel::suivreLien(const QUrl &lien) {
    // Only a link to a section of the manual itself: "#anchor".
    if (lien.isRelative() && lien.path().isEmpty() && lien.hasFragment())
        allerA(lien.fragment(QUrl::FullyDecoded));
}

} // namespace quillet
