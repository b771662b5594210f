#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/BD_DATA.h"
#include "engine/TestIds.h"

/// What every screen shares: the registry of tests, the current test and screen, and the stored settings.
struct Datos_Globales : TestIds {
  /// Back to the state of a new process.
  static void Reset();

  // Start-up. `Init`, `initTestBDDATA` and the probe are defined in app/, which knows every class.

  /// Runs once in a process; later calls change nothing.
  static void Init(bool iniciar_ads, bool iniciar_apis);
  static void initTestBDDATA();
  /// Whether the address answers 200 within five seconds. It blocks meanwhile.
  static bool CheckConnection1(const std::string& URL);

  static inline bool juego_inicializado = false;
  static inline bool hay_conexion_a_internet = false;

  // Screens

  static constexpr int SCENE_INTRO = 0;
  static constexpr int SCENE_LOADING = 1;
  static constexpr int SCENE_MENU = 2;
  static constexpr int SCENE_GAMEPLAY = 3;
  static constexpr int SCENE_LEVELMAP = 4;
  static constexpr int SCENE_CREDITS = 5;
  static constexpr int SCENE_SPONSOR = 6;
  static constexpr int SCENE_CHALLENGE = 7;
  static constexpr int SCENE_SETTINGS = 8;
  static constexpr int SCENE_ADIVINANZAS = 9;
  static constexpr int SCENE_PERSONALIZADOS = 10;

  /// Asking for the current screen does nothing, unless `resetAnyway`.
  static void changeScene(int indexScene, bool resetAnyway = false);
  /// The screen on which a test is played.
  static int pantallaDe(int test);

  static inline int ACTUAL_SCENE = -1;

  // The registry

  /// "24/1": the key of a test in a language.
  static std::string claveDe(int test, int idioma);
  /// Keeps the test if it exists in the language that it was built for. A key can be taken only once.
  static void registrar(std::unique_ptr<BD_DATA> test);
  static void vaciarRegistro();
  /// The test in the current language, or null. The current test stays as it is.
  static BD_DATA* buscar(int test);

  static inline std::map<std::string, std::unique_ptr<BD_DATA>> map_tests_totales;
  static inline std::map<std::string, std::string> map_titulos_test;
  /// The same tests, in the order of their registration.
  static inline std::vector<BD_DATA*> tests_en_orden;

  // The current test

  /// Reads as the id. Assigning an id also sets `ACTUAL_BD_DATA`; one that the current language lacks leaves
  /// -1 and no test.
  struct TestActual {
    TestActual& operator=(int test);
    operator int() const { return _actualtest; }
  };

  static inline TestActual ACTUAL_TEST;
  static inline BD_DATA* ACTUAL_BD_DATA = nullptr;

  // The catalogue's categories, in the order shown

  static const std::vector<int> list_mental_test;
  static const std::vector<int> list_variados_test;
  static const std::vector<int> list_personalizado_test;
  static const std::vector<int> list_all_test;
  static inline std::vector<int> list_favoritos_test;

  static bool esFavorito(int test);

  // What screens tell each other

  static constexpr int MODO_VISION_NORMAL = 0;
  static constexpr int MODO_VISION_GRANDE = 1;
  static constexpr int TYPE_GAME_SINGLE = 0;
  static constexpr int TYPE_GAME_TRAINING = 1;
  static constexpr int TYPE_GAME_CHALLENGE = 2;

  /// The catalogue's tab, or -1 while the custom tests are open from the menu.
  static inline int levelmap_actual = 0;
  static inline int modo_vision_levelmap = MODO_VISION_NORMAL;
  /// The current play was started from the daily challenges.
  static inline bool paso_por_retos = false;
  static inline int TYPE_GAME = TYPE_GAME_SINGLE;

  // The mascot

  static constexpr int HOST_VIEJITO = 10;
  static constexpr int HOST_JOVEN = 23;
  static constexpr int HOST_SONDARA = 47;
  static constexpr std::array<int, 2> array_host_disponibles = {HOST_VIEJITO, HOST_SONDARA};

  static inline int HOST_ACTUAL = 0;

  // Stored settings, along with the favourites, `Glosario::language` and `Sonidos::mute`

  static constexpr int INDEX_AMERICA = 0;
  static constexpr int INDEX_EUROPA = 1;
  static constexpr int INDEX_AFRICA = 2;
  static constexpr int INDEX_ASIA = 3;
  static constexpr int INDEX_OCEANIA = 4;
  static constexpr int INDEX_NONE = 5;

  /// A stored value that the app could not use falls back on its default.
  static void loadData();
  static void saveData();
  /// Raises `cont_dias_app` and stores it at once.
  static void contarDiaDeUso();
  /// Hooks for a saved game, which as yet carries nothing of the settings.
  static std::string SetDataToSaveToString();
  static void GetDataFromString(const std::string& result);

  static inline bool aceptacion_politicas_privacidad = false;
  static inline bool aceptacion_edad = false;
  static inline bool es_menor_a_13_anos = false;
  /// The days on which the app was used.
  static inline int cont_dias_app = 0;
  static inline std::string lastDate;
  static inline int nivel_usuario = 0;
  static inline int best_score = 0;
  static inline int monedas_totales = 0;
  /// The continent in each slot of the capitals quiz, or -1.
  static inline std::vector<int> index_escogidos_contienentes;

 private:
  static inline int _actualtest = -1;
};
