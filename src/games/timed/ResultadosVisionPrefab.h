#pragma once

#include <vector>

#include "engine/Preguntas.h"
#include "platform/ui.h"

/// The ladder of the vision game's result page: every result from the lowest up to the one reached.
class ResultadosVisionPrefab {
 public:
  /// Puts a ladder of those results in a column.
  ResultadosVisionPrefab(const ui::Node& columna, const std::vector<ResultTest>& results);

  void MostrarImagenEnIndex(int index) const;
  /// Scrolls from the first rung to the last one shown.
  void Recorrer() const;

 private:
  const ui::Node vista;
  std::vector<ui::Node> list_images;
};
