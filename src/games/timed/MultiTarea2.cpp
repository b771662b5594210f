/*
 * Pairs two games: whether a name fits the animal pictured, and how many of four numbers are odd.
 * The constructor deals both, which starts both countdowns; after that, a right answer deals again
 * only the game it belongs to.
 */
#include "games/timed/MultiTarea2.h"

#include <array>

#include "games/frame/crecer.h"
#include "games/frame/sorteo.h"
#include "platform/lists.h"

void MultiTarea2::Llenar() {
  testTitle = "Test de Multitarea 2";
  urlResultado = paginaDeResultado("multitarea2");
  puntuacion_promedio_bueno = 32;
  dic_frases_extras = {
      {DOG, "Perro"}, {CAT, "Gato"}, {RABBIT, "Conejo"}, {CUANTOS_IMPARES, "¿Cuántos impares?"}};
  LlenarComun(*this);
}

std::vector<int> sacarNumeros(int impares) {
  std::vector<int> list_pares;
  std::vector<int> list_impares;
  // Splits 12 to 39 into 14 evens and 14 odds. Drawing from each list apart fixes the count
  // exactly: with `impares` = 1, one odd number comes first and three evens follow. The argument
  // must lie between 0 and 4.
  for (int numero = 12; numero <= 39; ++numero)
    (numero % 2 == 0 ? list_pares : list_impares).push_back(numero);
  std::vector<int> numeros = sortear(list_impares, impares);
  for (const int par : sortear(list_pares, 4 - impares)) numeros.push_back(par);
  return numeros;
}

MultiTarea2Manager::MultiTarea2Manager(const ui::Node& layout) : MultiTareaManager(layout) {
  layout.get<ui::Text>("text_pregunta1").setText(Glosario::COINCIDE());
  layout.get<ui::Text>("text_pregunta2").setText(frase(MultiTarea2::CUANTOS_IMPARES));
  ResetearMiniGame1();
  ResetearMiniGame2();
}

void MultiTarea2Manager::ResetearMiniGame1() {
  // The order must match that of `spritesAnimales`, since one index picks both picture and name.
  static constexpr std::array nombres = {MultiTarea2::DOG, MultiTarea2::CAT, MultiTarea2::RABBIT};
  tarea1.Cronometrar();
  const bool coinciden = platform::randomFloat(0, 1) > 0.5F;
  const int animal = platform::randomIndex(nombres);
  imageAnimal.setPicture(spritesAnimales.at(animal));
  // For a mismatch the index is drawn from the other two: with animal 1, either 0 or 2. The true
  // name can therefore never appear under the answer "no".
  text_des_animal.setText(frase(nombres[coinciden ? animal : sortearSalvo(0, count(nombres) - 1, animal)]));
  crecer({imageAnimal, text_des_animal}, 0, 0.25);
  OfrecerSiONo(coinciden, &MultiTarea2Manager::RevisarRespuesta1);
}

void MultiTarea2Manager::ResetearMiniGame2() {
  tarea2.Cronometrar();
  // Stays within 1 to 3 because those are the options offered below; a count outside them would
  // leave no right button.
  const int impares = platform::randomInt(1, 3);
  const std::vector<int> numeros = sacarNumeros(impares);
  for (auto [i, texto] : indexed(list_text)) texto.setText(std::to_string(numeros.at(i)));
  Ofrecer(list_options2, sortear(Textos{"1", "2", "3"}), std::to_string(impares),
          &MultiTarea2Manager::RevisarRespuesta2);
}
