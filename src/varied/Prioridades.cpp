/*
 * Runs a test in which five things call for attention and the order of the taps is the answer. The
 * continue button drives the scenes through IrASiguienteEscena; its first press starts sounds and
 * animation, and hides the button until ElegirObjeto has taken all five choices. Those collect in
 * eleccionObjetos, which also tells Animar what to leave still and pendientes() how many are left.
 * A thing has the same index in URGENCIAS, the buttons, the sounds and the results, and that links
 * them.
 */
#include "varied/Prioridades.h"

#include <array>

#include "engine/Sonidos.h"
#include "platform/lists.h"
#include "text/Glosario.h"

namespace {

struct Urgencia {
  /// The sheet that it loops through; with "_still", its picture at rest.
  const char* animacion;
  const char* sonido;
  /// The key of the name of the area of life that it stands for.
  const char* area;
  const char* simbolo;
};

/// In the order of the results.
constexpr std::array<Urgencia, 5> URGENCIAS = {{
    {"baby", "bebe", Prioridades::FAMILIA, "area_family"},
    {"door", "puerta", Prioridades::AMISTAD, "area_friendship"},
    {"water", "agua", Prioridades::AMOR, "area_love"},
    {"phone", "telefono", Prioridades::TRABAJO, "area_work"},
    {"clothes", "lluvia", Prioridades::DINERO, "area_money"},
}};

constexpr double SEGUNDOS_POR_CUADRO = 0.16;
/// Low enough for all five to sound at once.
constexpr float VOLUMEN = 0.3F;

std::string dibujo(const std::string& nombre) { return "graphics/games/priorities/" + nombre; }
std::string apagada(int cosa) { return dibujo(URGENCIAS.at(cosa).animacion) + "_still"; }

}  // namespace

void Prioridades::Llenar() {
  testTitle = "Test de Prioridades";
  instructions_test =
      "Este test le dará una idea sobre cuáles son las prioridades en su vida.\n\nNota: Este test utiliza "
      "sonidos.";
  urlResultado = paginaDeResultado("prior");
  results = {{"Familia", "", "fm"},
             {"Amigos", "", "fr"},
             {"Amor", "", "lv"},
             {"Trabajo", "", "wk"},
             {"Dinero", "", "mn"}};
  dic_frases_extras = {
      {INSTRUCCIONES_GAMEPLAY1,
       "Hay 5 cosas que están ocurriendo al mismo tiempo y que necesitan su atención inmediata. Pulse "
       "primero en las que considere más urgentes."},
      {INSTRUCCIONES_GAMEPLAY2,
       "Alguien toca la puerta, el bebé está llorando, el teléfono está sonando, el agua se está "
       "desbordando, comenzó a llover y tiene ropa recién colgada afuera..."},
      {INSTRUCCIONES_GAMEPLAY3,
       "Cada uno de los anteriores puntos representa un área en su vida. El bebé simboliza la familia, el "
       "teléfono simboliza el trabajo, el agua botándose simboliza el amor, la puerta simboliza los amigos, "
       "y la ropa representa el dinero."},
      {INSTRUCCIONES_GAMEPLAY4,
       "El orden en que atendió cada problema simboliza la prioridad o importancia que suele darle a cada "
       "área. Según el test, una de las áreas más importantes en su vida sería: "},
      {PENDIENTES, "Asuntos pendientes: "},
      {FAMILIA, "Familia"},
      {AMISTAD, "Amistad"},
      {AMOR, "Amor"},
      {TRABAJO, "Trabajo"},
      {DINERO, "Dinero"},
  };
  // Comes last, since it adds a text to dic_frases_extras, which the assignment above replaces
  // whole.
  llenarTestDeOrden(*this);
}

PrioridadesManager::PrioridadesManager(const ui::Node& layout) : JuegoDeOrden(layout) {
  for (const auto& [k, boton] : indexed(list_buttons_prioridades)) {
    boton.setIcon(apagada(k));
    // Nothing can be chosen until EncenderTodo() turns the buttons on; a tap during the
    // instructions would otherwise count.
    boton.setInteractable(false);
    boton.onClick([this, k = k] { ElegirObjeto(k); });
    list_audios.emplace_back(std::string("audio/prioridades/") + URGENCIAS.at(k).sonido);
  }
  bt_continue.setText(Glosario::CONTINUE());
  alPulsar(bt_continue, [this] { IrASiguienteEscena(); });
  text_comentario.setText(frase(Prioridades::INSTRUCCIONES_GAMEPLAY1));
}

void PrioridadesManager::IrASiguienteEscena() {
  Sonidos::PlaySound(Sonidos::BUBBLE_LOW);
  // The counter starts at -1, so the first press gives 0. The second, possible once all is chosen,
  // gives 1 and names the thing tapped first; the third gives 2 and ends the game.
  switch (++numero_escena) {
    case 0: return EncenderTodo();
    case 1:
      return text_comentario.setText(frase(Prioridades::INSTRUCCIONES_GAMEPLAY4) +
                                     FilaDe(eleccionObjetos.front()).nombre);
    default: return MostrarResultados();
  }
}

void PrioridadesManager::EncenderTodo() {
  for (const auto& [k, boton] : indexed(list_buttons_prioridades)) {
    boton.setInteractable(true);
    // With effects off the sounds don't start, but the choosing goes on as usual.
    if (Sonidos::efectosActivos()) list_audios[k].play(VOLUMEN, true);
  }
  text_comentario.setText(frase(Prioridades::INSTRUCCIONES_GAMEPLAY2));
  bt_continue.hide();
  ContarPendientes();
  Animar(0);
}

void PrioridadesManager::Animar(std::size_t cuadro) {
  for (const auto& [k, boton] : indexed(list_buttons_prioridades)) {
    // A chosen thing keeps the still picture that ElegirObjeto gave it.
    if (contains(eleccionObjetos, k)) continue;
    const std::vector<platform::Sprite> cuadros = platform::loadSheet(dibujo(URGENCIAS.at(k).animacion));
    // The frame number only grows, and the remainder wraps it for each sheet: with 4 pictures,
    // frame 5 shows picture 1. A sheet must hold at least one.
    boton.setIcon(cuadros[cuadro % cuadros.size()].path);
  }
  // The chain ends by itself: after the fifth choice the call already waiting finds nothing
  // pending and sets no other.
  if (pendientes() > 0) esperar(SEGUNDOS_POR_CUADRO, [this, cuadro] { Animar(cuadro + 1); });
}

// The choice is recorded first, as the count and the end of the round depend on it. Turning the
// button off keeps a thing from being chosen twice, so the count reaches 0 just when all five are
// in.
void PrioridadesManager::ElegirObjeto(int cont) {
  Sonidos::PlaySound(Sonidos::SLIDE);
  eleccionObjetos.push_back(cont);
  list_audios[cont].stop();
  const ui::Button& boton = list_buttons_prioridades[cont];
  boton.setInteractable(false);
  boton.setIcon(apagada(cont));
  boton.set("atendida", true);
  ContarPendientes();
  if (pendientes() > 0) return;
  bt_continue.show();
  text_comentario.setText(frase(Prioridades::INSTRUCCIONES_GAMEPLAY3));
}

int PrioridadesManager::pendientes() const { return count(URGENCIAS) - count(eleccionObjetos); }

void PrioridadesManager::ContarPendientes() const {
  text_disponible.setText(frase(Prioridades::PENDIENTES) + std::to_string(pendientes()));
}

// Serves both the name shown in scene 1 and the rows of the result page. Thing 2 gives the sheet
// water, the picture area_love and the name Amor.
ResultadosPrioridadesManager::Fila PrioridadesManager::FilaDe(int cosa) const {
  const Urgencia& urgencia = URGENCIAS.at(cosa);
  return {dibujo(urgencia.animacion), dibujo(urgencia.simbolo), frase(urgencia.area)};
}
