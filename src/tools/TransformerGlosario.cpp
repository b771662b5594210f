#include "tools/TransformerGlosario.h"

#include <algorithm>

#include "engine/Datos_Globales.h"
#include "platform/input.h"
#include "platform/lists.h"
#include "platform/log.h"
#include "platform/unicode.h"
#include "tools/hoja.h"

namespace {

std::string archivoDe(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

TransformerGlosario::TransformerGlosario(const ui::Node& layout)
    : txt_estado(layout.get<ui::Text>("txt_estado")) {
  Datos_Globales::Init(true, true);
  Datos_Globales::ACTUAL_TEST = Datos_Globales::TEST_BURROMETRO;

  const auto atar = [&layout](char tecla, const std::string& ayuda, ui::Action accion) {
    const ui::Node fila = layout.get<ui::Template>("tecla").create(layout.get("teclas"));
    fila.get<ui::Text>("txt_tecla").setPlainText({tecla});
    fila.get<ui::Text>("txt_ayuda").setPlainText(ayuda);
    platform::onKeyDown(platform::letterKey(tecla), std::move(accion));
  };
  atar('D', "Append every test to the sheet, all.csv", [this] { ScriptsToCSV(file_src_all); });
  atar('F', "Append the sheet's tests to all.txt, as C++ definitions",
       [this] { CSVFileToScript(file_src_all, file_src_new_all); });
  layout.get<ui::Text>("txt_titulo").setPlainText("Content export");
  layout.get<ui::Text>("txt_carpeta").setPlainText("The files are in " + platform::dataFolder());
  txt_estado.setPlainText("No key has been pressed yet.");
}

void TransformerGlosario::ScriptsToCSV(const std::string& path) {
  resultado.clear();
  for (const BD_DATA* test : Datos_Globales::tests_en_orden) resultado += BDDataToCSV2(*test);
  if (SaveInFile(resultado, path))
    Informar("Tests appended to " + archivoDe(path) + ": " +
             std::to_string(Datos_Globales::tests_en_orden.size()));
}

void TransformerGlosario::CSVFileToScript(const std::string& source, const std::string& target) const {
  const auto contenido = platform::readFile(source);
  if (!contenido) return Fallar(archivoDe(source) + " is missing or cannot be read.");
  const std::vector<std::string> trozos = split(*contenido, hoja::INICIO);
  const int bloques = count(trozos) - 1;
  platform::log("export: " + std::to_string(bloques) + " blocks found");
  if (bloques == 0) return Fallar(archivoDe(source) + " holds no test.");

  std::string definiciones;
  try {
    for (int i = 1, linea = 1; i <= bloques; ++i) {
      linea += static_cast<int>(std::ranges::count(trozos[i - 1], '\n'));
      definiciones += TextToScript(trozos[i], linea);
    }
  } catch (const hoja::Error& error) {
    return Fallar(archivoDe(source) + ", " + error.what() + ".");
  }
  if (SaveInFile(definiciones, target))
    Informar("Definitions appended to " + archivoDe(target) + ": " + std::to_string(bloques));
}

bool TransformerGlosario::SaveInFile(const std::string& data, const std::string& path) const {
  const bool escrito = platform::appendFile(path, data);
  if (!escrito) Fallar(archivoDe(path) + " cannot be written.");
  return escrito;
}

void TransformerGlosario::Informar(const std::string& mensaje, bool fallo) const {
  txt_estado.setPlainText(mensaje);
  txt_estado.set("fallo", fallo);
  platform::log("export: " + mensaje);
}
