#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/BD_DATA.h"
#include "engine/ManagerTimeBar.h"
#include "gameplay/ErrorPreguntaManager.h"
#include "platform/controller.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "widgets/Avisos.h"
#include "widgets/EstrellaFavorito.h"

class PanelDePreguntas;

/// The test screen: the instruction page, the panel or game that runs the test, and the result page.
///
/// Whatever runs the test writes `score`, and `resultadoUrl` if its result can be shared, and then calls
/// `MostrarResultados`. After that it may overwrite the result page's widgets.
class ManagerGameplay final : public platform::Controller {
 public:
  /// The places of `tipos_de_juego`.
  enum Panel { PANEL_TEXTO, PANEL_CAMINOS, PANEL_MENTAL, PANEL_SI_O_NO, PANEL_OTRO };

  /// What is logged if something tries to end a test a second time.
  static constexpr const char* YA_TERMINADO = "the test has already ended";

  explicit ManagerGameplay(const ui::Node& layout);
  ~ManagerGameplay() override;

  /// Back to the state of a new process.
  static void Reset() { titulo_ultimo_test.clear(); }

  void MostrarResultados();
  /// A drawn motif over a drawn colour tile, for a game that has no picture of its own.
  void ColocarImagenGenerica() const;
  /// Shows a picture at its own size.
  void ColocarImagen(const std::string& ruta) const;
  [[nodiscard]] bool terminado() const { return terminado_; }

  /// Null unless this screen is up.
  static inline ManagerGameplay* manager = nullptr;
  /// The title of the test last opened in this run, which error reports name.
  static inline std::string titulo_ultimo_test;

  BD_DATA* test_data = nullptr;
  std::vector<float> score;
  /// The share code. The share button is offered if it is set when the test ends.
  std::string resultadoUrl;
  /// The text of the answers panel.
  std::string extraResultComment;
  /// 0 for one player, 1 for two.
  int int_eleccionGameplayElegido = 0;
  bool can_click = true;

  const ui::Node canvas;
  const ui::Text txt_title_test = canvas.get<ui::Text>("txt_title_test");
  const ui::Text txt_paginacion = canvas.get<ui::Text>("txt_paginacion");

  const ui::Node Instrucciones = canvas.get("Instrucciones");
  const ui::Button bt_linkOutApp = canvas.get<ui::Button>("bt_linkOutApp");
  const ui::Text txt_gameplay1_eleccion = canvas.get<ui::Text>("txt_gameplay1_eleccion");
  const ui::Text txt_gameplay2_eleccion = canvas.get<ui::Text>("txt_gameplay2_eleccion");

  const ui::Node Gameplay = canvas.get("Gameplay");
  const std::vector<ui::Node> tipos_de_juego = canvas.all("tipos_de_juego");
  ManagerTimeBar barra_tiempo{canvas.get<ui::Slider>("barra_tiempo")};

  const ui::Node Resultados = canvas.get("Resultados");
  /// Its parent is the result page's column, to which a runner may add items of its own.
  const ui::Text txt_titulo_resultado = canvas.get<ui::Text>("txt_titulo_resultado");
  const ui::Image img_resultados = canvas.get<ui::Image>("img_resultados");
  const ui::Text txt_descripcion_resultado = canvas.get<ui::Text>("txt_descripcion_resultado");
  const ui::Text txt_your_score = canvas.get<ui::Text>("txt_your_score");
  const ui::Text txt_best_score = canvas.get<ui::Text>("txt_best_score");
  const ui::Text txt_resultados_extra = canvas.get<ui::Text>("txt_resultados_extra");
  const ui::Button bt_mostrar_resultados_extra = canvas.get<ui::Button>("bt_mostrar_resultados_extra");
  const ui::Button bt_compartir = canvas.get<ui::Button>("bt_compartir");
  const ui::Button bt_reiniciar = canvas.get<ui::Button>("bt_reiniciar");

 private:
  void Barajar() const;
  void EnlazarBotones();
  void MostrarInstrucciones();
  void MostrarGameplay();
  void WaitToShowGameplay();
  void EntrarGameplay();
  template <class Clase>
  void AbrirPanel(Panel lugar, const char* layout);
  void AbrirJuego(Panel lugar);
  void ShowHighScore() const;
  void MostrarResultadosExtras(bool value) const;
  static void ResetearTest();
  static void IrALevelmap();

  void RegistrarPuntaje();
  void MostrarResultadoElegido();
  void MostrarPorcentaje();
  void AcreditarReto();
  void CompartirResultado() const;
  void Compartir() const;

  const ui::Button bt_continuar = canvas.get<ui::Button>("bt_continuar");
  const ui::Button bt_salir = canvas.get<ui::Button>("bt_salir");
  const ui::Button bt_cerrar_resultados_extra = canvas.get<ui::Button>("bt_cerrar_resultados_extra");
  const ui::Button bt_reportar_errores = canvas.get<ui::Button>("bt_reportar_errores");
  const ui::Node ResultadosExtra = canvas.get("ResultadosExtra");
  const std::vector<ui::Toggle> toggles_eleccion = canvas.all<ui::Toggle>("toggles_eleccion");
  const ErrorPreguntaManager ventanaError{canvas.get("ventanaError")};
  EstrellaFavorito estrella{canvas};
  BarraInfoReto barReto{canvas.get("barReto")};

  /// The slide of the page that is coming in, which must give way if that page has to leave first.
  ui::Task entrada_;
  bool terminado_ = false;
  std::unique_ptr<PanelDePreguntas> panel_;
  std::unique_ptr<platform::Controller> juego_;
};

/// A score as the pages write it; "-" for one that is not finite, such as a best time that nobody has set.
std::string puntajeEnTexto(float puntaje);
