/*
 * Turns tests into JSON text and back, and keeps one text for each slot in the platform store.
 * Each record type lists its keys and members once in camposDe, and escribir and leer both walk
 * that list recursively, so the two directions cannot drift apart. Loading parses the text, checks
 * that the test is usable, and otherwise sets the text aside and falls back on the default test.
 * Saving goes through the same writer.
 */
#include "custom/almacen.h"

#include <tuple>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/store.h"

using platform::Json;

namespace {

// Pairs a JSON key with a pointer to the member that it fills. The key is part of the stored
// format: renaming it makes older texts lose that value on reading.
template <class Registro, class Valor>
struct Campo {
  const char* clave;
  Valor Registro::*miembro;
};

/// The stored fields of each record in their stored order, for the writer and the reader alike.
constexpr auto camposDe(const OptionTest2& /*registro*/) {
  return std::tuple(Campo{"text", &OptionTest2::text}, Campo{"score", &OptionTest2::score});
}

constexpr auto camposDe(const QuestionTest2& /*registro*/) {
  using Q = QuestionTest2;
  return std::tuple(Campo{"question", &Q::question}, Campo{"options", &Q::options}, Campo{"time", &Q::time},
                    Campo{"colPortrait", &Q::colPortrait}, Campo{"colLandscape", &Q::colLandscape});
}

constexpr auto camposDe(const ResultTest2& /*registro*/) {
  return std::tuple(Campo{"titulo", &ResultTest2::titulo}, Campo{"imgUrl", &ResultTest2::imgUrl});
}

// A member that is missing from this list is neither saved nor loaded, and keeps the value it was
// built with.
constexpr auto camposDe(const PERSONALIZADO_DATA& /*registro*/) {
  using T = PERSONALIZADO_DATA;
  return std::tuple{
      Campo{"total_question", &T::total_question},
      Campo{"shuffleQuestions", &T::shuffleQuestions},
      Campo{"shuffleOptions", &T::shuffleOptions},
      Campo{"useTime", &T::useTime},
      Campo{"useHighscore", &T::useHighscore},
      Campo{"useExtraAnswers", &T::useExtraAnswers},
      Campo{"useExtremeMode", &T::useExtremeMode},
      Campo{"bestHigestScore", &T::bestHigestScore},
      Campo{"bestscore", &T::bestscore},
      Campo{"bestscoreExtreme", &T::bestscoreExtreme},
      Campo{"urlTest", &T::urlTest},
      Campo{"testTitle", &T::testTitle},
      Campo{"colorTextString", &T::colorTextString},
      Campo{"backgroundSrc", &T::backgroundSrc},
      Campo{"boxQuestionSrc", &T::boxQuestionSrc},
      Campo{"TitleSrc", &T::TitleSrc},
      Campo{"instructions_test", &T::instructions_test},
      Campo{"questions", &T::questions},
      Campo{"results", &T::results},
      Campo{"initScore", &T::initScore},
      Campo{"range_results", &T::range_results},
      Campo{"usa_rangos", &T::usa_rangos},
      Campo{"MY_INDEX_TEST", &T::MY_INDEX_TEST},
      Campo{"index_lenguaje", &T::index_lenguaje},
      Campo{"idiomas_disponibles", &T::idiomas_disponibles},
  };
}

// A type counts as a record when some camposDe overload accepts it, so a new record type needs
// only its own overload.
template <class T>
concept Registro = requires(const T& registro) {
  camposDe(registro);
};

// A list of QuestionTest2 qualifies. A std::string also has a value_type, but char is no record,
// so strings and lists of numbers take the plain branch of escribir and leer.
template <class T>
concept ListaDeRegistros = Registro<typename T::value_type>;

template <class T>
Json escribir(const T& valor) {
  if constexpr (Registro<T>) {
    return std::apply(
        [&](auto... campo) {
          return Json::Object{{campo.clave, escribir(valor.*campo.miembro)}...};
        },
        camposDe(valor));
  } else if constexpr (ListaDeRegistros<T>) {
    Json::Array lista;
    for (const auto& registro : valor) lista.push_back(escribir(registro));
    return lista;
  } else {
    return valor;
  }
}

// Stops at the first value that does not fit and returns false, with valor perhaps half filled;
// desdeJson then drops the whole test.
template <class T>
bool leer(const Json& json, T& valor) {
  if constexpr (Registro<T>) {
    const auto leerCampo = [&](auto campo) {
      const Json& guardado = json[campo.clave];
      // A null value is treated like an absent key: the member keeps what it had and reading goes
      // on.
      return guardado.isNull() || leer(guardado, valor.*campo.miembro);
    };
    return json.isObject() &&
           std::apply([&](auto... campo) { return (leerCampo(campo) && ...); }, camposDe(valor));
  } else if constexpr (ListaDeRegistros<T>) {
    // Elements are appended to what the list already holds; it is not cleared first.
    for (const Json& elemento : json.items())
      if (!leer(elemento, valor.emplace_back())) return false;
    return json.isArray();
  } else {
    return json.read(valor);
  }
}

// Slots count from 0 but keys from 1: slot 0 is stored under "testPersonalizado1v2".
std::string claveDe(int ranura) { return "testPersonalizado" + std::to_string(ranura + 1) + "v2"; }

/// An earlier copy is never overwritten, nor made twice.
void apartar(const std::string& clave, const std::string& texto) {
  for (int numero = 1;; ++numero) {
    const std::string copia = clave + "_ilegible" + std::to_string(numero);
    // The text itself is the fallback, so a free key and a key that already holds this same text
    // both pass. If number 1 holds a different text, the loop moves on to number 2.
    if (platform::store().get(copia, texto) != texto) continue;
    platform::store().set(copia, texto);
    return platform::log(clave + " holds no usable test; its text is kept under " + copia);
  }
}

}  // namespace

std::string almacen::aJson(const PERSONALIZADO_DATA& test) { return escribir(test).text(); }

std::optional<PERSONALIZADO_DATA> almacen::desdeJson(std::string_view texto) {
  const auto json = Json::parse(texto);
  PERSONALIZADO_DATA test;
  if (!json || !leer(*json, test)) return std::nullopt;
  return test;
}

PERSONALIZADO_DATA almacen::cargar(int ranura) {
  if (const auto texto = platform::store().find<std::string>(claveDe(ranura))) {
    // Text that parses is not enough: the test must also pass esUtilizable, or it is set aside
    // like broken text.
    if (auto test = desdeJson(*texto); test && test->esUtilizable()) return std::move(*test);
    apartar(claveDe(ranura), *texto);
  }
  // The default makes the same trip through JSON as a stored test, so both reach the caller by one
  // path.
  return desdeJson(aJson(PersonalizadoDefault())).value();
}

// Once the slot's key exists every save is written, even one that puts the default back.
void almacen::guardar(int ranura, const PERSONALIZADO_DATA& test) {
  const std::string texto = aJson(test);
  // Another copy of the app may have filled a slot that is still untouched here.
  if (!platform::store().values().contains(claveDe(ranura)) && texto == aJson(PersonalizadoDefault())) return;
  platform::store().set(claveDe(ranura), texto);
}
