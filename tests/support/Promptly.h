#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>

/// Runs the work on a thread of its own and returns what it returns. Work that takes longer than `most` fails
/// the test and ends the tests at once: a thread that hangs can be neither stopped nor left behind.
template <class Work>
auto promptly(Work work, std::chrono::seconds most = std::chrono::seconds(5)) {
  auto done = std::async(std::launch::async, std::move(work));
  if (done.wait_for(most) != std::future_status::ready) {
    ADD_FAILURE() << "Still running after " << most.count() << " s";
    std::fflush(nullptr);
    std::_Exit(1);
  }
  return done.get();
}
