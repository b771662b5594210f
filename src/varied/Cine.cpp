/*
 * Runs a test in which the player picks two zones of a cinema instead of answering questions.
 * Cine::Llenar fills in the texts and the six results, and the CineManager constructor puts the
 * results' titles beside the buttons. A press goes through ElegirObjeto, which records the zone,
 * to IrASiguienteEscena, which either asks for the second choice or moves on to MostrarResultados.
 * A zone is a plain index shared by BLOQUES, eleccionObjetos and the results, so their numbering
 * must agree.
 */
#include "varied/Cine.h"

#include <array>

#include "engine/Sonidos.h"

namespace {

// Ties a button's name in the layout to the index in the results of the zone it stands for.
struct Bloque {
  const char* boton;
  int zona;
};

/// The side zones have a block of seats on either side of the room.
constexpr std::array<Bloque, 9> BLOQUES = {{{"bt_zonaA", 0},
                                            {"bt_zonaB", 1},
                                            {"bt_zonaC", 2},
                                            {"bt_zonaD1", 3},
                                            {"bt_zonaD2", 3},
                                            {"bt_zonaE1", 4},
                                            {"bt_zonaE2", 4},
                                            {"bt_zonaF1", 5},
                                            {"bt_zonaF2", 5}}};

}  // namespace

// Llenar picks an entry by index_lenguaje, so the order of the entries counts. The adjacent
// literals in parentheses are joined into a single entry.
const Glosario::Fila Cine::INSTRUCTIONS_TEST = {
    "",
    ("Según un psicólogo japonés que estudió las costumbres de los espectadores, la elección de su asiento "
     "en "
     "una sala de cine puede revelar aspectos determinantes de su personalidad.\n\nComencemos..."),
    "LOADING...",
    "LOADING...",
    "LOADING...",
    "LOADING..."};

void Cine::Llenar() {
  tipo_test = TIPO_TEST::Otro;
  testTitle = "Test del Cine";
  instructions_test = INSTRUCTIONS_TEST[index_lenguaje];
  urlResultado = paginaDeResultado("cine");
  total_question = 0;
  dic_frases_extras = {
      {INSTRUCCIONES_GAMEPLAY1, "Elija la zona que MÁS LE ATRAIGA para sentarse a ver una película"},
      {INSTRUCCIONES_GAMEPLAY2, "Ahora elija la zona que MENOS LE ATRAIGA de las zonas restantes"},
      {PERSONALIDAD_ACORDE, "PERSONALIDAD MAS ACORDE"},
      {PERSONALIDAD_NO_ACORDE, "PERSONALIDAD MENOS ACORDE"},
  };
  // The position is the zone's number, from 0 for A to 5 for F. Moving an entry would give a
  // button another zone's title and description.
  results = {
      {"A",
       "Zona A: Centro de la Sala, Pantalla en frente\n"
       "Ya que esta zona tiene la mejor visión de la pantalla, la gente que suele ocupar estos puestos son "
       "personas organizadas y decididas. Se basa en la teoría que al ser de los puestos más solicitados, "
       "obtener uno requiere llegar más temprano o reservar las entradas con anticipación, lo que demuestra "
       "cierto grado de planificación, visión e involucrarse directamente en situaciones importantes. ",
       "A"},
      {"B",
       "Zona B: Zona trasera de la sala, frente a la pantalla\n"
       "Los que se sientan en esta zona suelen ser personas que buscan una sensación de seguridad y "
       "necesitan estar preparados ante cualquier situación que se les presente ya que estos puestos proveen "
       "una visión amplia de la sala entera. Sin embargo, también son algo tímidos y temen ser influenciados "
       "por otros, por lo que inconscientemente se apartan del centro de atención. ",
       "B"},
      {"C",
       "Zona C: Primeras filas, frente a la pantalla\n"
       "Debido a que estos puestos llenan todo su campo de visión con la pantalla, las personas que eligen "
       "estos asientos tienen un deseo constante de estar conectados a los demás. Suelen ser impuntuales. "
       "Les gusta los eventos animados y el placer de estar con otras personas sociables. En general, "
       "tienden a ser personas comprensivas y amigables. ",
       "C"},
      {"D",
       "Zona D: Filas medias, zonas laterales\n"
       "La gente que prefiere estas zonas puede requerir una distancia moderada de la pantalla y una "
       "distancia prudente y accesible a los pasillos de salida o baños, lo que les da su espacio personal "
       "requerido y además comodidad. Al hacer amigos, gravitan hacia las personas con quienes puedan "
       "sentirse relajadas y cómodas alrededor. ",
       "D"},
      {"E",
       "Zona E: Esquinas traseras de la sala\n"
       "Estos son los asientos en los que se está menos observado por otras personas en el teatro. Los "
       "espectadores atraídos por este tipo de sillas quieren estar al tanto de todo lo que pasa alrededor "
       "pero prefieren pasar desapercibidas. No tienen la confianza en sí mismos para asumir las "
       "responsabilidades adicionales que vienen con la participación directa y prefieren ser observadores.",
       "E"},
      {"F",
       "Zona F: Esquinas delanteras de la sala\n"
       "Estos asientos ofrecen la peor visibilidad de la sala a pesar que cuestan el mismo dinero que los "
       "demás asientos. Las personas que eligen sentarse en esta zona simplemente aceptan las molestias "
       "causadas, y esta actitud ante la vida hace que personas en su vida diaria suelan aprovecharse de su "
       "debilidad.",
       "F"},
  };
}

CineManager::CineManager(const ui::Node& layout) : Juego(layout) {
  text_comentario.setText(frase(Cine::INSTRUCCIONES_GAMEPLAY1));
  // bt_zonaD1 and bt_zonaD2 both have zone 3, so both show the title D and both choose results[3].
  // The titles come from test_data, which must therefore be filled in before this constructor
  // runs; at() throws if a result is missing.
  for (const Bloque& bloque : BLOQUES) {
    const auto boton = Sala.get<ui::Button>(bloque.boton);
    boton.parent().get<ui::Text>("txt_zona").setText(test_data.results.at(bloque.zona).titulo);
    alPulsar(boton, [this, zona = bloque.zona] { ElegirObjeto(zona); });
  }
}

void CineManager::ElegirObjeto(int zona) {
  // Goes through the whole table because a side zone has two buttons: choosing 3 disables
  // bt_zonaD1 and bt_zonaD2, so the same zone cannot be pressed again as the least liked.
  for (const Bloque& bloque : BLOQUES)
    if (bloque.zona == zona) Sala.get(bloque.boton).setInteractable(false);
  // Recorded before the next step, which goes by the number of choices made so far.
  eleccionObjetos.push_back(zona);
  IrASiguienteEscena();
}

void CineManager::IrASiguienteEscena() {
  Sonidos::PlaySound(Sonidos::BUBBLE_LOW);
  if (eleccionObjetos.size() == 1)
    text_comentario.setText(frase(Cine::INSTRUCCIONES_GAMEPLAY2));
  else
    MostrarResultados();
}

void CineManager::MostrarResultados() {
  // Choice 0 is the zone liked most and choice 1 the one liked least. Both exist, since
  // IrASiguienteEscena comes here only once a second choice has been recorded.
  const ResultTest& preferida = test_data.results[eleccionObjetos[0]];
  const ResultTest& rechazada = test_data.results[eleccionObjetos[1]];
  TerminarCon(preferida);
  manager.resultados().txt_titulo_resultado.setText(frase(Cine::PERSONALIDAD_ACORDE));
  manager.resultados().img_resultados.hide();

  // The room itself takes the place of the hidden picture: it moves to the picture's parent on the
  // results screen, with the buttons of the chosen zones still disabled.
  Sala.set("comoPlano", true);
  Sala.setParent(manager.resultados().img_resultados.parent());
  manager.resultados().txt_titulo_resultado.setOrder(1);

  const ui::Node columna = manager.resultados().txt_titulo_resultado.parent();
  // TerminarCon was given only the preferred zone, so the rejected one gets a copy of this
  // template under the title's parent. Its texts are looked up in that copy, not in the layout.
  const ui::Node segunda = layout.get<ui::Template>("segunda_lectura").create(columna);
  segunda.get<ui::Text>("txt_titulo_no_acorde").setText(frase(Cine::PERSONALIDAD_NO_ACORDE));
  segunda.get<ui::Text>("txt_descripcion_no_acorde").setText(textoDe(rechazada.description));
}
