/*
 * Runs a test of a single tap: the constructor dresses each button with a picture and a name, and
 * the tap turns the button's index into a score, for which test_data gives the result. The
 * pictures, the names, range_results and results must all keep the same order of fruits.
 */
#include "varied/Frutas.h"

#include <array>

#include "engine/Sonidos.h"
#include "platform/lists.h"

void Frutas::Llenar() {
  tipo_test = TIPO_TEST::Otro;
  testTitle = "Test de Frutas";
  instructions_test =
      "Este test es muy simple, seleccione la fruta de su preferencia y verá el análisis al final...";
  urlResultado = paginaDeResultado("frutas");
  total_question = 0;
  // One value for each fruit, so that the score 3 stands for result 3, the lemon.
  range_results = {0, 1, 2, 3, 4};
  dic_frases_extras = {
      {ELEGIR,
       "¿Con cuál de las siguientes frutas te identificas más?<br>(cuál crees que se relaciona más con tu "
       "forma de ser)"},
      {PERA, "Pera"},
      {BANANO, "Banano"},
      {TOMATE, "Tomate"},
      {LIMON, "Limón"},
      {FRESA, "Fresa"},
  };
  results = {
      {"PERA", "Irónicamente, eres un poco solitari@... Encuentras un poco difícil trabajar con otra gente",
       "pe"},
      {"BANANA",
       "Eres gracios@ y siempre tienes un chiste para todo... Haces reir a tus amigos. Tu enemigo natural es "
       "el limón",
       "ba"},
      {"TOMATE", "Eres Indecis@ y a veces pretendes ser algo que no eres... También eres impredecible", "to"},
      {"LIMON",
       "Dejas un sabor agrio en la boca. Algunas personas te ven como frí@ y sin corazón pero eso no te "
       "importa",
       "li"},
      {"FRESA", "Eres romantic@ y atent@... Eres leal a tus amig@s. La gente te tiene aprecio", "fr"},
  };
}

FrutasManager::FrutasManager(const ui::Node& layout) : Juego(layout) {
  constexpr std::array NOMBRES = {Frutas::PERA, Frutas::BANANO, Frutas::TOMATE, Frutas::LIMON, Frutas::FRESA};
  txt_comentario.setText(frase(Frutas::ELEGIR));
  for (auto [fruta, boton] : indexed(list_botones_frutas)) {
    boton.set("dibujo", list_sprites_frutas.at(fruta).path);
    boton.set("rotulo", frase(NOMBRES.at(fruta)));
    // The handler keeps its own copy of the index, as the loop is long over when the tap comes.
    alPulsar(boton, [this, fruta = fruta] {
      Sonidos::PlaySound(Sonidos::BUBBLE_LOW);
      MostrarResultados(fruta);
    });
  }
}

void FrutasManager::MostrarResultados(int indexFrutaElegida) {
  TerminarCon(test_data.GetResultFromScore({static_cast<float>(indexFrutaElegida)}));
  // The index needs no check here: the constructor has already read the same picture with at().
  manager.ColocarImagen(list_sprites_frutas[indexFrutaElegida].path);
}
