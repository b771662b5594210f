#include "app/arranque.h"

#include "engine/Sonidos.h"
#include "platform/store.h"
#include "services/ApiChallenges.h"
#include "support/FreshProcess.h"

namespace {

using Arranque = FreshProcess;

TEST_F(Arranque, CountsTheDayOnTopOfTheStoredSettings) {
  platform::store().set("cont_dias_app", 6);
  Datos_Globales::Init(false, false);
  EXPECT_EQ(Glosario::language, Glosario::SP);
  EXPECT_EQ(Datos_Globales::cont_dias_app, 7);
  EXPECT_TRUE(Sonidos::has_init);
  EXPECT_TRUE(Datos_Globales::hay_conexion_a_internet);
}

TEST_F(Arranque, RunsOnceInAProcess) {
  device.online = false;
  Datos_Globales::Init(false, false);
  device.online = true;
  Datos_Globales::list_favoritos_test = {12};
  Datos_Globales::Init(true, true);
  EXPECT_FALSE(Datos_Globales::hay_conexion_a_internet);
  EXPECT_EQ(Datos_Globales::list_favoritos_test, std::vector{12});
}

}  // namespace
