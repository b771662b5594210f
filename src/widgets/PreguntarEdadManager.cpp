/*
 * Asks for a birth date with three lists, and lets the user go on only while they form a real
 * date. Each change runs VerificarInfo, which sets the button and the warning from Elegida. The
 * button runs Ocultar, which works out the age, sets the flags, saves and hides the panel.
 */
#include "widgets/PreguntarEdadManager.h"

#include <chrono>
#include <string>
#include <vector>

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "platform/digits.h"
#include "services/Publicidad.h"
#include "text/Glosario.h"

using platform::Date;

namespace {

constexpr int EDAD_DE_CONSENTIMIENTO = 13;
constexpr int ANOS_OFRECIDOS = 100;

constexpr Glosario::Fila FECHA_IMPOSIBLE{"That date does not exist.", "Esa fecha no existe.",
                                         "Essa data não existe."};

bool existe(Date fecha) { return (std::chrono::year(fecha.year) / fecha.month / fecha.day).ok(); }

std::vector<std::string> lista(const std::string& rotulo, int primero, int ultimo) {
  // The label takes row 0, so in the day and month lists the row number is the day or month
  // itself, and 0 means no choice.
  std::vector<std::string> entradas = {rotulo};
  for (int n = primero; n <= ultimo; ++n) entradas.push_back(twoDigits(n));
  return entradas;
}

}  // namespace

PreguntarEdadManager::PreguntarEdadManager(const ui::Node& panel) : Background(panel.get("Background")) {
  bt_continuar.onClick([this] { Ocultar(); });
  for (const ui::Dropdown& dropdown : {dropdown_dia, dropdown_mes, dropdown_ano})
    dropdown.onChange([this] {
      Sonidos::PlaySound(Sonidos::BOTON);
      VerificarInfo();
    });
  Iniciar();
}

void PreguntarEdadManager::Iniciar() const {
  txt_seleccione_edad.setText(Glosario::SELECT_AGE());
  bt_continuar.setText(Glosario::CONTINUE());
  const int este_ano = platform::today().year;
  dropdown_dia.setOptions(lista(Glosario::DAY(), 1, 31));
  dropdown_mes.setOptions(lista(Glosario::MONTH(), 1, 12));
  dropdown_ano.setOptions(lista(Glosario::YEAR(), este_ano - ANOS_OFRECIDOS, este_ano - 1));
  VerificarInfo();
}

void PreguntarEdadManager::Mostrar() const {
  Iniciar();
  Background.show();
}

std::optional<Date> PreguntarEdadManager::Elegida() const {
  if (dropdown_dia.value() == 0 || dropdown_mes.value() == 0 || dropdown_ano.value() == 0)
    return std::nullopt;
  // A year's row is not its number, so the year is read back from the row's text.
  return Date{std::stoi(dropdown_ano.text()), dropdown_mes.value(), dropdown_dia.value()};
}

void PreguntarEdadManager::VerificarInfo() const {
  const auto fecha = Elegida();
  bt_continuar.setInteractable(fecha && existe(*fecha));
  txt_fecha_imposible.setText(fecha && !existe(*fecha) ? FECHA_IMPOSIBLE() : "");
}

void PreguntarEdadManager::Ocultar() const {
  const auto fecha = Elegida();
  if (!fecha || !existe(*fecha)) return;
  // Both flags are set first, so that the ads and the save come after the new answer.
  Datos_Globales::aceptacion_edad = true;
  Datos_Globales::es_menor_a_13_anos = GetAge(platform::today(), *fecha) < EDAD_DE_CONSENTIMIENTO;
  Publicidad::cacheAds();
  Datos_Globales::saveData();
  Background.hide();
}

int PreguntarEdadManager::GetAge(Date reference, Date birthday) {
  Date cumpleanos{reference.year, birthday.month, birthday.day};
  // Only 29 February can be missing from a year, so one day back is enough: born on 29 February
  // 2012, the user is 12 on 27 February 2025 and 13 the day after.
  if (!existe(cumpleanos)) --cumpleanos.day;
  return reference.year - birthday.year - (reference < cumpleanos ? 1 : 0);
}
