/*
 * Holds the fixed text for the 22 major arcana of a tarot deck as one compile-time table, with no
 * functions and no state that changes at run time. Each entry pairs a card's number and name with
 * a general meaning, then gives upright (derecho) and reversed (inverso) versions of the general
 * reading, the keywords and the health, love, material and spiritual advice. A reader of the table
 * picks a card, then the field that matches its orientation and topic. The general readings start
 * with a capital letter, while the keywords and the four topic texts start in lower case, so new
 * text should keep that split.
 */
#include "varied/fortune/baraja/baraja.h"

// Entries run in card order, so index and numero_baraja agree: MAYORES[0] is 0, El Loco, and
// MAYORES[21] is 21, El Mundo. Moving an entry breaks that match without a compile error. A 23rd
// entry fails to compile, but a removed one leaves a value-initialised card at the end. Designated
// initialisers must follow the member order of CartaTarot, and an omitted field silently takes its
// default. The outer braces belong to std::array, the inner ones to the array it wraps. Adjacent
// literals join with nothing between them, so each piece that continues needs its trailing space,
// and a comma between pieces would end the field.
constexpr std::array<CartaTarot, 22> baraja::MAYORES = {{
    {
        .numero_baraja = 0,
        .nombre_baraja = "El Loco",
        .significado_rider =
            "Locura. Irreflexión. Extravagancia. Inmadurez. Inseguridad. Impulsividad. Inmoderación en los "
            "gastos y en las acciones. Superficialidad en las promesas. Inicio de una aventura. "
            "Indiscreción. Ideas fijas. Pasión. Obsesión. Tendencia a dejarse guiar por la intuición.",
        .general_derecho =
            "En una interpretación más de tipo general la carta del Loco representa la energía inicial "
            "necesaria para hacer alguna cosa. Indica por lo tanto comienzos, principios de algo. Pero como "
            "en todos los principios no sabemos hacia dónde nos llevará la vida, y lo más probable es que "
            "nos encontremos numerosos obstáculos, pero será necesario sortearlos para triunfar",
        .general_inverso =
            "La carta del loco al revés es muy negativa. Este arcano en esta posición nos indica que las "
            "energías están dispersas y que por lo tanto te has apartado del camino adecuado para tí en "
            "estos momentos. Puede que no seas capaz de dejar atrás el pasado y empezar con una nueva vida",
        .claves_derecho = "original, espontáneo, simpático, impetuoso, romántico, pasión, viaje",
        .claves_inverso = "inestable, depresión, locura, estúpido, descuidado, fracaso, engaño",
        .salud_derecho =
            "las cosas van a empezar a mejorar. Todavía no alcanzamos el estado que deseamos, pero estamos "
            "en el camino adecuado.",
        .afectivo_derecho =
            "una relación está a punto de empezar. Si ya tienes pareja entonces significa que una nueva "
            "etapa comenzáis a vivir. Si preguntas por una persona en concreto la respuesta es positiva. Es "
            "alguien de corazón e intenciones puras.",
        .material_derecho =
            "se abre una nueva etapa ante nuestros ojos, con nuevos objetivos e ideas a alcanzar. "
            "Perseguiremos un instinto que será muy positivo a la larga para nosotros.",
        .espiritual_derecho =
            "este arcano te dice que estás a punto de comenzar una nueva etapa en tu camino espiritual. "
            "Puede que recibas una pequeña revelación que te anime a dirigirte hacia algo o que simplemente "
            "te notes diferente",
        .salud_inverso =
            "significa que paulatinamente vas a caer enfermo o empeorará tu salud. Vas a sufrir una "
            "involución con respecto a estos asuntos",
        .afectivo_inverso =
            "este arcano no trae buenas noticias. Si estás saliendo con alguien, puede que las cosas se "
            "estropeen. Si no sales con nadie no parece que tu situación vaya a cambiar. Si preguntas por "
            "una persona en concreto la respuesta es negativa. Es alguien egoísta y algo loco que no te "
            "conviene.",
        .material_inverso =
            "las cosas no se hacen como deberían hacerse, no se emprenden nuevas iniciativas y si se "
            "emprenden, no son correctas. El camino que llevas no es adecuado para tus propósitos, debes "
            "cambiar de estrategia",
        .espiritual_inverso =
            "estás atravesando un período muy negativo para tu espíritu. En vez de evolucionar estás "
            "perdiendo todo aquello que ya habías conseguido. Eleva tus vibraciones",
    },
    {
        .numero_baraja = 1,
        .nombre_baraja = "El Mago",
        .significado_rider =
            "Voluntad. Destreza. Iniciativa. Confianza en los propios medios. Facilidad de palabra. Ingenio "
            "para resolver. Capacidad de convertir una idea en un hecho. Astucia.",
        .general_derecho =
            "El Mago tiene sobre su mesa los cuatro palos de la baraja, es decir, todo lo que hace falta "
            "para ponerse a trabajar. Anuncia un momento en el que querer y poder van de la mano, y en el "
            "que el resultado depende mucho más de tu habilidad que de la suerte",
        .general_inverso =
            "Al revés, el Mago se convierte en un charlatán de feria. El talento sigue ahí, pero se gasta "
            "en aparentar o se queda sin usar por falta de confianza. Avisa de trucos, de medias verdades y "
            "de planes que solo existen de palabra",
        .claves_derecho = "hábil, creativo, elocuente, decidido, recursos, concentración",
        .claves_inverso = "embaucador, inseguro, manipulación, talento desperdiciado",
        .salud_derecho =
            "tienes más cuerda de la que imaginas y estos días lo vas a notar. El cuerpo responde con "
            "agilidad y las ganas de hacer cosas vuelven como por arte de magia",
        .afectivo_derecho =
            "tu encanto está en su mejor momento y sabrás decir justo lo que la otra persona quiere oír. Si "
            "alguien te gusta, el primer paso te toca a ti, y tiene todas las de salir bien",
        .material_derecho =
            "ya cuentas con las herramientas necesarias, solo falta que te sientes a usarlas. Una "
            "entrevista, un examen o una negociación te darán ocasión de lucirte. Si llevas tiempo pensando "
            "en montar algo propio, empieza con lo que tienes sobre la mesa y lo demás irá apareciendo",
        .espiritual_derecho =
            "empiezas a comprobar que aquello en lo que pones tu atención acaba tomando forma. Elige bien "
            "tus pensamientos, porque son tu varita",
        .salud_inverso =
            "presumes de una energía que en realidad anda justa. Por mucho que disimules los bostezos, el "
            "cansancio conoce todos tus trucos",
        .afectivo_inverso =
            "hay palabras muy bonitas y pocos hechos que las respalden. Si preguntas por alguien en "
            "concreto, fíjate en lo que hace con una mano mientras te distrae con la otra",
        .material_inverso =
            "te van a presentar un negocio que brilla demasiado para ser verdad. Lee la letra pequeña y no "
            "prometas tú tampoco lo que aún no sabes hacer. Si preguntas por un examen, la labia no va a "
            "tapar los temas que dejaste sin mirar",
        .espiritual_inverso =
            "andas buscando una fórmula secreta que te ahorre el camino, y no existe. El único engaño que "
            "de verdad te frena es el que te cuentas a solas",
    },
    {
        .numero_baraja = 2,
        .nombre_baraja = "La Suma Sacerdotisa",
        .significado_rider =
            "Intuición. Silencio. Sabiduría que no se exhibe. Misterio. Paciencia. Estudio. Reserva. Algo "
            "que madura a escondidas y todavía no puede contarse.",
        .general_derecho =
            "Sentada entre dos columnas, la Suma Sacerdotisa guarda un libro que solo enseña a quien sabe "
            "esperar. No es carta de acción, sino de escucha: la situación tiene un fondo que aún no ves, y "
            "lo entenderás antes con el presentimiento que con la lógica",
        .general_inverso =
            "Invertida habla de secretos que pesan y de una voz interior a la que nadie hace caso. Se juzga "
            "por la superficie, se calla lo que debería decirse y la prudencia termina pareciéndose mucho a "
            "la frialdad",
        .claves_derecho = "intuitiva, serena, discreta, estudiosa, misterio, espera",
        .claves_inverso = "hermética, distante, secretos, prejuicio, superficialidad",
        .salud_derecho =
            "atraviesas una etapa tranquila, de esas en las que todo se acomoda sin hacer ruido. Los ratos "
            "de silencio te van a saber mejor que nunca",
        .afectivo_derecho =
            "alguien siente por ti bastante más de lo que demuestra. No fuerces la confesión, porque este "
            "cariño es de los que crecen despacio y en voz baja",
        .material_derecho =
            "es tiempo de estudiar, observar y guardarte los planes. Un dato que los demás pasaron por alto "
            "te dará ventaja cuando llegue la hora de hablar. El dinero se mantiene tranquilo, y agradecerá "
            "que no lo muevas hasta conocer mejor el terreno",
        .espiritual_derecho =
            "tus corazonadas vienen muy afinadas. Presta atención a lo que sueñas y a lo primero que "
            "piensas al despertar, que ahí se esconde una respuesta",
        .salud_inverso =
            "llevas tanto ruido en la cabeza que ya ni distingues si tienes sueño, hambre o simple "
            "aburrimiento. Tu ánimo echa de menos un poco de calma",
        .afectivo_inverso =
            "lo que no se dice está ocupando demasiado sitio entre los dos. Esperas que te adivinen el "
            "pensamiento, y la otra persona espera exactamente lo mismo",
        .material_inverso =
            "te falta una parte de la información y quien la tiene no piensa ofrecerla. Pregunta sin "
            "vergüenza antes de dar nada por entendido. Hay conversaciones a puerta cerrada que te afectan, "
            "y aprender de memoria sin comprender tampoco te va a bastar",
        .espiritual_inverso =
            "has pedido tantas opiniones que ya no reconoces la tuya. En el fondo sabías la respuesta desde "
            "el principio",
    },
    {
        .numero_baraja = 3,
        .nombre_baraja = "La Emperatriz",
        .significado_rider =
            "Abundancia. Fertilidad de ideas. Belleza. Ternura. Naturaleza generosa. Placer de los "
            "sentidos. Protección maternal. Proyectos que crecen y dan fruto.",
        .general_derecho =
            "La Emperatriz reina sobre un campo de trigo maduro, y todo lo que toca prospera. Señala una "
            "época fecunda, en la que las cosas crecen porque se las cuida con gusto y no porque se las "
            "obligue. Invita a crear, a disfrutar y a compartir lo que sobra",
        .general_inverso =
            "Cuando sale al revés, el jardín se descuida o se riega en exceso. Puede indicar un bloqueo "
            "creativo, vanidad o un cariño tan protector que no deja respirar. Se da mucho hacia fuera y "
            "queda muy poco para uno mismo",
        .claves_derecho = "fecunda, cálida, creadora, elegante, cosecha, bienestar",
        .claves_inverso = "posesiva, vanidosa, estancamiento, derroche, dependencia",
        .salud_derecho =
            "se te va a notar el bienestar en la cara y más de uno te lo dirá. Vienen días de buen apetito, "
            "buen color y gusto por el aire libre",
        .afectivo_derecho =
            "el cariño florece sin esfuerzo y se llena de detalles. En pareja apetece hacer nido; si no la "
            "tienes, atraerás miradas sin proponértelo",
        .material_derecho =
            "aquello que sembraste con paciencia empieza a dar más de lo esperado. Todo lo que tenga que "
            "ver con crear, diseñar o cuidar lleva las de ganar. Entrará dinero suficiente para embellecer "
            "tu casa y para invitar a los tuyos sin mirar la cuenta",
        .espiritual_derecho =
            "descubres que disfrutar también es una manera de dar las gracias. Un paseo entre árboles te "
            "enseñará más que muchos libros",
        .salud_inverso =
            "cuidas de todo el mundo y te dejas siempre para el final. No es raro que llegues a la noche "
            "con la sensación de ser una planta sin regar",
        .afectivo_inverso =
            "tanto mimo puede acabar agobiando. Querer a alguien no es resolverle la vida, y la relación "
            "mejorará en cuanto le dejes un poco de aire",
        .material_inverso =
            "las ideas tardan en brotar y los caprichos se comen el presupuesto. El proyecto no está "
            "perdido, pero pide menos adorno y más dedicación. Deja reposar la tierra unos días y vuelve "
            "cuando tengas algo que de verdad quieras hacer crecer",
        .espiritual_inverso =
            "estás midiendo lo que vales por lo que ves en el espejo o por lo mucho que te necesitan. Tu "
            "raíz es bastante más honda que eso",
    },
    {
        .numero_baraja = 4,
        .nombre_baraja = "El Emperador",
        .significado_rider =
            "Autoridad. Orden. Estabilidad. Firmeza de carácter. Sentido práctico. Protección paterna. "
            "Reglas claras. Poder ganado con esfuerzo y constancia.",
        .general_derecho =
            "Desde su trono de piedra, el Emperador pone límites y levanta estructuras que duran. Indica "
            "que la situación se domina con cabeza fría, método y palabra firme. También puede representar "
            "a una persona con mando que está dispuesta a respaldarte",
        .general_inverso =
            "El Emperador invertido confunde gobernar con imponer. Aparecen la terquedad, los choques con "
            "quien manda o, en el extremo contrario, un desorden del que nadie quiere hacerse cargo. Lo que "
            "no sabe doblarse termina por romperse",
        .claves_derecho = "firme, protector, organizado, realista, mando, solidez",
        .claves_inverso = "autoritario, rígido, terco, abuso, indisciplina",
        .salud_derecho =
            "tu fortaleza es la de un roble y los horarios regulares te sientan de maravilla. Pocas cosas "
            "conseguirán alterarte el paso en estos días",
        .afectivo_derecho =
            "se te ofrece un amor de pocas poesías y muchos hechos. Si preguntas por una persona, es "
            "alguien de palabra, que estará ahí cuando de verdad haga falta",
        .material_derecho =
            "te toca tomar el mando y lo harás bien. Con un plan claro y las cuentas en orden, te ganarás "
            "el respeto de quien decide los ascensos y las notas. Lo que firmes o fundes en estas semanas "
            "tendrá cimientos para aguantar muchos inviernos",
        .espiritual_derecho =
            "estás aprendiendo a gobernar tu propio carácter, que es el reino más difícil. Decir que no a "
            "tiempo te dará una paz desconocida",
        .salud_inverso =
            "quieres tenerlo todo bajo control y vas por la vida con la armadura puesta. Con semejante peso "
            "encima, cualquiera acaba el día de mal humor",
        .afectivo_inverso =
            "la relación se está convirtiendo en un pulso por ver quién manda. Mientras uno de los dos "
            "necesite tener siempre la razón, perderán ambos",
        .material_inverso =
            "se avecina un roce con un jefe, un profesor o una norma absurda. De frente no vas a ganar, así "
            "que guarda el orgullo y busca otra puerta. Si el desorden es tuyo, un horario y un presupuesto "
            "harán más por ti que cualquier golpe de autoridad",
        .espiritual_inverso =
            "tus certezas se han endurecido tanto que ya no dejan pasar nada nuevo. Prueba a decir «no lo "
            "sé» y verás qué descanso",
    },
    {
        .numero_baraja = 5,
        .nombre_baraja = "El Sumo Sacerdote",
        .significado_rider =
            "Tradición. Enseñanza. Buen consejo. Fe. Compromiso formal. Respeto por las costumbres. "
            "Mediación. Pertenencia a un grupo que comparte valores.",
        .general_derecho =
            "El Sumo Sacerdote es el maestro que transmite lo que otros aprendieron antes. Aconseja seguir "
            "el camino probado, pedir orientación y hacer las cosas como es debido. Suele acompañar a las "
            "ceremonias, los acuerdos solemnes y las reconciliaciones",
        .general_inverso =
            "Puesto del revés, este arcano pone en duda las normas heredadas. Puede señalar a quien predica "
            "lo que no practica, o el momento en que una costumbre se te queda pequeña y toca pensar por "
            "cuenta propia, aunque a otros les moleste",
        .claves_derecho = "consejero, bondadoso, leal, tradición, alianza, aprendizaje",
        .claves_inverso = "dogmático, hipócrita, rebeldía, mal consejo, sermón",
        .salud_derecho =
            "las costumbres de toda la vida juegan a tu favor. Una sobremesa larga y la charla con alguien "
            "que te conoce bien te dejarán el ánimo como nuevo",
        .afectivo_derecho =
            "la relación pide formalizarse, y puede haber presentaciones en familia o hasta campanas. Si "
            "buscas pareja, la hallarás entre gente que comparte tus valores",
        .material_derecho =
            "una persona con experiencia va a tomarte bajo su ala. Los estudios, los títulos y los trámites "
            "hechos por la vía oficial avanzan sin tropiezos. No es temporada de inventos con los ahorros, "
            "sino de confiar en lo que lleva años funcionando",
        .espiritual_derecho =
            "una enseñanza antigua, que oíste mil veces sin hacerle caso, cobrará sentido de repente. El "
            "maestro aparece cuando hay ganas de aprender",
        .salud_inverso =
            "todo el mundo parece tener una opinión sobre cómo deberías vivir, y tanto sermón te cansa más "
            "que el propio día a día",
        .afectivo_inverso =
            "el qué dirán se ha metido en medio de tu vida sentimental. Pregúntate si deseas ese compromiso "
            "o si solo estás cumpliendo con lo que se espera de ti",
        .material_inverso =
            "el «siempre se ha hecho así» te va a cerrar alguna puerta. Un consejo bienintencionado "
            "resultará anticuado, de modo que contrástalo antes de seguirlo. Puede que tu sitio esté fuera "
            "de las grandes instituciones, donde nadie te pida el sello para tener ideas",
        .espiritual_inverso =
            "repites creencias que ya no te conmueven. Dudar no es una traición, sino el comienzo de una fe "
            "verdaderamente tuya",
    },
    {
        .numero_baraja = 6,
        .nombre_baraja = "Los Enamorados",
        .significado_rider =
            "Amor. Elección importante. Atracción. Armonía entre contrarios. Unión sincera. Cruce de "
            "caminos. Decisiones que se toman con el corazón.",
        .general_derecho =
            "Los Enamorados hablan de amor, pero sobre todo de elegir. Ante ti se abren dos caminos y no es "
            "posible andar ambos. La carta es favorable siempre que la decisión esté de acuerdo con lo que "
            "de verdad valoras y la tomes con entera libertad",
        .general_inverso =
            "En posición invertida la elección se aplaza o se hace por los motivos equivocados. Hay "
            "desacuerdo entre lo que se desea y lo que conviene, tentaciones que distraen y promesas que "
            "empiezan a tambalearse",
        .claves_derecho = "unión, deseo, afinidad, elección, belleza, sinceridad",
        .claves_inverso = "duda, tentación, desacuerdo, infidelidad, inconstancia",
        .salud_derecho =
            "cuerpo y ánimo se llevan de maravilla, como una pareja recién estrenada. La buena compañía te "
            "pondrá un brillo especial en los ojos",
        .afectivo_derecho =
            "no podía salirte mejor carta. La atracción es mutua y va más allá de un capricho; si esperabas "
            "un sí, ve preparando la sonrisa",
        .material_derecho =
            "tendrás que escoger entre dos ofertas y acertarás con la que más te ilusione. Trabajar a dúo "
            "rendirá el doble que hacerlo por tu cuenta. Cuando dudes entre el sueldo y la vocación, piensa "
            "con cuál de los dos querrías desayunar cada mañana",
        .espiritual_derecho =
            "dos partes de ti que llevaban tiempo peleadas están a punto de darse la mano. Cada decisión "
            "honesta te acerca un poco más a quien eres",
        .salud_inverso =
            "la cabeza te pide una cosa y el cuerpo la contraria, y en ese tira y afloja se te va media "
            "energía. Te espera algún día de humor cambiante",
        .afectivo_inverso =
            "el corazón anda dividido o mirando hacia donde no debe. Si no te aclaras pronto, será la otra "
            "persona quien decida por ti",
        .material_inverso =
            "por no renunciar a ninguna opción corres el riesgo de quedarte sin las dos. Tampoco es buen "
            "momento para mezclar los afectos con el dinero. Un socio que hoy te parece encantador quizá "
            "persiga una meta muy distinta de la tuya",
        .espiritual_inverso =
            "lo que dices valorar y lo que haces cada día van por sendas distintas. De ahí viene esa "
            "incomodidad a la que no sabes poner nombre",
    },
    {
        .numero_baraja = 7,
        .nombre_baraja = "El Carro",
        .significado_rider =
            "Victoria. Avance decidido. Dominio de fuerzas opuestas. Viaje. Ambición bien dirigida. "
            "Independencia. Obstáculos que se superan sin detenerse.",
        .general_derecho =
            "El conductor del Carro lleva dos esfinges que tiran cada una hacia su lado, y aun así avanza. "
            "Es la carta del triunfo que se logra con voluntad y rumbo fijo. Anuncia progresos rápidos, "
            "desplazamientos y noticias que llegan de lejos",
        .general_inverso =
            "Con el Carro volcado las riendas se escapan de las manos. Se corre mucho sin saber hacia "
            "dónde, o no se arranca por falta de dirección. Son probables los retrasos, los viajes que se "
            "complican y las derrotas por exceso de confianza",
        .claves_derecho = "triunfo, empuje, rumbo, viaje, valentía, control",
        .claves_inverso = "descontrol, prisa, retraso, arrogancia, desvío",
        .salud_derecho =
            "vas sobre ruedas y con el depósito lleno. Lo que antes te parecía una cuesta empinada lo "
            "subirás ahora casi silbando",
        .afectivo_derecho =
            "las cosas van a ir deprisa y serás tú quien marque el rumbo. Una escapada o alguien que viene "
            "de otra ciudad pueden acelerarte el corazón",
        .material_derecho =
            "la meta está a la vista y llevas ventaja. No te distraigas con lo que hacen los demás, porque "
            "esa prueba, ese puesto o ese contrato pueden ser tuyos. Los asuntos que exijan desplazarse, "
            "cambiar de vehículo o salir a buscar clientes vienen con viento de cola",
        .espiritual_derecho =
            "ya sabes hacia dónde quieres ir, y eso pone de acuerdo hasta a tus miedos. No necesitas que "
            "desaparezcan, basta con que tiren en la misma dirección",
        .salud_inverso =
            "llevas semanas con el acelerador a fondo y el motor empieza a protestar. Tanta carrera te deja "
            "sin aliento para lo que más disfrutas",
        .afectivo_inverso =
            "cada uno tira hacia un lado y así la relación solo da vueltas en redondo. Si intentas "
            "conquistar a alguien, tanta insistencia logrará lo contrario",
        .material_inverso =
            "un plan lanzado con prisas se va a atascar a mitad de camino. Cuenta con demoras y revisa el "
            "mapa antes de gastar más combustible. Perseguir dos objetivos opuestos es la forma más segura "
            "de quedarse en la cuneta",
        .espiritual_inverso =
            "te mueves sin parar para no tener que preguntarte de qué huyes. Detenerse un momento al borde "
            "del camino también forma parte del viaje",
    },
    {
        .numero_baraja = 8,
        .nombre_baraja = "La Fuerza",
        .significado_rider =
            "Coraje sereno. Dominio de los impulsos. Paciencia. Compasión. Resistencia. Seguridad interior. "
            "La suavidad que consigue lo que no logra la violencia.",
        .general_derecho =
            "Una mujer cierra las fauces de un león sin más arma que sus manos tranquilas. La Fuerza enseña "
            "que lo difícil se vence con temple y dulzura. Tienes aguante de sobra para esta situación, "
            "siempre que no la conviertas en una pelea",
        .general_inverso =
            "Si la Fuerza aparece invertida, el león anda suelto o se ha escondido. Unas veces manda el "
            "genio y otras el miedo, y en ambos casos olvidas de lo que eres capaz. Es un bache de "
            "confianza más que una falta real de recursos",
        .claves_derecho = "valor, temple, ternura, aguante, magnetismo, nobleza",
        .claves_inverso = "flaqueza, ira, inseguridad, impaciencia, desánimo",
        .salud_derecho =
            "tienes una resistencia de león y la vas a demostrar sin despeinarte. Hasta los días más largos "
            "te encontrarán con reservas",
        .afectivo_derecho =
            "con dulzura vas a conseguir lo que no lograron los reproches. Hay pasión de la buena, y hasta "
            "el corazón más arisco acabará ronroneando a tu lado",
        .material_derecho =
            "ese asunto que asusta a todos lo vas a domar tú a base de constancia. Tu calma en un momento "
            "de tensión no pasará inadvertida. También sabrás sujetar las ganas de gastar, y a fin de mes "
            "tu bolsillo te lo agradecerá",
        .espiritual_derecho =
            "estás haciendo las paces con tu lado más salvaje. Aquello que te avergonzaba se vuelve un "
            "aliado en cuanto lo tratas con cariño",
        .salud_inverso =
            "el león está hoy más para siestas que para rugidos. Te notarás con menos brío que de "
            "costumbre, y no pasa nada por admitirlo",
        .afectivo_inverso =
            "los celos o un arranque de genio pueden hacerte decir lo que no sientes. Detrás de ese zarpazo "
            "solo hay miedo a que no te quieran",
        .material_inverso =
            "estás a punto de rendirte por creer que la tarea te queda grande. No te falta capacidad, te "
            "falta paciencia con tus propios errores. Divide la fiera en bocados pequeños y evita contestar "
            "a un superior mientras te hierva la sangre",
        .espiritual_inverso =
            "te hablas con una dureza que jamás usarías con un amigo. Nadie se ha vuelto valiente a fuerza "
            "de regaños",
    },
    {
        .numero_baraja = 9,
        .nombre_baraja = "El Ermitaño",
        .significado_rider =
            "Prudencia. Búsqueda interior. Soledad elegida. Experiencia. Lentitud provechosa. Discreción. "
            "Un guía que alumbra el camino sin recorrerlo por ti.",
        .general_derecho =
            "El Ermitaño sube a la montaña con un farol que apenas ilumina el paso siguiente, y con eso le "
            "basta. Propone apartarse del bullicio para pensar. Los asuntos irán despacio, pero lo que se "
            "comprenda ahora servirá para toda la vida",
        .general_inverso =
            "Al invertirse, el retiro se vuelve encierro. Se rechaza la ayuda, se desconfía de todos y se "
            "dan mil vueltas a lo mismo sin llegar a ninguna parte. También advierte contra una cautela tan "
            "grande que deja pasar las ocasiones",
        .claves_derecho = "sabio, prudente, reflexivo, retiro, madurez, guía",
        .claves_inverso = "huraño, aislado, desconfianza, lentitud, obstinación",
        .salud_derecho =
            "tu ritmo se vuelve más pausado y le vas a tomar el gusto. Una tarde a solas, sin pantallas ni "
            "compromisos, te parecerá un lujo de reyes",
        .afectivo_derecho =
            "necesitas saber qué quieres antes de buscar con quién. Si tienes pareja, darse algo de espacio "
            "no los alejará; si no, el amor llegará tarde pero maduro",
        .material_derecho =
            "el avance será lento y muy sólido. Es una época excelente para investigar, preparar exámenes o "
            "dominar una especialidad que pocos conocen. Las ganancias serán modestas por ahora, pero "
            "descubrirás que necesitas mucho menos de lo que pensabas",
        .espiritual_derecho =
            "la luz que andas buscando por todas partes la llevas en tu propia mano. Solo hace falta un "
            "poco de oscuridad alrededor para que la veas",
        .salud_inverso =
            "llevas demasiado tiempo en tu cueva y el ánimo se te está poniendo del color de las paredes. "
            "Echas de menos las voces amigas más de lo que reconoces",
        .afectivo_inverso =
            "has levantado un muro tan alto que quien te quiere ya no sabe por dónde entrar. Contesta ese "
            "mensaje, que nadie llama a una puerta eternamente",
        .material_inverso =
            "por no pedir ayuda estás tardando el triple. Alguien cercano resolvió ese mismo problema hace "
            "tiempo y te lo explicaría con mucho gusto. Un buen trabajo que nadie conoce es como un farol "
            "debajo de la capa, así que sal a enseñarlo",
        .espiritual_inverso =
            "confundes meditar con rumiar. Lo que aprendiste en soledad no valdrá gran cosa hasta que bajes "
            "de la montaña a compartirlo",
    },
    {
        .numero_baraja = 10,
        .nombre_baraja = "La Rueda de la Fortuna",
        .significado_rider =
            "Cambio de suerte. Ciclos. Destino. Oportunidad inesperada. Movimiento. Casualidades con "
            "sentido. Lo que estaba abajo comienza a subir.",
        .general_derecho =
            "La Rueda gira sin pedir permiso, y esta vez lo hace a tu favor. Anuncia un vuelco de las "
            "circunstancias, encuentros casuales y ocasiones que duran poco. Conviene subirse a tiempo y "
            "recordar que ninguna posición es para siempre",
        .general_inverso =
            "Cuando la Rueda gira hacia atrás llegan los contratiempos y la sensación de haber vivido ya "
            "todo esto. No sirve de nada empujarla: es una racha, y pasará antes si descubres qué parte de "
            "la historia estás repitiendo",
        .claves_derecho = "suerte, giro, ocasión, destino, progreso, sorpresa",
        .claves_inverso = "mala racha, repetición, demora, altibajos, resistencia",
        .salud_derecho =
            "la racha cambia para bien y una mañana cualquiera te levantarás con otro aire. Los días grises "
            "van quedando en la parte de abajo de la rueda",
        .afectivo_derecho =
            "una casualidad va a hacer de celestina. Acepta ese plan imprevisto o toma otra calle para "
            "volver a casa, porque el destino tiene ganas de jugar",
        .material_derecho =
            "vas a estar en el lugar justo en el momento oportuno. La ocasión pasará una sola vez y "
            "bastante rápido, así que ten la respuesta preparada. Cuando llegue la bonanza, aparta un poco "
            "para la próxima vuelta, como hacen los que ya han girado varias veces",
        .espiritual_derecho =
            "comienzas a ver que hasta los rodeos de tu vida tenían un porqué. Quien se coloca en el centro "
            "de la rueda ya no se marea con las vueltas",
        .salud_inverso =
            "tu energía parece una montaña rusa, hoy por las nubes y mañana por los suelos. Tómalo con "
            "humor, que el vaivén no durará siempre",
        .afectivo_inverso =
            "cambian los nombres, pero la historia se repite. Hasta que no reconozcas en qué piedra "
            "tropiezas, el amor te la seguirá poniendo delante",
        .material_inverso =
            "un imprevisto te obligará a rehacer las cuentas o el calendario. No dejes nada en manos del "
            "azar, que esta temporada anda mirando hacia otro lado. Lo que hoy se tuerce volverá a "
            "ofrecerse más adelante, y entonces te encontrará con más oficio",
        .espiritual_inverso =
            "te aferras a una etapa que ya dio todas sus vueltas. Culpar a la suerte consuela un rato, pero "
            "te quita el poder de cambiar algo",
    },
    {
        .numero_baraja = 11,
        .nombre_baraja = "La Justicia",
        .significado_rider =
            "Equilibrio. Verdad. Imparcialidad. Causa y efecto. Acuerdos y documentos. Responsabilidad. "
            "Decisión meditada. Cada cual recibe lo que le corresponde.",
        .general_derecho =
            "Con la balanza en una mano y la espada en la otra, la Justicia pesa los hechos y deja fuera "
            "las excusas. Si has obrado bien no tienes nada que temer. Favorece los contratos, los trámites "
            "y toda decisión tomada con la cabeza clara",
        .general_inverso =
            "La balanza invertida está trucada. Indica un trato desigual, un juicio apresurado o una "
            "responsabilidad que alguien intenta esquivar. Los papeles se enredan y la verdad tarda más de "
            "la cuenta en salir a la luz",
        .claves_derecho = "justa, honesta, objetiva, ley, orden, veredicto",
        .claves_inverso = "parcial, severa, injusticia, excusas, pleito",
        .salud_derecho =
            "el cuerpo lleva bien las cuentas y ahora te devuelve cada buen trato que le diste. Te espera "
            "una temporada pareja, sin grandes sobresaltos",
        .afectivo_derecho =
            "recibirás el mismo cariño que has ido poniendo. Una conversación franca dejará las cosas en su "
            "sitio, y la relación saldrá ganando con la claridad",
        .material_derecho =
            "se reconocerá tu mérito con la nota o la paga que le corresponde. Un trámite pendiente se "
            "resuelve a tu favor si llevas los papeles al día. En los exámenes no habrá sorpresas de ningún "
            "tipo: sacarás exactamente lo que hayas estudiado",
        .espiritual_derecho =
            "asumir tu parte en lo ocurrido, ni más ni menos, te va a quitar un gran peso. Pocas almohadas "
            "hay tan cómodas como una conciencia tranquila",
        .salud_inverso =
            "en tu balanza hay mucho deber y muy poco recreo. El ánimo ha empezado a presentar sus quejas, "
            "y hay que admitir que tiene razón",
        .afectivo_inverso =
            "uno de los dos da bastante más que el otro y ya lleva la cuenta. Sacar la lista de agravios en "
            "cada discusión no va a saldar esa deuda",
        .material_inverso =
            "puede que otro se lleve el crédito o que te midan con distinta vara. Guarda copia de todo y "
            "reclama con datos, no con enfado. Revisa además facturas y plazos, no sea que un descuido tuyo "
            "le dé la razón a quien no la tiene",
        .espiritual_inverso =
            "te has nombrado juez, fiscal y acusado de tu propia causa. Esa condena que sigues cumpliendo "
            "prescribió hace mucho",
    },
    {
        .numero_baraja = 12,
        .nombre_baraja = "El Ahorcado",
        .significado_rider =
            "Pausa. Renuncia voluntaria. Otro punto de vista. Espera fecunda. Entrega. Desapego. "
            "Comprensión que llega cuando se deja de forcejear.",
        .general_derecho =
            "El Ahorcado cuelga de un pie y, sin embargo, tiene el rostro en paz. Las cosas están detenidas "
            "y no se moverán por mucho que empujes. La carta propone aprovechar la espera para mirarlo todo "
            "del revés, pues ahí suele estar la salida",
        .general_inverso =
            "Invertido, el sacrificio deja de tener sentido. Se aguanta por costumbre, se espera lo que no "
            "va a llegar y se le toma cariño al papel de víctima. El nudo está más flojo de lo que parece y "
            "podrías soltarlo hoy mismo",
        .claves_derecho = "pausa, entrega, perspectiva, paciencia, desprendimiento",
        .claves_inverso = "estancamiento, victimismo, esfuerzo inútil, indecisión",
        .salud_derecho =
            "tu cuerpo se ha puesto en modo hamaca y no tiene ninguna prisa. Las mejoras llegarán a su "
            "aire, justo cuando dejes de mirar el reloj",
        .afectivo_derecho =
            "el asunto queda en suspenso por un tiempo. Ponte en el lugar de la otra persona y entenderás "
            "algo que desde tu lado era imposible ver",
        .material_derecho =
            "un proyecto se detiene, y ese parón acabará siendo una suerte. Ceder ahora en algo pequeño te "
            "permitirá ganar después algo mucho mayor. El dinero que esperas tardará en soltarse, y "
            "mientras tanto se te ocurrirá una manera distinta de ganarlo",
        .espiritual_derecho =
            "estás a punto de descubrir que soltar no es lo mismo que perder. El mundo visto cabeza abajo "
            "tiene una lógica sorprendente",
        .salud_inverso =
            "tanto tiempo en la misma postura, por dentro y por fuera, te tiene el ánimo entumecido. La "
            "pereza se ha disfrazado de descanso",
        .afectivo_inverso =
            "te estás sacrificando por alguien que ni lo ha pedido ni lo agradece. Si esperas a que se "
            "decida, ponle fecha a esa espera",
        .material_inverso =
            "sigues echando horas en algo que no avanza solo porque ya echaste muchas. Reconocer que no "
            "funciona te saldrá más barato que continuar. Tampoco cuentes con que te agradezcan los "
            "sacrificios que haces sin que nadie se entere",
        .espiritual_inverso =
            "la queja se ha vuelto un refugio demasiado cómodo. Nadie va a venir a descolgarte, entre otras "
            "cosas porque la cuerda la sujetas tú",
    },
    {
        .numero_baraja = 13,
        .nombre_baraja = "La Muerte",
        .significado_rider =
            "Transformación. Fin de una etapa. Renovación profunda. Despedida necesaria. Limpieza. Corte "
            "con el pasado. Sitio libre para lo que viene.",
        .general_derecho =
            "A pesar de su nombre, esta carta no anuncia desgracias, sino finales que hacían falta. Algo ha "
            "cumplido su ciclo y se retira para que nazca otra cosa, igual que el campo se siega antes de "
            "volver a sembrarlo. Al fondo de la escena ya está saliendo el sol",
        .general_inverso =
            "Al revés indica un final que se alarga porque nadie se atreve a ponerle el punto. El miedo al "
            "cambio mantiene en pie situaciones vacías, y la vida se queda en una sala de espera donde no "
            "ocurre nada malo ni nada bueno",
        .claves_derecho = "cambio, cierre, renacer, liberación, tránsito",
        .claves_inverso = "apego, inercia, miedo al cambio, letargo, añoranza",
        .salud_derecho =
            "que no te asuste el nombre de este arcano, pues solo habla de renovarse. Dejas atrás una "
            "temporada de desgana como quien muda de piel",
        .afectivo_derecho =
            "se cierra una manera de querer y empieza otra más auténtica. Puede ser un adiós o una relación "
            "que se reinventa, pero en ambos casos respirarás mejor",
        .material_derecho =
            "una etapa de trabajo o de estudios toca a su fin. Despeja el escritorio sin pena, porque lo "
            "que viene necesita justamente ese espacio. Es buena ocasión para cancelar gastos que ya no "
            "tienen sentido y para aprender un oficio diferente",
        .espiritual_derecho =
            "ya no eres quien eras hace un año, y es hora de que lo admitas. Despide con gratitud a esa "
            "versión tuya, que hizo lo que pudo",
        .salud_inverso =
            "arrastras costumbres que ya ni te gustan y que te dejan a medio gas. La modorra de estos días "
            "tiene mucho de armario sin ordenar",
        .afectivo_inverso =
            "mantienes encendido algo que hace tiempo dejó de dar calor. Mientras sigas releyendo los "
            "mensajes antiguos, no oirás llegar los nuevos",
        .material_inverso =
            "te agarras a un puesto o a un método que se ha quedado viejo. El cambio vendrá de todos modos, "
            "y es mejor que te encuentre con la maleta hecha. Cada mes que alargas ese proyecto agotado se "
            "lo quitas a otro que está deseando nacer",
        .espiritual_inverso =
            "quieres renacer sin despedirte de nada, y así no hay oruga que llegue a mariposa. Empieza por "
            "soltar algo pequeño",
    },
    {
        .numero_baraja = 14,
        .nombre_baraja = "La Templanza",
        .significado_rider =
            "Moderación. Armonía. Serenidad. Mezcla acertada. Adaptación. Diálogo. Protección. Las cosas "
            "fluyen a su debido ritmo y en su justa medida.",
        .general_derecho =
            "Un ángel pasa el agua de una copa a otra sin derramar una gota. La Templanza es el arte de "
            "encontrar el punto medio y de unir lo que parecía incompatible. Promete una mejoría suave y "
            "continua, sin golpes de efecto, pero también sin retrocesos",
        .general_inverso =
            "Con la carta invertida el agua se derrama. Se pasa de un extremo al otro, falta paciencia y se "
            "intenta juntar lo que no combina. Nada de ello es grave todavía, pero pide recuperar la medida "
            "cuanto antes",
        .claves_derecho = "equilibrio, calma, mesura, concordia, fluidez",
        .claves_inverso = "exceso, desajuste, impaciencia, discordia, extremos",
        .salud_derecho =
            "todo tiende a volver a su cauce, gota a gota. Vas a disfrutar de una serenidad que se nota en "
            "el sueño, en el gesto y hasta en la forma de caminar",
        .afectivo_derecho =
            "el entendimiento será tan fácil que parecerá cosa de ángeles. Es buen momento para hacer las "
            "paces, y una amistad podría convertirse poco a poco en algo más",
        .material_derecho =
            "los ingresos y los gastos encuentran por fin su equilibrio. Tu habilidad para poner de acuerdo "
            "a gente muy distinta sacará adelante el trabajo. No habrá un gran golpe de fortuna, sino un "
            "goteo constante que acabará llenando el cántaro",
        .espiritual_derecho =
            "vas hallando tu medida exacta, que no se parece a la de nadie. Lo dulce y lo amargo que has "
            "vivido empiezan a mezclarse en algo llamado sabiduría",
        .salud_inverso =
            "pasas del todo a la nada, de no parar un segundo a no salir del sofá. Con tanto bandazo, tu "
            "energía ya no sabe a qué atenerse",
        .afectivo_inverso =
            "van a destiempo: cuando uno quiere hablar, el otro quiere dormir. No falta cariño, pero ahora "
            "mismo son como el agua y el aceite",
        .material_inverso =
            "el dinero se escurre en pequeños excesos y el equipo no termina de encajar. Querer el "
            "resultado para mañana solo estropeará la mezcla. Reparte mejor las horas, porque estudiar todo "
            "en una noche y nada en un mes no da el mismo promedio",
        .espiritual_inverso =
            "cualquier tontería te saca de tu centro últimamente. El agua revuelta se aclara sola en cuanto "
            "dejas de agitar el vaso",
    },
    {
        .numero_baraja = 15,
        .nombre_baraja = "El Diablo",
        .significado_rider =
            "Tentación. Deseo intenso. Ataduras. Ambición. Magnetismo. Apego a lo material. Instinto. "
            "Placeres que cobran su precio más adelante.",
        .general_derecho =
            "El Diablo ofrece justo lo que más apetece y nunca enseña la factura. Habla de pasiones "
            "fuertes, de ambición y de lazos que atan porque gustan. Si miras bien la carta, las cadenas de "
            "sus prisioneros son tan holgadas que podrían quitárselas",
        .general_inverso =
            "Invertido, el Diablo pierde poder: se le ve el truco. Es el momento en que uno reconoce su "
            "dependencia y empieza a soltarse. La salida cuesta y puede haber recaídas, pero la puerta ya "
            "está abierta",
        .claves_derecho = "pasión, tentación, poder, apego, picardía, exceso",
        .claves_inverso = "liberación, lucidez, desengaño, ruptura de cadenas",
        .salud_derecho =
            "los antojos van a llamar a tu puerta con su mejor sonrisa. Energía no te falta, pero las "
            "noches de «solo un capítulo más» se cobran por la mañana",
        .afectivo_derecho =
            "la atracción es de las que echan chispas y nublan el juicio. Disfrútala si quieres, pero no "
            "llames amor a lo que venga con celos y con cadenas",
        .material_derecho =
            "hay dinero a la vista y tu ambición lo ha olido. Antes de aceptar, averigua qué te van a pedir "
            "a cambio, porque este socio nunca regala nada. Las compras a plazos y las apuestas tendrán "
            "estos días una voz especialmente dulce, y mienten igual que siempre",
        .espiritual_derecho =
            "toca mirar de frente ese deseo que escondes hasta de ti. Lo que se niega manda desde la "
            "sombra; lo que se reconoce pierde los cuernos",
        .salud_inverso =
            "una mala costumbre empieza a perder su gracia y a ti te vuelve la ligereza. Habrá días de "
            "flaqueza, pero ya no manda ella",
        .afectivo_inverso =
            "se rompe el hechizo y ves a esa persona tal como es. Puede escocer un poco, aunque pronto te "
            "preguntarás cómo aguantaste tanto",
        .material_inverso =
            "encuentras la manera de salir de una deuda o de un compromiso que te tenía contra la pared. "
            "Ganarás quizá algo menos y vivirás bastante mejor. Alguien intentará retenerte con una oferta "
            "tentadora, y te sorprenderá lo fácil que resulta rechazarla",
        .espiritual_inverso =
            "acabas de notar que la jaula nunca tuvo candado. La libertad da algo de vértigo al principio, "
            "y es buena señal que lo sientas",
    },
    {
        .numero_baraja = 16,
        .nombre_baraja = "La Torre",
        .significado_rider =
            "Sacudida repentina. Revelación. Caída de lo que estaba mal construido. Orgullo castigado. "
            "Crisis que libera. Planes que cambian de un día para otro.",
        .general_derecho =
            "Un rayo alcanza la Torre y le arranca la corona. Lo que se apoyaba en una base falsa se viene "
            "abajo de golpe, y con ello llega una verdad imposible de ignorar. El susto es grande, pero "
            "deja el terreno limpio para construir mejor",
        .general_inverso =
            "La Torre al revés cruje sin terminar de caer. Puede tratarse de un disgusto que se evita por "
            "poco o de una crisis que se va aplazando con remiendos. Vivir apuntalando paredes cansa más "
            "que una mudanza",
        .claves_derecho = "ruptura, sorpresa, derrumbe, verdad, liberación brusca",
        .claves_inverso = "crisis aplazada, grietas, temor, aviso, encierro",
        .salud_derecho =
            "un cambio de planes va a poner tu rutina patas arriba y andarás con los nervios de punta. "
            "Pasado el trueno, el aire quedará más limpio que antes",
        .afectivo_derecho =
            "una verdad va a caer como un rayo en mitad de la conversación. Si el vínculo tiene buenos "
            "cimientos resistirá, y si no, mejor saberlo ahora",
        .material_derecho =
            "lo que dabas por seguro puede desarmarse de un día para otro. Ten a mano un segundo plan, pues "
            "de esos escombros saldrá tu mejor idea. No pongas todos tus ahorros bajo el mismo techo y haz "
            "hoy esa copia de seguridad que siempre dejas para luego",
        .espiritual_derecho =
            "se te va a caer una idea sobre ti que defendías con uñas y dientes. Sin ese techo, por primera "
            "vez en mucho tiempo verás las estrellas",
        .salud_inverso =
            "vas acumulando tensión como una olla tapada y dices a todos que no pasa nada. Será más el "
            "ruido que el daño, pero qué alivio cuando lo sueltes",
        .afectivo_inverso =
            "los dos ven la grieta y los dos han colgado un cuadro encima. La discusión que tanto evitan "
            "haría menos daño que este disimulo",
        .material_inverso =
            "te libras de un buen lío por los pelos. Tómalo como un aviso y arregla el fondo del problema, "
            "que los parches no aguantarán otra tormenta. Si notas que el barco de tu empresa hace agua, ve "
            "poniendo al día el currículum sin dramatismos",
        .espiritual_inverso =
            "sigues viviendo en una certeza en ruinas por miedo a la intemperie. Sal por tu propio pie y te "
            "ahorrarás el empujón",
    },
    {
        .numero_baraja = 17,
        .nombre_baraja = "La Estrella",
        .significado_rider =
            "Esperanza. Inspiración. Calma después de la tormenta. Confianza en el porvenir. Sencillez. "
            "Ayuda desinteresada. Deseos que empiezan a cumplirse.",
        .general_derecho =
            "Bajo un cielo despejado, una joven vierte agua sobre la tierra y sobre el estanque sin "
            "guardarse nada. La Estrella llega después de los malos tiempos para decir que lo peor ya pasó. "
            "Vas bien, aunque el destino quede todavía un poco lejos",
        .general_inverso =
            "Cuando se invierte, las nubes tapan la Estrella y uno cree que se ha apagado. Señala "
            "pesimismo, falta de inspiración o ilusiones puestas tan alto que nada real las alcanza. La "
            "ayuda existe, pero no se la está viendo",
        .claves_derecho = "esperanza, fe, inspiración, pureza, buena estrella",
        .claves_inverso = "desaliento, pesimismo, desilusión, ocasión ignorada",
        .salud_derecho =
            "llega un alivio fresco, como agua de manantial después de una caminata. Recuperas la ilusión "
            "y, con ella, las ganas de madrugar",
        .afectivo_derecho =
            "puedes mostrarte tal como eres, porque así es como te van a querer. Las heridas antiguas se "
            "cierran y asoma un cariño limpio, sin juegos ni máscaras",
        .material_derecho =
            "ese sueño que te parecía demasiado grande tiene futuro. Alguien se fijará en tu talento y te "
            "echará una mano sin pedir nada a cambio. Los frutos no serán inmediatos, pero cada paso que "
            "des a partir de ahora irá en la dirección correcta",
        .espiritual_derecho =
            "algo te guía con mucha delicadeza, aunque no sepas darle nombre. Pide tu deseo esta noche y "
            "luego camina como si ya te hubieran dicho que sí",
        .salud_inverso =
            "te falta chispa y lo ves todo un tono más oscuro de lo que es. Se trata de un cielo nublado, "
            "no de una noche sin fin",
        .afectivo_inverso =
            "una decepción pasada te hace dudar de cualquier gesto bonito. Además, comparas a todos con un "
            "ideal que no existe, y así nadie aprueba",
        .material_inverso =
            "la inspiración se ha ido de vacaciones y los resultados tardan. No abandones ahora; rebaja un "
            "poco la meta y vuelve a intentarlo. Hay una ayuda que ni siquiera has pedido porque ya diste "
            "por hecho que te la iban a negar",
        .espiritual_inverso =
            "has dejado de mirar hacia arriba. La esperanza también se practica, y se empieza por agradecer "
            "una sola cosa cada día",
    },
    {
        .numero_baraja = 18,
        .nombre_baraja = "La Luna",
        .significado_rider =
            "Imaginación. Sueños. Confusión. Temores nocturnos. Apariencias que engañan. Sensibilidad "
            "extrema. Un camino que se recorre con poca luz.",
        .general_derecho =
            "A la luz de la Luna el perro parece lobo y el sendero se pierde entre dos torres. Nada es del "
            "todo lo que aparenta, y el miedo rellena lo que falta por saber. Es una carta magnífica para "
            "imaginar y muy mala para sacar conclusiones",
        .general_inverso =
            "La Luna invertida anuncia que la niebla empieza a levantarse. Los engaños se descubren y los "
            "temores recuperan su tamaño real. Aún queda cierto aturdimiento, como al despertar de un sueño "
            "muy vivo",
        .claves_derecho = "misterio, ensueño, intuición, incertidumbre, espejismo",
        .claves_inverso = "aclaración, mentira descubierta, despertar, alivio",
        .salud_derecho =
            "tu ánimo sube y baja como las mareas, y de noche la imaginación hace horas extras. Lo que a "
            "las tres de la madrugada parece enorme se encoge con el desayuno",
        .afectivo_derecho =
            "hay mucho romanticismo y muy poca claridad. Antes de montarte una película con un mensaje sin "
            "contestar, pregunta qué ha pasado en realidad",
        .material_derecho =
            "no todas las cartas están sobre la mesa, así que evita firmar a ciegas. En cambio, si lo tuyo "
            "es el arte, te espera una racha muy inspirada. Si una propuesta te deja una sensación rara y "
            "no sabes explicar por qué, espera a verla a pleno día",
        .espiritual_derecho =
            "tus miedos más antiguos salen del agua para que los conozcas. No vienen a hacerte daño, sino a "
            "contarte algo que olvidaste",
        .salud_inverso =
            "las noches se vuelven más mansas y se disipa esa inquietud sin motivo. Poco a poco vuelves a "
            "amanecer con la cabeza despejada",
        .afectivo_inverso =
            "un malentendido o un secreto sale por fin a la superficie. Quizá no te guste todo lo que "
            "oigas, pero se acabó el andar adivinando",
        .material_inverso =
            "descubres dónde estaba el error o quién no jugaba limpio. Con las cifras verdaderas delante, "
            "el asunto resulta menos temible de lo que creías. Un proyecto que andaba a tientas encuentra "
            "por fin su sendero, aunque convenga recorrerlo despacio",
        .espiritual_inverso =
            "estás aprendiendo a distinguir la intuición del simple temor. La primera habla bajito y una "
            "sola vez; el segundo grita y se repite",
    },
    {
        .numero_baraja = 19,
        .nombre_baraja = "El Sol",
        .significado_rider =
            "Alegría. Éxito. Claridad. Vitalidad. Amistad sincera. Inocencia. Reconocimiento. Buenas "
            "noticias. Todo sale a la luz y resulta ser bueno.",
        .general_derecho =
            "Un niño cabalga feliz entre girasoles bajo un cielo radiante. El Sol es la carta más luminosa "
            "de la baraja y mejora a todas las que tiene cerca. Promete éxito, verdad y esa clase de "
            "felicidad sencilla que no necesita explicaciones",
        .general_inverso =
            "Ni siquiera al revés deja el Sol de calentar, aunque lo haga entre nubes. La alegría se "
            "retrasa o sabe a poco porque se esperaba más. También previene contra la vanidad y contra un "
            "optimismo que no hace cuentas",
        .claves_derecho = "felicidad, triunfo, energía, franqueza, calidez, fiesta",
        .claves_inverso = "éxito tardío, vanidad, alegría a medias, deslumbramiento",
        .salud_derecho =
            "rebosas vitalidad y la vas contagiando por donde pasas. Te esperan días de risa fácil en los "
            "que hasta el despertador te caerá simpático",
        .afectivo_derecho =
            "te aguarda una felicidad a plena luz, de las que dan ganas de contar a todo el mundo. Si "
            "preguntas por alguien, la respuesta es un sí como un mediodía de verano",
        .material_derecho =
            "el éxito es claro y además se va a ver. Aprobados, felicitaciones y buenas cifras llegan "
            "juntos, de modo que ve pensando cómo celebrarlo. Todo lo que presentes en público caerá en "
            "gracia, y trabajar se parecerá bastante a jugar",
        .espiritual_derecho =
            "vuelve a asomar la criatura que fuiste, la que se asombraba con cualquier cosa. Hazle caso, "
            "porque sabe de la vida más que tú",
        .salud_inverso =
            "estás mejor de lo que crees, solo que con el brillo un poco bajo. Es una nube pasajera, de las "
            "que ni siquiera traen lluvia",
        .afectivo_inverso =
            "hay amor, pero el orgullo le hace sombra. Deja que la otra persona brille también y preocúpate "
            "menos de cómo salen en las fotos",
        .material_inverso =
            "el buen resultado llegará, aunque más tarde o más modesto de lo que anunciaste. No gastes el "
            "premio antes de tenerlo en la mano. Comparte el mérito con quienes te ayudaron y repasa ese "
            "tema que te parece demasiado fácil",
        .espiritual_inverso =
            "tienes motivos de sobra para la alegría y los pasas por alto esperando uno más grande. Abre "
            "las cortinas, que el día ya empezó",
    },
    {
        .numero_baraja = 20,
        .nombre_baraja = "El Juicio",
        .significado_rider =
            "Despertar. Llamada. Balance de lo vivido. Segunda oportunidad. Perdón. Vocación. Noticia "
            "decisiva. Regreso de algo que se daba por perdido.",
        .general_derecho =
            "Suena la trompeta del ángel y lo que dormía se pone en pie. El Juicio marca la hora de hacer "
            "balance, perdonar y responder a una llamada que ya no admite demora. Trae noticias importantes "
            "y oportunidades que vuelven por segunda vez",
        .general_inverso =
            "Invertido, la trompeta suena y uno se tapa los oídos. Las dudas, la culpa o el temor a la "
            "crítica impiden dar el paso, y se tropieza de nuevo con una lección que no se quiso aprender. "
            "Las respuestas esperadas se demoran",
        .claves_derecho = "renacimiento, vocación, perdón, revelación, reencuentro",
        .claves_inverso = "culpa, vacilación, reproche, sordera, aplazamiento",
        .salud_derecho =
            "vas a sentir que despiertas de una siesta larguísima. Regresan unas fuerzas que dabas por "
            "perdidas y te entran ganas de estrenar vida",
        .afectivo_derecho =
            "alguien del pasado puede reaparecer, o una conversación pendiente les dará otra oportunidad. "
            "Si hay perdón de verdad, lo que renazca será mejor que lo anterior",
        .material_derecho =
            "llega la respuesta que esperabas y con ella un cambio de categoría. Atiende a esa vocación que "
            "lleva años llamándote, porque ahora sí es posible. Un proyecto que archivaste o unos estudios "
            "que dejaste a medias merecen salir otra vez del cajón",
        .espiritual_derecho =
            "al repasar tu historia vas a mirarla por primera vez sin rencor. Todo lo vivido te estaba "
            "preparando para lo que ahora se te pide",
        .salud_inverso =
            "le das al botón de posponer en el despertador y en casi todo lo demás. Ese «el lunes empiezo» "
            "te pesa ya más que empezar",
        .afectivo_inverso =
            "los reproches viejos no dejan sitio a nada nuevo. Volver solo tendría sentido si algo hubiera "
            "cambiado, y de momento no lo parece",
        .material_inverso =
            "por miedo a que te evalúen estás dejando pasar una convocatoria hecha a tu medida. La "
            "resolución que aguardas tardará algo más de lo previsto. Mientras tanto, repasa con honradez "
            "qué falló la última vez para no entregar de nuevo el mismo error",
        .espiritual_inverso =
            "sabes muy bien qué cambio te pide la vida y finges no haberlo oído. La llamada se repetirá, "
            "cada vez un poco más fuerte",
    },
    {
        .numero_baraja = 21,
        .nombre_baraja = "El Mundo",
        .significado_rider =
            "Plenitud. Meta alcanzada. Realización. Recompensa merecida. Viajes lejanos. Integración. Un "
            "ciclo que se completa de la mejor manera.",
        .general_derecho =
            "Una figura baila dentro de una corona de laurel: el viaje que empezó el Loco ha llegado a su "
            "destino. El Mundo anuncia logros completos, reconocimiento y la sensación de estar por fin en "
            "tu lugar. Los horizontes se ensanchan en todas direcciones",
        .general_inverso =
            "Al revés, a la corona le falta la última hoja. El éxito está muy cerca, pero algo queda sin "
            "rematar, o se alcanza la meta y no se siente lo esperado. Puede indicar también un entorno que "
            "se ha quedado estrecho",
        .claves_derecho = "culminación, éxito, totalidad, viaje, celebración",
        .claves_inverso = "inconcluso, demora, vacío, límites, cabos sueltos",
        .salud_derecho =
            "todas las piezas encajan y te sientes a gusto en tu propia piel. Es una de esas épocas "
            "redondas en las que el cuerpo pide baile",
        .afectivo_derecho =
            "el amor te hace sentir en casa estés donde estés. Una relación alcanza su mejor momento, o "
            "aparece alguien de lejos con quien todo cuadra",
        .material_derecho =
            "culminas algo grande y recibes el aplauso que mereces. Se abren puertas en otros lugares, "
            "incluso en otros idiomas. Si preguntas por un título, un viaje o una inversión, difícilmente "
            "podrías recibir una respuesta mejor",
        .espiritual_derecho =
            "has cerrado un círculo y lo sabes. Saborea esta sensación de que nada sobra ni falta antes de "
            "emprender la próxima aventura",
        .salud_inverso =
            "te falta muy poco para sentirte del todo bien, y ese poco te impacienta. El último tramo "
            "siempre parece el más largo",
        .afectivo_inverso =
            "un capítulo sin cerrar te impide entregarte por entero. Sobre el papel lo tienes casi todo, "
            "pero hay una charla que sigues debiendo",
        .material_inverso =
            "tienes el trabajo hecho en nueve de sus diez partes y justo ahora aflojas. Remata los "
            "detalles, que nadie da medallas por casi llegar. Un documento que falta o una materia "
            "pendiente es todo lo que te separa de la siguiente etapa",
        .espiritual_inverso =
            "tu mundo se ha ido encogiendo hasta caber en la rutina. Lo que echas en falta no es otro "
            "logro, sino asomarte a algo desconocido",
    },
}};
