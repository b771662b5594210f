/*
 * Builds a personality quiz of four either-or questions and sixteen profiles of suitable
 * professions. The helper aspecto turns a prompt and two Polo values into a question whose answers
 * each have a letter, and perfil makes a result tagged with a four-letter code; Llenar uses both
 * to fill the object's own lists. One letter per question, taken in question order, spells a
 * profile code: the first answer each time gives ESTJ, the first profile, and the second each time
 * gives INFP, the last.
 */
#include "platform/lists.h"
#include "quizzes/pictures/lecturas.h"

namespace {

// One side of a question: its letter and the text offered for it. Both members are bare pointers
// that own nothing, so they must refer to strings that live long enough; the string literals used
// below last for the whole program. The letter is repeated by hand in the text, as in "(E)", so
// change the two together.
struct Polo {
  const char* letra;
  const char* texto;
};

// The order of uno and otro is kept in the answers and again in the extra letters, so the same
// position in both lists belongs to the same side. For the first question that pairs the
// Extrovertidos text with E and the Introvertidos text with I.
QuestionTest aspecto(const std::string& texto, Polo uno, Polo otro) {
  // Both answers carry the same number, 0, so it cannot tell them apart; their position and their
  // extra letter do. The + makes a new string, which leaves the caller's texto untouched and gives
  // each prompt the same closing line.
  return pregunta(texto + "\n¿Cúal grupo se ajusta más a su personalidad?", {{uno.texto, 0}, {otro.texto, 0}})
      .conTiempo(10)
      .conExtra(Textos{uno.letra, otro.letra});
}

// The code is the first parameter, so each call below starts with it, but ResultTest takes it
// third, after title and description. All three parameters are const char*, so the compiler does
// not notice two of them swapped in a call. The picture path is the same for all profiles.
ResultTest perfil(const char* codigo, const char* titulo, const char* descripcion) {
  return {titulo, descripcion, codigo, "graphics/Tests/TestProfesiones/resultado1"};
}

}  // namespace

void Profesiones::Llenar() {
  tipo_test = TIPO_TEST::Burrometro;
  testTitle = "Test de Profesiones";
  urlResultado = paginaDeResultado("profesiones");
  instructions_test =
      "Descubra cuáles profesiones se ajustan más a su forma de ser en base a 4 aspectos básicos de la "
      "personalidad: \nEnergía, Mente, Naturaleza y Tácticas..";
  // The flag goes with the letters that aspecto attaches to each question through conExtra. Build
  // a new question with aspecto too, so that it has its pair of letters.
  useExtraAnswers = true;

  // The order of these four matches the order of letters in a profile code: E or I, S or N, T or
  // F, J or P. With the first two swapped, the letters would start with S or N, while the codes in
  // results start with E or I. Assigning the whole list replaces what it held, so a second run of
  // Llenar does not add the questions twice.
  questions = {
      aspecto("Energía: Es la manera en que tratamos con los demás y nos gusta relacionarnos con ellos.",
              {"E",
               "(E) Extrovertidos: Prefieren las actividades en grupo, piensan mientras hablan y disfrutan "
               "trabajando con gente."},
              {"I",
               "(I) Introvertidos: Prefieren las actividades a solas, piensan antes de hablar y la vida "
               "social los agota."}),
      aspecto("Mente: Determina cómo vemos el mundo y cómo procesamos la información.",
              {"S",
               "(S) Observadores: Tienen los pies en la tierra, confían en sus sentidos y prefieren lo "
               "práctico: datos, máquinas y cosas concretas."},
              {"N",
               "(N) Intuitivos: Son imaginativos, se fían de su intuición y les atraen las ideas, lo "
               "abstracto, las teorías y las posibilidades."}),
      aspecto("Naturaleza: Define cómo tomamos decisiones y cómo manejamos las emociones.",
              {"T",
               "(T) Pensadores: Siguen a su mente, valoran la objetividad y la razón, y buscan actividades "
               "que pongan a prueba su inteligencia."},
              {"F",
               "(F) Sensibles: Siguen a su corazón, aprecian la armonía y la cooperación, y eligen "
               "actividades que reflejen sus valores y ayuden a otros."}),
      aspecto("Tácticas: Refleja nuestra forma de encarar el trabajo, los planes y las decisiones.",
              {"J",
               "(J) Juzgadores: Son decididos, quieren reglas claras y un lugar de trabajo ordenado, "
               "terminan lo que empiezan y para ellos los plazos son sagrados."},
              {"P",
               "(P) Perceptores: Improvisan bien, dejan abiertas sus opciones, se toman el trabajo con calma "
               "y necesitan flexibilidad y libertad."}),
  };
  // Has to follow the assignment above, because count works on the list as it stands at this
  // moment; moved up, it would miss the four questions.
  total_question = count(questions);

  range_results = {15, 24, 35, 45};
  // Two choices in four questions give 2 x 2 x 2 x 2 = 16 codes, and each appears here once.
  // Counted from zero, a profile's position is the sum of 1 for I, 2 for P, 4 for F and 8 for N:
  // INTP gives 1 + 8 + 2 = 11, the twelfth entry. Keep the set complete, since a missing profile
  // leaves one combination of letters without a match. In each description a blank line separates
  // the character sketch from the professions.
  results = {
      perfil("ESTJ", "Ejecutivos/Supervisores",
             "Usted cree en la tradición y en el orden, y sabe hacer que las cosas funcionen como es debido. "
             "Es tan leal que podría dedicar toda su carrera a una misma empresa.\n\nLe iría bien como "
             "gerente, administrador@ o chef, y también en el servicio militar, los bufetes de abogados, los "
             "hospitales, las aseguradoras o las fuerzas del orden."),
      perfil("ISTJ", "Logística/Productividad",
             "Busca una carrera estable, de ser posible en una institución respetada. Cumple lo que promete "
             "y rinde más cuando le dejan trabajar a solas.\n\nComparten su perfil muchos ingenieros, "
             "abogados, jueces, militares, policías, contadores, administradores de sistemas, jefes de "
             "oficina, expertos en logística, analistas, médicos y administradores."),
      perfil("ESTP", "Emprendedores",
             "Decide rápido y, si el plan falla, improvisa otro sobre la marcha. Su inteligencia social le "
             "abre muchas puertas y los ambientes competitivos sacan lo mejor de usted.\n\nTiene la misma "
             "madera que los emprendedores, vendedores, artistas, comerciantes, publicistas, paramédicos, "
             "soldados y atletas."),
      perfil("ISTP", "Adaptables",
             "No es fácil encasillarle. Le gusta entender cómo funcionan las cosas, y ante cualquier "
             "problema encuentra una solución práctica.\n\nPruebe con la ingeniería, la mecánica, el diseño, "
             "las ciencias forenses, la carpintería o la informática. Si el cuerpo le pide más adrenalina, "
             "hay sitio para usted entre policías, bomberos, pilotos y paramédicos."),
      perfil("ESFJ", "Guías/Cuidadores",
             "Sabe organizar y dirigir, sobre todo donde la jerarquía está clara y cada quien conoce su "
             "papel. Nada le satisface tanto como ver que ha ayudado a alguien.\n\nEncajaría entre médicos, "
             "enfermeros, maestros, contadores, administradores, consejeros, religiosos, nutricionistas y "
             "cosmetólogos."),
      perfil("ISFJ", "Defensores/Asistentes",
             "Pone dedicación y esmero en todo lo que hace, y su buena memoria no deja escapar un detalle. "
             "Prefiere tratar con las personas cara a cara antes que dirigirlas desde lejos.\n\nSus "
             "cualidades son las de los mejores enfermeros, asistentes, maestros de jardín de infancia, "
             "trabajadores sociales, bibliotecarios y secretarios."),
      perfil("ESFP", "Entretenedores",
             "Un escritorio apartado no es para usted: necesita un trabajo en contacto directo con la gente, "
             "donde pueda contagiar su entusiasmo.\n\nBrillaría organizando bodas y eventos, o como guía de "
             "turismo, representante de ventas, barman, agente de atención al cliente, asistente dental, "
             "recepcionista o animador@ de actividades recreativas."),
      perfil("ISFP", "Aventureros",
             "Es artista por naturaleza. Para dar lo mejor de sí necesita espacio para crear y libertad para "
             "hacerlo a su manera.\n\nSe sentirá en su elemento en las artes, la joyería, la asistencia "
             "veterinaria o el diseño."),
      perfil("ENTJ", "Comandantes",
             "Reúne inteligencia, visión de futuro y firmeza, las cualidades de quien nació para dirigir. "
             "Empiece donde empiece, lo más probable es que llegue a un cargo ejecutivo.\n\nSu carácter "
             "abunda entre ejecutivos, directores, profesores universitarios, ingenieros, abogados, físicos "
             "y arquitectos."),
      perfil(
          "INTJ", "Arquitectos",
          "Tiene el raro talento de convertir teorías complejas en acciones claras. Prefiere trabajar a "
          "solas, sin nadie que le interrumpa.\n\nPiensa como los ingenieros, arquitectos, jueces, abogados, "
          "cirujanos, profesionales independientes, informáticos, analistas y estrategas militares."),
      perfil("ENTP", "Inventores",
             "Su manera de pensar se sale de lo común y ve caminos donde otros no ven ninguno. Además, sabe "
             "comunicar sus ideas de maravilla.\n\nPodría hacer carrera junto a inventores, emprendedores, "
             "productores y directores, reporteros, comunicadores sociales o agentes inmobiliarios."),
      perfil("INTP", "Lógicos/Independientes",
             "Posee un intelecto vigoroso, creativo y distinto a todos. Disfruta de la soledad, y no le "
             "molesta que le consideren un poco excéntric@.\n\nSu mente encontrará buenos retos en las "
             "matemáticas, el análisis, la filosofía, la enseñanza, la informática o la psiquiatría."),
      perfil("ENFJ", "Protagonistas/Guías",
             "Es líder por naturaleza y derrocha pasión y carisma. La gente le sigue porque nota que de "
             "verdad le gusta ayudar.\n\nLlegaría lejos en la política, la docencia, la guía espiritual, las "
             "relaciones públicas o la actuación."),
      perfil("INFJ", "Consejeros/Guías",
             "Un buen sueldo no le basta: necesita saber que su trabajo tiene sentido y que mejora la vida "
             "de alguien.\n\nHallará su vocación en el área de la salud, o como líder espiritual, guía, "
             "consejer@, veterinari@ o diseñador@ de interiores."),
      perfil("ENFP", "Espíritu Libre",
             "Rebosa energía, es independiente y se conmueve con lo que les pasa a los demás. La rutina le "
             "apaga, así que busque un lugar donde le den libertad para innovar.\n\nSon espíritus afines los "
             "maestros de preescolar, dueños de restaurantes, escritores, terapeutas y arquitectos."),
      perfil("INFP", "Mediadores",
             "Sueña con dedicarse a lo que ama sin que el dinero le presione, y es feliz cuando está creando "
             "algo.\n\nLo suyo puede ser la escritura, el espectáculo, el arte o la psicología. Si tiene una "
             "vena más social, piense en el trabajo social, los masajes, la terapia o la orientación."),
  };
}
