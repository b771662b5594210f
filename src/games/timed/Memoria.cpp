/*
 * Runs a memory game in which the player says whether a word is new or has come up before.
 * MazoDePalabras moves words from the available list to the seen list, with the word in hand
 * between the two, and MemoriaManager shows that word and asks about it. The game ends through
 * MostrarResultados, which is also where a deck with no new word to give leads.
 */
#include "games/timed/Memoria.h"

#include "platform/display.h"
#include "platform/lists.h"
#include "platform/random.h"
#include "platform/unicode.h"

void Memoria::Llenar() {
  tipo_test = TIPO_TEST::Mental;
  testTitle = "Test de Memoria";
  instructions_test =
      "Ponga a prueba su memoria!\n\nDeslice el dedo hacia la derecha\nsi la palabra es NUEVA\n"
      "Deslice hacia la izquierda\n si la palabra es REPETIDA";
  urlResultado = paginaDeResultado("memoria");
  useTime = true;
  useHighscore = true;
  useExtraAnswers = true;
  ExtraAnswersText = "Palabras Usadas";
  puntuacion_promedio_bueno = 27;
  range_results = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // The words form one comma-separated string that the manager splits. Adjacent literals are
  // joined as they stand, so the comma closing each row is needed: without it "fuego" and "tierra"
  // would become one word.
  dic_frases_extras = {
      {PALABRAS_VISTAS, "Palabras Usadas"},
      {ARRAY_PALABRAS,
       "amor, pelota, naranja, manzana, banana, auto, avión, moto, agua, fuego,"
       "tierra, viento, luna, robot, zombi, hola, sonrisa, juguete, lluvia, caballo,"
       "perro, gato, ratón, mono, espacio, zapato, tablet, internet, fruta, lápiz,"
       "borrador, color, amarillo, azul, rojo, verde, morado, sol, barco, canción,"
       "cuadrado, círculo, triángulo, abeja, elefante, girasol, rosa, estrella, mamá, papá,"
       "música, trompeta, violín, guitarra, piano, sombra, luz, río, mar, pulpo,"
       "corazón, manos, pies, lazo, papel, diamante, espejo, llave, puerta, ventana,"
       "casa, aire, acuario, sagitario, león, lunes, martes, cocina, jueves, viernes,"
       "enero, febrero, marzo, abril, mayo, junio, cohete, navidad, sombrero, bigote,"
       "tren, cupido, memoria, camisa, falda, pantalón, teclado, pantalla, burro, ojos"},
  };
}

bool MazoDePalabras::Sacar() {
  // A new word is filed only now, after its turn; filed when dealt, it would count as repeated
  // while still being asked. A repeated one is already in the list and is not added twice.
  if (!actualWord.empty() && !repetida()) lista_palabras_repetidas.push_back(actualWord);
  // The first deal skips this, as nothing has been seen. Later about half the deals come from
  // here, and the word just answered may come straight back.
  if (!lista_palabras_repetidas.empty() && platform::randomFloat(0, 1) <= 0.5F) {
    actualWord = platform::randomItem(lista_palabras_repetidas);
    return true;
  }
  // A new word is due here. If none is left the deal fails even though seen words remain, and
  // `actualWord` keeps the last one, already filed above.
  if (lista_palabras_disponibles.empty()) return false;
  actualWord = platform::randomItem(lista_palabras_disponibles);
  // Erasing by value removes any equal copies too, so a word listed twice cannot be dealt as new
  // again.
  std::erase(lista_palabras_disponibles, actualWord);
  return true;
}

bool MazoDePalabras::repetida() const { return contains(lista_palabras_repetidas, actualWord); }

std::string MazoDePalabras::usadas() const {
  std::string lineas;
  for (const std::string& vista : lista_palabras_repetidas) lineas += vista + "\n";
  // A new word in hand is not in the list yet and has to be added; a repeated one is there
  // already.
  return repetida() ? lineas : lineas + actualWord;
}

MemoriaManager::MemoriaManager(const ui::Node& layout)
    : JuegoContrarreloj(layout), mazo(split(frase(Memoria::ARRAY_PALABRAS), ",")) {
  layout.get<ui::Text>("txt_desc_nueva").setText(Glosario::NEW());
  layout.get<ui::Text>("txt_desc_repetida").setText(Glosario::REPEAT());
  EscucharGestos();
  EscucharFlechas();
  RefrescarArreglo();
}

void MemoriaManager::RefrescarArreglo() {
  // Without a word no question is asked, so the game goes straight to its results.
  if (!mazo.Sacar()) return MostrarResultados();
  txt_word.setText(utf8::upper(mazo.palabra()));
  Preguntar(SacarRespuesta(), TIME_DEFAULT);
}

void MemoriaManager::TweenMovimientoTecla() {
  const ui::Node tecla = txt_word.parent();
  // On a canvas 800 wide, a tile of 200 moves 400 + 150 = 550. If it started centred, its trailing
  // edge ends 50 past the border.
  const float recorrido = platform::canvasSize().x / 2 + 0.75F * tecla.size().x;
  Despedir(tecla, {respuesta == ES_NUEVA ? recorrido : -recorrido, 0});
}

void MemoriaManager::MostrarResultados() {
  manager.extraResultComment = utf8::upper(frase(Memoria::PALABRAS_VISTAS) + ":\n" + mazo.usadas());
  // With NINGUNA this falls to the "repeat" text, so the line that replaces it has to come
  // afterwards.
  TerminarDiciendo(respuesta == ES_NUEVA ? Glosario::NEW() : Glosario::REPEAT(), Salida::Deslizada);
  // With no word waiting for an answer, it is the words that have run out.
  if (respuesta == NINGUNA) EscribirResultado("", Glosario::LO_LOGRASTE());
}
