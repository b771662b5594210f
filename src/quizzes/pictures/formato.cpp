/*
 * Turns picture questions and their shared format into the question and result lists of a test.
 * Each entry yields one question and one result, pushed in the same pass, so both lists match by
 * index. Values that an entry leaves out fall back to the format or to sizes chosen by the number
 * of options.
 */
#include "quizzes/pictures/formato.h"

#include "platform/lists.h"

namespace {

constexpr float CELDA_DE_PAREJA = 230;
constexpr float CELDA_DE_GRUPO = 150;
constexpr float AUMENTO_APAISADO = 1.5F;

QuestionTest preguntaDe(const PreguntaConImagenes& entrada, const FormatoDeImagenes& formato) {
  std::vector<OptionTest> opciones;
  Textos rotulos;
  for (const OpcionConImagen& opcion : entrada.opciones) {
    // Options and labels grow together, so a label has the index of its option.
    opciones.emplace_back(formato.carpeta + opcion.imagen, std::vector{opcion.puntos});
    rotulos.push_back(opcion.rotulo);
  }
  // Counted here because the move into `pregunta` below gives the options away.
  const bool pareja = opciones.size() == 2;
  const float celda = entrada.celda.value_or(pareja ? CELDA_DE_PAREJA : CELDA_DE_GRUPO);
  // The entry wins, then the format, then the count: three options with a format value of 2 get
  // two columns.
  const int columnas = entrada.colPortrait.value_or(formato.colPortrait.value_or(pareja ? 2 : 3));
  return pregunta(entrada.texto, std::move(opciones))
      .conTiempo(formato.segundos)
      .conColumnas(columnas, entrada.colLandscape)
      .conExtra(Vector3{celda, celda, 0}, std::move(rotulos), AUMENTO_APAISADO);
}

ResultTest resultadoDe(const PreguntaConImagenes& entrada, const FormatoDeImagenes& formato) {
  Textos lecturas;
  Textos imagenes;
  for (const OpcionConImagen& opcion : entrada.opciones) {
    lecturas.push_back(opcion.lectura);
    imagenes.push_back(formato.carpeta + opcion.imagen);
  }
  return {entrada.tema, std::move(lecturas), entrada.codigo.value_or(formato.codigo), std::move(imagenes)};
}

}  // namespace

void llenarConImagenes(BD_DATA& test, const FormatoDeImagenes& formato,
                       const std::vector<PreguntaConImagenes>& preguntas) {
  test.tipo_test = BD_DATA::TIPO_TEST::Caminos;
  test.colorFondoOpcion = Color::white();
  // This colour tints the pictures, and white leaves them as they were drawn.
  test.colorTextoOpcion = Color::white();
  test.range_results = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  test.extra = formato.preguntaCompartida;

  // Clearing first makes a repeated call replace the entries instead of doubling them.
  test.questions.clear();
  test.results.clear();
  for (const PreguntaConImagenes& entrada : preguntas) {
    test.questions.push_back(preguntaDe(entrada, formato));
    test.results.push_back(resultadoDe(entrada, formato));
  }
  test.total_question = count(test.questions);
}
