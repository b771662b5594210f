/*
 * Turns an order of things into a result page: the first thing picks the result, and each one gets
 * a numbered row with two pictures. TerminarConOrden asks the derived class for the rows through
 * FilaDe.
 */
#include "varied/JuegoDeOrden.h"

#include "platform/lists.h"

// Call it after dic_frases_extras has been assigned, as a later assignment would wipe out the
// entry added here.
void llenarTestDeOrden(BD_DATA& test) {
  test.tipo_test = BD_DATA::TIPO_TEST::Otro;
  test.total_question = 0;
  test.range_results = {0, 1, 2, 3, 4};
  test.dic_frases_extras[EXPLICACION_ELECCION] =
      "El orden que eligió es el orden de las prioridades en su vida...";
}

ResultadosPrioridadesManager::ResultadosPrioridadesManager(const ui::Node& padre,
                                                           const std::vector<Fila>& filas)
    : vista(ui::load("prefabs_gameplays/ResultadosPrioridadesPrefab", padre)) {
  const auto list_images_izq = vista.all<ui::Image>("list_images_izq");
  const auto list_images_der = vista.all<ui::Image>("list_images_der");
  // The prefab needs at least as many pictures and texts as there are rows; at() throws otherwise.
  for (const auto& [j, fila] : indexed(filas)) {
    list_images_izq.at(j).setPicture(fila.imagen_izq);
    list_images_der.at(j).setPicture(fila.imagen_der);
    list_text.at(j).setText(std::to_string(j + 1) + "- " + fila.nombre);
  }
}

JuegoDeOrden::JuegoDeOrden(const ui::Node& layout) : Juego(layout) { manager.txt_paginacion.setText(""); }

// The order must not be empty, as its front picks the result: 2, 0, 4, 1, 3 ends on result 2.
ResultadosPrioridadesManager JuegoDeOrden::TerminarConOrden(const std::vector<int>& orden) {
  manager.resultadoUrl = test_data.GetResultFromScore({static_cast<float>(orden.front())}).imgUrl;
  Terminar();
  EscribirResultado("", frase(EXPLICACION_ELECCION));
  manager.resultados().img_resultados.hide();

  std::vector<ResultadosPrioridadesManager::Fila> filas;
  filas.reserve(orden.size());
  for (const int cosa : orden) filas.push_back(FilaDe(cosa));
  return {manager.resultados().txt_titulo_resultado.parent(), filas};
}
