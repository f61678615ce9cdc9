// The recovery copies without a window: the copy's bytes both ways, what
// becomes of a copy found at start-up, and the copies and locks of windows
// running or gone.

#include "editor/document/chemins.h"
#include "editor/document/recuperation.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace quillet {
namespace {

// Every code from 1 to 255, line breaks among them.
std::string tousLesCodes() {
    std::string texte;
    // The counter is an int because a char cannot hold 256, so with one the loop would not end.
    // Code 0 is left out.
    for (int code = 1; code < 256; ++code)
        texte += char(code);
    // The loop gives LF (10) and CR (13) apart and in that order, so real CR LF pairs are added
    // here, one inside the text and one as its last bytes.
    return texte + "\r\nfin\r\n";
}

// The base record that the tests below change one field at a time. Its 16 bytes of text hold a CR
// LF and a byte above 127, so a conversion of either on the way would show.
TexteRecupere exemple() {
    TexteRecupere texte;
    // The literal is split after \x8C because the "a" that follows is a hexadecimal digit and
    // would be read as part of the escape.
    texte.texte = "Bonjour\r\n\x8C"
                  "a va ?";
    texte.fichier.typeFichier = calcfile::TypeFichier::TI92Plus;
    texte.fichier.chemin = QStringLiteral("/home/moi/cours/chimie.9XT");
    texte.fichier.titre = QStringLiteral("chimie.9XT");
    texte.fichier.nomDossier = QStringLiteral("cours");
    texte.fichier.nomVariable = QStringLiteral("chimie");
    // The flag is written as 1 and 2049 comes right after it. The refusal cases search the copy
    // for "empreinte 1 2049 ", so a change here must be made there too.
    texte.fichier.empreinte = {true, 2049, 123456, 95, 1700000000, 123456789};
    return texte;
}

TEST(CopieRecuperation, GivesBackWhatWasWritten) {
    std::vector<TexteRecupere> cas;
    cas.push_back(exemple());
    cas.push_back({}); // an untitled empty text, the record's defaults
    TexteRecupere brut = exemple();
    brut.texte = tousLesCodes();
    brut.fichier.typeFichier = calcfile::TypeFichier::Texte;
    brut.fichier.forme = calcfile::FormeTexte::Utf8Bom;
    // A path with spaces, a line end, a "%" and bytes that are no UTF-8.
    brut.fichier.chemin = cheminDepuisOctets("/tmp/a b\n%25/\xFF\xFE.txt");
    brut.fichier.titre = QStringLiteral("a b\n%25 « é ».txt");
    // The ends of the ranges: the largest unsigned 64-bit value, then one less so that two swapped
    // fields would be noticed, and negative numbers in the signed fields.
    brut.fichier.empreinte = {true, ~std::uint64_t{0}, ~std::uint64_t{0} - 1, -1, -5, 0};
    cas.push_back(brut);
    TexteRecupere voyage = exemple();
    voyage.fichier.typeFichier = calcfile::TypeFichier::V200;
    voyage.fichier.forme = calcfile::FormeTexte::Octets;
    // QString compares a null string equal to an empty one, so the comparison below accepts either
    // for the emptied box.
    voyage.fichier.nomDossier = QString(); // boxes emptied by the user
    cas.push_back(voyage);

    for (const TexteRecupere &texte : cas) {
        QString raison;
        // The copy goes from the writer straight to the reader in memory, so a failure here
        // concerns the format and not the disk.
        const auto relu = lireCopie(formeCopie(texte), &raison);
        ASSERT_TRUE(relu) << raison.toStdString();
        EXPECT_EQ(*relu, texte);
        // The path is compared a second time as the bytes the system would receive, since the one
        // holding \xFF\xFE must still name the same file after the round trip.
        EXPECT_EQ(octetsDuChemin(relu->fichier.chemin), octetsDuChemin(texte.fichier.chemin));
    }
}

TEST(CopieRecuperation, RefusesWhatIsNoWholeCopy) {
    const std::string bonne = formeCopie(exemple());
    // Makes a bad copy out of the good one by changing the first place where the given piece
    // stands, so the rest stays valid. If the format changes and the piece is no longer there, the
    // expectation prints it before replace throws out_of_range.
    auto remplace = [&](const std::string &avant, const std::string &apres) {
        std::string copie = bonne;
        const std::size_t position = copie.find(avant);
        EXPECT_NE(position, std::string::npos) << avant;
        return copie.replace(position, avant.size(), apres);
    };
    // The length field as the copy writes it, here "texte 16 ", taken from the example so that it
    // follows a change of its text. The closing space is part of it, which lets one case double
    // that space.
    const std::string longueur = "texte " + std::to_string(exemple().texte.size()) + " ";
    const struct {
        const char *nom;
        std::string octets;
    } cas[] = {
        {"empty", ""},
        {"another kind of file", "**TI92P*\x01\x00main\x00\x00\x00\x00"},
        {"a byte of the text changed", bonne.substr(0, bonne.size() - 1) + "!"},
        {"a byte more", bonne + "x"},
        {"type 0", remplace("type 2", "type 0")},
        {"type 6", remplace("type 2", "type 6")},
        {"type not a number", remplace("type 2", "type x")},
        {"type with a sign", remplace("type 2", "type +2")},
        {"form 3", remplace("forme 1", "forme 3")},
        {"fields out of order", remplace("type 2\nforme 1", "forme 1\ntype 2")},
        {"mark with five numbers", remplace("empreinte 1 2049 ", "empreinte 1 ")},
        {"mark that neither is nor is not", remplace("empreinte 1 ", "empreinte 2 ")},
        {"length beyond any", remplace(longueur, "texte 99999999999999999999999 ")},
        {"length with two spaces", remplace(longueur, longueur + " ")},
    };
    for (const auto &c : cas) {
        // A fresh string for each case, so a reason left by the case before cannot pass for this
        // one's.
        QString raison;
        EXPECT_FALSE(lireCopie(c.octets, &raison)) << c.nom;
        EXPECT_FALSE(raison.isEmpty()) << c.nom;
    }
    // Cut short anywhere, a copy is refused.
    for (std::size_t longueur = 0; longueur < bonne.size(); ++longueur)
        EXPECT_FALSE(lireCopie(std::string_view(bonne).substr(0, longueur))) << longueur;
}

TEST(CopieRecuperation, DecisionByLockAndFile) {
    const struct {
        EtatVerrou verrou;
        EtatCopie copie;
        Decision attendue;
    } cas[] = {
        {EtatVerrou::Libre, EtatCopie::Lisible, Decision::Proposer},
        {EtatVerrou::Libre, EtatCopie::Endommagee, Decision::MettreDeCote},
        {EtatVerrou::Libre, EtatCopie::Absente, Decision::OterVerrou},
        // A window that runs keeps its copy, whatever state it is in.
        {EtatVerrou::Tenu, EtatCopie::Lisible, Decision::Laisser},
        {EtatVerrou::Tenu, EtatCopie::Endommagee, Decision::Laisser},
        {EtatVerrou::Tenu, EtatCopie::Absente, Decision::Laisser},
    };
    for (const auto &c : cas)
        EXPECT_EQ(decisionPour(c.verrou, c.copie), c.attendue)
            << int(c.verrou) << ' ' << int(c.copie);
}

// A folder of copies, and windows' copies in it.
class DossierRecuperation : public ::testing::Test {
protected:
    // Declared before the folder's path because members are initialised in order and the path is
    // built from it. Its destructor removes all that a test left.
    QTemporaryDir temporaire;
    // Just a path: nothing is created here, so a test can let Recuperation make the folder, make
    // it itself, or put a file in its place.
    QString dossier = temporaire.filePath(QStringLiteral("recuperation"));

    static bool existe(const QString &chemin) {
        struct stat etat {};
        // lstat looks at the entry itself and neither follows a link nor opens anything, so a link
        // to a device or a pipe with no writer is seen without waiting on it.
        return ::lstat(QFile::encodeName(chemin).constData(), &etat) == 0;
    }

    static std::string lire(const QString &chemin) {
        QFile fichier(chemin);
        // A file that cannot be opened gives a marker, which keeps it distinct from an empty file
        // in the comparisons.
        if (!fichier.open(QIODevice::ReadOnly))
            return "<absent>";
        return fichier.readAll().toStdString();
    }

    QString verrouDe(const QString &copie) const {
        // The lock stands beside the copy under the same base name: "x.copie" gives "x.verrou".
        // The path passed must end in ".copie", as the suffix is cut by length without a check.
        return copie.chopped(int(QStringLiteral(".copie").size())) + QStringLiteral(".verrou");
    }

    // A copy left by a window that was killed: its copy, and its lock naming
    // a process that no longer runs.
    QString copieDeFenetreTuee(const TexteRecupere &texte) {
        QString copie;
        QByteArray verrou;
        {
            // The window lives in this inner block because its normal end removes the lock. The
            // lock's bytes are read while it is held, then written back afterwards with another
            // process number.
            Recuperation fenetre(dossier);
            // The checks here are EXPECT and not ASSERT, because ASSERT returns without a value
            // and this function returns a path.
            EXPECT_EQ(fenetre.enregistrer(texte), QString());
            copie = fenetre.cheminCopie();
            QFile fichier(verrouDe(copie));
            EXPECT_TRUE(fichier.open(QIODevice::ReadOnly));
            verrou = fichier.readAll();
        }
        // A child that ends at once supplies a process number that was real and is now free. It
        // leaves by _exit so that it runs no destructor, which would remove the parent's temporary
        // folder. Without waitpid it would stay a zombie, and its number would still count as a
        // living process.
        const pid_t enfant = ::fork();
        if (enfant == 0)
            ::_exit(0);
        ::waitpid(enfant, nullptr, 0);
        // The first line of the lock is the process number, so what stands before the first line
        // end is replaced: "4711" becomes "4712", say, and the lines after it stay as QLockFile
        // wrote them.
        verrou.replace(0, verrou.indexOf('\n'), QByteArray::number(enfant));
        QFile fichier(verrouDe(copie));
        EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(verrou);
        return copie;
    }
};

TEST_F(DossierRecuperation, AWindowWritesAndRemovesItsCopyUnderItsLock) {
    QString copie;
    {
        Recuperation fenetre(dossier);
        // The path is fixed from the start, before any copy is written.
        copie = fenetre.cheminCopie();
        EXPECT_FALSE(existe(copie));
        ASSERT_EQ(fenetre.enregistrer(exemple()), QString());
        EXPECT_EQ(lire(copie), formeCopie(exemple()));
        EXPECT_TRUE(existe(verrouDe(copie)));
        // Only the user reads the copies.
        EXPECT_EQ(QFileInfo(dossier).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
        fenetre.effacer();
        EXPECT_FALSE(existe(copie));
        // Written again after the removal, so that a copy is there when the block ends and the
        // destructor's effect on it can be seen.
        EXPECT_EQ(fenetre.enregistrer(exemple()), QString());
    }
    // The window gone without removing its copy: the copy stays, the lock goes.
    EXPECT_TRUE(existe(copie));
    EXPECT_FALSE(existe(verrouDe(copie)));
}

TEST_F(DossierRecuperation, OffersOnlyTheCopiesOfWindowsGone) {
    // Held by pointer so that the test can end this window at a chosen moment, further down, while
    // the other one still runs.
    auto vivante = std::make_unique<Recuperation>(dossier);
    ASSERT_EQ(vivante->enregistrer(exemple()), QString());
    const QString copieVivante = vivante->cheminCopie();
    TexteRecupere autre = exemple();
    autre.texte = "tapé avant la coupure";
    const QString copieTuee = copieDeFenetreTuee(autre);

    Recuperation nouvelle(dossier);
    // Two copies are in the folder, but the first one's lock is held by a living window, so one is
    // returned.
    auto copies = nouvelle.orphelines();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].chemin, copieTuee);
    EXPECT_EQ(copies[0].texte, autre);
    // While it is offered here, no other window takes it.
    EXPECT_TRUE(Recuperation(dossier).orphelines().empty());
    Recuperation::supprimer(copies[0]);
    EXPECT_FALSE(existe(copieTuee));
    EXPECT_FALSE(existe(verrouDe(copieTuee)));
    // Removing the offered copy must leave the running window's copy as it was.
    EXPECT_EQ(lire(copieVivante), formeCopie(exemple()));

    // The running window ends without its Quit: its copy is offered now.
    vivante.reset();
    // Ending the window released its lock and left its copy, so the same search that passed it
    // over before now finds it.
    copies = nouvelle.orphelines();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].chemin, copieVivante);
    // Kept for later: offered again.
    Recuperation::laisser(copies[0]);
    // The claim was given back by laisser, so another window gets the copy even though the first
    // that offered it is still alive.
    EXPECT_EQ(Recuperation(dossier).orphelines().size(), 1u);
    EXPECT_TRUE(existe(copieVivante));
}

TEST_F(DossierRecuperation, OffersTheOldestFirst) {
    TexteRecupere premier = exemple();
    premier.texte = "premier";
    TexteRecupere second = exemple();
    second.texte = "second";
    const QString copiePremier = copieDeFenetreTuee(premier);
    copieDeFenetreTuee(second);
    // The first is older by a minute, whatever the order of the names.
    QFile fichier(copiePremier);
    // ReadWrite keeps the content, where WriteOnly alone would empty the file. The file must be
    // open for its time to be set.
    ASSERT_TRUE(fichier.open(QIODevice::ReadWrite));
    fichier.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                        QFileDevice::FileModificationTime);
    fichier.close();
    const auto copies = Recuperation(dossier).orphelines();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].texte.texte, "premier");
    EXPECT_EQ(copies[1].texte.texte, "second");
}

TEST_F(DossierRecuperation, SetsAsideWhatCannotBeRead) {
    // The bad files are laid down before any Recuperation exists, so the folder has to be made by
    // hand.
    ASSERT_TRUE(QDir().mkpath(dossier));
    auto ecrire = [&](const QString &nom, const QByteArray &octets) {
        QFile fichier(dossier + '/' + nom);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
    };
    const std::string bonne = formeCopie(exemple());
    // The first 40 bytes of a good copy: it begins as it should and then stops short.
    ecrire(QStringLiteral("abime.copie"), QByteArray::fromStdString(bonne.substr(0, 40)));
    ecrire(QStringLiteral("etranger.copie"), QByteArrayLiteral("\x7F"
                                                               "ELF\x02\x01"));
    ASSERT_TRUE(QDir(dossier).mkdir(QStringLiteral("dossier.copie")));
    // Opening a pipe that has no writer blocks, so a search that opened entries without looking at
    // their kind would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dossier + "/tube.copie").constData(), 0600), 0);
    // This link leads to a device that can be read without end, so reading up to the end of the
    // file would not finish.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dossier + "/zero.copie"));
    {
        QFile enorme(dossier + "/enorme.copie");
        ASSERT_TRUE(enorme.open(QIODevice::WriteOnly));
        // It starts with a whole valid copy and is then lengthened to one byte over the limit, so
        // its first bytes alone do not show that it must be refused.
        enorme.write(QByteArray::fromStdString(bonne));
        ASSERT_TRUE(enorme.resize(qint64(MaxOctetsCopie) + 1));
    }
    // An earlier damaged copy of the same name is kept too.
    ecrire(QStringLiteral("abime.endommagee"), QByteArrayLiteral("avant"));

    QStringList messages;
    EXPECT_TRUE(Recuperation(dossier).orphelines(&messages).empty());
    const QStringList noms = {QStringLiteral("abime"),   QStringLiteral("etranger"),
                              QStringLiteral("dossier"), QStringLiteral("tube"),
                              QStringLiteral("zero"),    QStringLiteral("enorme")};
    EXPECT_EQ(messages.size(), noms.size());
    for (const QString &nom : noms) {
        EXPECT_FALSE(existe(dossier + '/' + nom + ".copie")) << nom.toStdString();
        // The name "abime.endommagee" is already taken, so that copy must become
        // "abime-2.endommagee". The others take the plain suffix.
        const QString cote =
            dossier + '/' + nom + (nom == QLatin1String("abime") ? "-2.endommagee" : ".endommagee");
        EXPECT_TRUE(existe(cote)) << nom.toStdString();
        // The message must give the new path, so that the user can find the file.
        EXPECT_EQ(messages.filter(cote).size(), 1) << nom.toStdString();
    }
    EXPECT_EQ(lire(dossier + "/abime.endommagee"), "avant");
    EXPECT_TRUE(messages.filter(QStringLiteral("mise de côté")).size() == noms.size());
    // Set aside once: not offered nor said again.
    messages.clear();
    EXPECT_TRUE(Recuperation(dossier).orphelines(&messages).empty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(DossierRecuperation, RemovesTheLockOfAWindowGoneWithoutACopy) {
    const QString copie = copieDeFenetreTuee(exemple());
    // What is left is a lock whose process is gone and no copy, the free and absent case of the
    // decision table.
    ASSERT_TRUE(QFile::remove(copie));
    ASSERT_TRUE(existe(verrouDe(copie)));
    EXPECT_TRUE(Recuperation(dossier).orphelines().empty());
    EXPECT_FALSE(existe(verrouDe(copie)));
}

TEST_F(DossierRecuperation, TakesALockCutShortByAPowerCutForAWindowGone) {
    const QString copie = copieDeFenetreTuee(exemple());
    QFile verrou(verrouDe(copie));
    // Emptied, the lock names no process, so its age is what remains to judge it by.
    ASSERT_TRUE(verrou.open(QIODevice::WriteOnly | QIODevice::Truncate));
    verrou.close();
    // Just made, it may be a running window's still writing it.
    EXPECT_TRUE(Recuperation(dossier).orphelines().empty());
    ASSERT_TRUE(verrou.open(QIODevice::ReadWrite));
    // One minute back makes the empty lock old enough to be taken as abandoned. The copy itself
    // was not touched and must come back whole.
    verrou.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                       QFileDevice::FileModificationTime);
    verrou.close();
    const auto copies = Recuperation(dossier).orphelines();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].texte, exemple());
}

TEST_F(DossierRecuperation, NeverWritesOnTheDocumentsFile) {
    Recuperation fenetre(dossier);
    ASSERT_EQ(fenetre.enregistrer(exemple()), QString());
    // A record that names the copy itself as its file.
    TexteRecupere texte = exemple();
    texte.fichier.chemin = fenetre.cheminCopie();
    // The text differs from the one saved, so a write that went through in spite of the refusal
    // would show in the copy.
    texte.texte = "autre";
    EXPECT_NE(fenetre.enregistrer(texte), QString());
    EXPECT_EQ(lire(fenetre.cheminCopie()), formeCopie(exemple()));

    // A link put in the copy's place is replaced, its target untouched.
    const QString document = temporaire.filePath(QStringLiteral("document.89T"));
    QFile fichier(document);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("contenu");
    fichier.close();
    // The copy has to go first, because QFile::link does not replace an existing file.
    fenetre.effacer();
    ASSERT_TRUE(QFile::link(document, fenetre.cheminCopie()));
    // The path still named the copy and would bring the refusal tested above, so it is cleared to
    // let this save reach the link.
    texte.fichier.chemin.clear();
    EXPECT_EQ(fenetre.enregistrer(texte), QString());
    EXPECT_EQ(lire(document), "contenu");
    EXPECT_FALSE(QFileInfo(fenetre.cheminCopie()).isSymLink());
    EXPECT_EQ(lire(fenetre.cheminCopie()), formeCopie(texte));
}

TEST_F(DossierRecuperation, SaysWhyItCannotWrite) {
    QFile fichier(dossier);
    // A folder cannot be made under a plain file, whatever the user's rights, so the failure does
    // not depend on who runs the tests.
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly)); // a file where the folder goes
    fichier.close();
    Recuperation fenetre(dossier + QStringLiteral("/sous-dossier"));
    EXPECT_NE(fenetre.enregistrer(exemple()), QString());
    // With no folder to look in, the search gives an empty list.
    EXPECT_TRUE(fenetre.orphelines().empty());
    EXPECT_NE(Recuperation(QString()).enregistrer(exemple()), QString());
}

} // namespace
} // namespace quillet
