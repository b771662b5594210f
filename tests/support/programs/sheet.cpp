// sheet FOLDER OUT.png [CELL [BACKGROUND]]: the packaged pictures under a resource path, each with its name.
#include <QGuiApplication>
#include <QPainter>
#include <cmath>
#include <iostream>

#include "platform/lists.h"
#include "platform/pictures.h"
#include "platform/qt/raster.h"
#include "platform/qt/resources.h"

// Lays the pictures out in a grid, row by row, and returns 0 once the sheet is saved, 1 if saving
// fails and 2 for unusable arguments.
int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  // A missing argument reads as an empty string here, so the lookup can run before the arguments
  // are counted.
  const auto sprites = platform::spritesUnder(arguments.value(1).toStdString());
  if (arguments.size() < 3 || sprites.empty()) {
    std::cerr << "usage: sheet FOLDER OUT.png [CELL [BACKGROUND]], where FOLDER holds pictures\n";
    return 2;
  }
  platform::qt::installFonts();

  constexpr int kGap = 12;
  constexpr int kLabel = 20;
  const int cell = std::max(32, arguments.value(3, "160").toInt());
  // About half as many columns again as rows: ten pictures give ceil(sqrt(15)) = 4 columns and 3
  // rows. The minimum matters for a single picture, which would otherwise get 2 columns.
  const int columns = std::min(count(sprites), static_cast<int>(std::ceil(std::sqrt(count(sprites) * 1.5))));
  const int rows = (count(sprites) + columns - 1) / columns;
  QImage sheet(columns * (cell + kGap) + kGap, rows * (cell + kLabel + kGap) + kGap, QImage::Format_RGB32);
  const QColor background(arguments.value(4, "#D9D4E0"));
  sheet.fill(background);

  QPainter painter(&sheet);
  QFont font("Nunito");
  font.setPixelSize(13);
  painter.setFont(font);
  painter.setPen(background.lightness() > 127 ? Qt::black : Qt::white);
  for (auto [i, sprite] : indexed(sprites)) {
    const QPoint corner(kGap + i % columns * (cell + kGap), kGap + i / columns * (cell + kLabel + kGap));
    // Small pictures grow and large ones shrink: in a cell of 160, one of 200x100 becomes 160x80
    // and is drawn 40 down.
    const QSize size = QSizeF(sprite.size.x, sprite.size.y).scaled(cell, cell, Qt::KeepAspectRatio).toSize();
    const QString path = QString::fromStdString(sprite.path);
    painter.drawImage(corner + QPoint(cell - size.width(), cell - size.height()) / 2,
                      platform::qt::rasterise(path, size));
    // Labels start at the last part of FOLDER: for "art/ui", "art/ui/x.png" becomes "ui/x.png".
    const QString name = path.mid(arguments[1].lastIndexOf('/') + 1);
    painter.drawText(QRect(corner + QPoint(0, cell), QSize(cell, kLabel)), Qt::AlignCenter,
                     painter.fontMetrics().elidedText(name, Qt::ElideLeft, cell));
  }
  return sheet.save(arguments[2]) ? 0 : 1;
}
