/*
 * Fills two catalogue entries with Spanish texts, a picture and a store address. The address is
 * read from the app's ObjectInternalKLV object, so it is put together in one place and the sponsor
 * data and the catalogue cannot disagree.
 */
#include "shell/EnlacesDeApps.h"

#include "shell/ObjectInternalKLV.h"

void Fortunel::Llenar() {
  tipo_test = TIPO_TEST::APPs;
  testTitle = "Test de Conocimiento";
  instructions_test =
      "¿Te gustan los tests de preguntas?\n"
      "Demuestra cuánto sabes en Fortunel, nuestro gran concurso. Descárgalo aquí:";
  urlResultado = "graphics/imagen05";
  urlTest = ObjectInternalKLV::FORTUNEL().url_store[ObjectInternalKLV::STORE_GLOGLEAPPS];
}

void Cortexia::Llenar() {
  tipo_test = TIPO_TEST::APPs;
  testTitle = "Test Mental";
  instructions_test =
      "¿Disfrutas con los tests que te hacen pensar?\n"
      "En Cortexia te esperan muchos más juegos de memoria y lógica. Consíguelo aquí:";
  urlResultado = "graphics/imagen_cortexia";
  urlTest = ObjectInternalKLV::CORTEXIA().url_store[ObjectInternalKLV::STORE_GLOGLEAPPS];
}
