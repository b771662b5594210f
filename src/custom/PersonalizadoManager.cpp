/*
 * Runs one screen by switching between an instruction sheet and three panels: slot menu, player
 * and editor. The public Mostrar methods make their panel if needed, then CambiarEstado stops the
 * countdown, shows what matches the new state and rewires the back button, and last the panel's
 * own set-up runs. The panels are given this manager and share the tests, the header widgets and
 * the time bar through it. The tests are read from storage at construction and go back when
 * SaveData is called.
 */
#include "custom/PersonalizadoManager.h"

#include "custom/Personalizados.h"
#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "platform/lists.h"
#include "services/Publicidad.h"
#include "text/Glosario.h"
#include "widgets/ButtonTestLevelmap.h"

PersonalizadoManager::PersonalizadoManager(const ui::Node& layout)
    : barra_tiempo(layout.get<ui::Slider>("barra_tiempo")),
      bt_regresar(layout.get<ui::Button>("bt_regresar")),
      txt_titulo(layout.get<ui::Text>("txt_titulo")),
      txt_paginacion(layout.get<ui::Text>("txt_paginacion")),
      instruccionesTest(layout.get("instruccionesTest")),
      estrella(layout, Color::white(), Sonidos::SLIDE) {
  Datos_Globales::Init(true, true);
  LoadData();
  instruccionesTest.get<ui::Image>("img_test")
      .setPicture(ButtonTestLevelmap::icono(Datos_Globales::TEST_PERSONALIZADO));
  MostrarInstruccionesTest();
  estrella.Actualizar();
}

void PersonalizadoManager::LoadData() {
  for (auto [ranura, test] : indexed(tests)) test = almacen::cargar(ranura);
}

void PersonalizadoManager::SaveData() const {
  for (auto [ranura, test] : indexed(tests)) almacen::guardar(ranura, test);
}

template <class Panel>
Panel& PersonalizadoManager::Abrir(std::optional<Panel>& panel, const char* layout, const char* nombre) {
  // The sheet is loaded beside the instructions, under the same parent, and the panel then stays
  // in its optional, so later visits find it as it was left.
  if (!panel) {
    const ui::Node hoja = ui::load(layout, instruccionesTest.parent());
    hoja.setName(nombre);
    panel.emplace(*this, hoja);
  }
  return *panel;
}

void PersonalizadoManager::DetenerCuenta() {
  barra_tiempo.startTime = false;
  barra_tiempo.overTime = {};
  barra_tiempo.slider.hide();
  txt_paginacion.hide();
}

// A panel that is not made yet is skipped here, so the caller must open its panel first or the new
// state would show nothing.
void PersonalizadoManager::CambiarEstado(Estado nuevo) {
  estado = nuevo;
  DetenerCuenta();
  instruccionesTest.show(estado == ENTRADA);
  if (eleccionTest) eleccionTest->panel.show(estado == ELIGIENDO);
  if (gameTest) gameTest->panel.show(estado == JUGANDO);
  if (editorTest) editorTest->panel.show(estado == EDICION);
  txt_titulo.setText(Glosario::PERSONALIZADOS());
  // In a language whose catalogue lacks this entry there is nothing to make a favourite.
  estrella.bt_favoritos.show((estado == ENTRADA || estado == ELIGIENDO) && Datos_Globales::ACTUAL_BD_DATA);
  // The entry state leaves before the button sound, so opening the screen is silent, and its back
  // button goes straight out.
  if (estado == ENTRADA) return bt_regresar.onClick(Salir);
  Sonidos::PlaySound(Sonidos::BOTON);
  bt_regresar.onClick([this] { Regresar2(); });
}

void PersonalizadoManager::MostrarInstruccionesTest() {
  // Must come before CambiarEstado, which reads ACTUAL_BD_DATA to decide whether the favourite
  // star is shown.
  Datos_Globales::ACTUAL_TEST = Datos_Globales::TEST_PERSONALIZADO;
  CambiarEstado(ENTRADA);
  // The menu leads here in every language, and the entry has its text only in Spanish.
  instruccionesTest.get<ui::Text>("txt_instrucciones")
      .setText(crearTest<Personalizados>(Glosario::SP)->instructions_test);
  const auto bt_continuar = instruccionesTest.get<ui::Button>("bt_continuar");
  bt_continuar.setText(Glosario::CONTINUE());
  bt_continuar.onClick([this] { MostrarEleccionTest(); });
}

void PersonalizadoManager::MostrarEleccionTest() {
  EleccionPersonalizadoManager& eleccion =
      Abrir(eleccionTest, "custom/EleccionPersonalizado", "eleccionTest");
  CambiarEstado(ELIGIENDO);
  eleccion.MostrarMenuEdicion();
}

void PersonalizadoManager::MostrarEdicionTest() {
  EditorPersonalizadoManager& editor = Abrir(editorTest, "custom/EditorPersonalizado", "editorTest");
  CambiarEstado(EDICION);
  editor.Init();
}

void PersonalizadoManager::MostrarJuegoTest() {
  if (!gameTest)
    Abrir(gameTest, "custom/JugarPersonalizado", "gameTest")
        .panel.get<ui::Image>("img_test")
        .setPicture(ButtonTestLevelmap::icono(Datos_Globales::TEST_PERSONALIZADO));
  CambiarEstado(JUGANDO);
  gameTest->Init();
}

void PersonalizadoManager::Regresar2() {
  Sonidos::PlaySound(Sonidos::BOTON);
  if (estado == ELIGIENDO)
    Salir();
  else
    MostrarEleccionTest();
}

void PersonalizadoManager::Salir() {
  // A tab of -1 means that the screen was opened from the menu; with tab 2, say, the way out is
  // the level map.
  const bool desde_el_menu = Datos_Globales::levelmap_actual == -1;
  Publicidad::ElegirPublicidad(desde_el_menu ? Datos_Globales::SCENE_MENU : Datos_Globales::SCENE_LEVELMAP);
}
