// The preview and the check show the opened file's calculator: a TI-92 Plus
// file on the TI-92's screen, a TI-89 file on the TI-89's; plain text keeps
// the choice made; the user can still change it.

#include "fenetre.h"

#include "editor/apercu/panneauapercu.h"
#include "editor/fenetre/commandes/commandeverification.h"
#include "editor/fenetre/panneauverification.h"

#include <QComboBox>

namespace quillet::test {

namespace {

using calcfile::TypeFichier;

class ModeleTest : public FenetreTest {
protected:
    // The preview's model and the check's, as "TI-89" or "TI-92".
    std::pair<QString, QString> modeles() {
        return {fenetre->apercu().modele() == apercu::Modele::TI92 ? QStringLiteral("TI-92")
                                                                   : QStringLiteral("TI-89"),
                fenetre->verification().panneau().modele().currentText().left(5)};
    }
};

TEST_F(ModeleTest, PreviewAndCheckFollowTheOpenedFile) {
    demarrer();
    fenetre->apercu().setModele(apercu::Modele::TI89);
    const QString ti92p = chemin(QStringLiteral("cours.9xt"));
    const QString ti89 = chemin(QStringLiteral("cours.89t"));
    const QString v200 = chemin(QStringLiteral("cours.v2t"));
    const QString brut = chemin(QStringLiteral("cours.txt"));
    ecrire(ti92p, fichierTI(TypeFichier::TI92Plus, "texte"));
    ecrire(ti89, fichierTI(TypeFichier::TI89, "texte"));
    ecrire(v200, fichierTI(TypeFichier::V200, "texte"));
    ecrire(brut, "texte");
    const std::pair<QString, QString> TI92{"TI-92", "TI-92"}, TI89{"TI-89", "TI-89"};

    fenetre->fichiers().ouvrirFichier(ti92p);
    EXPECT_EQ(modeles(), TI92);
    // The user's choice stands until the next file.
    fenetre->apercu().setModele(apercu::Modele::TI89);
    fenetre->verification().panneau().modele().setCurrentIndex(0);
    EXPECT_EQ(modeles(), TI89);
    fenetre->fichiers().ouvrirFichier(v200);
    EXPECT_EQ(modeles(), TI92);
    fenetre->fichiers().ouvrirFichier(ti89);
    EXPECT_EQ(modeles(), TI89);
    fenetre->apercu().setModele(apercu::Modele::TI92);
    fenetre->verification().panneau().modele().setCurrentIndex(1);
    fenetre->fichiers().ouvrirFichier(brut);
    EXPECT_EQ(modeles(), TI92);
    EXPECT_EQ(dialogues.nombre(DialoguesScript::Genre::Message), 0);
}

} // namespace

} // namespace quillet::test
