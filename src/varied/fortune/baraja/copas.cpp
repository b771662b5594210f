/*
 * Holds the fourteen Copas cards as a compile-time table of Spanish reading texts, with no logic
 * of its own. Entries run in order of numero_baraja from 1 to 14, so a card sits at its number
 * minus one: Rey de Copas, 14, is at index 13. Each entry pairs upright (derecho) texts with
 * reversed (inverso) ones, and its designated initializers must follow the member order of
 * CartaTarot. Adjacent literals join with nothing between them, so each fragment but the last
 * needs its trailing space. Health, affection, material and spiritual texts start in lower case
 * and end without a full stop; new wording should match.
 */
#include "varied/fortune/baraja/baraja.h"

constexpr std::array<CartaTarot, 14> baraja::COPAS = {{
    {
        .numero_baraja = 1,
        .nombre_baraja = "As de Copas",
        .significado_rider =
            "Amor que nace. Alegría desbordante. Corazón abierto. Compasión. Inspiración. Paz en el hogar. "
            "Comienzo de una etapa llena de sentimiento.",
        .general_derecho =
            "De la copa brotan cinco chorros de agua y una paloma desciende sobre ella. El As de Copas es "
            "la fuente de todos los afectos: anuncia un amor, una amistad o una alegría que llega sin "
            "haberla pedido. Solo hay que acercar las manos y beber",
        .general_inverso =
            "Boca abajo, la copa se vacía. Los sentimientos se reprimen, no son correspondidos o se vuelcan "
            "en quien no sabe recogerlos. Antes de ofrecer más, hace falta volver a llenarse por dentro",
        .claves_derecho = "amor, dicha, ternura, plenitud, comienzo feliz",
        .claves_inverso = "vacío, frialdad, cariño no correspondido, bloqueo",
        .salud_derecho =
            "una alegría grande te va a refrescar de la cabeza a los pies. Cuando el corazón está contento, "
            "el resto del cuerpo se apunta a la fiesta",
        .afectivo_derecho =
            "empieza un sentimiento nuevo, de los que hacen sonreír al teléfono. Si ya tienes pareja, "
            "volverán a mirarse como en los primeros días",
        .material_derecho =
            "te ofrecerán algo que harías incluso gratis, y además te lo pagarán. El ambiente de trabajo o "
            "de clase se vuelve cálido y las ideas manan solas. Si dudas entre varios caminos, el que te "
            "emociona al contarlo es el que acabará dándote de comer",
        .espiritual_derecho =
            "se te está abriendo el corazón de par en par. No te extrañe emocionarte con una canción o con "
            "la amabilidad de un desconocido",
        .salud_inverso =
            "tienes la sensibilidad a flor de piel y las reservas de ánimo bajas. Puede que se te escape "
            "alguna lágrima tonta, y te quedarás mucho mejor",
        .afectivo_inverso =
            "estás sirviendo tu cariño en un vaso sin fondo. Quizá no sea el momento o no sea la persona, "
            "pero eso no dice nada malo de ti",
        .material_inverso =
            "un proyecto que te ilusionaba ha perdido el sabor. Cumples, pero sin ganas, y conviene "
            "averiguar por dónde se escapó el entusiasmo. Puede que una oferta bonita se quede en nada, y "
            "será mejor no consolarse yendo de compras",
        .espiritual_inverso =
            "has cerrado el grifo para no sufrir y ahora tampoco sale la alegría. El primer afecto que "
            "debes recuperar es el que te tienes",
    },
    {
        .numero_baraja = 2,
        .nombre_baraja = "Dos de Copas",
        .significado_rider =
            "Encuentro. Afecto correspondido. Pareja. Pacto entre iguales. Reconciliación. Simpatía "
            "inmediata. Confianza que se sella con un brindis.",
        .general_derecho =
            "Dos personas se miran a los ojos e intercambian sus copas. Es la carta del entendimiento "
            "mutuo, ya sea en el amor, en la amistad o en los negocios. Lo que ofreces es bien recibido y "
            "se te devuelve en la misma medida",
        .general_inverso =
            "Invertido, el brindis se queda en el aire. Un malentendido o un desequilibrio enfría un "
            "vínculo que prometía. No siempre anuncia ruptura, pero sí que alguno de los dos ha dejado de "
            "escuchar",
        .claves_derecho = "reciprocidad, romance, acuerdo, complicidad, alianza",
        .claves_inverso = "desencuentro, distancia, riña, desigualdad",
        .salud_derecho =
            "tu mejor tónico tiene nombre y apellido. Un rato con esa persona que te entiende te dejará el "
            "ánimo mejor que una semana de playa",
        .afectivo_derecho = "lo que sientes es correspondido, y pronto tendrás la prueba. Se anuncian citas, "
                            "reconciliaciones y conversaciones en las que se pierde la noción del tiempo",
        .material_derecho =
            "vas a dar con el socio o el compañero ideal, el que tiene justo lo que a ti te falta. Un "
            "acuerdo se cierra con satisfacción para ambas partes. En una entrevista habrá simpatía desde "
            "el saludo, y estudiar en pareja te cundirá como nunca",
        .espiritual_derecho =
            "alguien te servirá de espejo y te gustará lo que veas. Hay lecciones del alma que solo se "
            "aprenden de dos en dos",
        .salud_inverso =
            "un disgusto con alguien querido te tiene con un nudo que no se deshace. Tu humor mejorará el "
            "mismo día en que vuelvan a hablarse",
        .afectivo_inverso =
            "se han desafinado y cada frase se entiende al revés. Todavía hay arreglo, siempre que alguno "
            "deje el orgullo y llame primero",
        .material_inverso =
            "una sociedad cojea porque uno pone más que el otro. Revisen el trato ahora que aún pueden "
            "hacerlo tomando un café. Si la amistad y el negocio ya no caben en la misma mesa, procura "
            "salvar la primera",
        .espiritual_inverso =
            "buscas en otra persona la mitad que crees que te falta. Nadie puede hacer por ti las paces "
            "contigo",
    },
    {
        .numero_baraja = 3,
        .nombre_baraja = "Tres de Copas",
        .significado_rider =
            "Celebración. Amistad. Reunión feliz. Buena noticia compartida. Apoyo del grupo. Abundancia. "
            "Final dichoso de un asunto que preocupaba.",
        .general_derecho =
            "Tres amigas alzan sus copas y bailan entre los frutos de la cosecha. El Tres de Copas anuncia "
            "fiestas, reencuentros y motivos para brindar. Recuerda que las alegrías se multiplican cuando "
            "hay con quién compartirlas",
        .general_inverso =
            "Al revés, la fiesta se ha alargado de más. Llegan los excesos, los chismes y la sensación de "
            "sobrar en el grupo. También puede indicar una celebración que se suspende o una tercera "
            "persona que estorba",
        .claves_derecho = "fiesta, amigos, brindis, comunidad, regocijo",
        .claves_inverso = "chisme, exceso, exclusión, triángulo, resaca",
        .salud_derecho =
            "vas a reírte hasta que te duelan las mejillas, y ese será tu único achaque. Verte con tu gente "
            "te devuelve años de juventud",
        .afectivo_derecho =
            "el amor anda rondando las fiestas y los amigos de tus amigos. En pareja, pronto habrá algo que "
            "anunciar y que festejar con todos",
        .material_derecho =
            "un logro del equipo terminará en brindis. Tus contactos valen oro en este momento, así que no "
            "faltes a esa reunión informal. Habrá una graduación, un estreno o una paga extra, y sabrá "
            "mejor por haberla conseguido entre varios",
        .espiritual_derecho =
            "la gratitud compartida es tu mejor oración. Mira bien a quienes te rodean, porque son la "
            "familia que tú elegiste",
        .salud_inverso =
            "tu agenda social tiene más aguante que tú. Después de tanta celebración, la almohada empieza a "
            "preguntarse dónde te metes",
        .afectivo_inverso =
            "hay demasiada gente opinando, o una persona de más, en una historia de dos. No cuentes tus "
            "intimidades a quien las usa de aperitivo",
        .material_inverso =
            "mucha charla de pasillo y poco avance. Las salidas le están dando un buen mordisco a tu "
            "presupuesto, y un rumor podría salpicarte. Ese grupo de estudio tiene mucho de grupo y poco de "
            "estudio, como bien sabes",
        .espiritual_inverso =
            "te rodeas de ruido para no quedarte a solas con tus preguntas. Fíjate en quién se queda a "
            "recoger cuando se acaba la música",
    },
    {
        .numero_baraja = 4,
        .nombre_baraja = "Cuatro de Copas",
        .significado_rider =
            "Apatía. Aburrimiento. Descontento sin causa clara. Ensimismamiento. Oferta que pasa "
            "inadvertida. Necesidad de replantearse lo que se desea.",
        .general_derecho =
            "Sentado bajo un árbol y con los brazos cruzados, un joven ignora la copa que le tiende una "
            "nube. El Cuatro de Copas retrata el hastío de quien tiene bastante y no disfruta de nada. Lo "
            "que buscas podría estar ofreciéndose ahora mismo a tu lado",
        .general_inverso =
            "Invertido, el joven levanta por fin la cabeza. Vuelven la curiosidad y el apetito de vivir, y "
            "se aceptan invitaciones que antes se rechazaban. Es el final de una temporada de encierro",
        .claves_derecho = "desgana, tedio, introspección, indiferencia",
        .claves_inverso = "despertar, motivación, novedad, apertura",
        .salud_derecho =
            "lo tuyo tiene toda la pinta de un aburrimiento monumental. Nada te apetece demasiado, aunque "
            "en cuanto te sacan de casa se te olvida",
        .afectivo_derecho =
            "alguien te está ofreciendo su cariño y tú miras hacia otra parte. De tanto pensar en lo que no "
            "tienes, puedes perder lo que sí",
        .material_derecho =
            "el trabajo o los estudios te saben a poco y por eso descartas todo sin leerlo. Entre esas "
            "propuestas hay una que merece un segundo vistazo. El dinero ni sube ni baja, y lo que de "
            "verdad escasea es un reto que te saque del bostezo",
        .espiritual_derecho =
            "ese desencanto es una pregunta disfrazada. Quédate un rato bajo el árbol, pero para averiguar "
            "qué deseas y no para refunfuñar",
        .salud_inverso =
            "te sacudes la modorra como un perro al salir del agua. Vuelven el apetito, la curiosidad y las "
            "ganas de ponerte los zapatos",
        .afectivo_inverso =
            "después de una temporada sin interés por nadie, algo vuelve a hacerte cosquillas. Di que sí a "
            "la próxima invitación",
        .material_inverso =
            "se acaba el estancamiento y reaparece una oportunidad que habías dejado pasar. Esta vez la "
            "reconocerás a la primera. Con las ganas recuperadas, sacarás en una semana el trabajo que "
            "llevaba un mes mirándote",
        .espiritual_inverso =
            "sales de tu ensimismamiento y resulta que el mundo seguía ahí, lleno de cosas. El tiempo que "
            "pasaste mirando hacia dentro no fue en vano",
    },
    {
        .numero_baraja = 5,
        .nombre_baraja = "Cinco de Copas",
        .significado_rider =
            "Pena. Decepción. Lamento por lo perdido. Remordimiento. Mirada fija en el pasado. Pérdida "
            "parcial, pues algo valioso sigue en pie.",
        .general_derecho =
            "Una figura de capa negra llora tres copas derramadas sin ver las dos que siguen llenas detrás "
            "de ella. La carta reconoce que la pérdida duele y que merece su tiempo. Pero hay un puente al "
            "fondo, y lleva de vuelta a casa",
        .general_inverso =
            "Al revés, la figura se da la vuelta y recoge las copas que le quedan. Llegan la aceptación, el "
            "perdón y las ganas de seguir. Puede regresar una persona o una esperanza que se creía perdida",
        .claves_derecho = "tristeza, desengaño, nostalgia, arrepentimiento",
        .claves_inverso = "consuelo, aceptación, regreso, esperanza renovada",
        .salud_derecho =
            "andas con el ánimo de un día de lluvia y todo cuesta un poco más. Las penas también se cansan, "
            "sobre todo cuando se cuentan a alguien",
        .afectivo_derecho =
            "una desilusión te tiene repasando lo que pudo haber sido. Llora lo que haga falta, pero mira "
            "luego a tu espalda, que hay quien te espera",
        .material_derecho =
            "algo no salió como querías y solo ves el fallo. Haz inventario con calma, porque se ha salvado "
            "lo suficiente para volver a empezar. Lo gastado, gastado está, y perseguirlo con más dinero "
            "solo serviría para volcar otra copa",
        .espiritual_derecho =
            "te reprochas no haber sabido entonces lo que sabes ahora. El agua derramada no vuelve a la "
            "copa, pero riega el suelo que pisas",
        .salud_inverso =
            "escampa por fin, y un día de estos te sorprenderás canturreando. El buen humor vuelve de "
            "puntillas, pero vuelve para quedarse",
        .afectivo_inverso =
            "ya puedes recordar sin que escueza. Es posible una reconciliación, y si no llega, descubrirás "
            "que tampoco la necesitabas",
        .material_inverso =
            "recuperas parte de lo que dabas por perdido. Aquel tropiezo te enseñó justo lo que vas a "
            "necesitar en el siguiente intento. Un antiguo contacto volverá a escribirte, y habrá repesca "
            "para esa prueba que se te atragantó",
        .espiritual_inverso =
            "estás cruzando el puente del perdón, y al otro lado se camina con menos peso. Tus cicatrices "
            "empiezan a parecerte un mapa",
    },
    {
        .numero_baraja = 6,
        .nombre_baraja = "Seis de Copas",
        .significado_rider =
            "Recuerdos. Infancia. Inocencia. Reencuentro. Regalo sencillo. Viejos amigos. Dulzura del "
            "pasado que vuelve de visita.",
        .general_derecho =
            "En el patio de una casa antigua, un niño regala a una niña una copa llena de flores. El Seis "
            "de Copas trae de vuelta personas, lugares y gustos de otro tiempo. Habla de una bondad sin "
            "cálculo y de lo bien que sienta recordar de dónde vienes",
        .general_inverso =
            "Invertido, el recuerdo se convierte en domicilio. Se idealiza lo que pasó y se compara todo "
            "con ello, en perjuicio del presente. La carta empuja a crecer, a dejar el nido y a mirar hacia "
            "delante",
        .claves_derecho = "memoria, ternura, niñez, reencuentro, sencillez",
        .claves_inverso = "añoranza, inmadurez, idealización, pasado que ata",
        .salud_derecho =
            "un sabor o un juego de tu infancia te va a devolver una energía que no recordabas. Por unos "
            "días tendrás otra vez diez años",
        .afectivo_derecho =
            "puede reaparecer un amor de otros tiempos o una amistad del colegio. Lo que venga será tierno "
            "y confiado, como si se conocieran de siempre",
        .material_derecho =
            "un antiguo compañero se acordará de ti para algo bueno. Aquella afición que tenías de joven "
            "esconde una idea aprovechable. Puede llegarte además un regalo de la familia, o un encargo "
            "relacionado con niños o con tu lugar de origen",
        .espiritual_derecho =
            "en tus primeros años quedó guardada una pista sobre lo que te hace feliz. Abre la caja de las "
            "fotos y búscala",
        .salud_inverso =
            "te empeñas en compararte con cómo estabas hace años, y así no hay ánimo que gane. Tu cuerpo de "
            "hoy también tiene sus gracias",
        .afectivo_inverso =
            "la memoria ha retocado tanto aquella historia que nadie real puede competir con ella. Recuerda "
            "también por qué terminó",
        .material_inverso =
            "las fórmulas que antes te funcionaban se han quedado antiguas. Toca ponerse al día y empezar a "
            "valerse sin la ayuda de casa. Deja de añorar aquel empleo o aquella clase, que tampoco eran "
            "tan maravillosos cuando estabas allí",
        .espiritual_inverso =
            "el pasado es un buen sitio para ir de visita y muy malo para quedarse a vivir. Tus mejores "
            "recuerdos aún están por fabricar",
    },
    {
        .numero_baraja = 7,
        .nombre_baraja = "Siete de Copas",
        .significado_rider =
            "Fantasía. Muchas opciones. Castillos en el aire. Deseos contradictorios. Tentaciones. "
            "Imaginación fértil. Dificultad para distinguir lo real.",
        .general_derecho =
            "Siete copas flotan en una nube, y en ellas hay joyas, laureles, un castillo y también una "
            "serpiente. El Siete de Copas muestra el mareo de quien puede imaginarlo todo. Soñar es gratis, "
            "pero solo una de esas copas se puede tomar con la mano",
        .general_inverso =
            "Al revés, la nube se disipa y queda a la vista lo que era posible. Se abandona la fantasía, se "
            "elige un objetivo y se empieza a trabajar en él. El despertar puede ser algo brusco, pero es "
            "muy provechoso",
        .claves_derecho = "ensueño, ilusión, abanico de opciones, capricho",
        .claves_inverso = "realismo, decisión, claridad, propósito firme",
        .salud_derecho =
            "tienes la cabeza en las nubes y la imaginación agranda cualquier cosquilleo. Entre tanto soñar "
            "de día, se te olvida dormir de noche",
        .afectivo_derecho =
            "te estás enamorando de alguien que en buena parte has inventado. Hay varias posibilidades en "
            "el aire, y la más vistosa no es la mejor",
        .material_derecho =
            "se te ocurren siete proyectos por día y todos parecen el definitivo. Ponles números antes de "
            "ilusionarte, que alguno trae serpiente. Quien te prometa riqueza rápida y sin esfuerzo está "
            "vendiendo nubes, por muy bonito que sea el frasco",
        .espiritual_derecho =
            "tu mundo interior es riquísimo, pero corres el riesgo de perderte en él. De todos tus deseos, "
            "averigua cuál seguiría ahí si nadie te mirara",
        .salud_inverso =
            "se te despeja la mente y dejas de creer en soluciones milagrosas. Con los pies en el suelo, te "
            "sientes bastante mejor que flotando",
        .afectivo_inverso =
            "por fin sabes a quién quieres y a quién solo imaginabas. Una persona de carne y hueso, con sus "
            "defectos, le gana la partida al sueño",
        .material_inverso =
            "descartas lo accesorio y te quedas con un solo plan. Esa renuncia, que tanto te costaba, es lo "
            "que hará que se cumpla. Con un presupuesto realista y una fecha en el calendario, el castillo "
            "empieza a tener escaleras",
        .espiritual_inverso =
            "se te caen unos cuantos espejismos y no los vas a echar de menos. La realidad, mirada con "
            "atención, resulta más asombrosa que tus fantasías",
    },
    {
        .numero_baraja = 8,
        .nombre_baraja = "Ocho de Copas",
        .significado_rider =
            "Partida. Búsqueda de algo más hondo. Abandono de lo que ya no llena. Desapego. Valor para "
            "marcharse. Camino solitario hacia otra meta.",
        .general_derecho =
            "Un caminante deja atrás ocho copas bien ordenadas y sube al monte bajo la luna. Nada se ha "
            "roto, pero falta algo, y quedarse sería engañarse. El Ocho de Copas es la despedida serena de "
            "quien va en busca de sentido",
        .general_inverso =
            "Invertido, el caminante va y viene sin decidirse. Se permanece por miedo donde ya no se es "
            "feliz, o se huye de todo en cuanto exige un esfuerzo. La cuestión es saber si te vas hacia "
            "algo o solo te escapas",
        .claves_derecho = "despedida, búsqueda, renuncia, viaje interior",
        .claves_inverso = "titubeo, huida, conformidad, vuelta atrás",
        .salud_derecho =
            "tu cansancio es de los que piden otro paisaje. Un cambio de aires, aunque sea de un solo día, "
            "te hará volver con otra cara",
        .afectivo_derecho =
            "sientes que ahí ya diste y recibiste todo lo posible. Tomar distancia dolerá un poco, pero es "
            "la forma más honesta de querer y de quererte",
        .material_derecho =
            "vas a plantearte dejar algo seguro por algo que te importe de verdad. Muchos no lo entenderán, "
            "y aun así el camino es el correcto. Deja las cosas ordenadas y despídete bien, que conviene "
            "partir con provisiones y sin puentes quemados",
        .espiritual_derecho =
            "ha empezado para ti una peregrinación, aunque no salgas de tu barrio. Esa sed que no se calma "
            "con nada conocido es tu brújula",
        .salud_inverso =
            "llevas tanto tiempo diciendo que necesitas un respiro que ya lo dices sin aire. Dar vueltas a "
            "la misma duda fatiga más que el viaje",
        .afectivo_inverso =
            "ni te vas ni te quedas, y la otra persona ya no sabe si poner tu plato. El temor a la soledad "
            "es mal motivo para seguir",
        .material_inverso =
            "tienes la renuncia escrita desde hace meses, o bien saltas de una cosa a otra sin acabar "
            "ninguna. Decide con un destino en mente. Un sueldo cómodo puede retenerte un tiempo más, pero "
            "no va a devolverte el interés",
        .espiritual_inverso =
            "vayas adonde vayas, lo que evitas viaja en tu mochila. Siéntate a abrirla y quizá ya no "
            "necesites marcharte",
    },
    {
        .numero_baraja = 9,
        .nombre_baraja = "Nueve de Copas",
        .significado_rider =
            "Deseo cumplido. Satisfacción. Bienestar. Buena mesa. Orgullo legítimo. Comodidad. Disfrute de "
            "lo que la vida ha ido concediendo.",
        .general_derecho =
            "Un hombre sonríe de brazos cruzados ante sus nueve copas, como quien no tiene nada más que "
            "pedir. La llaman la carta de los deseos porque responde que sí a casi todo. Anuncia contento, "
            "placeres y un merecido descanso",
        .general_inverso =
            "Al revés, el deseo se cumple y no era para tanto, o la satisfacción se vuelve presunción. Hay "
            "tendencia a excederse y a buscar en los placeres lo que no pueden dar. Conviene afinar lo que "
            "se pide",
        .claves_derecho = "contento, suerte, placer, logro, hospitalidad",
        .claves_inverso = "presunción, gula, insatisfacción, complacencia",
        .salud_derecho =
            "te vas a sentir como un gato al sol. El cuerpo está contento, la comida sabe mejor y el "
            "descanso te cunde como nunca",
        .afectivo_derecho =
            "eso que pediste al soplar las velas viene de camino. Te esperan mimos, buenos ratos y la "
            "agradable certeza de gustar",
        .material_derecho =
            "consigues lo que querías y hasta con propina. Disfruta del resultado sin pensar todavía en el "
            "siguiente, que te lo has ganado. Si preguntas por un aumento o por una nota, puedes ir "
            "enfriando la bebida para el brindis",
        .espiritual_derecho =
            "estás probando el raro sabor de no necesitar nada más. Da las gracias en voz alta y la "
            "sensación durará el doble",
        .salud_inverso =
            "los ojos te están pidiendo más de lo que luego disfrutas. De tanto darte gustos, ya casi "
            "ninguno te sabe a premio",
        .afectivo_inverso =
            "alguien está más pendiente de que lo admiren que de querer. Puede que logres esa conquista y "
            "descubras que solo te gustaba el desafío",
        .material_inverso =
            "dormirte en los laureles te puede costar lo ganado. Presume un poco menos y revisa las "
            "cuentas, que no son tan brillantes como las pintas. Las cenas, los antojos y los «me lo "
            "merezco» suman bastante más de lo que calculas de memoria",
        .espiritual_inverso =
            "has tachado toda la lista de deseos y sigue faltando algo. Tal vez la lista la escribieron "
            "otros por ti",
    },
    {
        .numero_baraja = 10,
        .nombre_baraja = "Diez de Copas",
        .significado_rider =
            "Felicidad familiar. Armonía duradera. Hogar. Paz del corazón. Amor que alcanza para todos. "
            "Sueños compartidos que se hacen realidad.",
        .general_derecho =
            "Una pareja saluda al arcoíris mientras sus hijos bailan junto a la casa. El Diez de Copas es "
            "el final feliz de los cuentos, hecho de cosas tan corrientes como llevarse bien. Promete "
            "concordia y un lugar al que siempre apetece volver",
        .general_inverso =
            "Invertido, la foto de familia sale movida. Hay roces en casa, expectativas imposibles o una "
            "armonía que solo se mantiene ante las visitas. El cariño sigue ahí, pero necesita menos "
            "decorado y más conversación",
        .claves_derecho = "dicha, familia, concordia, pertenencia, bendición",
        .claves_inverso = "discordia, fachada, distanciamiento, hogar revuelto",
        .salud_derecho =
            "la paz que hay a tu alrededor se te mete en el cuerpo. Duermes mejor, ríes más y los tuyos "
            "también andan con buena cara",
        .afectivo_derecho =
            "este es el amor con el que se hacen planes para toda la vida. Si preguntas por alguien, "
            "imagínalo en tus domingos, porque ahí encaja",
        .material_derecho =
            "el trabajo te dejará tiempo y medios para lo que más quieres. Una mudanza o un proyecto en "
            "común saldrá mejor de lo soñado. Quizá no sea la opción que más paga, pero tendrás compañeros "
            "que parecen de la familia y volverás a casa sonriendo",
        .espiritual_derecho =
            "vas a vivir uno de esos instantes en que todo está bien tal como está. Guárdalo con cuidado, "
            "porque alumbra durante años",
        .salud_inverso =
            "las tensiones de casa te siguen hasta la almohada. En cuanto se calme el ambiente, verás cómo "
            "te vuelve el color",
        .afectivo_inverso =
            "persigues una postal tan perfecta que la relación real siempre sale perdiendo. Las parejas "
            "felices también discuten por los platos",
        .material_inverso =
            "el trabajo y la familia se están pisando los horarios. Un plan doméstico tendrá que esperar "
            "hasta que todos quieran lo mismo. Antes de aceptar más horas por más dinero, pregunta en casa "
            "qué les hace más falta",
        .espiritual_inverso =
            "no hay un único modelo de felicidad, y el tuyo quizá no se parezca al que te enseñaron. "
            "Píntate el arcoíris con tus colores",
    },
    {
        .numero_baraja = 11,
        .nombre_baraja = "Sota de Copas",
        .significado_rider =
            "Mensaje cariñoso. Sensibilidad. Sorpresa agradable. Imaginación. Primer amor. Persona joven, "
            "dulce y soñadora. Intuición que despierta.",
        .general_derecho =
            "Un pez asoma de la copa y la Sota, en lugar de asustarse, se pone a charlar con él. La carta "
            "trae noticias tiernas e ideas inesperadas. Pide recibir lo insólito con simpatía y no "
            "avergonzarse de lo que se siente",
        .general_inverso =
            "Invertida, la Sota se ofende por nada y se refugia en sus ensueños. Indica berrinches, "
            "coqueteos sin fondo o un mensaje que no llega. La creatividad se esconde por miedo a las "
            "burlas",
        .claves_derecho = "tierno, imaginativo, invitación, candor, sorpresa",
        .claves_inverso = "susceptible, caprichoso, ilusión vana, timidez",
        .salud_derecho =
            "te llega una noticia amable que te quita un peso de encima. Andarás con el ánimo juguetón y "
            "con ganas de chapotear en cualquier charco",
        .afectivo_derecho =
            "vas a recibir un mensaje que leerás más de tres veces. Alguien se te acerca con torpeza y con "
            "el corazón en la mano",
        .material_derecho =
            "esa ocurrencia que te da vergüenza contar es la buena. Llega una propuesta pequeña y creativa "
            "que te hará mucha ilusión. Los estudios artísticos y los primeros trabajos vienen con la "
            "suerte del principiante de su lado",
        .espiritual_derecho =
            "tu intuición empieza a hablarte de las maneras más curiosas. Si un pez te saluda desde la "
            "taza, lo educado es contestar",
        .salud_inverso =
            "estás de cristal fino y cualquier comentario te estropea la tarde. No es más que una racha de "
            "mimos atrasados",
        .afectivo_inverso =
            "hay mucho coqueteo y poca intención. Si ese mensaje no llega, no te encierres a suspirar ni "
            "respondas con un berrinche",
        .material_inverso =
            "te tomas las correcciones como ofensas y así cuesta mejorar. Tienes talento, pero los plazos "
            "no se cumplen soñando. Una compra hecha por puro antojo te hará ilusión exactamente hasta que "
            "abras el paquete",
        .espiritual_inverso =
            "alguien se rio una vez de tu sensibilidad y desde entonces la escondes. Ya va siendo hora de "
            "dejarla salir a jugar",
    },
    {
        .numero_baraja = 12,
        .nombre_baraja = "Caballo de Copas",
        .significado_rider =
            "Propuesta. Romanticismo. Llegada de alguien encantador. Invitación. Diplomacia. Ideales. "
            "Persona que sigue a su corazón adonde la lleve.",
        .general_derecho =
            "El Caballo de Copas avanza al paso, con la copa por delante, como quien trae una declaración. "
            "Anuncia ofertas, invitaciones y acercamientos hechos con gracia. Anima a perseguir un ideal "
            "sin perder los buenos modales",
        .general_inverso =
            "Al revés, el galán promete la luna y no aparece a la cita. La carta avisa de halagos "
            "interesados, humores cambiantes y ofertas que se evaporan. Lo que emociona mucho hoy puede "
            "estar olvidado el martes",
        .claves_derecho = "galante, soñador, oferta, seducción, arte",
        .claves_inverso = "adulador, voluble, promesa vacía, decepción",
        .salud_derecho =
            "todo fluye con suavidad y tu ánimo va al trote ligero. La música y la cercanía del agua te "
            "pondrán de un humor excelente",
        .afectivo_derecho =
            "alguien viene hacia ti con intenciones de novela. Habrá una invitación o una declaración, y si "
            "no llega pronto es porque te toca hacerla a ti",
        .material_derecho =
            "te harán una propuesta atractiva y muy de tu estilo. Con tacto y simpatía conseguirás lo que "
            "otros no lograron exigiendo. Cuida la presentación de tu trabajo, porque esta vez entrará por "
            "los ojos antes que por los números",
        .espiritual_derecho =
            "hay un ideal que te llama desde lejos y vale la pena ir tras él. La belleza es el idioma en "
            "que mejor entiendes las cosas del alma",
        .salud_inverso =
            "tu energía depende demasiado de cómo amanezca el corazón. Un día te comes el mundo y al "
            "siguiente suspiras por los rincones",
        .afectivo_inverso =
            "esa persona está enamorada de enamorarse. Disfruta de los versos si quieres, pero no reserves "
            "el salón hasta ver algún hecho",
        .material_inverso =
            "una oferta muy bien envuelta viene casi vacía. Pide fechas y cifras concretas, y observa si el "
            "entusiasmo sobrevive a la pregunta. Y si la idea brillante es tuya, recuerda que alguien "
            "tendrá que hacer también la parte aburrida",
        .espiritual_inverso =
            "persigues emociones intensas y las tomas por señales del cielo. Lo profundo suele ser más "
            "callado y bastante menos teatral",
    },
    {
        .numero_baraja = 13,
        .nombre_baraja = "Reina de Copas",
        .significado_rider =
            "Empatía. Dulzura. Intuición certera. Escucha. Devoción. Vida interior rica. Persona "
            "comprensiva en quien todos confían sus secretos.",
        .general_derecho =
            "A la orilla del mar, la Reina de Copas contempla la única copa cerrada de la baraja. Comprende "
            "sin que le expliquen y consuela sin juzgar. Aconseja guiarse por el sentimiento, o acudir a "
            "alguien que tenga ese don",
        .general_inverso =
            "Invertida, la marea le llega al trono. Se absorben las penas ajenas, se pierden los límites y "
            "el cariño se cobra en forma de culpa. Las emociones son verdaderas, pero están deformando los "
            "hechos",
        .claves_derecho = "compasiva, receptiva, amorosa, confidente, presentimiento",
        .claves_inverso = "absorbente, melancólica, chantaje, desborde",
        .salud_derecho =
            "estás en sintonía con tu cuerpo y lo entiendes a media palabra. Un baño largo o una charla sin "
            "reloj te dejarán como el mar en calma",
        .afectivo_derecho =
            "te van a querer con una ternura que no pide explicaciones. Es buen momento para contar eso que "
            "nunca cuentas, porque te guardarán el secreto",
        .material_derecho =
            "tu olfato para las personas acertará más que cualquier informe. Brillarás en todo lo que "
            "consista en escuchar, enseñar o crear. Un trato que te dé buena espina saldrá bien, y los "
            "compañeros buscarán tu mesa cuando haya tormenta",
        .espiritual_derecho =
            "percibes lo que otros sienten antes de que lo digan. Ese don es un pozo de agua clara, y "
            "también tú tienes derecho a beber de él",
        .salud_inverso =
            "eres una esponja y llevas días empapándote de problemas ajenos. Buena parte de ese agotamiento "
            "ni siquiera es tuyo",
        .afectivo_inverso =
            "te has volcado tanto en la otra persona que ya no sabes dónde terminas tú. Pide lo que "
            "necesitas con palabras, no con silencios dolidos",
        .material_inverso =
            "el corazón te está llevando la contabilidad y no sabe decir que no. Deja pasar una noche antes "
            "de contestar a lo que te ha molestado. Prestar dinero por lástima o hacer las tareas de otros "
            "te dejará sin fondos y sin tiempo",
        .espiritual_inverso =
            "compadecer no significa hundirse con el otro. Para sacar a alguien del agua hay que tener un "
            "pie en la orilla",
    },
    {
        .numero_baraja = 14,
        .nombre_baraja = "Rey de Copas",
        .significado_rider =
            "Madurez emocional. Serenidad. Tolerancia. Consejo sabio. Bondad. Diplomacia. Persona que "
            "siente hondo y no pierde el timón.",
        .general_derecho =
            "El trono del Rey de Copas flota en un mar agitado y él ni se moja. Conoce sus emociones y por "
            "eso no lo arrastran. La carta recomienda responder con calma y generosidad, y anuncia el apoyo "
            "de alguien comprensivo y con experiencia",
        .general_inverso =
            "Al revés, la calma es solo de fachada. Por debajo hay resentimiento, cambios de humor o "
            "habilidad para manejar los sentimientos ajenos. Previene contra quien sonríe siempre y nunca "
            "dice lo que piensa",
        .claves_derecho = "ecuánime, comprensivo, mentor, templado, generosidad",
        .claves_inverso = "manipulador, reprimido, doblez, amargura",
        .salud_derecho =
            "tu serenidad es tu mejor salvavidas. Aunque alrededor haya oleaje, conservarás el buen dormir "
            "y el buen talante",
        .afectivo_derecho =
            "cuentas con un amor adulto, de los que escuchan hasta el final y no dan portazos. Si preguntas "
            "por una persona, siente mucho más de lo que deja ver",
        .material_derecho =
            "serás quien mantenga la calma cuando los demás la pierdan, y eso te dará autoridad. Un "
            "superior amable va a interceder por ti. En las negociaciones ganarás más escuchando que "
            "hablando, y el dinero seguirá un curso apacible",
        .espiritual_derecho =
            "has aprendido que las emociones son olas y que tú eres el mar. Alguien más joven necesita que "
            "se lo enseñes con el ejemplo",
        .salud_inverso =
            "contestas «todo bien» con una sonrisa mientras por dentro hay marejada. Ese esfuerzo por "
            "parecer en calma es lo que te deja sin fuerzas",
        .afectivo_inverso =
            "alguien sabe muy bien qué tecla tocarte y no siempre lo hace por tu bien. Desconfía del cariño "
            "que se da y se retira como premio o castigo",
        .material_inverso =
            "una cara amable puede esconder intereses propios. No dejes que el mal humor de un jefe, ni el "
            "tuyo, decida asuntos importantes. Si te piden un esfuerzo extra porque «somos una familia», "
            "pregunta con dulzura cuánto se paga",
        .espiritual_inverso =
            "das consejos magníficos que jamás te aplicas. Baja a la bodega y mira qué sentimiento llevas "
            "años guardando allí",
    },
}};
