/*
 * Sets up a questionnaire answered by choosing pictures of animals, whose points add up to one of
 * four characters. Each of the eight questions offers three animals worth 1, 2 and 3, so totals
 * run from 8 to 24.
 */
#include "quizzes/personality/cuestionario.h"
#include "quizzes/personality/personality.h"

namespace {

// The option's text is the path of its picture, which goes together with useGraphicButton in
// Llenar.
OptionTest animal(const std::string& nombre, float puntos) {
  return {"graphics/Tests/TestAnimales/" + nombre, {puntos}};
}

// Shows the three animals in three columns in portrait and one in landscape.
QuestionTest elegirEntre(std::vector<OptionTest> animales) {
  return pregunta("Seleccione el animal con el cual se sienta más identificado entre los siguientes",
                  std::move(animales))
      .conColumnas(3, 1)
      .conExtra(Vector3{230, 230, 0});
}

}  // namespace

void Animales::Llenar() {
  testTitle = "Test de los Animales";
  instructions_test =
      "Los animales que elija revelarán varias cosas sobre su personalidad.\n"
      "Escoja siempre el que más se parezca a su forma de ser.";
  urlResultado = paginaDeResultado("animales");

  // Points rank an animal within its own question only: the dove gives 2 beside the eagle and the
  // canary, but 1 beside the cat and the dog.
  questions = {
      elegirEntre({animal("koala", 2), animal("oso_panda", 1), animal("oso_polar", 3)}),
      elegirEntre({animal("aguila", 3), animal("canario", 1), animal("paloma", 2)}),
      elegirEntre({animal("gato", 3), animal("perro", 2), animal("paloma", 1)}),
      elegirEntre({animal("hamster", 1), animal("conejo", 2), animal("ardilla", 3)}),
      elegirEntre({animal("cerdo", 2), animal("oveja", 1), animal("cabra", 3)}),
      elegirEntre({animal("ballena", 2), animal("delfin", 1), animal("tiburon", 3)}),
      elegirEntre({animal("elefante", 2), animal("venado", 1), animal("tigre", 3)}),
      elegirEntre({animal("pato", 1), animal("gallina", 2), animal("ganso", 3)}),
  };
  hacerCuestionario(*this);
  useGraphicButton = true;

  const std::string imagen = "graphics/Tests/Generico/resultado2";
  // Five bounds enclose four bands, in the order of the results. The lowest real total is 8, which
  // falls in the first band. Choosing the middle animal every time gives 16, and the strongest
  // gives 24, the upper end.
  range_results = {0, 12, 16, 20, 24};
  results = {
      {"",
       "Usted es una persona pasiva, sentimental y de emociones a flor de piel. A veces le falta confianza, "
       "y sin motivo: pocos saben unir como usted la creatividad y la razón.",
       "rg", imagen},
      {"",
       "Donde hay diversión, ahí está usted. Es una persona aventurera y espontánea, a la que le gusta el "
       "riesgo: primero salta y después, si queda tiempo, lo razona.",
       "ks", imagen},
      {"",
       "Usted no sabe quedarse quiet@. Es una persona muy activa, aventurera, optimista y trabajadora, que "
       "nunca pierde de vista sus metas.",
       "dy", imagen},
      {"",
       "Tiene un carácter fuerte, incluso agresivo, y cuando persigue una meta no hay quien se le cruce. Es "
       "líder por naturaleza: la manada va detrás de usted.",
       "ft", imagen},
  };
}
