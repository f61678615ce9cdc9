/*
 * Turns a chosen path, filter and text into a set of calculator files and writes it. typeParties
 * settles the type, planParties builds the plan with it, and the later functions take that plan to
 * list its names, find the targets already on disk, check it and write it. Refusals from calcfile
 * become French sentences through phrase, and an empty string stands for success.
 */
#include "editor/document/exportparties.h"

#include "calcfile/lot.h"
#include "calcfile/names.h"
#include "charset/display.h"
#include "editor/document/chemins.h"
#include "editor/document/erreurfichier.h"
#include "editor/document/fichiers.h"

#include <algorithm>
#include <iterator>

namespace quillet {

namespace {

using calcfile::TypeFichier;

// Same order as the strings of filtresParties: an index into one serves as an index into the
// other, so a new type must go in both at the same place.
constexpr TypeFichier TypesParties[] = {TypeFichier::TI89, TypeFichier::TI92Plus, TypeFichier::TI92,
                                        TypeFichier::V200};

std::vector<std::filesystem::path> entrees(const QString &cheminDocument) {
    if (cheminDocument.isEmpty())
        return {};
    // The document's own file is passed as an input of the batch, so that a part which would
    // overwrite it is refused; a document without a file has none to protect.
    return {std::filesystem::path(octetsDuChemin(cheminDocument))};
}

QString phrase(const calcfile::RefusLot &refus) {
    return erreurFichier(calcfile::OperationFichier::Ecriture,
                         cheminDepuisOctets(QByteArray::fromStdString(refus.chemin.string())),
                         refus.raison) +
           QStringLiteral(". Aucun fichier n'a été écrit.");
}

QString nomDe(const std::filesystem::path &chemin) {
    return cheminDepuisOctets(QByteArray::fromStdString(chemin.filename().string()));
}

} // namespace

const QStringList &filtresParties() {
    static const QStringList filtres = {
        QStringLiteral("Fichier texte TI-89 (*.89t)"),
        QStringLiteral("Fichier texte TI-92 Plus (*.9xt)"),
        QStringLiteral("Fichier texte TI-92 (*.92t)"),
        QStringLiteral("Fichier texte Voyage 200 (*.v2t)"),
    };
    return filtres;
}

int filtreParties(TypeFichier typeDocument) {
    for (int i = 0; i < int(std::size(TypesParties)); ++i) {
        if (TypesParties[i] == typeDocument)
            return i;
    }
    // A type outside the table, plain text for one, falls back to the first filter.
    return 0;
}

TypeFichier typeParties(const QString &chemin, int filtre) {
    const TypeFichier type = calcfile::typeParExtension(octetsDuChemin(nomDeFichier(chemin)));
    if (calcfile::estCalculatrice(type))
        return type;
    // The clamp turns an index of -1 into 0 (TI-89) and one of 7 into 3 (V200), so the table is
    // not read outside its bounds.
    return TypesParties[std::clamp(filtre, 0, int(std::size(TypesParties)) - 1)];
}

calcfile::PlanParties planParties(const std::string &texte, const QString &dossier,
                                  const QString &chemin, TypeFichier type, bool groupe) {
    // An empty folder name, or one that charset cannot convert, gives the default folder instead
    // of an error.
    const std::string codesDossier = dossier.isEmpty()
                                         ? std::string(calcfile::DossierParDefaut)
                                         : charset::depuisUtf8(dossier.toStdString())
                                               .value_or(std::string(calcfile::DossierParDefaut));
    const std::filesystem::path cible(octetsDuChemin(chemin));
    // Only the last extension goes: /tmp/a.b.89t gives the stem /tmp/a.b.
    return calcfile::planifierParties({.texte = texte,
                                       .dossier = codesDossier,
                                       .radical = cible.parent_path() / cible.stem(),
                                       .type = type,
                                       .groupe = groupe});
}

QStringList nomsFichiers(const calcfile::PlanParties &plan) {
    QStringList noms;
    for (const calcfile::FichierAEcrire &f : plan.fichiers)
        noms << nomDe(f.chemin);
    return noms;
}

QStringList nomsRemplaces(const calcfile::PlanParties &plan) {
    QStringList noms;
    for (const std::filesystem::path &chemin : calcfile::fichiersRemplaces(plan.fichiers))
        noms << nomDe(chemin);
    return noms;
}

QString refusParties(const calcfile::PlanParties &plan, const QString &cheminDocument) {
    const calcfile::RefusLot refus = calcfile::verifierLot(plan.fichiers, entrees(cheminDocument));
    return refus.ok() ? QString() : phrase(refus);
}

QString ecrireParties(const calcfile::PlanParties &plan, const QString &cheminDocument) {
    const calcfile::RefusLot refus = calcfile::ecrireLot(plan.fichiers, entrees(cheminDocument));
    return refus.ok() ? QString() : phrase(refus);
}

} // namespace quillet
