/*
 * Checks that a reading is the chosen topic's text, a fixed Spanish connector and the spiritual
 * text of the same side, where true picks the upright side.
 */
#include "varied/fortune/lectura.h"

#include <gtest/gtest.h>

#include "support/FreshProcess.h"
#include "text/Glosario.h"

namespace {

using Lectura = FreshProcess;

// The alias gives the suite its name, since TEST_F takes the fixture's name for it.
TEST_F(Lectura, JoinsTopicAndSpiritOfOneSideAsTheyStand) {
  Glosario::language = Glosario::SP;
  CartaTarot card;
  card.salud_derecho = "sano";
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
  // Texts are joined without trimming: "solo." keeps its stop and the connector adds its own.
  EXPECT_EQ(componerLectura(card, TEMA_AFECTIVO, false), "solo.. Adicionalmente, inquieto");
  EXPECT_EQ(componerLectura(card, TEMA_MATERIAL, false), "pobre. Adicionalmente, inquieto");
  EXPECT_EQ(componerLectura(card, TEMA_SALUD, false), "flojo. Adicionalmente, inquieto");
}

}  // namespace
