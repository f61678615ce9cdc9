#pragma once
// Driving a modal box or window from a test: `quandModal` runs an action on
// the modal widget as soon as it shows, from inside its exec(), so that a
// command that opens it can be run as the user runs it; `quandModale<T>`
// does the same for a widget of type T, and any other fails the test and is
// closed.
//
//   bool vue = false;
//   quandModale<QMessageBox>([&](QMessageBox *boite) { vue = true; boite->accept(); });
//   dialogues.message("Fichier introuvable");
//   EXPECT_TRUE(vue);

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

inline void quandModal(std::function<void(QWidget *)> action, int essais = 500) {
    QTimer::singleShot(0, [action = std::move(action), essais]() mutable {
        QWidget *fenetre = QApplication::activeModalWidget();
        if (fenetre && fenetre->isVisible())
            action(fenetre);
        else if (essais > 0)
            quandModal(std::move(action), essais - 1);
        else
            ADD_FAILURE() << "No modal window was shown";
    });
}

template <class T> void quandModale(std::function<void(T *)> action, int essais = 500) {
    quandModal(
        [action = std::move(action)](QWidget *fenetre) {
            if (auto *attendue = qobject_cast<T *>(fenetre)) {
                action(attendue);
            } else {
                ADD_FAILURE() << "Unexpected window " << fenetre->metaObject()->className();
                fenetre->close();
            }
        },
        essais);
}
