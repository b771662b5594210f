/*
 * Fills a joke quiz of yes-or-no questions in which the number of "SI" answers is the score. A
 * small local helper builds each question, which keeps the wording of the answers, their points
 * and their layout the same throughout. After the shared questionnaire setup the quiz is marked as
 * yes-or-no, and the total is then matched against thresholds that run from flattering to
 * insulting.
 */
#include "quizzes/personality/cuestionario.h"
#include "quizzes/personality/personality.h"

namespace {

// Takes the text by value and moves it on, so the string built from a literal is handed over
// without another copy; texto must not be read after that. "SI" is worth 1 in every case, so a
// question has to be worded so that agreeing is the unflattering answer.
QuestionTest siONo(std::string texto) {
  return pregunta(std::move(texto), {{"SI", 1}, {"NO", 0}}).conColumnas(2, 1);
}

}  // namespace

void Feometro::Llenar() {
  testTitle = "Feometro";
  instructions_test =
      "Descubra su nivel de fealdad con este divertido test. Responda SI o NO con toda sinceridad: el espejo "
      "no se va a enterar.";
  urlResultado = paginaDeResultado("feometro");

  questions = {
      siONo("Cuando era bebé, ¿le querían poner el supositorio por la boca?"),
      siONo("El día que nació, ¿el médico no supo cuál era el bebé y cuál la placenta?"),
      siONo("¿Aprendió a caminar a los tres meses porque nadie quería llevarle en brazos?"),
      siONo("En su nacimiento, ¿el que lloró fue el médico?"),
      siONo("Al nacer, ¿en vez de palmaditas le dieron bofetadas?"),
      siONo("¿Su madre, en lugar de darle el pecho, le daba la espalda?"),
      siONo("¿En Halloween siempre le felicitan por el disfraz, lo lleve o no?"),
      siONo("¿Todas las personas que intenta conquistar le dicen que le prefieren como amig@?"),
      siONo("Cuando va al zoológico, ¿la gente le lanza maní?"),
      siONo("En la casa embrujada de la feria, ¿los que gritan del susto son los monstruos?"),
      siONo("Cuando bebe con sus amigos, ¿le miran la cara y le preguntan si tan fuerte está el trago?"),
      siONo("Al comprar una máscara de Halloween, ¿le dicen que con el elástico le basta?"),
      siONo("¿La gente le calcula muchos más años de los que tiene?"),
      siONo("¿Nunca le han asaltado porque los ladrones salen corriendo primero?"),
      siONo("¿Fue a su fiesta de graduación con un@ prim@ o algún otro pariente?"),
      siONo("En las fiestas y las salidas nocturnas, ¿se pasa la noche sentad@ en la barra?"),
      siONo("Cuando chupa limón, ¿el limón hace la mueca?"),
      siONo("¿Es hij@ únic@ porque su madre no quiso más, por si acaso?"),
      siONo("Al ver sus fotos, ¿la gente le pregunta por qué siempre sale haciendo muecas?"),
      siONo("Cuando usted toma la foto, ¿salen todos con los ojos cerrados?"),
      siONo("Si es casada: ¿en su boda los invitados prefirieron besar al novio? Si no: ¿lleva una eternidad "
            "sin pareja?"),
      siONo("Cuando visita un museo, ¿los turistas le toman fotos a usted?"),
      siONo("¿Se esconde cuando pasa el camión de la basura, para que no le persiga?"),
      siONo("Si envía una foto suya por correo electrónico, ¿la detectan como virus?"),
      siONo("Cuando se detiene a mirar un accidente, ¿le quieren subir a la ambulancia?"),
      siONo("Si va de visita a un hospital, ¿en la salida le dicen que no puede irse en ese estado?"),
      siONo("¿Tiene más de cien años y la muerte no se atreve a venir a buscarle?"),
      siONo("¿El villano de las películas de terror tiene pesadillas con usted?"),
      siONo("¿Los acompañantes de pago le cobran el triple?"),
      siONo("¿Se presentó a un concurso de feos y le dijeron que no aceptaban profesionales?"),
      siONo("¿Le han recomendado este test varias veces?"),
  };
  hacerCuestionario(*this);
  // Assigned after hacerCuestionario, so the yes-or-no type and the fixed option order hold even
  // if that call touches the same fields. Moving these lines above it would lose that guarantee.
  tipo_test = TIPO_TEST::SiONO;
  shuffleOptions = false;

  // The four literals join into one string, with a newline closing each band but the last. These
  // bands are percentages and have no link with the point thresholds below.
  dic_frases_extras[ANSWERS] =
      "0% - 30% \n Ojalá que por lo menos sea guap@\n"
      "40% - 60% \n Seguro que se les cayó al nacer\n"
      "70% - 90% \n Inteligencia del Obrero Promedio\n"
      "100% \n Inteligente, y encima presumid@";

  const std::string imagen = "graphics/Tests/TestFeometro/feometro1";
  // Thirty-one questions give totals from 0 to 31. As lower bounds, these values make 0 a band of
  // its own, followed by 1 to 4, 5 to 9 and so on, up to 30 and 31. Twelve "SI" answers therefore
  // fall in the band from 10 to 14, "Bastante Aceptable!". There are eight thresholds for nine
  // results, and the last one is the extra. A ninth threshold of 31 or less would bring it into
  // play.
  range_results = {0, 1, 5, 10, 15, 20, 25, 30};
  results = {
      {"", "Top model! Estás para portada de revista!", "rg", imagen},
      {"", "Muy guap@!", "ks", imagen},
      {"", "Ligeramente guap@!", "dy", imagen},
      {"", "Bastante Aceptable!", "dy", imagen},
      {"", "Con unos tragos encima no estás tan mal.", "dy", imagen},
      {"", "Ligeramente fe@.", "ft", imagen},
      {"", "Estás para consultar al cirujano plástico.", "ft", imagen},
      {"", "Estás para película de terror.", "ft", imagen},
      // Off the scale: no total reaches it.
      {"", "PUAJ!", "ft", imagen},
  };
}
