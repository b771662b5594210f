// Drives the app with no display: one command a line on standard input, one line of JSON back for each.
#include <iostream>

#include "support/commands.h"

int main(int argc, char** argv) {
  DeviceOptions options;
  WindowSize size;
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 < argc && readDriverOption(argv[i], argv[i + 1], options, size)) continue;
    std::cerr << "usage: drive [--data DIR] [--seed N] [--date YYYY-MM-DD] [--size WxH]\n";
    return 2;
  }
  Driver driver(options, size);
  for (std::string line; std::getline(std::cin, line);)
    if (!line.empty()) std::cout << runCommand(driver, line).text() << '\n' << std::flush;
}
