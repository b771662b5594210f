/*
 * Passes scores, boards, achievements and the saved game on to the platform's game services.
 * `Init` fills the board ids from the settings and then signs in; calls by test index look their
 * board up in one table and go on to the calls by board id. Loading and saving open the same saved
 * game and share one callback, which `m_saving` steers towards reading or writing.
 */
#include "services/APIs.h"

#include <array>
#include <optional>

#include "engine/TestIds.h"
#include "platform/log.h"
#include "platform/schedule.h"
#include "platform/settings.h"
#include "platform/unicode.h"

using platform::gameServices;
using platform::GameServices;

namespace {

// Ties the static string of a board to its setting and its test. It holds the string's address, so
// the table can be constant while `setup` and `Reset` still write the ids through it.
struct Table {
  std::string* id;
  const char* setting;
  // Without a value the board belongs to no test, and `GetTableByIndex` cannot find it, since an
  // empty optional equals no int.
  std::optional<int> test;
};

constexpr std::array<Table, 20> kTables{{
    {&APIs::TABLE_ORTOGRAFIA, "leaderboard_ortografia", TestIds::TEST_ORTOGRAFIA},
    {&APIs::TABLE_CALCULO123, "leaderboard_calculo123", TestIds::TEST_CALCULO123},
    {&APIs::TABLE_PIEDRA_PAPEL, "leaderboard_piedra_papel", TestIds::TEST_PIEDRA_PAPEL},
    {&APIs::TABLE_CAPITALES, "leaderboard_capitales", TestIds::TEST_CAPITALES},
    {&APIs::TABLE_CAPITALES2, "leaderboard_capitales2", std::nullopt},
    {&APIs::TABLE_REACCION, "leaderboard_reaccion", TestIds::TEST_REACCION},
    {&APIs::TABLE_TRANSITO, "leaderboard_transito", TestIds::TEST_TRANSITO},
    {&APIs::TABLE_COORDINACION, "leaderboard_coordinacion", TestIds::TEST_COORDINACION},
    {&APIs::TABLE_MEMORIA, "leaderboard_memoria", TestIds::TEST_MEMORIA},
    {&APIs::TABLE_CONCENTRACION, "leaderboard_concentracion", TestIds::TEST_CONCENTRACION},
    {&APIs::TABLE_VISION, "leaderboard_vision", TestIds::TEST_VISION},
    {&APIs::TABLE_MULTITAREA, "leaderboard_multitarea", TestIds::TEST_MULTITAREA},
    {&APIs::TABLE_MULTITAREA2, "leaderboard_multitarea2", TestIds::TEST_MULTITAREA2},
    {&APIs::TABLE_ADIVINANZAS, "leaderboard_adivinanzas", TestIds::TEST_ADIVINANZAS},
    {&APIs::TABLE_GENIOS, "leaderboard_genios", TestIds::TEST_GENIOS},
    {&APIs::TABLE_MULTITAREA3, "leaderboard_multitarea3", TestIds::TEST_MULTITAREA3},
    {&APIs::TABLE_ESTIMACION, "leaderboard_estimacion", TestIds::TEST_ESTIMACION},
    {&APIs::TABLE_DELDIA, "leaderboard_deldia", TestIds::TEST_DELDIA},
    {&APIs::TABLE_LEVEL_RETOS, "leaderboard_level_retos", TestIds::TEST_RETOS},
    {&APIs::TABLE_MAYOR_MENOR, "leaderboard_mayor_menor", TestIds::TEST_MAYORMENOR},
}};

// Stands in where the service takes a callback. A failed report is dropped here without a log
// entry or another try.
void ignoreOutcome(bool /*success*/) {}

}  // namespace

// The ids are filled for whatever service `index` names, but the sign-in runs only for
// `GOOGLEPLAY`.
void APIs::Init(int index) {
  setup();
  current_api = index;
  if (current_api == GOOGLEPLAY) InitGooglePlay();
}

void APIs::setup() {
  for (const Table& table : kTables) *table.id = platform::setting(table.setting);
}

// Clears the ids, the cloud flag and the listener. It does not sign the player out, so
// `Authenticated` still answers from the service.
void APIs::Reset() {
  current_api = GOOGLEPLAY;
  for (const Table& table : kTables) table.id->clear();
  m_saving = false;
  onLoadStringFromGoogleplay = nullptr;
}

bool APIs::Authenticated() { return gameServices().authenticated(); }

std::string APIs::GetTableByIndex(int index) {
  // Before `setup` a test that has a board also gives the empty text, because its id is still
  // empty.
  for (const Table& table : kTables)
    if (table.test == index) return *table.id;
  return "";
}

void APIs::ReportScoreByIndex(int index, std::int64_t score) { ReportScoreTo(GetTableByIndex(index), score); }

void APIs::ReportScoreTo(const std::string& table, std::int64_t score) {
  if (current_api == GOOGLEPLAY) ReportScoreGoogleplay(table, score);
}

// A test without a board leads to the empty text, so a signed-in player sees the list of all
// boards.
void APIs::ShowScoreByIndex(int index_game) { ShowScore(GetTableByIndex(index_game)); }

void APIs::ShowScore(const std::string& table) {
  if (current_api == GOOGLEPLAY) ShowLeaderBoardGoogleplay(table);
}

void APIs::ShowAchievements() {
  if (current_api == GOOGLEPLAY) ShowAchievementGoogleplay();
}

void APIs::LoadScoreFromLeaderBoard(const std::string& table, std::function<void(std::int64_t)> onComplete) {
  const auto answer = [onComplete = std::move(onComplete)](const GameServices::Scores& scores) {
    // The answer is checked against the challenge board, not against `table`, so asking for
    // another board never runs `onComplete`. The score is optional and may be read only after the
    // test beside it.
    if (scores.board == TABLE_LEVEL_RETOS && scores.playerScore) onComplete(*scores.playerScore);
  };
  gameServices().loadPlayerScore(table, platform::whileOnScreen(answer));
}

void APIs::InitGooglePlay() {
  gameServices().initialize({.savedGames = true, .debugLog = false});
  gameServices().authenticate([](bool success) {
    // The popups are placed only once the sign-in has succeeded.
    if (success) gameServices().placePopups(GameServices::Edge::Top);
  });
}

void APIs::ReportScoreGoogleplay(const std::string& table, std::int64_t score) {
  gameServices().reportScore(score, table, ignoreOutcome);
}

void APIs::ShowLeaderBoardGoogleplay(const std::string& table) {
  // Nothing is shown to a player who is signed out, and no sign-in is started from here.
  if (!Authenticated()) return;
  if (table.empty()) {
    gameServices().showLeaderboards();
  } else {
    gameServices().showLeaderboard(table);
  }
}

void APIs::ShowAchievementGoogleplay() {
  if (Authenticated()) gameServices().showAchievements();
}

void APIs::ReportAchivementGoogleplay(const std::string& achievement_id, float percent) {
  gameServices().reportProgress(achievement_id, percent, ignoreOutcome);
}

void APIs::LogOutGoogleplay() { gameServices().signOut(); }

void APIs::LoadFromCloud() {
  // The flag has to be set before the opening, because the shared callback reads it to choose
  // between reading and writing.
  m_saving = false;
  gameServices().openSavedGame(m_saveName, HandleSaveOrLoadGame);
}

void APIs::SaveToCloud() {
  if (!Authenticated()) return;
  m_saving = true;
  gameServices().openSavedGame(m_saveName, HandleSaveOrLoadGame);
}

void APIs::HandleSaveOrLoadGame(Status status, const SavedGame& game) {
  // The status comes first: `game` is used only after a successful opening.
  if (status != Status::Success) {
    platform::log("Cannot open the saved game");
  } else if (m_saving) {
    gameServices().commitSavedGame(game, ToBytes(""), SavedGameWritten);
  } else {
    gameServices().readSavedGame(game, SavedGameLoaded);
  }
}

void APIs::SavedGameLoaded(Status status, const Bytes& data) {
  if (status == Status::Success) {
    ProcessCloudData(data);
  } else {
    platform::log("Cannot read the saved game");
  }
}

void APIs::ProcessCloudData(const Bytes& data) {
  // Empty data counts as nothing to load. The listener is tested as well, since calling an empty
  // `std::function` throws.
  if (!data.empty() && onLoadStringFromGoogleplay) onLoadStringFromGoogleplay(FromBytes(data));
}

void APIs::SavedGameWritten(Status status, const SavedGame& game) {
  platform::log((status == Status::Success ? "Wrote the saved game " : "Cannot write the saved game ") +
                game.name);
}

APIs::Bytes APIs::ToBytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string APIs::FromBytes(const Bytes& bytes) {
  // The bytes are taken as UTF-8 and pass through decoding and encoding, so the listener gets the
  // encoder's output and not the raw bytes.
  return utf8::encode(utf8::decode(std::string(bytes.begin(), bytes.end())));
}
