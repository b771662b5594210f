#pragma once

#include <string>

#include "shell/Pantalla.h"
#include "widgets/HostManager.h"
#include "widgets/IconChallenge.h"
#include "widgets/PreguntarEdadManager.h"

/// The main menu. It asks for the date of birth on every visit until that has been answered.
class ManagerMenu final : public Pantalla {
 public:
  explicit ManagerMenu(const ui::Node& raiz);

 private:
  static void MostrarPersonalizados();
  void MostrarInformacion() const;
  void OcultarInformacion() const;
  static std::string SacarComentarioRandom();

  const ui::Node informacion_extra = layout.get("informacion_extra");
  const HostManager host{layout.get<ui::Image>("host")};
  const IconChallenge icono_nivel{layout.get<ui::Image>("icono_nivel")};
  const PreguntarEdadManager preguntarEdad{layout.get("preguntarEdad")};
};
