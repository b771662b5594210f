#pragma once

#include <string>

#include "platform/controller.h"
#include "platform/files.h"
#include "platform/ui.h"

/// A developer's screen. Key D appends every test to a sheet, and key F turns that sheet into definitions.
/// A press that fails appends nothing.
class TransformerGlosario final : public platform::Controller {
 public:
  explicit TransformerGlosario(const ui::Node& layout);

  void ScriptsToCSV(const std::string& path);
  void CSVFileToScript(const std::string& source, const std::string& target) const;
  /// Appends, and tells of a failure.
  [[nodiscard]] bool SaveInFile(const std::string& data, const std::string& path) const;

  const std::string file_src_all = platform::dataFolder() + "/all.csv";
  const std::string file_src_new_all = platform::dataFolder() + "/all.txt";
  const std::string file_src = platform::dataFolder() + "/burrometro.csv";
  const std::string file_src_new = platform::dataFolder() + "/burrometro.txt";
  /// The sheet text of the last export.
  std::string resultado;

 private:
  void Informar(const std::string& mensaje, bool fallo = false) const;
  void Fallar(const std::string& motivo) const { Informar("Nothing was appended. " + motivo, true); }

  const ui::Text txt_estado;
};
