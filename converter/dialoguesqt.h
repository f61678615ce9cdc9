#pragma once
// The converter's modal boxes as Qt dialogs, titled "Shuttle": the common
// boxes of bureau::BoitesQt and the Yes/No question.

#include "dialogues.h"

#include "bureau/boitesqt.h"

namespace shuttle {

class DialoguesQt : public Dialogues, public bureau::BoitesQt {
public:
    explicit DialoguesQt(QWidget *parent = nullptr) : bureau::BoitesQt(TitreProgramme, parent) {}

    Reponse questionOuiNon(const QString &texte) override;
};

} // namespace shuttle
