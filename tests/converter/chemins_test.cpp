// File names kept byte for byte in a QString: valid UTF-8 reads as its text,
// any other byte comes back as itself; the names derived from them.

#include "converter/chemins.h"

#include "fichiers.h"

#include <gtest/gtest.h>

namespace shuttle::test {
namespace {

TEST(Chemins, TheQStringCarriesTheBytesOfTheSharedCodec) {
    // The codec's own table is charset's (tests/charset/nomsfichiers_test.cpp);
    // here, its wrapper for a QString and the name for a message.
    const struct {
        QByteArray octets;
        bool utf8;
    } cas[] = {
        {"/t/\xC3\xA9t\xC3\xA9.9xt", true}, // été
        {"\xF0\x9F\x98\x80", true},         // outside the basic plane
        {"caf\xE9\xFF.9xt", false},         // Latin-1 and a stray byte
        {"a\xC3\xA9\xE9z", false},          // valid and invalid side by side
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.octets.toHex().toStdString());
        const QString chemin = cheminDepuisOctets(c.octets);
        EXPECT_EQ(octetsDuChemin(chemin), c.octets);
        EXPECT_EQ(cheminSysteme(chemin).string(), c.octets.toStdString());
        EXPECT_EQ(chemin == QString::fromUtf8(c.octets), c.utf8);
        EXPECT_EQ(cheminAffichable(chemin) == QString::fromUtf8(c.octets), true);
    }
    // The derived names keep the bytes before the extension.
    EXPECT_EQ(octetsDuChemin(nomV200(cheminDepuisOctets("/t/caf\xE9.9xt"))), "/t/caf\xE9.v2t");
    EXPECT_EQ(octetsDuChemin(nomTI92(cheminDepuisOctets("/t/\xFF.v2t"))), "/t/\xFF.9xt");
}

} // namespace
} // namespace shuttle::test
