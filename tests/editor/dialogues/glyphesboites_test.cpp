// The boxes and lists that show calculator text in a few words (the name
// boxes, the search boxes, the bookmarks list) draw x with a bar over it
// (code 154, a private-use character that Qt leaves blank when it lays text
// out unshaped), and draw it otherwise than x.
#include "fenetre.h"

#include "editor/dialogues/frmbreakpoints.h"
#include "editor/dialogues/validateurrecherche.h"
#include "editor/document/affichage.h"

#include <QImage>
#include <QLineEdit>
#include <QListWidget>

#include <functional>

namespace quillet::test {

namespace {

// `texte` drawn in a line edit in `police`.
QImage dessiner(const QFont &police, const QString &texte) {
    QLineEdit boite;
    boite.setFont(police);
    boite.resize(200, 40);
    boite.setText(texte);
    boite.setCursorPosition(0);
    boite.deselect();
    return boite.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class GlyphesBoites : public FenetreTest {};

TEST_F(GlyphesBoites, XWithABarShowsInEveryBoxOfCalculatorText) {
    demarrer();
    QLineEdit recherche;
    preparerBoiteRecherche(recherche);
    FrmBreakPoints signets(fenetre->document(), 0, reglages);
    const struct {
        const char *nom;
        QFont police;
    } cas[] = {
        {"folder box", fenetre->txtPath().font()},
        {"variable box", fenetre->txtFile().font()},
        {"search box", recherche.font()},
        {"bookmarks list", signets.List1().font()},
    };
    const QString xBarre = versAffichage(std::string(1, char(154)));
    ASSERT_EQ(xBarre.size(), 1);
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const QImage vide = dessiner(c.police, QStringLiteral("a"));
        const QImage x = dessiner(c.police, QStringLiteral("ax"));
        const QImage barre = dessiner(c.police, QStringLiteral("a") + xBarre);
        EXPECT_NE(barre, vide) << "x with a bar is drawn as nothing";
        EXPECT_NE(barre, x);
    }
}

} // namespace quillet::test
