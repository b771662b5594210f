#pragma once

#include "platform/controller.h"
#include "platform/ui.h"

/// The first screen of a run: the maker's logo, for two seconds. It needs nothing of the start-up.
class IntroManager final : public platform::Controller {
 public:
  explicit IntroManager(const ui::Node& layout);

  static void GoLoading();
};
