// Qt's own texts read in French once the translations are installed: the
// standard buttons of the message boxes, as both programs' questions show them.
#include "bureau/traduction.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(Traduction, StandardButtonsReadOuiNonAnnuler) {
    ASSERT_TRUE(bureau::installerTraductions(*qApp));
    QMessageBox boite(QMessageBox::Question, "Programme", "Enregistrer les modifications ?",
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const auto texte = [&](QMessageBox::StandardButton bouton) {
        return boite.button(bouton)->text().remove('&');
    };
    EXPECT_EQ(texte(QMessageBox::Yes), "Oui");
    EXPECT_EQ(texte(QMessageBox::No), "Non");
    EXPECT_EQ(texte(QMessageBox::Cancel), "Annuler");
}

} // namespace
