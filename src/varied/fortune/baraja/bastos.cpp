/*
 * Holds the fourteen Bastos cards as constant data, with the texts for each card upright
 * (`_derecho`) and reversed (`_inverso`). `Tarot::Init` appends the array to the deck as its last
 * block, so an entry's place here decides its position there. The header has to come first: a
 * constexpr variable at namespace scope is const and would otherwise be private to this file, and
 * it is the header's `extern` declaration that lets `Tarot::Init` link to it.
 */
#include "varied/fortune/baraja/baraja.h"

// Entries run in `numero_baraja` order, so a card's deck position is 63 plus its number: the As is
// at 64, the Sota (11) at 74, the Rey (14) at 77. Reordering them changes what stored positions
// mean. A fifteenth entry would not compile, but a missing one would silently leave an empty card
// at the end. Designated initializers must keep the field order of `CartaTarot`. Adjacent literals
// are joined with nothing between them, so each broken line needs its trailing space. The salud,
// afectivo, material and espiritual texts start in lower case and, like the general ones, end
// without a full stop; keep that form.
constexpr std::array<CartaTarot, 14> baraja::BASTOS = {{
    {
        .numero_baraja = 1,
        .nombre_baraja = "As de Bastos",
        .significado_rider =
            "Chispa inicial. Entusiasmo. Creación. Impulso vital. Aventura que comienza. Deseo. Una idea "
            "que pide ponerse en práctica de inmediato.",
        .general_derecho =
            "Una mano ofrece una vara de la que aún brotan hojas verdes. El As de Bastos es energía en "
            "estado puro, las ganas que preceden a toda obra. Si estabas esperando una señal para empezar, "
            "aquí la tienes",
        .general_inverso =
            "Invertido, la cerilla no prende. Hay salidas en falso, retrasos y un entusiasmo que se apaga "
            "al primer soplo. La idea puede ser buena, pero le falta leña o no es su momento",
        .claves_derecho = "inspiración, vigor, arranque, pasión, potencial",
        .claves_inverso = "desgana, falso comienzo, demora, energía dispersa",
        .salud_derecho =
            "te sube por dentro una savia de primavera. Vas a tener ganas de moverte, de salir y de empezar "
            "tres cosas antes del desayuno",
        .afectivo_derecho =
            "salta una chispa de las que se ven desde lejos. Empieza un romance con mucho fuego, o se "
            "reaviva uno que parecía en brasas",
        .material_derecho =
            "se te enciende una idea con verdadero futuro. Da hoy mismo el primer paso, por pequeño que "
            "sea, mientras el entusiasmo está caliente. Un empleo, un negocio o una carrera que empiece "
            "ahora nacerá con fuerza suficiente para echar ramas",
        .espiritual_derecho =
            "algo ha vuelto a prender en tu interior y te recuerda para qué estás aquí. Protege esa llama "
            "del viento de las opiniones",
        .salud_inverso =
            "el motor tose y no termina de arrancar. Andas con la pólvora mojada, aunque bastarán unos días "
            "de sol para secarla",
        .afectivo_inverso =
            "mucho humo y poca llama. Lo que prometía tanto se enfría tras la primera cita, o el deseo anda "
            "distraído con otras preocupaciones",
        .material_inverso =
            "el lanzamiento se retrasa o no despierta el interés que esperabas. Guarda la idea en un cajón "
            "que abras a menudo, porque volverá a servir. Antes de poner dinero, comprueba si la ilusión te "
            "dura dos semanas seguidas sin ayuda de nadie",
        .espiritual_inverso =
            "esperas a tener ganas para empezar, y las ganas esperan a que empieces. Alguno de los dos "
            "tendrá que ceder",
    },
    {
        .numero_baraja = 2,
        .nombre_baraja = "Dos de Bastos",
        .significado_rider =
            "Planificación. Visión de futuro. Ambición. Elección entre lo seguro y lo nuevo. Dominio. "
            "Inquietud por conocer lo que hay más allá.",
        .general_derecho =
            "Desde lo alto de su castillo, un hombre contempla el horizonte con un globo del mundo en la "
            "mano. Ya ha logrado algo y quiere más. El Dos de Bastos es la hora de trazar el mapa y de "
            "decidir hasta dónde te atreves a ir",
        .general_inverso =
            "Al revés, el viaje se queda en el mapa. El temor a lo desconocido o un plan mal calculado "
            "mantienen a uno asomado a la muralla. También anuncia sorpresas que obligan a cambiar de ruta",
        .claves_derecho = "proyecto, horizonte, audacia, previsión, poder",
        .claves_inverso = "temor, mal cálculo, comodidad, imprevisto",
        .salud_derecho =
            "tienes fuerzas de sobra y empiezas a preguntarte en qué gastarlas. Ponerte una meta te va a "
            "animar más que alcanzarla",
        .afectivo_derecho =
            "llega el momento de hablar del futuro y ver si los mapas coinciden. Si no tienes pareja, "
            "tendrás que buscar más allá de tu círculo de siempre",
        .material_derecho =
            "lo que tienes está bien, pero se te ha quedado chico. Traza un plan a un año vista, porque hay "
            "una alianza o un destino lejano esperándote. Entre la oferta cómoda y la que te da un poco de "
            "vértigo, la segunda tiene mucho más recorrido",
        .espiritual_derecho =
            "sospechas que tu vida podría ser más ancha, y aciertas. Esa inquietud no es ingratitud, sino "
            "una invitación",
        .salud_inverso =
            "planeas grandes cambios de vida desde la comodidad del sillón. De tanto mirar por la ventana, "
            "el ánimo se te está quedando sin estrenar",
        .afectivo_inverso =
            "uno sueña con recorrer el mundo y el otro con no moverse del barrio. Quedarse con alguien solo "
            "por no arriesgar tampoco es un plan",
        .material_inverso =
            "a tu proyecto le faltan cuentas y le sobran flechas. Baja al detalle antes de anunciarlo, o un "
            "imprevisto lo hará por ti. Esperar a tener todas las garantías es otra manera de cederle el "
            "sitio a quien sí se atreve",
        .espiritual_inverso =
            "tu zona de seguridad tiene unas vistas magníficas, pero allí no crece nada. Nunca vas a sentir "
            "que es el momento perfecto",
    },
    {
        .numero_baraja = 3,
        .nombre_baraja = "Tres de Bastos",
        .significado_rider =
            "Expansión. Primeros resultados. Comercio. Barcos que regresan. Confianza en lo emprendido. "
            "Colaboración a distancia. Amplitud de miras.",
        .general_derecho =
            "De pie sobre el acantilado, un mercader ve navegar los barcos que él mismo envió. Lo decidido "
            "ya está en marcha y pronto dará noticias. El Tres de Bastos favorece el crecimiento, los "
            "viajes y los tratos con gente de otros lugares",
        .general_inverso =
            "Invertido, los barcos se demoran o vuelven con media carga. Surgen obstáculos que no se "
            "previeron y ayudas que no eran tan desinteresadas. No es un naufragio, pero obliga a ajustar "
            "las expectativas",
        .claves_derecho = "crecimiento, avance, empresa, lejanía, expectativa",
        .claves_inverso = "retraso, contratiempo, decepción, cortedad de miras",
        .salud_derecho =
            "empiezan a llegar a puerto los frutos de tus buenos hábitos. Respiras más ancho y el cuerpo te "
            "pide horizontes abiertos",
        .afectivo_derecho =
            "lo que pusiste en marcha viene de vuelta con buena respuesta. La distancia no será un "
            "obstáculo, y un viaje puede unirlos todavía más",
        .material_derecho =
            "tus gestiones dan los primeros resultados y es hora de pensar en grande. Atiende a lo que "
            "llegue de otra ciudad o de otro país. Un intercambio, un idioma nuevo o un cliente extranjero "
            "ensancharán tu mapa y también tus ingresos",
        .espiritual_derecho =
            "ya hiciste tu parte y ahora le toca al viento. Esperar con confianza es también una manera de "
            "avanzar",
        .salud_inverso =
            "los progresos vienen con retraso y te desesperas en el muelle. Que no se vean aún las velas no "
            "significa que no estén en camino",
        .afectivo_inverso =
            "sigues oteando el horizonte por alguien que no da señales. Los kilómetros o los planes "
            "distintos pesan más de lo que ambos admiten",
        .material_inverso =
            "un pedido, un pago o una respuesta se queda atascado por el camino. No cargues todas tus "
            "esperanzas en un solo barco. Crecer demasiado pronto te obligaría a prometer entregas que "
            "todavía no puedes cumplir",
        .espiritual_inverso =
            "vives tan pendiente de lo que ha de llegar que no pisas el suelo que tienes. También en esta "
            "orilla están pasando cosas",
    },
    {
        .numero_baraja = 4,
        .nombre_baraja = "Cuatro de Bastos",
        .significado_rider =
            "Fiesta en casa. Bienvenida. Etapa cumplida. Estabilidad alegre. Boda o inauguración. Descanso "
            "merecido. Buenos cimientos.",
        .general_derecho =
            "Cuatro varas sostienen una guirnalda y, detrás, la gente sale a recibirte con flores. El "
            "Cuatro de Bastos celebra que algo ha quedado bien asentado. Habla de hogar, de ceremonias "
            "felices y de parar a festejar antes de seguir",
        .general_inverso =
            "Aun invertida sigue siendo una carta amable, aunque la fiesta tenga sus tropiezos. Hay "
            "preparativos que agobian, mudanzas a medias o cierta sensación de no encajar. La alegría está, "
            "solo que menos lucida",
        .claves_derecho = "celebración, hogar, armonía, compromiso, acogida",
        .claves_inverso = "provisionalidad, festejo aplazado, roces, desarraigo",
        .salud_derecho =
            "te sientes en tu cuerpo como en una casa recién ventilada. Habrá motivos para bailar y aguante "
            "para hacerlo hasta el final",
        .afectivo_derecho =
            "suenan llaves compartidas, anillos o, como poco, un aniversario memorable. Si buscas a "
            "alguien, no faltes a la próxima boda",
        .material_derecho =
            "completas una etapa importante y toca cortar la cinta. Todo lo relacionado con la vivienda o "
            "con abrir un local marcha de maravilla. Te recibirán con los brazos abiertos en un equipo "
            "nuevo, y habrá margen para unas vacaciones bien ganadas",
        .espiritual_derecho =
            "has encontrado un lugar y una gente con los que puedes quitarte los zapatos. Celebrar lo "
            "pequeño es tu modo de echar raíces",
        .salud_inverso =
            "el desorden de casa o el trajín de unos preparativos te roban el descanso. No es nada que no "
            "se pase al volver cada cosa a su sitio",
        .afectivo_inverso =
            "la convivencia saca a relucir manías que no venían en el folleto. Un compromiso puede "
            "aplazarse, pero el cariño aguanta bien",
        .material_inverso =
            "cantaste victoria un poco antes de tiempo y quedan remates por hacer. La obra o la mudanza "
            "costará algo más de lo presupuestado. Un contrato provisional tardará en hacerse fijo, aunque "
            "nada indica que vaya a perderse",
        .espiritual_inverso =
            "sientes que no acabas de pertenecer a ningún sitio. El hogar que buscas se empieza a construir "
            "por dentro",
    },
    {
        .numero_baraja = 5,
        .nombre_baraja = "Cinco de Bastos",
        .significado_rider =
            "Competencia. Rivalidad sin malicia. Desacuerdos. Barullo. Ensayo de fuerzas. Todos hablan a la "
            "vez. Lucha que sirve de entrenamiento.",
        .general_derecho =
            "Cinco jóvenes agitan sus varas y no se sabe si pelean o juegan. El Cinco de Bastos trae "
            "competencia y choques de opinión, más ruidosos que dañinos. Bien llevado, el forcejeo "
            "despierta el ingenio y saca lo mejor de cada uno",
        .general_inverso =
            "Al revés, el alboroto se calma o se esconde. Puede llegar un acuerdo tras mucho discutir, o "
            "puede que se evite el conflicto a toda costa y este siga por debajo, con reglas menos limpias",
        .claves_derecho = "pugna, desafío, debate, juego, agitación",
        .claves_inverso = "tregua, conflicto evitado, tensión oculta, cansancio",
        .salud_derecho =
            "te sobra energía y, si no la gastas jugando, la gastarás discutiendo. Un poco de competencia "
            "amistosa te pondrá de excelente humor",
        .afectivo_derecho =
            "habrá piques por tonterías, de esos que a veces acaban en beso. Si te gusta alguien, debes "
            "saber que no eres la única persona en la fila",
        .material_derecho =
            "hay muchos aspirantes para lo mismo y tendrás que hacerte oír. Tómalo como un entrenamiento, "
            "pues los rivales te harán mejorar. De una reunión en la que todos se interrumpen saldrá, "
            "contra todo pronóstico, una idea estupenda",
        .espiritual_derecho =
            "dentro de ti hay cinco voces queriendo mandar a la vez. Dales la palabra por turnos y verás "
            "que no piden cosas tan distintas",
        .salud_inverso =
            "el barullo de estos días te ha dejado como después de un recreo muy largo. Por fortuna, el "
            "ruido ya va bajando",
        .afectivo_inverso =
            "con tal de no discutir dices a todo que sí, y el enfado se te va acumulando. Una buena riña a "
            "tiempo despejaría el ambiente",
        .material_inverso =
            "las peleas internas han hecho perder más tiempo que la competencia. Se alcanzará un acuerdo si "
            "alguien pone reglas claras. Mantente lejos de los bandos de la oficina o de la clase, que en "
            "esa guerra no se reparte botín",
        .espiritual_inverso =
            "te estás cansando de compararte con todo el mundo, y ya era hora. En tu camino no corre nadie "
            "más",
    },
    {
        .numero_baraja = 6,
        .nombre_baraja = "Seis de Bastos",
        .significado_rider =
            "Triunfo. Reconocimiento público. Buenas noticias. Liderazgo. Orgullo merecido. Regreso "
            "victorioso. Confianza que contagia a los demás.",
        .general_derecho =
            "Un jinete coronado de laurel entra en la ciudad entre aclamaciones. El Seis de Bastos anuncia "
            "una victoria que además será vista y aplaudida. Acepta los honores con naturalidad y acuérdate "
            "de quienes caminaron a tu lado",
        .general_inverso =
            "Invertido, el desfile se retrasa o pasa de largo. El mérito no se reconoce, o se sube a la "
            "cabeza y prepara la caída. Depender del aplauso deja a cualquiera en manos del público",
        .claves_derecho = "victoria, aplauso, prestigio, avance, honor",
        .claves_inverso = "vanagloria, mérito ignorado, traspié, deslealtad",
        .salud_derecho =
            "vas a ganar una pequeña batalla personal y se te notará en los andares. Prepárate para oír más "
            "de una vez lo bien que se te ve",
        .afectivo_derecho =
            "la conquista es tuya y te van a lucir con orgullo. En pareja, superan juntos una prueba y se "
            "admiran más que antes",
        .material_derecho =
            "llega el aprobado, el ascenso o el premio, y con testigos. Es el momento de pedir lo que "
            "quieres, ahora que tu nombre suena bien. Los demás estarán dispuestos a seguirte, y nombrarlos "
            "en tu discurso será tu mejor inversión",
        .espiritual_derecho =
            "reconocer tus propios logros no es soberbia, es justicia. Tu ejemplo está animando a alguien "
            "sin que tú lo sepas",
        .salud_inverso =
            "te esfuerzas y nadie parece notarlo, y eso te desinfla. Tu ánimo anda más necesitado de una "
            "palmada que de otra cosa",
        .afectivo_inverso =
            "alguien busca un trofeo y no una compañía. Si das la relación por ganada, puede que te bajen "
            "del caballo",
        .material_inverso =
            "los aplausos se los lleva otro o el resultado se hace esperar. Deja constancia de lo que "
            "hiciste y no anuncies nada hasta tenerlo firmado. Confiarse por haber ganado la primera ronda "
            "es el tropiezo favorito de los campeones",
        .espiritual_inverso =
            "el laurel se seca muy deprisa. Averigua qué cosas seguirías haciendo aunque nadie fuera a "
            "felicitarte",
    },
    {
        .numero_baraja = 7,
        .nombre_baraja = "Siete de Bastos",
        .significado_rider =
            "Defensa. Firmeza. Valor ante la presión. Posición ventajosa. Convicciones. Uno contra muchos. "
            "Perseverancia para conservar lo ganado.",
        .general_derecho =
            "Desde lo alto de una loma, un joven mantiene a raya seis varas que lo acosan. Son más, pero él "
            "está mejor situado. El Siete de Bastos dice que lo conseguido habrá que defenderlo, y que "
            "puedes hacerlo si no cedes terreno",
        .general_inverso =
            "Al revés, los brazos flaquean. Uno se siente superado y abandona, o ve ataques por todas "
            "partes y se defiende hasta de quien venía a ayudar. Hay que escoger qué colinas merecen la "
            "pena",
        .claves_derecho = "coraje, resistencia, ventaja, tenacidad, desafío",
        .claves_inverso = "agobio, rendición, suspicacia, vacilación",
        .salud_derecho =
            "aguantas el tipo mejor que nadie a tu alrededor. La semana viene peleona, pero tú tienes más "
            "cuerda que ella",
        .afectivo_derecho =
            "tendrás que dar la cara por esa relación frente a opiniones o rivales. Vale la pena, y la otra "
            "persona no olvidará que lo hiciste",
        .material_derecho =
            "tu puesto y tus ideas despiertan envidias, señal de que valen. Defiéndelos con datos y sin "
            "retroceder, porque partes con ventaja. En un examen oral o en un regateo, quien se mantenga "
            "firme cinco minutos más se llevará el gato al agua",
        .espiritual_derecho =
            "ser fiel a lo que crees te dejará a veces en minoría. Es ahí donde se averigua si una "
            "convicción era propia o prestada",
        .salud_inverso =
            "llevas tanto tiempo en guardia que saltas hasta con el timbre. Atender tantos frentes a la vez "
            "deja sin fuelle a cualquiera",
        .afectivo_inverso =
            "respondes a una simple pregunta como si fuera una acusación. Baja el palo, que quien tienes "
            "enfrente está de tu parte",
        .material_inverso =
            "te llueven exigencias y estás a punto de ceder en lo que no debes. Suelta dos batallas menores "
            "para poder ganar la principal. Que otros hablen más alto no significa que tu propuesta sea "
            "peor, solo que tienen más pulmones",
        .espiritual_inverso =
            "no tienes que justificar tu vida ante todo el que pase. Lo que es verdad en ti se sostiene sin "
            "que lo vigiles",
    },
    {
        .numero_baraja = 8,
        .nombre_baraja = "Ocho de Bastos",
        .significado_rider =
            "Velocidad. Noticias en camino. Acontecimientos que se precipitan. Viaje. Vía libre. Flechazos. "
            "Fin de la espera.",
        .general_derecho =
            "Ocho varas cruzan un cielo despejado, a punto de tocar tierra. Nada las detiene. El Ocho de "
            "Bastos indica que todo se acelera: llegan mensajes, se resuelven esperas y conviene tener los "
            "zapatos puestos",
        .general_inverso =
            "Invertido, las varas se cruzan en el aire. Hay retrasos, mensajes que se pierden y prisas que "
            "obligan a repetir el trabajo. Tan malo es salir antes de tiempo como llegar tarde",
        .claves_derecho = "rapidez, mensaje, impulso, vuelo, desenlace",
        .claves_inverso = "demora, atropello, malentendido, frustración",
        .salud_derecho =
            "los cambios para bien van a llegar más rápido de lo que pensabas. Te notarás con alas en los "
            "pies y el día se te hará corto",
        .afectivo_derecho =
            "el teléfono no va a parar de sonar, y será quien tú quieres. Esto tiene pinta de flechazo y "
            "avanzará a toda velocidad",
        .material_derecho =
            "lo que llevaba meses parado se resuelve en cuestión de días. Contesta pronto y ten la maleta a "
            "mano, porque puede haber viaje. El pago o la nota que esperabas ya viene por el aire, y detrás "
            "llegan dos o tres encargos más",
        .espiritual_derecho =
            "las coincidencias se suceden como si alguien tuviera prisa por decirte algo. Cuando todo se "
            "alinea así, lo sabio es no estorbar",
        .salud_inverso =
            "vives a doble velocidad y aun así sientes que llegas tarde. Ese cosquilleo de nervios es pura "
            "prisa acumulada",
        .afectivo_inverso =
            "un mensaje mal entendido o enviado en caliente puede armar un buen lío. Lo importante díselo a "
            "la cara, y sin quemar etapas",
        .material_inverso =
            "se cruzan los correos, se mueven las fechas y nada llega cuando debía. Deja margen en el "
            "calendario y confirma todo dos veces. Las ofertas que caducan en diez minutos están pensadas "
            "para que no te dé tiempo de pensar",
        .espiritual_inverso =
            "quieres llegar a la serenidad por la vía rápida. El alma viaja a pie, y de vez en cuando hay "
            "que sentarse a esperarla",
    },
    {
        .numero_baraja = 9,
        .nombre_baraja = "Nueve de Bastos",
        .significado_rider =
            "Resistencia. Último esfuerzo. Cautela aprendida. Fuerza en reserva. Cicatrices. Guardia alta. "
            "La meta está más cerca de lo que parece.",
        .general_derecho =
            "Con la cabeza vendada y apoyado en su vara, un centinela sigue en su puesto. Ha pasado por "
            "mucho y todavía le queda para un asalto más. El Nueve de Bastos pide no abandonar ahora, "
            "cuando falta tan poco",
        .general_inverso =
            "Al revés, la vigilancia se vuelve manía y la tenacidad, cabezonería. Se defiende una "
            "empalizada que ya nadie ataca, o se llega al final sin fuerzas por no haber aceptado un relevo",
        .claves_derecho = "tesón, aguante, prevención, experiencia, entereza",
        .claves_inverso = "recelo, desgaste, obstinación, defensas bajas",
        .salud_derecho =
            "llevas encima el cansancio de muchas batallas y aun así sigues en pie. Te queda una reserva "
            "que ni tú conocías, y el descanso ya está cerca",
        .afectivo_derecho =
            "te hicieron daño y ahora pides credenciales a todo el que se acerca. Es comprensible, pero "
            "deja una rendija, que esta vez puede ser distinto",
        .material_derecho =
            "queda un último obstáculo, justo cuando creías haber terminado. Aprieta los dientes un poco "
            "más, porque es de verdad el último. Ese pequeño fondo que guardaste por si acaso y la "
            "experiencia de otros fracasos van a salvarte el proyecto",
        .espiritual_derecho =
            "cada golpe te dejó una enseñanza y ya tienes una buena colección. Mírala con respeto, pues "
            "demuestra que siempre te levantaste",
        .salud_inverso =
            "sigues adelante por pura terquedad, con el depósito en la reserva. Hasta los centinelas tienen "
            "cambio de turno",
        .afectivo_inverso =
            "esperas la traición con tanto empeño que ves indicios en cualquier parte. Nadie puede pasarse "
            "la vida demostrando que es inocente",
        .material_inverso =
            "insistes en hacerlo todo tú y del mismo modo, y el desgaste ya se nota en los resultados. "
            "Delegar no es rendirse. Abandonar en la víspera sería una lástima, así que pide un relevo "
            "antes de llegar a ese punto",
        .espiritual_inverso =
            "la guerra terminó hace tiempo y nadie te avisó. Puedes salir de la trinchera, que afuera ha "
            "crecido la hierba",
    },
    {
        .numero_baraja = 10,
        .nombre_baraja = "Diez de Bastos",
        .significado_rider =
            "Carga. Exceso de responsabilidades. Esfuerzo final. Éxito que pesa. Sentido del deber. "
            "Dificultad para delegar. Llegada con la espalda doblada.",
        .general_derecho =
            "Un hombre abraza diez varas y camina hacia el pueblo sin poder ver por dónde pisa. Llegará, "
            "pero a qué precio. El Diez de Bastos habla de obligaciones acumuladas y pregunta cuántas de "
            "ellas son realmente tuyas",
        .general_inverso =
            "Invertido, el haz cae al suelo. Puede ser la liberación de quien aprende a repartir el peso, o "
            "el tropiezo de quien quiso llevarlo todo. En ambos casos, se sigue camino con menos carga",
        .claves_derecho = "sobrecarga, deber, presión, sacrificio, empeño",
        .claves_inverso = "descarga, reparto, renuncia, alivio, límite",
        .salud_derecho =
            "vas por la vida como quien sube todas las bolsas de la compra en un solo viaje. Se puede, sí, "
            "pero luego no te extrañe el cansancio",
        .afectivo_derecho =
            "estás llevando la relación a cuestas y ya no ves ni el paisaje. Pide que agarren el otro "
            "extremo, que quizá ni saben cuánto pesa",
        .material_derecho =
            "por hacerlo bien te han premiado con más trabajo. Vas a cumplir con todo, pero aprende a decir "
            "«esto no me corresponde». El proyecto llegará a buen término y dejará ganancias, solo que "
            "apenas tendrás tiempo de disfrutarlas",
        .espiritual_derecho =
            "has llegado a creer que solo mereces cariño si cargas con algo. El mundo seguirá girando "
            "aunque lo sueltes una tarde",
        .salud_inverso =
            "sueltas lastre y el cuerpo lo celebra con un suspiro larguísimo. Vas a redescubrir lo que era "
            "tener una tarde sin obligaciones",
        .afectivo_inverso =
            "dejas de hacerte responsable de la felicidad ajena. La relación se vuelve más liviana o se cae "
            "sola, y ambas cosas te darán descanso",
        .material_inverso =
            "ha llegado la hora de repartir tareas o de renunciar a alguna. Si no eliges tú cuál, se te "
            "caerá la más importante. Descubrirás con cierta sorpresa que los demás también saben hacerlo, "
            "aunque sea a su manera",
        .espiritual_inverso =
            "muchas de las culpas que arrastras llevan el nombre de otra persona. Devuélvelas con "
            "amabilidad y endereza la espalda",
    },
    {
        .numero_baraja = 11,
        .nombre_baraja = "Sota de Bastos",
        .significado_rider =
            "Entusiasmo. Noticia estimulante. Ganas de explorar. Espíritu libre. Ocurrencias. Persona "
            "joven, alegre y atrevida. Descubrimiento de una afición.",
        .general_derecho =
            "En mitad del desierto, la Sota de Bastos admira los brotes de su vara y ya imagina un bosque. "
            "Trae noticias que animan y propuestas de aventura. No tiene experiencia, pero sí esa osadía "
            "con la que empiezan las buenas historias",
        .general_inverso =
            "Invertida, la Sota se entusiasma el lunes y se aburre el miércoles. Indica proyectos "
            "abandonados, fanfarronadas y noticias que desinflan. Sobra chispa y falta alguien que la cuide",
        .claves_derecho = "explorador, animoso, mensajero, osadía, novedad",
        .claves_inverso = "inconstante, impaciente, rabieta, mala noticia",
        .salud_derecho =
            "te pica el gusanillo de probar algo nuevo y te va a sentar de fábula. Tienes la energía de un "
            "cachorro en su primer paseo",
        .afectivo_derecho =
            "aparece alguien divertido que te propone planes que nunca habrías hecho. No pienses aún en el "
            "futuro y disfruta de la travesura",
        .material_derecho =
            "llega un aviso que te pone los ojos brillantes: un curso, un viaje, un encargo distinto. "
            "Apúntate aunque no lo domines, que aprenderás andando. Tu entusiasmo compensará la falta de "
            "experiencia ante quien tenga que elegir entre varios candidatos",
        .espiritual_derecho =
            "la curiosidad es la forma que tiene tu alma de señalar con el dedo. Síguela sin preguntarle "
            "todavía para qué sirve",
        .salud_inverso =
            "arrancas con un ímpetu tremendo y al tercer día ya no te acuerdas. Tu energía es de bengala, "
            "muy vistosa y muy corta",
        .afectivo_inverso =
            "esa persona se ilusiona con la misma facilidad con que se distrae. Pásalo bien si quieres, "
            "pero no le encargues tu corazón",
        .material_inverso =
            "tienes un cajón lleno de comienzos y ni un solo final. Termina una cosa antes de comprar el "
            "material de la siguiente. Puede llegar una respuesta menos alegre de lo esperado, y patalear "
            "no hará que la cambien",
        .espiritual_inverso =
            "dices que no encuentras tu pasión, pero a ninguna le das tiempo de presentarse. El "
            "aburrimiento es la puerta, no la pared",
    },
    {
        .numero_baraja = 12,
        .nombre_baraja = "Caballo de Bastos",
        .significado_rider =
            "Aventura. Pasión. Partida repentina. Cambio de residencia. Audacia. Carisma. Persona fogosa "
            "que actúa primero y pregunta después.",
        .general_derecho =
            "El Caballo de Bastos se encabrita, impaciente por cruzar el desierto. Es la acción por el "
            "gusto de la acción. Anuncia viajes, mudanzas y decisiones valientes, y presta un encanto al "
            "que pocos saben resistirse",
        .general_inverso =
            "Al revés, el caballo se desboca o se niega a salir. Hay arrebatos, planes interrumpidos y una "
            "impaciencia que lo quema todo. Puede señalar a alguien que deslumbra, promete y desaparece",
        .claves_derecho = "intrépido, apasionado, viaje, arrojo, atractivo",
        .claves_inverso = "impulsivo, fugaz, arrebato, interrupción",
        .salud_derecho =
            "tienes fuego en las piernas y la casa se te queda pequeña. Una excursión o un baile "
            "te dejarán con una sonrisa de oreja a oreja",
        .afectivo_derecho =
            "se acerca un romance de los que despeinan. No se sabe cuánto durará, pero lo vas a contar "
            "durante años",
        .material_derecho =
            "tu atrevimiento abrirá una puerta que los prudentes ni tocaron. Se ve un cambio de ciudad, de "
            "empleo o de rumbo, y te sentará bien. El dinero llegará tan deprisa como sueles gastarlo, de "
            "manera que guarda algo para el billete de vuelta",
        .espiritual_derecho =
            "tú aprendes saliendo al camino, no leyendo sobre él. Cada vez que haces algo que te daba "
            "miedo, se te ensancha el espíritu",
        .salud_inverso =
            "alternas el galope con el desplome y no conoces el trote. El mal genio de estos días es "
            "energía que no encuentra salida",
        .afectivo_inverso =
            "hoy te jura amor eterno y mañana no contesta. Si el fuego eres tú, procura no encender lo que "
            "no piensas cuidar",
        .material_inverso =
            "un portazo dado en caliente puede salirte muy caro. El viaje o el cambio que planeas necesita "
            "algo más que ganas. No dejes lo que tienes hasta haber visto con tus propios ojos aquello que "
            "te han prometido",
        .espiritual_inverso =
            "cambias de escenario cada vez que la obra se pone seria. La aventura que te falta es la de "
            "quedarte",
    },
    {
        .numero_baraja = 13,
        .nombre_baraja = "Reina de Bastos",
        .significado_rider =
            "Seguridad. Carisma. Calidez. Determinación. Vida social. Optimismo. Persona radiante e "
            "independiente que anima a cuantos la rodean.",
        .general_derecho =
            "Con un girasol en la mano y un gato negro a sus pies, la Reina de Bastos ocupa su sitio sin "
            "pedir permiso. Es alegre, capaz y leal. La carta te anima a confiar en tu atractivo y a "
            "dirigir tus asuntos con calor y firmeza",
        .general_inverso =
            "Invertida, la Reina duda de su luz y vigila la de los demás. Aparecen los celos, el genio vivo "
            "y la necesidad de ser el centro, o bien una timidez impropia de ella. El fuego sigue ahí, mal "
            "ventilado",
        .claves_derecho = "radiante, resuelta, sociable, valiente, magnetismo",
        .claves_inverso = "celosa, dominante, inseguridad, dramatismo",
        .salud_derecho =
            "irradias una vitalidad que hace girar cabezas como girasoles. Te alcanzará la energía para lo "
            "tuyo y para animar a media familia",
        .afectivo_derecho =
            "gustas, y gustas más cuanto menos te esfuerzas en disimular cómo eres. Toma la iniciativa sin "
            "miedo, que te van a seguir con mucho gusto",
        .material_derecho =
            "tu don de gentes sacará adelante lo que parecía imposible. Ponte al frente, habla en público, "
            "enseña tu trabajo: es tu temporada. Podrás con varios asuntos a la vez, y una amiga "
            "emprendedora te presentará a la persona indicada",
        .espiritual_derecho =
            "estás dejando de encogerte para que otros se sientan cómodos. Hasta tu gato negro, ese lado "
            "tuyo más raro, merece sentarse a la vista",
        .salud_inverso =
            "has querido estar en todas partes y la llama se te ha quedado al mínimo. Hasta el girasol "
            "agacha la cabeza por la noche",
        .afectivo_inverso =
            "los celos te están contando historias que no son ciertas. Montar una escena no te dará la "
            "seguridad que solo tú puedes darte",
        .material_inverso =
            "querer supervisarlo todo te está ganando antipatías. No veas una rival en quien podría ser tu "
            "mejor aliada. Si has empezado a dudar de tu valía, repasa lo que lograste este año antes de "
            "rebajar tus aspiraciones",
        .espiritual_inverso =
            "el brillo ajeno no te quita ni un rayo del tuyo. Vuelve a hacer aquello que te encendía antes "
            "de que empezaras a compararte",
    },
    {
        .numero_baraja = 14,
        .nombre_baraja = "Rey de Bastos",
        .significado_rider =
            "Liderazgo. Visión. Espíritu emprendedor. Honradez. Decisión. Grandes proyectos. Persona madura "
            "y entusiasta que arrastra con el ejemplo.",
        .general_derecho =
            "El Rey de Bastos está sentado al borde del trono, como a punto de levantarse. Ve lejos y sabe "
            "contagiar lo que ve. Indica que ha llegado el momento de dirigir, de apostar por una idea "
            "grande y de confiar los detalles a un buen equipo",
        .general_inverso =
            "Al revés, el líder se vuelve mandón. Exige lo imposible, no escucha y se irrita cuando la "
            "realidad no obedece. Advierte contra las promesas grandiosas y contra confundir la propia "
            "voluntad con el bien de todos",
        .claves_derecho = "líder, visionario, noble, enérgico, empresa",
        .claves_inverso = "mandón, intolerante, soberbia, exigencia",
        .salud_derecho =
            "tienes un vigor de los que no dependen de la edad. Mientras haya un proyecto que te ilusione, "
            "el cuerpo te seguirá el paso con gusto",
        .afectivo_derecho =
            "te espera un amor franco y generoso, que presume de ti y te empuja a crecer. Si preguntas por "
            "alguien, va en serio y no tardará en decirlo",
        .material_derecho =
            "ves la oportunidad antes que nadie y sabrás convencer a los demás. Es la hora de emprender, o "
            "de aceptar ese cargo que te da respeto. Rodéate de gente meticulosa que remate lo que tú "
            "imaginas, y las ganancias estarán a la altura del sueño",
        .espiritual_derecho =
            "tu fuego ha madurado y ya sirve para dar calor a otros. Piensa qué huella quieres dejar y "
            "empieza a vivir a su altura",
        .salud_inverso =
            "te crees incombustible y no aceptas un no ni de tu propio cansancio. Ese humor de volcán es la "
            "manera que tiene de avisarte",
        .afectivo_inverso =
            "uno decide y el otro acata, y eso no hay pasión que lo resista. Pregunta de vez en cuando qué "
            "le apetece, y escucha la respuesta entera",
        .material_inverso =
            "las metas son tan altas que el equipo ha dejado de intentarlo. Si quien exige es tu jefe, "
            "pídele prioridades; si eres tú, ponlas. Una inversión hecha para demostrar que tenías razón "
            "suele acabar demostrando lo contrario",
        .espiritual_inverso =
            "te has acostumbrado a ir delante y ya no sabes dejarte enseñar. Sentarte un día en la última "
            "fila te hará más grande",
    },
}};
