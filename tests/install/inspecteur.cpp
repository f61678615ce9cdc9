// Loaded into the installed Quillet by the installation test (LD_PRELOAD), it
// looks at the program's windows as a person would and writes what it saw,
// one finding a line, to the file named by QUILLET_INSPECTION:
//   MESSAGE <text>      a message box came up (the start-up font message, say)
//   FENETRE <caption>   the main window, once started
//   ICONE oui|non       whether the windows have an icon
//   AIDE <text>         the text of the help window that F1 opened
//   AIDE-ABSENTE        the program has no enabled F1 entry, or it opens nothing
// then ends the program at once (status 0, or 1 after an unexpected window).

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

#include <cstdlib>

namespace {

QFile *sortie = nullptr;

void ecrire(const QString &constat) {
    sortie->write(constat.toUtf8() + '\n');
    sortie->flush();
}

[[noreturn]] void terminer(int code) {
    sortie->close();
    std::_Exit(code);
}

QMainWindow *fenetrePrincipale() {
    for (QWidget *fenetre : QApplication::topLevelWidgets()) {
        auto *principale = qobject_cast<QMainWindow *>(fenetre);
        if (principale != nullptr && principale->isVisible()) {
            return principale;
        }
    }
    return nullptr;
}

QString texteDe(QWidget *fenetre) {
    if (auto *texte = fenetre->findChild<QPlainTextEdit *>()) {
        return texte->toPlainText();
    }
    if (auto *texte = fenetre->findChild<QTextEdit *>()) {
        return texte->toPlainText();
    }
    return {};
}

bool aideDemandee = false;
int attenteAide = 0;
int essais = 0;

// Every 50 ms, in whichever event loop runs (the main one or a modal box's).
void examiner() {
    if (++essais > 400) {
        ecrire(QStringLiteral("DELAI"));
        terminer(1);
    }
    QWidget *modale = QApplication::activeModalWidget();
    if (auto *boite = qobject_cast<QMessageBox *>(modale)) {
        ecrire(QStringLiteral("MESSAGE ") + boite->text());
        terminer(1);
    }
    if (aideDemandee) {
        // The manual opens beside the editor, as a window of its own.
        QWidget *aide = nullptr;
        for (QWidget *fenetre : QApplication::topLevelWidgets()) {
            if (fenetre->isVisible() && fenetre->windowTitle() == QStringLiteral("Aide de Quillet"))
                aide = fenetre;
        }
        if (aide == nullptr) {
            if (modale != nullptr) {
                ecrire(QStringLiteral("FENETRE ") + modale->windowTitle());
                terminer(1);
            }
            if (++attenteAide > 40) { // two seconds
                ecrire(QStringLiteral("AIDE-ABSENTE"));
                terminer(0);
            }
            return;
        }
        ecrire(QStringLiteral("AIDE ") + texteDe(aide));
        terminer(0);
    }
    // The start is over once the caption names the document.
    QMainWindow *principale = fenetrePrincipale();
    if (principale == nullptr ||
        !principale->windowTitle().startsWith(QStringLiteral("Quillet - ["))) {
        return;
    }
    ecrire(QStringLiteral("FENETRE ") + principale->windowTitle());
    ecrire(QStringLiteral("ICONE ") + (QApplication::windowIcon().isNull() ? "non" : "oui"));
    for (QAction *action : principale->findChildren<QAction *>()) {
        if (action->shortcut() == QKeySequence(Qt::Key_F1) && action->isEnabled()) {
            aideDemandee = true;
            QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
            return;
        }
    }
    ecrire(QStringLiteral("AIDE-ABSENTE"));
    terminer(0);
}

void installer() {
    sortie = new QFile(qEnvironmentVariable("QUILLET_INSPECTION"));
    if (!sortie->open(QIODevice::WriteOnly)) {
        std::_Exit(2);
    }
    // Posted now, run by the first event loop, so that the start-up has run.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            auto *minuterie = new QTimer(qApp);
            QObject::connect(minuterie, &QTimer::timeout, examiner);
            minuterie->start(50);
        },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installer)
