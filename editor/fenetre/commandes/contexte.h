#pragma once
// What every command of the main window is built from: the modal boxes, the
// settings, the document and the text area that shows it, the status bar
// (where a long conversion shows its progress) and the window, parent of the
// commands and of their dialogs. The window makes one and gives it to each.
// Every command says what it did through its `annonce` signal, which the
// window connects to its status bar in one place.

#include <QObject>
#include <QString>

class QMainWindow;
class QStatusBar;

namespace quillet {

class Dialogues;
class Document;
class Reglages;
class ZoneTexte;

struct ContexteCommandes {
    Dialogues &dialogues;
    Reglages &reglages;
    Document &document;
    ZoneTexte &txt;
    QStatusBar &barre;
    QMainWindow &fenetre;
};

// The common part of the command classes: owned by the window, and one
// signal for what goes to the status bar (`duree` in milliseconds, 0 until
// the next message).
class Commandes : public QObject {
    Q_OBJECT
public:
    explicit Commandes(const ContexteCommandes &contexte);

signals:
    void annonce(const QString &texte, int duree = 0);
};

} // namespace quillet
