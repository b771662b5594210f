/*
 * Fills the entry with its title, instructions, links and flags but with total_question at 0,
 * since the user's questions live in the stored slots and not in this entry.
 */
#include "custom/Personalizados.h"

#include "platform/settings.h"

void Personalizados::Llenar() {
  tipo_test = TIPO_TEST::Otro;
  testTitle = "Personalizados";
  instructions_test =
      "Aquí podrá crear sus propios tests... Puede cambiar las preguntas y opciones como desee, y luego "
      "poner a "
      "prueba a sus amigos, pareja o familiares de una manera entretenida!";
  urlTest = platform::setting("web_host") + "/test_pers.php";
  urlResultado = paginaDeResultado("pers");
  total_question = 0;
  shuffleQuestions = shuffleOptions = true;
  range_results = {0, 20, 30, 40, 50, 60, 70, 100};
}
