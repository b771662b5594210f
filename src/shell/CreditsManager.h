#pragma once

#include "shell/Pantalla.h"

/// Who made the app, the works of others that it uses, and the links to the maker's pages.
class CreditsManager final : public Pantalla {
 public:
  explicit CreditsManager(const ui::Node& raiz);

 private:
  void ListarObras() const;
  static void OnClickHome();
  static void OnClickLogoKlv();
  static void OnClickLogoSd();
  static void OnClickLink1();
  static void OnClickLink2();
};
