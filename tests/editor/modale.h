#pragma once
// The editor's tests drive modal windows with the helpers that every Qt test
// program shares.

#include "tests/bureau/modale.h"

namespace quillet::test {} // namespace quillet::test
