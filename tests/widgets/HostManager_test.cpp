/*
 * Checks which pictures the host shows for each expression number, and that the host stays the one
 * set when the first manager was made.
 */
#include "widgets/HostManager.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/Datos_Globales.h"
#include "support/Driver.h"

namespace {

TEST(Mascot, ShowsEachExpressionOfTheHostChosenAtFirstUse) {
  Driver driver;
  const auto picture = driver.mount(R"(Item { Picture { objectName: "host" } })").get<ui::Image>("host");
  Datos_Globales::HOST_ACTUAL = Datos_Globales::HOST_VIEJITO;
  // This manager exists to fix the host: the change on the next line comes too late, so the final
  // path still names "viejito".
  const HostManager first(picture);
  Datos_Globales::HOST_ACTUAL = Datos_Globales::HOST_SONDARA;
  const HostManager host(picture);

  const std::pair<int, std::set<std::string>> cases[] = {{0, {"00", "03"}}, {1, {"02"}}, {2, {"01"}},
                                                         {3, {"02"}},       {4, {"00"}}, {-1, {"00"}}};
  for (const auto& [expression, expected] : cases) {
    std::set<std::string> seen;
    // Expression 0 may show either of two pictures, so repeated calls are needed to see both.
    for (int i = 0; i < 20; ++i) {
      host.ColocarExpresion(expression);
      seen.insert(picture.picture().name());
    }
    EXPECT_EQ(seen, expected) << expression;
  }
  EXPECT_THAT(picture.picture().path, testing::HasSubstr("viejito"));
}

}  // namespace
