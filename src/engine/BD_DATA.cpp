/*
 * Gives catalogue entries their shared behaviour: loading pictures, keeping best scores in the
 * platform store and choosing a result. Init loads the pictures before the scores, and a subclass
 * must have filled in its results, flags and id by then, because both steps read them.
 */
#include "engine/BD_DATA.h"

#include <cmath>
#include <limits>

#include "engine/elegirResultado.h"
#include "platform/settings.h"
#include "platform/store.h"

namespace {

// The key has no language in it, so a test shares its record across languages: test 24 uses
// "bestScore24".
std::string claveRecord(int test) { return "bestScore" + std::to_string(test); }
std::string claveRecordExtremo(int test) { return "bestScoreExtreme" + std::to_string(test); }

}  // namespace

BD_DATA::BD_DATA(int indexLenguaje) : index_lenguaje(indexLenguaje) { instance = this; }

BD_DATA::~BD_DATA() {
  // A newer object may have taken the pointer since, and it must keep it.
  if (instance == this) instance = nullptr;
}

void BD_DATA::Init() {
  InitImages();
  LoadData();
}

void BD_DATA::SaveData() {
  if (useHighscore) platform::store().set(claveRecord(MY_INDEX_TEST), bestscore);
  if (useExtremeMode) platform::store().set(claveRecordExtremo(MY_INDEX_TEST), bestscoreExtreme);
}

void BD_DATA::LoadData() {
  // The starting record is one that a real play can beat: 0 when high scores win, infinity when
  // low ones do, as with times.
  const float ninguno = bestHigestScore ? 0 : std::numeric_limits<float>::infinity();
  const auto leer = [ninguno](const std::string& clave) {
    // No play could ever beat a damaged best score that is not a number, or is infinitely good.
    const float guardado = platform::store().get(clave, ninguno);
    return std::isfinite(guardado) ? guardado : ninguno;
  };
  if (useHighscore) bestscore = leer(claveRecord(MY_INDEX_TEST));
  if (useExtremeMode) bestscoreExtreme = leer(claveRecordExtremo(MY_INDEX_TEST));
}

void BD_DATA::InitImages() {
  sprites_to_test.clear();
  if (tipo_test != TIPO_TEST::Caminos) return;
  for (const ResultTest& result : results)
    for (const std::string& path : listaDe(result.imgScr))
      if (!sprites_to_test.contains(path)) sprites_to_test[path] = platform::loadSprite(path);
}

const ResultTest& BD_DATA::GetResultFromScore(const std::vector<float>& score) const {
  return elegirResultado(results, range_results, score);
}

std::string paginaDeResultado(const std::string& pagina) {
  return platform::setting("web_host") + "/resultados/" + pagina + ".php?r=";
}
