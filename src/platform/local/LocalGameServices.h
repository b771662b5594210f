#pragma once

#include "platform/game_services.h"
#include "platform/store.h"

namespace platform {

/// Game services for the one player of this device. They have a file of their own, so that scores outlast the
/// loss of the app's settings.
class LocalGameServices : public GameServices {
 public:
  explicit LocalGameServices(std::unique_ptr<Store::Disk> disk);

  void initialize(Configuration configuration) override { configuration_ = configuration; }
  void authenticate(Done done) override;
  [[nodiscard]] bool authenticated() const override { return signedIn_; }
  void signOut() override { signedIn_ = false; }
  /// This client shows no notices.
  void placePopups(Edge /*edge*/) override {}

  void reportScore(std::int64_t score, const std::string& board, Done done) override;
  void loadPlayerScore(const std::string& board, std::function<void(const Scores&)> answer) override;
  void showLeaderboard(const std::string& board) override;
  void showLeaderboards() override;

  void reportProgress(const std::string& achievement, float percent, Done done) override;
  void showAchievements() override;

  void openSavedGame(const std::string& name, GameAnswer answer) override;
  void readSavedGame(const SavedGame& game, std::function<void(Status, const Bytes&)> answer) override;
  void commitSavedGame(const SavedGame& game, const Bytes& data, GameAnswer answer) override;

 private:
  [[nodiscard]] Status access(const std::string& savedGame) const;
  void show(const ScoreView& view) const;

  std::unique_ptr<Store::Disk> disk_;
  Configuration configuration_;
  bool signedIn_ = false;
};

}  // namespace platform
