/*
 * Describes the maker's own apps, each with titles, slogans, banners and links, as constant
 * objects shared by the whole program. Each accessor builds its object on the first call and
 * returns the same one from then on. The links are derived from the platform settings and the
 * app's short name, so the settings must be available before the first accessor is called, and a
 * later change to them is not picked up.
 */
#include "shell/ObjectInternalKLV.h"

#include <utility>

#include "platform/settings.h"

namespace {

// The order of the three links matters, because callers pick one by index, as the catalogue
// entries do with STORE_GLOGLEAPPS: the store's web page, the same page for the store app, and the
// maker's games page, which is the same for every app.
ObjectInternalKLV::Enlaces enlacesDe(const std::string& app) {
  // The prefix and the name are joined with nothing between them, so the prefix has to bring its
  // own final dot: "a.b." and "lumira" give "details?id=a.b.lumira".
  const std::string ficha = "details?id=" + platform::setting("store_package_prefix") + app;
  return {platform::setting("store_host") + "/" + ficha, "market://" + ficha,
          platform::setting("maker_host") + "/juegos"};
}

}  // namespace

// The arguments are taken by value and moved into the members, so the temporaries that the
// accessors pass are not copied again.
ObjectInternalKLV::ObjectInternalKLV(Textos titulos, Textos lemas, std::vector<std::string> banners,
                                     Enlaces enlaces)
    : name(std::move(titulos)),
      description(std::move(lemas)),
      src_images(std::move(banners)),
      url_store(std::move(enlaces)) {}

const ObjectInternalKLV& ObjectInternalKLV::SONDARA() {
  // A local static is built once even if several threads make the first call together, and the
  // reference returned stays valid until the program ends.
  static const ObjectInternalKLV app(
      {"", "Sondara: tests y juegos"}, {"", "Descubre cómo eres y pon a prueba tu ingenio."},
      {"graphics/sponsor/sondara1", "graphics/sponsor/sondara2", "graphics/sponsor/sondara3",
       "graphics/sponsor/sondara4", "graphics/sponsor/sondara5"},
      enlacesDe("sondara"));
  return app;
}

const ObjectInternalKLV& ObjectInternalKLV::BRASKO() {
  // Titles and slogans both go in the order English, Spanish, Portuguese, and must keep it to
  // match each other.
  static const ObjectInternalKLV app(
      {"Brasko: Word Games", "Brasko: juegos de palabras", "Brasko: jogos de palavras"},
      {"How many words hide in a handful of letters?",
       "¿Cuántas palabras se esconden en un puñado de letras?",
       "Quantas palavras se escondem em um punhado de letras?"},
      {"graphics/sponsor/brasko"}, enlacesDe("brasko"));
  return app;
}

const ObjectInternalKLV& ObjectInternalKLV::CORTEXIA() {
  // The catalogue entry Cortexia takes its store link from this object, so the name given to
  // enlacesDe decides that link too.
  static const ObjectInternalKLV app(
      {"Cortexia: Brain Games", "Cortexia: juegos mentales", "Cortexia: jogos mentais"},
      {"Five minutes a day of memory, logic and speed.", "Cinco minutos al día de memoria, lógica y rapidez.",
       "Cinco minutos por dia de memória, lógica e rapidez."},
      {"graphics/sponsor/cortexia"}, enlacesDe("cortexia"));
  return app;
}

const ObjectInternalKLV& ObjectInternalKLV::LUMIRA() {
  // This app has texts in English and Spanish only.
  static const ObjectInternalKLV app(
      {"Lumira: Light Puzzles", "Lumira: enigmas de luz"},
      {"Turn mirrors and prisms to light up the night.", "Gira espejos y prismas hasta iluminar la noche."},
      {"graphics/sponsor/lumira"}, enlacesDe("lumira"));
  return app;
}

const ObjectInternalKLV& ObjectInternalKLV::GEOVANT() {
  static const ObjectInternalKLV app(
      {"Geovant: World Quiz", "Geovant: desafío de geografía", "Geovant: desafio de geografia"},
      {"Travel the world through its flags, maps and capitals.",
       "Da la vuelta al mundo entre banderas, mapas y capitales.",
       "Dê a volta ao mundo entre bandeiras, mapas e capitais."},
      {"graphics/sponsor/geovant"}, enlacesDe("geovant"));
  return app;
}

const ObjectInternalKLV& ObjectInternalKLV::FORTUNEL() {
  static const ObjectInternalKLV app(
      {"Fortunel: The Quiz Show", "Fortunel: el gran concurso", "Fortunel: o show de perguntas"},
      {"Spin the wheel, answer and go for the jackpot.",
       "Haz girar la ruleta, responde y llévate el premio mayor.",
       "Gire a roleta, responda e leve o grande prêmio."},
      {"graphics/sponsor/fortunel"}, enlacesDe("fortunel"));
  return app;
}

const ObjectInternalKLV& ObjectInternalKLV::VIZORA() {
  // The banners are a list of any length, here two; the other apps have one or five.
  static const ObjectInternalKLV app(
      {"Vizora: Spot the Odd One", "Vizora: encuentra al intruso", "Vizora: ache o intruso"},
      {"One of them is different. Can you see it in time?",
       "Hay uno que no es como los demás. ¿Lo verás a tiempo?",
       "Um deles é diferente. Consegue vê-lo a tempo?"},
      {"graphics/sponsor/vizora1", "graphics/sponsor/vizora2"}, enlacesDe("vizora"));
  return app;
}

const ObjectInternalKLV& ObjectInternalKLV::TORVEN() {
  // The short name in enlacesDe becomes the end of the store id, so it must match the published
  // package and is never translated.
  static const ObjectInternalKLV app(
      {"Torven: Tower Builder", "Torven: construye tu torre", "Torven: construa sua torre"},
      {"Stack blocks with a steady hand and reach the clouds.",
       "Apila bloques con buen pulso y llega hasta las nubes.",
       "Empilhe blocos com mão firme e alcance as nuvens."},
      {"graphics/sponsor/torven"}, enlacesDe("torven"));
  return app;
}
