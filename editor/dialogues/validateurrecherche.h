#pragma once
// The search and replace boxes take only characters that a calculator code
// shows. A line end typed or pasted into one becomes the CR and LF
// characters, which match a line end of the text.

#include <QValidator>

class QLineEdit;

namespace quillet {

class ValidateurRecherche : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &texte, int &position) const override;
};

// Makes `boite` a search or replace box: the calculator font, this
// validator, room for 24 wide characters.
void preparerBoiteRecherche(QLineEdit &boite);

} // namespace quillet
