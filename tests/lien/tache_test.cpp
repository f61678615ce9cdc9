/*
 * Checks that lien::Tache runs a transfer without blocking its owner, reports back in the owner's
 * thread, and can be cancelled or destroyed while it works. The owner is the test itself:
 * QSignalSpy::wait runs the event loop, which is what lets timers and signals through, and results
 * are read only after terminee has arrived. The transfers go to the calculator double over the
 * emulator link, under the same lock as the other link tests.
 */
#include "calcfile/codec.h"
#include "lien/tache.h"
#include "lien/variable.h"
#include "tests/lien/doublure.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <filesystem>

using calcfile::TypeFichier;

namespace {

class Tache : public ::testing::Test {
protected:
    lien::test::VerrouLiaison verrou; // first in, last out
    void SetUp() override { lien::test::nettoyerLiaisonEmulateur(); }
    // The delay is in tenths of a second: 30 is three seconds.
    static lien::Options virtuel() { return {lien::Cable::Virtuel, 1, 30}; }
};

TEST_F(Tache, TheOwnersEventLoopRunsDuringTheTransferAndGetsProgressAndTheEnd) {
    lien::test::Doublure calc({});
    ASSERT_TRUE(calc.pret());
    lien::Tache tache(virtuel());
    const calcfile::VariableTexte texte{"main", "grand", lien::test::grandTexte()};
    const qint64 total = static_cast<qint64>(lien::donneesTexte(texte.texte).octets.size());

    int tours = 0; // timer ticks of the owner's loop while the task runs
    QTimer minuterie;
    minuterie.setInterval(1);
    // enCours() adds 1 or 0, so ticks outside a transfer are not counted.
    QObject::connect(&minuterie, &QTimer::timeout, [&] { tours += tache.enCours(); });
    minuterie.start();
    std::vector<qint64> avances;
    bool dansLeFilDuProprietaire = true;
    // Connected without a receiver object, the lambda runs in whichever thread emits the signal.
    // The thread check thus shows where progression is emitted, and avances needs no lock as long
    // as it holds.
    QObject::connect(&tache, &lien::Tache::progression, [&](qint64 fait, qint64 t) {
        dansLeFilDuProprietaire &= QThread::currentThread() == qApp->thread();
        avances.push_back(fait);
        EXPECT_EQ(t, total);
    });
    QSignalSpy fin(&tache, &lien::Tache::terminee);

    ASSERT_TRUE(tache.envoyer(TypeFichier::TI89, texte));
    EXPECT_TRUE(tache.enCours());
    EXPECT_FALSE(tache.lister(TypeFichier::TI89)); // one at a time
    ASSERT_TRUE(fin.wait(10000));
    EXPECT_FALSE(tache.enCours());
    EXPECT_TRUE(tache.resultat().ok()) << tache.resultat().erreur;
    EXPECT_TRUE(dansLeFilDuProprietaire);
    ASSERT_FALSE(avances.empty());
    EXPECT_EQ(avances.back(), total);
    EXPECT_TRUE(std::is_sorted(avances.begin(), avances.end()));
    EXPECT_GT(tours, 0);

    // The same task object serves again once it has ended, and wait() needs a new terminee, not
    // the one already recorded. The lambda is still connected, so progress of the reception must
    // show the same total.
    ASSERT_TRUE(tache.recevoir(TypeFichier::TI89, "main", "grand"));
    ASSERT_TRUE(fin.wait(10000));
    ASSERT_TRUE(tache.reception().ok()) << tache.reception().erreur;
    EXPECT_EQ(tache.reception().contenu.texte, texte.texte);
}

TEST_F(Tache, CancellingFromTheOwnerStopsIt) {
    // The double takes the data late, so the first progress report reaches
    // the owner while the transfer still waits, however loaded the machine.
    lien::test::Doublure calc({"--lent", "300"});
    ASSERT_TRUE(calc.pret());
    lien::Tache tache(virtuel());
    // The slot takes none of the signal's arguments; the first report is enough to cancel.
    QObject::connect(&tache, &lien::Tache::progression, &tache, &lien::Tache::annuler);
    QSignalSpy fin(&tache, &lien::Tache::terminee);
    ASSERT_TRUE(tache.envoyer(TypeFichier::TI89, {"main", "grand", lien::test::grandTexte()}));
    ASSERT_TRUE(fin.wait(10000));
    EXPECT_EQ(tache.resultat().erreur, lien::Liaison::MessageAnnule);
}

TEST_F(Tache, DestroyedWhileItRunsItCancelsAndWaits) {
    lien::test::Doublure calc({"--muet"});
    ASSERT_TRUE(calc.pret());
    // Started once the double is ready, so only the task's start and destruction are timed.
    QElapsedTimer chrono;
    chrono.start();
    {
        lien::Tache tache(virtuel());
        ASSERT_TRUE(tache.envoyer(TypeFichier::TI89, {"main", "a", "x"}));
    }
    EXPECT_LT(chrono.elapsed(), 5000);
}

} // namespace

// The tests need their own main: timers and QSignalSpy::wait work only while a QCoreApplication
// exists, so it is built before any test runs.
int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
