#pragma once
// Starts the calculator double (a program of its own: the emulator link
// allows one user of each side per process) and stops it again.

#include "calcfile/decoupage.h"
#include "calcfile/format.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ipc.h>
#include <sys/prctl.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace lien::test {

// The emulator link's names are fixed for the whole machine: link tests of
// other runs (other builds, other checkouts) would talk to this run's double.
// Every test that uses the link holds this lock meanwhile; the double does
// not inherit it.
class VerrouLiaison {
public:
    VerrouLiaison()
        : fd_(::open("/tmp/quillet-liaison-emulateur.verrou", O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        if (fd_ >= 0)
            ::flock(fd_, LOCK_EX);
    }
    ~VerrouLiaison() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    VerrouLiaison(const VerrouLiaison &) = delete;
    VerrouLiaison &operator=(const VerrouLiaison &) = delete;

private:
    int fd_;
};

// The emulator link's names are fixed: a segment left by a run that was
// killed would make the next one fail, and bytes a dropped transfer left in
// its pipes would reach the next one. The segment (made from the key of
// /tmp) is removed when nobody uses it; the pipes are made anew.
inline void nettoyerLiaisonEmulateur() {
    for (const char *tube : {"/tmp/.vlc_0_1", "/tmp/.vlc_1_0"})
        ::unlink(tube);
    const key_t cle = ::ftok("/tmp", '4');
    const int id = cle == -1 ? -1 : ::shmget(cle, 0, 0);
    shmid_ds etat{};
    if (id != -1 && ::shmctl(id, IPC_STAT, &etat) == 0 && etat.shm_nattch == 0)
        ::shmctl(id, IPC_RMID, nullptr);
}

// A text a little under the largest the link carries, in many lines with
// bookmarks and tags: a transfer long enough to watch or to cancel.
inline std::string grandTexte() {
    std::string texte;
    while (calcfile::tailleCalculatrice(texte) + 40 < calcfile::MaxTexteLien)
        texte += "\r\n\x0c#UTitre#U &C ligne de texte ordinaire";
    return texte;
}

class Doublure {
public:
    // Starts the double with `arguments`; waits until its side is open.
    explicit Doublure(std::vector<std::string> arguments) {
        nettoyerLiaisonEmulateur();
        journal_ = std::filesystem::temp_directory_path() /
                   ("calculatrice-" + std::to_string(::getpid()) + ".journal");
        arguments.insert(arguments.begin(), {CALCULATRICE_BINAIRE, "--journal", journal_});
        int tube[2];
        if (::pipe(tube) != 0)
            return;
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            // A test killed (by its time limit, say) takes its double with
            // it, instead of leaving it on the link and on its output.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent)
                ::_exit(1);
            ::dup2(tube[1], STDOUT_FILENO);
            ::close(tube[0]);
            ::close(tube[1]);
            std::vector<char *> argv;
            for (std::string &a : arguments)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(tube[1]);
        char mot[8] = {};
        ssize_t lus = ::read(tube[0], mot, 5);
        ::close(tube[0]);
        pret_ = lus == 5 && std::string(mot, 4) == "pret";
    }

    ~Doublure() { arreter(); }

    bool pret() const { return pret_; }

    // Stops the double; true when it had ended by itself before.
    bool arreter() {
        if (pid_ <= 0)
            return false;
        int etat = 0;
        const bool fini = ::waitpid(pid_, &etat, WNOHANG) == pid_;
        if (!fini) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, &etat, 0);
        }
        pid_ = -1;
        return fini;
    }

    // Every packet the double saw and sent, one a line.
    std::string journal() const {
        std::ifstream f(journal_);
        return {std::istreambuf_iterator<char>(f), {}};
    }

private:
    pid_t pid_ = -1;
    bool pret_ = false;
    std::filesystem::path journal_;
};

} // namespace lien::test
