/*
 * Builds a quiz that matches the player with one of six memes by counting answers per profile
 * instead of adding up a single total. Each question offers six answers, one per profile and in
 * the same profile order, and preguntaDePerfil turns that position into a score vector. Llenar
 * then sets the layout of the questions, has hacerCuestionario prepare the rest, and lists the six
 * results in the profile order.
 */
#include "quizzes/personality/cuestionario.h"
#include "quizzes/personality/personality.h"

// The place of an answer in its list decides which profile it feeds. Picking the fourth answer in
// the bank queue, the burst of laughter, yields {0, 0, 0, 1, 0, 0}. A reworded answer must
// therefore stay in the slot of its profile, and a seventh profile would need one more answer in
// all ten questions as well as one more result.
void Meme::Llenar() {
  testTitle = "Test del Meme";
  instructions_test =
      "Los memes son esas imágenes de internet con las que expresamos las emociones que todos conocemos. "
      "Responda con sinceridad y descubra cuál se parece más a usted.";
  urlResultado = paginaDeResultado("meme");

  // Rage, mischief, resignation, laughter, loneliness, odd delight.
  questions = {
      preguntaDePerfil("Imagine que está en la fila del banco, casi no avanza y de pronto alguien se cuela "
                       "en el primer puesto... ¿Cómo reacciona usted?",
                       {"Me enfurezco y le grito al colado", "Alboroto a los demás hasta que todos se enojen",
                        "Lo dejo pasar, no es el fin del mundo", "Suelto la carcajada ante tanto descaro",
                        "Le cedo mi puesto, a ver si se hace mi amigo",
                        "Espero a que otros salten y disfruto del espectáculo"}),
      preguntaDePerfil("¿Cuál pájaro sería usted, si le tocara ser un pájaro?",
                       {"Un ganzo malhumorado", "Una paloma para ensuciar a todos", "Un canario, supongo",
                        "Un pájaro carpintero loco", "Un loro para hablar con la gente", "Un pavo real"}),
      preguntaDePerfil("Sus amigos dicen que usted...",
                       {"Se enoja por todo", "Es un bromista", "Es tranquil@", "Se ríe de todo",
                        "amigos? cuáles amigos :(", "Tiene gustos raros"}),
      preguntaDePerfil(
          "¿Qué superpoder escogería?",
          {"Mucha fuerza, para que nadie se meta conmigo", "Ser invisible, para hacer travesuras",
           "Cualquiera me vendría bien", "Ser elástic@ y estirarme como un chicle",
           "Leer la mente, para saber qué piensan de mí", "Volar"}),
      preguntaDePerfil("¿Para qué usa más su teléfono?",
                       {"Trabajar", "Bromear en las redes sociales", "Hablar por teléfono, supongo", "Jugar",
                        "Escuchar música", "Tomar selfies (autofotos)"}),
      preguntaDePerfil("Alguien se burla de usted en público. ¿Qué hace?",
                       {"Me enojo y lo pongo en su sitio", "Le devuelvo el insulto con sarcasmo",
                        "Lo ignoro para evitar problemas", "Me burlo yo también",
                        "Agacho la cabeza, ya es costumbre", "Disfruto de mis segundos de fama"}),
      preguntaDePerfil(
          "¿Qué frase va más con usted?",
          {"Soy de paz, pero el que me busca me encuentra", "Me encanta hacerles bromas a los demás",
           "No tengo frase", "JAJAJA", "Quisiera tener más amigos", "Todo tiene su lado bueno"}),
      preguntaDePerfil("Descríbase en una sola palabra:",
                       {"Malgeniad@", "Chistos@", "Tranquil@", "Alegre", "Triste", "Legendari@"}),
      preguntaDePerfil("Alguien se cae en pleno centro comercial. ¿Cuál es su reacción?",
                       {"Indignarse porque nadie ayuda", "Sacar la cámara", "No reacciona",
                        "Carcajearse incontrolablemente", "Querer ayudar, pero morirse de vergüenza",
                        "Ayudar, para ser el héroe del día"}),
      preguntaDePerfil(
          "Un camarero tropieza y le tira la comida encima. Usted...",
          {"Se pone furioso", "Aclara que no la pidió para llevar", "dice que no hay problema",
           "Se ríe con sus acompañantes", "Se pone triste", "Se alegra: quizá la cena salga gratis"}),
  };
  // Taken by reference, so that the value lands in the stored questions and not in a copy. The
  // loop has to follow the filling of the list, but could also stand after hacerCuestionario,
  // which leaves colPortrait alone.
  for (QuestionTest& question : questions) question.colPortrait = 2;
  // Gives initScore six zeros, one per component of the first option, so no meme starts with a
  // lead. The length comes from the first question alone: if it had fewer answers than the others,
  // the starting score would be too short for them.
  hacerCuestionario(*this);

  // Each entry describes the profile fed by the answers in the same position: the fifth,
  // loneliness, goes with giving up one's own place in the queue. Ten answers share ten points, so
  // two memes can end level, for example with 5 each.
  results = {
      {"FFUU",
       "Usted es el meme de la rabia y la impotencia. Se enoja con facilidad, y una conexión lenta basta "
       "para que eche humo. Respire, cuente hasta diez y vivirá más feliz.",
       "lol", "graphics/Tests/TestMeme/ffuu"},
      {"Troll",
       "Lo suyo es gastar bromas y averiguar hasta dónde llega la paciencia ajena. Diviértase, pero recuerde "
       "que sus víctimas también tienen sentimientos.",
       "troll", "graphics/Tests/TestMeme/troll"},
      {"OKay",
       "Usted es el meme de la resignación: con tal de no discutir, deja que le pasen por encima. No sea "
       "siempre neutral. Y no, a esto no responda «bueno, está bien».",
       "ok", "graphics/Tests/TestMeme/ok"},
      {"LOL",
       "Usted es el meme de la burla y la carcajada sin freno. Todo le da risa, sobre todo cuando no "
       "debería. Tenga cuidado: una risa a destiempo puede herir a los demás.",
       "lol", "graphics/Tests/TestMeme/lol"},
      {"Forever Alone",
       "Usted es el meme de la soledad y la tristeza, al que solo le escribe la compañía telefónica. Baje la "
       "guardia y piérdale el miedo a socializar: hay mucha gente deseando conocerle.",
       "fa", "graphics/Tests/TestMeme/foreveralone"},
      {"Me gusta",
       "Usted le encuentra el lado bueno a cualquier situación y disfruta de lo que a otros les parece "
       "rarísimo. ¿Que le miran raro? Eso también le gusta.",
       "mg", "graphics/Tests/TestMeme/megusta"},
  };
}
