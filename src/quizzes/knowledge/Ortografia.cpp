/*
 * Builds a spelling quiz from sentences with a blank and words that look or sound alike. Each
 * sentence of the bank goes through frase, which marks the first word as the right one and
 * composes an explanation from the dictionary in significado. Llenar stores the bank, counts it
 * and sets the score bands, whose limits are written by hand and must agree with the number of
 * sentences. Every word offered as an option needs a dictionary entry, or building the quiz
 * throws.
 */
#include <map>

#include "platform/lists.h"
#include "platform/unicode.h"
#include "quizzes/knowledge/concurso.h"
#include "quizzes/knowledge/knowledge.h"

using namespace std::chrono_literals;

namespace {

// Returns a reference into a constant static map, so it stays valid after the call and nothing is
// copied. The map is built once, on the first call, and later calls only look words up.
const std::string& significado(const std::string& palabra) {
  // Keys are in lower case, since the lookup lowers the word first, and they keep their accents:
  // «callo» and «calló», or «cayo» and «cayó», are separate entries. Misspelled options such as
  // «serca» or «móbil» need an entry too, because frase defines the wrong words as well as the
  // right one. Each meaning closes with its own full stop and stays on one line, as frase puts one
  // word on each line. Repeating a key would silently keep just one of the meanings.
  static const std::map<std::string, std::string> diccionario = {
      {"a ver", "la preposición «a» y el verbo ver; a menudo equivale a «veamos». «A ver qué pasa»."},
      {"ablando", "del verbo ablandar, poner blando. «Ablando la cera con calor»."},
      {"ahí", "en ese lugar. «Déjalo ahí»."},
      {"allá", "en aquel lugar. «Allá, a lo lejos»."},
      {"arte", "creación de obras bellas; también, maña. «El arte de cocinar»."},
      {"as", "el uno de la baraja; también, quien destaca en algo. «Un as del volante»."},
      {"asar", "cocinar al fuego o al horno. «Asar castañas»."},
      {"ay", "exclamación de dolor, de pena o de susto. «¡Ay, qué frío!»."},
      {"aya", "mujer encargada de cuidar y educar a los niños de una casa."},
      {"ayga", "no está en el diccionario, ni se le espera."},
      {"azar", "casualidad, suerte. «Juegos de azar»."},
      {"baca", "soporte para llevar bultos en el techo de un vehículo."},
      {"bacante", "mujer que participaba en las fiestas de Baco, el dios del vino."},
      {"balla", "no está en el diccionario."},
      {"basto", "tosco, sin pulir. «Un paño basto»."},
      {"bastos", "uno de los cuatro palos de la baraja española."},
      {"baya", "fruto carnoso con semillas, como la uva o el arándano."},
      {"botar", "hacer saltar una pelota; también, tirar algo o echar un barco al agua."},
      {"callo", "dureza de la piel; también, del verbo callar. «Yo me callo»."},
      {"calló", "pasado del verbo callar. «El público calló»."},
      {"cayo", "isla pequeña, llana y arenosa, como las del Caribe."},
      {"cayó", "pasado del verbo caer. «Cayó un chaparrón»."},
      {"cerca", "a poca distancia; también, valla que rodea un terreno."},
      {"echo", "del verbo echar. «Echo una carta al buzón»."},
      {"errar", "equivocarse; también, andar sin rumbo. «Errar el tiro»."},
      {"escoger", "elegir. Lleva J solo ante A y O: escojo, escoja."},
      {"escojer", "no está en el diccionario."},
      {"haber", "el verbo auxiliar, que también indica existencia. «Va a haber fiesta»."},
      {"hablando", "gerundio del verbo hablar. «Hablando se entiende la gente»."},
      {"halla", "del verbo hallar, encontrar. «Quien busca, halla»."},
      {"hallá", "solo vale como mandato con «vos», del verbo hallar; nunca indica lugar."},
      {"harte", "del verbo hartar, cansar o saciar. «Que coma hasta que se harte»."},
      {"has", "del verbo haber; acompaña a un participio. «Has ganado»."},
      {"hay", "del verbo haber; dice que algo existe. «Hay sopa»."},
      {"haya", "del verbo haber («ojalá haya pan»); también, un árbol de corteza gris y lisa."},
      {"hayga", "no está en el diccionario."},
      {"hayá", "no está en el diccionario."},
      {"haz", "mandato del verbo hacer; también, manojo. «Un haz de leña»."},
      {"hecho", "participio del verbo hacer; también, suceso. «Dicho y hecho»."},
      {"herrar", "poner herraduras a una caballería."},
      {"hierba", "planta pequeña de tallo tierno. «Mala hierba nunca muere»."},
      {"hierva", "del verbo hervir. «Que no hierva la leche»."},
      {"hola", "el saludo de todos los días."},
      {"hora", "sesenta minutos; también, el momento de algo. «Hora de cenar»."},
      {"móbil", "no está en el diccionario."},
      {"móvil", "que se mueve; también, el teléfono que llevas encima."},
      {"ola", "onda que se forma en la superficie del agua."},
      {"ora", "del verbo orar, rezar. «Ora en silencio»."},
      {"rallar", "desmenuzar con el rallador. «Rallar pan»."},
      {"rayar", "hacer rayas. «Rayar un cuaderno»."},
      {"serca", "no está en el diccionario."},
      {"sumo", "lucha japonesa; también, muy grande o supremo; y del verbo sumar."},
      {"tos", "expulsión brusca y ruidosa del aire de los pulmones."},
      {"toz", "así no se escribe: «tos», «toser» y toda su familia van con S."},
      {"tubo", "pieza hueca y alargada. «Un tubo de ensayo»."},
      {"tuvo", "pasado del verbo tener. «Tuvo una idea»."},
      {"vaca", "la hembra del toro."},
      {"vacante", "puesto que está sin ocupar."},
      {"valla", "cercado; también, obstáculo de una carrera o cartel publicitario."},
      {"vasto", "muy extenso. «Un vasto imperio»."},
      {"vastos", "plural de vasto, muy extenso. «Vastos campos»."},
      {"vaya", "del verbo ir; también, exclamación. «¡Vaya sorpresa!»."},
      {"ves", "del verbo ver. «¿Lo ves?»."},
      {"vez", "ocasión, turno. «Érase una vez»."},
      {"votar", "dar el voto. «Votar a favor»."},
      {"zumo", "jugo de una fruta o de una verdura."},
  };
  // Lowering lets «Cerca» and «cerca» share an entry, since the bank writes options both ways. A
  // word without an entry makes at() throw std::out_of_range; that happens while the bank is being
  // built, so one forgotten word stops the whole quiz from filling, not just its own question.
  return diccionario.at(utf8::lower(palabra));
}

/// The first of `palabras` fills the blank. The explanation defines them all and may end with `nota`.
QuestionTest frase(const std::string& texto, std::vector<Respuesta> palabras, const std::string& nota = "") {
  // The list arrives by value, so marking it doesn't touch the caller's copy. It must hold at
  // least one word: front() on an empty vector is undefined behaviour.
  palabras.front().acierta = true;
  // The solved sentence opens the explanation, with the answer in capitals so that it stands out:
  // the first entry of the bank gives «Los bandidos se fueron por ALLÁ!». The search is for
  // exactly eight underscores; a blank with fewer would stay unfilled in the explanation. An empty
  // line and a rule of 30 dashes set the sentence apart from the definitions.
  Textos lineas = {replaceAll(texto, "________", utf8::upper(palabras.front().texto)), "",
                   std::string(30, '-')};
  // Definitions follow the order of the bank, right word first, whatever order the options are
  // shown in. The inner parentheses build a std::string before texto is added, so the sum also
  // works if texto is a plain character pointer.
  for (const Respuesta& palabra : palabras)
    lineas.push_back(palabra.texto + (": " + significado(palabra.texto)));
  // An empty note adds no line at all, so no bare «Nota: » is left at the end. The notes start in
  // lower case or with a sign because they continue this label.
  if (!nota.empty()) lineas.push_back("Nota: " + nota);
  // The question keeps its blank; only the explanation has the filled sentence. With two words and
  // no note the explanation has 5 lines: sentence, empty line, dashes and two definitions. With
  // four words and a note it has 3 + 4 + 1 = 8.
  return trivia(15s, EN_LISTA, texto, palabras, join(lineas, "\n"));
}

// The unnamed namespace keeps this function private to its source file, so another quiz can have
// its own banco() with the same signature without a clash at link time.
std::vector<QuestionTest> banco() {
  // To add a sentence, write the blank as eight underscores, put the right word first and give
  // each option a dictionary entry. The sentence must admit only that first word, since several
  // options are real words: «Haya» is right both as a tree and as a verb here, and a wrong option
  // elsewhere. Many pairs appear in both directions, as with «Asar» and «Azar», so the same two
  // options don't give the answer away. There are 58 sentences, a number the score bands in Llenar
  // rely on.
  return {
      frase("Los bandidos se fueron por ________!", {"Allá", "Hayá", "Aya", "Hallá"},
            "y mientras lo pensabas, se escaparon."),
      frase("Vivo tan ________ del trabajo que no tengo excusa para llegar tarde.", {"cerca", "serca"}),
      frase("Merendamos bajo las ramas de una vieja ________, el árbol más alto del bosque.",
            {"Haya", "Allá", "Aya", "Halla"}, "merendar debajo de un aya es de muy mala educación."),
      frase("Por más que busca, mi abuelo no ________ las gafas que lleva puestas.",
            {"Halla", "Allá", "Haya", "Aya"}, "si puedes cambiarla por «encuentra», va con H y con LL."),
      frase("Espero que nadie se ________ comido mi flan.", {"Haya", "Hayga", "Ayga", "Halla"},
            "lo sentimos, del flan ya no queda nada."),
      frase("En esta casa nunca ________ dos calcetines iguales.", {"Hay", "Ahí", "Ay"},
            "ahí hay un hombre que dice «¡ay!». Con esa frase tienes las tres."),
      frase("Deja las llaves ________, encima de la mesa.", {"Ahí", "Hay", "Ay"},
            "mañana las buscarás en cualquier otra parte."),
      frase("¡________, me has pisado el pie!", {"Ay", "Ahí", "Hay"},
            "cuando duele no da tiempo a poner la H."),
      frase("________ si adivinas qué te he traído.", {"A ver", "Haber"},
            "si puedes decir «veamos», son dos palabras."),
      frase("Tendrías que ________ estudiado antes del examen, no después.", {"Haber", "A ver"}),
      frase("Las cabras saltaron la ________ y se comieron el huerto.", {"cerca", "serca"},
            "ni las cabras la escriben con S."),
      frase("Dile a tu hermano que ________ a comprar el pan.", {"vaya", "valla", "baya", "balla"},
            "¡vaya con la yegua baya, que saltó la valla!"),
      frase("El atleta tropezó con la última ________ de la pista.", {"valla", "vaya", "baya", "balla"},
            "para tropezar con una baya hay que tener muy mala suerte."),
      frase("En el museo de ________ moderno me quedé admirando el extintor.", {"Arte", "Harte"}),
      frase("Baja la música antes de que el vecino se ________.", {"Harte", "Arte"},
            "tener paciencia con los vecinos sí que es un arte."),
      frase("No me sabía la respuesta, así que elegí una al ________.", {"Azar", "Asar"},
            "esperamos que no sea tu caso."),
      frase("El domingo vamos a ________ un pollo con patatas.", {"Asar", "Azar"},
            "que quede rico ya depende del azar."),
      frase("Este jarabe sabe tan mal que la ________ se va del susto.", {"Tos", "Toz"}),
      frase("________ la cama antes de salir, por favor.", {"Haz", "As", "Has"},
            "la C de «hacer» se vuelve Z al final de la palabra."),
      frase("El mago llevaba el ________ de corazones escondido en la manga.", {"As", "Haz", "Has"}),
      frase("¿________ visto mi otro zapato?", {"Has", "As", "Haz"}, "pregúntale al perro."),
      frase("No eches la pasta hasta que el agua ________.", {"Hierva", "Hierba"},
            "si la miras, tarda el doble."),
      frase("Las ovejas dejaron el prado sin una brizna de ________.", {"Hierba", "Hierva"}),
      frase("Hay que ________ el queso para espolvorearlo sobre los macarrones.", {"Rallar", "Rayar"},
            "un queso a rayas queda bonito, pero no se espolvorea."),
      frase("Cuidado con las llaves, que vas a ________ la pantalla.", {"Rayar", "Rallar"}),
      frase("Yo siempre ________ los garbanzos dejándolos en remojo.", {"Ablando", "Hablando"},
            "hablándoles no se ablandan; ya lo hemos probado."),
      frase("Mi tía lleva dos horas ________ por teléfono.", {"Hablando", "Ablando"},
            "y eso que solo llamaba para saludar."),
      frase("Ese luchador de ________ pesa más que mi moto.", {"Sumo", "Zumo"},
            "la lucha de zumo es mucho más pegajosa."),
      frase("Tómate el ________ de naranja, que se le van las vitaminas.", {"Zumo", "Sumo"},
            "en realidad aguantan horas, pero no discutas con tu madre."),
      frase("Lleva los huevos con ________ cuidado.", {"Sumo", "Zumo"}),
      frase("¿Quién ha dejado abierto el ________ de la pasta de dientes?", {"Tubo", "Tuvo"}),
      frase("Mi gata ________ cinco gatitos anoche.", {"Tuvo", "Tubo"},
            "tuve, estuve y anduve van siempre con V."),
      frase("Una ________ enorme se llevó mi castillo de arena.", {"Ola", "Hola"}, "y ni siquiera saludó."),
      frase("Pasó a mi lado y no me dijo ni ________.", {"Hola", "Ola"}),
      frase("En baloncesto no puedes correr sin ________ la pelota.", {"Botar", "Votar"},
            "la pelota no se presenta a las elecciones."),
      frase("El domingo hay que ________ en las urnas para elegir alcalde.", {"Votar", "Botar"},
            "si luego lo hace mal, ya habrá tiempo de botarlo."),
      frase("No te castigues por equivocarte: ________ es humano.", {"Errar", "Herrar"},
            "herrar también es humano, pero pide yunque."),
      frase("Traigo clavos y herraduras para ________ a la yegua.", {"Herrar", "Errar"},
            "lleva la H de «hierro»."),
      frase("Me quedé sin batería en el ________ y tuve que hablar con mi familia.", {"Móvil", "Móbil"},
            "parecen buena gente."),
      frase("Desde que te mudaste, te ________ de menos.", {"Echo", "Hecho"},
            "lo primero que echa el verbo echar es la H."),
      frase("¿Todavía no has ________ los deberes?", {"Hecho", "Echo"}),
      frase("La llegada a la Luna fue un ________ histórico.", {"Hecho", "Echo"}),
      frase("Yo siempre le ________ demasiada sal a la sopa.", {"Echo", "Hecho"},
            "la sal, con medida; la H, ni una pizca."),
      frase("Esta no es la primera ________!", {"Vez", "Ves"}, "su plural, «veces», delata la Z."),
      frase("¿No ________ que el semáforo está en rojo?", {"Ves", "Vez"}),
      frase("Llevo una ________ y cuarto esperando el autobús.", {"Hora", "Ora"},
            "ahora vendrán tres seguidos."),
      frase("El monje ________ de rodillas en la capilla.", {"Ora", "Hora"}, "ora a toda hora."),
      frase("Los zapatos nuevos me han hecho un ________ en el dedo.", {"Callo", "Cayo"},
            "si te sale un cayo en el dedo, plántale una palmera."),
      frase("La manzana se ________ del árbol de puro madura.", {"Cayó", "Calló"}, "callada ya estaba."),
      frase("Si no tengo nada amable que decir, me ________.", {"Callo", "Cayo"}),
      frase("Hay tantos sabores de helado que no sé cuál ________.", {"Escoger", "Escojer"},
            "proteger, recoger y escoger van con G; el rebelde es tejer."),
      frase("El océano Pacífico es tan ________ que cubre un tercio del planeta.", {"Vasto", "Basto"}),
      frase("Este tejido es tan ________ que raspa como una lija.", {"Basto", "Vasto"}),
      frase("Gané la partida de cartas con el rey de ________.", {"Bastos", "Vastos"},
            "por muy vastos que sean sus dominios."),
      frase("El granjero ordeña a su ________ cada mañana.", {"Vaca", "Baca"},
            "de la otra solo salen maletas."),
      frase("Atamos las maletas a la ________ del coche.", {"Baca", "Vaca"},
            "la vaca se negó a subir al techo."),
      frase("Envié mi currículum porque hay una ________ en la oficina.", {"Vacante", "Bacante"},
            "con una bacante en la oficina no trabajaría nadie."),
      frase("Coronada de hiedra, la ________ danzaba en honor al dios del vino.", {"Bacante", "Vacante"},
            "lleva la B de Baco."),
  };
}

}  // namespace

void Ortografia::Llenar() {
  // The quiz type and the settings below are assigned here one by one, so this function is the
  // place to change them.
  tipo_test = TIPO_TEST::Burrometro;
  testTitle = "Ortografia";
  // The rule told to the player, that the first mistake ends the game, is only text at this point.
  // Nothing in this function enforces it, so the wording has to be kept in step with how the quiz
  // type behaves.
  instructions_test =
      "¿Con B o con V? ¿Con H o sin ella? Pon a prueba tu ortografía jugando: completa cada frase con la "
      "palabra correcta y llega tan lejos como puedas, porque al primer fallo se acaba.";
  urlResultado = paginaDeResultado("ortografia");
  useHighscore = true;
  useExtraAnswers = true;
  ExtraAnswersText = "Mostrar Respuesta";
  // The bank keeps sentences with the same words side by side, such as the three for «Ahí», «Hay»
  // and «Ay». In a fixed order, one explanation would help to solve the next question.
  shuffleQuestions = true;
  // Needed because frase takes the first word as the right one and passes the list on in that
  // order. Without shuffling, the first option would be the answer to every question.
  shuffleOptions = true;
  // A score of 25 falls in the band that starts at 24, the fifth of the eleven.
  puntuacion_promedio_bueno = 25;
  // Must come before the count below, which reads this list.
  questions = banco();
  // Counted rather than written as a number, so it follows the bank when sentences are added or
  // removed. The limits and texts of the score bands don't follow it.
  total_question = count(questions);
  // Each number is the lowest score of its band, which runs up to just before the next one. With
  // 17 right answers the band is the one starting at 12; 57 still belongs to the one starting at
  // 54. The bands are six wide as far as 54, then comes one of four scores, and 58 stands alone
  // for a perfect game. If the bank grows, this last limit must grow with it, or a player with a
  // mistake could be told that all the answers are right.
  range_results = {0, 6, 12, 18, 24, 30, 36, 42, 48, 54, 58};
  // One pair for each limit above, in the same order: eleven limits, eleven pairs. The labels
  // repeat the limits in words, so a change to 12 and 18, for example, also means rewriting «12 a
  // 17 correctas».
  results = escalaDeResultados(
      "TestOrtografia",
      {{
          {"0 a 5 correctas", "¡Vamos, que no es tan difícil!"},
          {"6 a 11 correctas", "Sabemos que puedes hacerlo mejor."},
          {"12 a 17 correctas", "Vas calentando, pero sabemos que puedes dar más."},
          {"18 a 23 correctas", "Sácale punta al lápiz: sabemos que puedes superarlo."},
          {"24 a 29 correctas", "No está mal, pero puedes hacerlo mejor."},
          {"30 a 35 correctas", "Lo haces mejor que muchos, aunque todavía puedes mejorar."},
          {"36 a 41 correctas", "¡Cada vez lo haces mejor!"},
          {"42 a 47 correctas", "Ni mal ni bien, pero vas mejorando."},
          {"48 a 53 correctas", "¡Muy bien! Es una puntuación respetable."},
          {"54 a 57 correctas", "¡Muy bien! Has rozado la puntuación perfecta."},
          {"Todas estan correctas!!", "¡Increíble! Eres lo mejor de lo mejor."},
      }});
}
