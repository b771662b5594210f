/*
 * Builds a ten-question quiz that scores four outcomes side by side, from not even a friend to out
 * of the friend zone. indicio turns a text and its four answers into a question whose options
 * carry score vectors, and Llenar gathers these in questions. hacerCuestionario then derives the
 * common settings from that list, so the list has to be filled first. The four results keep the
 * same order as the answers, so the two orders have to change together.
 */
#include "quizzes/personality/cuestionario.h"
#include "quizzes/personality/personality.h"

namespace {

// Length of the score vectors in this quiz. hacerCuestionario copies the length of the first
// option's vector into initScore, so an option with another length would no longer match the
// starting score.
constexpr std::size_t COMPONENTES = 6;

/// The options stand for: not even a friend, in the friend zone, halfway, out of it. A telling one weighs
/// more.
QuestionTest indicio(std::string texto, const Textos& opciones, std::array<float, 4> pesos = {1, 1, 1, 1}) {
  // preguntaDePerfil gives the answer at position i a vector with 1 at i and zeros elsewhere; the
  // loop below widens and reweights it.
  QuestionTest question = preguntaDePerfil(std::move(texto), opciones).conTiempo(10);
  for (OptionTest& option : question.options) {
    // The vectors arrive with one component per answer, four here. The resize keeps those and
    // appends zeros at indexes 4 and 5.
    option.score.resize(COMPONENTES);
    // Puts the weight where the 1 was: with {1, 3, 1, 1}, the option whose orden is 1 ends as {0,
    // 3, 0, 0, 0, 0}. This needs orden to equal the option's place in the list, or the vector
    // would hold two marks. pesos has four entries, so an orden of 4 or more makes at() throw.
    option.score.at(option.orden) = pesos.at(option.orden);
  }
  return question;
}

}  // namespace

void Friendzone::Llenar() {
  testTitle = "Test de la Friendzone";
  instructions_test =
      "Descubra si la persona que le gusta siente lo mismo o solo le ve como amig@. Piense en ella y "
      "responda con toda la sinceridad que pueda.";
  urlResultado = paginaDeResultado("friendzone");

  // Summed over the ten questions, the weights allow at most 10 points for the first and third
  // outcomes, 15 for the second (3 + 2 + 3 and seven ones) and 12 for the fourth (3 and nine
  // ones). Changing a weight shifts this balance.
  questions = {
      indicio("¿Esa persona intenta buscarle pareja o le pregunta quién le gusta?",
              {"Solo habla de sí misma, nunca de mí.", "Sí, quiere emparejarme con sus amistades.",
               "Solo me pregunta qué tipo de persona me gusta.", "No me pregunta eso."},
              {1, 3, 1, 1}),
      indicio("Cuando usted le hace un cumplido, ¿cómo responde?",
              {"Nunca responde.", "«¡Ay, gracias, amiguit@!»", "Se ríe y me lo agradece con amabilidad.",
               "Me devuelve el cumplido y coquetea."}),
      indicio("¿Qué hacen cuando salen a solas?",
              {"Lo que le gusta a esa persona, o nada.", "Casi siempre, algo para complacerla.",
               "Casi nunca hacemos nada a solas.", "A veces lo que me gusta a mí y a veces lo suyo."}),
      indicio("Si invita a esa persona al cine o a comer...",
              {"Siempre trae a alguien y acaba en salida de grupo.", "Viene, pero de coqueteo, nada.",
               "Pone excusas o cancela.", "Se alegra, lo pasamos bien y algo coqueteamos."}),
      indicio("Cuando la visita o van a estar a solas, ¿esa persona se arregla?",
              {"No se arregla nunca", "Rara vez: conmigo tiene mucha confianza",
               "A veces, o al menos está presentable", "Se arregla, y se nota el esmero"}),
      indicio("¿Le pone apodos amistosos y le presenta como su «amiguit@»?",
              {"Siempre recalca que soy su amiguit@.", "Sí, dice que soy como su hermanit@.",
               "Me puso un apodo cariñoso.", "No, siempre me llama por mi nombre."},
              {1, 2, 1, 1}),
      indicio("¿Suele llevarle de compras o a hacer sus diligencias?",
              {"No, pero me pide favores a toda hora.", "Sí, lo hacemos todo juntos.",
               "A veces me invita a hacer algo.", "Lo nuestro suelen ser citas."}),
      indicio("¿Han visto películas, o hasta dormido en el mismo lugar, sin el menor coqueteo?",
              {"No, nunca me invita a nada a solas.", "Sí, hay mucha confianza y mucho respeto.",
               "Sí; yo coqueteo, pero no me corresponde.", "No, siempre hay algo de coqueteo mutuo."}),
      indicio("¿Esa persona le cuenta sus penas de amor?",
              {"Las cuenta delante de mí, pero no me pide consejo.",
               "Sí, soy su confidente y su paño de lágrimas.",
               "Me habla de amores pasados, no de los actuales.", "Nunca habla de eso conmigo."},
              {1, 3, 1, 1}),
      indicio("¿Le ha dicho CLARAMENTE que quiere algo más que una amistad?",
              {"Sí, pero hizo como si nada.", "No, pero se lo demuestro con detalles y atenciones.",
               "No me atrevo: temo estropear la amistad.", "Sí, le coqueteo todo el tiempo y lo sabe."},
              {1, 1, 1, 3}),
  };
  hacerCuestionario(*this);

  results = {
      {"No está, pero...",
       "No está en la friendzone, pero solo porque esa persona ni siquiera le cuenta entre sus amistades, y "
       "hasta podría estar aprovechándose de usted. Aléjese con la frente en alto y, la próxima vez, hable "
       "claro desde el principio.",
       "1", "graphics/Tests/TestFriendzone/resultado1"},
      {"Está en la FriendZone!",
       "Lo sentimos: está en la friendzone, un lugar al que es fácil entrar y del que cuesta mucho salir. El "
       "error fue no declarar a tiempo sus intenciones. Quédese con la amistad y ponga sus ilusiones en otra "
       "parte.",
       "2", "graphics/Tests/TestFriendzone/resultado2"},
      {"Zona Intermedia",
       "Tiene un pie dentro y otro fuera. No deja claras sus intenciones y espera que la amabilidad haga el "
       "trabajo por usted. Si no habla pronto, le espera el puesto vitalicio de mejor amig@ y confidente.",
       "3", "graphics/Tests/TestFriendzone/resultado3"},
      {"No está en la FriendZone!",
       "¡Felicidades! Puede que esa persona sienta lo mismo, o que todavía no le conozca lo suficiente. La "
       "puerta está abierta: deje claras sus intenciones cuanto antes.",
       "4", "graphics/Tests/TestFriendzone/resultado4"},
  };
}
