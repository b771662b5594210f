/*
 * Builds a quiz of ten either-or scenes and measures how often the player yields to an impulse.
 * tentacion fixes the points of both answers, so the scenes in Llenar hold only text. The total
 * leads to one of three results through the thresholds in range_results. hacerCuestionario comes
 * after the questions because it counts them and reads the first option.
 */
#include "quizzes/personality/cuestionario.h"
#include "quizzes/personality/personality.h"

namespace {

/// The total counts the times that the player gives in.
QuestionTest tentacion(std::string escena, const char* aguantarse, const char* lanzarse) {
  // The argument order carries the score: the first answer is worth 0 and the second 1. Swapping
  // the two strings in a call would still compile, but would reverse that scene's point. The order
  // on screen does not matter, since each option keeps its own value.
  return pregunta(std::move(escena), {{aguantarse, 0}, {lanzarse, 1}});
}

}  // namespace

void Ganas::Llenar() {
  testTitle = "Test de las Ganas";
  instructions_test =
      "¿Te lanzas o te quedas con las ganas? Descubre cómo actúas ante las situaciones que te presenta la "
      "vida.\n"
      "Responde todas las preguntas con sinceridad.";
  urlResultado = paginaDeResultado("ganas");

  // Ten scenes at one point each give totals from 0 to 10. Adding or removing a scene changes that
  // span, so the thresholds further down have to be weighed again.
  questions = {
      tentacion("No tienes cómo llegar a la fiesta de un amigo. La persona que te gusta vive cerca y va a "
                "ir, pero aún no hay mucha confianza. Entonces...",
                "Te quedas en casa, a menos que te lleve alguien más.",
                "Le pides que te lleve: esa fiesta no te la pierdes."),
      tentacion("Estás en un karaoke y tus amigos te piden que cantes, aunque tu voz no es precisamente un "
                "regalo. Tú...",
                "Te niegas: qué vergüenza hacer el ridículo.", "Cantas a todo pulmón, salga como salga."),
      tentacion("En la casa de campo de un amigo estalla una guerra de globos de agua, justo cuando tienes "
                "un resfriado. Tú...",
                "Te mantienes lejos de la línea de fuego.",
                "Entras en combate y acabas empapad@, pero feliz."),
      tentacion("Alguien de tu grupo de amigos no para de coquetear con tu pareja. Tú...",
                "Esperas a estar a solas para decirle, sin delicadeza, que pare.",
                "Le dices ahí mismo, y muy en serio, que ya basta."),
      tentacion("Ves en una tienda un conjunto muy llamativo y ajustado que te encanta. Así que...",
                "Sigues de largo sin probártelo siquiera.", "Pides tu talla y vas directo al probador."),
      tentacion("Intentas dejar el cigarro o el chocolate, y tus amigos se ponen a disfrutarlo en tus "
                "narices. Tú...",
                "Resistes y ni lo pruebas.", "Pides un poquito. Ya te arrepentirás después."),
      tentacion(
          "En plena dieta estricta pasas frente a una heladería que tiene tu sabor favorito. Entonces...",
          "Resistes, aunque casi tienen que sacarte a rastras.",
          "Te comes el helado: por un día no pasa nada."),
      tentacion("Encuentras una buena excusa para llamar a la persona que te gusta por teléfono pero de "
                "todos modos te da pena hacerlo. Así que...",
                "Enciendes la televisión e intentas olvidarlo.", "Llamas, aunque te mueras de la vergüenza."),
      tentacion("Anuncian un concurso de poesía, dibujo o fotografía. Ya participaste en otro y no ganaste. "
                "Esta vez...",
                "No participas: tú nunca ganas esas cosas.",
                "Envías tu obra. ¡Al menos el segundo puesto será tuyo!"),
      tentacion(
          "Vas perdiendo una discusión con un amigo o con tu pareja, y tienes un helado en la mano. Tú...",
          "Te contienes, por respeto.", "Le lanzas el helado. Fin de la discusión."),
  };
  hacerCuestionario(*this);

  // Lowest total of each band, in step with results: 0 to 3, 4 to 5, and 6 to 10. A player who
  // gives in five times has 5 points and belongs to the second text; a sixth time leads to the
  // third.
  range_results = {0, 4, 6};
  results = {
      {"",
       "Te mueres por hacer muchas cosas, pero prefieres quedarte con las ganas. Está bien no ser demasiado "
       "impulsiv@, aunque quizá lo que te frena es el miedo a fallar. Confía más en ti y atrévete.",
       "fw", "graphics/Tests/TestGanas/resultado1"},
      {"",
       "Lo tuyo no es ni blanco ni negro, sino un gris muy bien elegido. Haces lo que te apetece, pero sabes "
       "cuándo frenar un impulso, sobre todo si puede hacer daño.",
       "sm", "graphics/Tests/TestGanas/resultado2"},
      {"",
       "¡Tú nunca te quedas con las ganas! Te sobran seguridad y decisión, y te encanta probar cosas nuevas. "
       "Solo procura no ser tan impulsiv@: podrías lastimar a otros o salir mal parad@ tú.",
       "al", "graphics/Tests/TestGanas/resultado3"},
  };
}
