/*
 * Fills a quiz on ecological habits that scores answers on one scale and also attaches a piece of
 * advice to every question. The total leads to one of three verdicts, and their texts send the
 * reader on to the advice, so the two halves depend on each other. Questions are built by chaining
 * the advice, and in three cases a column layout, onto the basic question. Times are set before
 * the shared questionnaire setup, and the quiz's own switches after it. More points mean greener
 * habits.
 */
#include "quizzes/personality/cuestionario.h"
#include "quizzes/personality/personality.h"
#include "text/Glosario.h"

// Assigns whole fields instead of appending to them, so a second call replaces the questions and
// results set by the first and does not double them. The text is Spanish throughout; unlike
// Cartoon, this quiz does not consult index_lenguaje.
void Ecologico::Llenar() {
  testTitle = "Test Ecologico";
  instructions_test =
      "Descubra qué tan ecológica es hoy su vida y cómo unos pequeños cambios pueden ayudar al planeta.\n\n"
      "Responda todas las preguntas con sinceridad.";
  urlResultado = paginaDeResultado("ecologico");

  // Points reward the green answer, whichever way the question is phrased: "Si" earns 2 for
  // planting a tree, while "No" earns 2 for running the air conditioning at full power. "No sé"
  // scores 0 wherever it is offered, the same as the least green choice, so not knowing earns
  // nothing. "No tengo vehículo" gets 1, like "A veces", so having no vehicle to service neither
  // earns the full score nor costs all of it. A new question should come with its own conExtra
  // text, because the verdicts point readers to the advice.
  questions = {
      pregunta("¿Son de bajo consumo todos los bombillos de su casa?",
               {{"Si, todos", 2}, {"Algunos", 1}, {"Ninguno", 0}, {"No sé", 0}})
          .conColumnas(2, 1)
          .conExtra("Cambie los bombillos corrientes por otros de bajo consumo. Alumbran igual, duran mucho "
                    "más y le ahorran energía y dinero."),
      pregunta(
          "Si tuviera un bebé, ¿qué pañales le pondría?",
          {{"Pañales de tela", 2}, {"Algunos de tela, otros desechables", 1}, {"Pañales desechables", 0}})
          .conExtra("Evite los pañales desechables. Un niño gasta miles antes de aprender a ir al baño, y "
                    "seguirán en el basurero cuando él ya sea abuelo."),
      pregunta("¿Cómo seca la ropa recién lavada?", {{"Al sol", 2}, {"Secadora", 0}})
          .conExtra("Tienda la ropa al sol, que no manda factura. Ahorrará recursos y sus prendas durarán "
                    "más que en la secadora."),
      pregunta("¿Come platos vegetarianos?", {{"Siempre", 2}, {"A veces", 1}, {"Nunca", 0}})
          .conExtra("Coma vegetariano al menos una vez por semana. Producir carne consume muchísima agua, y "
                    "se talan bosques enteros para criar ganado."),
      pregunta("¿Con qué agua lava la ropa?", {{"Fría", 2}, {"Caliente", 0}})
          .conExtra("Lave con agua fría y con la lavadora llena. Casi toda la energía de un lavado en "
                    "caliente se va en calentar el agua."),
      pregunta(
          "¿Qué servilletas suele poner en la mesa?",
          {{"Servilletas de tela", 2}, {"A veces de tela, a veces de papel", 1}, {"Servilletas de papel", 0}})
          .conExtra("Use servilletas de tela: sirven durante años, mientras que las de papel no pasan de un "
                    "almuerzo."),
      pregunta("¿Usa papel normal o reciclado?", {{"Reciclado", 2}, {"Normal", 0}, {"No sé", 0}})
          .conExtra("Prefiera el papel reciclado o, mejor aún, los medios electrónicos. Si tiene que "
                    "imprimir, recuerde que cada hoja tiene dos caras."),
      pregunta("¿Qué hace con el periódico después de leerlo?",
               {{"Lo reciclo", 2}, {"Lo reutilizo", 1}, {"Lo boto", 0}})
          .conColumnas(2, 1)
          .conExtra("Recicle los periódicos. Las noticias de ayer pueden ser el cuaderno de mañana sin que "
                    "caiga otro árbol."),
      pregunta("¿Cómo suele bañarse?", {{"Ducha corta (de 5 a 10 minutos)", 2},
                                        {"Ducha larga (más de 10 minutos)", 0},
                                        {"Baño sumergido (en bañera, jacuzzi)", 0}})
          .conExtra("Dúchese en lugar de llenar la bañera y cierre el agua mientras se enjabona. Procure no "
                    "pasar de 10 minutos: el concierto puede seguir con la toalla puesta."),
      pregunta("¿Cierra el grifo mientras se cepilla los dientes?",
               {{"Si, siempre", 2}, {"A veces", 1}, {"No, nunca", 0}})
          .conExtra("Cierre el grifo al cepillarse los dientes. Es un gesto mínimo que ahorra varios litros "
                    "de agua cada vez."),
      pregunta("¿Alguna vez ha plantado un árbol?", {{"Si", 2}, {"No", 0}})
          .conExtra("Plante un árbol. Limpia el aire, protege el suelo y da casa y comida a muchos animales, "
                    "todo sin moverse de su sitio."),
      pregunta("¿Compra artículos usados o de segunda mano?",
               {{"Si, siempre que puedo", 2}, {"A veces", 1}, {"No, nunca", 0}})
          .conExtra("Compre de segunda mano siempre que pueda. Sale más barato, y lo que ya existe no hay "
                    "que fabricarlo otra vez."),
      pregunta("La comida que consume, ¿es local o importada?",
               {{"Local", 2}, {"Importada", 0}, {"No sé", 0}})
          .conExtra("Prefiera los alimentos de su región. El transporte contamina, y una manzana no necesita "
                    "haber viajado más que usted."),
      pregunta("¿Pone el aire acondicionado a toda potencia?", {{"No", 2}, {"A veces", 1}, {"Si", 0}})
          .conExtra("Modere el aire acondicionado. Con pedirle un solo grado menos de frío puede ahorrar "
                    "hasta una décima parte de la energía que gasta."),
      pregunta("¿Usa vasos desechables cuando toma algo en la calle o en el trabajo?",
               {{"No, prefiero tazas", 2}, {"Si, prefiero desechables", 0}})
          .conExtra("Evite los vasos desechables y pida una taza normal. Hasta el café sabe mejor."),
      pregunta("¿Apaga la luz al salir de una habitación?",
               {{"Si, siempre", 2}, {"A veces", 1}, {"Nunca", 0}})
          .conExtra("Apague la luz al salir, que los muebles no le temen a la oscuridad. Su bolsillo y el "
                    "planeta se lo agradecerán."),
      pregunta("Cuando visita un lugar público sin basureros, ¿lleva una bolsa para sus desperdicios?",
               {{"Si, siempre", 2}, {"A veces", 1}, {"Nunca", 0}})
          .conExtra("Cuide los espacios públicos como si fueran su casa. Lleve una bolsa al parque o a la "
                    "playa y no deje más que sus huellas."),
      pregunta("¿Lleva su automóvil o su moto a revisión con regularidad?",
               {{"Si, siempre", 2}, {"A veces", 1}, {"No tengo vehículo", 1}, {"No", 0}})
          .conColumnas(2, 1)
          .conExtra("Haga revisar su vehículo a tiempo. Un motor a punto emite menos gases y gasta menos "
                    "combustible."),
      pregunta("¿Recicla en su casa el vidrio o el aluminio?", {{"Si", 2}, {"No", 0}})
          .conExtra("Recicle el aluminio y el vidrio. Pueden fundirse una y otra vez, con menos energía de "
                    "la que cuesta fabricarlos desde cero."),
      pregunta("¿Qué hace con las cosas que ya no necesita?",
               {{"Las suelo regalar", 2}, {"Las suelo botar", 0}})
          .conExtra("Antes de botar algo, piense en regalarlo. Lo que a usted le estorba puede ser justo lo "
                    "que otra persona busca."),
      pregunta("¿Qué bolsas suele usar para las compras?",
               {{"Bolsas reciclables", 2}, {"Bolsas de plástico", 0}, {"No sé", 0}})
          .conExtra("Haga las compras con bolsas reutilizables. Las de plástico se usan unos minutos y "
                    "contaminan ríos y mares durante muchos años."),
      pregunta("¿Qué pilas usa normalmente?", {{"Recargables", 2}, {"Normales", 0}, {"No sé", 0}})
          .conExtra("Use pilas recargables. Una sola reemplaza a cientos de las normales, cuyos metales "
                    "contaminan el suelo y el agua."),
      pregunta("¿Apaga y desconecta los aparatos que no está usando?",
               {{"Si, siempre los apago y desconecto.", 1},
                {"Los apago pero no los desconecto.", 0},
                {"A veces los apago, cuando me acuerdo.", 0},
                {"Nunca recuerdo apagarlos.", 0}})
          .conExtra("Apague y desconecte los aparatos que no use. Muchos consumen electricidad aun apagados: "
                    "esa lucecita roja también la paga usted."),
      pregunta("¿Recibe en su casa la guía telefónica de papel?", {{"No", 1}, {"Si", 0}})
          .conExtra("Consulte el servicio de información en vez de la guía telefónica de papel, y recicle "
                    "las guías viejas que tenga por ahí."),
      pregunta("Al hacer las compras, ¿prefiere los productos ecológicos?",
               {{"Si, siempre", 2}, {"Algunas veces", 1}, {"Nunca me fijo en eso", 0}})
          .conExtra("Los productos ecológicos se obtienen sin pesticidas ni abonos sintéticos y respetando "
                    "los ciclos de la naturaleza. Cuidan el suelo y el agua, y favorecen el bienestar de los "
                    "animales. Búsquelos por su sello."),
  };
  // Must run after the list is assigned and must bind by reference, otherwise the 30 would be
  // written to temporary copies. The chained calls above leave the time alone, so a question that
  // needs a different value has to be adjusted after this loop.
  for (QuestionTest& question : questions) question.time = 30;
  // Works on the finished questions, advice included. The verdicts and thresholds are assigned
  // further down, so they are not available to this call.
  hacerCuestionario(*this);
  // Set after the shared setup so that this value stands, whatever the call did with the same
  // field. The options are written in a meaningful order, from most to least points, as in
  // "Siempre", "A veces", "Nunca", and "No sé" comes last where it appears. Mixing them would
  // break up that scale for the reader.
  shuffleOptions = false;
  // Goes together with the conExtra texts and with ExtraAnswersText on the next line. The verdicts
  // tell the reader to look at the advice, so switching this off would call for rewording them
  // too.
  useExtraAnswers = true;
  // Takes the Spanish wording explicitly, in keeping with the questions and verdicts, which are
  // Spanish whatever language is selected elsewhere.
  ExtraAnswersText = Glosario::MOSTRAR_CONSEJOS[Glosario::SP];

  // One path shared by the three verdicts, so a change of picture is made once. What sets the
  // results apart is their text and their short code, from c1 to c3.
  const std::string imagen = "graphics/Tests/TestEcologico/tiles_resultados";
  // Twenty-three questions give up to 2 points and two give up to 1, the one on unplugging
  // appliances and the one on the phone book, so the highest total is 48. Read as lower bounds,
  // the first three values give 0 to 14, 15 to 34 and 35 to 48, matching the three verdicts; 50
  // lies above any reachable total. Example: the middle answer in the twelve questions that have
  // one gives 12, and the best answer in the other thirteen gives 24, so 36 reaches the top band.
  range_results = {0, 15, 35, 50};
  // Ordered from least to most green, in step with the thresholds. The titles are empty, so the
  // description has to carry the whole verdict by itself.
  results = {
      {"",
       "Su lado verde todavía es una semilla. Intente hacer más cosas ecológicas: ganan el planeta, su salud "
       "y su bolsillo. Lea los consejos y elija por dónde empezar.",
       "c1", imagen},
      {"",
       "Se nota que el planeta le importa, pero con unos pequeños cambios podría hacer bastante más. Lea los "
       "consejos para descubrir cuáles.",
       "c2", imagen},
      {"",
       "¡Felicidades! Usted de verdad hace lo que puede por el planeta. Si los árboles aplaudieran, sería "
       "una ovación. Lea los consejos, por si aún le queda algún truco por aprender.",
       "c3", imagen},
  };
}
