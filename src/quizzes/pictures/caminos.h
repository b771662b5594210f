/*
 * Declares four scenario quizzes, each tied to its own test id through TestIntegrado and filled by
 * its own Llenar. Three of them also hold their title, instructions and option labels as
 * compile-time Traducciones tables, English first and Spanish second, to be read by language index
 * as Caminos4 does. The tables sit inside each struct, so the same name can carry different words:
 * MEDIANO is "Median" in Caminos3 and "Medium" in Caminos4.
 */
#pragma once

#include "engine/BD_DATA.h"
#include "quizzes/pictures/formato.h"

// Shared by the instruction tables of Caminos2, Caminos3 and Caminos4, so an edit changes all
// three. The inline keyword lets several source files include this header while the program keeps
// a single variable.
inline constexpr const char* INSTRUCCIONES_DE_CAMINOS =
    "Se describe una situación hipotética. Tendrá que tomar una decisión en cada caso. \n\n"
    "Podrá ver su resultado al final del test...";

/// What stands for a title or for instructions in a language that has none yet.
inline constexpr const char* SIN_TRADUCIR = "LOADING...";

/// A walk to the partner's house.
struct Caminos final : TestIntegrado<TestIds::TEST_CAMINOS> {
  using TestIntegrado::TestIntegrado;
  // This struct declares no translation tables, unlike the three that follow, so its Llenar has
  // none of its own to index.
  void Llenar() override;
};

/// A walk along a road.
struct Caminos2 final : TestIntegrado<TestIds::TEST_CAMINOS2> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;

  // Title and instructions pass SIN_TRADUCIR as a third text; the labels below pass only the
  // English and Spanish ones and leave the rest to traducir.
  static constexpr Traducciones TEST_TITLE =
      traducir("Test of the Roads 2", "Test de los Caminos 2", SIN_TRADUCIR);
  static constexpr Traducciones INSTRUCTIONS_TEST = traducir("", INSTRUCCIONES_DE_CAMINOS, SIN_TRADUCIR);

  // Static constexpr members are built at compile time and are implicitly inline, so these tables
  // need no definition in a source file and take no room in each object. The same holds for the
  // tables of Caminos3 and Caminos4.
  static constexpr Traducciones FOREST = traducir("Forest", "Bosque");
  static constexpr Traducciones CORNFIELD = traducir("Cornfield", "Maizal");
  static constexpr Traducciones HILLS = traducir("Hills", "Colinas");
  static constexpr Traducciones MIRROR = traducir("Mirror", "Espejo");
  static constexpr Traducciones RING = traducir("Ring", "Anillo");
  static constexpr Traducciones BOTTLE = traducir("Bottle", "Botella");
  static constexpr Traducciones YES = traducir("Yes", "Si");
  static constexpr Traducciones NO = traducir("No", "No");
  static constexpr Traducciones LAKE = traducir("Lake", "Lago");
  static constexpr Traducciones WATERFALL = traducir("Waterfall", "Cascada");
  static constexpr Traducciones BABBLING_BROOK = traducir("Babbling brook", "Río");
  static constexpr Traducciones SIMPLE_KEY = traducir("Simple key", "Llave simple");
  static constexpr Traducciones ANTEQUE_KEY = traducir("Antique key", "Llave antigua");
  static constexpr Traducciones SMALL_KEY = traducir("Small key", "Llave candado");
  static constexpr Traducciones MANSION = traducir("Mansion", "Mansión");
  static constexpr Traducciones COTTAGE = traducir("Cottage", "Casa de campo");
  static constexpr Traducciones CASTLE = traducir("Castle", "Castillo");
  static constexpr Traducciones WINDOW = traducir("Look in window", "Mira por la ventana");
  static constexpr Traducciones INSIDE = traducir("Go inside", "Entrar");
  static constexpr Traducciones WALK = traducir("Walk on", "Sigue el camino");
  static constexpr Traducciones BEAR = traducir("Bear", "Oso");
  static constexpr Traducciones WIZARD = traducir("Wizard", "Mago");
  static constexpr Traducciones TROLL = traducir("Troll", "Duende");
  static constexpr Traducciones GARDEN = traducir("Garden", "Jardín");
  static constexpr Traducciones DESERT = traducir("Desert", "Desierto");
  static constexpr Traducciones BEACH = traducir("Beach", "Playa");
};

/// A walk through a forest.
struct Caminos3 final : TestIntegrado<TestIds::TEST_CAMINOS3> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;

  static constexpr Traducciones TEST_TITLE = traducir("Test: The Forest", "Test del Bosque", SIN_TRADUCIR);
  static constexpr Traducciones INSTRUCTIONS_TEST = traducir("", INSTRUCCIONES_DE_CAMINOS, SIN_TRADUCIR);

  static constexpr Traducciones FAMILIA = traducir("Family", "Familiar");
  static constexpr Traducciones PAREJA = traducir("PAREJA", "Pareja");
  static constexpr Traducciones AMISTAD = traducir("Friendship", "Amistad");
  // PEQUENO and MEDIANO are the masculine forms, PEQUENA and MEDIANA below the feminine ones. The
  // English words are the same for both, "Tiny" and "Median", but merging the pairs would break
  // gender agreement in Spanish.
  static constexpr Traducciones PEQUENO = traducir("Tiny", "Pequeño");
  static constexpr Traducciones MEDIANO = traducir("Median", "Mediano");
  static constexpr Traducciones GRANDE = traducir("Big", "Grande");
  static constexpr Traducciones EVITAR = traducir("Avoid", "Evitar");
  static constexpr Traducciones SELFIE = traducir("Selfie", "Selfie");
  static constexpr Traducciones INTERACTUAR = traducir("Interact", "Enfrentar");
  static constexpr Traducciones PEQUENA = traducir("Tiny", "Pequeña");
  static constexpr Traducciones MEDIANA = traducir("Median", "Mediana");
  static constexpr Traducciones NO = traducir("No", "No");
  static constexpr Traducciones SI = traducir("Yes", "Si");
  static constexpr Traducciones NADA = traducir("Nothing", "Nada");
  static constexpr Traducciones COMIDA = traducir("Food", "Comida");
  static constexpr Traducciones PLASTICO = traducir("Plastic", "Plástico");
  static constexpr Traducciones CERAMICA = traducir("Ceramic", "Cerámica");
  static constexpr Traducciones METAL = traducir("Metal", "Metal");
  static constexpr Traducciones LA_DEJAS = traducir("You left there", "La deja ahí");
  static constexpr Traducciones ROMPE = traducir("Break it", "La rompe");
  static constexpr Traducciones LLEVA = traducir("Take it", "La lleva");
  static constexpr Traducciones NADANDO = traducir("You passed swimming", "Nadar");
  static constexpr Traducciones BOTE = traducir("You built a boat", "Construir un bote");
};

/// A cube in the desert.
struct Caminos4 final : TestIntegrado<TestIds::TEST_CAMINOS4> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;

  static constexpr Traducciones TEST_TITLE = traducir("Test: The Cube", "Test del Cubo", SIN_TRADUCIR);
  static constexpr Traducciones INSTRUCTIONS_TEST = traducir("", INSTRUCCIONES_DE_CAMINOS, SIN_TRADUCIR);

  static constexpr Traducciones PEQUENO = traducir("Tiny", "Pequeño");
  static constexpr Traducciones MEDIANO = traducir("Medium", "Mediano");
  static constexpr Traducciones GRANDE = traducir("Big", "Grande");
  static constexpr Traducciones TRANSPARENTE = traducir("Transparent", "Transparente");
  // Not a duplicate of MEDIANO: both read "Medium" in English, but the Spanish is "Medio" here and
  // "Mediano" there. Llenar uses MEDIANO for the size of the cube and MEDIO for the materials of
  // the cube and the ladder.
  static constexpr Traducciones MEDIO = traducir("Medium", "Medio");
  static constexpr Traducciones OPACO = traducir("Opaque", "Opaco");
  // Together with the two entries below, this forms a scale of growing distance from the floor,
  // and Llenar lists the options in that order.
  static constexpr Traducciones SOBRE = traducir("On the floor", "Sobre el piso");
  static constexpr Traducciones FLOTANDO = traducir("Afloat", "Flotando");
  static constexpr Traducciones FLOTANDO2 = traducir("Far Afloat", "Flotando lejos");
  static constexpr Traducciones APOYADA = traducir("Supported", "Apoyada");
  // The ladder, flower and storm questions all use CERCA and LEJOS, so a new wording shows up in
  // all three. MUY_CERCA serves the storm alone.
  static constexpr Traducciones CERCA = traducir("Near", "Cerca");
  static constexpr Traducciones LEJOS = traducir("Far", "Lejos");
  static constexpr Traducciones MUY_CERCA = traducir("Very Near", "Muy Cerca");
  static constexpr Traducciones DURO = traducir("Hard", "Duro");
  static constexpr Traducciones SUAVE = traducir("Soft", "Suave");
  static constexpr Traducciones MUCHAS = traducir("A lot", "Muchas");
  static constexpr Traducciones POCAS = traducir("Few", "Pocas");
  // Masculine, like SALVAJE, because both describe the horse, "el caballo"; MUCHAS and POCAS above
  // are feminine to agree with "flores".
  static constexpr Traducciones TRANQUILO = traducir("Calm", "Tranquilo");
  static constexpr Traducciones SALVAJE = traducir("Savage", "Salvaje");
};
