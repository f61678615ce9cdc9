#pragma once
// Why a file operation failed, in French words, for the messages of every
// program: the system's error codes, and the refusals of the file layer.

#include <string>
#include <string_view>

namespace calcfile {

constexpr std::string_view PasFichierOrdinaire = "Ce n'est pas un fichier ordinaire";
constexpr std::string_view FichierLectureSeule = "Fichier en lecture seule";

// The French reason for an errno value ("Permission refusée", "Plus de place
// sur le disque", ...); an unknown value gives "Erreur système n° N".
std::string raisonSysteme(int code);

// A path as it can be shown on a terminal or in a one-line message: control
// characters (C0, DEL, C1) and bytes that are no valid UTF-8 are written as
// \xHH, and a backslash as \\, so that nothing the name holds can drive the
// terminal or break the line.
std::string cheminLisible(std::string_view chemin);

} // namespace calcfile
