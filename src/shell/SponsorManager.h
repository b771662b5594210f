#pragma once

#include <vector>

#include "shell/ObjectInternalKLV.h"
#include "shell/Pantalla.h"

/// The house ad: one of the maker's other apps, and after five seconds the way on.
class SponsorManager final : public Pantalla {
 public:
  explicit SponsorManager(const ui::Node& raiz);

  /// The apps offered in the current language. One that is listed twice is twice as likely.
  static std::vector<const ObjectInternalKLV*> SacarInternasDeseadas();

 private:
  void Anunciar(const ObjectInternalKLV& app) const;
};
