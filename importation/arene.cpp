/*
 * Hands out memory by moving a pointer through blocks of 1 MiB, with a new block when the current
 * one is too short; nothing is released singly, so a pointer stays valid until `vider` or the
 * arena's end.
 */
#include "arene.h"

namespace importation {

namespace {

constexpr std::size_t TailleBloc = 1 << 20;
constexpr std::size_t Alignement = alignof(std::max_align_t);

} // namespace

void *Arene::allouer(std::size_t taille) {
    // Rounded up so that the next pointer is aligned too: with an alignment of 16, 20 bytes take
    // 32.
    taille = (taille + Alignement - 1) / Alignement * Alignement;
    if (taille > libre_) {
        const std::size_t bloc = taille > TailleBloc / 4 ? taille : TailleBloc;
        blocs_.push_back(std::make_unique_for_overwrite<std::max_align_t[]>(bloc / Alignement));
        char *debut = reinterpret_cast<char *>(blocs_.back().get());
        if (bloc != TailleBloc)
            return debut; // a large one keeps its own block
        suite_ = debut;
        libre_ = bloc;
    }
    void *p = suite_;
    suite_ += taille;
    libre_ -= taille;
    return p;
}

void Arene::vider() {
    blocs_.clear();
    libre_ = 0;
    suite_ = nullptr;
}

void *Arene::allouer(void *arene, std::size_t taille) {
    return static_cast<Arene *>(arene)->allouer(taille);
}

void Arene::liberer(void *, void *) {}

} // namespace importation
