#pragma once
// Driving a modal window of the editor from a test: `quandModale<T>` runs an
// action on the window of type T as soon as it shows, from inside its exec(),
// so that a command that opens it can be run as the user runs it.
//
//   bool vue = false;
//   quandModale<FrmHelp>([&](FrmHelp *aide) { vue = true; aide->accept(); });
//   fenetre->mnuHelpContent_Click();
//   EXPECT_TRUE(vue);

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

template <class T> void quandModale(std::function<void(T *)> action, int essais = 500) {
    QTimer::singleShot(0, [action = std::move(action), essais]() mutable {
        QWidget *fenetre = QApplication::activeModalWidget();
        if (fenetre == nullptr || !fenetre->isVisible()) {
            if (essais > 0) {
                quandModale<T>(std::move(action), essais - 1);
            } else {
                ADD_FAILURE() << "No modal window was shown";
            }
            return;
        }
        if (auto *attendue = qobject_cast<T *>(fenetre)) {
            action(attendue);
        } else {
            ADD_FAILURE() << "Unexpected window " << fenetre->metaObject()->className();
            fenetre->close();
        }
    });
}
