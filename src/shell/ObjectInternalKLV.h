#pragma once

#include <array>
#include <string>
#include <vector>

/// One of the maker's apps, as the house ad presents it.
struct ObjectInternalKLV {
  /// By language index; empty in a language that the app lacks.
  using Textos = std::array<std::string, 6>;
  using Enlaces = std::array<std::string, 3>;

  /// The app's page on the store's web site.
  static constexpr int STORE_DEFAULT = 0;
  /// The app's page in the store app.
  static constexpr int STORE_GLOGLEAPPS = 1;
  /// The maker's page of games.
  static constexpr int STORE_GAMECENTER = 2;

  ObjectInternalKLV(Textos titulos, Textos lemas, std::vector<std::string> banners, Enlaces enlaces);

  // Each record is built on first use, because its links come from the settings.
  static const ObjectInternalKLV& SONDARA();
  static const ObjectInternalKLV& BRASKO();
  static const ObjectInternalKLV& CORTEXIA();
  static const ObjectInternalKLV& LUMIRA();
  static const ObjectInternalKLV& GEOVANT();
  static const ObjectInternalKLV& FORTUNEL();
  static const ObjectInternalKLV& VIZORA();
  static const ObjectInternalKLV& TORVEN();

  Textos name;
  Textos description;
  std::vector<std::string> src_images;
  Enlaces url_store;
  int weight_app = 1;
};
