#pragma once

#include <unistd.h>

#include <stdexcept>

/// While it lives, file permissions bind this process even if it is root's.
class Unprivileged {
 public:
  Unprivileged() {
    constexpr uid_t kNobody = 65534;
    if (user_ == 0 && seteuid(kNobody) != 0) throw std::runtime_error("cannot give up being root");
  }
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;
  ~Unprivileged() {
    if (seteuid(user_) != 0) std::terminate();
  }

 private:
  uid_t user_ = geteuid();
};
