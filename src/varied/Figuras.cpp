/*
 * Fills in the texts and results of a test that ranks five shapes, and runs its screen. The
 * constructor writes the labels and wires the continue button at once, but the tiles only after a
 * delay. From then on each tap goes through OnClickButton to fichas, which keeps the order of
 * choice, and RevisarFiguras shows the button once that order is complete. MostrarResultados then
 * uses the first and last chosen tile as indexes into test_data.results. The tiles, the names and
 * the results must therefore stay in one order.
 */
#include "varied/Figuras.h"

#include <array>

#include "text/Glosario.h"
#include "widgets/paginas.h"

void Figuras::Llenar() {
  tipo_test = TIPO_TEST::Otro;
  testTitle = "Test de Figuras";
  instructions_test =
      "Asómbrese al ver como unas figuras geométricas pueden estar relacionadas con su forma de ser. "
      "\n\nEste es un test sencillo, pero muy revelador...";
  urlResultado = paginaDeResultado("figuras");
  onlyLandscapeMode = true;
  useHighscore = true;
  total_question = 0;
  // The map is assigned whole, so an entry put in before this line would be lost. FigurasManager
  // asks for these texts through frase(), by the same constants.
  dic_frases_extras = {
      {INSTRUCCION_GAMEPLAY1,
       "Observe las figuras propuestas y elija PRIMERO la que piensa que le define mejor y le representa MÁS "
       "como persona. Luego ordene las demás figuras en orden decreciente hasta la que MENOS lo "
       "identifique."},
      {TITULO_AGRADA, "Personalidad más acorde: "},
      {TITULO_DESAGRADA, "Personalidad menos acorde: "},
      {MAS_AGRADABLE, "Más"},
      {MENOS_AGRADABLE, "Menos"},
      {CUADRADO, "Cuadrado"},
      {TRIANGULO, "Triángulo"},
      {RECTANGULO, "Rectángulo"},
      {CIRCULO, "Círculo"},
      {TRAZO, "Línea"},
  };
  // MostrarResultados finds an entry by its tile number and reads only its description and imgUrl.
  // Each description needs two paragraphs, since the shape ranked first shows both, by index 0 and
  // 1; the shape ranked last shows just the first.
  results = {
      {"Cuadrado",
       Textos{
           "El cuadrado es de una persona que se siente más segura en un entorno estable y con instrucciones "
           "claras de lo que tiene que hacer.<br>"
           "Cumple con las tareas que se le encomienda siguiendo las instrucciones que se le dan.<br>"
           "Cómoda con la rutina, prefiere que todo funcione en orden y sin cambios.<br>"
           "Las situaciones imprevistas le perturban. Estás personas están felices si saben dónde van.",

           "Se plantean objetivos específicos y luchan por alcanzarlos de manera esquematizada y lógica.<br>"
           "Jamás dejan una tarea inconclusa por más que esta sea aburrida, repetitiva o complicada.<br>"
           "Se trata de una persona conservadora, respetuosa de las formalidades, que no se preocupa mucho "
           "por desarrollar su creatividad personal."},
       "cu"},
      {"Triángulo",
       Textos{"El triángulo es una persona orientada permanentemente hacía un objetivo.<br>"
              "Disfruta tanto de la planificación como la realización de sus metas.<br>"
              "Si se le asigna una tarea, rápidamente elabora un plan lógico para realizarla.<br>"
              "Es un buen ejecutivo que se asegura de obtener los resultados esperados.",

              "Tiende a planificar a largo plazo, tomando en cuenta los pasos intermedios para lograr el "
              "objetivo final.<br>"
              "Le motiva que estos se vayan cumpliendo de acuerdo al plan inicial. En su afán por avanzar "
              "puede olvidar los detalles.<br>"
              "Capaz de adaptarse perfectamente a una orden superior, aunque esta implique un cambio en la "
              "estrategia inicial."},
       "tr"},
      {"Rectángulo",
       Textos{"El rectángulo es un tipo de persona que se adhiere a un tipo de vida estructurada y con "
              "reglas específicas a seguir.<br>"
              "En este sentido, todo tiene que estar hecho de la manera apropiada y correcta. Tomando en "
              "cuenta las reglas y los parámetros sociales.<br>"
              "Organiza las tareas para realizarlas en forma sistemática.",

              "Se plantea objetivos específicos e intenta alcanzarlos de manera lógica pero no se preocupa "
              "por desarrollar su creatividad personal.<br>"
              "Disfruta de la aplicación de teorías y técnicas. Para estas personas descubrir y comprender "
              "el proceso de cualquier cosa es un placer."},
       "re"},
      {"Círculo",
       Textos{"El círculo es una persona social y extrovertida, con facilidad para las relaciones "
              "interpersonales.<br>"
              "Resuelve los problemas hablando sobre ellos y a menudo suelen ejercer las funciones como "
              "moderador del grupo social en el que se desenvuelven.<br>"
              "La comunicación es primordial para ellos y es allí donde encuentran la armonía.<br>"
              "Si se le asigna una tarea, comienzan por hablar de ella y buscar la estrategia que se llevará "
              "a cabo.",

              "Le da prioridad a lograr una situación de armonía con el grupo antes que aplicar las técnicas "
              "predeterminadas.<br>"
              "Persona creativa e intuitiva, busca siempre ideas innovadoras.<br>"
              "No necesita trabajar en base a planes predeterminados, por el contrario lo desmotivan.<br>"
              "Los que trabajan con este tipo de personas deben apelar a su flexibilidad para entenderse y "
              "poder trabajar juntos."},
       "ci"},
      {"Línea",
       Textos{"La línea es una persona sumamente creativa e innovadora.<br>"
              "Le agrada realizar cosas nuevas y diferentes todo el tiempo. Suele aburrirse con la rutina y "
              "rechaza la aplicación de técnicas o procedimientos sistemáticos.<br>"
              "Los hechos inesperados le motivan.",

              "Cuando se le asigna una tarea nueva, responde con ideas brillantes para realizarlas.<br>"
              "Persona extrovertida e intuitiva, capaz de ver la realidad desde diferentes ángulos.<br>"
              "Los que interactúan con este tipo de personas deben apelar a su flexibilidad y evitar las "
              "ideas preconcebidas para entenderse y trabajar juntos."},
       "li"},
  };
}

FigurasManager::FigurasManager(const ui::Node& layout) : Juego(layout) {
  // Label keys by tile number, in the order of the results in Llenar(). A swap here would put one
  // shape's name on a tile that leads to another's result. A layout with more than five tiles
  // makes at() throw below.
  static constexpr std::array nombres = {Figuras::CUADRADO, Figuras::TRIANGULO, Figuras::RECTANGULO,
                                         Figuras::CIRCULO, Figuras::TRAZO};
  manager.txt_paginacion.setText("");
  layout.get<ui::Text>("txt_pregunta").setText(frase(Figuras::INSTRUCCION_GAMEPLAY1));
  layout.get<ui::Text>("txt_mas").setText(frase(Figuras::MAS_AGRADABLE));
  layout.get<ui::Text>("txt_menos").setText(frase(Figuras::MENOS_AGRADABLE));
  for (auto [i, tecla] : indexed(list_objeto_opciones))
    tecla.get<ui::Text>("txt_figura").setText(frase(nombres.at(i)));
  bt_continuar.setText(Glosario::CONTINUE());
  alPulsar(bt_continuar, [this] { MostrarResultados(); });

  // The tiles take no taps while the page slides in.
  esperar(paginas::DURACION, [this] { QuitarHorizontalLayout(); });
}

// Attaches the tap handlers, one for each tile; the constructor schedules it once.
void FigurasManager::QuitarHorizontalLayout() {
  // i is copied into each handler. A reference would point to the loop variable, which is gone by
  // the time of a tap.
  for (int i = 0; i < count(list_objeto_opciones); ++i)
    alPulsar(list_objeto_opciones[i], [this, i] { OnClickButton(i); });
}

// The order matters: Pulsar changes the ranking first, and RevisarFiguras then judges the new
// state. Since it passes a bool to show(), the continue button also goes away again if a tap
// leaves the ranking incomplete.
void FigurasManager::OnClickButton(int tecla) {
  fichas.Pulsar(tecla);
  RevisarFiguras();
}

// Builds the page from the two ends of the ranking; the shapes between them play no part. If the
// tiles were chosen as 3, 0, 1, 2, 4, the page gives both paragraphs of result 3, the circle, and
// then the first paragraph of result 4, the line. At least one tile must have been chosen, as
// there is no front or back in an empty list.
void FigurasManager::MostrarResultados() {
  const ResultTest& primera = test_data.results.at(fichas.escogidas().front());
  const ResultTest& ultima = test_data.results.at(fichas.escogidas().back());
  // Gives one bold heading and one paragraph, with a blank line after each. The two paragraphs of
  // the first shape thus make two sections, each under its own heading.
  const auto seccion = [this](const char* titulo, const ResultTest& figura, int parrafo) {
    return "<size=36><b>" + frase(titulo) + "</b></size>\n\n" + listaDe(figura.description).at(parrafo) +
           "\n\n";
  };
  // Set before Terminar(), so that whatever the end of the game does with it concerns this result.
  manager.resultadoUrl = primera.imgUrl;
  Terminar();
  EscribirResultado("", seccion(Figuras::TITULO_AGRADA, primera, 0) +
                            seccion(Figuras::TITULO_AGRADA, primera, 1) +
                            seccion(Figuras::TITULO_DESAGRADA, ultima, 0));
  // No picture is chosen for this result, so the image is hidden and the text stands alone.
  manager.resultados().img_resultados.hide();
}
