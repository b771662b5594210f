#pragma once

namespace platform {

/// What drives a layout. It lives as long as its screen, so its handlers may capture `this`.
class Controller {
 public:
  Controller() = default;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;
  virtual ~Controller() = default;
};

}  // namespace platform
