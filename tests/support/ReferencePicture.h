#pragma once
// Screen pictures checked against reference PNGs kept under tests/.
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

namespace kwtest {

// Compares a picture with the reference PNG at tests/<relative>: at most the
// share of pixels may differ by more than the tolerance in a channel. With
// KW_REMAKE_REFERENCES=1 in the environment the reference is written instead
// (and the check passes); KW_REFERENCE_DIR, when set, stands in for tests/. On a mismatch the picture is kept beside the test's
// working folder as <name>.actual.png for a look.
::testing::AssertionResult matchesReference(const Image& actual, const std::string& relative, int channelTolerance,
                                            double allowedShare);

}  // namespace kwtest
