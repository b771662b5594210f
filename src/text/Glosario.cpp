/*
 * Holds the words of the interface as rows of translations, one row for a message and one column
 * for a language. The columns run English, Spanish, Portuguese, and the rows of the age question
 * go on with Chinese, German, French, Italian and Indonesian. A text's place in its row is all
 * that ties it to its language, so a new one must go into its own column. The rows are constexpr,
 * so they are ready before any dynamic initialiser runs. Links work otherwise: they keep just the
 * paths and take the host from the settings when they are read.
 */
#include "text/Glosario.h"

#include "platform/settings.h"

using Fila = Glosario::Fila;

// Joins the host from the settings to the path for `idioma` anew at each call, so a link is a full
// address only once the settings can be read. No slash is added between the two, which is why the
// paths begin with one. Index 1 of URL_PRIVACY gives the host followed by
// "/condiciones_de_uso.html". `idioma` must be the index of a path that the link has, 0 to 2
// there.
std::string Glosario::Enlace::operator[](int idioma) const {
  return platform::setting("maker_host") + ruta[idioma];
}

// The rows that run to paragraphs are in textos_largos.cpp.

// Test and result screens
constexpr Fila Glosario::SHARE_DESCRIPTION{"Open web page to share your result",
                                           "Abrir página web para compartir tu resultado",
                                           "Abrir página da web para compartilhar seu resultado"};
constexpr Fila Glosario::MOSTRAR_ANSWERS{"Answers", "Respuestas", "Respostas"};
constexpr Fila Glosario::MOSTRAR_ANSWERS2{"Show Answers", "Mostrar Respuestas", "Mostrar respostas"};
// Pairs with CERRAR_CONSEJOS below: one offers to open the advice, the other to close it.
constexpr Fila Glosario::MOSTRAR_CONSEJOS{"Show Advices", "Mostrar Consejos", "Mostrar conselhos"};
constexpr Fila Glosario::CERRAR_CONSEJOS{"Close advice", "Cerrar consejos", "Fechar conselhos"};
constexpr Fila Glosario::CERRAR{"Close", "Cerrar", "Fechar"};
constexpr Fila Glosario::RESULT{"Your result", "Tu resultado", "Seu resultado"};
constexpr Fila Glosario::RESULT2{"Result", "Resultado", "Resultado"};
// The space at the end keeps the colon apart from a number joined straight after it: with 120 it
// reads "Your score: 120".
constexpr Fila Glosario::YOU_SCORE{"Your score: ", "Tu puntaje: ", "Sua pontuação: "};
constexpr Fila Glosario::BEST_SCORE{"Best score:  ", "Mejor puntaje: ", "Melhor pontuação: "};
constexpr Fila Glosario::SHARE{"Share", "Compartir", "Compartilhar"};
constexpr Fila Glosario::SALIR_APP{"Exit the app", "Salir de la app", "Saia do aplicativo"};
// Ends in a question, so it needs a way to refuse beside the way to accept.
constexpr Fila Glosario::SALIR_APP_DESCRIPCION{
    "This is a link that will lead to another app, do you want to open it?",
    "Este es un enlace que llevara a otra app, desea abrirlo?",
    "Este é um link que levará a outro aplicativo, você deseja abri-lo?"};
// The app's name is written out here, in TITLE_GAME and in IF_YOU_LIKE, so a change of name means
// editing these rows in all three languages.
constexpr Fila Glosario::SHARE_TITLE{"My result in Sondara", "Mi resultado en Sondara",
                                     "Meu resultado no Sondara"};
constexpr Fila Glosario::SHARE_COMMENT{"Look what I got! What will you get?",
                                       "¡Mira lo que me salió! ¿Qué te saldrá a ti?",
                                       "Olha o que eu tirei! E você?"};
constexpr Fila Glosario::INSTRUCTIONS{"Instructions", "Instrucciones", "Instruções"};

// Common buttons and words
constexpr Fila Glosario::CONTINUE{"Continue", "Continuar", "Continuar"};
// English and Portuguese have the same word here and in BACK, but Spanish says "Regresar" here and
// "Atrás" there. Merging the two rows would change the Spanish screens.
constexpr Fila Glosario::RETURN{"Back", "Regresar", "Voltar"};
// The same three texts as NEXT below. An edit to one does not reach the other, so change both to
// keep them alike.
constexpr Fila Glosario::SIGUIENTE{"Next", "Siguiente", "Próximo"};
constexpr Fila Glosario::NEXT{"Next", "Siguiente", "Próximo"};
constexpr Fila Glosario::BACK{"Back", "Atrás", "Voltar"};
constexpr Fila Glosario::PREVIOUS{"Previous", "Anterior", "Anterior"};
constexpr Fila Glosario::YES{"Yes", "Si", "Sim"};
constexpr Fila Glosario::NO{"No", "No", "Ñao"};
constexpr Fila Glosario::SEND{"Send", "Enviar", "Mandar"};
constexpr Fila Glosario::PLAY{"Play", "Jugar", "Jogar"};
constexpr Fila Glosario::MENU{"Menu", "Menú", "Menu"};
constexpr Fila Glosario::TITLE{"TITLE", "TITULO", "TÍTULO"};
constexpr Fila Glosario::DESCRIPTION{"tap to view descriptions", "pulsa para ver las descripciones",
                                     "pulsa para ver as descricoes"};
constexpr Fila Glosario::DEFAULT{"Default", "Por defecto", "Padrão"};
constexpr Fila Glosario::CHANGE{"Change", "Cambiar", "Alterar"};
constexpr Fila Glosario::NAME{"Name", "Nombre", "Nome"};
constexpr Fila Glosario::NOTE{"Note", "Nota", "Nota"};
constexpr Fila Glosario::WARNING{"Warning", "Aviso", "Atenção"};
constexpr Fila Glosario::INFORMACION{"Information", "Información", "Informação"};
constexpr Fila Glosario::ERROR{"Error", "Error", "Erro"};
constexpr Fila Glosario::ESTAS_SEGURO{"Are you sure?", "¿Estás seguro?", "Tem certeza?"};
constexpr Fila Glosario::AVAILABLE{"Available", "Disponible", "Disponível"};
constexpr Fila Glosario::NO_DISPONIBLE{"Not available", "No disponible", "Indisponível"};
constexpr Fila Glosario::AYUDA{"Help", "Ayuda", "Ajuda"};
constexpr Fila Glosario::PISTAS{"Hints", "Pistas", "Dicas"};
// The capitals are in the text itself, so a label shows them without any styling.
constexpr Fila Glosario::LOADING{"LOADING...", "CARGANDO...", "CARREGANDO..."};
constexpr Fila Glosario::LOADING_SOUNDS{"Loading sounds...", "Cargando sonidos...", "Carregando sons..."};
constexpr Fila Glosario::PLEASE_WAIT{"Please wait...", "Espera, por favor...", "Aguarde, por favor..."};
constexpr Fila Glosario::SALIR_DEL_JUEGO{"Quit the game", "Salir del juego", "Sair do jogo"};
constexpr Fila Glosario::TOCA_PARA_CONTINUAR{"Tap to continue", "Pulse para continuar", "-"};
constexpr Fila Glosario::PULSE_CONTINUAR{"Tap to continue", "Pulse para continuar", "-"};

// Menu
constexpr Fila Glosario::PERSONALIZADOS{"Personalizados", "Personalizados", "Personalizados"};
// The texts speak of challenges, with the same nouns as RETOS_TITLE_SCENE, so translate the two
// rows alike.
constexpr Fila Glosario::ACHIVEMENTS{"Challenges", "Retos", "Desafios"};
constexpr Fila Glosario::OPCIONES{"Options", "Opciones", "Opções"};
constexpr Fila Glosario::CREDITS{"Credits", "Créditos", "Créditos"};
// None of the three greetings carries an hour: the code that shows one has to decide which suits
// the time of day.
constexpr Fila Glosario::BUENOS_DIAS{"Good Morning", "Buenos días", "Bom Dia"};
constexpr Fila Glosario::BUENAS_TARDES{"Good Afternoon", "Buenas Tardes", "Boa tarde"};
constexpr Fila Glosario::BUENAS_NOCHES{"Good Night", "Buenas Noches", "Boa noite"};
// A name is not translated, yet it is repeated in each column, because the column is picked by
// language.
constexpr Fila Glosario::TITLE_GAME{"Sondara", "Sondara", "Sondara"};
constexpr Fila Glosario::GALLERY{"Gallery", "Galería", "Galeria"};
constexpr Fila Glosario::NIVELES{"Levels", "Niveles", "Níveis"};
constexpr Fila Glosario::RATE{"Rate", "Calificar", "Avaliar"};
constexpr Fila Glosario::IF_YOU_LIKE{"If you like Sondara, please rate it!",
                                     "Si te gusta Sondara, ¡califícala!",
                                     "Se você gosta do Sondara, avalie!"};
constexpr Fila Glosario::MORE_APPS{"More apps", "Más aplicaciones", "Mais aplicativos"};
constexpr Fila Glosario::WEB_PAGE{"Web page", "Página web", "Página da web"};
constexpr Fila Glosario::TIP_DAY{"Tip of the day", "Consejo del día", "Dica do dia"};

// Loading and terms of use
constexpr Glosario::Enlace Glosario::URL_PRIVACY{
    {"/terms_of_service.html", "/condiciones_de_uso.html", "/termos_de_uso.html"}};
constexpr Fila Glosario::POLITICAS_PRIVACIDAD{"Privacy policy", "Políticas de privacidad",
                                              "Políticas de privacidade"};
// The <u> and </u> tags underline the part between them and must stay paired in each language; the
// \n puts that part on a line of its own. The Portuguese text is two literals with no comma
// between them, which the compiler joins into one. A comma there would make "privacidade</u>" a
// fourth column.
constexpr Fila Glosario::AGREEMENT{
    "By entering the application you are accepting our \n<u>user agreement and privacy policies</u>",
    "Al ingresar a la aplicación, usted acepta nuestro \n<u>acuerdo de usuario y políticas de privacidad</u>",
    "Ao entrar no aplicativo, você aceita nosso \n<u>contrato de usuário e nossas políticas de "
    "privacidade</u>"};
constexpr Fila Glosario::ACCEPT{"I Accept", "Yo Acepto", "Eu aceito"};
// English and Portuguese give leave to film the game, while Spanish reminds the reader that the
// tests are just for fun, so do not translate one from the other. The English and Portuguese texts
// are each two literals joined without a comma, which keeps Spanish at index 1 and Portuguese at
// index 2.
constexpr Fila Glosario::YOUTUBE_COMMENT{
    "You are allowed to put a video footage of our game on Youtube to show your performance or recommend the "
    "game to your favorite Youtuber!. In fact, we love that!",
    "Recuerda que los tests son recreativos y no deben ser tomados muy en serio...",
    "Você tem permissão para colocar um vídeo de nosso jogo no Youtube para mostrar seu desempenho ou "
    "recomende o jogo para o seu Youtuber favorito!. Na verdade, nós amamos isso!",
    "-", ""};

// Age question
constexpr Fila Glosario::SELECT_AGE{
    "Please select your date of birth",           "Por favor seleccione su fecha de nacimiento",
    "Por favor selecione sua data de nascimento", "请选择您的出生日期",
    "Bitte wählen Sie Ihr Geburtsdatum",          "Veuillez sélectionner votre date de naissance",
    "Seleziona la tua data di nascita",           "Silakan pilih tanggal lahir Anda"};
// The five rows of the age question fill eight columns. Counted from 0, "Tag" is index 4 and
// "Hari" index 7. Leaving out a text in the middle would shift each later language by one: without
// the Chinese word, German would move to index 3.
constexpr Fila Glosario::DAY{"Day", "Día", "Dia", "天", "Tag", "Le Jour", "Giorno", "Hari"};
constexpr Fila Glosario::MONTH{"Month", "Mes", "Mês", "月", "Monat", "Mois", "Mese", "Bulan"};
constexpr Fila Glosario::YEAR{"Year", "Año", "Ano", "年", "Jahr", "An", "Anno", "Tahun"};
// Read across, not down: the first source line holds indexes 0 to 3, and "Alterseinstellung" on
// the second is index 4.
constexpr Fila Glosario::CONFIGURA_EDAD{
    "Age setting",       "Ajuste de edad",   "Configuração de idade", "年龄设定",
    "Alterseinstellung", "Réglage de l'âge", "Impostazione dell'età", "Pengaturan usia"};

// Catalogue and favourites
constexpr Fila Glosario::CATEGORIA_TODOS{"Tests", "Tests", "Testes"};
// The columns differ widely in length: one word in English and Portuguese, a whole sentence in
// Spanish. The space for a description has to be sized by the Spanish text, here and in the
// category rows below.
constexpr Fila Glosario::DESCRIPCION_TODOS{
    "Games", "Aquí están todos los tests para que te entretengas un rato...", "Jogos"};
// The same three texts as MINIGAMES further down, under a separate name, so a new wording has to
// be made in both places.
constexpr Fila Glosario::CATEGORIA_AGILIDAD_MENTAL{"Minigames", "Minijuegos", "Minijogos"};
// The two Spanish literals are one text and fill one column. The first ends in a space, without
// which "para" and "mejorar" would run together.
constexpr Fila Glosario::DESCRIPCION_AGILIDAD_MENTAL{
    "Games",
    "Minijuegos para poner a prueba tus habilidades en distintas áreas. Puedes jugar varias veces para "
    "mejorar tu puntaje y competir en el ranking del día.",
    "Jogos"};
constexpr Fila Glosario::CATEGORIA_PERSONALIDAD{"Personality", "Personalidad", "Personalidade"};
constexpr Fila Glosario::DESCRIPCION_PERSONALIDAD{"Games",
                                                  "Tests psicológicos para que descubras más sobre tu "
                                                  "personalidad o la de tu pareja, amigos, familiares, ...",
                                                  "Jogos"};
constexpr Fila Glosario::CATEGORIA_VARIADOS{"Assorted", "Variados", "Variados"};
constexpr Fila Glosario::DESCRIPCION_VARIADOS{
    "", "Tests variados que no encajaban en una categoría específica :)", ""};
constexpr Fila Glosario::FAVORITOS{"Favorites", "Favoritos", "Favorites"};
constexpr Fila Glosario::DESCRIPCION_FAVORITOS{
    "Favorites", "Puedes agregar o quitar tus tests favoritos a esta lista.", "Favorites"};
// Pairs with REMOVIDO_DE_FAVORITOS below: the two answer opposite changes to the list, so the code
// must pick by what the change was, not by what the list held before it.
constexpr Fila Glosario::ADICIONADO_A_FAVORITOS{"Add to favorites!", "Adicionado a favoritos!",
                                                "Adicionado a favoritos!"};
constexpr Fila Glosario::REMOVIDO_DE_FAVORITOS{"Removed from favorites", "Removido de favoritos",
                                               "Removido de favoritos"};
constexpr Fila Glosario::FREE_TEST{"Free test", "Test gratuito", "Teste grátis"};

// Settings
constexpr Fila Glosario::NOTIFICAR_ERRORES{"Report Error", "Notificar Error", "Comunicar Err"};
// The line break puts the condition under the offer. OptionsManager shows this text as `txt_load`,
// and its load button fetches the points from a leaderboard.
constexpr Fila Glosario::RECUPERAR_DATOS{"Recover progress\n(requires googleplay)",
                                         "Recuperar progreso\n(requiere googleplay)",
                                         "Recuperar progresso\n(googleplay necessário)"};
constexpr Fila Glosario::DESEA_RECUPERAR_DATOS{"Do you want to recover your progress?",
                                               "¿Deseas recuperar tu progreso?",
                                               "Deseja recuperar seu progresso?"};
// Ends in a space because OptionsManager::MostrarNivel puts it straight before the level's text:
// "Level " and "7" give "Level 7". Without the space it would read "Level7".
constexpr Fila Glosario::NIVEL{"Level ", "Nivel ", "Nível "};
constexpr Fila Glosario::MUSIC_AND_SOUNDS{"Music and sounds", "Música y sonidos", "Música e sons"};
// This row and NO_SOUND share one label in the settings: OptionsManager::MostrarSonido shows this
// one while the effects are on and the other while they are off.
constexpr Fila Glosario::SOUNDS_ONLY{"Sounds", "Sonidos", " Sounds"};
constexpr Fila Glosario::NO_SOUND{"No Sound", "Sin Sonido", "Sem Som"};
// Each column names its own language, so a lookup by the current language gives the name of the
// language in use. A list of languages to choose from has to read the row column by column.
constexpr Fila Glosario::NAME_LANGUAGE{"English", "Español", "Português"};
constexpr Fila Glosario::RESET_DATA{"Erase data", "Borrar datos", "Apagar dados"};
constexpr Fila Glosario::RESET_PROGRESS{"Reset progress", "Reiniciar progreso", "Reiniciar progresso"};
// Tells of the loss and then asks, so it has to come before the data is erased, with a way to
// refuse.
constexpr Fila Glosario::RESET_COMMENT{"All your progress will be lost. Continue?",
                                       "Se perderá todo tu progreso. ¿Deseas continuar?",
                                       "Todo o seu progresso será perdido. Deseja continuar?"};
constexpr Fila Glosario::VERSION{"Version", "Versión", "Versão"};
constexpr Fila Glosario::UPDATE{"Update", "Actualizar", "Atualizar"};

// Credits
constexpr Fila Glosario::CREDITS_TITLE{"CREDITS", "CRÉDITOS", "CRÉDITOS"};
// The colon belongs to the text, here and in headings below such as FOLLOW_US and VISIT_US. Code
// that joins a name to one must not add another.
constexpr Fila Glosario::CREATED_BY{"Created by:", "Creado por:", "Criado por:"};
constexpr Fila Glosario::DEVELOPED_BY{"Developed by:", "Desarrollado por:", "Desenvolvido por:"};
constexpr Fila Glosario::SPONSORED_BY{"Sponsored by:", "Patrocinado por:", "Patrocinado por:"};
constexpr Fila Glosario::PROGRAMMED_BY{"Programmed by:", "Programado por:", "Programado por:"};
constexpr Fila Glosario::FOLLOW_US{"Follow Us:", "Síganos en:", "Siga-nos:"};
constexpr Fila Glosario::ADITIONAL_CREDITS{
    "Additional credits:", "Créditos adicionales:", "Créditos adicionais:"};
constexpr Fila Glosario::VISIT_US{"External Links:", "Enlaces Externos:", "Links Externos:"};
constexpr Fila Glosario::MORE_GAMES{"MORE GAMES", "MÁS JUEGOS", "MAIS JOGOS"};
constexpr Fila Glosario::OUR_GAMES{"Our games", "Nuestros juegos", "Nossos jogos"};
constexpr Fila Glosario::RECOMENDED_CREDITS{"We recommend:", "Te recomendamos:", "Recomendamos:"};
// Three lines that match those of CREDITS_VALUES one by one: "Programming", the second, goes with
// the second value. A new role needs a new line in both rows and in each language, or the labels
// and the values fall out of step.
constexpr Fila Glosario::CREDITS_LABELS{"Design\nProgramming\nTexts", "Diseño\nProgramación\nTextos",
                                        "Design\nProgramação\nTextos"};
// Names are not translated, so the columns are alike and have to be edited together. Each keeps
// three lines, as many as CREDITS_LABELS.
constexpr Fila Glosario::CREDITS_VALUES{"Kelvaro\nKelvaro\nKelvaro", "Kelvaro\nKelvaro\nKelvaro",
                                        "Kelvaro\nKelvaro\nKelvaro"};

// Error report
constexpr Fila Glosario::REPORT_ERROR{"Report error", "Reportar error", "Reportar erro"};
// Differs from REPORT_ERROR above just by the article: "Report an error" here, "Report error"
// there. The two names are easily mixed up, so look at which one a screen uses before editing its
// text.
constexpr Fila Glosario::REPORTAR_ERROR{"Report an error", "Reportar un error", "Reportar um erro"};
constexpr Fila Glosario::REPORTAR_PREGUNTA{"Report this question", "Reportar esta pregunta",
                                           "Reportar esta pergunta"};
constexpr Fila Glosario::TIPO_DE_ERROR{"Error type", "Tipo de error", "Tipo de erro"};
// TIPO_DE_ERROR with a note that the choice is required. The row merely says so; the check that a
// type was chosen has to be made by the form's code.
constexpr Fila Glosario::ERROR_TYPE{"Error type (mandatory)", "Tipo de error (obligatorio)",
                                    "tipo de erro (obrigatório)"};
constexpr Fila Glosario::ERROR_ORTOGRAFICO{"Misspelling", "Error ortográfico", "Erro ortográfico"};
constexpr Fila Glosario::RESPUESTA_INCORRECTA{"Incorrect option", "Opción Incorrecta", "Opção incorreta"};
constexpr Fila Glosario::OTRO{"Other", "Otro", "Outro"};
constexpr Fila Glosario::ERROR_EN_JUEGO{"Error in the game", "Error en el juego", "Erro no jogo"};
constexpr Fila Glosario::INFORMACION_ADICIONAL{
    "Additional Information:", "Información Adicional:", "Informação Adicional:"};
// Says that the information has been sent, so it holds true only after the sending has succeeded,
// not at the press of the button.
constexpr Fila Glosario::GRACIAS_ERROR{"Information sent. Thanks for your help!",
                                       "Información enviada. Gracias por tu ayuda!",
                                       "Informações enviadas. Obrigado pela ajuda!"};

// Game services and scores
constexpr Fila Glosario::GOOGLEPLAY{"Game services", "Servicios de juego", "Serviços de jogos"};
constexpr Fila Glosario::RECOMENDACION_GOOGLE{
    "Sign in to keep your scores in the rankings.",
    "Inicia sesión para guardar tus puntajes en las clasificaciones.",
    "Entre para salvar suas pontuações nas classificações."};
constexpr Fila Glosario::GLOBAL_RANKING{"Global ranking", "Clasificación global", "Classificação global"};
constexpr Fila Glosario::RANKING{"Ranking", "Clasificación", "Classificação"};
constexpr Fila Glosario::HIGHSCORE{"High score", "Récord", "Recorde"};
constexpr Fila Glosario::GLOBAL{"Global", "Global", "Global"};
constexpr Fila Glosario::TODAY{"Today", "Hoy", "Hoje"};
constexpr Fila Glosario::TOTAL_SCORE{"Total score", "Puntaje total", "Pontuação total"};
constexpr Fila Glosario::BEST_STATS{"Personal bests", "Mejores marcas", "Melhores marcas"};
constexpr Fila Glosario::SCORE{"Score", "Puntaje", "Pontuação"};
// Has no space in front: joined to 120 as it stands, it gives "120pts". A caller that wants a gap
// has to add it.
constexpr Fila Glosario::SCORE_PTS{"pts", "pts", "pts"};
constexpr Fila Glosario::SCOREBOARD_MONEY{"Most coins", "Más monedas", "Mais moedas"};
constexpr Fila Glosario::SCOREBOARD_SCORE{"Top scores", "Mejores puntajes", "Melhores pontuações"};
// Uses the same noun as COMBO below in each language, so a change of term belongs in both rows.
constexpr Fila Glosario::BEST_COMBO{"Best streak", "Mejor racha", "Melhor sequência"};
constexpr Fila Glosario::COMBO{"Streak", "Racha", "Sequência"};
constexpr Fila Glosario::CONGRATULATIONS{"Congratulations!", "¡Felicitaciones!", "Parabéns!"};

// Challenges
constexpr Fila Glosario::COMENTARIO_RETOS{"Complete the challenges to earn points and level up.",
                                          "Completa los retos para ganar puntos y subir de nivel.",
                                          "Complete os desafios para ganhar pontos e subir de nível."};
constexpr Fila Glosario::RETOS_TITLE_SCENE{"Challenges of the day", "Retos del día", "Desafios do dia"};
// Promises new challenges for tomorrow, so it fits just where they change daily. COME_BACK_LATER
// names no time and suits other waits.
constexpr Fila Glosario::COME_BACK_RETOS{"Come back tomorrow for new challenges!",
                                         "¡Vuelve mañana por nuevos retos!",
                                         "Volte amanhã para novos desafios!"};
// Pairs with RETO_NO_COMPLETADO below as the two states of one challenge. RETOS_COMPLETADOS is
// about several and belongs with a count or a list.
constexpr Fila Glosario::RETO_COMPLETADO{"Completed!", "Completado!", "Cumprido!"};
constexpr Fila Glosario::RETO_NO_COMPLETADO{"Incomplete!", "Incompleto!", "Incompleto!"};
constexpr Fila Glosario::RETOS_COMPLETADOS{"Challenges completed", "Retos completados", "Desafios cumpridos"};
// Opens with the same sentence as ERROR_CONNECTION but names another remedy: Google Play here, the
// network or the offline mode there. The choice of row therefore decides what the player is told
// to try.
constexpr Fila Glosario::ERROR_GOOGLEPLAY{
    "Unable to connect to server. Please enable GooglePlay and try again.",
    "No se puede conectar al servidor. Por favor, active Google Play y vuelva a intentarlo.",
    "Não é possível conectar-se ao servidor. Ative o Google Play e tente novamente."};
// Six literals make three columns, because a comma follows only the second of each pair. The first
// of a pair ends in a space, as in "enable the " before "offline mode", so that the words do not
// run together.
constexpr Fila Glosario::ERROR_CONNECTION{
    "Unable to connect to server. Please check your network connection and restart the app, or enable the "
    "offline mode in the store.",
    "No se pudo conectar al servidor. Por favor, compruebe su conexión de red y reinicie la aplicación, o "
    "habilite el modo offline en la tienda.",
    "Não é possível conectar-se ao servidor. Por favor, verifique sua conexão de rede e reinicie o "
    "aplicativo, ou habilitar o modo offline na loja."};
constexpr Fila Glosario::COME_BACK_LATER{"Come back later", "Vuelve más tarde", "Volte mais tarde"};

// User-level names
constexpr Fila Glosario::CELL{"Cell", "Célula", "Célula"};
// These rows hold names alone: none carries a level number, and the order of the definitions has
// no effect on the program. The order of the levels has to be kept by the code that reads the
// rows, and moving a row here does not change it.
constexpr Fila Glosario::JELLYFISH{"Jellyfish", "Medusa", "Medusa"};
constexpr Fila Glosario::SLUG{"Slug", "Babosa", "Lesma"};
constexpr Fila Glosario::SNAIL{"Snail", "Caracol", "Caracol"};
constexpr Fila Glosario::FLY{"Fly", "Mosca", "Mosca"};
constexpr Fila Glosario::BEE{"Bee", "Abeja", "Abelha"};
constexpr Fila Glosario::MOUSE{"Mouse", "Ratón", "Rato"};
constexpr Fila Glosario::OCTOPUS{"Octopus", "Pulpo", "Octópode"};
constexpr Fila Glosario::HEDGEHOG{"Hedgehog", "Erizo", "Ouriço"};
constexpr Fila Glosario::SQUIRREL{"Squirrel", "Ardilla", "Esquilo"};
constexpr Fila Glosario::DOG{"Dog", "Perro", "Cão"};
constexpr Fila Glosario::CAT{"Cat", "Gato", "Gato"};
constexpr Fila Glosario::PIG{"Pig", "Cerdo", "Porco"};
constexpr Fila Glosario::HORSE{"Horse", "Caballo", "Cavalo"};
constexpr Fila Glosario::PIGEON{"Pigeon", "Paloma", "Pombo"};
constexpr Fila Glosario::CROW{"Crow", "Cuervo", "Corvo"};
constexpr Fila Glosario::WHALE{"Whale", "Ballena", "Baleia"};
constexpr Fila Glosario::MONKEY{"Monkey", "Mono", "Macaco"};
constexpr Fila Glosario::GORILLA{"Gorilla", "Gorila", "Gorila"};
constexpr Fila Glosario::CHIMPANZEE{"Chimpanzee", "Chimpancé", "Chimpanzé"};
constexpr Fila Glosario::ELEPHANT{"Elephant", "Elefante", "Elefante"};
constexpr Fila Glosario::DOLPHIN{"Dolphin", "Delfín", "Golfinho"};
constexpr Fila Glosario::ORANGUTAN{"Orangutan", "Orangután", "Orangotango"};
constexpr Fila Glosario::HUMAN{"Human", "Humano", "Humano"};
constexpr Fila Glosario::ALIEN{"Alien", "Extraterrestre", "Alienígena"};
constexpr Fila Glosario::WORM{"Worm", "Gusano", "Minhoca"};
constexpr Fila Glosario::CATERPILLAR{"Caterpillar", "Oruga", "Lagarta"};
constexpr Fila Glosario::BUTTERFLY{"Butterfly", "Mariposa", "Borboleta"};
// An accented letter takes more than one byte in UTF-8: "Libélula" has 8 letters but 9 bytes. Code
// that cuts or measures these names has to count characters, not bytes.
constexpr Fila Glosario::DRAGONFLY{"Dragonfly", "Libélula", "Libélula"};
constexpr Fila Glosario::ANT{"Ant", "Hormiga", "Formiga"};
constexpr Fila Glosario::SCORPION{"Scorpion", "Escorpión", "Escorpião"};
constexpr Fila Glosario::FISH{"Fish", "Pez", "Peixe"};
constexpr Fila Glosario::FROG{"Frog", "Rana", "Rã"};
constexpr Fila Glosario::ROOSTER{"Rooster", "Gallo", "Galo"};
constexpr Fila Glosario::RABBIT{"Rabbit", "Conejo", "Coelho"};
constexpr Fila Glosario::TURTLE{"Turtle", "Tortuga", "Tartaruga"};
constexpr Fila Glosario::OWL{"Owl", "Búho", "Coruja"};
constexpr Fila Glosario::CHAMELEON{"Chameleon", "Camaleón", "Camaleão"};
// Spanish "Venado" and Portuguese "Veado" differ by one letter, and each is right in its own
// language, so do not make them alike.
constexpr Fila Glosario::DEER{"Deer", "Venado", "Veado"};
constexpr Fila Glosario::RHINO{"Rhino", "Rinoceronte", "Rinoceronte"};
constexpr Fila Glosario::GIRAFFE{"Giraffe", "Jirafa", "Girafa"};
constexpr Fila Glosario::FOX{"Fox", "Zorro", "Raposa"};
constexpr Fila Glosario::WOLF{"Wolf", "Lobo", "Lobo"};
constexpr Fila Glosario::TIGER{"Tiger", "Tigre", "Tigre"};
constexpr Fila Glosario::SHARK{"Shark", "Tiburón", "Tubarão"};
constexpr Fila Glosario::CROCODILE{"Crocodile", "Cocodrilo", "Crocodilo"};

// House advert
constexpr Fila Glosario::APP_RECOMENDED_CREDITS{"Advertisement", "Anuncio", "Anúncio"};

// Praise words
constexpr Fila Glosario::VERY_WELL{"Very well!", "¡Muy bien!", "Muito bem!"};
// The exclamation marks are part of the praise, with the opening "¡" that Spanish needs. Code that
// added its own would double them.
constexpr Fila Glosario::EXCELLENT{"Excellent!", "¡Excelente!", "Excelente!"};
constexpr Fila Glosario::CORRECT{"Correct!", "¡Correcto!", "Correto!"};
// Translated by sense, not word for word: "¡Acertaste!" and "Acertou!" tell the player that the
// answer was right. Keep to the sense when adding a language.
constexpr Fila Glosario::SUCCESSFUL{"Nailed it!", "¡Acertaste!", "Acertou!"};
constexpr Fila Glosario::AFFIRMATIVE{"Affirmative!", "¡Afirmativo!", "Afirmativo!"};
constexpr Fila Glosario::THATS_RIGHT{"That's right!", "¡Así es!", "Isso mesmo!"};
constexpr Fila Glosario::GOOD{"Good!", "¡Bien!", "Boa!"};
constexpr Fila Glosario::AWESOME{"Awesome!", "¡Genial!", "Demais!"};
constexpr Fila Glosario::AMAZING{"Amazing!", "¡Increíble!", "Incrível!"};
constexpr Fila Glosario::QUITE_SO{"Quite so!", "¡Exacto!", "Exato!"};

// Games, difficulty and duel
constexpr Fila Glosario::FACIL{"Easy", "Fácil", "Fácil"};
// An order of difficulty cannot be had from the texts: sorted as words, the English ones come out
// as Easy, Hard, Medium. It has to come from a value kept by the code.
constexpr Fila Glosario::MEDIO{"Medium", "Medio", "Médio"};
constexpr Fila Glosario::DIFICIL{"Hard", "Difícil", "Difícil"};
constexpr Fila Glosario::TIE{"YOU TIED!", "EMPATASTE!", "Igual!"};
// Speaks to one player, so in a game for two the row has to be picked for each side: where one
// reads WIN the other reads LOSE. TIE fits both.
constexpr Fila Glosario::WIN{"YOU WIN!", "¡GANASTE!", "VOCÊ GANHOU!"};
constexpr Fila Glosario::LOSE{"YOU LOSE!", "¡PERDISTE!", "VOCÊ PERDEU!"};
constexpr Fila Glosario::MULTIPLAYER{"Multiplayer", "Varios jugadores", "Multijogador"};
constexpr Fila Glosario::MULTIPLAYERVS{"One on one", "Uno contra uno", "Um contra um"};
constexpr Fila Glosario::PLAYER{"Player", "Jugador", "Jogador"};
constexpr Fila Glosario::PLAYER1{"", "Un jugador", "-"};
constexpr Fila Glosario::PLAYER2{"", "Dos jugadores", "-"};
constexpr Fila Glosario::MODO_CLASICO{"Classic mode", "Modo clásico", "Modo clássico"};

// Games, feedback
constexpr Fila Glosario::TE_EQUIVOCASTE{"Game Over!! ", "Game Over!! ", "-"};
constexpr Fila Glosario::MUY_LENTO{"Too slow!", "Muy lento!", "-"};
constexpr Fila Glosario::MUY_LENTO2{"Game Over!! ", "Se acabó el Tiempo!", "-"};
// Ends in a space so that the answer can follow at once: with 7 it reads "Correct answer: 7".
constexpr Fila Glosario::LA_RESPUESTA_CORRECTA_ERA{"Correct answer: ", "La respuesta correcta era : ", "-"};
constexpr Fila Glosario::LO_LOGRASTE{"You did it!!", "Lo ha logrado!!!", "-"};
constexpr Fila Glosario::CORRECTAS{"Corrects: ", "Correctas:", "Correctas:"};
// `n1` and `n2` mark the places of the two numbers: with 7 and 10 put in, English reads "Hits:",
// then "7/10" on the next line. A translation must keep both marks letter for letter, since a
// replacement finds them by their exact spelling.
constexpr Fila Glosario::ACIERTOS_NUM_FROM_NUM{"Hits:\nn1/n2", "Aciertos:\nn1/n2", "Acertos:\nn1/n2"};
// `*num*` marks the place of the number, and the percent sign stays outside it: 80 gives "Percent:
// 80%". Replace the mark as plain text; do not use the row as a printf format, where the bare "%"
// would start a conversion.
constexpr Fila Glosario::PORCENTAJE{"Percent: *num*%", "Porcentaje: *num*%", "Porcentaje: *num*%"};

// Games, words and choices
constexpr Fila Glosario::LETTER{"LETTER", "LETRA", ""};
constexpr Fila Glosario::NUMBER{"NUMBER", "NÚMERO", ""};
// The Spanish words here and in REPEAT are feminine, so they agree with a feminine noun such as
// "palabra". Used of a masculine noun, both would have to change.
constexpr Fila Glosario::NEW{"NEW", "NUEVA", "-"};
constexpr Fila Glosario::REPEAT{"REPEAT", "REPETIDA", "-"};
constexpr Fila Glosario::MAYOR{"HIGHER", "MAYOR", "-"};
constexpr Fila Glosario::MENOR{"LOWER", "MENOR", "-"};
// The same pair as MAYOR and MENOR, in mixed case instead of capitals. Take both words of a choice
// from one pair, or the two buttons will not match.
constexpr Fila Glosario::MAYOR2{"Higher", "Mayor", "-"};
constexpr Fila Glosario::MENOR2{"Lower", "Menor", "-"};
constexpr Fila Glosario::COINCIDE{"", "¿Coincide?", "-"};
constexpr Fila Glosario::VER_IMAGEN{"Wacth image", "Ver imagen", ""};
constexpr Fila Glosario::SELECTED_CONTINENTS{"Select the order of appearance of the continents",
                                             "Selecciona el orden de aparición de los continentes",
                                             "Selecione a ordem de aparecimento dos continentes"};

// Picture mini-games, coins and hints
constexpr Fila Glosario::MINIGAMES{"Minigames", "Minijuegos", "Minijogos"};
// The number in the name is all that ties a row to its game, and only the text tells which game it
// is: 3 is the one with the shadow, 4 the jigsaw. Reordering these rows changes nothing, but
// swapping their texts renames the games.
constexpr Fila Glosario::MINIGAME1{"Guess the picture", "Adivina la imagen", "Adivinhe a imagem"};
constexpr Fila Glosario::MINIGAME2{"Find the pairs", "Encuentra las parejas", "Encontre os pares"};
constexpr Fila Glosario::MINIGAME3{"Whose shadow is it?", "¿De quién es la sombra?", "De quem é a sombra?"};
constexpr Fila Glosario::MINIGAME4{"Jigsaw", "Rompecabezas", "Quebra-cabeça"};
constexpr Fila Glosario::MINIGAME5{"Odd one out", "Descubre al intruso", "Descubra o intruso"};
// Tells how to open a minigame that is still locked; UNLOCK_MINIGAME below announces one that has
// just opened. The names are close but the moments are opposite.
constexpr Fila Glosario::TO_UNLOCK_MINIGAME{"Pass more levels to unlock this minigame.",
                                            "Supera más niveles para desbloquear este minijuego.",
                                            "Passe mais níveis para desbloquear este minijogo."};
constexpr Fila Glosario::UNLOCK_MINIGAME{"Minigame unlocked!", "¡Minijuego desbloqueado!",
                                         "Minijogo desbloqueado!"};
constexpr Fila Glosario::AYUDA_TECLAS{"Tap the letters to spell the answer.",
                                      "Toca las letras para formar la respuesta.",
                                      "Toque nas letras para formar a resposta."};
constexpr Fila Glosario::COINS{"Coins", "Monedas", "Moedas"};
// `*num*` marks the place of the amount, as in PORCENTAJE: with 25 it reads "You won 25 coins!".
// The noun is plural in each language, so the text fits amounts other than 1.
constexpr Fila Glosario::YOU_WON_X_COINS{"You won *num* coins!", "¡Ganaste *num* monedas!",
                                         "Você ganhou *num* moedas!"};
constexpr Fila Glosario::WACTH_VIDEO{"Watch video", "Ver video", "Ver vídeo"};
constexpr Fila Glosario::DESCRIPCION_VIDEO_MONEDAS{"Watch a video to earn coins.",
                                                   "Mira un video para ganar monedas.",
                                                   "Assista a um vídeo para ganhar moedas."};
constexpr Fila Glosario::DESCRIPCION_PEDIR_AYUDA{"Ask your friends for help.", "Pide ayuda a tus amigos.",
                                                 "Peça ajuda aos seus amigos."};
constexpr Fila Glosario::DESCRIPCION_MOSTRAR_RESPUESTA{
    "Show the whole answer.", "Muestra la respuesta completa.", "Mostra a resposta completa."};
constexpr Fila Glosario::DESCRIPCION_ESCOGER_LETRA{
    "Choose a letter to reveal.", "Escoge una letra para descubrirla.", "Escolha uma letra para revelar."};
// Says that only letters foreign to the answer go, so the text holds as long as the answer can
// still be spelled from those that remain.
constexpr Fila Glosario::DESCRIPCION_QUITAR_INCORRECTAS{"Remove the letters that are not in the answer.",
                                                        "Quita las letras que no están en la respuesta.",
                                                        "Remove as letras que não estão na resposta."};

// Drawing step
constexpr Fila Glosario::FINALIZAR_DIBUJO{
    "For a successful analysis, continue only when you have finished your drawing. Do you want to continue?",
    "Para obtener un análisis acertado, continúa solo cuando hayas terminado tu dibujo. ¿Deseas continuar?",
    "Para uma análise bem-sucedida, continue apenas quando terminar o desenho. Deseja continuar?"};
// A short title for the question in FINALIZAR_DIBUJO above. Both ask about the same step, so a yes
// has to mean the same to each: the drawing is done.
constexpr Fila Glosario::FINALIZAR_DIBUJO_TITULO{"Finish drawing?", "Finalizar Dibujo?", "Concluir desenho?"};

// Fortune texts
constexpr Fila Glosario::ADICIONALMENTE{". Besides, ", ". Adicionalmente, ", "-"};

// Colour words
constexpr Fila Glosario::AZUL{"BLUE", "AZUL", "-", "-", "-"};
// A word alone, with no colour value beside it. Code that paints the word, or compares it with a
// colour, has to keep that pairing itself.
constexpr Fila Glosario::MORADO{"VIOLET", "MORADO", "-", "-", "-"};
constexpr Fila Glosario::ROJO{"RED", "ROJO", "-", "-", "-"};
constexpr Fila Glosario::AMARILLO{"YELLOW", "AMARILLO", "-", "-", "-"};
constexpr Fila Glosario::VERDE{"GREEN", "VERDE", "-", "-", "-"};

// Direction words
constexpr Fila Glosario::ARRIBA{"UP", "ARRIBA", "Acima"};
constexpr Fila Glosario::ABAJO{"Down", "ABAJO", "Baixa"};
// A word to read, not a key to compare: "LEFT" turns into "IZQUIERDA" with the language, so code
// has to test a direction by a value of its own.
constexpr Fila Glosario::IZQUIERDA{"LEFT", "IZQUIERDA", "Esquerda"};
constexpr Fila Glosario::DERECHA{"RIGHT", "DERECHA", "Direita"};

// Custom-test editor
constexpr Fila Glosario::PREGUNTA{"Question ", "Pregunta ", "Questão"};
constexpr Fila Glosario::EDITAR_PREGUNTAS{"Edit Questions", "Editar Preguntas", "Editar Preguntas"};
constexpr Fila Glosario::EDITAR_RESULTADOS{"Edit Results", "Editar Resultados", "Editar Resultados"};
constexpr Fila Glosario::EDITAR_INSTRUCCIONES{"Edit Instructions", "Editar Instrucciones",
                                              "Editar Instrucciones"};
constexpr Fila Glosario::TITULO_DEL_TEST{"Title", "Título", "Título"};
constexpr Fila Glosario::USAR_TIEMPO{"Timed questions", "Preguntas con tiempo", "Perguntas com tempo"};
constexpr Fila Glosario::ORDEN_ALEATORIO{"Random order", "Orden aleatorio", "Ordem aleatória"};
constexpr Fila Glosario::MARCAR_CORRECTA{"Tick the right answer", "Marca la respuesta correcta",
                                         "Marque a resposta certa"};
constexpr Fila Glosario::ADICIONAR_OPCION{"Add an option", "Añadir opción", "Adicionar opção"};
// States the order in which results are listed: the first is for the fewest right answers, the
// last for the most. A list filled the other way round would give the best text to the lowest
// score.
constexpr Fila Glosario::ORDEN_DE_RESULTADOS{"From fewest to most right answers", "De menos a más aciertos",
                                             "De menos a mais acertos"};

// Letters for word games
constexpr Fila Glosario::arreglo_vocales{"AEIOU", "AEIOU", "AEIOU", "AEIOU", "AEIOU", "AEIOU", "AEIOU"};
// Spanish has "Ñ" after "N", which makes 21 letters against 20 in the other two, so a random pick
// has to take its range from the row in use. In UTF-8 that letter is two bytes long, and picking
// by byte could cut it in half.
constexpr Fila Glosario::arreglo_consonantes{"BCDFGHJKLMNPQRSTVWYZ", "BCDFGHJKLMNÑPQRSTVWYZ",
                                             "BCDFGHJKLMNPQRSTVWYZ"};
