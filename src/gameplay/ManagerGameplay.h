#pragma once

#include <memory>
#include <optional>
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

  /// The result page, made the first time that it is needed.
  struct PaginaResultados {
    explicit PaginaResultados(const ui::Node& hoja) : Resultados(hoja) {}

    const ui::Node Resultados;
    /// Its parent is the result page's column, to which a runner may add items of its own.
    const ui::Text txt_titulo_resultado = Resultados.get<ui::Text>("txt_titulo_resultado");
    const ui::Image img_resultados = Resultados.get<ui::Image>("img_resultados");
    const ui::Text txt_descripcion_resultado = Resultados.get<ui::Text>("txt_descripcion_resultado");
    const ui::Text txt_your_score = Resultados.get<ui::Text>("txt_your_score");
    const ui::Text txt_best_score = Resultados.get<ui::Text>("txt_best_score");
    const ui::Button bt_mostrar_resultados_extra = Resultados.get<ui::Button>("bt_mostrar_resultados_extra");
    const ui::Button bt_compartir = Resultados.get<ui::Button>("bt_compartir");
    const ui::Button bt_reiniciar = Resultados.get<ui::Button>("bt_reiniciar");
    const ui::Button bt_salir = Resultados.get<ui::Button>("bt_salir");
    const ui::Button bt_highscore_resultados = Resultados.get<ui::Button>("bt_highscore_resultados");
  };
  const PaginaResultados& resultados() const;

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
  const ui::Button bt_reportar_errores = canvas.get<ui::Button>("bt_reportar_errores");
  const std::vector<ui::Toggle> toggles_eleccion = canvas.all<ui::Toggle>("toggles_eleccion");
  /// Made the first time that a fault is reported.
  std::optional<ErrorPreguntaManager> ventanaError_;
  EstrellaFavorito estrella{canvas};
  BarraInfoReto barReto{canvas.get("barReto")};

  /// The slide of the page that is coming in, which must give way if that page has to leave first.
  ui::Task entrada_;
  bool terminado_ = false;
  std::unique_ptr<PanelDePreguntas> panel_;
  std::unique_ptr<platform::Controller> juego_;
  mutable std::optional<PaginaResultados> resultados_;
  /// The dialog of the answers, made the first time that it is shown, and the text that it will show.
  mutable ui::Node ResultadosExtra;
  std::string texto_resultados_extra_;
};

/// A score as the pages write it; "-" for one that is not finite, such as a best time that nobody has set.
std::string puntajeEnTexto(float puntaje);
