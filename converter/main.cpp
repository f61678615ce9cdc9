// Shuttle: converts TI-92 Plus text files to Voyage 200 text files and back.
#include "demarrage.h"

int main(int argc, char **argv) {
    return shuttle::demarrer(argc, argv);
}
