/*
 * Keeps the pending request in an optional, so that index 0 also counts until it is taken.
 */
#include "platform/screens.h"

#include <utility>

namespace platform {
namespace {

std::optional<int> requested;

}  // namespace

void loadScreen(int index) { requested = index; }

bool screenIsLeaving() { return requested.has_value(); }

std::optional<int> takeRequestedScreen() { return std::exchange(requested, std::nullopt); }

}  // namespace platform
