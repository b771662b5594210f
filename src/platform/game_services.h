#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// A board, the list of boards or the achievements, ready to be shown. Each row is a label and its value.
struct ScoreView {
  std::string title;
  std::string caption;
  std::vector<std::pair<std::string, std::string>> rows;
};

/// Sign-in, leaderboards, achievements and saved games. Every answer arrives on a later frame, whichever
/// screen is up by then; while signed out, requests fail.
class GameServices {
 public:
  using Done = std::function<void(bool success)>;

  struct Configuration {
    bool savedGames = false;
    bool debugLog = true;
  };
  enum class Edge { Top, Bottom };
  enum class Status { Success, AuthenticationError, BadInput, InternalError };

  struct Scores {
    std::string board;
    std::optional<std::int64_t> playerScore;
  };
  struct SavedGame {
    std::string name;
  };
  using GameAnswer = std::function<void(Status, const SavedGame&)>;
  using Bytes = std::vector<std::uint8_t>;

  virtual ~GameServices() = default;

  virtual void initialize(Configuration configuration) = 0;
  virtual void authenticate(Done done) = 0;
  [[nodiscard]] virtual bool authenticated() const = 0;
  virtual void signOut() = 0;
  /// Where the client's own notices appear.
  virtual void placePopups(Edge edge) = 0;

  virtual void reportScore(std::int64_t score, const std::string& board, Done done) = 0;
  /// The player's own row of the public, all-time board.
  virtual void loadPlayerScore(const std::string& board, std::function<void(const Scores&)> answer) = 0;
  virtual void showLeaderboard(const std::string& board) = 0;
  virtual void showLeaderboards() = 0;

  virtual void reportProgress(const std::string& achievement, float percent, Done done) = 0;
  virtual void showAchievements() = 0;

  /// From the cache or the network; of two versions in conflict, the one played longest wins.
  virtual void openSavedGame(const std::string& name, GameAnswer answer) = 0;
  virtual void readSavedGame(const SavedGame& game, std::function<void(Status, const Bytes&)> answer) = 0;
  /// Replaces the game's bytes and leaves its metadata as it is.
  virtual void commitSavedGame(const SavedGame& game, const Bytes& data, GameAnswer answer) = 0;
};

GameServices& gameServices();

}  // namespace platform
