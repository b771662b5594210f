#include "varied/fortune/lectura.h"

#include <gmock/gmock.h>

#include "support/FreshProcess.h"
#include "text/Glosario.h"
#include "varied/fortune/Tarot.h"

namespace {

using Lectura = FreshProcess;

TEST_F(Lectura, JoinsTopicAndSpiritOfOneSideWithOneFullStop) {
  Glosario::language = Glosario::SP;
  CartaTarot card;
  card.salud_derecho = "sano.";
  card.afectivo_derecho = "amado";
  card.material_derecho = "rico";
  card.espiritual_derecho = "en paz.";
  card.salud_inverso = "flojo";
  card.afectivo_inverso = "solo.";
  card.material_inverso = "pobre";
  card.espiritual_inverso = "inquieto";
  EXPECT_EQ(componerLectura(card, TEMA_AFECTIVO, true), "amado. Adicionalmente, en paz.");
  EXPECT_EQ(componerLectura(card, TEMA_MATERIAL, true), "rico. Adicionalmente, en paz.");
  EXPECT_EQ(componerLectura(card, TEMA_SALUD, true), "sano. Adicionalmente, en paz.");
  EXPECT_EQ(componerLectura(card, TEMA_AFECTIVO, false), "solo. Adicionalmente, inquieto");
  EXPECT_EQ(componerLectura(card, TEMA_MATERIAL, false), "pobre. Adicionalmente, inquieto");
  EXPECT_EQ(componerLectura(card, TEMA_SALUD, false), "flojo. Adicionalmente, inquieto");

  Tarot::Init();
  for (const CartaTarot& carta : Tarot::array_cartas_tarot)
    for (const int tema : {TEMA_AFECTIVO, TEMA_MATERIAL, TEMA_SALUD})
      for (const bool derecho : {true, false})
        EXPECT_THAT(componerLectura(carta, tema, derecho), testing::Not(testing::HasSubstr("..")));
}

}  // namespace
