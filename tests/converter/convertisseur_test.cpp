// The conversions on disk: the checks and messages around the rewrite, the
// overwrite question, and the target written whole or not at all.

#include "converter/chemins.h"
#include "converter/convertisseur.h"

#include "calcfile/codec.h"
#include "calcfile/conversion.h"
#include "dialoguesscript.h"
#include "fichiers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shuttle::test {
namespace {

using Genre = DialoguesScript::Genre;

// The direction of a conversion, named after its target. It is the parameter of the fixture below,
// so each TEST_P runs once per direction.
enum class Sens { V200, TI92 };

// Gives each test its own temporary folder with a valid source in it and a scripted set of
// dialogs. Tests set dialogues.reponses before a conversion that may ask a question, then read
// what was shown in dialogues.boites.
class ConversionSurDisque : public testing::TestWithParam<Sens> {
protected:
    // A failed ASSERT here keeps the test body from running, so no test works with paths in a
    // folder that was not created. The target is only named, not made: tests that need an existing
    // one write it themselves.
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        source = dossier.filePath("a.9xt");
        cible = dossier.filePath("a.v2t");
        ecrireFichier(source, sourceTI92Plus());
    }

    // Runs the conversion chosen by the test parameter. The clock is fixed so that the date
    // written into a Voyage 200 file can be predicted by attendu(). The file names play no part in
    // the choice: "a.9xt" to "a.v2t" serves for both directions.
    Resultat convertir(const QString &de, const QString &vers) {
        Convertisseur convertisseur(dialogues, [] { return heureFixe(); });
        return GetParam() == Sens::V200 ? convertisseur.convertirV200(de, vers)
                                        : convertisseur.convertirTI92(de, vers);
    }

    // What the target holds after converting the current source.
    std::string attendu() const {
        // Read from the disk at each call, so attendu() has to be called while the source still
        // holds the bytes that were converted.
        const std::string octets = lireFichier(source);
        if (GetParam() == Sens::V200)
            return attenduV200(octets);
        std::string ti92 = octets;
        // Towards the TI-92 Plus the comment and the date, bytes 18 to 48, become 31 spaces. The
        // length does not change.
        ti92.replace(18, 31, std::string(31, ' '));
        return ti92;
    }

    // Removed with its contents when the fixture is destroyed after each test.
    QTemporaryDir dossier;
    QString source, cible;
    DialoguesScript dialogues;
};

TEST_P(ConversionSurDisque, WritesTheConvertedFileWithoutAQuestion) {
    EXPECT_EQ(convertir(source, cible), Resultat::Converti);
    EXPECT_EQ(lireFichier(cible), attendu());
    EXPECT_TRUE(calcfile::checksumValide(lireFichier(cible)));
    EXPECT_TRUE(dialogues.boites.empty());
    // The exact listing also proves that no temporary file is left beside the target.
    EXPECT_EQ(contenuDossier(dossier.path()), QStringList({"a.9xt", "a.v2t"}));
}

TEST_P(ConversionSurDisque, MissingSourceIsReportedWithoutOverwriteQuestion) {
    // With a target already there, checking it first would bring up the overwrite question. The
    // single box expected below shows that the source is checked before.
    ecrireFichier(cible, "ancien");
    const QString absent = dossier.filePath("absent.9xt");
    EXPECT_EQ(convertir(absent, cible), Resultat::Echec);
    ASSERT_EQ(dialogues.boites.size(), 1u);
    EXPECT_EQ(dialogues.boites[0].genre, Genre::Message);
    EXPECT_EQ(dialogues.boites[0].texte, "Le fichier " + absent + " n'existe pas");
    EXPECT_EQ(dialogues.boites[0].titre, "Shuttle");
    EXPECT_EQ(lireFichier(cible), "ancien");
}

TEST_P(ConversionSurDisque, EmptyOrFolderSourceCountsAsMissing) {
    // The empty name leaves two spaces in a row in the message, since nothing stands between "Le
    // fichier " and " n'existe pas". A folder does exist, but gets the same message because it is
    // no file.
    for (const QString &nom : {QString(), dossier.path()}) {
        dialogues.boites.clear();
        EXPECT_EQ(convertir(nom, cible), Resultat::Echec);
        EXPECT_EQ(dialogues.textes(Genre::Message),
                  QStringList("Le fichier " + nom + " n'existe pas"));
    }
    EXPECT_FALSE(QFile::exists(cible));
}

TEST_P(ConversionSurDisque, ExistingTargetAnsweredNoIsLeftAlone) {
    ecrireFichier(cible, "ancien");
    // A refusal by the user gives Abandon and no message, unlike Echec, which comes with one.
    dialogues.reponses = {Dialogues::Reponse::Non};
    EXPECT_EQ(convertir(source, cible), Resultat::Abandon);
    EXPECT_EQ(dialogues.textes(Genre::Question),
              QStringList(cible + " existe déjà. Voulez-vous l'écraser ?"));
    EXPECT_TRUE(dialogues.textes(Genre::Message).isEmpty());
    EXPECT_EQ(lireFichier(cible), "ancien");
}

TEST_P(ConversionSurDisque, ExistingTargetAnsweredYesIsReplaced) {
    ecrireFichier(cible, std::string(5000, 'x')); // longer than the result
    dialogues.reponses = {Dialogues::Reponse::Oui};
    EXPECT_EQ(convertir(source, cible), Resultat::Converti);
    EXPECT_EQ(dialogues.textes(Genre::Question).size(), 1);
    EXPECT_EQ(lireFichier(cible), attendu());
    // The old target has been replaced under its own name, with neither a backup nor a temporary
    // file beside it.
    EXPECT_EQ(contenuDossier(dossier.path()), QStringList({"a.9xt", "a.v2t"}));
}

TEST_P(ConversionSurDisque, SourceAndTargetTheSameFileAreRefused) {
    const std::string avant = lireFichier(source);
    // The folder has to exist for "sous/../a.9xt" to resolve to the source.
    ASSERT_TRUE(QDir(dossier.path()).mkdir("sous"));
    ASSERT_TRUE(QFile::link(source, dossier.filePath("lien.9xt")));
    // Three spellings of one file: the same path, a detour through a subfolder and a symbolic
    // link. Comparing the names as text would catch the first alone, and the source would then be
    // overwritten by its own conversion.
    for (const QString &meme :
         {source, dossier.path() + "/sous/../a.9xt", dossier.filePath("lien.9xt")}) {
        dialogues.boites.clear();
        EXPECT_EQ(convertir(source, meme), Resultat::Echec);
        EXPECT_EQ(dialogues.textes(Genre::Message),
                  QStringList("La source et la cible sont le même fichier : " + meme));
        // Answering "Oui" could not make this conversion valid, so the refusal comes before the
        // question.
        EXPECT_TRUE(dialogues.textes(Genre::Question).isEmpty());
    }
    EXPECT_EQ(lireFichier(source), avant);
}

TEST_P(ConversionSurDisque, SourceTooShortForTheHeaderIsRefused) {
    // One byte under the minimum of 94. The content has no valid signature either, so the message
    // also shows that the length is checked first.
    ecrireFichier(source, std::string(93, '*'));
    EXPECT_EQ(convertir(source, cible), Resultat::Echec);
    EXPECT_EQ(dialogues.textes(Genre::Message),
              QStringList("Le fichier " + source +
                          " est trop court pour être un fichier texte de calculatrice."));
    EXPECT_FALSE(QFile::exists(cible));
}

// The largest text file the layout can describe is converted; anything larger
// (a wrong file picked among "all files") is refused without being read whole.
TEST_P(ConversionSurDisque, SourceLargerThanAnyTextFileIsRefused) {
    // The assertion below ties the two limits together: a text of MaxTexteEcrit - 1 characters
    // gives a file of exactly TailleMaxConversion bytes. If one constant changes without the
    // other, the test stops there.
    const std::string plusGrand = sourceTI92Plus(std::string(calcfile::MaxTexteEcrit - 1, 'a'));
    ASSERT_EQ(plusGrand.size(), calcfile::TailleMaxConversion);
    ecrireFichier(source, plusGrand);
    EXPECT_EQ(convertir(source, cible), Resultat::Converti);
    EXPECT_EQ(lireFichier(cible), attendu());
    // Removed so that the next conversion finds no target, and the last check can show that none
    // was made.
    ASSERT_TRUE(QFile::remove(cible));

    // Bytes after the checksum are otherwise accepted, so this single extra byte is refused for
    // the size alone.
    ecrireFichier(source, plusGrand + 'x');
    EXPECT_EQ(convertir(source, cible), Resultat::Echec);
    EXPECT_EQ(dialogues.textes(Genre::Message),
              QStringList("Le fichier " + source +
                          " est trop grand pour être un fichier texte de calculatrice."));
    EXPECT_FALSE(QFile::exists(cible));
}

// Only a text variable is converted; anything else is refused with the
// editor's reason and opening message, before any question.
TEST_P(ConversionSurDisque, SourceThatHoldsNoTextVariableIsRefused) {
    const std::string texte = sourceTI92Plus("A");
    // Returns a copy with some bytes overwritten in place. The length stays the same, so each case
    // differs from a good file in the named field only.
    auto change = [&](std::size_t pos, std::string_view octets) {
        std::string s = texte;
        s.replace(pos, octets.size(), octets);
        return s;
    };
    // Keeps the first 58 bytes of a valid file, signature included, and puts another entry after
    // them. The length 15 is given explicitly because the literal contains zero bytes, at which a
    // plain C string would end.
    std::string sauvegarde =
        texte.substr(0, 58) + std::string("\x01\0\x52\0\0\0backup\0\0\x1D", 15);
    sauvegarde.resize(57000, 'x');
    // In "tronque", setting the first byte of the size to 1 adds 256 to the 6 bytes really
    // announced, hence 262. The 8 bytes present are those 6 and the two of the checksum.
    const struct {
        const char *nom;
        std::string octets, raison;
    } cas[] = {
        {"chaine", change(calcfile::PosTypeVariable, "\x0C"), std::string(calcfile::PasUnTexte)},
        {"groupe", change(calcfile::PosNbVariables, "\x02"), std::string(calcfile::PasUnTexte)},
        {"sauvegarde", sauvegarde, std::string(calcfile::PasUnTexte)},
        {"tronque", change(calcfile::PosTailleVariable, "\x01"),
         "Fichier tronqué : variable de 262 octets annoncée, 8 présents."},
    };
    // Written once for all the cases: each refusal must leave it as it is, which the end of the
    // loop checks before the next case relies on it.
    ecrireFichier(cible, "ancien");
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        dialogues.boites.clear();
        ecrireFichier(source, c.octets);
        EXPECT_EQ(convertir(source, cible), Resultat::Echec);
        EXPECT_EQ(dialogues.textes(Genre::Message),
                  QStringList(QString::fromStdString(c.raison) +
                              "\nErreur lors de l'ouverture du fichier : " + source));
        EXPECT_TRUE(dialogues.textes(Genre::Question).isEmpty());
        EXPECT_EQ(lireFichier(cible), "ancien");
    }
}

// A source that is no regular file is refused before it is read: a named pipe
// would wait for a writer for ever, a device such as /dev/zero never ends.
// /dev/null goes first so that, were the check missing, the test stops there
// instead of waiting on the pipe.
TEST_P(ConversionSurDisque, SourceThatIsNoRegularFileIsRefusedUnread) {
    const QString tube = dossier.filePath("tube.9xt");
    // mkfifo takes the bytes of the name as the system sees them, hence encodeName. No process
    // opens the other end, so opening the pipe for a plain read would block.
    ASSERT_EQ(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    // Reading /dev/null ends at once with no bytes, so without the check it would give a different
    // message and fail quickly.
    for (const QString &special : {QStringLiteral("/dev/null"), tube}) {
        dialogues.boites.clear();
        EXPECT_EQ(convertir(special, cible), Resultat::Echec);
        ASSERT_EQ(dialogues.textes(Genre::Message),
                  QStringList("Ce n'est pas un fichier ordinaire.\n"
                              "Erreur lors de la lecture du fichier : " +
                              special));
    }
    EXPECT_FALSE(QFile::exists(cible));
}

// Every refusal says why, asks nothing, and leaves every file of the folder
// as it was: a TI-89 file named ".9xt" does not replace a good target after
// "Oui", nor does a source cut in its checksum.
TEST_P(ConversionSurDisque, RefusalsNameTheirReasonAndChangeNoFile) {
    const std::string bon = lireFichier(source);
    // The model named in a message is the one the source should be, thus the opposite of the
    // target.
    const QString modele = GetParam() == Sens::V200 ? "TI-92 Plus" : "Voyage 200";
    std::string autre = bon;
    // Eight bytes replace eight, so the file keeps its length and its checksum and only the
    // signature is wrong.
    autre.replace(0, 8, "PK\x03\x04....");
    // A fault in the source is reported as a failed opening of the source, a fault in the target
    // as a failed writing of the target. The second line of each message therefore says which file
    // to look at.
    const QString ouverture = "\nErreur lors de l'ouverture du fichier : " + source;
    const QString ecriture = "\nErreur lors de l'écriture du fichier : " + cible;
    const QString tronque = "Fichier tronqué : la somme de contrôle qui termine le fichier manque.";
    // Each case gives the source bytes, a function that sets up the target and the full message.
    // The target cases use the good source, so that nothing but the target can be refused.
    const struct {
        const char *nom;
        std::string source;
        std::function<void()> preparerCible;
        QString message;
    } cas[] = {
        {"TI-89", calcfile::ecrireTI(calcfile::TypeFichier::TI89, {"main", "essai", "A"}).octets,
         [&] { ecrireFichier(cible, "bonne cible"); },
         "Ce fichier est un fichier TI-89, pas un fichier " + modele + "." + ouverture},
        {"TI-92", calcfile::ecrireTI(calcfile::TypeFichier::TI92, {"main", "essai", "A"}).octets,
         [&] { ecrireFichier(cible, "bonne cible"); },
         "Ce fichier est un fichier TI-92, pas un fichier " + modele + "." + ouverture},
        {"autre signature", autre, [] {},
         "Ce fichier n'est pas un fichier " + modele + " : il ne commence pas par « **TI92P* »." +
             ouverture},
        {"somme absente", bon.substr(0, bon.size() - 2),
         [&] { ecrireFichier(cible, "bonne cible"); }, tronque + ouverture},
        {"somme coupée", bon.substr(0, bon.size() - 1), [] {}, tronque + ouverture},
        {"cible en lecture seule", bon,
         [&] {
             ecrireFichier(cible, "bonne cible");
             // Replacing a file by renaming another over it needs write permission on the folder,
             // not on the file. The read-only state of the target therefore has to be checked for
             // itself, or the rename would succeed.
             QFile::setPermissions(cible, QFile::ReadOwner | QFile::ReadGroup);
         },
         "Fichier en lecture seule." + ecriture},
        {"cible tube", bon,
         [&] { ASSERT_EQ(mkfifo(QFile::encodeName(cible).constData(), 0600), 0); },
         "Ce n'est pas un fichier ordinaire." + ecriture},
        {"cible boucle de liens", bon, [&] { ASSERT_TRUE(QFile::link(cible, cible)); },
         "Trop de niveaux de liens symboliques." + ecriture},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        dialogues.boites.clear();
        // Clears whatever the previous case left: a file, a pipe or a link. For a link, the link
        // itself is removed. The result is ignored because some cases leave no target.
        QFile::remove(cible);
        ecrireFichier(source, c.source);
        c.preparerCible();
        // Taken once the source and the target are in place, so any difference afterwards comes
        // from the conversion.
        const auto avant = instantane(dossier.path());
        // "Oui" is the answer that would let the target be overwritten: if a question were asked
        // by mistake, the snapshot could show the damage as well.
        dialogues.reponses = {Dialogues::Reponse::Oui};
        EXPECT_EQ(convertir(source, cible), Resultat::Echec);
        EXPECT_EQ(dialogues.textes(Genre::Message), QStringList(c.message));
        EXPECT_TRUE(dialogues.textes(Genre::Question).isEmpty());
        EXPECT_EQ(instantane(dossier.path()), avant);
    }
}

// The target named through a symbolic link is the file it names, replaced
// with its permissions; the link stays. A new target gets the usual ones.
TEST_P(ConversionSurDisque, WritesThroughALinkAndKeepsThePermissions) {
    ASSERT_TRUE(QDir(dossier.path()).mkdir("vrai"));
    const QString vraie = dossier.filePath("vrai/cible");
    ecrireFichier(vraie, "ancien");
    // 0640 differs from the 0644 that a new file gets under the common mask 022, so kept
    // permissions cannot be confused with default ones.
    ASSERT_EQ(chmod(QFile::encodeName(vraie).constData(), 0640), 0);
    // The link is relative to its own folder, while symLinkTarget() below returns the absolute
    // path.
    ASSERT_TRUE(QFile::link("vrai/cible", cible));
    dialogues.reponses = {Dialogues::Reponse::Oui};
    EXPECT_EQ(convertir(source, cible), Resultat::Converti);
    EXPECT_EQ(QFileInfo(cible).symLinkTarget(), vraie);
    EXPECT_EQ(lireFichier(vraie), attendu());
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(vraie).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // Looks in the folder of the real file, where a temporary file would be left if it were made
    // beside the link's target.
    EXPECT_EQ(contenuDossier(dossier.filePath("vrai")), QStringList("cible"));

    const QString nouvelle = dossier.filePath("nouvelle");
    EXPECT_EQ(convertir(source, nouvelle), Resultat::Converti);
    // umask() can only be read by setting it, so the old value is put back at once; it applies to
    // the whole process. With a mask of 022, the new file is expected to have 0666 & ~022 = 0644.
    const mode_t masque = umask(0);
    umask(masque);
    ASSERT_EQ(stat(QFile::encodeName(nouvelle).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0666 & ~masque);
}

// A name that is not valid UTF-8, as a file manager hands it over: the source
// is read and the target written under the very bytes of the names.
TEST_P(ConversionSurDisque, NamesThatAreNotUtf8AreReachedByteForByte) {
    const QByteArray base = QFile::encodeName(dossier.path()) + "/caf\xE9\xFF";
    // Here the extensions do follow the direction, because the target name is derived from the
    // source name with nomV200 or nomTI92.
    const bool versV200 = GetParam() == Sens::V200;
    const QByteArray de = base + (versV200 ? ".9xt" : ".v2t");
    const QByteArray vers = base + (versV200 ? ".v2t" : ".9xt");
    ASSERT_TRUE(QFile::rename(source, dossier.filePath("tmp")));
    // The system call receives the raw bytes. E9 and FF do not form valid UTF-8, so an ordinary
    // QString could not name this file.
    ASSERT_EQ(::rename(QFile::encodeName(dossier.filePath("tmp")).constData(), de.constData()), 0);
    // This QString carries the invalid bytes in a form that octetsDuChemin turns back into the
    // same bytes, and the name derived from it keeps them before the extension.
    const QString nomSource = cheminDepuisOctets(de);
    EXPECT_EQ(convertir(nomSource, versV200 ? nomV200(nomSource) : nomTI92(nomSource)),
              Resultat::Converti);
    EXPECT_TRUE(dialogues.boites.empty());
    struct stat info {};
    EXPECT_EQ(::stat(vers.constData(), &info), 0);
    // The rewrite replaces header bytes one for one in both directions, so the target is as long
    // as the source.
    EXPECT_EQ(static_cast<std::size_t>(info.st_size), sourceTI92Plus().size());
    // QTemporaryDir cannot remove such names.
    ::unlink(de.constData());
    ::unlink(vers.constData());
}

// Targets whose names take the folder's whole name limit, or nearly: the
// temporary file beside them must still fit it. Each is made, then replaced.
TEST_P(ConversionSurDisque, TargetsWithTheLongestNamesAreMadeAndReplaced) {
    for (int longueur = 249; longueur <= 255; ++longueur) {
        SCOPED_TRACE(longueur);
        // The extension takes 4 of the characters, each one byte long: for 255, 251 times "n" and
        // ".v2t". A temporary name made by adding a suffix to such a name would exceed the usual
        // limit of 255 bytes.
        const QString nom = QString(longueur - 4, QLatin1Char('n')) + ".v2t";
        const QString longue = dossier.filePath(nom);
        dialogues.boites.clear();
        EXPECT_EQ(convertir(source, longue), Resultat::Converti);
        EXPECT_EQ(lireFichier(longue), attendu());
        ecrireFichier(longue, "ancien");
        dialogues.reponses = {Dialogues::Reponse::Oui};
        EXPECT_EQ(convertir(source, longue), Resultat::Converti);
        EXPECT_EQ(dialogues.textes(Genre::Question).size(), 1);
        EXPECT_TRUE(dialogues.textes(Genre::Message).isEmpty());
        EXPECT_EQ(lireFichier(longue), attendu());
        EXPECT_EQ(contenuDossier(dossier.path()), QStringList({"a.9xt", nom}));
        // Each length starts without a target, so the first conversion asks nothing and the
        // listing holds just two names.
        ASSERT_TRUE(QFile::remove(longue));
    }
}

TEST_P(ConversionSurDisque, UnwritableTargetFolderLeavesNothingBehind) {
    ecrireFichier(dossier.filePath("pas-un-dossier"), "x");
    const QStringList avant = contenuDossier(dossier.path());
    // The three ways a target path can fail: a missing folder, a plain file used as a folder and a
    // folder in place of the file. The last one exists, yet it must not lead to the overwrite
    // question.
    const struct {
        QString cible;
        const char *raison;
    } cas[] = {
        {dossier.filePath("absent/a.v2t"), "Aucun fichier ou dossier de ce nom."},
        {dossier.filePath("pas-un-dossier/a.v2t"), "Un élément du chemin n'est pas un dossier."},
        {dossier.path(), "C'est un dossier."},
    };
    for (const auto &[impossible, raison] : cas) {
        dialogues.boites.clear();
        EXPECT_EQ(convertir(source, impossible), Resultat::Echec);
        EXPECT_EQ(dialogues.textes(Genre::Message),
                  QStringList(QString::fromUtf8(raison) +
                              "\nErreur lors de l'écriture du fichier : " + impossible));
        EXPECT_TRUE(dialogues.textes(Genre::Question).isEmpty());
    }
    EXPECT_EQ(contenuDossier(dossier.path()), avant);
}

// A write that fails half-way (as on a full disk) keeps the existing target
// whole and leaves no temporary file: the file size limit stands in for the
// full disk, and works whatever the user's rights. Both a target larger than
// Qt's write buffer and one that fits in it are tried: a buffered short write
// only shows when the buffer is flushed.
TEST_P(ConversionSurDisque, FailedWriteKeepsTheExistingTargetWhole) {
    const struct {
        std::size_t texte;
        rlim_t limite;
    } cas[] = {{20000, 4096}, {2000, 1000}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.texte);
        dialogues.boites.clear();
        // Both files are written before the limit is lowered, otherwise the source itself would be
        // cut at the limit.
        ecrireFichier(source, sourceTI92Plus(std::string(c.texte, 'a')));
        ecrireFichier(cible, "ancien");
        dialogues.reponses = {Dialogues::Reponse::Oui};

        rlimit limite{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
        // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. Once it
        // is ignored, the write fails with an error instead, which is what the conversion has to
        // handle.
        const auto signalAvant = std::signal(SIGXFSZ, SIG_IGN);
        rlimit petite = limite;
        // Only the soft limit is lowered. The hard one stays where it was, so a process without
        // privileges can raise the soft limit again afterwards.
        petite.rlim_cur = c.limite;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &petite), 0);
        const Resultat resultat = convertir(source, cible);
        // The limit applies to every file the process writes, so it is restored, along with the
        // signal handling, before any check. A check that stopped the test earlier would leave
        // later tests under the limit.
        setrlimit(RLIMIT_FSIZE, &limite);
        std::signal(SIGXFSZ, signalAvant);

        EXPECT_EQ(resultat, Resultat::Echec);
        EXPECT_EQ(dialogues.textes(Genre::Message),
                  QStringList("Taille de fichier limite dépassée.\n"
                              "Erreur lors de l'écriture du fichier : " +
                              cible));
        EXPECT_EQ(lireFichier(cible), "ancien");
        EXPECT_EQ(contenuDossier(dossier.path()), QStringList({"a.9xt", "a.v2t"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Sens, ConversionSurDisque, testing::Values(Sens::V200, Sens::TI92),
                         [](const auto &info) {
                             // Gives each instance a readable suffix, "V200" or "TI92", in place
                             // of its index. gtest requires these names to be unique and free of
                             // characters such as spaces or dashes.
                             return std::string(info.param == Sens::V200 ? "V200" : "TI92");
                         });

TEST(ConvertirV200, DateBytesComeFromTheClock) {
    QTemporaryDir dossier;
    const QString source = dossier.filePath("a.9xt");
    ecrireFichier(source, sourceTI92Plus());
    DialoguesScript dialogues;
    int minutes = 5;
    // The lambda captures minutes by reference, so changing the variable moves the clock of the
    // same Convertisseur. The time must be read at each conversion: if it were read once at
    // construction, both files would say 14:05.
    Convertisseur convertisseur(dialogues, [&] { return heureFixe(minutes); });

    ASSERT_EQ(convertisseur.convertirV200(source, dossier.filePath("1.v2t")), Resultat::Converti);
    minutes = 6;
    ASSERT_EQ(convertisseur.convertirV200(source, dossier.filePath("2.v2t")), Resultat::Converti);
    const std::string premier = lireFichier(dossier.filePath("1.v2t"));
    const std::string second = lireFichier(dossier.filePath("2.v2t"));
    EXPECT_EQ(premier.substr(18, 31), "TextObject file 23/02/03, 14:05");
    EXPECT_EQ(second.substr(18, 31), "TextObject file 23/02/03, 14:06");
    // Everything before the date (0 to 33) and after it (from 49) must be equal, so the clock
    // affects no byte outside 34 to 48.
    EXPECT_EQ(premier.substr(0, 34), second.substr(0, 34));
    EXPECT_EQ(premier.substr(49), second.substr(49));
}

} // namespace
} // namespace shuttle::test
