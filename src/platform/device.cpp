/*
 * Ties the app's free functions to the one live Device, which a file-local pointer names. The
 * constructor takes over the hardware, publishes itself, then sets up the folder, the settings and
 * the databases; the destructor commits the store and withdraws. Apart from hasDevice and log, the
 * free functions here throw std::logic_error while no device lives.
 */
#include "platform/device.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "platform/database.h"
#include "platform/files.h"
#include "platform/local/LocalGameServices.h"
#include "platform/local/no_adverts.h"
#include "platform/log.h"
#include "platform/random.h"

namespace platform {
namespace {

Device* current = nullptr;

}  // namespace

Device::Device(Hardware hardware)
    : folder(std::move(hardware.folder)),
      random(hardware.seed),
      log(std::move(hardware.log)),
      clock(std::move(hardware.clock)),
      audio(std::move(hardware.audio)),
      web(std::move(hardware.web)),
      interstitials(std::make_unique<NoInterstitials>()),
      videoAds(std::make_unique<NoVideos>()) {
  // From here on, so that what follows can log.
  current = this;
  std::error_code error;
  // Comes before the databases, since SQLite does not create missing folders. A failure is logged
  // and the start goes on.
  std::filesystem::create_directories(folder, error);
  if (error) platform::log("Cannot make the data folder " + folder + ": " + error.message());
  settings = readSettings(folder + "/settings.json");
  store = std::make_unique<Store>(openDatabase(folder + "/store.db"));
  gameServices = std::make_unique<LocalGameServices>(openDatabase(folder + "/game-services.db"));
}

Device::~Device() {
  // Done while `current` still points here, so that anything logged meanwhile reaches this
  // device's sink.
  store->flush();
  // A device built later has taken the pointer over and must keep it.
  if (current == this) current = nullptr;
}

bool hasDevice() { return current != nullptr; }

Device& device() {
  if (!current) throw std::logic_error("there is no device");
  return *current;
}

void log(std::string_view line) {
  if (current && current->log) {
    current->log(line);
  } else {
    std::cerr << line << '\n';
  }
}

double realTime() { return device().clock->realTime(); }
double gameTime() { return device().clock->gameTime(); }
Date today() { return device().clock->today(); }

int randomInt(int low, int high) {
  // Both ends are included, and an upper bound below the lower one counts as equal to it: (5, 2)
  // gives 5.
  return std::uniform_int_distribution(low, std::max(low, high))(device().random);
}

float randomFloat(float low, float high) {
  return low + ((high - low) * std::uniform_real_distribution<float>()(device().random));
}

std::string setting(const std::string& key) {
  const auto it = device().settings.find(key);
  if (it == device().settings.end()) throw std::logic_error("there is no setting named " + key);
  return it->second;
}

void openUrl(const std::string& url) { device().web->open(url); }
bool probe(const std::string& url, int timeoutMs) { return device().web->probe(url, timeoutMs); }

std::string dataFolder() { return device().folder; }
Store& store() { return *device().store; }
GameServices& gameServices() { return *device().gameServices; }
InterstitialAds& interstitials() { return *device().interstitials; }
VideoAds& videoAds() { return *device().videoAds; }

}  // namespace platform
