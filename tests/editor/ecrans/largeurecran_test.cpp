// The window stays within its screen whatever panes open, in whatever order:
// the check pane, the preview (at its largest zoom), the screen-width
// commands. Each screen of the test platform (several sizes, side by side)
// takes every order.

#include "fenetre.h"

#include "editor/apercu/panneauapercu.h"
#include "editor/fenetre/commandes/commandeverification.h"
#include "editor/fenetre/commandes/largeurecran.h"

#include <QScreen>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace quillet::test {

namespace {

class LargeurEcranTest : public FenetreTest {
protected:
    // The window started on `ecran`, at its top-left corner, shown.
    void demarrerSur(QScreen *ecran) {
        demarrer();
        fenetre->setScreen(ecran);
        const QRect dispo = ecran->availableGeometry();
        fenetre->move(dispo.topLeft());
        fenetre->resize(fenetre->size().boundedTo(dispo.size()));
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    }

    std::map<QString, std::function<void()>> commandes() {
        return {
            {QStringLiteral("F9"), [this] { fenetre->largeurEcran().mnuToolsVerif89_Click(); }},
            {QStringLiteral("F12"), [this] { fenetre->largeurEcran().mnuToolsVerif92_Click(); }},
            {QStringLiteral("F11"), [this] { fenetre->mnuToolsApercu_Click(); }},
            {QStringLiteral("Ctrl+Maj+K"),
             [this] { fenetre->verification().mnuToolsCheck_Click(); }},
            {QStringLiteral("TI-92"),
             [this] { fenetre->apercu().setModele(apercu::Modele::TI92); }},
            {QStringLiteral("4x"), [this] { fenetre->apercu().setZoom(4); }},
        };
    }
};

// Every order of the three commands that widen the window, then some
// sequences that open, close and enlarge again.
std::vector<QStringList> ordres() {
    std::vector<QStringList> liste;
    QStringList trois = {QStringLiteral("Ctrl+Maj+K"), QStringLiteral("F11"),
                         QStringLiteral("F12")};
    std::sort(trois.begin(), trois.end());
    do
        liste.push_back(trois);
    while (std::next_permutation(trois.begin(), trois.end()));
    const char *const suites[] = {
        "F11 Ctrl+Maj+K Ctrl+Maj+K Ctrl+Maj+K",
        "F11 TI-92 4x Ctrl+Maj+K F12",
        "Ctrl+Maj+K F11 4x F9 F12 TI-92",
        "F12 F11 TI-92 4x F11 F11 Ctrl+Maj+K F12",
    };
    for (const char *suite : suites)
        liste.push_back(QString::fromLatin1(suite).split(u' '));
    return liste;
}

TEST_F(LargeurEcranTest, WindowNeverGrowsPastItsScreen) {
    const QList<QScreen *> ecrans = QGuiApplication::screens();
    ASSERT_GE(ecrans.size(), 3) << "the test platform's screens";
    for (QScreen *ecran : ecrans) {
        for (const QStringList &ordre : ordres()) {
            demarrerSur(ecran);
            const auto table = commandes();
            const QRect dispo = ecran->availableGeometry();
            QStringList faits;
            for (const QString &commande : ordre) {
                table.at(commande)();
                QCoreApplication::processEvents();
                faits << commande;
                const QRect cadre = fenetre->frameGeometry();
                EXPECT_TRUE(dispo.contains(cadre))
                    << ecran->name().toStdString() << " after " << faits.join(u' ').toStdString()
                    << ": window " << cadre.x() << ',' << cadre.y() << ' ' << cadre.width() << 'x'
                    << cadre.height();
            }
            fenetre.reset();
        }
    }
}

} // namespace

} // namespace quillet::test
