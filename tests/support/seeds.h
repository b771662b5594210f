#pragma once

#include <gtest/gtest.h>

#include "platform/device.h"

/// Calls `check(draw)` that many times from each of forty seeds of the current device, up to the first
/// failure.
template <class Check>
void overSeeds(int draws, Check check) {
  for (unsigned seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    platform::device().random.seed(seed);
    for (int draw = 0; draw < draws && !testing::Test::HasFailure(); ++draw) check(draw);
  }
}
