#include "text/Glosario.h"

namespace {

constexpr const char* TERMINOS_EN =
    "Terms of Use\n"
    "Kelvaro is a humour and entertainment site. Its apps, games and web content, Sondara among them, "
    "are made for recreation alone and are not to be taken seriously. The tests, horoscopes and "
    "readings have no scientific standing: they are not a diagnosis, and they are no substitute for the "
    "advice of a doctor, a psychologist or any other professional. Kelvaro takes no responsibility for "
    "the use made of them, nor for decisions based on their results.\n\n"
    "Exclusion of guarantees and responsibilities\n"
    "The app and its contents are offered as they are. Kelvaro does not guarantee that they will always "
    "be available, that they are free of errors or that they suit any particular purpose. As far as the "
    "law allows, Kelvaro is not liable for damages of any kind that arise from using the app, from "
    "being unable to use it or from the loss of the progress kept on the device. Nor does it answer for "
    "the outside sites that the app links to, which have terms of their own. By entering or using the "
    "app you accept these conditions.\n\n"
    "Conditions of Access and use of Contents\n"
    "Access to the contents is free and needs no registration. You use them of your own will and at "
    "your own risk, and you agree to do so lawfully and with respect for other people. You alone are "
    "responsible for the tests that you write and for the results that you choose to share. Minors "
    "should read these terms with a parent or guardian. Kelvaro may set further conditions for "
    "particular contents or services, and will make them known before they are used.\n\n"
    "Advertising and Privacy\n"
    "This service is free because advertising pays for it. By using it you accept that advertising may "
    "be shown in any form on Kelvaro's web site, in its mailing list and in its games and apps. This "
    "includes the ads of outside advertisers, which may be personalised through anonymous identifiers "
    "that do not reveal who you are. Your settings, scores, favourites and custom tests are kept on "
    "your device, and so are the error reports that you write. Your date of birth is used only to tell "
    "whether you are under 13, so that the ads suit your age; the date itself is not kept. On starting, "
    "the app requests a public web page to see whether there is a connection, and sends none of your "
    "data with that request.\n\n"
    "Third-party ads: your data stays anonymous both to Kelvaro and to the advertising agencies. The "
    "app never asks for your address, your telephone number or your contacts. Advertising networks used "
    "in this version: no outside network, only Kelvaro's own ads for its other apps. Any network that "
    "is added will be listed here.\n\n"
    "Duration and Termination\n"
    "The service is offered for an indefinite time. Kelvaro may nevertheless end, suspend or change it, "
    "in whole or in part, at any moment, and will give notice beforehand where that is reasonably "
    "possible. You may stop using it whenever you wish: just remove the app and its data from your "
    "device.\n\n"
    "Legal notice and acceptance\n"
    "Using the app makes you a user, and means that you accept in full and without reservation each of "
    "these terms as they stand at the time of use. They may be updated, so we suggest that you read "
    "them again from time to time on Kelvaro's web site. Should one of them prove invalid, the others "
    "remain in force. If you do not agree with these terms, you must not use the app.";

constexpr const char* TERMINOS_SP =
    "Condiciones de Uso\n"
    "Kelvaro es un sitio de humor y entretenimiento. Sus aplicaciones, juegos y contenidos web, entre "
    "ellos Sondara, tienen un fin exclusivamente recreativo y no deben tomarse en serio. Los tests, "
    "horóscopos y lecturas carecen de valor científico: no son un diagnóstico ni sustituyen el consejo "
    "de un médico, un psicólogo o cualquier otro profesional. Kelvaro no se hace responsable del uso "
    "que se les dé ni de las decisiones que se tomen a partir de sus resultados.\n\n"
    "Exclusión de garantías y responsabilidades\n"
    "La aplicación y sus contenidos se ofrecen tal como están. Kelvaro no garantiza que estén siempre "
    "disponibles, que estén libres de errores ni que sirvan para un propósito determinado. En la medida "
    "en que la ley lo permita, Kelvaro no responde por daños o perjuicios de ninguna clase derivados "
    "del uso de la aplicación, de la imposibilidad de usarla o de la pérdida del progreso guardado en "
    "el dispositivo. Tampoco responde por los sitios externos enlazados desde la aplicación, que tienen "
    "sus propias condiciones. Al ingresar a la aplicación o utilizarla, usted acepta estas condiciones.\n\n"
    "Condiciones de Acceso y uso de los Contenidos\n"
    "El acceso a los contenidos es libre y no requiere registro. Usted los utiliza por voluntad propia "
    "y bajo su propio riesgo, y se compromete a hacerlo conforme a la ley y con respeto hacia los "
    "demás. Usted es el único responsable de los tests que escriba y de los resultados que decida "
    "compartir. Los menores de edad deben leer estas condiciones con su madre, padre o tutor. Kelvaro "
    "podrá establecer condiciones adicionales para determinados contenidos o servicios, y las dará a "
    "conocer antes de su uso.\n\n"
    "Publicidad y Privacidad\n"
    "Este servicio es gratuito porque se financia con publicidad. Al utilizarlo, usted acepta que se "
    "muestre publicidad, en cualquiera de sus formas, en el sitio web de Kelvaro, en su lista de correo "
    "y en sus juegos y aplicaciones. Esto incluye anuncios de terceros, que pueden personalizarse "
    "mediante identificadores anónimos que no revelan quién es usted. Sus ajustes, puntajes, favoritos "
    "y tests personalizados se guardan en su dispositivo, al igual que los reportes de error que "
    "escriba. Su fecha de nacimiento solo se usa para saber si es menor de 13 años y adecuar los "
    "anuncios a su edad; la fecha no se conserva. Al iniciar, la aplicación consulta una página web "
    "pública para comprobar si hay conexión, sin enviar en esa consulta ninguno de los datos guardados.\n\n"
    "Anuncios de terceros: sus datos permanecen anónimos tanto para Kelvaro como para las agencias de "
    "publicidad. La aplicación nunca le pide su dirección, su teléfono ni sus contactos. Redes "
    "publicitarias utilizadas en esta versión: ninguna red externa, solo los anuncios de las demás "
    "aplicaciones de Kelvaro. Toda red que se incorpore figurará en esta lista.\n\n"
    "Duración y Terminación\n"
    "El servicio se presta por tiempo indefinido. No obstante, Kelvaro podrá terminarlo, suspenderlo o "
    "modificarlo, total o parcialmente, en cualquier momento, y lo avisará con antelación cuando sea "
    "razonablemente posible. Usted puede dejar de utilizarlo cuando lo desee: basta con eliminar la "
    "aplicación y sus datos del dispositivo.\n\n"
    "Aviso legal y aceptación\n"
    "El uso de la aplicación le otorga la condición de usuario e implica la aceptación plena y sin "
    "reservas de cada una de estas condiciones, en la versión vigente en el momento de usarla. Como "
    "pueden actualizarse, le sugerimos releerlas de vez en cuando en el sitio web de Kelvaro. Si alguna "
    "de ellas resultara inválida, las demás seguirán en vigor. Si no está de acuerdo con estas "
    "condiciones, no debe utilizar la aplicación.";

constexpr const char* TERMINOS_PT =
    "Termos de Uso\n"
    "Kelvaro é um site de humor e entretenimento. Seus aplicativos, jogos e conteúdos da web, entre "
    "eles o Sondara, têm finalidade exclusivamente recreativa e não devem ser levados a sério. Os "
    "testes, horóscopos e leituras não têm valor científico: não são um diagnóstico nem substituem a "
    "orientação de um médico, de um psicólogo ou de qualquer outro profissional. A Kelvaro não se "
    "responsabiliza pelo uso que se faça deles nem pelas decisões tomadas com base em seus resultados.\n\n"
    "Exclusão de garantias e responsabilidades\n"
    "O aplicativo e seus conteúdos são oferecidos no estado em que se encontram. A Kelvaro não garante "
    "que estejam sempre disponíveis, livres de erros ou adequados a uma finalidade específica. Na "
    "medida permitida por lei, a Kelvaro não responde por danos de qualquer natureza decorrentes do uso "
    "do aplicativo, da impossibilidade de usá-lo ou da perda do progresso salvo no dispositivo. Também "
    "não responde pelos sites externos indicados no aplicativo, que têm seus próprios termos. Ao entrar "
    "no aplicativo ou utilizá-lo, você aceita estas condições.\n\n"
    "Condições de Acesso e uso dos Conteúdos\n"
    "O acesso aos conteúdos é livre e não exige cadastro. Você os utiliza por vontade própria e por sua "
    "conta e risco, e se compromete a fazê-lo de acordo com a lei e com respeito às outras pessoas. "
    "Você é o único responsável pelos testes que escrever e pelos resultados que decidir compartilhar. "
    "Menores de idade devem ler estes termos com um dos pais ou responsável. A Kelvaro poderá "
    "estabelecer condições adicionais para determinados conteúdos ou serviços, e as divulgará antes do "
    "uso.\n\n"
    "Publicidade e Privacidade\n"
    "Este serviço é gratuito porque é financiado por publicidade. Ao utilizá-lo, você aceita que seja "
    "exibida publicidade, em qualquer formato, no site da Kelvaro, em sua lista de e-mails e em seus "
    "jogos e aplicativos. Isso inclui anúncios de terceiros, que podem ser personalizados por meio de "
    "identificadores anônimos que não revelam quem você é. Suas configurações, pontuações, favoritos e "
    "testes personalizados ficam no seu dispositivo, assim como os relatos de erro que você escrever. "
    "Sua data de nascimento serve apenas para saber se você tem menos de 13 anos e adequar os anúncios "
    "à sua idade; a data não é guardada. Ao iniciar, o aplicativo consulta uma página pública da web "
    "para verificar se há conexão, sem enviar nessa consulta nenhum dos dados salvos.\n\n"
    "Anúncios de terceiros: seus dados permanecem anônimos tanto para a Kelvaro quanto para as agências "
    "de publicidade. O aplicativo nunca pede seu endereço, seu telefone nem seus contatos. Redes de "
    "publicidade utilizadas nesta versão: nenhuma rede externa, apenas os anúncios dos outros "
    "aplicativos da Kelvaro. Toda rede que for incluída constará desta lista.\n\n"
    "Duração e Rescisão\n"
    "O serviço é prestado por tempo indeterminado. No entanto, a Kelvaro poderá encerrá-lo, suspendê-lo "
    "ou modificá-lo, no todo ou em parte, a qualquer momento, e avisará com antecedência quando for "
    "razoavelmente possível. Você pode deixar de utilizá-lo quando quiser: basta remover o aplicativo e "
    "seus dados do dispositivo.\n\n"
    "Aviso legal e aceitação\n"
    "O uso do aplicativo confere a você a condição de usuário e implica a aceitação plena e sem "
    "reservas de cada um destes termos, na versão vigente no momento do uso. Como eles podem ser "
    "atualizados, sugerimos que os releia de vez em quando no site da Kelvaro. Se algum deles for "
    "considerado inválido, os demais continuarão em vigor. Se você não concorda com estes termos, não "
    "deve utilizar o aplicativo.";

constexpr const char* AVISO_SP =
    "<b><u>Aviso Importante</u></b>\n\n"
    "Las aplicaciones de Kelvaro funcionaban en todos los dispositivos hasta que un cambio en el "
    "sistema operativo dañó varias funciones de las que dependían. Esos errores no tenían arreglo en la "
    "plataforma con la que estaban hechas, así que tuvimos que reconstruirlas desde cero en otra. La "
    "versión antigua no funciona en los dispositivos nuevos, ni la nueva en los antiguos, y la tienda "
    "de aplicaciones ya no admite la antigua; por eso la ofrecemos en <b>la web de Sondara</b>. Si la "
    "necesitas, entra en <b>la web de Sondara</b> y descárgala. El enlace a la web de Sondara está en "
    "la pantalla de créditos. Estamos rehaciendo todos los tests de la aplicación, y por eso puede que "
    "aún eches de menos alguno. ¡Gracias por tu apoyo y tu paciencia!";

}  // namespace

constexpr Glosario::Fila Glosario::TERMS_OF_SERVICE{TERMINOS_EN, TERMINOS_SP, TERMINOS_PT};
constexpr Glosario::Fila Glosario::AVISO_APP{"Warning", AVISO_SP, "br"};

constexpr std::array<std::string_view, 27> Glosario::COMENTARIOS_RANDOM_SP = {
    "No soy perezoso, estoy en modo de ahorro de energía.",
    "Lo malo no es vivir en las nubes, sino tener que bajar.",
    "Odio ser bipolar, ¡es una sensación fantástica!",
    "Pronóstico del tiempo para esta noche: estará oscuro.",
    "Nadie está tan cerca de la perfección como el día en que llena una solicitud de empleo.",
    "Nunca renuncies a tus sueños: sigue durmiendo.",
    "El tiempo sin ti es... «empo».",
    "Tengo que ir al oculista, pero nunca veo el momento.",
    "¿No sabes en qué parte de la casa están tus hijos? Apaga el wifi.",
    "Creo que soy indeciso",
    "El humor existe para que, por un rato, olvidemos los problemas.",
    "El secreto del humor está en la sorpresa. Berenjena.",
    "Tengo dinero suficiente para el resto de mi vida, a menos que compre algo.",
    "El amor es como el wifi: está en el aire, pero no todos tienen la clave.",
    "Hay gente que te trata como a un buscador: solo acude a ti cuando quiere algo.",
    "No estoy gordo, es que tanta sabiduría no me cabe en el cuerpo.",
    "La felicidad depende de tu actitud mental, no de lo que pasa afuera.",
    "La verdadera felicidad es vivir plenamente el presente.",
    "Pensar es el trabajo más difícil que hay; por eso tan pocos lo hacen.",
    "Nadie tiene siempre la razón: cambiar de opinión te convierte en una mejor versión de ti.",
    "Educa a los niños y no hará falta castigar a los adultos.",
    "Lo que puedes soñar, lo puedes lograr. Nada es imposible si lo intentas.",
    "La única diferencia entre un buen día y uno malo es tu actitud.",
    "Lo negativo es una lección que espera convertirse en algo positivo.",
    "Deja de pensar en lo que podría pasar y disfruta de lo que está pasando.",
    "Da siempre lo mejor de ti: quizá no ganes, pero sentirás orgullo de lo que hiciste.",
    "Recuerda que los tests son recreativos y no deben ser tomados muy en serio...",
};
