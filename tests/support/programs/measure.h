#pragma once

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>

// What the benchmark's child processes share. Each prints its figures as lines of a number and a name.

/// On a busy machine, set SONDARA_CPU_TIME to count only the time for which the process ran.
inline bool countsCpuTime() { return std::getenv("SONDARA_CPU_TIME") != nullptr; }

inline double cpuMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

inline double milliseconds() {
  if (countsCpuTime()) return cpuMilliseconds();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

/// The parent puts the instant at which it started this process in the environment.
inline double millisecondsSinceLaunch() {
  const char* launch = std::getenv("SONDARA_LAUNCHED");
  return milliseconds() - (launch && !countsCpuTime() ? std::stod(launch) : 0);
}

/// A field of /proc/self/status.
inline double megabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != field;) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

inline void report(const std::string& name, double value) {
  std::cout << value << ' ' << name << '\n' << std::flush;
}
