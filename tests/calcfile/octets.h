#pragma once
// Small helpers for writing byte strings in the tests.

#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace calcfile::test {

// "2A 2A 54" -> the bytes 0x2A 0x2A 0x54.
inline std::string hex(std::string_view texte) {
    std::istringstream flux{std::string(texte)};
    std::string octets, mot;
    while (flux >> mot)
        octets.push_back(static_cast<char>(std::strtoul(mot.c_str(), nullptr, 16)));
    return octets;
}

// Every code from `premier` to `dernier`, in order.
inline std::string codes(int premier, int dernier) {
    std::string s;
    for (int c = premier; c <= dernier; ++c)
        s.push_back(static_cast<char>(c));
    return s;
}

} // namespace calcfile::test
