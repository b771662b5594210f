/*
 * Runs the screen of one test, from the instructions through the game to the results. The
 * constructor takes the current test from Datos_Globales, shuffles it, wires the buttons and shows
 * the instructions; without a test meant for this screen it asks for the level map instead. The
 * continue button turns the display if need be, and `EntrarGameplay` then opens the panel or game
 * for the kind of test. The static `manager` points here until the destructor clears it.
 */
#include "gameplay/ManagerGameplay.h"

#include <algorithm>

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "engine/barajar.h"
#include "gameplay/ManagerCaminos.h"
#include "gameplay/ManagerNormalText.h"
#include "gameplay/ManagerTestBoolean.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/web.h"
#include "services/APIs.h"
#include "services/Publicidad.h"
#include "text/Glosario.h"
#include "widgets/ButtonTestLevelmap.h"
#include "widgets/PopupApplication.h"
#include "widgets/paginas.h"

using TIPO_TEST = BD_DATA::TIPO_TEST;

ManagerGameplay::ManagerGameplay(const ui::Node& layout) : canvas(layout) {
  Datos_Globales::Init(true, true);
  if (Datos_Globales::ACTUAL_SCENE == -1) Datos_Globales::ACTUAL_TEST = Datos_Globales::TEST_CAPITALES;
  test_data = Datos_Globales::ACTUAL_BD_DATA;
  // The null check comes first because the second half reads through the pointer. After the early
  // return `manager` is not set and no button is wired.
  if (!test_data || Datos_Globales::pantallaDe(test_data->MY_INDEX_TEST) != Datos_Globales::SCENE_GAMEPLAY) {
    Datos_Globales::changeScene(Datos_Globales::SCENE_LEVELMAP);
    return;
  }
  manager = this;
  titulo_ultimo_test = test_data->testTitle;
  score = test_data->initScore;
  Barajar();
  EnlazarBotones();
  estrella.Actualizar();
  MostrarInstrucciones();
}

ManagerGameplay::~ManagerGameplay() { manager = nullptr; }

// Reorders the questions of the test data itself, not of a copy. The options carry their first
// place in `orden`, so lists that go by it still match.
void ManagerGameplay::Barajar() const {
  if (test_data->shuffleQuestions) barajar(test_data->questions);
  if (test_data->shuffleOptions)
    for (QuestionTest& question : test_data->questions) barajar(question.options);
}

void ManagerGameplay::EnlazarBotones() {
  bt_continuar.onClick([this] { MostrarGameplay(); });
  const auto bt_highscore = canvas.get<ui::Button>("bt_highscore");
  bt_highscore.show(test_data->useHighscore);
  bt_highscore.onClick([this] { ShowHighScore(); });
  bt_reportar_errores.onClick([this] {
    ErrorPreguntaManager::Reportar(ventanaError_, canvas.get("capa_ventana_error"), "ventanaError");
  });
  canvas.get<ui::Button>("bt_menu").onClick(IrALevelmap);
  platform::onKeyDown(platform::Key::Back, IrALevelmap);
  for (const ui::Toggle& toggle : toggles_eleccion)
    toggle.onChange([this] {
      Sonidos::PlaySound(Sonidos::BUBBLE_LOW);
      // Goes by the state of the toggles and not by which one changed, since a change can also be
      // one going off. When none is on, the earlier choice stands.
      const auto elegido = std::ranges::find_if(toggles_eleccion, &ui::Toggle::isOn);
      if (elegido != toggles_eleccion.end())
        int_eleccionGameplayElegido = static_cast<int>(elegido - toggles_eleccion.begin());
    });
}

// Builds the page at the first call and hands back the same one afterwards, so its handlers are
// wired once.
const ManagerGameplay::PaginaResultados& ManagerGameplay::resultados() const {
  if (resultados_) return *resultados_;
  const ui::Node hoja = ui::load("gameplay/PaginaResultados", Instrucciones.parent());
  hoja.setName("Resultados");
  const PaginaResultados& pagina = resultados_.emplace(hoja);
  pagina.bt_highscore_resultados.show(test_data->useHighscore);
  pagina.bt_highscore_resultados.onClick([this] { ShowHighScore(); });
  pagina.bt_compartir.onClick([this] { CompartirResultado(); });
  pagina.bt_mostrar_resultados_extra.onClick([this] { MostrarResultadosExtras(true); });
  pagina.bt_reiniciar.onClick(ResetearTest);
  pagina.bt_salir.onClick(IrALevelmap);
  return pagina;
}

void ManagerGameplay::MostrarInstrucciones() {
  txt_title_test.setText(test_data->testTitle);
  canvas.get<ui::Text>("txt_instrucciones").setText(test_data->instructions_test);
  bt_continuar.setText(Glosario::CONTINUE());

  const auto txt_best_score_instrucciones = canvas.get<ui::Text>("txt_best_score_instrucciones");
  txt_best_score_instrucciones.show(test_data->useHighscore);
  txt_best_score_instrucciones.setText(Glosario::BEST_SCORE() + puntajeEnTexto(test_data->bestscore));

  const auto img_test = canvas.get<ui::Image>("img_test");
  img_test.setPicture(ButtonTestLevelmap::icono(test_data->MY_INDEX_TEST));
  if (test_data->tipo_test == TIPO_TEST::APPs) {
    const auto img_banner = canvas.get<ui::Image>("img_banner");
    img_test.hide();
    // For this kind of test `urlResultado` is used as the banner's picture.
    img_banner.setPicture(test_data->urlResultado);
    img_banner.setNativeSize(0.75F);
    img_banner.show();
  }

  canvas.get("Eleccion2Gameplay").show(test_data->useExtremeMode);
  bt_linkOutApp.show(test_data->useExtraLinkOutApp);
  if (test_data->useExtremeMode || test_data->useExtraLinkOutApp) test_data->ExtraParaInstrucciones();

  // The page starts two canvas widths to the left. The animation is kept so that `EntrarGameplay`
  // can cancel it when the user is quicker.
  entrada_ = ui::slideFrom(Instrucciones, {-2 * platform::canvasSize().x, 0}, {paginas::DURACION, 0.25});
  Sonidos::PlaySound(Sonidos::LATIGO);
}

void ManagerGameplay::MostrarGameplay() {
  estrella.bt_favoritos.hide();
  // Switched off at the first press, so that a second one cannot open the game twice.
  bt_continuar.setInteractable(false);
  // The page lingers while it leaves, and must not change the mode or open a pop-up over a running game.
  Instrucciones.setInteractable(test_data->tipo_test == TIPO_TEST::APPs);
  Sonidos::PlaySound(Sonidos::BOTON);
  // Asked before the turn is forced, as the answer could be different afterwards.
  const bool hay_que_girar = test_data->onlyLandscapeMode && !platform::isLandscape();
  // Also when it is turned already: these games have no upright layout to go back to.
  if (test_data->onlyLandscapeMode) platform::forceLandscape();
  if (hay_que_girar)
    WaitToShowGameplay();
  else
    EntrarGameplay();
}

void ManagerGameplay::WaitToShowGameplay() {
  // The wait gives the display time to turn before the panel is loaded.
  platform::after(1, [this] { EntrarGameplay(); });
}

void ManagerGameplay::EntrarGameplay() {
  // An app has no panel here: the user is asked, and on agreeing is sent to its address, while the
  // instructions stay in place.
  if (test_data->tipo_test == TIPO_TEST::APPs)
    return PopupApplication::preguntar(Glosario::SALIR_APP(), Glosario::SALIR_APP_DESCRIPCION(),
                                       [this] { platform::openUrl(test_data->urlTest); });
  txt_title_test.hide();
  // The slide-in ends first, or it could go on moving the page while it leaves.
  entrada_.cancel();
  paginas::salir(Instrucciones);
  entrada_ = paginas::entrar(Gameplay);
  txt_paginacion.show(test_data->tipo_test != TIPO_TEST::Mental);

  switch (test_data->tipo_test) {
    case TIPO_TEST::Burrometro:
    case TIPO_TEST::Personalidad: return AbrirPanel<ManagerNormalText>(PANEL_TEXTO, "gameplay/PanelTexto");
    case TIPO_TEST::Caminos: return AbrirPanel<ManagerCaminos>(PANEL_CAMINOS, "gameplay/PanelCaminos");
    case TIPO_TEST::SiONO: return AbrirPanel<ManagerTestBoolean>(PANEL_SI_O_NO, "gameplay/PanelSiONo");
    case TIPO_TEST::Mental: return AbrirJuego(PANEL_MENTAL);
    case TIPO_TEST::Otro: return AbrirJuego(PANEL_OTRO);
    case TIPO_TEST::APPs: break;
  }
}

template <class Clase>
void ManagerGameplay::AbrirPanel(Panel lugar, const char* layout) {
  tipos_de_juego[lugar].show();
  // Stored in `panel_` before `Init` runs, so that the panel is already owned when its first
  // question starts.
  panel_ = std::make_unique<Clase>(*this, ui::load(layout, tipos_de_juego[lugar]));
  panel_->Init();
}

void ManagerGameplay::AbrirJuego(Panel lugar) {
  tipos_de_juego[lugar].show();
  const platform::Prefab& prefab = test_data->prefab_game;
  // Without a prefab the place is shown but stays empty.
  if (prefab) juego_ = prefab.create(ui::load(prefab.path, tipos_de_juego[lugar]));
}

void ManagerGameplay::ShowHighScore() const {
  Sonidos::PlaySound(Sonidos::BOTON);
  APIs::ShowScoreByIndex(test_data->MY_INDEX_TEST);
}

void ManagerGameplay::MostrarResultadosExtras(bool value) const {
  Sonidos::PlaySound(Sonidos::BOTON);
  // Loaded at the first press and then only shown or hidden. The text is the one
  // `texto_resultados_extra_` holds at that first press, so it must be ready by then.
  if (!ResultadosExtra) {
    ResultadosExtra = ui::load("gameplay/ResultadosExtra", canvas.get("capa_resultados_extra"));
    ResultadosExtra.setName("ResultadosExtra");
    ResultadosExtra.get<ui::Text>("txt_resultados_extra").setText(texto_resultados_extra_);
    const auto bt_cerrar = ResultadosExtra.get<ui::Button>("bt_cerrar_resultados_extra");
    bt_cerrar.setText(Glosario::CERRAR());
    bt_cerrar.onClick([this] { MostrarResultadosExtras(false); });
  }
  ResultadosExtra.show(value);
}

void ManagerGameplay::ResetearTest() {
  Datos_Globales::ACTUAL_SCENE = -1;
  Sonidos::PlaySound(Sonidos::BOTON);
  Publicidad::ElegirPublicidad(Datos_Globales::SCENE_GAMEPLAY);
}

void ManagerGameplay::IrALevelmap() {
  // Lifts the landscape that `MostrarGameplay` may have forced, before another scene is asked for.
  platform::autoRotate();
  Sonidos::PlaySound(Sonidos::BOTON);
  // The menu button, the results page and the Back key share this exit, so `paso_por_retos`
  // decides the destination for all three.
  Publicidad::ElegirPublicidad(Datos_Globales::paso_por_retos ? Datos_Globales::SCENE_CHALLENGE
                                                              : Datos_Globales::SCENE_LEVELMAP);
}
