/*
 * Builds the challenge screen from the state that ApiChallenges holds, and leads on to a game, the
 * ranking or the menu. The constructor makes sure that this state has been started, then fills the
 * points, the buttons and the level from it. A click on a challenge records its index and its test
 * before the scene changes. A recovered score goes into ApiChallenges first, and then the level
 * and the points label are drawn again.
 */
#include "shell/ChallengeManager.h"

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "platform/display.h"
#include "platform/lists.h"
#include "services/APIs.h"
#include "services/ApiChallenges.h"
#include "text/Glosario.h"
#include "widgets/PopupApplication.h"

namespace {

/// From this level on the user has evidently not lost the points.
constexpr int NIVEL_SIN_RECUPERACION = 4;

void avisar(const Glosario::Fila& problema) {
  PopupApplication::showMessage(Glosario::WARNING(), problema(), "Ok");
}

}  // namespace

ChallengeManager::ChallengeManager(const ui::Node& raiz) : Pantalla(raiz) {
  Datos_Globales::TYPE_GAME = Datos_Globales::TYPE_GAME_CHALLENGE;
  Datos_Globales::paso_por_retos = true;
  // The labels and buttons below read ApiChallenges, so this comes first; Init is skipped if the
  // loading screen has already run it.
  if (!ApiChallenges::ya_inicio) ApiChallenges::Init();

  ActualizarPuntosActuales();
  Rotular("txt_title", Glosario::RETOS_TITLE_SCENE());
  EnlazarSalida("bt_menu", OnMenu);
  Enlazar("bt_ranking", OnClickRanking);
  Enlazar("bt_recover", Glosario::RECUPERAR_DATOS(), [this] { OnClickRecover(); });
  const auto list_button_retos = layout.all<ui::Button>("list_button_retos");
  for (auto [indexReto, boton] : indexed(list_button_retos)) ColocarReto(indexReto, ChallengeButton(boton));
  APIs::ReportScoreTo(APIs::TABLE_LEVEL_RETOS, ApiChallenges::best_score_challenge);

  const bool quedan_retos = contains(ApiChallenges::array_retos_diarios_completados, false);
  Rotular("txt_comentario", quedan_retos ? Glosario::COMENTARIO_RETOS() : Glosario::COME_BACK_RETOS());
  host.ColocarExpresion(HostManager::HOST_NORMAL);
  userLevel.CargarDatosUsuario();
  Sonidos::PlaySound(Sonidos::BUBBLE_LOW, 0.15F);
  bt_recover.show(ApiChallenges::GetNivelRetos() < NIVEL_SIN_RECUPERACION);
}

void ChallengeManager::ColocarReto(int indexReto, ChallengeButton boton) {
  // An index with no challenge today hides its button and gets no click handler.
  if (!ApiChallenges::retoDelDia(indexReto)) return boton.button.hide();
  int test = -1;
  int premio = 0;
  // The call fills test and premio besides returning the text, so it has to come before the icon
  // and the points that use them.
  boton.txt_descripcion.setText(
      ApiChallenges::getDescriptionChallenge(ApiChallenges::array_retos_diarios.at(indexReto), test, premio));
  boton.ChangeImage(test);
  if (ApiChallenges::array_retos_diarios_completados.at(indexReto)) {
    boton.txt_points.setText(Glosario::RETO_COMPLETADO());
    boton.ChangeImageToComplete();
  } else {
    boton.txt_points.setText(std::to_string(premio) + ApiChallenges::respuestas_correctas());
  }
  // Completed challenges can be opened as well. The handler keeps two numbers and not boton, which
  // ends with this call.
  boton.button.onClick([indexReto, test] { OnClickChallenge(indexReto, test); });
}

void ChallengeManager::ActualizarPuntosActuales() const {
  const auto& umbrales = ApiChallenges::array_userlevel_points;
  const int puntos = ApiChallenges::best_score_challenge;
  const int siguiente = ApiChallenges::GetNivelRetos() + 1;
  // After the last level there is no further threshold, so the score serves as its own goal. With
  // thresholds 0, 100 and 300, level 1 and 150 points give 150/300, while level 2 and 350 points
  // give 350/350.
  const int meta = inRange(siguiente, umbrales) ? umbrales[siguiente] : puntos;
  Rotular("txt_ranking",
          ApiChallenges::PUNTOS() + ": " + std::to_string(puntos) + "/" + std::to_string(meta));
}

void ChallengeManager::OnClickChallenge(int indexReto, int indexGame) {
  platform::autoRotate();
  ApiChallenges::actual_index_retos = indexReto;
  Datos_Globales::ACTUAL_TEST = indexGame;
  Datos_Globales::changeScene(Datos_Globales::SCENE_GAMEPLAY);
}

void ChallengeManager::OnMenu() {
  Datos_Globales::paso_por_retos = false;
  platform::autoRotate();
  IrA(Datos_Globales::SCENE_MENU);
}

void ChallengeManager::OnClickRanking() {
  Sonidos::PlaySound(Sonidos::BOTON);
  APIs::ShowScore(APIs::TABLE_LEVEL_RETOS);
}

void ChallengeManager::OnClickRecover() {
  Sonidos::PlaySound(Sonidos::BOTON);
  if (!Datos_Globales::hay_conexion_a_internet) return avisar(Glosario::ERROR_CONNECTION);
  if (!APIs::Authenticated()) return avisar(Glosario::ERROR_GOOGLEPLAY);
  // Disabled after both checks, so that a user without a connection or a login can try again, and
  // before the request, so that a second tap cannot start another.
  bt_recover.setInteractable(false);
  APIs::LoadScoreFromLeaderBoard(APIs::TABLE_LEVEL_RETOS, [this](std::int64_t puntos) {
    ApiChallenges::RecuperarPuntos(puntos);
    userLevel.CargarDatosUsuario();
    ActualizarPuntosActuales();
  });
}
