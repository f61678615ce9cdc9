// The personal word list on a real disk: what a window reads at start and
// what adding a word leaves in the file, for every state the file can be in.
// A list is only ever added to, under a lock: another window's words stay,
// and a list that cannot be read whole keeps every byte.

#include "orthographe/correcteur.h"
#include "orthographe/motsperso.h"

#include "calcfile/disque.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using orthographe::ajouterMotPersonnel;
using orthographe::lireListePersonnelle;

namespace {

namespace fs = std::filesystem;

fs::path versChemin(const QString &chemin) {
    return fs::path(QFile::encodeName(chemin).toStdString());
}

// The file's bytes, "<absent>", or "<pas un fichier>" for a pipe or a folder.
std::string octets(const QString &chemin) {
    std::error_code e;
    const fs::file_status etat = fs::status(versChemin(chemin), e);
    if (!fs::exists(etat))
        return "<absent>";
    if (!fs::is_regular_file(etat))
        return "<pas un fichier>";
    return calcfile::lireFichier(versChemin(chemin)).value_or("<illisible>");
}

void poser(const QString &chemin, const std::string &contenu) {
    ASSERT_EQ(calcfile::ecrireFichier(versChemin(chemin), contenu), "");
}

std::string listeLongue() {
    // 500,000 words: more than the bound.
    std::string liste;
    for (int n = 0; n < 500000; ++n)
        liste += "mot" + std::to_string(n) + '\n';
    return liste;
}

TEST(MotsPersonnels, EachStateOfTheListIsReadAndAddedToOrLeftAsItIs) {
    const std::string longue = listeLongue();
    ASSERT_GT(longue.size(), std::size_t(orthographe::LimiteMotsPersonnels));
    const QString laisse =
        QStringLiteral(" : il est laissé tel quel, et les mots ajoutés ne valent que pour cette "
                       "session.");
    struct Cas {
        const char *nom;
        std::function<void(const QString &chemin)> preparer;
        // Between the window's start and its addition: another program's doing.
        std::function<void(const QString &chemin)> entreDeux;
        bool lu;              // whether "Quillet" is among the words read at start
        QString probleme;     // the start's problem, after "Le dictionnaire personnel « path »"
        QString raison;       // the addition's, the same way; "" when it is done
        std::string attendus; // the file afterwards ("=" : as before)
    };
    const std::vector<Cas> cas = {
        {"absente", {}, {}, false, {}, {}, "Zorglub\n"},
        {"ordinaire",
         [](const QString &c) { poser(c, "Quillet\nalpha\n"); },
         {},
         true,
         {},
         {},
         "Quillet\nalpha\nZorglub\n"},
        {"sans fin de ligne",
         [](const QString &c) { poser(c, "Quillet"); },
         {},
         true,
         {},
         {},
         "Quillet\nZorglub\n"},
        {"lignes CR LF",
         [](const QString &c) { poser(c, "Quillet\r\n"); },
         {},
         true,
         {},
         {},
         "Quillet\r\nZorglub\n"},
        {"mot déjà là",
         [](const QString &c) { poser(c, "Zorglub\nQuillet\n"); },
         {},
         true,
         {},
         {},
         "="},
        {"trop longue",
         [&](const QString &c) { poser(c, "Quillet\n" + longue); },
         {},
         true,
         QStringLiteral(" dépasse 4 Mio") + laisse,
         QStringLiteral(" dépasse 4 Mio") + laisse,
         "="},
        {"en Latin-1",
         [](const QString &c) { poser(c, "Quillet\ncaf\xE9\n\xE9t\xE9\n"); },
         {},
         true,
         QStringLiteral(" n'est pas en UTF-8") + laisse,
         QStringLiteral(" n'est pas en UTF-8") + laisse,
         "="},
        {"tube nommé",
         [](const QString &c) { ASSERT_EQ(::mkfifo(QFile::encodeName(c).constData(), 0644), 0); },
         {},
         false,
         QStringLiteral(" ne peut pas être lu (Ce n'est pas un fichier ordinaire)") + laisse,
         QStringLiteral(" ne peut pas être lu (Ce n'est pas un fichier ordinaire)") + laisse,
         "<pas un fichier>"},
        {"dossier",
         [](const QString &c) { ASSERT_TRUE(QDir().mkpath(c)); },
         {},
         false,
         QStringLiteral(" ne peut pas être lu (C'est un dossier)") + laisse,
         QStringLiteral(" ne peut pas être lu (C'est un dossier)") + laisse,
         "<pas un fichier>"},
        {"changée par une autre fenêtre",
         [](const QString &c) { poser(c, "Quillet\n"); },
         [](const QString &c) { poser(c, "Quillet\nautre\n"); },
         true,
         {},
         {},
         "Quillet\nautre\nZorglub\n"},
        {"faite par une autre fenêtre",
         {},
         [](const QString &c) { poser(c, "autre\n"); },
         false,
         {},
         {},
         "autre\nZorglub\n"},
        {"en lecture seule",
         [](const QString &c) {
             poser(c, "Quillet\n");
             fs::permissions(versChemin(c), fs::perms(0444));
         },
         {},
         true,
         {},
         QStringLiteral(" : Fichier en lecture seule"),
         "="},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const QString chemin = orthographe::cheminMotsPersonnels(dossier.filePath("Quillet.ini"));
        if (c.preparer)
            c.preparer(chemin);
        const orthographe::ListePersonnelle auDebut = lireListePersonnelle(chemin);
        EXPECT_EQ(auDebut.mots.contains(QStringLiteral("Quillet")), c.lu);
        const QString nom = QStringLiteral("« ") + chemin + QStringLiteral(" »");
        EXPECT_EQ(auDebut.probleme,
                  c.probleme.isEmpty()
                      ? QString()
                      : QStringLiteral("Le dictionnaire personnel ") + nom + c.probleme);
        if (c.entreDeux)
            c.entreDeux(chemin);
        const std::string avant = octets(chemin);

        const orthographe::AjoutPersonnel ajout =
            ajouterMotPersonnel(chemin, QStringLiteral("Zorglub"));
        const QString debut = c.raison.startsWith(QStringLiteral(" : "))
                                  ? QStringLiteral("Impossible d'écrire le dictionnaire personnel ")
                                  : QStringLiteral("Le dictionnaire personnel ");
        EXPECT_EQ(ajout.raison, c.raison.isEmpty() ? QString() : debut + nom + c.raison);
        EXPECT_TRUE(ajout.mots.contains(QStringLiteral("Zorglub")));
        EXPECT_EQ(ajout.mots.contains(QStringLiteral("Quillet")), c.lu);
        const std::string apres = octets(chemin);
        EXPECT_TRUE(apres == (c.attendus == "=" ? avant : c.attendus)) << apres.substr(0, 200);
        // The lock goes with the addition.
        EXPECT_FALSE(QFile::exists(chemin + QStringLiteral(".verrou")));
    }
}

// Windows adding at the same time, each with its own lock object: no word
// is lost and none is written twice.
TEST(MotsPersonnels, WindowsAddingAtOnceKeepEveryWord) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("dictionnaire-personnel.txt"));
    constexpr int Fenetres = 6, Mots = 15;
    std::vector<std::thread> fenetres;
    for (int f = 0; f < Fenetres; ++f) {
        fenetres.emplace_back([&chemin, f] {
            for (int m = 0; m < Mots; ++m) {
                const QString mot = QStringLiteral("mot%1x%2").arg(f).arg(m);
                EXPECT_EQ(ajouterMotPersonnel(chemin, mot).raison, QString());
                ajouterMotPersonnel(chemin, QStringLiteral("commun"));
            }
        });
    }
    for (std::thread &f : fenetres)
        f.join();
    const std::string contenu = octets(chemin);
    QStringList lignes = QString::fromStdString(contenu).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lignes.size(), Fenetres * Mots + 1);
    EXPECT_EQ(QSet<QString>(lignes.begin(), lignes.end()).size(), Fenetres * Mots + 1);
}

// Two windows, each with its checker read at start: each one's word stays,
// and each takes in the other's when it adds its own.
TEST(MotsPersonnels, ASecondWindowKeepsTheFirstOnesWords) {
    QTemporaryDir dossier;
    const QString chemin = orthographe::cheminMotsPersonnels(dossier.filePath("Quillet.ini"));
    const orthographe::Dictionnaire aucun;
    orthographe::Correcteur premiere(aucun, chemin), seconde(aucun, chemin);
    EXPECT_EQ(premiere.ajouter(QStringLiteral("Quillet")), QString());
    EXPECT_EQ(seconde.ajouter(QStringLiteral("Zorglub")), QString());
    EXPECT_EQ(octets(chemin), "Quillet\nZorglub\n");
    EXPECT_EQ(orthographe::lireMotsPersonnels(chemin),
              QSet<QString>({QStringLiteral("Quillet"), QStringLiteral("Zorglub")}));
}

} // namespace
