// The largest plain texts the window opens, as a user opens them: one line
// of 65,530 characters, 8 MiB of short lines, every code of the calculator.
// Each opens whole, without a message, shows, scrolls to its end and takes
// typing. (Run under valgrind or a sanitizer build too: a process once
// vanished opening the first.)

#include "fenetre.h"

#include "calcfile/textebrut.h"

#include <QScrollBar>
#include <QTest>

#include <string>

namespace quillet::test {

namespace {

using Genre = DialoguesScript::Genre;

std::string tousLesCodes() {
    std::string codes;
    for (int tour = 0; tour < 64; ++tour)
        for (int c = 1; c < 256; ++c)
            if (c != '\r' && c != '\n')
                codes += char(c);
    return codes;
}

std::string lignesCourtes(std::size_t octets) {
    std::string texte;
    texte.reserve(octets);
    const std::string ligne = "Une ligne courte du cours.\r\n";
    while (texte.size() + ligne.size() <= octets)
        texte += ligne;
    return texte;
}

TEST_F(FenetreTest, TheLargestPlainTextsOpenShowAndTakeTyping) {
    const struct {
        const char *nom;
        std::string octets;
    } cas[] = {
        {"une ligne de 65 530 caractères", std::string(65'530, 'a')},
        {"8 Mio de lignes courtes", lignesCourtes(calcfile::MaxOctetsTexteLong)},
        {"tous les codes", tousLesCodes()},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const QString fichier = chemin(QStringLiteral("grand.txt"));
        ecrire(fichier, c.octets);
        dialogues.oublier();
        demarrer(fichier);
        EXPECT_EQ(dialogues.nombre(Genre::Message), 0)
            << dialogues.textes(Genre::Message).join(u'\n').toStdString();
        EXPECT_EQ(txt().longueur(), int(c.octets.size()));
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        txt().verticalScrollBar()->setValue(txt().verticalScrollBar()->maximum());
        txt().horizontalScrollBar()->setValue(txt().horizontalScrollBar()->maximum());
        QApplication::processEvents();
        txt().setSelStart(txt().longueur());
        QTest::keyClicks(&txt(), QStringLiteral("fin"));
        EXPECT_EQ(txt().longueur(), int(c.octets.size()) + 3);
        fenetre.reset();
    }
}

} // namespace

} // namespace quillet::test
