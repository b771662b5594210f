#pragma once

#include "platform/adverts.h"
#include "platform/schedule.h"

// The advert clients of a device with no advertising network: nothing is ever ready.
namespace platform {

class NoInterstitials final : public InterstitialAds {
 public:
  void initialize(const std::string& /*appId*/) override {}
  std::unique_ptr<Interstitial> create(const std::string& /*adUnit*/) override {
    return std::make_unique<NeverLoaded>();
  }

 private:
  struct NeverLoaded final : Interstitial {
    void onClosed(std::function<void()> /*handler*/) override {}
    void load(const AdValues& /*extras*/) override {}
    [[nodiscard]] bool loaded() const override { return false; }
    void show() override {}
  };
};

class NoVideos final : public VideoAds {
 public:
  void setMetadata(const std::string& /*group*/, const AdValues& /*values*/) override {}
  void initialize(const std::string& /*gameId*/) override {}
  [[nodiscard]] bool ready() const override { return false; }
  void show(const std::string& /*placement*/, std::function<void(Result)> done) override {
    if (done) answerLater([done = std::move(done)] { done(Result::Failed); });
  }
};

}  // namespace platform
