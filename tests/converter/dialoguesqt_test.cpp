// The converter's Yes/No question in its Qt form (the common boxes are the
// desktop library's, tested there), driven as a user would while it waits in
// its own event loop: titled "Shuttle", the path shown as it stands, Entrée,
// Échap and closing the box answering No (the existing file is kept).

#include "converter/dialoguesqt.h"

#include "tests/bureau/modale.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace shuttle::test {
namespace {

TEST(DialoguesQt, QuestionShowsThePathAsItStandsAndOnlyOuiReplaces) {
    DialoguesQt dialogues;
    const QString texte = "/tmp/<b>gras</b>/a.v2t existe déjà. Voulez-vous l'écraser ?";
    const struct {
        const char *geste;
        std::function<void(QMessageBox *)> faire;
        Dialogues::Reponse attendue;
    } cas[] = {
        {"Oui", [](QMessageBox *b) { b->button(QMessageBox::Yes)->click(); },
         Dialogues::Reponse::Oui},
        {"Non", [](QMessageBox *b) { b->button(QMessageBox::No)->click(); },
         Dialogues::Reponse::Non},
        {"Entrée", [](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Return); },
         Dialogues::Reponse::Non},
        {"Échap", [](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Escape); },
         Dialogues::Reponse::Non},
        {"fermer", [](QMessageBox *b) { b->close(); }, Dialogues::Reponse::Non},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.geste);
        quandModale<QMessageBox>([&](QMessageBox *question) {
            EXPECT_EQ(question->windowTitle(), "Shuttle");
            EXPECT_EQ(question->textFormat(), Qt::PlainText);
            // The text as it stands, but for the word joiner that keeps
            // "a.v2t" on one line.
            EXPECT_EQ(question->text(),
                      QString(texte).replace(QStringLiteral(".v2t"), QStringLiteral(".\u2060v2t")));
            EXPECT_EQ(question->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::No));
            c.faire(question);
        });
        EXPECT_EQ(dialogues.questionOuiNon(texte), c.attendue);
    }
}

} // namespace
} // namespace shuttle::test
