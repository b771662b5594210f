/*
 * Fills a test of eight questions about animals in which each option carries its own reading on
 * love. A local helper turns a compact table of choices into a question, and Llenar lists the
 * tables and then sets the count and the results. The readings of the chosen options are the real
 * outcome. The points serve only to pick one of four results, and they come from the last question
 * alone.
 */
#include "platform/lists.h"
#include "quizzes/pictures/lecturas.h"

namespace {

// One row of a question's table. Keeping the animal, its reading and its points together means
// that they cannot drift apart when rows are added or moved, while entreAnimales splits them into
// the separate lists that the question takes.
struct Eleccion {
  const char* animal;
  const char* lectura;
  // Rows that leave this out count 0, as in the first seven questions. The whole constants 0 to 3
  // in the last question convert to float without a narrowing error, which an int variable in the
  // same braces would cause.
  float puntos = 0;
};

// Builds one question from its text, the line that introduces the reading, and the choices. A
// single pass fills the options and the readings, so both lists have the same length and order:
// for the first question, index 1 is "Oveja" in one list and "Una persona cariñosa y obediente."
// in the other. Time and columns are fixed here and so are the same for all the questions of this
// test.
QuestionTest entreAnimales(std::string texto, std::string entrada, const std::vector<Eleccion>& elecciones) {
  std::vector<OptionTest> opciones;
  Textos lecturas;
  // Each turn must append exactly once to both lists. Skipping a choice in only one of them would
  // shift all later readings onto the wrong animal.
  for (const Eleccion& eleccion : elecciones) {
    opciones.emplace_back(eleccion.animal, eleccion.puntos);
    lecturas.emplace_back(eleccion.lectura);
  }
  // The texts and lists are moved because nothing here uses them afterwards. Any new code that
  // reads opciones or lecturas has to run before this statement.
  return pregunta(std::move(texto), std::move(opciones))
      .conTiempo(10)
      .conColumnas(2, 1)
      .conExtra(std::move(entrada), std::move(lecturas));
}

}  // namespace

void Animal::Llenar() {
  tipo_test = TIPO_TEST::Burrometro;
  testTitle = "Test Amor Animal";
  urlResultado = paginaDeResultado("animal");
  instructions_test =
      "Este test le ayudará a conocer lo que piensa del amor mediante preguntas sobre animales. "
      "\n\nSeleccione la respuesta que más se ajuste en cada caso.";
  // Goes with the conExtra call in entreAnimales, which gives each question its introduction and
  // one reading per option.
  useExtraAnswers = true;
  shuffleOptions = true;

  // Only the last question has rows with points, so a finished test adds up to 0, 1, 2 or 3. For
  // example, "Caballo" there gives 2 and the other seven answers give 0, for a total of 2. Points
  // in another question would allow totals above 3, the last value in range_results.
  questions = {
      entreAnimales("El fin del mundo se acerca y solo puede salvar una clase de animal... ¿A cuál salvaría?",
                    "El tipo de persona que le atrae más en la vida real: ",
                    {{"Conejo", "Con personalidad dividida... Frías por fuera pero con fuego en el corazón."},
                     {"Oveja", "Una persona cariñosa y obediente."},
                     {"Reno / Venado", "Elegante y de buenas maneras."},
                     {"Caballo", "Desenfrenados, sin límites y libres."}}),
      entreAnimales("Viaja a África. Cuando visita una tribu, ellos insisten en que tome un animal de "
                    "regalo. ¿A cuál escogería?",
                    "Lo que encuentra más irresistible durante el proceso de conquista: ",
                    {{"Mono", "Una persona creativa, que no deje que se aburra."},
                     {"León", "Una persona Franca y directa. Que le diga lo que siente por usted."},
                     {"Serpiente", "El jugueteo, frío y calor en el amor, vacilante."},
                     {"Jirafa", "Una persona que sea paciente, que nunca se rinda con usted."}}),
      entreAnimales("Hizo algo malo y Dios le castigó. En vez de seguir siendo humano será un animal. ¿Cuál "
                    "animal seleccionaría ser?",
                    "La impresión que le gustaría dejar sobre usted en su pareja: ",
                    {{"Perro", "Que es Leal, Confiable, Constante."},
                     {"Gato", "Que tiene estilo."},
                     {"Caballo", "Que es Optimista."},
                     {"Serpiente", "Que es Flexible en muchos aspectos."}}),
      entreAnimales("Si tuviera el poder de hacer desaparecer una especie animal para siempre, ¿cuál sería?",
                    "Característica que detesta más en una pareja: ",
                    {{"León", "La arrogancia. Le molesta mucho si actúa como un dictador."},
                     {"Serpiente", "Que sea muy emocional, demasiado cambiante. Difícil de complacer."},
                     {"Cocodrilo", "Que sea una persona sarcástica, de sangre fría, irónica."},
                     {"Tiburón", "Que sea una persona insegura."}}),
      entreAnimales(
          "Un día se encuentra a un animal que puede hablar. ¿Cuál le gustaría que fuese ese animal?",
          "Tipo de relación que le gustaría construir con su pareja: ",
          {{"Oveja", "Tradicional, que se entiendan sin decir nada."},
           {"Caballo", "Que puedan hablar de lo que sea, sin secretos."},
           {"Conejo", "Que le haga sentir siempre enamorad@, como el primer día."},
           {"Ave", "Una relación a largo plazo con la cual puedan crecer los dos."}}),
      entreAnimales(
          "En una isla desierta puede seleccionar un solo animal como compañia... ¿cuál sería?",
          "Su opinión sobre la infidelidad: ",
          {{"Humano", "Le preocupa la sociedad y la moral. No haría nada incorrecto."},
           {"Cerdo", "No puede resistirse a la pasión y lujuria... Le cuesta evitar las tentaciones."},
           {"Vaca", "Es tolerante. Hará todo lo posible por no ser nunca infiel."},
           {"Ave", "En realidad teme a los compromisos y al matrimonio."}}),
      entreAnimales(
          "Si tuviese el poder de domar a cualquier animal, ¿cuál le gustaría que fuese su mascota?",
          "Lo que opina sobre el matrimonio: ",
          {{"Dinosaurio", "Es pesimista. No cree que hayan muchos matrimonios exitosos hoy en día."},
           {"Tigre Blanco", "Piensa que es algo sagrado. Lo cuidará mucho y a su pareja también."},
           {"Oso Polar", "Teme al matrimonio. Piensa que le quitará su libertad."},
           {"Leopardo", "Siempre ha soñado con el matrimonio, aunque no sabe realmente cómo es."}}),
      entreAnimales(
          "Si tuviera 5 minutos para ser cualquier animal, ¿cuál animal seleccionaria?",
          "Lo que piensa del amor en este momento: ",
          {{"León", "Siempre esta sedient@ de amor, pero no se enamora con facilidad.", 0},
           {"Gato", "Es egocéntrico. Piensa que el amor es algo que puede tener o botar cuando quiera.", 1},
           {"Caballo", "No desea una relación seria por ahora, solo coquetear un poco.", 2},
           {"Paloma", "Piensa que el amor es un compromiso de ambos lados.", 3}}),
  };
  // Has to follow the assignment to questions, since it counts what the list holds at this moment.
  total_question = count(questions);

  // These give only the share code. Their paths must name no picture: that is what makes the result page
  // show the readings in place of a title and a description.
  range_results = {0, 1, 2, 3};
  // Kept in step with range_results, one entry for each value and in the same order: a total of 2
  // belongs to the third value and so to the third entry, with the code "ud&".
  results = {
      {"1", "descripcion", "dy&", "graphics/Tests/TestAnimal/1.jpg"},
      {"2", "descripcion", "wh&", "graphics/Tests/TestAnimal/2.jpg"},
      {"3", "descripcion", "ud&", "graphics/Tests/TestAnimal/3.jpg"},
      {"4", "descripcion", "st&", "graphics/Tests/TestAnimal/4.jpg"},
  };
}
