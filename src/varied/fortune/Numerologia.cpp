/*
 * Supplies the wording and the nine result texts of the name-number test. NumerologiaManager turns
 * a typed name into a number from 1 to 9, subtracts one and passes that as the score to
 * GetResultFromScore. The ranges and results filled in here therefore have to agree with that
 * subtraction, and a change to one of the three calls for a look at the others. The messages are
 * fetched separately, by key, through frase.
 */
#include "varied/fortune/Numerologia.h"

#include "platform/settings.h"

// Only fills in data; no name is read or added up here. The texts are in Spanish whatever language
// index the test was built with, as nothing in this method looks at it.
void Numerologia::Llenar() {
  tipo_test = TIPO_TEST::Otro;
  testTitle = "Test de Numerología";
  // Neighbouring literals are joined without a separator. A piece that breaks off in the middle of
  // a sentence must therefore keep its trailing space, or two words would run together. The same
  // holds for the long result texts below.
  instructions_test =
      "La numerología es la ciencia que estudia el significado oculto de los números y su relación con "
      "nosotros.\n\n"
      "Descubra cuál número le corresponde según su nombre completo...";
  // The path brings its own leading slash, so the host setting is expected without one at its end.
  urlTest = platform::setting("web_host") + "/test_numerologia.php";
  urlResultado = paginaDeResultado("numerologia");
  puedeReiniciar = true;
  // There are no questions to count, because the score comes from the typed name and not from
  // answers.
  total_question = 0;
  // Ten values leave nine steps of one between them, as many as there are entries in results. The
  // manager's scores run from 0, for number 1, to 8, for number 9, so the last value lies above
  // any score it passes.
  range_results = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // The first two texts are put on screen when the manager is built, as the comment and as the
  // placeholder of the name field. The other two are warnings: one names a character that has no
  // value, the other is for a name whose sum is 0, such as "007". The marker *letra* is replaced
  // by the character as typed, so a rewording must keep it exactly, asterisks included, or the
  // player would not see which character to change.
  dic_frases_extras = {
      {TABLA_CORRESPONDENCIA, "Ingrese su nombre arriba (solo letras) y nosotros haremos el calculo"},
      {INGRESE_NOMBRE, "Pulse aquí para ingresar su nombre"},
      {CARACTER_SIN_VALOR, "«*letra*» no tiene valor en numerología. Cambie o borre ese carácter."},
      {NOMBRE_SIN_LETRAS, "El nombre debe tener letras: las cifras y los espacios no cuentan."},
  };
  // The order matters: the entry at position n - 1 describes number n, to match the score the
  // manager passes. "Sol" adds up to 1 + 6 + 3 = 10, which reduces to 1, giving score 0 and the
  // first entry. "Luz" adds up to 3 + 3 + 8 = 14, which reduces to 5, giving score 4 and the
  // fifth. There is no entry for 0, because the manager shows a warning in that case and never
  // asks for a result. The title given here is replaced on the result page by the word for number
  // and the digit.
  results = {
      {"1",
       "El número uno se identifica con los líderes. Representa a personas con gran fuerza y ambición, con "
       "gran habilidad para ocupar puestos de mandos. Son entusiastas, creativ@s, originales y accionan para "
       "que sus ideas sean productivas. Sus dotes de mando, capacidad de organización y cualidades "
       "directivas hacen que se encuentren entre los ejecutivos de cualquier empresa, al frente de grupos "
       "númerosos o manejando empresas familiares.\n"
       "No se destacan en un campo en especial, tienen dotes para desarrollar su potencial en todos los "
       "ámbitos. Creen en si mismos, son ambiciosos y viven intensamente.\n"
       "Se centra en la búsqueda de la perfección, pero teniendo claro lo que se considera correcto e "
       "incorrecto; usan su rapidez mental para encasillar los acontecimientos con rapidez y solo la "
       "experiencia les enseña que en la vida todos los sucesos son correctos.",
       "1"},
      {"2",
       "Son aquellos que resultan: El amigo estupendo, El empleado ideal o La pareja perfecta. Son personas "
       "que demuestran gran interés y consideración por los demás; eso los hace muy buenos amigos. Su arma "
       "esencial es la cooperación; por eso son catalogados como los empleados ideales; son grandes "
       "organizadores y saben cumplir a la perfección las pautas trazadas por otras personas. Su poder de "
       "concentración y cooperación son premiadas con buenas remuneraciones y si tiene que asumir el mando "
       "momentáneo de la empresa puede hacerlo con espontaneidad, responsabilidad y cierta facilidad.\n"
       "No toleran la falta de armonía y las situaciones agresivas le alteran irremediablemente, buscará "
       "subsanar la situación y encontrar la calma para poder desarrollar su potencial.\n"
       "Se centra en la búsqueda de la paz; siempre que encuentre un pacificador será un número dos; tiene "
       "que aprender a tomarse la vida con menos seriedad; cultivar el sentido del humor para relajarse.",
       "2"},
      {"3",
       "Son aquellos que resuelven sus problemas a través de la palabra, la expresión de si mismo es la "
       "verdadera felicidad, pues la vida y las interacciones están inspiradas por su ser interior. Son "
       "mentalmente autónomos y están libres de las construcciones mentales que los definen, su personalidad "
       "sociable los lleva a desarrollar actividades artísticas, como dedicarse a la música, teatro o "
       "danza.\n"
       "La amistad es muy importante para los número tres, se sumerge en la vida social, pero su "
       "introspección y fuerte imagen exterior impide que los demás les acepten como son.\n"
       "Se centra en la búsqueda de la expresión verbal, la capacidad para ver la belleza y el encanto en "
       "todas las cosas.",
       "3"},
      {"4",
       "Son aquellos que construyen, crean en todos los ámbitos de la vida, en lo profesional, en la vida "
       "familiar y las relaciones social. Respetan el orden y las leyes establecidas; sus lemas son la "
       "sinceridad y la verdad; y jugar limpio los representa. Muy valorados, tanto en sus trabajos o entre "
       "sus amigos; pues siempre están dispuestos a dar un consejo certero y sincero.\n"
       "Son los viajeros constantes llevados por un impulso aventurero, en busca de fuertes emociones. Si "
       "Usted esta inmerso en la energía del número 4 y todavía no ha viajado, es que no se ha conectado con "
       "su genuina naturaleza. Con un sólido criterio de realidad, los desafíos y problemas por resolver los "
       "motivan a usar todo su potencial para alcanzar las metas deseadas. Se destacan en las actividades "
       "comerciales, en ventas, relaciones públicas y todas las actividades que no necesiten concentración.",
       "4"},
      {"5",
       "Son aquellos que simbolizan la libertad; se siente suelto, libre para experimentar y curiosear "
       "libremente. Sus cualidades más destacadas son su capacidad receptiva para disfrutar de la belleza, "
       "apreciar el arte y su talento perceptivo.\n"
       "Su espíritu inquieto lo llevara a viajar en busca de nuevas experiencias, que serán las semillas "
       "para crear nuevas ideas, conocimientos y conceptos de avanzada. Todo lo que cree estará fuera de lo "
       "común. Pasa página con facilidad, pues siempre hay algo nuevo en que pensar, hay que ir ligero de "
       "equipaje para recibir los nuevos desafíos.\n"
       "Su pensamiento es analítico y trata de encontrar las razones del por qué de las cosas. Necesita "
       "tener pocas ataduras para poder desarrollarse con plenitud.",
       "5"},
      {"6",
       "Son aquellos que simbolizan el idealismo, la responsabilidad, la justicia y la verdad; su instinto "
       "maternal/ paternal les guía como jefes de familia que cuidan de los suyos, característica que "
       "desarrollan plenamente como jefes en su trabajo o con responsabilidades dentro de su comunidad. Su "
       "vida se centra el hogar y su familia; poseen principios conservadores y profundas convicciones.\n"
       "La influencia del número 6 se encuentra en el servicio humanitario; por eso los encontraremos "
       "desarrollando actividades de asesoramiento, apoyo o servicio al prójimo. Su simpatía, generosidad, "
       "sabiduría y comprensión son los fundamentos de su vida y definen como la interpretan. Las buenas "
       "obras forman parte de lo cotidiano y disfrutan con las artes, la música o un bello paisaje.\n"
       "Son excelentes mediadores de conflictos, sobre todo en el terreno de los afectos más cercanos, "
       "familia o amigos; sus buenos consejos, sus inteligentes conclusiones, iluminan y persuaden para una "
       "conciliación.",
       "6"},
      {"7",
       "Son aquellos que tienen el don para la investigación, la observación y el análisis agudo; poseen "
       "rapidez mental para analizar las situaciones, exigiéndose la perfección hasta el máximo de su "
       "rendimiento. Su fuerza se refleja en su capacidad para captar conocimientos, representan a los "
       "investigadores, estudiantes o científicos que no aceptan nada como válido, hasta que han desmenuzado "
       "el tema en su totalidad y llegado a sus propias conclusiones.\n"
       "Su alma es pacífica y cariñosa, muy intuitiv@ reconoce de inmediato aquel que no es sincero; no "
       "tiene muchos amigos, pero los que tiene son para toda la vida. Poco sociable, su reserva es "
       "interpretada como un distanciamiento, pero en realidad esconden una sensación de inseguridad. El 7 "
       "es un número espiritual, conectado con lo místico, se aferra a la intuición y a su experiencia como "
       "guía espiritual, no le gustan los consejos, confía más en su voz interior. De pocas palabras, se "
       "guarda su pensamiento y opiniones.",
       "7"},
      {"8",
       "Son aquellos que tienen la ambición para lograr objetivos, sus dotes organizativas, su tenacidad e "
       "independencia son las apropiadas para conducir, dirigir y gobernar planes de largo alcance hasta su "
       "éxito.\n"
       "Representan a los ejecutivos con capacidad para impulsar a que su gente use su máximo potencial en "
       "su propio beneficio. Su entusiasmo es contagioso y provoca la inspiración para que le sigan. "
       "Prácticos y constantes en sus objetivos, nunca dejan pasar las oportunidades que la vida les ofrece "
       "para superarse. Buscan ser reconocidos por su labor y sus logros, se desempeñan estupendamente en la "
       "competencia del mundo de los negocios o en el ámbito político. En sus relaciones se muestran "
       "abiertos, honestos y firmes; pero sus ocupaciones y preocupaciones los mantienen alejado de ellas; "
       "deben buscar el amor para mitigar y suavizar su carácter y el afecto y cariño abrirán más su "
       "corazón.",
       "8"},
      {"9",
       "Son aquellos que tienen grandes cualidades para lo místico, las ciencias ocultas o el ocultismo; "
       "poseen una sensibilidad muy fina que les permite percibir los estados de ánimos de los otros; gozan "
       "con la música, los colores y las cosas bellas.\n"
       "Tienen muy desarrollada la generosidad y la compasión, son personas que inspiran confianza y se "
       "sienten responsable por las personas menos afortunadas que ellos. Su generosidad los lleva a poner "
       "sus bienes en proyectos que tengan que ver con el bien común o en obras de carácter humanitario.\n"
       "Su carácter simpático, amistoso y agradable atrae a los demás, entablando amistad casi de inmediato. "
       "En sus relaciones prevalece su comportamiento amable y su franqueza.\n"
       "Encontramos números nueves ocupados en trabajos relacionados con la justicia, como guías "
       "espirituales, maestros o educadores.",
       "9"},
  };
}
