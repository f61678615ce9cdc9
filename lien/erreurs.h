#pragma once
// French sentences for what can go wrong on the link; the libraries' own
// numbers and texts never reach the user.

#include "lien/cable.h"

#include <string>

namespace lien {

enum class Operation { Ouverture, Envoi, Liste, Reception };

// What the operation had seen when it failed.
struct Contexte {
    Operation operation = Operation::Ouverture;
    bool repondu = false; // the calculator had answered at least once
    int codeRefus = -1;   // reason code of its refusal, if it refused
    std::string nom;      // folder\variable, calculator codes
    bool annule = false;  // the user asked to stop
    bool perdue = false;  // the other end went away
};

// Failures of our own, beside the library's numbers.
constexpr int ERR_OUVERTURE_LIAISON = -1;
constexpr int ERR_PAS_UN_TEXTE = -2;
constexpr int ERR_PAS_PRETE = -3; // something else than an acknowledgement to "ready?"

std::string messageErreur(int code, const Contexte &contexte);

// No cable of the kind chosen (the `port`-th one) is plugged in.
std::string messageAucunCable(Cable cable, int port);

// The calculator holds no text of that name (calculator codes).
std::string messageAbsent(const std::string &nom);

} // namespace lien
