#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

using AdValues = std::map<std::string, std::string>;

/// One full-screen advert. Destroying it withdraws its request and its handler.
class Interstitial {
 public:
  virtual ~Interstitial() = default;
  /// The handler may destroy this advert.
  virtual void onClosed(std::function<void()> handler) = 0;
  virtual void load(const AdValues& extras) = 0;
  [[nodiscard]] virtual bool loaded() const = 0;
  virtual void show() = 0;
};

class InterstitialAds {
 public:
  virtual ~InterstitialAds() = default;
  virtual void initialize(const std::string& appId) = 0;
  /// The advert may outlive this client.
  virtual std::unique_ptr<Interstitial> create(const std::string& adUnit) = 0;
};

class VideoAds {
 public:
  enum class Result { Finished, Skipped, Failed };

  virtual ~VideoAds() = default;
  /// A named group of consent values, such as "gdpr" with "consent" = "true".
  virtual void setMetadata(const std::string& group, const AdValues& values) = 0;
  virtual void initialize(const std::string& gameId) = 0;
  [[nodiscard]] virtual bool ready() const = 0;
  /// The empty placement is the default one; `done` may be empty.
  virtual void show(const std::string& placement, std::function<void(Result)> done) = 0;
};

InterstitialAds& interstitials();
VideoAds& videoAds();

}  // namespace platform
