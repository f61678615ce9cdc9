/*
 * Turns one input text into a PDF or a standalone web page, from the command line. Both commands
 * take the same path: options and file count, then the output's extension, then lireTexte, then
 * the exportation library, and last ecrire. The whole result is in memory before anything is
 * written, so a refusal on the way leaves the output as it was. Only pdf needs a Qt application,
 * which Peinture supplies for the length of the command.
 */
#include "exporter.h"

#include "commandes.h"

#include "calcfile/codec.h"
#include "calcfile/disque.h"
#include "calcfile/format.h"
#include "calcfile/raisons.h"
#include "charset/nomsfichiers.h"
#include "entrees.h"
#include "exportation/html.h"
#include "exportation/pages.h"
#include "exportation/texte.h"
#include "standard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

namespace calctext {

const char *const UsageExportation =
    "        calctext pdf [--mise-en-page ecrans|document] [--modele 89|92] [--papier A4|Letter]\n"
    "                     ENTRÉE SORTIE.pdf\n"
    "        calctext html ENTRÉE SORTIE.html\n";

const char *const AideExportation =
    "pdf       écrit le texte d'ENTRÉE en PDF : --mise-en-page ecrans, les écrans de la\n"
    "          calculatrice (--modele 89 ou 92 ; par défaut celui du fichier) ;\n"
    "          document (par défaut), le texte mis en page, titres, styles et listes.\n"
    "          Papier A4 (par défaut) ou Letter. Les signets forment le sommaire du PDF.\n"
    "html      écrit le texte d'ENTRÉE en une page web UTF-8 autonome (mise en page\n"
    "          « document »), que l'importation relit.\n";

namespace {

// The input's text, once the output is known to be another file; nothing,
// with the refusal said, when it cannot be read. A plain text longer than a
// calculator holds goes on paper and on the web whole, as the editor
// exports it.
std::optional<Entree> lireTexte(const std::string &entree, const std::string &sortie,
                                std::ostream &erreurs) {
    // Compared before the read, and only when both ends are real paths, as a standard stream has
    // no file to compare. Writing over the input would replace the source text with its own
    // export.
    if (!estStandard(entree) && !estStandard(sortie) && calcfile::memeFichier(entree, sortie)) {
        refuser(erreurs,
                "L'entrée et la sortie sont le même fichier : " + calcfile::cheminLisible(sortie));
        return std::nullopt;
    }
    std::string raison;
    std::optional<Entree> lue = lireEntree(entree, erreurs, raison);
    // The refusal is said here, so pdf and html return Refus without another message when they get
    // nothing.
    if (!lue)
        refuser(erreurs, calcfile::cheminLisible(raison));
    return lue;
}

// The variable's name shown on the pages: the input file's name without its
// extension.
QString titreDe(const std::string &chemin) {
    // stem drops the folders and the last extension alone: dossier/notes.v2.89t gives notes.v2.
    return QString::fromStdString(std::filesystem::path(chemin).stem().string());
}

int ecrire(const std::string &chemin, const QByteArray &octets, std::ostream &erreurs) {
    // An empty answer means the write went well. The view only borrows the bytes of octets, which
    // the caller keeps alive through the call.
    const std::string raison = ecrireChemin(
        chemin, std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
    if (!raison.empty())
        return refuser(erreurs, calcfile::erreurFichier(calcfile::OperationFichier::Ecriture,
                                                        calcfile::cheminLisible(chemin), raison));
    return 0;
}

// Qt's messages (a missing runtime folder...) are none of the user's business.
void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

// A QGuiApplication on the offscreen platform for the time of a command,
// when the process has none, with the calculator font beside the program
// (or in its installed data folder).
class Peinture {
public:
    Peinture() {
        // The handler goes in before the application is built, so that messages from its
        // construction are already dropped. A process that has an application keeps it, with its
        // own handler.
        if (!QCoreApplication::instance()) {
            ancien_ = qInstallMessageHandler(silence);
            application_ = std::make_unique<QGuiApplication>(argc_, argv_);
        }
        // An application without a GUI cannot paint pages; pret_ then stays false and pdf refuses.
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return;
        pret_ = true;
        const QDir programme(QCoreApplication::applicationDirPath());
        // The two places are tried in order until the family is known or a font loads;
        // addApplicationFont gives -1 on failure. pret_ is already true, so finding neither does
        // not stop the command.
        for (const QString &chemin :
             {programme.filePath(QStringLiteral("ZA89.ttf")),
              programme.filePath(QStringLiteral("../share/quillet/ZA89.ttf"))}) {
            if (QFontDatabase::families().contains(
                    QString::fromLatin1(exportation::PoliceCalculatrice)) ||
                QFontDatabase::addApplicationFont(chemin) >= 0)
                break;
        }
    }
    ~Peinture() {
        // The application goes first, while its closing messages are still silenced; the earlier
        // handler comes back after. ancien_ is set only when this object installed silence.
        application_.reset();
        if (ancien_)
            qInstallMessageHandler(ancien_);
    }
    bool pret() const { return pret_; }

private:
    // QGuiApplication refers to argc and argv for its whole life and may change them, so they are
    // writable members. Declared before application_, they are destroyed after it. Each array
    // counts the final zero: the 8 letters of calctext need 9.
    int argc_ = 3;
    char nom_[9] = "calctext";
    char option_[10] = "-platform";
    char plateforme_[10] = "offscreen";
    char *argv_[4] = {nom_, option_, plateforme_, nullptr};
    QtMessageHandler ancien_ = nullptr;
    std::unique_ptr<QGuiApplication> application_;
    bool pret_ = false;
};

} // namespace

int pdf(const std::vector<std::string> &args, std::ostream &, std::ostream &erreurs) {
    Arguments lus;
    if (std::string raison =
            lireArguments(args, {"--mise-en-page", "--modele", "--papier"}, {}, lus);
        !raison.empty())
        return erreurUsage(erreurs, raison);
    if (lus.fichiers.size() != 2)
        return erreurUsage(erreurs, "pdf attend un fichier d'entrée et un fichier de sortie");
    exportation::Options options;
    if (auto it = lus.options.find("--mise-en-page"); it != lus.options.end()) {
        if (it->second != "ecrans" && it->second != "document")
            return erreurUsage(erreurs, "--mise-en-page attend ecrans ou document : " +
                                            calcfile::cheminLisible(it->second));
        options.disposition = it->second == "ecrans" ? exportation::Disposition::Ecrans
                                                     : exportation::Disposition::Document;
    }
    // Kept apart from options until the input is read, because the default depends on that file.
    std::optional<apercu::Modele> modele;
    if (auto it = lus.options.find("--modele"); it != lus.options.end()) {
        if (it->second != "89" && it->second != "92")
            return erreurUsage(erreurs,
                               "--modele attend 89 ou 92 : " + calcfile::cheminLisible(it->second));
        modele = it->second == "89" ? apercu::Modele::TI89 : apercu::Modele::TI92;
    }
    if (auto it = lus.options.find("--papier"); it != lus.options.end()) {
        if (it->second != "A4" && it->second != "Letter")
            return erreurUsage(erreurs, "--papier attend A4 ou Letter : " +
                                            calcfile::cheminLisible(it->second));
        options.papier = it->second == "A4" ? QPageSize::A4 : QPageSize::Letter;
    }
    const std::string &entree = lus.fichiers[0];
    const std::string &sortie = lus.fichiers[1];
    if (!estStandard(sortie) && !charset::finitPar(sortie, ".pdf"))
        return erreurUsage(erreurs, "le fichier de sortie doit finir par .pdf : " +
                                        calcfile::cheminLisible(sortie));
    const std::optional<Entree> lue = lireTexte(entree, sortie, erreurs);
    if (!lue)
        return Refus;
    // An asked model wins. Otherwise the TI-92 is taken only when the input carries a model that
    // ecran89 turns down; a text with no model gets the TI-89.
    options.modele = modele.value_or(lue->modele && !ecran89(*lue->modele) ? apercu::Modele::TI92
                                                                           : apercu::Modele::TI89);
    // Must stay alive through exportation::pdf, since its destructor closes the application. Made
    // only now, so a bad option or an unreadable input starts no Qt application.
    const Peinture peinture;
    if (!peinture.pret())
        return refuser(erreurs, "Le PDF ne peut pas être dessiné ici.");
    options.titre = titreDe(entree);
    const QByteArray octets = exportation::pdf(lue->texte, options);
    if (octets.isEmpty())
        return refuser(erreurs, "Le document PDF n'a pas pu être fait. (" +
                                    calcfile::cheminLisible(entree) + ")");
    return ecrire(sortie, octets, erreurs);
}

int html(const std::vector<std::string> &args, std::ostream &, std::ostream &erreurs) {
    Arguments lus;
    if (std::string raison = lireArguments(args, {}, {}, lus); !raison.empty())
        return erreurUsage(erreurs, raison);
    if (lus.fichiers.size() != 2)
        return erreurUsage(erreurs, "html attend un fichier d'entrée et un fichier de sortie");
    const std::string &entree = lus.fichiers[0];
    const std::string &sortie = lus.fichiers[1];
    // Standard output has no extension to check; a named file may end in either form.
    if (!estStandard(sortie) && !charset::finitPar(sortie, ".html") &&
        !charset::finitPar(sortie, ".htm"))
        return erreurUsage(erreurs, "le fichier de sortie doit finir par .html : " +
                                        calcfile::cheminLisible(sortie));
    const std::optional<Entree> lue = lireTexte(entree, sortie, erreurs);
    if (!lue)
        return Refus;
    // This command makes no Peinture: the page is built as a string, then written as its bytes.
    const std::string page =
        exportation::html(lue->texte, exportation::titresParDefaut(), titreDe(entree));
    return ecrire(sortie, QByteArray::fromStdString(page), erreurs);
}

} // namespace calctext
