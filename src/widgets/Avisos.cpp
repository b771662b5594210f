#include "widgets/Avisos.h"

#include "engine/Sonidos.h"
#include "platform/tween.h"
#include "text/Glosario.h"

BarraInfo::BarraInfo(const ui::Node& barra)
    : img_background(barra),
      img_simbolo(barra.get<ui::Image>("img_simbolo")),
      txt_descripcion(barra.get<ui::Text>("txt_descripcion")) {}

void BarraInfo::Asomar(double espera, ui::Action alLlegar, ui::Action alVolver) {
  constexpr double DESLIZ = 0.5;
  constexpr double PAUSA = 2;
  const auto guardar = [this, alVolver = std::move(alVolver)] {
    img_background.show(--en_curso_ > 0);
    if (alVolver) alVolver();
  };
  ++en_curso_;
  img_background.show();
  ui::slideTo(img_background, {0, img_background.size().y}, {DESLIZ, espera},
              [this, guardar, alLlegar = std::move(alLlegar)] {
                if (alLlegar) alLlegar();
                ui::slideTo(img_background, {}, {DESLIZ, PAUSA}, guardar);
              });
}

void BarraInfoFavoritos::MostrarFavorito(bool seAdiciona, ui::Action action) {
  txt_descripcion.setText(seAdiciona ? Glosario::ADICIONADO_A_FAVORITOS()
                                     : Glosario::REMOVIDO_DE_FAVORITOS());
  Asomar(0, {}, std::move(action));
}

void BarraInfoReto::MostrarReto(bool retoLogrado) {
  img_background.set("logrado", retoLogrado);
  txt_descripcion.setText(retoLogrado ? Glosario::RETO_COMPLETADO() : Glosario::RETO_NO_COMPLETADO());
  Asomar(1, [retoLogrado] { Sonidos::PlaySound(retoLogrado ? Sonidos::POSITIVE : Sonidos::NEGATIVE); }, {});
}
