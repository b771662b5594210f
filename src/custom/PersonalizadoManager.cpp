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
      estrella(layout, Color::white(), Sonidos::SLIDE),
      eleccionTest(*this, layout.get("eleccionTest")),
      editorTest(*this, layout.get("editorTest")),
      gameTest(*this, layout.get("gameTest")) {
  Datos_Globales::Init(true, true);
  LoadData();
  for (const ui::Image& img_test : layout.all<ui::Image>("img_test"))
    img_test.setPicture(ButtonTestLevelmap::icono(Datos_Globales::TEST_PERSONALIZADO));
  MostrarInstruccionesTest();
  estrella.Actualizar();
}

void PersonalizadoManager::LoadData() {
  for (auto [ranura, test] : indexed(tests)) test = almacen::cargar(ranura);
}

void PersonalizadoManager::SaveData() const {
  for (auto [ranura, test] : indexed(tests)) almacen::guardar(ranura, test);
}

void PersonalizadoManager::CambiarEstado(Estado nuevo) {
  estado = nuevo;
  gameTest.Detener();
  instruccionesTest.show(estado == ENTRADA);
  eleccionTest.panel.show(estado == ELIGIENDO);
  gameTest.panel.show(estado == JUGANDO);
  editorTest.panel.show(estado == EDICION);
  txt_titulo.setText(Glosario::PERSONALIZADOS());
  // In a language whose catalogue lacks this entry there is nothing to make a favourite.
  estrella.bt_favoritos.show((estado == ENTRADA || estado == ELIGIENDO) && Datos_Globales::ACTUAL_BD_DATA);
  if (estado == ENTRADA) return bt_regresar.onClick(Salir);
  Sonidos::PlaySound(Sonidos::BOTON);
  bt_regresar.onClick([this] { Regresar2(); });
}

void PersonalizadoManager::MostrarInstruccionesTest() {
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
  CambiarEstado(ELIGIENDO);
  eleccionTest.MostrarMenuEdicion();
}

void PersonalizadoManager::MostrarEdicionTest() {
  CambiarEstado(EDICION);
  editorTest.Init();
}

void PersonalizadoManager::MostrarJuegoTest() {
  CambiarEstado(JUGANDO);
  gameTest.Init();
}

void PersonalizadoManager::Regresar2() {
  Sonidos::PlaySound(Sonidos::BOTON);
  if (estado == ELIGIENDO)
    Salir();
  else
    MostrarEleccionTest();
}

void PersonalizadoManager::Salir() {
  const bool desde_el_menu = Datos_Globales::levelmap_actual == -1;
  Publicidad::ElegirPublicidad(desde_el_menu ? Datos_Globales::SCENE_MENU : Datos_Globales::SCENE_LEVELMAP);
}
