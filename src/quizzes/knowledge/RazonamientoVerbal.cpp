/*
 * Builds a verbal reasoning quiz with odd-one-out questions, analogies, synonyms and small logic
 * puzzles. Every question ends up in ejercicio, either directly or through noEncaja and
 * sinRelacion, which supply a fixed wording for the odd-one-out kind. There the right answer joins
 * the wrong ones, and an explanation is composed that can be read without the question beside it.
 * Llenar stores the bank first and then passes the object to puntuarSobreDiez with the labels of
 * the results.
 */
#include <algorithm>

#include "platform/unicode.h"
#include "quizzes/knowledge/concurso.h"
#include "quizzes/knowledge/knowledge.h"

using namespace std::chrono_literals;

namespace {

/// The explanation repeats the question and its options, then `antes`, the answer in capitals and `motivo`.
QuestionTest ejercicio(const std::string& enunciado, const char* solucion, std::vector<Respuesta> otras,
                       const std::string& motivo, const std::string& antes = "La respuesta es") {
  // Callers give the answer apart from the wrong options, so it can't be left unmarked; here it
  // joins them, flagged by correcta. The vector is a by-value parameter, so the insertion changes
  // only this function's copy. The answer must not also appear in otras, or it would be offered
  // twice, once as wrong.
  otras.insert(otras.begin(), correcta(solucion));
  // A separate list of plain texts, so that sorting it leaves the options themselves in their
  // order.
  Textos opciones;
  for (const Respuesta& respuesta : otras) opciones.emplace_back(respuesta.texto);
  // The answer sits first after the insertion above, so listing the options unsorted would point
  // straight at it. The ordering is left to a Spanish-aware helper because a plain byte comparison
  // of UTF-8 puts «Árbol» after «Zumba».
  utf8::sortInSpanish(opciones);
  // Every exercise gets 30 seconds and the same layout. For the sky analogy the explanation reads
  // «Alto es a bajo como cielo es a... (Azul, Estrella, Nube, Tierra). La respuesta es TIERRA: son
  // opuestos: el cielo está arriba, y la tierra, abajo.» Since motivo comes after a colon, it
  // starts in lower case and carries its own full stop, while antes must end where the answer can
  // follow it.
  return trivia(
      30s, EN_PAREJAS, enunciado, otras,
      enunciado + " (" + join(opciones, ", ") + "). " + antes + " " + utf8::upper(solucion) + ": " + motivo);
}

// The odd word goes in as the solution and the words that belong together as the wrong options. In
// motivo the odd word is usually the unstated subject, as in «es un cánido, y los demás son
// felinos», which only makes sense right after «La palabra que no encaja es LOBO:».
QuestionTest noEncaja(const char* intrusa, std::vector<Respuesta> otras, const std::string& motivo) {
  // The list is moved because it isn't used again here; ejercicio takes it by value and can add
  // the answer without a further copy.
  return ejercicio(" ¿Cuál de las siguientes palabras no encaja con las restantes?", intrusa,
                   std::move(otras), motivo, "La palabra que no encaja es");
}

// Works like noEncaja with another question, and leaves out the last argument, so the explanation
// uses the default «La respuesta es».
QuestionTest sinRelacion(const char* intrusa, std::vector<Respuesta> otras, const std::string& motivo) {
  return ejercicio("¿Qué palabra no guarda relación con las demás?", intrusa, std::move(otras), motivo);
}

// Being in an unnamed namespace, this banco() is local to the source file and can't collide with a
// function of the same name and signature in another quiz.
std::vector<QuestionTest> banco() {
  // An odd-one-out list must share a trait that only the odd word lacks, and motivo has to name
  // it. The same word can play different parts: «León» is the odd one on the farm but belongs
  // among the felines, and «Natación» is the odd one once for its first letter and once for being
  // done in water. Some reasons count the options, as «las otras cinco» does with «Reparar», so
  // adding or removing one means rewriting the reason. The two exam puzzles share their five names
  // but not their order: Sofía, Pedro, Ana, Luis, Marta in the first, and Luis, Marta, Sofía, Ana,
  // Pedro in the second.
  return {
      noEncaja("Lobo", {"Tigre", "León", "Puma", "Jaguar", "Leopardo"},
               "es un cánido, y los demás son felinos."),
      noEncaja("León", {"Vaca", "Oveja", "Cerdo", "Cabra", "Burro"},
               "los demás viven en la granja, y más tranquilos sin él."),
      noEncaja("Perro", {"Cebra", "Jirafa", "Hiena", "Gorila", "Rinoceronte"},
               "es el único animal doméstico entre tanto animal salvaje."),
      noEncaja("Zapato", {"Olla", "Sartén", "Cucharón", "Colador", "Cazuela"},
               "las demás son utensilios de cocina."),
      noEncaja("Empanada", {"Manzana", "Pera", "Naranja", "Sandía", "Ciruela"},
               "las demás son frutas; por desgracia, no existe el árbol de las empanadas."),
      noEncaja("Bigote", {"Falda", "Blusa", "Vestido", "Bolso", "Diadema"},
               "las demás son prendas y complementos de mujer."),
      noEncaja("Piscina", {"Fútbol", "Tenis", "Baloncesto", "Natación", "Atletismo"},
               "es un lugar, y las demás son deportes."),
      noEncaja("Luz", {"Rojo", "Verde", "Azul", "Amarillo", "Violeta"},
               "las demás son colores; la luz solo nos deja verlos."),
      noEncaja("Natación", {"Tenis", "Taza", "Tiburón", "Trompeta", "Tomate"},
               "es la única que no empieza por T."),
      noEncaja("Escritorio", {"Tren", "Avión", "Barco", "Bicicleta", "Autobús"},
               "las demás son medios de transporte."),
      noEncaja("Cuchara", {"Grapadora", "Carpeta", "Bolígrafo", "Impresora", "Archivador"},
               "es un cubierto, y las demás son material de oficina."),
      noEncaja("Perro", {"Dálmata", "Caniche", "Chihuahua", "Labrador", "Galgo"},
               "nombra al animal, y las demás, a sus razas."),
      noEncaja("Delfín", {"Caballo", "Elefante", "Conejo", "Camello", "Ciervo"},
               "vive en el agua, y los demás, en tierra firme."),
      noEncaja("Natación", {"Baloncesto", "Fútbol", "Tenis", "Golf", "Atletismo"},
               "es el único de estos deportes que se practica en el agua."),
      noEncaja("Microondas", {"Martillo", "Destornillador", "Alicates", "Serrucho", "Taladro"},
               "es un electrodoméstico, y las demás son herramientas."),
      noEncaja("Mente", {"Brazo", "Rodilla", "Nariz", "Hombro", "Tobillo"},
               "las demás son partes del cuerpo que se pueden tocar."),
      noEncaja("Camillero", {"Novelista", "Poeta", "Periodista", "Guionista", "Dramaturgo"},
               "los demás se ganan la vida escribiendo."),
      noEncaja("Abogado", {"Médico", "Enfermero", "Dentista", "Cirujano", "Pediatra"},
               "los demás son profesionales de la salud."),
      noEncaja("Cama", {"Cocina", "Baño", "Dormitorio", "Comedor", "Salón"},
               "es un mueble, y las demás son habitaciones de una casa."),
      noEncaja("Canguro", {"Águila", "Paloma", "Gorrión", "Loro", "Gaviota"},
               "las demás son aves; él, por mucho que salte, no vuela."),
      noEncaja("Hermoso", {"Mesa", "Árbol", "Ciudad", "Libro", "Ventana"},
               "es un adjetivo, y las demás son sustantivos."),
      noEncaja("Micrófono", {"Lupa", "Microscopio", "Telescopio"},
               "capta sonidos, mientras que los demás agrandan lo que vemos."),
      noEncaja("Rana", {"Tiburón", "Ballena", "Delfín", "Atún", "Sardina"},
               "es de agua dulce, y los demás son animales marinos."),
      ejercicio("Madera es a mueble como algodón es a...", "Tela",
                {"Planta", "Lana", "Blanco", "Aguja", "Nube"},
                "con madera se hacen muebles, y con algodón, telas."),
      noEncaja("Excarcelar", {"Agarrar", "Asir", "Atrapar", "Apresar", "Aferrar"},
               "significa soltar a un preso, y las demás, echar mano a algo o a alguien."),
      noEncaja("Reparar", {"Dañar", "Estropear", "Deteriorar", "Averiar", "Destrozar"},
               "es arreglar lo que las otras cinco han echado a perder."),
      noEncaja("Despertar", {"Dormir", "Dormitar", "Sestear", "Adormecerse", "Amodorrarse"},
               "es salir del sueño, y las demás, entregarse a él."),
      noEncaja("Frugalidad", {"Derroche", "Despilfarro", "Dispendio", "Dilapidación", "Prodigalidad"},
               "significa moderación, y las demás, gastar sin medida."),
      noEncaja("Planchar", {"Arrugar", "Fruncir", "Estrujar", "Encrespar", "Rizar"},
               "deja las cosas lisas, y las demás hacen justo lo contrario."),
      ejercicio("Un hombre dice: «El hijo de Juan es el padre de mi hijo». ¿Qué es ese hombre de Juan?",
                "Su hijo", {"Su padre", "Su nieto", "Su abuelo", "Su hermano", "Su tío"},
                "«el padre de mi hijo» es el mismo que habla.", "La respuesta correcta es"),
      ejercicio("Comedia es a dramático como novela es a...", "Narrativo", {"Lírico", "Cómico", "Extenso"},
                "la comedia pertenece al género dramático, y la novela, al narrativo."),
      ejercicio("En un examen, Ana sacó más que Luis, y Marta, menos que Luis. Pedro superó a Ana, pero sacó "
                "menos que Sofía. ¿Quién sacó la mejor nota?",
                "Sofía", {"Ana", "Luis", "Marta", "Pedro"},
                "Pedro quedó por debajo de ella, y tras él van Ana, Luis y Marta."),
      ejercicio("En un examen, Sofía sacó menos que Marta, y Marta, menos que Luis. Ana superó a Pedro, pero "
                "sacó menos que Sofía. ¿Quién sacó la mejor nota?",
                "Luis", {"Ana", "Marta", "Pedro", "Sofía"},
                "de mayor a menor quedan Luis, Marta, Sofía, Ana y Pedro."),
      ejercicio("Pera es a manzana como patata es a...", "Rábano", {"Fresa", "Melocotón", "Uva", "Limón"},
                "la pera y la manzana crecen en un árbol; la patata y el rábano, bajo tierra."),
      ejercicio("Alto es a bajo como cielo es a...", "Tierra", {"Nube", "Azul", "Estrella"},
                "son opuestos: el cielo está arriba, y la tierra, abajo."),
      ejercicio("Pegamento, tamiz, clavo, grapa, sierra, tornillo. ¿Qué dos palabras no comparten el "
                "concepto de las demás?",
                "Tamiz y sierra", {"Clavo y tornillo", "Pegamento y grapa", "Sierra y clavo"},
                "sirven para separar, y las demás, para unir."),
      ejercicio("Montaña es a tierra como remolino es a...", "Mar", {"Piedra", "Árbol", "Luna", "Cueva"},
                "la montaña se forma en la tierra, y el remolino, en el mar."),
      ejercicio("Energía potencial es a altura como energía cinética es a...", "Movimiento",
                {"Color", "Reposo", "Profundidad"},
                "un cuerpo tiene energía potencial por su altura, y cinética por moverse."),
      ejercicio("Axiomático es a inequívoco como aguijar es a...", "Impeler", {"Frenar", "Coser", "Dudar"},
                "son parejas de sinónimos, y aguijar es incitar a alguien a avanzar."),
      ejercicio("Japón es a yen como Argentina es a...", "Pesos",
                {"Tango", "Euros", "Mate", "Soles", "Buenos Aires"},
                "en Japón se paga con yenes, y en Argentina, con pesos."),
      ejercicio("Alto es a bajo como cumbre es a...", "Valle",
                {"Cima", "Pico", "Nieve", "Montaña", "Cúspide"},
                "la cumbre es lo más alto del paisaje, y el valle, lo más bajo."),
      ejercicio("León es a carnívoro como vaca es a...", "Herbívoro",
                {"Mamífero", "Omnívoro", "Lechero", "Doméstico"},
                "el león se alimenta de carne, y la vaca, de hierba."),
      ejercicio("¿Cuál es un sinónimo de «blanco»?", "Albo", {"Bruno", "Pardo", "Opaco", "Bermejo", "Áureo"},
                "así llaman los poetas al blanco; de la misma raíz viene «alba»."),
      ejercicio("¿En cuál de estas parejas no hay antonimia?", "Gordo y obeso",
                {"Frío y caliente", "Rico y pobre", "Claro y oscuro", "Rápido y lento"},
                "significan casi lo mismo.",
                "Hay antonimia cuando dos palabras tienen significados opuestos, así que la respuesta sería"),
      sinRelacion("Huevo", {"Mango", "Cereza", "Piña", "Melón", "Kiwi"}, "las demás son frutas."),
      sinRelacion("Paraguas", {"Arena", "Bañador", "Ola", "Toalla", "Bronceador"},
                  "es para la lluvia, y las demás son propias de un día de playa."),
      sinRelacion("Collar", {"Oro", "Plata", "Diamante", "Esmeralda", "Platino"},
                  "es una joya, y las demás, materiales preciosos con que hacerla."),
      ejercicio("¿Cuál es un sinónimo de «astuto»?", "Listo",
                {"Ingenuo", "Torpe", "Valiente", "Tacaño", "Austero"},
                "al astuto, como al listo, es difícil engañarlo."),
      ejercicio("El perro ladra y el león...", "Ruge", {"Muge", "Relincha", "Bala", "Croa", "Grazna"},
                "la voz del león es el rugido."),
      ejercicio("El perro ladra y el búho...", "Ulula", {"Cacarea", "Rebuzna", "Barrita", "Maúlla", "Zumba"},
                "de ahí su «uh, uh» de cada noche."),
  };
}

}  // namespace

void RazonamientoVerbal::Llenar() {
  testTitle = "Razonamiento Verbal";
  instructions_test =
      "El razonamiento verbal es la capacidad de razonar con las palabras: clasificarlas, ordenarlas, "
      "relacionarlas y dar con su significado. ¿Qué tal se te da? ¡Empieza el test y descúbrelo!";
  urlResultado = paginaDeResultado("razonamiento_verbal");
  // Goes before the scoring call, so that the object passed there already holds its fifty
  // questions.
  questions = banco();
  // Eleven entries, in rising order from 0 to 100 in steps of ten, one for each mark from zero to
  // ten. The order matters, since an entry carries its percentage only as text: swapping two would
  // attach the wrong label to a mark.
  puntuarSobreDiez(*this, {{{"0 %", ""},
                            {"10 %", ""},
                            {"20 %", ""},
                            {"30 %", ""},
                            {"40 %", ""},
                            {"50 %", ""},
                            {"60 %", ""},
                            {"70 %", ""},
                            {"80 %", ""},
                            {"90 %", ""},
                            {"100 %!", ""}}});
}
