/*
 * Checks what Datos_Globales::Init leaves behind in a fresh process: the day count, the services
 * it was asked to start, and that a second call changes nothing.
 */
#include "app/arranque.h"

#include "engine/Sonidos.h"
#include "platform/store.h"
#include "services/APIs.h"
#include "services/ApiChallenges.h"
#include "services/Publicidad.h"
#include "support/FreshProcess.h"
#include "varied/fortune/Tarot.h"

namespace {

using Arranque = FreshProcess;

TEST_F(Arranque, CountsTheDayOnTopOfTheStoredSettings) {
  platform::store().set("cont_dias_app", 6);
  Datos_Globales::Init(false, false);
  EXPECT_EQ(Glosario::language, Glosario::SP);
  EXPECT_EQ(Datos_Globales::cont_dias_app, 7);
  EXPECT_TRUE(Sonidos::has_init);
  EXPECT_FALSE(Tarot::array_cartas_tarot.empty());
  EXPECT_TRUE(Datos_Globales::hay_conexion_a_internet);
}

TEST_F(Arranque, StartsOnlyTheServicesAskedFor) {
  // Each turn asks for one service without the other, after a relaunch.
  for (const bool ads : {true, false}) {
    relaunch();
    Datos_Globales::Init(ads, !ads);
    EXPECT_EQ(Publicidad::arrayAds.empty(), !ads);
    EXPECT_EQ(APIs::TABLE_LEVEL_RETOS.empty(), ads);
  }
}

TEST_F(Arranque, RunsOnceInAProcess) {
  device.online = false;
  Datos_Globales::Init(false, false);
  device.online = true;
  Datos_Globales::list_favoritos_test = {12};
  // The network is back and both services are asked for, yet the flag and the favourites must stay
  // as they were.
  Datos_Globales::Init(true, true);
  EXPECT_FALSE(Datos_Globales::hay_conexion_a_internet);
  EXPECT_EQ(Datos_Globales::list_favoritos_test, std::vector{12});
}

}  // namespace
