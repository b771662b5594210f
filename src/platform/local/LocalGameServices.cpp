/*
 * Answers game service requests from a store on this device, where scores, achievements and saved
 * games share one set of keys, told apart by prefix. A request checks the sign-in and its board or
 * name, reads or writes the disk at once, and leaves only the answer for a later frame, through
 * reply. Boards and achievements to be shown go to the device's showScores, and are dropped while
 * signed out.
 */
#include "platform/local/LocalGameServices.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/device.h"
#include "platform/digits.h"
#include "platform/schedule.h"
#include "platform/unicode.h"

namespace platform {
namespace {

struct Board {
  const char* setting;  // The one that holds its id.
  const char* title;
  bool milliseconds = false;  // A time, so lower is better.
};

// Listed in the order in which showLeaderboards shows them. The size must equal the number of
// rows: a spare entry would hold null pointers, from which no string can be made.
constexpr std::array<Board, 20> kBoards{{
    {"leaderboard_level_retos", "Puntos de retos"},
    {"leaderboard_adivinanzas", "Adivinanzas"},
    {"leaderboard_calculo123", "Cálculo 1, 2, 3"},
    {"leaderboard_capitales", "Capitales"},
    {"leaderboard_capitales2", "Capitales 2"},
    {"leaderboard_concentracion", "Concentración"},
    {"leaderboard_coordinacion", "Coordinación"},
    {"leaderboard_estimacion", "Estimación"},
    {"leaderboard_genios", "Genios"},
    {"leaderboard_mayor_menor", "Mayor o menor"},
    {"leaderboard_memoria", "Memoria"},
    {"leaderboard_multitarea", "Multitarea"},
    {"leaderboard_multitarea2", "Multitarea 2"},
    {"leaderboard_multitarea3", "Multitarea 3"},
    {"leaderboard_ortografia", "Ortografía"},
    {"leaderboard_piedra_papel", "Piedra, papel o tijera"},
    {"leaderboard_reaccion", "Reacción", true},
    {"leaderboard_transito", "Señales de tránsito"},
    {"leaderboard_deldia", "Test del día"},
    {"leaderboard_vision", "Visión"},
}};

constexpr std::string_view kAchievement = "achievement/";
constexpr const char* kScoresCaption = "Récords de este dispositivo";

// The key holds the board's id, not the name of its setting, so a record does not follow a board
// to a new id.
std::string scoreKey(const Board& board) { return "score/" + setting(board.setting); }
std::string gameKey(const std::string& name) { return "game/" + name; }

const Board* findBoard(const std::string& id) {
  const auto* it = std::ranges::find(kBoards, id, [](const Board& board) { return setting(board.setting); });
  return it == kBoards.end() ? nullptr : it;
}

// A missing key and a value of another type both give T(), so best gets an empty text, which
// parses to no score.
template <class T>
T valueOf(const Store::Values& values, const std::string& key) {
  const auto it = values.find(key);
  const T* value = it == values.end() ? nullptr : std::get_if<T>(&it->second);
  return value ? *value : T();
}

/// Scores are kept as text, being wider than the store's integers.
std::optional<std::int64_t> best(const Store::Values& values, const Board& board) {
  return parseNumber<std::int64_t>(valueOf<std::string>(values, scoreKey(board)));
}

std::string bestText(const Store::Values& values, const Board& board) {
  const auto score = best(values, board);
  if (!score) return "Sin récord";
  return std::to_string(*score) + (board.milliseconds ? " ms" : "");
}

template <class Answer, class... Values>
void reply(Answer answer, const Values&... values) {
  // The values are copied into the closure, since the answer runs after the request has returned.
  // An empty function is allowed and gets no answer.
  if (answer) answerLater([answer = std::move(answer), values...] { answer(values...); });
}

}  // namespace

// Every request reads the file afresh: they are few, and another copy of the app may have set a record.
LocalGameServices::LocalGameServices(std::unique_ptr<Store::Disk> disk) : disk_(std::move(disk)) {}

void LocalGameServices::authenticate(Done done) {
  signedIn_ = true;
  reply(std::move(done), true);
}

void LocalGameServices::reportScore(std::int64_t score, const std::string& board, Done done) {
  const Board* known = signedIn_ ? findBoard(board) : nullptr;
  if (!known) return reply(std::move(done), false);
  const auto record = best(disk_->read(), *known);
  // With a record of 300, a score of 250 is better on a board in milliseconds and worse on the
  // others; a tie is not better.
  const bool better = !record || (known->milliseconds ? score < *record : score > *record);
  // A score that beats nothing counts as a success and is not written. The write happens during
  // this call, even if `done` is empty.
  reply(std::move(done), !better || disk_->write({{scoreKey(*known), std::to_string(score)}}));
}

void LocalGameServices::loadPlayerScore(const std::string& board, std::function<void(const Scores&)> answer) {
  const Board* known = signedIn_ ? findBoard(board) : nullptr;
  // Scores carries no status, so being signed out, an unknown board and a board without a record
  // look the same: no playerScore.
  reply(std::move(answer), Scores{board, known ? best(disk_->read(), *known) : std::nullopt});
}

void LocalGameServices::showLeaderboard(const std::string& board) {
  const Board* known = findBoard(board);
  if (!known) return showLeaderboards();
  show({known->title, kScoresCaption, {{"Tu mejor marca", bestText(disk_->read(), *known)}}});
}

void LocalGameServices::showLeaderboards() {
  const Store::Values values = disk_->read();
  ScoreView view{"Clasificaciones", kScoresCaption, {}};
  for (const Board& board : kBoards) view.rows.emplace_back(board.title, bestText(values, board));
  show(view);
}

void LocalGameServices::reportProgress(const std::string& achievement, float percent, Done done) {
  if (!signedIn_ || achievement.empty() || !std::isfinite(percent)) return reply(std::move(done), false);
  const std::string key = std::string(kAchievement) + achievement;
  // Progress does not fall: after 60, a report of 40 leaves 60, and 140 is stored as 100.
  const float reached = std::max(valueOf<float>(disk_->read(), key), std::clamp(percent, 0.F, 100.F));
  reply(std::move(done), disk_->write({{key, reached}}));
}

void LocalGameServices::showAchievements() {
  ScoreView view{"Logros", "Logros de este dispositivo", {}};
  for (const auto& [key, value] : disk_->read()) {
    const float* percent = std::get_if<float>(&value);
    // Rounded down, so that 99.6 shows as 99 and only a finished achievement as 100.
    if (percent && key.starts_with(kAchievement))
      view.rows.emplace_back(key.substr(kAchievement.size()), formatNumber(std::floor(*percent)) + " %");
  }
  if (view.rows.empty()) view.rows.emplace_back("Todavía no hay logros", "");
  show(view);
}

void LocalGameServices::openSavedGame(const std::string& name, GameAnswer answer) {
  // Touches no data: a SavedGame is just its name, and a game never committed succeeds here and
  // reads as no bytes.
  reply(std::move(answer), access(name), SavedGame{name});
}

void LocalGameServices::readSavedGame(const SavedGame& game,
                                      std::function<void(Status, const Bytes&)> answer) {
  const Status status = access(game.name);
  const auto data = status == Status::Success ? valueOf<std::string>(disk_->read(), gameKey(game.name)) : "";
  reply(std::move(answer), status, Bytes(data.begin(), data.end()));
}

void LocalGameServices::commitSavedGame(const SavedGame& game, const Bytes& data, GameAnswer answer) {
  Status status = access(game.name);
  if (status == Status::Success &&
      !disk_->write({{gameKey(game.name), std::string(data.begin(), data.end())}}))
    status = Status::InternalError;
  reply(std::move(answer), status, game);
}

GameServices::Status LocalGameServices::access(const std::string& savedGame) const {
  // Tested first, so a signed-out player gets this error even for an empty name.
  if (!signedIn_) return Status::AuthenticationError;
  return configuration_.savedGames && !savedGame.empty() ? Status::Success : Status::BadInput;
}

void LocalGameServices::show(const ScoreView& view) const {
  if (signedIn_ && device().showScores) device().showScores(view);
}

}  // namespace platform
