// The converter's Yes/No question in its Qt form (the common boxes are the
// desktop library's, tested there), driven as a user would while it waits in
// its own event loop: titled "Shuttle", the path shown as it stands, closing
// the box answering No.

#include "converter/dialoguesqt.h"

#include "tests/bureau/modale.h"

#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace shuttle::test {
namespace {

TEST(DialoguesQt, QuestionShowsThePathAsItStandsAndClosingAnswersNo) {
    DialoguesQt dialogues;
    const QString texte = "/tmp/<b>gras</b>/a.v2t existe déjà. Voulez-vous l'écraser ?";
    const struct {
        QMessageBox::StandardButton bouton; // NoButton: the box is closed
        Dialogues::Reponse attendue;
    } cas[] = {{QMessageBox::Yes, Dialogues::Reponse::Oui},
               {QMessageBox::No, Dialogues::Reponse::Non},
               {QMessageBox::NoButton, Dialogues::Reponse::Non}};
    for (const auto &c : cas) {
        SCOPED_TRACE(static_cast<int>(c.bouton));
        quandModale<QMessageBox>([&](QMessageBox *question) {
            EXPECT_EQ(question->windowTitle(), "Shuttle");
            EXPECT_EQ(question->textFormat(), Qt::PlainText);
            EXPECT_EQ(question->text(), texte);
            EXPECT_EQ(question->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            if (c.bouton == QMessageBox::NoButton)
                question->close();
            else
                question->button(c.bouton)->click();
        });
        EXPECT_EQ(dialogues.questionOuiNon(texte), c.attendue);
    }
}

} // namespace
} // namespace shuttle::test
