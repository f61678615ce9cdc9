#pragma once
// The status bar's messages about the document. A whole new text (New,
// Open, Import, Receive, a restored copy) clears what was said about the
// previous one; a lasting state is said while it holds: "too long for a
// calculator file" until the text fits again, a damaged or restored text
// until it is saved. A message wider than the bar's room is given whole in
// the bar's tooltip. A menu entry's status tip shows over the message for
// as long as the pointer is on the entry, and the message comes back.

#include <QObject>
#include <QString>

#include <cstddef>

class QStatusBar;

namespace quillet {

class Document;

class MessagesEtat : public QObject {
    Q_OBJECT
public:
    // `fenetre` is the window that the bar belongs to: its status tips go
    // through here.
    MessagesEtat(Document &document, QStatusBar &barre, QWidget &fenetre);

    // The words of the lasting states, as the bar shows them.
    static QString texteTropLong();
    static bool ditJusquaEnregistrement(const QString &message);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void tailleChangee(std::size_t octets);
    void modifieChange(bool modifie);
    void messageChange(const QString &message);
    // Clears the message when it is the one that `dit` recognises.
    void effacerSi(bool (*dit)(const QString &));

    Document &document_;
    QStatusBar &barre_;
    bool tropLong_ = false;
    bool bulle_ = false;  // a status tip is shown
    QString sousLaBulle_; // the message it covers
};

} // namespace quillet
