#pragma once

#include "engine/Sonidos.h"
#include "platform/ui.h"
#include "widgets/Avisos.h"

/// The star that puts the current test among the favourites or takes it out, with its notice. The layout has
/// a `BotonFavorito` and an `Aviso` named "aviso_favoritos".
class EstrellaFavorito {
 public:
  /// `recien_puesta` is the star's colour once the test has been added on this visit.
  explicit EstrellaFavorito(const ui::Node& layout, Color recien_puesta = Color::white(),
                            const char* sonido = Sonidos::BOTON);
  EstrellaFavorito(const EstrellaFavorito&) = delete;
  EstrellaFavorito& operator=(const EstrellaFavorito&) = delete;

  /// Colours the star for the test that is current now.
  void Actualizar() const;
  void ChangeFavoriteTest();

  const ui::Button bt_favoritos;

 private:
  void Pintar(Color color) const;

  BarraInfoFavoritos aviso_favoritos;
  Color recien_puesta_;
  const char* sonido_;
};
