/*
 * Checks the shared table of tarot cards: its order, the form of its texts and whether they can be
 * joined into a reading. The fixture builds the table before each test and resets it afterwards,
 * and the tests read it through a reference. Two helpers gather a card's texts as views, so the
 * loops need not name the fields.
 */
#include "varied/fortune/Tarot.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/lists.h"
#include "platform/unicode.h"

namespace {

using Textos = std::vector<std::string_view>;

// The views borrow the card's text, so the card must outlive the list.
Textos lecturas(const CartaTarot& c) {
  return {c.salud_derecho, c.afectivo_derecho, c.material_derecho, c.espiritual_derecho,
          c.salud_inverso, c.afectivo_inverso, c.material_inverso, c.espiritual_inverso};
}

Textos textos(const CartaTarot& c) {
  Textos todos = lecturas(c);
  todos.insert(todos.end(), {c.nombre_baraja, c.significado_rider, c.general_derecho, c.general_inverso,
                             c.claves_derecho, c.claves_inverso});
  return todos;
}

struct TarotTest : testing::Test {
  TarotTest() { Tarot::Init(); }
  ~TarotTest() override { Tarot::Reset(); }

  const std::vector<CartaTarot>& cartas = Tarot::array_cartas_tarot;
};

TEST_F(TarotTest, EveryBuildPutsEachCardInItsPlace) {
  // The fixture has already built the table, so this second call shows that building again does
  // not append another 78 cards.
  Tarot::Init();
  ASSERT_EQ(cartas.size(), 78);
  EXPECT_EQ(cartas[0].nombre_baraja, "El Loco");
  EXPECT_EQ(cartas[21].nombre_baraja, "El Mundo");
  int posicion = 0;
  // The counter lives on after this loop: the suits follow at 22, 36, 50 and 64, with 14 cards
  // each, which ends the table at 78. Numbers start at 0 here but at 1 within each suit.
  for (; posicion < 22; ++posicion) EXPECT_EQ(cartas[posicion].numero_baraja, posicion);

  const std::vector<std::string> rangos =
      split("As Dos Tres Cuatro Cinco Seis Siete Ocho Nueve Diez Sota Caballo Reina Rey", " ");
  for (const char* palo : {"Oro", "Copas", "Espadas", "Bastos"}) {
    for (const auto& [i, rango] : indexed(rangos)) {
      const CartaTarot& carta = cartas[posicion++];
      EXPECT_EQ(carta.nombre_baraja, rango + " de " + palo);
      EXPECT_EQ(carta.numero_baraja, i + 1);
    }
  }
}

TEST_F(TarotTest, EveryTextIsPlainAndSharesNoSentence) {
  std::set<std::string> frases;
  for (const CartaTarot& carta : cartas) {
    for (const std::string_view texto : textos(carta)) {
      EXPECT_FALSE(texto.empty()) << carta.nombre_baraja;
      EXPECT_EQ(texto.find_first_of("<>\n"), std::string_view::npos) << texto;
      // The brief meanings are single words, which cards may well have in common.
      const auto partes =
          texto == carta.significado_rider ? std::vector{std::string(texto)} : split(texto, ". ");
      // The set spans all the cards, and insert reports false for a sentence already seen, even if
      // it differs just in capitals.
      for (const std::string& frase : partes) EXPECT_TRUE(frases.insert(utf8::lower(frase)).second) << frase;
    }
  }
}

TEST_F(TarotTest, TopicReadingsJoinIntoASentence) {
  for (const CartaTarot& carta : cartas) {
    const bool admitePunto = carta.nombre_baraja == "El Loco" || carta.nombre_baraja == "As de Oro";
    for (const std::string_view lectura : lecturas(carta)) {
      const std::string inicial = utf8::substr(lectura, 0, 1);
      // A first character equal to its own capital fails, which also rules out digits and signs.
      // Cutting by UTF-8 character keeps an accented initial whole.
      EXPECT_NE(inicial, utf8::upper(inicial)) << lectura;
      EXPECT_TRUE(admitePunto || !lectura.ends_with('.')) << lectura;
    }
  }
}

}  // namespace
