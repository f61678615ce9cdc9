#pragma once
// The text pane of the help window: the manual drawn from its Markdown, with
// its links between sections followed inside the text. It loads nothing the
// text names (no picture, no page, no file), and a link that leaves the
// manual is not followed.

#include "editor/dialogues/manuel.h"

#include <QTextBrowser>

namespace quillet {

class NavigateurManuel : public QTextBrowser {
    Q_OBJECT
public:
    explicit NavigateurManuel(QWidget *parent = nullptr);

    // Shows `markdown` and reads its headings.
    void montrer(const QString &markdown);

    const QList<TitreManuel> &titres() const { return titres_; }

    // Puts the heading of `ancre` at the top of the view, the caret at its
    // start; false when no heading has that anchor.
    bool allerA(const QString &ancre);

    QVariant loadResource(int type, const QUrl &nom) override;

protected:
    void keyPressEvent(QKeyEvent *evenement) override;
    void showEvent(QShowEvent *evenement) override;

private:
    void suivreLien(const QUrl &lien);

    QList<TitreManuel> titres_;
    bool montre_ = false;
};

} // namespace quillet
