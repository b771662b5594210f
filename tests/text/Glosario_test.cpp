/*
 * Checks the app's table of texts, where calling a row gives its text in the current language and
 * indexing it gives that of a chosen one. The language is static state that the tests set
 * themselves, and the first of them counts on English at the start.
 */
#include "text/Glosario.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/settings.h"
#include "platform/unicode.h"
#include "support/FreshProcess.h"

namespace {

using GlosarioTest = FreshProcess;

TEST_F(GlosarioTest, RowsFollowTheLanguageWithoutFallingBack) {
  EXPECT_EQ(Glosario::CONTINUE(), "Continue");
  Glosario::language = Glosario::PT;
  EXPECT_EQ(Glosario::PLAY(), "Jogar");
  EXPECT_EQ(Glosario::AZUL(), "-");
  EXPECT_EQ(Glosario::LETTER(), "");
  EXPECT_EQ(Glosario::MOSTRAR_CONSEJOS[Glosario::SP], "Mostrar Consejos");
}

// Padding shows as "-" at the end of a row, so PLAY has six entries, while YOUTUBE_COMMENT stays
// at five.
TEST_F(GlosarioTest, OnlyRowsOfThreeTextsArePadded) {
  EXPECT_EQ(Glosario::PLAY.size(), 6);
  EXPECT_EQ(Glosario::PLAY[5], "-");
  EXPECT_EQ(Glosario::YOUTUBE_COMMENT.size(), 5);
  EXPECT_EQ(Glosario::YEAR[7], "Tahun");
}

TEST_F(GlosarioTest, TheTermsPageIsOnTheMakersSite) {
  Glosario::language = Glosario::SP;
  EXPECT_EQ(Glosario::URL_PRIVACY(), platform::setting("maker_host") + "/condiciones_de_uso.html");
}

TEST_F(GlosarioTest, TranslationsKeepTheirSectionsAndPlaceholders) {
  for (const int idioma : Glosario::idiomas_disponible) {
    EXPECT_EQ(split(Glosario::TERMS_OF_SERVICE[idioma], "\n\n").size(), 7);
    EXPECT_THAT(Glosario::ACIERTOS_NUM_FROM_NUM[idioma], testing::EndsWith("\nn1/n2"));
    EXPECT_THAT(Glosario::PORCENTAJE[idioma], testing::HasSubstr("*num*"));
  }
}

// The set drops duplicates, so a repeated comment would lower the count.
TEST_F(GlosarioTest, EveryMenuCommentIsWrittenAndDifferent) {
  const std::set distintos(Glosario::COMENTARIOS_RANDOM_SP.begin(), Glosario::COMENTARIOS_RANDOM_SP.end());
  EXPECT_EQ(distintos.size(), 27);
  EXPECT_FALSE(distintos.contains(""));
}

}  // namespace
