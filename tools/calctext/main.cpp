#include "commandes.h"

#include <csignal>
#include <iostream>

int main(int argc, char **argv) {
    // Past a file-size limit a write fails with its reason, instead of the
    // signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return calctext::executer(arguments, std::cout, std::cerr);
}
