#pragma once
// The check before sending, in a pane beside the text: what the chosen
// screen will not show as written, one entry a line, refreshed as the text
// changes. A double click or Enter on an entry asks for the caret on its line.

#include "verification/verification.h"

#include <QDockWidget>

#include <string_view>

class QComboBox;
class QListWidget;

namespace quillet {

class PanneauVerification : public QDockWidget {
    Q_OBJECT
public:
    explicit PanneauVerification(QWidget *parent = nullptr);

    // Checks `texte` (calculator codes) again; only what changed is laid out.
    void actualiser(std::string_view texte);

    QListWidget &liste() { return *liste_; }
    QComboBox &modele() { return *modele_; }

signals:
    // The calculator position of the line an entry names.
    void allerA(int position);
    // The screen chosen changed: the text must be checked again.
    void modeleChange();

private:
    QComboBox *modele_ = nullptr;
    QListWidget *liste_ = nullptr;
    verification::Verification verification_;
};

} // namespace quillet
