#pragma once
// Why a file operation failed, in French words, for the messages of every
// program: the system's error codes, and the refusals of the file layer.

#include <cstdint>
#include <string>
#include <string_view>

namespace calcfile {

constexpr std::string_view PasFichierOrdinaire = "Ce n'est pas un fichier ordinaire";
constexpr std::string_view FichierLectureSeule = "Fichier en lecture seule";

// What was being done with a file when it failed.
enum class OperationFichier { Ouverture, Lecture, Ecriture };

// The sentence every program says when a file fails, "Erreur lors de
// l'ouverture du fichier : CHEMIN (RAISON)" (or "de la lecture", "de
// l'écriture"); without the parenthesis when `raison` is empty. The path is
// written as given: callers that show it on a terminal pass it through
// cheminLisible first.
std::string erreurFichier(OperationFichier operation, std::string_view chemin,
                          std::string_view raison = {});

// The sentence every program says of a file larger than it reads,
// "Fichier trop volumineux : CHEMIN fait TAILLE octets, pour BORNE au plus.",
// the numbers grouped by thousands. The path is written as given.
std::string fichierTropVolumineux(std::string_view chemin, std::uint64_t taille,
                                  std::uint64_t borne);

// The French reason for an errno value ("Permission refusée", "Plus de place
// sur le disque", ...); an unknown value gives "Erreur système n° N".
std::string raisonSysteme(int code);

// A path as it can be shown on a terminal or in a one-line message: control
// characters (C0, DEL, C1) and bytes that are no valid UTF-8 are written as
// \xHH, and a backslash as \\, so that nothing the name holds can drive the
// terminal or break the line.
std::string cheminLisible(std::string_view chemin);

} // namespace calcfile
