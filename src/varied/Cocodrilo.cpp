/*
 * Tells a story page by page and then has the player rank its five characters, each of whom stands
 * for a moral value. The constructor opens the pages, and for each page shown MostrarEscena clears
 * the figures and hands the index to MostrarPradera, MostrarOrillas or MostrarTablero. On the
 * board, presses go through OnClickButton to fichas, whose order decides the verdict and the list
 * in MostrarResultados. One index stands for a character throughout: in PERSONAJES, in the results
 * and in the list of buttons.
 */
#include "varied/Cocodrilo.h"

#include <array>

#include "platform/unicode.h"
#include "text/Glosario.h"

namespace {

struct Personaje {
  const char* retrato;
  const char* valor;
};

/// In the order of the results.
constexpr std::array<Personaje, 5> PERSONAJES = {{
    {"portrait_i", "value_integrity"},
    {"portrait_l", "value_loyalty"},
    {"portrait_h", "value_honesty"},
    {"portrait_d", "value_decency"},
    {"portrait_a", "value_friendship"},
}};

std::string dibujo(const std::string& nombre) { return "graphics/games/crocodile/" + nombre; }

}  // namespace

void Cocodrilo::Llenar() {
  testTitle = "Test del cocodrilo";
  instructions_test =
      "Los valores son esas cualidades o actitudes que una persona tiene para mejorar en su dignidad, para "
      "vivir y compartir con la sociedad. \n\nPonga atención a la siguiente historia...";
  urlResultado = paginaDeResultado("cocodrilo");
  onlyLandscapeMode = true;
  results = {
      {"Integridad",
       "Integridad Moral: La integridad moral puede definirse como una cualidad de la persona que la faculta "
       "para tomar decisiones sobre su comportamiento por sí misma.",
       "m"},
      {"Lealtad",
       "Lealtad: Sentimiento de respeto y fidelidad a los propios principios morales, a los compromisos "
       "establecidos o hacia alguien.",
       "l"},
      {"Honradez", "Honradez: es el valor de ser razonable, justo y honrado.", "b"},
      {"Decencia", "Decencia: Honradez y rectitud que impide cometer actos moralmente reprobables.", "s"},
      {"Amistad",
       "Amistad: Relación de afecto, simpatía y confianza que se establece entre personas que no son "
       "familia.",
       "f"},
  };
  // Each numbered text goes with the page whose value in Pagina is one lower: 13 asks for the
  // ranking on JUICIO, which is 12. A text added in the middle therefore needs a new value there
  // as well.
  dic_frases_extras = {
      {INSTRUCCIONES_GAMEPLAY1, "Un hombre (I) y una mujer (L) están muy enamorados..."},
      {INSTRUCCIONES_GAMEPLAY2, "Pero están separados por un río..."},
      {INSTRUCCIONES_GAMEPLAY3, "El río tiene cocodrilos y no hay forma de llegar al otro lado..."},
      {INSTRUCCIONES_GAMEPLAY4, "Del lado que se encuentra la mujer (L), hay un hombre (H) con un bote..."},
      {INSTRUCCIONES_GAMEPLAY5,
       "El hombre (H) del bote se niega a transportarle por menos de $200 (el doble de la tarifa normal)..."},
      {INSTRUCCIONES_GAMEPLAY6, "Pero la mujer (L) no tiene dinero..."},
      {INSTRUCCIONES_GAMEPLAY7,
       "Otro hombre (D) le dice a la mujer (L) que le dará dinero si pasa una noche con él..."},
      {INSTRUCCIONES_GAMEPLAY8,
       "Luego de pensarlo mucho, la mujer acepta y recibe los $200 del hombre (D)..."},
      {INSTRUCCIONES_GAMEPLAY9, "La mujer (L) le paga los $200 al hombre del bote (H) y cruza el río..."},
      {INSTRUCCIONES_GAMEPLAY10, "La mujer (L) se reune con el hombre (I) y viven muy felices juntos..."},
      {INSTRUCCIONES_GAMEPLAY11,
       "Sin embargo, un amigo (A) descubre lo que hizo su amiga (L) y se lo cuenta al hombre (I)..."},
      {INSTRUCCIONES_GAMEPLAY12,
       "Aunque el hombre presentía algo, se había quedado callado...pero llama a la mujer y termina con ella "
       "por temor a qué dirán los demás."},
      {INSTRUCCIONES_GAMEPLAY13,
       "Su trabajo es juzgar a estas 5 personas, del peor al mejor. Pulse en los personajes y ordene de "
       "mayor a menor quién cometió la acción más grave."},
      {INSTRUCCIONES_GAMEPLAY14,
       "El orden en que colocó a las 5 personas representa cuáles valores morales tienen más peso para "
       "usted..."},
      {INSTRUCCIONES_GAMEPLAY15,
       "De los 5 valores morales puestos a prueba, el que tuvo más peso para usted es: *data*"},
  };
  llenarTestDeOrden(*this);
}

CocodriloManager::CocodriloManager(const ui::Node& layout) : JuegoDeOrden(layout) {
  // list_personajes_vacios is read with the buttons' index, so it needs at least as many slots as
  // there are buttons. The slots are labelled from 1, the index starts at 0.
  for (const auto& [k, boton] : indexed(list_personajes_opciones)) {
    boton.setIcon(dibujo(PERSONAJES.at(k).retrato));
    boton.onClick([this, k = k] { OnClickButton(k); });
    list_personajes_vacios[k].get<ui::Text>("txt_puesto").setText(std::to_string(k + 1));
  }
  bt_continuar.setText(Glosario::CONTINUE());
  alPulsar(bt_continuar, [this] { MostrarResultados(); });
  // Set before Abrir, so that a page shown during the opening already reaches MostrarEscena.
  paginas.alMostrar = [this](int index) { MostrarEscena(index); };
  paginas.Abrir(frases("INSTRUCCIONES_GAMEPLAY"));
}

// Pages 12 to 14 use the board, 1 to 8 the river banks, and the rest, 0 and 9 to 11, the meadow.
void CocodriloManager::MostrarEscena(int index) {
  OcultarTodo();
  if (index >= JUICIO)
    MostrarTablero(index);
  else if (index >= SEPARADOS && index <= CRUCE)
    MostrarOrillas(index);
  else
    MostrarPradera(index);
}

// Figures that appear only on some pages would otherwise stay from the page before. humanI1,
// humanL1, corazon and humanI2 are not in the list: the method that shows their scene sets them
// again each time.
void CocodriloManager::OcultarTodo() const {
  for (const char* nombre : {"escena1", "escena2", "escena3", "humanL2", "humanL3", "humanA", "humanH1",
                             "humanH2", "humanD", "cocodrilo", "bote", "bolsaDinero"})
    layout.get(nombre).hide();
}

void CocodriloManager::Posar(const char* figura, const std::string& pose) const {
  const auto imagen = layout.get<ui::Image>(figura);
  imagen.setPicture(dibujo(pose));
  imagen.show();
}

void CocodriloManager::MostrarPradera(int index) const {
  layout.get("escena1").show();
  Posar("humanI1", index == RUPTURA ? "i_leaving" : index == DELACION ? "i_shocked" : "i_in_love");
  Posar("humanL1", index == RUPTURA ? "l_crying" : "l_in_love");
  Posar("corazon", index == RUPTURA ? "heart_broken" : "heart");
  if (index == DELACION) Posar("humanA", "a_telling");
}

void CocodriloManager::MostrarOrillas(int index) {
  layout.get("escena2").show();
  Posar("humanI2", "i_waving");
  // What has entered the story stays: on TARIFA, which is 4, the crocodile (from 2) and the boat
  // (from 3) are there, but the money bag (from 7) is not.
  cocodrilo.show(index >= COCODRILOS);
  bote.show(index >= BARQUERO);
  layout.get("bolsaDinero").show(index >= TRATO);
  // A crossing may still be running when another page opens. It is cancelled before the positions
  // are put back, or it could go on moving the boat and the crocodile.
  for (const ui::Task& travesia : travesias_) travesia.cancel();
  bote.setPosition(pos_bote_inicial);
  cocodrilo.setPosition(pos_cocodrilo_inicial);

  // Returns early so that humanL2 and humanH1 stay hidden, as OcultarTodo left them; humanL3 and
  // humanH2 stand for the same two people here.
  if (index == CRUCE) {
    Posar("humanL3", "l_in_boat");
    Posar("humanH2", "h_rowing");
    const ui::Timing cruce{2.5, 0, ui::Ease::InOut};
    travesias_ = {ui::moveTo(bote, layout.get("bote2").position(), cruce),
                  ui::moveTo(cocodrilo, layout.get("cocodrilo2").position(), cruce)};
    return;
  }
  Posar("humanL2", index == SIN_DINERO ? "l_penniless" : "l_waving");
  if (index >= BARQUERO) Posar("humanH1", index == TARIFA ? "h_charging" : "h_standing");
  if (index == OFERTA) Posar("humanD", "d_offering");
}

void CocodriloManager::MostrarTablero(int index) {
  layout.get("escena3").show();
  // On JUICIO nothing more is done here: RevisarElegidos sets bt_siguiente after each press and
  // enables it only when fichas is complete.
  paginas.Bloquear();
  if (index == EXPLICACION) {
    puedePulsarLetra = false;
    paginas.mandos.bt_siguiente.setInteractable(true);
  } else if (index == VEREDICTO) {
    for (const auto& [k, boton] : indexed(list_personajes_opciones))
      boton.get<ui::Text>("txt_valor").setText(utf8::upper(test_data.results[k].titulo));
    // The character chosen first, so the one judged worst. front() needs at least one choice,
    // which relies on the ranking having been made on JUICIO.
    const ResultTest& primero = test_data.results[fichas.escogidas().front()];
    const ui::Text& txt_pregunta = paginas.mandos.txt_pregunta;
    // Works on the text that is already in the control, so the page's phrase has to be there
    // before alMostrar is called.
    txt_pregunta.setText(replaceAll(txt_pregunta.text(), "*data*", primero.titulo));
    text_descripcion_primero.setText(textoDe(primero.description));
    bt_continuar.show();
  }
}

void CocodriloManager::OnClickButton(int personaje) {
  if (!puedePulsarLetra) return;
  fichas.Pulsar(personaje);
  RevisarElegidos();
}

void CocodriloManager::MostrarResultados() {
  const ResultadosPrioridadesManager filas = TerminarConOrden(fichas.escogidas());
  filas.vista.setSize({520, 450});
  for (const ui::Text& texto : filas.list_text) texto.setMaxSize(38);
}

// For 1 this gives the pictures portrait_l and value_loyalty and the title Lealtad.
ResultadosPrioridadesManager::Fila CocodriloManager::FilaDe(int cosa) const {
  return {dibujo(PERSONAJES.at(cosa).retrato), dibujo(PERSONAJES.at(cosa).valor),
          test_data.results[cosa].titulo};
}
