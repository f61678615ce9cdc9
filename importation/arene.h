#pragma once
// Memory for the HTML parser's tree, taken in large blocks and given back
// all at once: the parser's own way of freeing its tree walks it
// recursively, which a page nested deep enough would overflow.

#include <cstddef>
#include <memory>
#include <vector>

namespace importation {

class Arene {
public:
    void *allouer(std::size_t taille);
    // Everything allocated is given back.
    void vider();

    // The parser's allocator and deallocator; `arene` is an Arene.
    static void *allouer(void *arene, std::size_t taille);
    static void liberer(void *arene, void *memoire);

private:
    std::vector<std::unique_ptr<std::max_align_t[]>> blocs_;
    std::size_t libre_ = 0; // bytes free at the end of the last block
    char *suite_ = nullptr;
};

} // namespace importation
