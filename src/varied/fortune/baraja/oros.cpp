/*
 * Supplies the fixed text for the fourteen cards of one tarot suit as a table built at compile
 * time, with no logic of its own. Each entry pairs a card's number and name with a short list of
 * meanings, then gives an upright (derecho) and a reversed (inverso) reading. Both readings have a
 * general text, keywords and four themes: health, love, material matters and spirit. A reader of
 * the table therefore picks a card by position, then an orientation, then a theme. Nothing here
 * changes at run time, so lookups share no mutable state.
 */
#include "varied/fortune/baraja/baraja.h"

// Entries run in numero_baraja order, so a card sits at its number minus one: Dos de Oro (2) is
// OROS[1], Rey de Oro (14) is OROS[13]. Reordering breaks that match. A fifteenth entry fails to
// compile, but a missing one silently leaves a value-initialized card at the end. Designated
// initializers must follow the member order of CartaTarot, and an omitted member gets its default
// without an error. Adjacent literals join with nothing between them, so each broken line keeps
// its trailing space: "Satisfacción " plus "material." Theme texts start in lower case, general
// ones with a capital.
constexpr std::array<CartaTarot, 14> baraja::OROS = {{
    {
        .numero_baraja = 1,
        .nombre_baraja = "As de Oro",
        .significado_rider =
            "Prosperidad. Oportunidad concreta. Comienzo con buena base. Regalo. Seguridad. Satisfacción "
            "material. Semilla que promete una gran cosecha.",
        .general_derecho =
            "Una mano sale de las nubes y ofrece una moneda sobre un jardín en flor. El As de Oros es una "
            "oportunidad que se puede tocar: un ingreso, un empleo, una casa. Como toda semilla, dará mucho "
            "si se planta en buena tierra y se atiende a diario",
        .general_inverso =
            "Invertido, el As de Oros advierte que la riqueza sola no alcanza. La ocasión se escapa por "
            "mala planificación, o se consigue lo deseado a costa de cosas que valían más. La codicia hace "
            "ver oro donde solo hay brillo",
        .claves_derecho = "Todo bien",
        .claves_inverso = "Solo dinero",
        .salud_derecho = "muy buen augurio, pues nos habla de una salud fuerte y estable",
        .afectivo_derecho =
            "viviremos momentos felices y llenos de alegría con nuestra pareja y si no la tenemos se "
            "empezarán a mover energías a nuestro favor para ello. Si preguntas por una persona la "
            "respuesta es afirmativa, te conviene.",
        .material_derecho =
            "se está gestando algo importante que en el futuro puede traernos muchas recompensas. Se está "
            "en el buen camino económico",
        .espiritual_derecho =
            "se nos comenta que estamos aprendiendo la lección de que lo material no está reñido con lo "
            "espiritual, sino que los dos mundos son las dos caras de la misma moneda.",
        .salud_inverso = "estamos actuando de una manera que con el tiempo nos puede llevar al sufrimiento.",
        .afectivo_inverso =
            "el amor camina hacia la desaparición en nuestra relación de pareja. Todavía estamos a tiempo "
            "de solucionarlo si nos interesa. Si preguntas por alguien en concreto, la relación no te "
            "llevará a ninguna parte",
        .material_inverso = "somos demasiado avariciosos y egoístas. Tenemos aspiraciones demasiado altas.",
        .espiritual_inverso =
            "te estás viendo cegado por los brillos de los tesoros materiales y no estás prestando atención "
            "a las cosas de tu espíritu",
    },
    {
        .numero_baraja = 2,
        .nombre_baraja = "Dos de Oro",
        .significado_rider =
            "Malabarismo. Adaptación. Varios asuntos a la vez. Altibajos llevados con gracia. Flexibilidad. "
            "Dinero que entra y sale. Buen humor ante los cambios.",
        .general_derecho =
            "Un joven baila con dos monedas en las manos mientras los barcos suben y bajan a su espalda. El "
            "Dos de Oros habla de atender varias cosas sin que se caiga ninguna. El equilibrio que propone "
            "no es quietud, sino ritmo y cintura",
        .general_inverso =
            "Al revés hay demasiadas pelotas en el aire. Se olvidan citas, se mezclan cuentas y se finge "
            "una soltura que ya no existe. Algo va a caer al suelo, y es preferible que seas tú quien elija "
            "qué",
        .claves_derecho = "ágil, versátil, juego, equilibrio, organización",
        .claves_inverso = "desbordado, desorden, olvidos, inestabilidad",
        .salud_derecho =
            "tienes cintura para aguantar el ajetreo y hasta para divertirte con él. Tu energía va por "
            "oleadas, pero sabes subirte a cada una",
        .afectivo_derecho =
            "entre tantas ocupaciones sabrás hacerle un hueco al cariño. La relación se mantiene viva "
            "gracias al humor y a los planes improvisados",
        .material_derecho =
            "te tocará llevar dos tareas a la vez y saldrás bien de ambas. El dinero entra por un lado y "
            "sale por otro, pero a fin de mes las cuentas cuadran. Una agenda bien llevada y algo de "
            "flexibilidad con los cambios de última hora serán tus mejores socios",
        .espiritual_derecho =
            "vas entendiendo que la vida no se queda quieta para que tú la ordenes. Bailar con lo que venga "
            "es tu forma de meditar",
        .salud_inverso =
            "comes con prisa, duermes a ratos y contestas mensajes mientras tanto. Hasta el mejor "
            "malabarista acaba con los brazos cansados",
        .afectivo_inverso =
            "alguien se está cansando de ser el último punto de tu agenda. Y si juegas a dos bandas, lo más "
            "probable es que se te caigan las dos",
        .material_inverso =
            "has dicho que sí a más de lo que cabe en una semana. Vigila las fechas de entrega y no tapes "
            "un agujero abriendo otro. Devuelve a tiempo alguno de esos encargos, que se perdona mejor una "
            "negativa que un plantón",
        .espiritual_inverso =
            "lo urgente se está comiendo a lo importante. Entre tanto ir y venir, hace mucho que no te "
            "preguntas cómo estás",
    },
    {
        .numero_baraja = 3,
        .nombre_baraja = "Tres de Oro",
        .significado_rider =
            "Oficio. Trabajo en equipo. Obra bien hecha. Primer reconocimiento. Planos compartidos. "
            "Aprendizaje junto a quienes saben. Encargo importante.",
        .general_derecho =
            "Un cantero muestra su labor a quienes diseñaron la catedral, y los tres se escuchan. El Tres "
            "de Oros premia la competencia y la colaboración. Lo que haces empieza a ser valorado, y unido "
            "al saber de otros puede llegar a ser grande",
        .general_inverso =
            "Invertida, la carta muestra una obra en la que cada cual sigue su propio plano. Hay chapuzas, "
            "desgana y críticas mal recibidas. El resultado queda por debajo de lo que el grupo sería capaz "
            "de lograr",
        .claves_derecho = "maestría, cooperación, mérito, proyecto, calidad",
        .claves_inverso = "chapuza, descoordinación, mediocridad, desinterés",
        .salud_derecho =
            "tu bienestar se va levantando piedra a piedra y ya se ven las paredes. Cualquier actividad te "
            "resultará más llevadera si la haces en grupo",
        .afectivo_derecho =
            "forman un buen equipo, y eso vale más que muchas serenatas. Si no tienes pareja, mira con "
            "otros ojos a quien trabaja o estudia contigo",
        .material_derecho =
            "alguien con criterio va a fijarse en lo bien que haces tu parte. De un trabajo compartido "
            "saldrá un encargo de más categoría. Enseña tus bocetos aunque estén sin terminar, porque las "
            "observaciones que recibas los van a mejorar mucho",
        .espiritual_derecho =
            "también el carácter se talla con cincel y paciencia. Deja que otros te ayuden a ver los "
            "ángulos que desde dentro no alcanzas",
        .salud_inverso =
            "empiezas los buenos propósitos y los dejas con los andamios puestos. Así el ánimo vive en una "
            "obra permanente, con su polvo y su ruido",
        .afectivo_inverso =
            "cada uno está construyendo una casa distinta sin saberlo. Siéntense a comparar los planos "
            "antes de discutir por el color de las cortinas",
        .material_inverso =
            "en el grupo unos cargan las piedras y otros solo opinan. Reparte las tareas por escrito o te "
            "tocará rehacerlo todo la última noche. Ahorrar en materiales o en preparación se notará justo "
            "en la parte que todos miran",
        .espiritual_inverso =
            "te cuesta aceptar que todavía eres aprendiz en algunas cosas. Esa crítica que tanto te molestó "
            "traía un regalo dentro",
    },
    {
        .numero_baraja = 4,
        .nombre_baraja = "Cuatro de Oro",
        .significado_rider =
            "Ahorro. Posesión. Seguridad. Prudencia con los bienes. Control. Resistencia a compartir. "
            "Estabilidad que se defiende con los dos brazos.",
        .general_derecho =
            "Un hombre sujeta sus cuatro monedas con las manos, los pies y la cabeza, de modo que no pierde "
            "ninguna, pero tampoco puede moverse. La carta asegura lo conseguido y alaba el ahorro, a la "
            "vez que pregunta cuánto cuesta tanta seguridad",
        .general_inverso =
            "Al invertirse, el puño se abre, por las buenas o por las malas. Puede haber gastos que no se "
            "esperaban o una tacañería llevada al ridículo. En el mejor de los casos, se aprende que el "
            "dinero está para circular",
        .claves_derecho = "ahorrador, cauto, patrimonio, firmeza, reserva",
        .claves_inverso = "avaro, pérdida, gasto imprevisto, miedo a soltar",
        .salud_derecho =
            "te mantienes estable y administras tus fuerzas como un buen tesorero. Eso sí, llevas los "
            "hombros tan apretados como si fueran a robártelos",
        .afectivo_derecho =
            "la relación es segura, aunque le vendría bien algo menos de vigilancia. Guardas los "
            "sentimientos en una caja fuerte y nadie conoce la combinación",
        .material_derecho =
            "tus ahorros y tu puesto están a buen recaudo. No es época de grandes ganancias, sino de "
            "conservar y de armar un colchón para más adelante. Solo procura que la prudencia no te haga "
            "rechazar un gasto pequeño que te abriría una puerta grande",
        .espiritual_derecho =
            "conviene que revises cuántas de tus cosas posees y cuántas te poseen a ti. Con las manos "
            "cerradas no se puede recibir nada",
        .salud_inverso =
            "te guardas todo dentro, desde los enfados hasta las lágrimas de las películas. Tanto contener "
            "deja sin fuerzas a cualquiera",
        .afectivo_inverso =
            "el miedo a perder a alguien te lleva a apretar, y apretar es la manera más rápida de perderlo. "
            "Tampoco regatees los abrazos, que son gratis",
        .material_inverso =
            "un gasto inesperado te obligará a romper la alcancía. Lo barato puede salirte caro, así que no "
            "escatimes justo en lo esencial. Guardarte lo que sabes por temor a que te quiten el puesto "
            "acabará dejándote fuera de los planes",
        .espiritual_inverso =
            "la vida te está aflojando los dedos uno por uno. Regala algo que aprecies y comprobarás que "
            "sigues siendo la misma persona",
    },
    {
        .numero_baraja = 5,
        .nombre_baraja = "Cinco de Oro",
        .significado_rider =
            "Escasez. Apuros pasajeros. Sensación de quedar fuera. Preocupación. Compañía en la dificultad. "
            "Ayuda cercana que no se ve o no se pide.",
        .general_derecho =
            "Dos caminantes cruzan la nieve sin reparar en la ventana iluminada que tienen al lado. El "
            "Cinco de Oros describe una época de estrechez y desamparo, pero recuerda que el refugio está a "
            "un paso y que solo hay que llamar a la puerta",
        .general_inverso =
            "Invertido anuncia el deshielo. Los apuros van cediendo, aparece una mano amiga y se recupera "
            "la confianza perdida. Queda camino por delante, aunque ya se hace bajo techo y con algo "
            "caliente en el estómago",
        .claves_derecho = "carencia, intemperie, inquietud, exclusión, prueba",
        .claves_inverso = "recuperación, amparo, alivio, nuevo empleo",
        .salud_derecho =
            "andas con el ánimo destemplado, como quien salió sin abrigo. Son días de manta y de dejarse "
            "querer, y hay más gente dispuesta a ello de la que supones",
        .afectivo_derecho =
            "puede que sientas frío incluso en compañía. Di que necesitas cariño en lugar de esperar a que "
            "lo noten, pues los malos ratos compartidos unen mucho",
        .material_derecho =
            "viene una temporada de apretarse el cinturón. Tienes a tu alcance una beca, una ayuda o un "
            "favor, y solo el orgullo te impide dar el paso. Si el examen o el negocio no sale a la primera, "
            "no lo tomes por una sentencia, que es solo un invierno",
        .espiritual_derecho =
            "crees que la suerte se ha olvidado de ti, pero caminas mirando al suelo. Levanta la vista y "
            "verás una luz encendida muy cerca",
        .salud_inverso =
            "el invierno va quedando atrás y vuelves a entrar en calor. Cada día te encontrarás con un "
            "poquito más de fuerza que el anterior",
        .afectivo_inverso =
            "se termina una época de soledad. Alguien te abre su puerta sin hacer preguntas, y descubrirás "
            "quién estuvo siempre de tu lado",
        .material_inverso =
            "las cuentas empiezan a salir del rojo. Llega un ingreso modesto o una oferta sencilla que será "
            "el primer peldaño de la remontada. Acéptala aunque no sea lo que soñabas y ve saldando las "
            "deudas de la más pequeña a la más grande",
        .espiritual_inverso =
            "lo que pasaste te ha enseñado con qué poco se puede vivir y cuánto vale un gesto amable. No lo "
            "olvides cuando veas a otro en la nieve",
    },
    {
        .numero_baraja = 6,
        .nombre_baraja = "Seis de Oro",
        .significado_rider =
            "Generosidad. Reparto justo. Ayuda que llega. Regalos. Deudas que se pagan. Gratitud. "
            "Equilibrio entre lo que se da y lo que se recibe.",
        .general_derecho =
            "Un mercader reparte monedas con una mano y sostiene una balanza con la otra. El Seis de Oros "
            "indica que los recursos van adonde hacen falta. Hoy puede tocarte dar y mañana recibir, y "
            "ambas cosas piden la misma elegancia",
        .general_inverso =
            "Al revés, el regalo trae condiciones. Se presta para dominar, se pide sin intención de "
            "devolver o se reparte con favoritismo. Conviene saber qué se espera de ti antes de aceptar un "
            "favor",
        .claves_derecho = "generoso, solidario, donación, recompensa, equidad",
        .claves_inverso = "interés, deuda, favoritismo, ingratitud, dependencia",
        .salud_derecho =
            "recibirás justo el cuidado que te hacía falta, y de quien menos lo esperas. Echar una mano a "
            "otros también te dejará con el corazón ligero",
        .afectivo_derecho =
            "el cariño va y viene en partes iguales, que es como mejor sabe. Espera un detalle, una "
            "invitación o un gesto que dice más que un discurso",
        .material_derecho =
            "te devuelven un préstamo, te conceden una ayuda o te mejoran la paga. Una persona bien situada "
            "está dispuesta a apostar por ti. Cuando te veas con holgura, acuérdate de quien empieza, "
            "porque ese gesto te abrirá puertas más adelante",
        .espiritual_derecho =
            "lo que das sin llevar la cuenta siempre encuentra el camino de regreso. Ahora te falta "
            "aprender a recibir sin decir «no hacía falta»",
        .salud_inverso =
            "repartes tu energía a manos llenas y para ti solo quedan las migajas. Con razón la tarde se te "
            "hace tan larga",
        .afectivo_inverso =
            "te estás conformando con limosnas de atención. Quien te recuerda a cada rato todo lo que hace "
            "por ti no está regalando, está cobrando",
        .material_inverso =
            "cuidado con prestar lo que no puedes permitirte perder. Un favor en el trabajo traerá más "
            "intereses que un banco. Si sientes que te pagan menos de lo que das, seguramente es verdad, y "
            "ya va tocando decirlo",
        .espiritual_inverso =
            "pregúntate si ayudas por bondad o por el gusto de que te lo deban. La generosidad verdadera no "
            "necesita público",
    },
    {
        .numero_baraja = 7,
        .nombre_baraja = "Siete de Oro",
        .significado_rider =
            "Paciencia. Evaluación. Frutos que aún no maduran. Inversión a largo plazo. Alto en la faena. "
            "Duda sobre si el esfuerzo compensa.",
        .general_derecho =
            "Apoyado en su azada, un labrador contempla la planta que tanto trabajo le ha dado. El Siete de "
            "Oros es el alto que se hace para valorar lo conseguido. La cosecha viene en camino, pero tiene "
            "sus plazos y no entiende de prisas",
        .general_inverso =
            "Invertido señala impaciencia o esfuerzo mal colocado. Se arranca el fruto verde, o se sigue "
            "regando un terreno que nunca va a producir. Es hora de calcular con frialdad qué merece más "
            "tiempo y qué no",
        .claves_derecho = "espera, constancia, balance, maduración, siembra",
        .claves_inverso = "impaciencia, poco fruto, frustración, mala inversión",
        .salud_derecho =
            "los cambios que esperas van por dentro, como las raíces, y todavía no se ven. Tu constancia "
            "está haciendo más de lo que dice el espejo",
        .afectivo_derecho =
            "este cariño es de cultivo lento. No lo desentierres cada día para ver si ha crecido, y en unos "
            "meses te sorprenderá su sombra",
        .material_derecho =
            "lo que invertiste va a rendir, aunque no esta semana. Aprovecha la espera para revisar qué "
            "funcionó y qué harías de otra manera. Quien vende el huerto un mes antes de la cosecha trabaja "
            "para el vecino, de modo que aguanta un poco",
        .espiritual_derecho =
            "date un momento para mirar cuánto has avanzado. Sueles fijarte tanto en lo que falta que se te "
            "olvida lo que ya floreció",
        .salud_inverso =
            "quieres resultados de un día para otro y el enfado te gasta más que el esfuerzo. Tu cuerpo "
            "tiene calendario de huerta, no de oficina",
        .afectivo_inverso =
            "has puesto mucho en esa historia y empiezas a sospechar que no dará más de sí. El tiempo "
            "invertido no es razón suficiente para quedarse",
        .material_inverso =
            "el rendimiento no está a la altura de tus desvelos. Antes de echarle más horas o más dinero, "
            "comprueba si sembraste en el campo adecuado. A veces basta con podar dos o tres tareas "
            "inútiles para que el resto empiece a dar fruto",
        .espiritual_inverso =
            "tratas tu crecimiento como si fuera un negocio que debe dar beneficios. Hay temporadas de "
            "barbecho, y la tierra las necesita",
    },
    {
        .numero_baraja = 8,
        .nombre_baraja = "Ocho de Oro",
        .significado_rider =
            "Dedicación. Aprendizaje de un oficio. Práctica diaria. Esmero. Atención al detalle. Modestia. "
            "Progreso que nace de repetir y mejorar.",
        .general_derecho =
            "Un artesano graba una moneda tras otra, y cada una le sale mejor que la anterior. El Ocho de "
            "Oros no promete golpes de suerte, sino algo más fiable: la destreza que se gana practicando. "
            "Es la carta de los estudiantes y de los buenos profesionales",
        .general_inverso =
            "Al revés, el taller se vuelve una condena o un descuido. Se trabaja sin alma, se buscan atajos "
            "o se pule sin fin un detalle que a nadie importa. Falta recordar para qué se empezó",
        .claves_derecho = "aplicado, minucioso, oficio, estudio, disciplina",
        .claves_inverso = "rutina, perfeccionismo, atajos, desgana",
        .salud_derecho =
            "los pequeños gestos de cada día están dando forma a un bienestar duradero. Le has tomado el "
            "ritmo a tu rutina y ya casi no te cuesta",
        .afectivo_derecho =
            "querer bien es un oficio y tú estás mejorando mucho. Los detalles cotidianos conquistarán más "
            "que cualquier gran declaración",
        .material_derecho =
            "las horas de práctica se van a notar en el resultado. Es un momento ideal para hacer un curso, "
            "preparar un examen o vivir de lo que sabes hacer con las manos. El aumento vendrá como "
            "consecuencia natural, el día en que ya nadie sepa hacerlo tan bien como tú",
        .espiritual_derecho =
            "hay una paz especial en hacer una sola cosa con toda la atención. La encontrarás en la tarea "
            "más humilde del día",
        .salud_inverso =
            "tantas horas sin levantar la cabeza de la mesa te tienen con cara de lunes. La monotonía te "
            "agota más que el propio trabajo",
        .afectivo_inverso =
            "la relación funciona en piloto automático y el trabajo se lleva tus mejores horas. Hace falta "
            "una sorpresa, aunque salga imperfecta",
        .material_inverso =
            "o lo entregas de cualquier manera o no lo entregas nunca por retocarlo. Busca el término medio "
            "y desconfía de los métodos para triunfar sin estudiar. Si la tarea ya no te enseña nada, quizá "
            "lo que necesitas es un banco de trabajo distinto",
        .espiritual_inverso =
            "te tratas como una pieza defectuosa que hay que corregir sin descanso. Lo hecho a mano vale "
            "precisamente por sus marcas",
    },
    {
        .numero_baraja = 9,
        .nombre_baraja = "Nueve de Oro",
        .significado_rider =
            "Independencia. Bienestar ganado a pulso. Refinamiento. Disfrute en soledad. Seguridad. Buen "
            "gusto. Recompensa de una larga disciplina.",
        .general_derecho =
            "Una dama pasea por su viñedo con un halcón en el guante, sin necesitar nada de nadie. El Nueve "
            "de Oros celebra la comodidad que uno mismo se ha ganado. Llega el tiempo de gozar de lo "
            "conseguido, con calma y sin pedir disculpas",
        .general_inverso =
            "Invertido, el jardín es una jaula dorada o un decorado que se paga a plazos. Se vive de "
            "apariencias, se depende de otros más de lo que se admite o se trabaja tanto que nunca hay "
            "ocasión de disfrutar",
        .claves_derecho = "autonomía, lujo, logro, elegancia, sosiego",
        .claves_inverso = "apariencia, dependencia, gasto excesivo, soledad",
        .salud_derecho =
            "te encuentras a tus anchas y se nota que te has tratado bien. Un capricho tranquilo, de los de "
            "tarde libre, te sentará como unas vacaciones",
        .afectivo_derecho =
            "estás tan a gusto contigo que solo aceptarás a quien mejore lo presente. Curiosamente, esa "
            "independencia es lo que más atrae de ti",
        .material_derecho =
            "tu esfuerzo se traduce por fin en holgura. Podrás darte un gusto con dinero propio, y los "
            "proyectos en solitario marchan especialmente bien. Has llegado al punto en que puedes elegir "
            "los encargos, así que no rebajes tu precio por costumbre",
        .espiritual_derecho =
            "has cultivado un jardín interior en el que da gusto quedarse. Ya distingues entre la soledad y "
            "la buena compañía que te haces",
        .salud_inverso =
            "por fuera luces impecable y por dentro pides pantuflas a gritos. Mantener la pose todo el día "
            "resulta agotador",
        .afectivo_inverso =
            "repites tanto que no necesitas a nadie que han empezado a creerte. Y si alguien se acerca, "
            "asegúrate de que mira tus ojos y no tu viñedo",
        .material_inverso =
            "tu tren de vida va un vagón por delante de tus ingresos. Recorta lo que compras para "
            "impresionar y recuperarás la tranquilidad. Depender de la cartera de otra persona resulta "
            "cómodo hasta el día en que quieres decidir algo",
        .espiritual_inverso =
            "has llenado la casa de cosas bonitas y sigue habiendo eco. Lo que te falta no se vende en "
            "ninguna tienda",
    },
    {
        .numero_baraja = 10,
        .nombre_baraja = "Diez de Oro",
        .significado_rider =
            "Patrimonio. Familia. Herencia. Prosperidad duradera. Raíces. Casa propia. Tradiciones que "
            "pasan de una generación a la siguiente.",
        .general_derecho =
            "Tres generaciones y sus perros se reúnen bajo el arco de la casa familiar. El Diez de Oros es "
            "la riqueza que permanece y alcanza para todos. Habla de estabilidad a largo plazo, del "
            "respaldo de los tuyos y de lo que dejarás a quienes vengan después",
        .general_inverso =
            "Al revés, los bienes separan a quienes deberían unir. Surgen discusiones por dinero, cargas "
            "familiares o tradiciones que pesan como muebles viejos. Lo que parecía seguro para siempre "
            "necesita una revisión",
        .claves_derecho = "legado, hogar, abundancia, permanencia, linaje",
        .claves_inverso = "disputa familiar, carga, pérdida, inseguridad",
        .salud_derecho =
            "tienes buena madera y un entorno que te arropa. Una comida con los tuyos, de las de mesa "
            "larga, te recargará para toda la semana",
        .afectivo_derecho =
            "esta relación tiene vocación de álbum familiar. Se habla de casa, de futuro y de juntar a las "
            "dos familias, y todo ello con buenos cimientos",
        .material_derecho =
            "lo que construyes ahora te dará seguridad durante muchos años. Los negocios familiares, la "
            "vivienda y los empleos estables están muy favorecidos. Piensa en décadas y no en semanas, "
            "porque la decisión sensata de hoy la agradecerán hasta tus nietos",
        .espiritual_derecho =
            "eres el fruto de mucha gente que vino antes que tú. Pregunta a tus mayores por su historia y "
            "entenderás un buen pedazo de la tuya",
        .salud_inverso =
            "cargas con las preocupaciones de toda la parentela, y eso no hay espalda que lo lleve con "
            "gracia. El ambiente de casa influye mucho en tu humor",
        .afectivo_inverso =
            "las familias opinan demasiado y el dinero se cuela en las discusiones. Comprueba que siguen "
            "juntos por cariño y no solo por comodidad",
        .material_inverso =
            "un reparto o un gasto de la casa puede traer caras largas. Con los parientes, más que con "
            "nadie, las cuentas claras y por escrito. No arriesgues lo que costó años reunir en una "
            "aventura que te han contado durante una sobremesa",
        .espiritual_inverso =
            "no todo lo heredado tiene que quedarse contigo. Puedes honrar a los tuyos y, aun así, vivir de "
            "otra manera",
    },
    {
        .numero_baraja = 11,
        .nombre_baraja = "Sota de Oro",
        .significado_rider =
            "Estudiante. Curiosidad práctica. Noticia sobre dinero o estudios. Primeros pasos. Aplicación. "
            "Persona joven, seria y con ganas de aprender.",
        .general_derecho =
            "La Sota de Oros mira su moneda como quien lee un libro apasionante. Representa el deseo de "
            "aprender algo útil y los comienzos modestos que se toman en serio. Suele traer un mensaje "
            "favorable sobre una matrícula, unas prácticas o un primer sueldo",
        .general_inverso =
            "Invertida, la Sota sueña con el premio y no abre el cuaderno. Indica distracción, planes que "
            "nunca pasan del papel y pequeñas noticias decepcionantes en lo económico. Hay aptitudes, pero "
            "falta sentarse",
        .claves_derecho = "estudioso, formal, aprendiz, buena noticia, propósito",
        .claves_inverso = "distraído, holgazán, inmadurez, dilación",
        .salud_derecho =
            "te entran ganas de estrenar un buen hábito y esta vez va en serio. Tienes la frescura de quien "
            "empieza un cuaderno nuevo",
        .afectivo_derecho =
            "se acerca alguien tímido y formal, que demuestra su interés con favores más que con piropos. "
            "Dale tiempo, porque va despacio pero no juega",
        .material_derecho =
            "recibirás una buena noticia sobre un curso, una beca o un primer encargo. Parecerá poca cosa, "
            "y sin embargo ahí empieza una carrera. Toma apuntes, haz preguntas y abre tu primera alcancía, "
            "que todo lo que siembres ahora va a prender",
        .espiritual_derecho =
            "conservas la humildad de quien sabe que le queda mucho por aprender. Mira de cerca cualquier "
            "cosa corriente y verás que tiene su misterio",
        .salud_inverso =
            "tienes la teoría del buen vivir muy bien aprendida y la práctica sin estrenar. El sofá va "
            "ganando la partida por goleada",
        .afectivo_inverso =
            "hay interés, pero también mucha inmadurez para concretarlo. Si preguntas por una persona, "
            "todavía no sabe ni lo que quiere desayunar",
        .material_inverso =
            "las distracciones se están comiendo tus horas de estudio, y las compras pequeñas, tus ahorros. "
            "Empieza hoy, aunque sea por una sola página. Una solicitud puede volver rechazada por un "
            "descuido tonto, así que repásala antes de entregarla",
        .espiritual_inverso =
            "coleccionas libros, frases y propósitos que nunca llegas a aplicar. Una sola idea vivida vale "
            "por cien subrayadas",
    },
    {
        .numero_baraja = 12,
        .nombre_baraja = "Caballo de Oro",
        .significado_rider =
            "Constancia. Responsabilidad. Método. Paso lento y seguro. Lealtad. Trabajo cumplido. Persona "
            "fiable que termina lo que empieza.",
        .general_derecho =
            "El Caballo de Oros es el único de la baraja que está quieto: su jinete estudia el campo antes "
            "de ararlo. No deslumbra, pero llega siempre. Aconseja seguir con el plan, cumplir la palabra y "
            "confiar en la suma de los días",
        .general_inverso =
            "Al revés, la constancia degenera en inercia. Todo es tan previsible que nada avanza, y la "
            "prudencia sirve de excusa para no cambiar. Puede señalar a alguien testarudo, aburrido o que "
            "ha dejado de esforzarse",
        .claves_derecho = "fiable, trabajador, paciente, metódico, perseverancia",
        .claves_inverso = "testarudo, monótono, apatía, atasco, conformismo",
        .salud_derecho =
            "lo tuyo es el fondo y no la velocidad. Avanzas a paso de caballo de labranza, sin alardes y "
            "sin desfallecer, y así se llega muy lejos",
        .afectivo_derecho =
            "no esperes fuegos artificiales, pero sí a alguien que llega a la hora y se acuerda de lo que "
            "te gusta. Con los años, eso resulta ser lo más romántico",
        .material_derecho =
            "surco a surco terminarás el campo entero. Tu fama de persona cumplidora te traerá un ingreso "
            "regular y la confianza de quien importa. Otros saldrán más rápido y te adelantarán al "
            "principio, pero los irás encontrando sentados por el camino",
        .espiritual_derecho =
            "tu camino no está hecho de revelaciones, sino de fidelidad a lo pequeño. Sigue presentándote "
            "cada día, que eso ya es una forma de fe",
        .salud_inverso =
            "te notas con la pesadez de una tarde de domingo que dura toda la semana. Más que fuerzas, lo "
            "que te falta es variedad",
        .afectivo_inverso =
            "la rutina ha echado raíces en el sofá y ya se saben todos los diálogos. Si esperas que esa "
            "persona dé el paso, búscate una silla cómoda",
        .material_inverso =
            "el asunto se ha atascado en el barro por exceso de cautela. Hacer lo mismo con más empeño no "
            "lo sacará de ahí; hay que cambiar de método. Un empleo seguro en el que no aprendes nada "
            "también tiene su riesgo, solo que tarda más en verse",
        .espiritual_inverso =
            "cumples con todo y no vibras con nada. Sal del surco de vez en cuando, aunque solo sea para "
            "ver el paisaje",
    },
    {
        .numero_baraja = 13,
        .nombre_baraja = "Reina de Oro",
        .significado_rider =
            "Sentido práctico. Hospitalidad. Cuidado de los demás. Buena administración. Calidez. Amor por "
            "la tierra. Persona generosa con los pies en el suelo.",
        .general_derecho =
            "Rodeada de rosas y frutos, la Reina de Oros sostiene su moneda como se sostiene a un niño. "
            "Sabe hacer que el dinero rinda y que la gente se sienta en casa. Invita a resolver los "
            "problemas con sensatez, cariño y algo rico en la mesa",
        .general_inverso =
            "Invertida, la Reina se desvive por lo material y se olvida de sí misma. Aparecen el agobio "
            "doméstico, la desconfianza y el temor a que falte, aun con la despensa llena. Casa y trabajo "
            "se disputan las mismas horas",
        .claves_derecho = "acogedora, sensata, próspera, protectora, confort",
        .claves_inverso = "agobiada, desconfiada, descuido, materialismo",
        .salud_derecho =
            "los placeres sencillos te van a sentar de maravilla: la comida casera, las sábanas limpias, un "
            "rato entre plantas. Tu cuerpo se siente bien atendido",
        .afectivo_derecho =
            "el amor se demuestra con un plato caliente y un «avísame cuando llegues». Tienes cerca a "
            "alguien que te cuida así, y merece que lo notes",
        .material_derecho =
            "tu sentido común hará rendir cada moneda como si fueran dos. Una mujer práctica y generosa "
            "puede darte el consejo o el contacto que te faltaba. Un negocio llevado desde casa, o nacido "
            "de algo que ya haces por gusto, tiene muy buena tierra",
        .espiritual_derecho =
            "para ti lo sagrado está en las cosas de todos los días. Cada vez que haces sentir a alguien "
            "como en su casa, tu propia alma se acomoda",
        .salud_inverso =
            "la lista de quehaceres no se acaba nunca y tu nombre no figura en ella. El cansancio que "
            "sientes es el de quien sostiene la casa entera",
        .afectivo_inverso =
            "has pasado de ser pareja a ser servicio de intendencia. Deja algún plato sin lavar y recuerden "
            "por qué se eligieron",
        .material_inverso =
            "el miedo a que no alcance te hace ver ruina donde solo hay desorden. Separa los gastos de la "
            "casa de los del trabajo y lo verás más claro. Ponle precio a esas tareas que haces gratis para "
            "todos, o al menos ponles un horario",
        .espiritual_inverso =
            "has perdido el contacto con la tierra de tanto ocuparte de las macetas. Tu valor no depende de "
            "lo útil que resultes",
    },
    {
        .numero_baraja = 14,
        .nombre_baraja = "Rey de Oro",
        .significado_rider =
            "Éxito consolidado. Riqueza. Olfato para los negocios. Solvencia. Protección. Experiencia. "
            "Persona madura que cumple y hace prosperar a los suyos.",
        .general_derecho =
            "El Rey de Oros se sienta entre vides, delante del castillo que él mismo levantó. Es la "
            "prosperidad madura, la que ya no tiene nada que demostrar. Anuncia negocios seguros y el apoyo "
            "de alguien solvente, o que tú vas camino de ser esa persona",
        .general_inverso =
            "Al revés, el Rey cree que todo tiene precio. Se vuelve codicioso, inflexible y capaz de torcer "
            "las reglas por una ganancia. Previene contra los socios ostentosos y contra medir a la gente "
            "por lo que tiene",
        .claves_derecho = "solvente, emprendedor, estable, magnánimo, fortuna",
        .claves_inverso = "codicioso, corrupto, ostentación, terquedad",
        .salud_derecho =
            "gozas de una solidez envidiable y de muy buen diente. Te espera una época de vivir sin "
            "sobresaltos y de dormir a pierna suelta",
        .afectivo_derecho =
            "se te ofrece un cariño maduro, que da seguridad y no se anda con rodeos. Puede que hable poco "
            "de sentimientos, pero sus planes siempre te incluyen",
        .material_derecho =
            "tienes el toque que convierte los proyectos en ganancias. Es buen momento para pedir ese "
            "aumento o para presentar tu idea a quien puede financiarla. Las apuestas tranquilas y bien "
            "estudiadas te darán más alegrías que cualquier moda pasajera",
        .espiritual_derecho = "descubres que la verdadera riqueza es poder decir «tengo suficiente». Todo lo "
                              "que sabes y tienes crecerá cuando lo pongas al servicio de otros",
        .salud_inverso =
            "la buena vida se te está subiendo al trono y cada vez da más pereza bajar de él. Tanta "
            "comodidad te deja con el ánimo amodorrado",
        .afectivo_inverso =
            "los regalos caros no compensan las ausencias. Si alguien te trata como parte de su patrimonio, "
            "recuérdale que no estás en venta",
        .material_inverso =
            "una persona con poder mira solo por su bolsillo, así que no te fíes de un apretón de manos. "
            "Querer ganarlo todo puede estropear un buen trato. Gastar para parecer importante es el camino "
            "más corto para dejar de serlo, y conviene recordarlo este mes",
        .espiritual_inverso =
            "sabes el precio de muchas cosas y estás olvidando su valor. Haz hoy algo que no te reporte "
            "ningún beneficio",
    },
}};
