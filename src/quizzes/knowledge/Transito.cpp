/*
 * Builds a traffic sign quiz in which a question shows a picture and offers four names, one of
 * them right. Llenar sets the texts and switches and then takes its questions from banco, whose
 * entries go through senal and on to trivia, where the marked name gets 1 point and the others 0.
 * The wording of the question is kept once, under PREGUNTA_SENAL, instead of in each entry. The
 * total is counted from the bank, so the questions must be assigned before it. The result scale is
 * in percent and so does not depend on how many signs there are.
 */
#include "platform/lists.h"
#include "quizzes/knowledge/concurso.h"
#include "quizzes/knowledge/knowledge.h"

using namespace std::chrono_literals;

namespace {

/// No wrong name may be a fair reading of the picture: one miss ends the run.
QuestionTest senal(const std::string& dibujo, const char* nombre, const std::array<const char*, 3>& otros) {
  // Only nombre goes through correcta. The three others are bare texts that convert to Respuesta
  // with acierta false, so trivia scores the four options 1, 0, 0, 0. EN_LISTA puts them in one
  // column in both orientations. The last argument is a picture path here, not an explanation:
  // "a_tunel" becomes "graphics/Tests/TestTransito/a_tunel". No file extension is added, so dibujo
  // has to be written without one, as in the whole bank.
  return trivia(15s, EN_LISTA, "", {correcta(nombre), otros[0], otros[1], otros[2]},
                "graphics/Tests/TestTransito/" + dibujo);
}

// Each call builds the whole bank again and returns it by value, so the caller owns its copy and
// may reorder it freely. To add a sign, add one entry here: Llenar counts the bank itself, and no
// other number in this code has to follow.
std::vector<QuestionTest> banco() {
  // Scoring follows the mark set by correcta and never compares texts. The same words can
  // therefore be right in one entry and wrong in another: "Derrumbes" is the answer to its own
  // picture and a wrong option for "Proyección de piedras", and the reverse. It also means that an
  // option's spelling may differ between entries without changing a score. What matters is the
  // order of the arguments: picture, right name, then the wrong ones.
  return {
      senal("a_altura_limitada", "Altura limitada",
            {"Ancho limitado", "Pendiente ascendente", "Solo jugadores de baloncesto"}),
      senal("a_ancho_limitado", "Ancho limitado",
            {"Altura limitada", "Calzada dividida", "Prohibido engordar"}),
      senal("a_calzada_dividida", "Calzada dividida", {"Rotonda/Glorieta", "Puente móvil", "Ramo de flores"}),
      senal("a_calzada_estrecha", "Calzada estrecha",
            {"Tunel Próximo", "Piernas torcidas", "Tienda de Licores"}),
      senal("a_calzada_resbaladiza", "Calzada resbaladiza",
            {"Derrumbes", "Curva sinuosa", "Clases de baile para autos"}),
      senal("a_curva_comun", "Curva (común)",
            {"Curva sinuosa", "Encrucijada (empalme)", "Plátano en la vía"}),
      senal("a_curva_contracurva", "Curva (contracurva)",
            {"Rotonda/Glorieta", "Calzada dividida", "Tormenta eléctrica"}),
      senal("a_curva_nose", "Curva Peligrosa en s",
            {"Curva (común)", "Calzada resbaladiza", "Zona de superhéroes"}),
      senal("a_curva_peligrosa", "Curva peligrosa",
            {"Curva sinuosa", "Encrucijada bifurcación T", "Escuadra perdida"}),
      senal("a_curva_sinuosa", "Curva sinuosa", {"Curva (común)", "Perfil irregular", "Cruce de serpientes"}),
      senal("a_derrumbes", "Derrumbes",
            {"Proyección de piedras", "Pendiente descendente", "Lluvia de albóndigas"}),
      senal("a_empalmes_contrarios_sucesivos", "Empalmes contrarios sucesivos",
            {"Encrucijada (cruce)", "Encrucijada bifurcación Y", "Cactus en la vía"}),
      senal("a_encrucijada", "Encrucijada (cruce)",
            {"Encrucijada bifurcación T", "Hospital cercano", "Zona de sumas"}),
      senal("a_encrucijada_bifurcacion_t", "Encrucijada bifurcación T",
            {"Encrucijada bifurcación Y", "Encrucijada (cruce)", "Hora del té"}),
      senal("a_encrucijada_bifurcacion_y", "Encrucijada bifurcación Y",
            {"Encrucijada bifurcación T", "Calzada estrecha", "Venta de tirachinas"}),
      senal("a_encrucijada_empalme", "Encrucijada (empalme)",
            {"Encrucijada (cruce)", "Encrucijada bifurcación Y", "Perchero público"}),
      senal("a_estrechamiento_una_sola_mano", "Estrechamiento (en un solo carril)",
            {"Puente angosto", "Calzada dividida", "Pata de palo"}),
      senal("a_incorporacion_transito_lateral", "Incorporacion de transito lateral",
            {"Encrucijada (cruce)", "Curva (contracurva)", "Rama caída"}),
      senal("a_inicio_doble_circulacion", "Inicio de doble circulación",
            {"Calzada estrecha", "Comienzo de sentido único", "Ascensor para autos"}),
      senal("a_pendiente_ascendente", "Pendiente ascendente",
            {"Pendiente descendente", "Derrumbes", "Rampa de despegue"}),
      senal("a_pendiente_descendente", "Pendiente descendente",
            {"Pendiente ascendente", "Perfil irregular (badén)", "Tobogán gratuito"}),
      senal("a_perfil_irregular", "Perfil irregular",
            {"Pendiente ascendente", "Curva sinuosa", "Camellos enterrados"}),
      senal("a_perfil_irregular_baden", "Perfil irregular (badén)",
            {"Perfil irregular (lomada)", "Puente móvil", "Pista de monopatín"}),
      senal("a_perfil_irregular_lomada", "Perfil irregular (lomada)",
            {"Perfil irregular (badén)", "Túnel", "Sombrero perdido"}),
      senal("a_proximidad_semaforo", "Proximidad de semáforo",
            {"Puesto de control", "Estación de servicio", "Helado de tres sabores"}),
      senal("a_proyeccion_de_piedras", "Proyección de piedras",
            {"Derrumbes", "Calzada resbaladiza", "Auto que estornuda"}),
      senal("a_puente_angosto", "Puente angosto",
            {"Puente móvil", "Calzada dividida", "Zona entre paréntesis"}),
      senal("a_puente_movil", "Puente móvil",
            {"Puente angosto", "Perfil irregular (badén)", "Salto de acróbatas"}),
      senal("a_rotonda", "Rotonda/Glorieta", {"Curva sinuosa", "No girar en U", "Punto de reciclaje"}),
      senal("a_tunel", "Tunel", {"Puente móvil", "Derrumbes", "Casa del ratón"}),
      senal("i_aeropuerto", "Aeropuerto", {"Vuelos bajos", "Terminal de ferrocarril", "Tienda de cometas"}),
      senal("i_balneario_playa", "Balneario (playa)", {"Campamento", "Plaza", "Venta de paraguas"}),
      senal("i_bar", "Bar", {"Restaurante", "Hotel", "Lavado de tazas"}),
      senal("i_campamento", "Campamento", {"Hotel", "Túnel", "Pirámides de Egipto"}),
      senal("i_comienzo_autopista", "Comienzo de autopista",
            {"Fin de autopista", "Puente móvil", "Pantalones tendidos"}),
      senal("i_estacion_de_servicio", "Estación de servicio",
            {"Servicio mecánico", "Servicio telefónico", "Robot de guardia"}),
      senal("i_fin_autopista", "Fin de autopista",
            {"Comienzo de autopista", "Puente angosto", "Prohibido usar pantalones"}),
      senal("i_hotel", "Hotel", {"Hola!", "Comienzo de autopista", "Helipuerto"}),
      senal("i_lugar_recreacion", "Lugar para recreación",
            {"Balneario (playa)", "Servicio mecánico", "Reunión de ardillas"}),
      senal("i_plaza", "Plaza", {"Campamento", "Balneario (playa)", "Tienda de muebles"}),
      senal("i_restaurante", "Restaurante", {"Bar", "Servicio mecánico", "Duelo de cubiertos"}),
      senal("i_servicio_mecanico", "Servicio mecánico",
            {"Estación de servicio", "Restaurante", "Dentista de guardia"}),
      senal("i_servicio_telefonico", "Servicio telefónico",
            {"Estación de servicio", "Servicio mecánico", "Ducha pública"}),
      senal("p_contramano", "Contramano (contravía)",
            {"Prohibido estacionar", "Limitación de ancho", "Buzón de correos"}),
      senal("i_terminal_ferrocarril", "Terminal de ferrocarril",
            {"Aeropuerto", "Terminal de autobuses", "Fábrica de cremalleras"}),
      senal("r_limite_velocidad_minima", "Límite de velocidad mínima",
            {"Límite de velocidad máxima", "Límite de edad mínima", "Límite de edad máxima"}),
      senal("p_no_avanzar", "No avanzar",
            {"No girar a la derecha", "Prohibido estacionar", "Prohibido mirar al cielo"}),
      senal("p_no_girar_derecha", "No girar a la derecha",
            {"No girar a la izquierda", "Giro obligado a la derecha", "Prohibido señalar"}),
      senal("p_no_girar_izquierda", "No girar a la izquierda",
            {"No girar a la derecha", "Giro obligado a la izquierda", "Prohibido ser zurdo"}),
      senal("p_no_girar_u", "No girar en u (no retornar)",
            {"No avanzar", "Rotonda/Glorieta", "Prohibido usar bastón"}),
      senal("p_no_ruidos_molestos", "No ruidos molestos",
            {"Prohibido adelantar", "Puesto de control", "Se busca trompetista"}),
      senal("p_prohibicion_cambio_carril", "Prohibición de cambio de carril",
            {"No girar en U", "Prohibido estacionar", "Prohibido cambiar de opinión"}),
      senal("p_prohibicion_circular_autos", "Prohibición circular de autos",
            {"Prohibición circular de camiones", "Prohibido adelantar", "Prohibido lavar el auto"}),
      senal("p_prohibicion_circular_bicicletas", "Prohibición circular de bicicletas",
            {"Prohibición circular de motos", "Presencia de ciclistas", "Prohibido llevar gafas"}),
      senal("p_prohibicion_circular_camiones", "Prohibición circular de camiones",
            {"Prohibición circular de autos", "Tránsito pesado por la derecha", "Prohibido mudarse"}),
      senal("p_prohibicion_circular_motos", "Prohibición circular de motos",
            {"Prohibición circular de bicicletas", "Prohibición circular de autos", "Prohibido despeinarse"}),
      senal("p_prohibicion_circular_peatones", "Prohibición circular de peatones",
            {"Peatones por la izquierda", "Escolares en la vía", "Prohibido bailar"}),
      senal("p_prohibido_adelantar", "Prohibido adelantar",
            {"Prohibición circular de camiones", "Inicio de doble circulación", "Prohibido tener dos autos"}),
      senal("p_prohibido_estacionar", "Prohibido estacionar",
            {"Estacionamiento exclusivo", "No avanzar", "Prohibido estornudar"}),
      senal("pre_ambulancia", "Ambulancia", {"Tránsito pesado", "Servicio mecánico", "Camión de helados"}),
      senal("pre_animales_sueltos", "Animales sueltos",
            {"Jinetes en la vía", "Niños en la vía", "Leche gratis"}),
      senal("pre_ciclista", "Presencia de ciclistas",
            {"Prohibición circular de bicicletas", "Jinetes en la vía", "Óptica cercana"}),
      senal("pre_escolares", "Escolares en la vía",
            {"Jinetes en la vía", "Presencia de ciclistas", "Venta de maletines"}),
      senal("pre_jinetes", "Jinetes en la vía",
            {"Escolares en la vía", "Presencia de ciclistas", "Carrusel cercano"}),
      senal("pre_ninos", "Niños en la vía", {"Jinetes en la vía", "Animales sueltos", "Final del mundial"}),
      senal("pre_vuelos_bajos", "Vuelos bajos",
            {"Proyección de piedras", "Puente móvil", "Mosquitos gigantes"}),
      senal("r_circulacion_exclusiva_transporte_publico", "Circulación exclusiva de transporte público",
            {"Prohibición circular de autobuses", "Terminal de ferrocarril", "Excursión obligatoria"}),
      senal("r_giro_obligado_derecha", "Giro obligado a la derecha",
            {"Giro obligado a la izquierda", "No girar a la derecha", "Grifo abierto"}),
      senal("r_giro_obligado_izquierda", "giro obligado a la izquierda",
            {"Giro obligado a la derecha", "No girar a la izquierda", "Solo para zurdos"}),
      senal("r_limitacion_altura", "Limitación de altura",
            {"Limitación de ancho", "Limitación de largo", "Profundidad de la piscina"}),
      senal("r_limitacion_ancho", "Limitación de ancho",
            {"Limitación de altura", "Limitación peso", "Distancia entre novios"}),
      senal("r_limitacion_largo", "Limitación de largo",
            {"Limitación de altura", "Limitación de ancho", "Camiones en oferta"}),
      senal("r_limitacion_peso", "Limitación peso",
            {"Limitación de largo", "Límite de velocidad máxima", "Diez tazas de té"}),
      senal("r_limite_velocidad_maxima", "Límite de velocidad máxima",
            {"Límite de velocidad mínima", "Limitación peso", "Solo mayores de ochenta"}),
      senal("r_limite_velocidad_minima", "Límite de velocidad mínima",
            {"Límite de velocidad máxima", "Límite de edad", "Limitación de largo"}),
      senal("r_peatones_izquierda", "Peatones por la izquierda",
            {"Peatones por la derecha", "Prohibición circular de peatones", "Salida de la fiesta"}),
      senal("r_puesto_de_control", "Puesto de control", {"Prohibido estacionar", "Túnel", "Zona de restas"}),
      senal("r_sentido_circulacion_derecha", "Sentido de circulación derecha",
            {"Sentido de circulación izquierda", "No girar a la derecha", "Siguiente canción"}),
      senal("r_sentido_circulacion_izquierda", "Sentido de circulación izquierda",
            {"Sentido de circulación derecha", "No girar a la izquierda", "Rebobine, por favor"}),
      senal("r_sentido_circulacion_unico", "Sentido de circulación (comienzo de sentido único)",
            {"Inicio de doble circulación", "No girar en U", "Ascensor averiado"}),
      senal("r_transito_pesado_derecha", "Tránsito pesado por la derecha",
            {"Tránsito pesado por la izquierda", "Prohibición circular de camiones", "Camión con prisa"}),
      senal("r_uso_cadenas_nieve", "Uso de cadenas para nieve",
            {"Rotonda/Glorieta", "Servicio mecánico", "Venta de rosquillas"}),
  };
}

}  // namespace

// Fills the inherited fields directly instead of calling puntuarSobreDiez, because that helper
// fixes the quiz at ten questions and a scale of 0 to 10, while this one uses the full bank and a
// scale in percent.
void Transito::Llenar() {
  // This kind differs from the Burrometro kind that puntuarSobreDiez sets, although the questions
  // here also have one right answer each. Do not infer from the name that the options carry
  // personality points: they hold only 1 or 0.
  tipo_test = TIPO_TEST::Personalidad;
  testTitle = "Test de Transito";
  // The text makes two promises that other lines must keep. Ending at the first miss is why a
  // wrong option has to be plainly wrong, and seeing different signs on another try depends on
  // shuffleQuestions below.
  instructions_test =
      "¿Conoces bien las señales de tránsito? Descubre cuántas aciertas seguidas: al primer fallo se acaba "
      "el viaje. Puedes hacer el test varias veces para ver señales diferentes.";
  urlResultado = paginaDeResultado("transito");
  // The extra of each question is a picture path, so it has to be used as the question's image.
  // The quizzes set up by puntuarSobreDiez turn on useExtraAnswers instead, since their extra is
  // an explanation. Turning that on here would treat a path as text to read.
  useExtraImageQuestion = true;
  useShowCorrectAnswer = true;
  useHighscore = true;
  // A run can be over after a few signs, so with a fixed order a player who misses early would
  // keep meeting the same first entries of the bank and seldom reach the later ones.
  shuffleQuestions = true;
  // senal puts the right name first in every question, so without this shuffle the first option
  // would always be the answer.
  shuffleOptions = true;
  puntuacion_promedio_bueno = 10;
  // One phrase serves the whole bank, so a change of wording is made here and not in the entries.
  // Using the constant from the struct, rather than a repeated literal, keeps this entry and its
  // lookups on the same key.
  dic_frases_extras = {{PREGUNTA_SENAL, "¿Qué significa esta señal?"}};
  // Assigning replaces whatever questions held, so filling the quiz twice does not double the
  // bank.
  questions = banco();
  // This must follow the assignment above, or it would count the earlier contents. The total is
  // the full bank and not a sample of it, so a run without a miss can go through every question.
  total_question = count(questions);
  // These bounds are percentages of the bank, not counts.
  range_results = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  // The entries run parallel to range_results: both lists have eleven, and the entry at a given
  // index belongs to the bound at that index. In a bank of 80 questions, 40 right answers are 50
  // percent, which is the bound at index 5 and the result "50" with code "vf". Add, remove or
  // reorder in both lists together. Title and description carry the same number, and no picture is
  // given, unlike the results made by escalaDeResultados.
  results = {{"0", "0", "zr"},   {"10", "10", "ne"}, {"20", "20", "wt"},  {"30", "30", "hr"},
             {"40", "40", "rf"}, {"50", "50", "vf"}, {"60", "60", "xs"},  {"70", "70", "nv"},
             {"80", "80", "hg"}, {"90", "90", "nt"}, {"100", "100", "dr"}};
}
