#include "lien/variable.h"

#include <gtest/gtest.h>

namespace {

TEST(Variable, Rien) {}

} // namespace
