#include "lien/liaison.h"

#include "calcfile/names.h"
#include "lien/erreurs.h"
#include "lien/tilp.h"
#include "lien/usb.h"
#include "lien/variable.h"

#include <types89.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace lien {

namespace {

// The libraries are set up once per process; their own log lines (English,
// technical) never reach the user.
void initialiser() {
    static std::once_flag fait;
    std::call_once(fait, [] {
        for (const char *domaine : {"ticables", "tifiles", "ticalcs", "ticonv"}) {
            g_log_set_handler(
                domaine,
                static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL |
                                            G_LOG_FLAG_RECURSION),
                [](const gchar *, GLogLevelFlags, const gchar *, gpointer) {}, nullptr);
        }
        ticables_library_init();
        tifiles_library_init();
        ticalcs_library_init();
    });
}

CalcModel modeleCalculatrice(calcfile::TypeFichier type, Cable cable) {
    if (cable == Cable::Usb)
        return CALC_TI89T_USB; // the only one of these models with a USB port of its own
    switch (type) {
    case calcfile::TypeFichier::TI92Plus:
        return CALC_TI92P;
    case calcfile::TypeFichier::V200:
        return CALC_V200;
    case calcfile::TypeFichier::TI92:
        return CALC_TI92;
    default:
        return CALC_TI89;
    }
}

// The machine ids of the calculators' packets: TI-89 and Titanium, TI-92 Plus
// and Voyage 200, TI-92.
bool estCalculatrice(uint8_t machine) {
    return machine == DBUS_MID_TI89_PC || machine == DBUS_MID_TI92p_PC ||
           machine == DBUS_MID_TI92_PC;
}

// The progress callbacks of the library take no argument: the session of the
// thread that runs the operation is found here.
thread_local Liaison::Session *sessionCourante = nullptr;

} // namespace

struct Liaison::Session {
    Liaison &liaison;
    CalcUpdate miseAJour{};
    CableHandle *cable = nullptr;
    CalcHandle *calc = nullptr;
    std::size_t total = 0;    // bytes of the variable, for the progress
    int reponses = 0;         // packets that came from the calculator
    int codeRefus = -1;       // the reason code of the calculator's last refusal
    int derniereCommande = 0; // of the last packet header received
    bool perdue = false;      // a header that no calculator sends: nobody at the other end
    std::string erreur;       // why the cable could not be opened

    explicit Session(Liaison &l) : liaison(l) {
        miseAJour.start = miseAJour.stop = miseAJour.refresh = miseAJour.label = [] {};
        miseAJour.pbar = [] {
            if (Session *s = sessionCourante)
                s->avancer();
        };
        std::lock_guard verrou(liaison.garde_);
        liaison.session_ = this;
        if (liaison.annule_)
            miseAJour.cancel = 1;
        sessionCourante = this;
    }

    ~Session() {
        {
            std::lock_guard verrou(liaison.garde_);
            liaison.session_ = nullptr;
            liaison.annule_ = false;
        }
        sessionCourante = nullptr;
        if (calc) {
            ticalcs_cable_detach(calc);
            ticalcs_handle_del(calc);
        }
        if (cable)
            ticables_handle_del(cable);
    }

    void avancer() const {
        if (liaison.progression_ && total > 0 && miseAJour.max1 > 0) {
            // The library counts the bytes of the data packet, which holds
            // the variable behind a few bytes of its own.
            const auto fait = static_cast<std::size_t>(std::max(miseAJour.cnt1, 0));
            liaison.progression_(std::min(fait, total), total);
        }
    }

    void annuler() { std::atomic_ref<int>(miseAJour.cancel).store(1); }
    bool annulee() const { return liaison.annule_; }

    static int surEvenement(CalcHandle *, uint32_t, const CalcEventData *evenement,
                            void *pointeur) {
        auto *session = static_cast<Session *>(pointeur);
        const DBUSPacket &paquet = evenement->data.dbus_pkt;
        if (evenement->type == CALC_EVENT_TYPE_AFTER_RECV_DBUS_PKT_HEADER &&
            evenement->retval == 0) {
            session->derniereCommande = paquet.cmd;
            // A header without a calculator's machine id is no answer: the
            // other end is gone (the emulator link's reads then give zeros,
            // or whatever the buffer held).
            if (estCalculatrice(paquet.id))
                ++session->reponses;
            else
                session->perdue = true;
        }
        if (evenement->type == CALC_EVENT_TYPE_AFTER_RECV_DBUS_PKT_DATA && evenement->retval == 0 &&
            session->derniereCommande == DBUS_CMD_SKP) {
            session->codeRefus = paquet.length > 0 && paquet.data ? paquet.data[0] : 0;
        }
        // The library takes the hook's answer as the operation's result.
        return evenement->retval;
    }

    // Opens the cable of the options and the calculator of `modele` on it;
    // false, with the reason in `erreur`, when it cannot be done.
    bool ouvrir(calcfile::TypeFichier type) {
        if (annulee()) {
            erreur = Liaison::MessageAnnule;
            return false;
        }
        initialiser();
        Cable choix = liaison.options_.cable;
        int port = std::clamp(liaison.options_.port, 1, 4);
        CableModel modeleCable = CABLE_NUL;
        if (choix == Cable::Virtuel) {
            modeleCable = CABLE_TIE;
            port = 2; // the emulator has port 1
        } else {
            const ChoixUsb usb = choisirUsb(choix, port, peripheriquesUsb());
            if (!usb.ok()) {
                erreur = usb.erreur;
                return false;
            }
            choix = usb.cable;
            modeleCable = choix == Cable::Usb ? CABLE_USB : CABLE_SLV;
        }
        cable = ticables_handle_new(modeleCable, static_cast<CablePort>(port));
        calc = ticalcs_handle_new(modeleCalculatrice(type, choix));
        if (!cable || !calc) {
            erreur = messageErreur(ERR_OUVERTURE_LIAISON, Contexte{});
            return false;
        }
        ticables_options_set_timeout(
            cable, static_cast<unsigned>(std::max(liaison.options_.delaiDixiemes, 1)));
        ticalcs_update_set(calc, &miseAJour);
        ticalcs_calc_set_event_user_pointer(calc, this);
        ticalcs_calc_set_event_hook(calc, &Session::surEvenement);
        if (int code = ticalcs_cable_attach(calc, cable); code != 0) {
            erreur = messageErreur(code, contexte({}));
            return false;
        }
        return true;
    }

    // Whether a calculator answers. On the TI-89 / TI-92 family this is one
    // "ready?" packet and its acknowledgement, waited for as the options say:
    // the library's own check asks again after each wait, so that a silent
    // line would take several waits, and a late answer to an earlier ask
    // would be taken for the answer to a later packet.
    int pret() {
        if (!ticalcs_model_supports_dbus(calc->model))
            return ticalcs_calc_isready(calc);
        const uint8_t machine = calc->model == CALC_TI92 ? DBUS_MID_PC_TI92 : DBUS_MID_PC_TI89;
        if (int code = dbus_send(calc, machine, DBUS_CMD_RDY, 0, nullptr); code != 0)
            return code;
        if (int code = attendreReponse(); code != 0)
            return code;
        std::vector<uint8_t> donnees(65536 + 6);
        uint8_t hote = 0, commande = 0;
        uint16_t longueur = 0;
        if (int code = dbus_recv(calc, &hote, &commande, &longueur, donnees.data()); code != 0)
            return code;
        return commande == DBUS_CMD_ACK ? 0 : ERR_PAS_PRETE;
    }

    // Waits for the calculator's first byte in short steps, so that a
    // cancel is seen at once: 0 when it comes, else the library's timeout or
    // abort code. A cable that cannot tell leaves the wait to the read.
    int attendreReponse() {
        using namespace std::chrono;
        const auto limite = steady_clock::now() + milliseconds(100) * ticables_get_timeout(cable);
        for (;;) {
            CableStatus etat = STATUS_NONE;
            if (ticables_cable_check(cable, &etat) != 0 || (etat & STATUS_RX))
                return 0;
            if (annulee())
                return ERROR_ABORT;
            if (steady_clock::now() >= limite)
                return ERROR_READ_TIMEOUT;
            std::this_thread::sleep_for(milliseconds(20));
        }
    }

    Contexte contexte(Operation operation, std::string nom = {}) const {
        return {operation, reponses > 0, codeRefus, std::move(nom), annulee(), perdue};
    }
};

Liaison::Liaison(Options options) : options_(options) {}
Liaison::~Liaison() = default;

void Liaison::surProgression(Progression progression) {
    progression_ = std::move(progression);
}

void Liaison::annuler() {
    std::lock_guard verrou(garde_);
    annule_ = true;
    if (session_)
        session_->annuler();
}

Resultat Liaison::envoyer(calcfile::TypeFichier type, const calcfile::VariableTexte &contenu) {
    if (std::string refus = refusEnvoi(contenu); !refus.empty())
        return {refus};
    Donnees donnees = donneesTexte(contenu.texte);
    if (!donnees.ok())
        return {donnees.erreur};

    Session session(*this);
    if (!session.ouvrir(type))
        return {session.erreur};
    const std::string nomComplet = contenu.dossier + "\\" + contenu.variable;
    if (int code = session.pret(); code != 0 || session.perdue)
        return {messageErreur(code, session.contexte(Operation::Envoi, nomComplet))};

    FileContent *fichier = tifiles_content_create_regular(session.calc->model);
    VarEntry *entree = tifiles_ve_create_alloc_data(donnees.octets.size());
    std::strncpy(entree->folder, contenu.dossier.c_str(), FLDNAME_MAX - 1);
    std::strncpy(entree->name, contenu.variable.c_str(), VARNAME_MAX - 1);
    entree->type = TI89_TEXT;
    entree->attr = ATTRB_NONE;
    entree->size = static_cast<uint32_t>(donnees.octets.size());
    std::memcpy(entree->data, donnees.octets.data(), donnees.octets.size());
    std::strncpy(fichier->default_folder, contenu.dossier.c_str(), FLDNAME_MAX - 1);
    tifiles_content_add_entry(fichier, entree);
    session.total = donnees.octets.size();
    const int code = ticalcs_calc_send_var(session.calc, MODE_NORMAL, fichier);
    tifiles_content_delete_regular(fichier);
    // The library takes a refusal for a variable skipped on purpose, and a
    // calculator gone for one that acknowledges.
    if (code != 0 || session.codeRefus >= 0 || session.perdue)
        return {messageErreur(code, session.contexte(Operation::Envoi, nomComplet))};
    if (progression_)
        progression_(session.total, session.total);
    return {};
}

Liste Liaison::lister(calcfile::TypeFichier type) {
    Session session(*this);
    if (!session.ouvrir(type))
        return {{}, session.erreur};
    if (int code = session.pret(); code != 0 || session.perdue)
        return {{}, messageErreur(code, session.contexte(Operation::Liste))};
    GNode *variables = nullptr, *applications = nullptr;
    const int code = ticalcs_calc_get_dirlist(session.calc, &variables, &applications);
    Liste liste;
    if (code != 0 || session.perdue) {
        liste.erreur = messageErreur(code, session.contexte(Operation::Liste));
    } else if (variables) {
        for (GNode *dossier = g_node_first_child(variables); dossier;
             dossier = g_node_next_sibling(dossier)) {
            for (GNode *noeud = g_node_first_child(dossier); noeud;
                 noeud = g_node_next_sibling(noeud)) {
                const auto *entree = static_cast<const VarEntry *>(noeud->data);
                if (entree && entree->type == TI89_TEXT)
                    liste.textes.push_back({entree->folder, entree->name, entree->size});
            }
        }
    }
    ticalcs_dirlist_destroy(&variables);
    ticalcs_dirlist_destroy(&applications);
    return liste;
}

Reception Liaison::recevoir(calcfile::TypeFichier type, const std::string &dossier,
                            const std::string &variable) {
    const std::string nomComplet = dossier + "\\" + variable;
    Liste liste = lister(type);
    if (!liste.ok())
        return {{}, {}, 0, liste.erreur};
    const auto trouve =
        std::find_if(liste.textes.begin(), liste.textes.end(), [&](const EntreeTexte &e) {
            return e.dossier == dossier && e.variable == variable;
        });
    if (trouve == liste.textes.end())
        return {{}, {}, 0, messageAbsent(nomComplet)};

    Session session(*this);
    if (!session.ouvrir(type))
        return {{}, {}, 0, session.erreur};
    VarRequest demande{};
    std::strncpy(demande.folder, dossier.c_str(), FLDNAME_MAX - 1);
    std::strncpy(demande.name, variable.c_str(), VARNAME_MAX - 1);
    demande.type = TI89_TEXT;
    demande.size = static_cast<uint32_t>(trouve->taille);
    session.total = trouve->taille;
    FileContent *fichier = tifiles_content_create_regular(session.calc->model);
    const int code = ticalcs_calc_recv_var(session.calc, MODE_NORMAL, fichier, &demande);
    Reception reception;
    if (code != 0 || session.perdue) {
        reception.erreur = messageErreur(code, session.contexte(Operation::Reception, nomComplet));
    } else if (fichier->num_entries < 1 || !fichier->entries[0] || !fichier->entries[0]->data) {
        reception.erreur = messageErreur(ERR_PAS_UN_TEXTE, Contexte{});
    } else {
        const VarEntry *entree = fichier->entries[0];
        const std::string donnees(reinterpret_cast<const char *>(entree->data), entree->size);
        calcfile::Ecriture ecriture = fichierDepuisDonnees(type, {dossier, variable, {}}, donnees);
        calcfile::Lecture lecture;
        if (ecriture.ok())
            lecture = calcfile::lireTI(ecriture.octets);
        if (!ecriture.ok() || !lecture.ok()) {
            reception.erreur = messageErreur(ERR_PAS_UN_TEXTE, Contexte{});
        } else {
            reception.fichier = std::move(ecriture.octets);
            reception.contenu = std::move(lecture.contenu);
            reception.zerosOtes = lecture.zerosOtes;
            if (progression_)
                progression_(session.total, session.total);
        }
    }
    tifiles_content_delete_regular(fichier);
    return reception;
}

} // namespace lien
