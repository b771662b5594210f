/*
 * Reduces a typed name to one digit and shows the matching text, or a warning if the name gives
 * none. Input handlers lead to ContinuarAResultados, which decides between the two.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "platform/unicode.h"
#include "text/Glosario.h"
#include "varied/fortune/Numerologia.h"

namespace {

/// The characters that are worth 0, those that are worth 1, and so on.
constexpr std::array<std::string_view, 10> LETRAS_POR_VALOR = {"0123456789 ", "AÁJS", "BKT", "CLUÚ", "DMV",
                                                               "EÉNW",        "FOÓX", "GPY", "HQZ",  "IÍR"};

// A positive sum never reduces to 0: 199 gives 28, then 10, then 1. So 0 means that nothing
// counted.
int CalcularNumeroDeResultado_aux(int resultado) {
  while (resultado > 9) resultado = resultado / 10 + resultado % 10;
  return resultado;
}

}  // namespace

NumeroDeNombre CalcularNumeroDeResultado(const std::string& texto) {
  int suma = 0;
  // Goes by whole characters, as an accented letter takes several bytes in UTF-8.
  for (const std::string& caracter : utf8::characters(texto)) {
    const std::string letra = utf8::upper(caracter);
    const auto* fila = std::ranges::find_if(LETRAS_POR_VALOR, [&](std::string_view letras) {
      return letras.find(letra) != std::string_view::npos;
    });
    // Stops at the first unknown character and leaves the number at 0.
    if (fila == LETRAS_POR_VALOR.end()) return {.sin_valor = caracter};
    suma += static_cast<int>(fila - LETRAS_POR_VALOR.begin());
  }
  return {.numero = CalcularNumeroDeResultado_aux(suma)};
}

NumerologiaManager::NumerologiaManager(const ui::Node& layout) : Juego(layout) {
  txt_comentario.setText(frase(Numerologia::TABLA_CORRESPONDENCIA));
  txt_input_nombre.set("placeholder", frase(Numerologia::INGRESE_NOMBRE));
  txt_input_nombre.onChange([this] {
    bt_continuar.show(!txt_input_nombre.text().empty());
    txt_aviso.hide();
  });
  txt_input_nombre.onSubmit(enJuego([this] {
    // Submitting obeys the same condition as the button, which is hidden while the field is empty.
    if (bt_continuar.visible()) ContinuarAResultados();
  }));
  bt_continuar.setText(Glosario::CONTINUE());
  alPulsar(bt_continuar, [this] { ContinuarAResultados(); });
}

void NumerologiaManager::ContinuarAResultados() {
  const auto [numero, sin_valor] = CalcularNumeroDeResultado(txt_input_nombre.text());
  if (numero > 0) return MostrarResultados(numero);
  // Number 0 has two causes, and sin_valor tells them apart.
  txt_aviso.setPlainText(sin_valor.empty()
                             ? frase(Numerologia::NOMBRE_SIN_LETRAS)
                             : replaceAll(frase(Numerologia::CARACTER_SIN_VALOR), "*letra*", sin_valor));
  txt_aviso.show();
}

void NumerologiaManager::MostrarResultados(int numero) {
  // Scores start at 0, so number 5 is passed as 4.
  TerminarCon(test_data.GetResultFromScore({static_cast<float>(numero - 1)}));
  manager.resultados().txt_titulo_resultado.setText(Glosario::NUMBER() + " " + std::to_string(numero));
  manager.resultados().img_resultados.hide();
}
