#pragma once

#include <string>

namespace platform {

class Web {
 public:
  virtual ~Web() = default;
  virtual void open(const std::string& url) = 0;
  virtual bool probe(const std::string& url, int timeoutMs) = 0;
};

/// Hands a link to the browser or the app store.
void openUrl(const std::string& url);

/// Waits for one GET, following redirects: true when it ends in time with status 200.
bool probe(const std::string& url, int timeoutMs);

}  // namespace platform
