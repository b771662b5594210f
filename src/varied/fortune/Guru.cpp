/*
 * Answers a question the player only thinks of, by drawing a tarot card at random. Llenar supplies
 * the texts, and GuruManager leads from the topic choice to a screen with an example question,
 * then to the reading. The chosen index ties the steps together: it selects the picture, the name
 * and the examples, and is also passed to componerLectura as the Tema.
 */
#include "varied/fortune/Guru.h"

#include <array>

#include "platform/random.h"
#include "platform/settings.h"
#include "text/Glosario.h"
#include "varied/fortune/Tarot.h"
#include "varied/fortune/lectura.h"

namespace {

/// In the order of `Tema`.
constexpr std::array TEMAS = {Guru::AFECTIVO, Guru::PROYECTOS, Guru::SALUD};

// Returns text keys, not texts, so the caller still has to pass the picked one through frase.
// Health is the default case, which means a new topic would show health examples until it gets a
// case of its own.
std::vector<const char*> ejemplosDe(int tema) {
  switch (tema) {
    case TEMA_AFECTIVO: return {Guru::EJEMPLO_AFECTIVO, Guru::EJEMPLO_AFECTIVO2, Guru::EJEMPLO_AFECTIVO3};
    case TEMA_MATERIAL:
      return {Guru::EJEMPLO_PROYECTOS, Guru::EJEMPLO_PROYECTOS2, Guru::EJEMPLO_PROYECTOS3,
              Guru::EJEMPLO_PROYECTOS4};
    default: return {Guru::EJEMPLO_SALUD, Guru::EJEMPLO_SALUD2, Guru::EJEMPLO_SALUD3};
  }
}

}  // namespace

void Guru::Llenar() {
  tipo_test = TIPO_TEST::Otro;
  testTitle = "El Sabio";
  instructions_test = "Pregunta lo que quieras al sabio";
  urlTest = platform::setting("web_host") + "/test_guru.php";
  urlResultado = paginaDeResultado("guru");
  puedeReiniciar = true;
  total_question = 0;
  range_results = {0, 1, 2, 3, 4};
  dic_frases_extras = {
      {GURU_INSTRUCCIONES, "Puedes hacerle preguntas al sabio"},
      {ELEGIR_PREGUNTA_GURU, "¿Sobre qué tema deseas preguntar?"},
      {PREGUNTAS_DISPONIBLES, "Preguntas disponibles: "},
      {AFECTIVO, "AFECTIVO"},
      {PLANO_AFECTIVO, "Plano afectivo: preguntas sobre amor, amistad, relaciones, sexo, compatibilidad..."},
      {PROYECTOS, "PROYECTOS"},
      {ADICIONALMENTE, ". Adicionalmente, "},
      {PLANO_PROYECTOS, "Proyectos: preguntas sobre trabajo, estudio, viajes, emprendimientos... "},
      {SALUD, "SALUD"},
      {HOROSCOPO, "HORÓSCOPO"},
      {PLANO_SALUD, "Salud: preguntas sobre salud, estado de ánimo..."},
      {PIENSA_PREGUNTA, "Piensa una pregunta"},
      {POR_EJEMPLO, "Por ejemplo: "},
      {EJEMPLO_AFECTIVO, "¿Voy a volver con mi ex?"},
      {EJEMPLO_AFECTIVO2, "¿Voy a casarme con mi pareja?"},
      {EJEMPLO_AFECTIVO3, "¿Voy a tener algo con la persona que me gusta?"},
      {EJEMPLO_PROYECTOS, "¿Voy a pasar el examen de matemáticas?"},
      {EJEMPLO_PROYECTOS2, "¿Me va a ir bien en X proyecto?"},
      {EJEMPLO_PROYECTOS3, "¿Me va a ir bien en la inversión que hice?"},
      {EJEMPLO_PROYECTOS4, "¿Me van a aumentar el sueldo?"},
      {EJEMPLO_SALUD, "¿Se me va a quitar el dolor de espalda?"},
      {EJEMPLO_SALUD2, "¿Mi amigo se va a recuperar pronto?"},
      {EJEMPLO_SALUD3, "¿Voy a tener un hijo?"},
  };
}

GuruManager::GuruManager(const ui::Node& layout) : Oraculo(layout, "graphics/Tests/TestGuru/temas", TEMAS) {
  txt_instruccion_inicial.setText(frase(Guru::GURU_INSTRUCCIONES));
  txt_eleccion.setText(frase(Guru::ELEGIR_PREGUNTA_GURU));
  bt_continuar.setText(Glosario::CONTINUE());
  alPulsar(bt_continuar, [this] { MostrarResultados(); });
}

// Runs after a topic is chosen, since indexSignoElegido indexes both the sprites and the names.
// The two texts of the opening screen are reused here with new contents.
void GuruManager::MostrarPantalla2() {
  Pantalla1.hide();
  Pantalla2.show();
  for (const char* imagen : {"img_tema1", "img_tema2"})
    Pantalla2.get<ui::Image>(imagen).setPicture(list_sprites_signos[indexSignoElegido]);
  txt_instruccion_inicial.setText(nombres_signo[indexSignoElegido]);
  txt_eleccion.setText(frase(Guru::PIENSA_PREGUNTA));
  txt_ejemplos.setText(frase(Guru::POR_EJEMPLO) + frase(platform::randomItem(ejemplosDe(indexSignoElegido))));
}

// The card is drawn when Continue is pressed, so the same topic can give another answer next time.
// The deck must already hold cards.
void GuruManager::MostrarResultados() {
  const CartaTarot& carta = platform::randomItem(Tarot::array_cartas_tarot);
  // About half the readings are upright: 0.7 gives an upright card, 0.3 a reversed one, and
  // exactly 0.5 counts as reversed.
  const bool derecho = platform::randomFloat(0, 1) > 0.5F;
  TerminarConLectura(nombres_signo[indexSignoElegido], componerLectura(carta, indexSignoElegido, derecho));
}
