#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

/// The texts of the user interface, and the language in which they are shown. A test carries its own texts.
struct Glosario {
  static constexpr int EN = 0;
  static constexpr int SP = 1;
  static constexpr int PT = 2;
  static constexpr std::array<int, 3> idiomas_disponible = {EN, SP, PT};

  static inline int language = EN;

  /// One text in each language. An untranslated slot holds "-" or nothing, and is shown as it stands.
  class Fila {
   public:
    /// A row of just the three languages gets three untranslated slots after them.
    constexpr Fila(std::initializer_list<const char*> textos) {
      for (const char* texto : textos) textos_.at(size_++) = texto;
      if (size_ == idiomas_disponible.size()) size_ += 3;
    }

    std::string operator[](int idioma) const { return textos_.at(idioma); }
    /// The text in the current language.
    std::string operator()() const { return (*this)[language]; }
    [[nodiscard]] constexpr std::size_t size() const { return size_; }

   private:
    std::array<const char*, 8> textos_ = {"-", "-", "-", "-", "-", "-", "-", "-"};
    std::size_t size_ = 0;
  };

  /// A page of the maker's web site in each language.
  struct Enlace {
    Fila ruta;

    std::string operator[](int idioma) const;
    std::string operator()() const { return (*this)[language]; }
  };

  /// Back to the state of a new process.
  static void Reset() { language = EN; }

  // Test and result screens
  static const Fila SHARE_DESCRIPTION, MOSTRAR_ANSWERS, MOSTRAR_ANSWERS2, MOSTRAR_CONSEJOS, CERRAR_CONSEJOS,
      CERRAR, RESULT, RESULT2, YOU_SCORE, BEST_SCORE, SHARE, SALIR_APP, SALIR_APP_DESCRIPCION, SHARE_TITLE,
      SHARE_COMMENT, INSTRUCTIONS;

  // Common buttons and words
  static const Fila CONTINUE, RETURN, SIGUIENTE, NEXT, BACK, PREVIOUS, YES, NO, SEND, PLAY, MENU, TITLE,
      DESCRIPTION, DEFAULT, CHANGE, NAME, NOTE, WARNING, INFORMACION, ERROR, ESTAS_SEGURO, AVAILABLE,
      NO_DISPONIBLE, AYUDA, PISTAS, LOADING, LOADING_SOUNDS, PLEASE_WAIT, SALIR_DEL_JUEGO,
      TOCA_PARA_CONTINUAR, PULSE_CONTINUAR;

  // Menu
  static const Fila PERSONALIZADOS, ACHIVEMENTS, OPCIONES, CREDITS, AVISO_APP, BUENOS_DIAS, BUENAS_TARDES,
      BUENAS_NOCHES, TITLE_GAME, GALLERY, NIVELES, RATE, IF_YOU_LIKE, MORE_APPS, WEB_PAGE, TIP_DAY;
  static const std::array<std::string_view, 27> COMENTARIOS_RANDOM_SP;

  // Loading and terms of use
  static const Fila POLITICAS_PRIVACIDAD, AGREEMENT, ACCEPT, TERMS_OF_SERVICE, YOUTUBE_COMMENT;
  static const Enlace URL_PRIVACY;

  // Age question
  static const Fila SELECT_AGE, DAY, MONTH, YEAR, CONFIGURA_EDAD;

  // Catalogue and favourites
  static const Fila CATEGORIA_TODOS, DESCRIPCION_TODOS, CATEGORIA_AGILIDAD_MENTAL,
      DESCRIPCION_AGILIDAD_MENTAL, CATEGORIA_PERSONALIDAD, DESCRIPCION_PERSONALIDAD, CATEGORIA_VARIADOS,
      DESCRIPCION_VARIADOS, FAVORITOS, DESCRIPCION_FAVORITOS, ADICIONADO_A_FAVORITOS, REMOVIDO_DE_FAVORITOS,
      FREE_TEST;

  // Settings
  static const Fila NOTIFICAR_ERRORES, RECUPERAR_DATOS, DESEA_RECUPERAR_DATOS, NIVEL, MUSIC_AND_SOUNDS,
      SOUNDS_ONLY, NO_SOUND, NAME_LANGUAGE, RESET_DATA, RESET_PROGRESS, RESET_COMMENT, VERSION, UPDATE;

  // Credits
  static const Fila CREDITS_TITLE, CREATED_BY, DEVELOPED_BY, SPONSORED_BY, PROGRAMMED_BY, FOLLOW_US,
      ADITIONAL_CREDITS, VISIT_US, MORE_GAMES, OUR_GAMES, RECOMENDED_CREDITS, CREDITS_LABELS, CREDITS_VALUES;

  // Error report
  static const Fila REPORT_ERROR, REPORTAR_ERROR, REPORTAR_PREGUNTA, TIPO_DE_ERROR, ERROR_TYPE,
      ERROR_ORTOGRAFICO, RESPUESTA_INCORRECTA, OTRO, ERROR_EN_JUEGO, INFORMACION_ADICIONAL, GRACIAS_ERROR;

  // Game services and scores
  static const Fila GOOGLEPLAY, RECOMENDACION_GOOGLE, GLOBAL_RANKING, RANKING, HIGHSCORE, GLOBAL, TODAY,
      TOTAL_SCORE, BEST_STATS, SCORE, SCORE_PTS, SCOREBOARD_MONEY, SCOREBOARD_SCORE, BEST_COMBO, COMBO,
      CONGRATULATIONS;

  // Challenges
  static const Fila COMENTARIO_RETOS, RETOS_TITLE_SCENE, COME_BACK_RETOS, RETO_COMPLETADO, RETO_NO_COMPLETADO,
      RETOS_COMPLETADOS, ERROR_GOOGLEPLAY, ERROR_CONNECTION, COME_BACK_LATER;

  // User-level names
  static const Fila CELL, JELLYFISH, SLUG, SNAIL, FLY, BEE, MOUSE, OCTOPUS, HEDGEHOG, SQUIRREL, DOG, CAT, PIG,
      HORSE, PIGEON, CROW, WHALE, MONKEY, GORILLA, CHIMPANZEE, ELEPHANT, DOLPHIN, ORANGUTAN, HUMAN, ALIEN,
      WORM, CATERPILLAR, BUTTERFLY, DRAGONFLY, ANT, SCORPION, FISH, FROG, ROOSTER, RABBIT, TURTLE, OWL,
      CHAMELEON, DEER, RHINO, GIRAFFE, FOX, WOLF, TIGER, SHARK, CROCODILE;

  // House advert
  static const Fila APP_RECOMENDED_CREDITS;

  // Praise words
  static const Fila VERY_WELL, EXCELLENT, CORRECT, SUCCESSFUL, AFFIRMATIVE, THATS_RIGHT, GOOD, AWESOME,
      AMAZING, QUITE_SO;

  // Games, difficulty and duel
  static const Fila FACIL, MEDIO, DIFICIL, TIE, WIN, LOSE, MULTIPLAYER, MULTIPLAYERVS, PLAYER, PLAYER1,
      PLAYER2, MODO_CLASICO;

  // Games, feedback
  static const Fila TE_EQUIVOCASTE, MUY_LENTO, MUY_LENTO2, LA_RESPUESTA_CORRECTA_ERA, LO_LOGRASTE, CORRECTAS,
      ACIERTOS_NUM_FROM_NUM, PORCENTAJE;

  // Games, words and choices
  static const Fila LETTER, NUMBER, NEW, REPEAT, MAYOR, MENOR, MAYOR2, MENOR2, COINCIDE, VER_IMAGEN,
      SELECTED_CONTINENTS;

  // Picture mini-games, coins and hints
  static const Fila MINIGAMES, MINIGAME1, MINIGAME2, MINIGAME3, MINIGAME4, MINIGAME5, TO_UNLOCK_MINIGAME,
      UNLOCK_MINIGAME, AYUDA_TECLAS, COINS, YOU_WON_X_COINS, WACTH_VIDEO, DESCRIPCION_VIDEO_MONEDAS,
      DESCRIPCION_PEDIR_AYUDA, DESCRIPCION_MOSTRAR_RESPUESTA, DESCRIPCION_ESCOGER_LETRA,
      DESCRIPCION_QUITAR_INCORRECTAS;

  // Drawing step
  static const Fila FINALIZAR_DIBUJO, FINALIZAR_DIBUJO_TITULO;

  // Fortune texts
  static const Fila ADICIONALMENTE;

  // Colour words
  static const Fila AZUL, MORADO, ROJO, AMARILLO, VERDE;

  // Direction words
  static const Fila ARRIBA, ABAJO, IZQUIERDA, DERECHA;

  // Custom-test editor
  static const Fila PREGUNTA, EDITAR_PREGUNTAS, EDITAR_RESULTADOS, EDITAR_INSTRUCCIONES;
  static const Fila TITULO_DEL_TEST, USAR_TIEMPO, ORDEN_ALEATORIO, MARCAR_CORRECTA, ADICIONAR_OPCION;
  static const Fila ORDEN_DE_RESULTADOS;

  // Letters for word games
  static const Fila arreglo_vocales, arreglo_consonantes;
};
