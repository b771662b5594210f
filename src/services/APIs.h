#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/game_services.h"

/// The app's use of the game services: one sign-in a run, a leaderboard for each scored test and one for the
/// challenge points. Failures are silent.
class APIs {
 public:
  using Status = platform::GameServices::Status;
  using SavedGame = platform::GameServices::SavedGame;
  using Bytes = platform::GameServices::Bytes;

  static constexpr int GOOGLEPLAY = 0;
  static inline int current_api = GOOGLEPLAY;

  /// Leaderboard ids, empty until `setup`.
  static inline std::string TABLE_MULTITAREA3, TABLE_MULTITAREA2, TABLE_MULTITAREA, TABLE_ESTIMACION,
      TABLE_CONCENTRACION, TABLE_CALCULO123, TABLE_CAPITALES, TABLE_CAPITALES2, TABLE_COORDINACION,
      TABLE_ORTOGRAFIA, TABLE_PIEDRA_PAPEL, TABLE_VISION, TABLE_REACCION, TABLE_TRANSITO, TABLE_MEMORIA,
      TABLE_ADIVINANZAS, TABLE_GENIOS, TABLE_DELDIA, TABLE_LEVEL_RETOS, TABLE_MAYOR_MENOR;

  static inline bool m_saving = false;
  static inline const std::string m_saveName = "autosave";
  static inline std::function<void(const std::string&)> onLoadStringFromGoogleplay;

  static void Init(int index);
  static void setup();
  /// Back to the state of a new process.
  static void Reset();
  [[nodiscard]] static bool Authenticated();

  /// The board of a test id; empty if it has none.
  [[nodiscard]] static std::string GetTableByIndex(int index);
  static void ReportScoreByIndex(int index, std::int64_t score);
  static void ReportScoreTo(const std::string& table, std::int64_t score);
  static void ShowScoreByIndex(int index_game);
  /// The empty text stands for the list of all boards.
  static void ShowScore(const std::string& table);
  static void ShowAchievements();
  /// Completes only for the challenge points, if the player has any there and the screen is still up.
  static void LoadScoreFromLeaderBoard(const std::string& table,
                                       std::function<void(std::int64_t)> onComplete);

  static void InitGooglePlay();
  static void ReportScoreGoogleplay(const std::string& table, std::int64_t score);
  static void ShowLeaderBoardGoogleplay(const std::string& table);
  static void ShowAchievementGoogleplay();
  static void ReportAchivementGoogleplay(const std::string& achievement_id, float percent);
  static void LogOutGoogleplay();

  static void LoadFromCloud();
  static void SaveToCloud();
  static void HandleSaveOrLoadGame(Status status, const SavedGame& game);
  static void SavedGameLoaded(Status status, const Bytes& data);
  static void ProcessCloudData(const Bytes& data);
  static void SavedGameWritten(Status status, const SavedGame& game);
  [[nodiscard]] static Bytes ToBytes(const std::string& text);
  [[nodiscard]] static std::string FromBytes(const Bytes& bytes);
};
