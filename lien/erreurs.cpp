/*
 * Turns a failure into one French sentence, from its number and from what the operation had seen.
 * messageErreur() tests in a fixed order: a cancel, our own failures, a refusal, a lost line, and
 * only then the library's number, looked up in the groups that share a sentence. What was seen
 * thus wins over the number, which may even be 0 when the calculator refused or went away.
 */
#include "lien/erreurs.h"

#include "charset/display.h"
#include "lien/liaison.h"

#include <initializer_list>

namespace lien {

namespace {

// The numbers of libticables2 and libticalcs2 that get a sentence of their own.
constexpr int DelaiLecture = 4, DelaiEcriture = 6, ErreurLecture = 3, ErreurEcriture = 5;
constexpr int AucunCable = 50, CableNonOuvert = 51;
constexpr int OuvertureUsb[] = {37, 38, 39, 40, 45};
constexpr int LiaisonVirtuelle[] = {28, 29, 30, 31, 32, 33, 34, 54, 55, 56, 57};
constexpr int Abandon = 256, PasPrete = 257, SommeFausse = 258, Refuse = 263;
// Packets that make no sense: wrong ids or commands, a packet cut short.
constexpr int PaquetInattendu[] = {259, 260, 261, 264, 265, 266};
constexpr int MemoirePleine[] = {273, 305, 401};
constexpr int Verrouillee[] = {309, 353};
constexpr int MauvaisModele[] = {271, 272, 285, 355, 356};
constexpr int NomRefuse[] = {301, 306, 307, 352, 405, 410, 412};
constexpr int Absente = 404;
constexpr int Transmission = 303;

// Reason codes of a refusal packet.
constexpr int RefusSortie = 1, RefusIgnore = 2, RefusMemoire = 3, RefusVersion = 4;

bool parmi(int code, std::initializer_list<int> codes) {
    for (int c : codes) {
        if (c == code)
            return true;
    }
    return false;
}

// For the tables above: an array does not convert to the initializer_list that the other overload
// takes.
template <std::size_t N> bool parmi(int code, const int (&codes)[N]) {
    for (int c : codes) {
        if (c == code)
            return true;
    }
    return false;
}

// Names are held in calculator codes and must become UTF-8 before they join a sentence.
std::string nomAffiche(const std::string &nom) {
    return "« " + charset::versUtf8(nom) + " »";
}

// Only a sending names the text; for other operations the sentence speaks of the request.
std::string refus(const Contexte &contexte, const std::string &raison) {
    if (contexte.operation == Operation::Envoi)
        return "La calculatrice a refusé le texte " + nomAffiche(contexte.nom) + " : " + raison;
    return "La calculatrice a refusé la demande : " + raison;
}

// For a silence from the very start, hence the advice on power and plugs. The next sentence is for
// a calculator that had answered at least once.
const std::string PasDeReponse =
    "La calculatrice ne répond pas : vérifiez qu'elle est allumée, qu'elle montre l'écran "
    "principal et que le câble est bien enfoncé aux deux bouts.";
const std::string PlusDeReponse =
    "La calculatrice ne répond plus : le transfert s'est interrompu en chemin.";

} // namespace

std::string messageErreur(int code, const Contexte &contexte) {
    // Tested first, because a cancelled operation may end with some other number, or with none.
    if (contexte.annule || code == Abandon)
        return std::string(Liaison::MessageAnnule);
    if (code == ERR_PAS_UN_TEXTE)
        return "La calculatrice a envoyé une variable qui n'est pas un texte.";
    if (code == ERR_OUVERTURE_LIAISON)
        return "La liaison avec la calculatrice n'a pas pu être préparée.";
    // `codeRefus` is -1 without a refusal, so 0 counts as one: the link records 0 for a refusal
    // packet that carries no reason.
    if (code == Refuse || contexte.codeRefus >= 0) {
        // A refused reception is told as a missing text, whatever the reason code.
        if (contexte.operation == Operation::Reception)
            return messageAbsent(contexte.nom);
        if (contexte.operation == Operation::Liste)
            return "La calculatrice a refusé de donner la liste de ses variables.";
        switch (contexte.codeRefus) {
        case RefusMemoire:
            return refus(contexte, "sa mémoire est pleine.");
        case RefusVersion:
            return refus(contexte, "elle n'est pas du modèle attendu ou sa version ne le "
                                   "permet pas.");
        case RefusSortie:
        case RefusIgnore:
            return refus(contexte, "une variable de ce nom y est verrouillée ou archivée.");
        // Reached by a reason of 0, by an unlisted one, and by -1 when only the library's number
        // tells of the refusal.
        default:
            return refus(contexte, "elle n'en a pas donné la raison.");
        }
    }
    // Comes after the refusals, so a reason already received is told rather than the loss of the
    // line.
    if (contexte.perdue)
        return contexte.repondu ? PlusDeReponse : PasDeReponse;
    if (parmi(code, MemoirePleine))
        return refus(contexte, "sa mémoire est pleine.");
    if (parmi(code, Verrouillee))
        return refus(contexte, "une variable de ce nom y est verrouillée ou archivée.");
    if (parmi(code, MauvaisModele))
        return refus(contexte, "elle n'est pas du modèle attendu.");
    if (parmi(code, NomRefuse))
        return "La calculatrice ne peut pas prendre le nom " + nomAffiche(contexte.nom) + ".";
    if (code == Absente)
        return messageAbsent(contexte.nom);
    // The cable chosen is not known here: Auto gives the general sentence, and port 1 adds no
    // rank.
    if (code == AucunCable || code == CableNonOuvert)
        return messageAucunCable(Cable::Auto, 1);
    if (parmi(code, OuvertureUsb))
        return "Le câble USB n'a pas pu être ouvert : débranchez-le, rebranchez-le, et vérifiez "
               "que la calculatrice est allumée.";
    if (parmi(code, LiaisonVirtuelle))
        return "La liaison d'émulateur n'a pas pu être ouverte (tubes nommés dans /tmp et "
               "mémoire partagée).";
    // An unexpected packet or a wrong answer to "ready?" is told like a silence, and `repondu`
    // picks the sentence.
    if (parmi(code, {DelaiLecture, DelaiEcriture, ErreurLecture, ErreurEcriture, PasPrete,
                     ERR_PAS_PRETE}) ||
        parmi(code, PaquetInattendu))
        return contexte.repondu ? PlusDeReponse : PasDeReponse;
    if (code == SommeFausse || code == Transmission)
        return "Erreur de transmission : des octets ont été abîmés en chemin. Réessayez, le "
               "câble bien enfoncé.";
    // Any number not met above ends here, so the sentence is never empty; callers can take an
    // empty text for success.
    return "Erreur de liaison avec la calculatrice (code " + std::to_string(code) + ").";
}

std::string messageAucunCable(Cable cable, int port) {
    // Port 1 adds nothing, port 2 gives " (n° 2)".
    const std::string rang = port > 1 ? " (n° " + std::to_string(port) + ")" : "";
    switch (cable) {
    case Cable::SilverLink:
        return "Aucun câble SilverLink" + rang + " n'est branché.";
    case Cable::Usb:
        return "Aucune TI-89 Titanium" + rang + " n'est branchée en USB.";
    // Auto and Virtuel share this sentence, which leaves the rank out.
    default:
        return "Aucun câble de calculatrice n'est branché : ni câble SilverLink, ni TI-89 "
               "Titanium en USB.";
    }
}

std::string messageAbsent(const std::string &nom) {
    return "La calculatrice n'a pas de texte " + nomAffiche(nom) + ".";
}

} // namespace lien
