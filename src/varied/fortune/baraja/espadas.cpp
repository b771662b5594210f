/*
 * Supplies the fixed text for the fourteen Espadas cards as one compile-time table, with no
 * functions and no mutable state. Each entry pairs a card's number and name with a general
 * meaning, then gives upright (derecho) and reversed (inverso) versions of the general reading,
 * the keywords and four themed readings: salud, afectivo, material and espiritual. A reader picks
 * a card by position and then a field by orientation and theme. Being constexpr, the table is
 * built before any run-time code, so it does not depend on the initialisation order of other
 * globals.
 */
#include "varied/fortune/baraja/baraja.h"

// Entries run in card order, so index is numero_baraja minus 1: the Sota, 11, sits at index 10.
// Keep both in step when moving entries. A fifteenth entry would not compile, but a missing one
// would leave a value-initialised card at the end. Designated initialisers must follow the member
// order of CartaTarot, and a skipped field silently takes its default. Adjacent literals are
// joined with nothing between them, so each piece that continues ends in a space. Only
// significado_rider closes with a full stop; the themed readings also start in lower case, so new
// text should match.
constexpr std::array<CartaTarot, 14> baraja::ESPADAS = {{
    {
        .numero_baraja = 1,
        .nombre_baraja = "As de Espadas",
        .significado_rider =
            "Claridad mental. Verdad. Idea decisiva. Triunfo de la razón. Corte limpio. Determinación. "
            "Palabra justa dicha en el momento preciso.",
        .general_derecho =
            "Una espada se alza entre las nubes y atraviesa una corona. El As de Espadas es el instante en "
            "que por fin se entiende todo. Da fuerza para decidir, decir la verdad y cortar de un tajo lo "
            "que llevaba tiempo enredado",
        .general_inverso =
            "Con la punta hacia abajo, la espada hiere o no acierta. Hay confusión, datos falsos y palabras "
            "más duras de lo necesario. Es mal momento para imponer una idea que aún no está bien pensada",
        .claves_derecho = "lucidez, verdad, victoria, resolución, inteligencia",
        .claves_inverso = "confusión, crueldad, error de juicio, ofuscación",
        .salud_derecho =
            "amaneces con la cabeza tan despejada como una mañana de viento. Se aclara una duda que te "
            "rondaba y con ella se va media fatiga",
        .afectivo_derecho =
            "una conversación sin rodeos va a despejar el panorama. Te atraerá alguien por su inteligencia, "
            "y sabrás enseguida a qué atenerte",
        .material_derecho =
            "das con la idea que resuelve el problema de un solo golpe. Los exámenes, los debates y las "
            "firmas te encontrarán con la mente afilada. Di lo que quieres en una sola frase, sin disculpas "
            "ni adornos, y verás qué pronto te lo conceden",
        .espiritual_derecho =
            "una verdad sencilla va a abrirse paso entre todas tus excusas. Después de verla ya no podrás "
            "hacer como que no, y será un alivio",
        .salud_inverso =
            "tienes tantas pestañas abiertas en la cabeza que ninguna termina de cargar. Esa niebla es puro "
            "exceso de pensamiento",
        .afectivo_inverso =
            "la sinceridad sin cariño corta más de lo que aclara. Puedes ganar la discusión y perder la "
            "noche, así que elige bien",
        .material_inverso =
            "estás razonando sobre un dato equivocado. Vuelve a leer el enunciado o el contrato antes de "
            "defender tu postura a capa y espada. Un proyecto que no sabes explicar en un minuto todavía no "
            "está listo para salir de la funda",
        .espiritual_inverso =
            "usas la inteligencia para justificarte en vez de para conocerte. Tener argumentos no es lo "
            "mismo que tener paz",
    },
    {
        .numero_baraja = 2,
        .nombre_baraja = "Dos de Espadas",
        .significado_rider =
            "Indecisión. Tregua. Empate. Ojos vendados. Equilibrio tenso. Sentimientos a raya. Elección que "
            "se aplaza para conservar la calma.",
        .general_derecho =
            "Una mujer con los ojos vendados sostiene dos espadas cruzadas, de espaldas al mar. Mientras no "
            "se mueva, nada se rompe, pero tampoco nada se resuelve. El Dos de Espadas concede una tregua y "
            "avisa de que los brazos acabarán cansándose",
        .general_inverso =
            "Invertido, la venda se cae y el empate se rompe. Sale a la luz lo que no se quería ver y hay "
            "que decidir con prisas. El exceso de opiniones y de información aumenta el desconcierto",
        .claves_derecho = "dilema, tregua, neutralidad, bloqueo, cautela",
        .claves_inverso = "desempate, agobio, revelación, decisión forzada",
        .salud_derecho =
            "te mantienes en equilibrio, pero a costa de no aflojar ni un músculo. Hay una decisión "
            "pendiente que se te ha instalado en los hombros",
        .afectivo_derecho =
            "tienes el corazón con guardia en la puerta. Hay paz porque nadie toca el tema, y tarde o "
            "temprano habrá que tocarlo",
        .material_derecho =
            "dos opciones pesan lo mismo y las negociaciones están en tablas. Busca el dato que has evitado "
            "mirar, porque es el que desempata. Si dos compañeros te piden que tomes partido, la "
            "neutralidad te servirá solo durante unos días",
        .espiritual_derecho =
            "cuando la razón no alcanza para elegir, hay que preguntarle a otra parte de ti. Lanza una "
            "moneda y fíjate en qué cara deseas que salga",
        .salud_inverso =
            "tanto consultar y comparar te tiene la cabeza como un bombo. Los nervios bajarán en cuanto "
            "elijas, sea lo que sea",
        .afectivo_inverso =
            "se acabó el hacer como si nada. Los sentimientos contenidos salen todos juntos, y convendrá no "
            "quedar en medio de peleas ajenas",
        .material_inverso =
            "el plazo se termina y, si no decides tú, decidirán las circunstancias. Una opción imperfecta "
            "te servirá más que ninguna. Alguien te ha contado solo la mitad que le convenía, así que lee "
            "tú los papeles antes de firmar",
        .espiritual_inverso =
            "la luz molesta cuando se ha llevado mucho tiempo una venda. Parpadea cuanto necesites, pero no "
            "vuelvas a ponértela",
    },
    {
        .numero_baraja = 3,
        .nombre_baraja = "Tres de Espadas",
        .significado_rider =
            "Dolor del corazón. Verdad que hiere. Separación. Desengaño. Palabras que se clavan. Lágrimas "
            "necesarias. Tormenta que limpia.",
        .general_derecho =
            "Tres espadas atraviesan un corazón bajo la lluvia, y la imagen no necesita explicación. Algo "
            "duele porque importaba. El Tres de Espadas no endulza la noticia, pero asegura que saber la "
            "verdad es el principio del consuelo",
        .general_inverso =
            "Al revés, las espadas van saliendo una a una. La pena remite y se hace posible perdonar, salvo "
            "que uno se empeñe en hurgar en la herida. Queda una tristeza mansa que ya permite vivir",
        .claves_derecho = "pena, ruptura, desilusión, ausencia, llanto",
        .claves_inverso = "cicatriz, perdón, consuelo, rencor que se apaga",
        .salud_derecho =
            "un disgusto te tiene el ánimo pasado por agua. Son días de canciones tristes y de amigos con "
            "paciencia, y ambas cosas ayudan",
        .afectivo_derecho =
            "puede que oigas algo que preferirías no saber. Dolerá, no vamos a negarlo, pero un corazón "
            "roto a tiempo se ahorra años de engaño",
        .material_derecho =
            "una negativa o una crítica te va a llegar más hondo de lo debido. Han rechazado un trabajo "
            "tuyo, no a ti, y habrá otras convocatorias. Puede que un equipo se separe o que un socio tome "
            "otro rumbo, y lo sensato será repartir sin rencores",
        .espiritual_derecho =
            "la tristeza viene a enseñarte cuánto eres capaz de querer. Déjala llover sin abrir el "
            "paraguas, que ninguna nube dura siempre",
        .salud_inverso =
            "el nudo se va deshaciendo y vuelves a suspirar de alivio en vez de pena. Lo peor del chaparrón "
            "ya cayó",
        .afectivo_inverso =
            "la herida está cerrando, siempre que dejes de mirar sus fotos. Una disculpa, dada o recibida, "
            "sacará la última espina",
        .material_inverso =
            "el mal trago va quedando atrás y se suaviza un conflicto con compañeros. Ya puedes volver a "
            "presentarte donde una vez te dijeron que no. Aquella pérdida deja de escocer en las cuentas y "
            "se convierte en una anécdota bastante instructiva",
        .espiritual_inverso =
            "has contado tantas veces aquel dolor que se ha vuelto tu tarjeta de visita. Eres mucho más que "
            "lo que te hicieron",
    },
    {
        .numero_baraja = 4,
        .nombre_baraja = "Cuatro de Espadas",
        .significado_rider =
            "Reposo. Retiro. Tregua tras la batalla. Silencio. Recuperación de fuerzas. Meditación. Pausa "
            "necesaria antes de continuar.",
        .general_derecho =
            "Un caballero descansa en una capilla, con las armas colgadas en la pared. La lucha no ha "
            "terminado, pero hoy no toca luchar. El Cuatro de Espadas manda parar, guardar silencio y dejar "
            "que la mente se reponga",
        .general_inverso =
            "Invertido, el descanso se acaba o no se consigue. Puede ser la hora de volver a la actividad "
            "con prudencia, o el aviso de que se está tirando de unas reservas que ya no existen",
        .claves_derecho = "descanso, quietud, recogimiento, paréntesis",
        .claves_inverso = "inquietud, agotamiento, regreso, desvelo",
        .salud_derecho =
            "la almohada va a ser tu mejor amiga. Se acerca un paréntesis de calma del que saldrás con las "
            "pilas como nuevas",
        .afectivo_derecho =
            "el corazón pide unos días de vacaciones. Un poco de silencio no significa desamor, y después "
            "se hablarán con mucha más dulzura",
        .material_derecho =
            "el asunto queda en pausa y no ganas nada con insistir. Cierra los libros por hoy, que la "
            "solución suele llegar cuando no se la persigue. Deja también el dinero quieto donde está, pues "
            "ninguna oferta de estos días es tan urgente como dice",
        .espiritual_derecho =
            "necesitas un rincón donde nadie te pida nada. En ese silencio se ordenará solo lo que llevas "
            "semanas intentando ordenar",
        .salud_inverso =
            "te acuestas y la cabeza sigue de pie. Tienes más sueño atrasado que correos sin leer, que ya "
            "es decir",
        .afectivo_inverso =
            "termina una temporada de retiro sentimental y vuelves a dejarte ver. Ve sin prisa, como quien "
            "sale al sol después de una siesta",
        .material_inverso =
            "lo que estaba detenido se pone de nuevo en marcha. Reincorpórate poco a poco y no quieras "
            "recuperar un mes en una tarde. Si nunca llegaste a parar, los despistes empezarán a hacerlo "
            "por ti en el momento menos oportuno",
        .espiritual_inverso =
            "te sientes culpable cada vez que no haces nada. Hasta la música necesita silencios para no ser "
            "ruido",
    },
    {
        .numero_baraja = 5,
        .nombre_baraja = "Cinco de Espadas",
        .significado_rider =
            "Victoria amarga. Discusión. Orgullo. Juego sucio. Humillación. Conflicto en el que todos "
            "pierden algo. Conveniencia de retirarse a tiempo.",
        .general_derecho =
            "Un hombre recoge las espadas con sonrisa burlona mientras sus rivales se alejan cabizbajos. Ha "
            "ganado, y se ha quedado solo. El Cinco de Espadas pregunta si esta pelea vale lo que va a "
            "costar, sea cual sea el bando que te toque",
        .general_inverso =
            "Al revés, llega la resaca de la disputa. Hay remordimiento y ocasión de hacer las paces, "
            "aunque también el riesgo de buscar revancha. Alguien tiene que ser el primero en dejar el arma "
            "en el suelo",
        .claves_derecho = "conflicto, derrota, egoísmo, rivalidad, burla",
        .claves_inverso = "remordimiento, armisticio, revancha, lección",
        .salud_derecho =
            "las discusiones te dejan peor cuerpo que una noche en vela. Cada pelea que esquives esta "
            "semana será energía que te ahorras",
        .afectivo_derecho =
            "alguien quiere tener la última palabra a cualquier precio. En el amor, cuando uno gana la "
            "discusión, duermen mal los dos",
        .material_derecho =
            "hay un competidor que no piensa jugar limpio. Protege tus ideas y no entres al trapo, porque "
            "retirarse de ciertas batallas es ganarlas. Y si la jugada ventajosa se te ocurre a ti, "
            "recuerda que mañana tendrás que sentarte con esa misma gente",
        .espiritual_derecho =
            "tu orgullo te está pasando facturas muy altas. Pregúntate qué parte de ti se siente tan "
            "pequeña como para necesitar vencer siempre",
        .salud_inverso =
            "bajas por fin la guardia y notas lo cansado que era vivir a la defensiva. El mal sabor de boca "
            "se irá en unos días",
        .afectivo_inverso =
            "los dos están hartos de pelear y ninguno sabe cómo decirlo. Un «lo siento» sin ningún «pero» "
            "detrás haría milagros",
        .material_inverso =
            "una vieja rivalidad pierde fuerza y las malas artes quedan al descubierto. Acepta un arreglo "
            "razonable y olvídate del desquite. Seguir reclamando te costaría más tiempo y más dinero de lo "
            "que podrías llegar a cobrar",
        .espiritual_inverso =
            "sigues ensayando en la ducha respuestas para una discusión que acabó hace meses. Declara la "
            "paz, aunque el otro no se entere",
    },
    {
        .numero_baraja = 6,
        .nombre_baraja = "Seis de Espadas",
        .significado_rider =
            "Travesía. Paso a aguas más tranquilas. Mudanza. Alejamiento de los problemas. Ayuda discreta. "
            "Melancolía del que parte. Mejora gradual.",
        .general_derecho =
            "Un barquero lleva a dos pasajeros hacia la otra orilla; a un lado el agua está revuelta y al "
            "otro, lisa. El Seis de Espadas indica que lo difícil va quedando atrás. El viaje es algo "
            "triste y se hace con equipaje, pero va en la buena dirección",
        .general_inverso =
            "Invertido, la barca no logra zarpar o regresa al punto de partida. Hay asuntos sin resolver "
            "que tiran de la cuerda, viajes que se aplazan y resistencia a un cambio que se sabe necesario",
        .claves_derecho = "transición, viaje, alivio, distancia, guía",
        .claves_inverso = "atasco, retorno, lastre, viaje aplazado",
        .salud_derecho =
            "entras en aguas mansas después de una temporada movida. La mejoría será discreta y continua, "
            "como una orilla que se va acercando",
        .afectivo_derecho =
            "dejan atrás una mala época, juntos o cada cual en su barca. Lo que viene es más sereno, y "
            "alguien remará a tu lado sin hacer preguntas",
        .material_derecho =
            "un traslado o un cambio de equipo te sacará del atolladero. Al principio echarás de menos lo "
            "conocido, pero allí se trabaja mucho mejor. Las cuentas se irán serenando mes a mes, y un "
            "profesor o un asesor te ayudará a cruzar el tramo más hondo",
        .espiritual_derecho =
            "estás entre dos orillas: ya no eres lo de antes y aún no lo de después. Confía en la corriente "
            "y mira de vez en cuando hacia la proa",
        .salud_inverso =
            "cuando parecía que llegaba la calma, vuelve algo de oleaje. Es solo un rodeo, aunque te tenga "
            "el humor un poco mareado",
        .afectivo_inverso =
            "vuelves una y otra vez al puerto del que querías irte. Con tanto equipaje de historias "
            "anteriores, no cabe nadie más en la barca",
        .material_inverso =
            "un viaje o un cambio de puesto se retrasa por cuestiones pendientes. Ciérralas bien, o te "
            "seguirán hasta el nuevo destino. Quizá debas volver por un tiempo a una tarea que creías "
            "superada, y no será un paso perdido",
        .espiritual_inverso =
            "remas con todas tus fuerzas sin haber soltado la amarra. Mira qué te ata al muelle antes de "
            "culpar al viento",
    },
    {
        .numero_baraja = 7,
        .nombre_baraja = "Siete de Espadas",
        .significado_rider =
            "Astucia. Estrategia. Sigilo. Plan secreto. Engaño. Actuar por cuenta propia. Solución "
            "ingeniosa que no lo resuelve todo.",
        .general_derecho =
            "Un hombre sale de puntillas del campamento con cinco espadas y deja dos atrás. El Siete de "
            "Espadas prefiere la maña a la fuerza. Puede aconsejarte discreción y táctica, o avisarte de "
            "que alguien las está empleando contigo",
        .general_inverso =
            "Al revés, al ladrón se le caen las espadas con gran estrépito. Las mentiras se descubren, lo "
            "sustraído se devuelve y la conciencia pide hablar. Un buen consejo llega a tiempo de evitar "
            "una torpeza",
        .claves_derecho = "astuto, reservado, táctica, trampa, evasión",
        .claves_inverso = "confesión, descubrimiento, escarmiento, restitución",
        .salud_derecho =
            "te haces pequeñas trampas y crees que el cuerpo no se entera. Él lo apunta todo, incluidas las "
            "visitas nocturnas a la cocina",
        .afectivo_derecho =
            "alguien no está contando la historia completa. No hace falta ponerse a espiar, pero sí fijarse "
            "en los detalles que no cuadran",
        .material_derecho =
            "te conviene no enseñar todavía tus cartas. Con ingenio sortearás un obstáculo, pero vigila que "
            "nadie firme con su nombre tu trabajo. Renueva las contraseñas, cuenta bien el cambio y no dejes "
            "tus apuntes en cualquier mano",
        .espiritual_derecho =
            "tienes un gran talento para escabullirte de lo que te incomoda. El problema es que de ti no "
            "hay manera de salir de puntillas",
        .salud_inverso =
            "se te acaban las excusas y, curiosamente, te sienta bien. Admitir que necesitas un respiro ya "
            "te quita la mitad del peso",
        .afectivo_inverso =
            "una mentira, grande o piadosa, va a quedar al descubierto. Si es tuya, adelántate a contarla, "
            "que confesada pesa la mitad",
        .material_inverso =
            "el atajo resulta más largo que el camino y copiar saldrá caro. A cambio, recuperarás un mérito "
            "o un dinero que te habían quitado. Escucha a quien te advierte de un fallo en el plan, aunque "
            "te fastidie que tenga razón",
        .espiritual_inverso =
            "temes que un día descubran que no vales tanto como creen. Quítate el antifaz y verás que lo de "
            "debajo era mejor",
    },
    {
        .numero_baraja = 8,
        .nombre_baraja = "Ocho de Espadas",
        .significado_rider =
            "Sensación de encierro. Miedo que paraliza. Límites imaginarios. Impotencia. Dudas. Una salida "
            "que existe y no se alcanza a ver.",
        .general_derecho =
            "Una mujer atada y con los ojos vendados se cree presa entre ocho espadas, pero las ligaduras "
            "están flojas y el paso, libre. La carta habla de las cárceles que construye el pensamiento. "
            "Tienes más opciones de las que te estás contando",
        .general_inverso =
            "Invertido, las cuerdas caen y se da el primer paso fuera del cerco. Se recupera la confianza y "
            "se descubre que el peligro era menor que el miedo. Aún se camina con cautela, pero ya por "
            "decisión propia",
        .claves_derecho = "atadura, bloqueo, temor, aislamiento, censura",
        .claves_inverso = "liberación, salida, confianza, nuevas opciones",
        .salud_derecho =
            "de tanto repetirte que no puedes, el cuerpo ha acabado por creérselo. Tienes bastante más "
            "margen del que te concede el miedo",
        .afectivo_derecho =
            "sientes que no hay salida, ni para quedarte a gusto ni para irte. Habla con alguien de "
            "confianza, que desde fuera se ve muy bien la puerta",
        .material_derecho =
            "crees que no tienes alternativa y por eso ni la buscas. Escribe tres opciones, aunque parezcan "
            "absurdas, y una de ellas no lo será. Si te quedas en blanco ante una prueba será por nervios y "
            "no por ignorancia, de modo que empieza por lo fácil",
        .espiritual_derecho =
            "los barrotes de tu celda están hechos de frases que empiezan por «yo nunca» y «yo siempre». "
            "Prueba a empujar uno",
        .salud_inverso =
            "se afloja la tensión y recuperas soltura de movimientos y de ánimo. Vas a atreverte con algo "
            "que hace un mes te parecía imposible",
        .afectivo_inverso =
            "pierdes el miedo a decir lo que quieres, y no se hunde el mundo. A partir de ahora estarás con "
            "quien elijas y no con quien te toque",
        .material_inverso =
            "se levanta una traba que te tenía con las manos atadas. Envía esa solicitud, porque cumples más "
            "requisitos de los que pensabas. Al mirar por fin el saldo que tanto evitabas, verás que tiene "
            "arreglo y por dónde empezar",
        .espiritual_inverso =
            "empiezas a no creerte todo lo que piensas. Es un gesto pequeño, pero con él se abren casi "
            "todas las cerraduras",
    },
    {
        .numero_baraja = 9,
        .nombre_baraja = "Nueve de Espadas",
        .significado_rider =
            "Preocupación. Desvelo. Pesadillas. Culpa. Pensamientos que dan vueltas. Angustia a solas. "
            "Temores mayores que la realidad.",
        .general_derecho =
            "Alguien se incorpora en la cama, de madrugada, con la cara entre las manos. Las nueve espadas "
            "cuelgan de la pared y ninguna lo toca. Es la carta del sufrimiento por adelantado, que casi "
            "siempre supera al que luego traen los hechos",
        .general_inverso =
            "Al revés, empieza a clarear tras la mala noche. Los temores se cuentan y, al contarlos, "
            "encogen. Si se siguen guardando por vergüenza, en cambio, la noche se alarga sin necesidad",
        .claves_derecho = "insomnio, angustia, remordimiento, obsesión",
        .claves_inverso = "desahogo, amanecer, esperanza, temor infundado",
        .salud_derecho =
            "las preocupaciones se te meten en la cama y ocupan casi todo el colchón. Contadas a alguien a "
            "la luz del día, abultan muchísimo menos",
        .afectivo_derecho =
            "estás sufriendo por escenas que solo han ocurrido en tu cabeza. Una pregunta directa te "
            "ahorraría varias noches mirando al techo",
        .material_derecho =
            "ese examen o esa deuda te quita el sueño más de lo que merece. Pon el problema en un papel, "
            "con sus cifras, y verás que cabe. Nadie en tu trabajo está pensando en aquel error ni la "
            "décima parte de lo que piensas tú",
        .espiritual_derecho =
            "te castigas por cosas que a cualquier otro le perdonarías. Trátate esta noche como a un niño "
            "que ha tenido una pesadilla",
        .salud_inverso =
            "vuelven las noches de un tirón y las mañanas con otra cara. Aquello que tanto te inquietaba se "
            "va quedando en un susto",
        .afectivo_inverso =
            "al fin cuentas lo que te atormentaba y te responden con un abrazo. Las sospechas se deshacen "
            "como un mal sueño",
        .material_inverso =
            "el desastre que esperabas no se presenta. Con un poco de ayuda, el problema queda reducido a "
            "un par de gestiones aburridas. Pide esa prórroga o esa tutoría, porque al otro lado del "
            "mostrador hay gente más comprensiva de lo que imaginas",
        .espiritual_inverso =
            "has atravesado tu noche más larga y sigues aquí. Ahora sabes algo sobre el amanecer que podrá "
            "servirle a otra persona",
    },
    {
        .numero_baraja = 10,
        .nombre_baraja = "Diez de Espadas",
        .significado_rider =
            "Final rotundo. Tocar fondo. Agotamiento. Traición. Derrota aceptada. Cierto dramatismo. Lo "
            "peor ya ha ocurrido y empieza a amanecer.",
        .general_derecho =
            "Diez espadas son muchas más de las necesarias, y por eso la carta tiene algo de teatro. Marca "
            "un final sin vuelta atrás, de los que dejan tendido en el suelo. Su consuelo es firme: de aquí "
            "solo se puede subir, y el horizonte ya está dorado",
        .general_inverso =
            "Invertido, el caído comienza a levantarse. Se sobrevive a lo que parecía insuperable y las "
            "fuerzas regresan poco a poco. El único peligro está en querer reanimar aquello que ya terminó",
        .claves_derecho = "desenlace, fondo, ruina, rendición, punto final",
        .claves_inverso = "resurgir, supervivencia, mejora, último coletazo",
        .salud_derecho =
            "tu batería está al uno por ciento y lo anuncias con gran sentido dramático. La buena noticia es "
            "que a partir de aquí solo queda recargar",
        .afectivo_derecho =
            "una historia llega a su última página y no tendrá segunda parte. Hoy parece el fin del mundo, "
            "pero es solo el fin de ese mundo",
        .material_derecho =
            "un plan se da por terminado y no vale la pena discutirlo. Recoge lo aprendido, que es mucho, y "
            "deja que el próximo empiece de cero. Si alguien te falló por la espalda, al menos ya sabes con "
            "quién no contar en la siguiente aventura",
        .espiritual_derecho =
            "rendirse ante lo inevitable trae una paz inesperada. Cuando ya no hay nada que defender, queda "
            "sitio para mirar el cielo",
        .salud_inverso =
            "te vas levantando por partes, primero un codo y luego una rodilla. Cada mañana pesa un poco "
            "menos que la anterior",
        .afectivo_inverso =
            "sobreviviste a aquello y hasta empiezas a contarlo con gracia. Si quien te falló vuelve a "
            "llamar, no hace falta que abras",
        .material_inverso =
            "la mala racha da sus últimos coletazos. Aparece una ocasión de rehacerte, pequeña pero real, y "
            "esta vez conoces las trampas. No gastes lo poco recuperado en resucitar el negocio anterior, "
            "que bien enterrado está",
        .espiritual_inverso =
            "descubres que eres más difícil de derribar de lo que suponías. Esa certeza ya no te la puede "
            "quitar nadie",
    },
    {
        .numero_baraja = 11,
        .nombre_baraja = "Sota de Espadas",
        .significado_rider =
            "Curiosidad. Vigilancia. Mente despierta. Preguntas incómodas. Noticias que hay que comprobar. "
            "Persona joven, aguda y algo impertinente.",
        .general_derecho =
            "Con la espada en alto y el pelo al viento, la Sota mira hacia todos los lados. Nada se le "
            "escapa y todo lo pregunta. La carta aconseja informarse bien, mantenerse alerta y atreverse a "
            "decir lo que los demás solo piensan",
        .general_inverso =
            "Invertida, la curiosidad se vuelve fisgoneo y la agudeza, mala lengua. Circulan rumores, se "
            "habla antes de saber y se promete más de lo que se hace. Cuidado con lo que dejas por escrito",
        .claves_derecho = "despierto, observador, ingenio, franqueza, alerta",
        .claves_inverso = "entrometido, chismoso, rumor, palabrería",
        .salud_derecho =
            "tienes los reflejos de una ardilla y la misma dificultad para quedarte en un sitio. Tu mente "
            "pide juegos, retos y aire fresco",
        .afectivo_derecho =
            "alguien te observa con más interés del que aparenta y se sabe tus fotos de memoria. La chispa "
            "saltará en un duelo de bromas",
        .material_derecho =
            "tus preguntas van a destapar algo que nadie había notado. Es una época estupenda para "
            "estudiar, investigar y aprender de quien sabe más. Compara precios, pide referencias y lee "
            "hasta las notas al pie, que ahí está lo interesante",
        .espiritual_derecho =
            "estás en edad de preguntarlo todo, tengas los años que tengas. No te conformes con respuestas "
            "de segunda mano",
        .salud_inverso =
            "buscas cada tontería en internet y terminas con más nervios que respuestas. Tu cabeza lleva "
            "días haciendo guardia sin motivo",
        .afectivo_inverso =
            "mirar a qué hora se conectó no te va a dar la tranquilidad que buscas. Un comentario irónico "
            "de más puede encender una pelea absurda",
        .material_inverso =
            "un rumor sin confirmar puede dejarte en mal lugar. Relee ese mensaje antes de enviarlo y "
            "comprueba bien a quién va dirigido. Opinar de todo sin haber abierto el libro funciona solo "
            "hasta que alguien hace la segunda pregunta",
        .espiritual_inverso =
            "criticarlo todo es una manera cómoda de no comprometerse con nada. Guarda un rato la espada y "
            "prueba a escuchar sin preparar la réplica",
    },
    {
        .numero_baraja = 12,
        .nombre_baraja = "Caballo de Espadas",
        .significado_rider =
            "Ímpetu. Rapidez. Ataque frontal. Convicción. Franqueza sin adornos. Sucesos repentinos. "
            "Persona brillante que no sabe esperar.",
        .general_derecho =
            "El Caballo de Espadas galopa contra el viento sin mirar a los lados. Cuando tiene una idea, la "
            "lleva hasta el final. Anuncia acontecimientos veloces y favorece a quien actúa con decisión y "
            "defiende su causa con buenos argumentos",
        .general_inverso =
            "Al revés, la carga termina contra un muro. Se actúa sin plan, se atropella a quien está en "
            "medio y se buscan discusiones por deporte. Mucha velocidad y ninguna puntería",
        .claves_derecho = "audaz, directo, veloz, combativo, ambición",
        .claves_inverso = "temerario, brusco, precipitación, fanfarronería",
        .salud_derecho =
            "llevas un vendaval dentro y necesitas gastarlo en algo. Vas a terminar en una mañana lo que "
            "otros hacen en tres días",
        .afectivo_derecho =
            "alguien entra en tu vida como una ráfaga y te dice a la cara lo que siente. No será muy "
            "delicado, pero desde luego no te aburrirás",
        .material_derecho =
            "es ahora o nunca, y tienes los argumentos de tu parte. Lánzate tras ese objetivo antes de que "
            "los demás terminen de pensarlo. Un problema que surja de repente te dará la ocasión de "
            "demostrar lo rápido que reaccionas",
        .espiritual_derecho =
            "has encontrado una causa por la que vale la pena dar la cara. Defiéndela con todo tu valor, "
            "sin olvidar que enfrente también hay personas",
        .salud_inverso =
            "vas tan deprisa que te tropiezas con los muebles y con tus propias ideas. Tanta aceleración te "
            "deja los nervios como cuerdas de violín",
        .afectivo_inverso =
            "las palabras salen disparadas antes de pasar por el corazón. Si preguntas por alguien, se irá "
            "tan rápido como llegó",
        .material_inverso =
            "por contestar antes que nadie vas a contestar mal. Una decisión tomada en caliente puede "
            "costarte un aliado y bastantes horas de arreglo. Lee todas las preguntas antes de escribir y "
            "todas las condiciones antes de pulsar el botón de pagar",
        .espiritual_inverso =
            "andas peleando con molinos de viento. Bájate del caballo y averigua de dónde viene en realidad "
            "tanto enojo",
    },
    {
        .numero_baraja = 13,
        .nombre_baraja = "Reina de Espadas",
        .significado_rider =
            "Lucidez. Independencia. Honestidad. Experiencia nacida del dolor. Límites claros. Humor fino. "
            "Persona perspicaz a la que no se puede engañar.",
        .general_derecho =
            "La Reina de Espadas tiende una mano y con la otra mantiene el arma derecha: recibe a todos, "
            "pero no admite cuentos. Ha sufrido y lo ha convertido en criterio. Invita a mirar los hechos "
            "sin adornos y a hablar con claridad",
        .general_inverso =
            "Invertida, la lucidez se vuelve hielo. Las viejas heridas dictan juicios severos y la ironía "
            "se usa para mantener lejos a todo el mundo. Puede señalar a una persona rencorosa o demasiado "
            "exigente",
        .claves_derecho = "perspicaz, franca, autónoma, justa, criterio",
        .claves_inverso = "fría, mordaz, rencor, intolerancia, amargura",
        .salud_derecho =
            "sabes perfectamente qué te sienta bien y qué no, y ya no pides perdón por ello. Un par de "
            "negativas a tiempo te dejarán la semana muy ligera",
        .afectivo_derecho =
            "tienes claro lo que no vas a volver a aguantar, y eso espanta solo a quien debe. El que se "
            "quede te querrá con respeto y sin teatro",
        .material_derecho =
            "tu ojo crítico detectará el fallo que a todos se les pasó. Negocia sin sentimentalismos y "
            "escucha a una mujer con experiencia que no regala elogios. Corta los gastos y los compromisos "
            "que no se justifican, y te quedará un presupuesto de lo más elegante",
        .espiritual_derecho =
            "tus penas se han ido destilando en sabiduría. Ya puedes mirar la verdad de frente y, además, "
            "encontrarle la gracia",
        .salud_inverso =
            "llevas el ceño fruncido desde hace tanto que ya parece de fábrica. Tanta exigencia contigo te "
            "enfría el ánimo",
        .afectivo_inverso =
            "estás haciendo pagar a quien llega las deudas de quien se fue. Detrás de ese sarcasmo hay "
            "alguien con muchas ganas de un abrazo",
        .material_inverso =
            "una crítica tuya, por acertada que sea, puede sentar como un portazo. También es posible que "
            "te evalúe alguien difícil de contentar. Lleva el trabajo impecable, quédate con lo útil de sus "
            "comentarios y deja el veneno en la puerta",
        .espiritual_inverso =
            "la coraza que un día te salvó hoy te queda pequeña. Ablandarse un poco no borra nada de lo que "
            "aprendiste",
    },
    {
        .numero_baraja = 14,
        .nombre_baraja = "Rey de Espadas",
        .significado_rider =
            "Razón. Autoridad intelectual. Ética. Juicio imparcial. Estrategia. Ley. Persona experta que "
            "decide con la cabeza y responde de sus decisiones.",
        .general_derecho =
            "El Rey de Espadas mira de frente y escucha a todas las partes antes de dictar sentencia. "
            "Representa el pensamiento riguroso puesto al servicio de lo justo. Recomienda analizar, "
            "atenerse a los principios y consultar a quien de verdad sabe",
        .general_inverso =
            "Al revés, la inteligencia se pone al servicio del poder. Aparecen el abuso de las normas, la "
            "frialdad calculada y los argumentos hechos para aplastar. Avisa de una decisión injusta tomada "
            "desde arriba",
        .claves_derecho = "racional, íntegro, experto, estratega, rigor",
        .claves_inverso = "déspota, implacable, cinismo, arbitrariedad",
        .salud_derecho =
            "la cabeza fría te ayuda a no hacer un mundo de cada pequeñez. Con orden en tus días, el ánimo "
            "funciona como un reloj",
        .afectivo_derecho =
            "es un cariño serio, que se expresa con lealtad y buenas conversaciones. No le pidas arrebatos, "
            "pero puedes creer cada palabra que diga",
        .material_derecho =
            "una estrategia bien pensada te dará la razón ante cualquier tribunal. Los asuntos legales, "
            "técnicos o académicos se resuelven con ayuda de un experto. Decide con los números delante y "
            "por escrito, y podrás sostener tu elección ante quien haga falta",
        .espiritual_derecho =
            "estás definiendo los principios por los que quieres regirte. Que sean pocos y que los cumplas "
            "también cuando nadie mira",
        .salud_inverso =
            "tratas a tu cuerpo como un sargento a un recluta, y la tropa empieza a cansarse. No todo lo "
            "que sientes cabe en una tabla",
        .afectivo_inverso =
            "las charlas de pareja se han vuelto interrogatorios. Quien te hace sentir torpe para quedar "
            "por encima no te está queriendo bien",
        .material_inverso =
            "toparás con alguien que aplica el reglamento según le conviene. Conoce tus derechos y no "
            "acudas a esa reunión sin prepararte. Un plan perfecto sobre el papel fracasará si olvida que "
            "lo tienen que cumplir personas",
        .espiritual_inverso =
            "has explicado tan bien la vida que se te ha olvidado sentirla. Deja algún misterio sin "
            "resolver, aunque solo sea por cortesía",
    },
}};
