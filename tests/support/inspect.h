#pragma once

#include <QQuickItem>
#include <string>
#include <vector>

#include "support/Driver.h"

/// Reads the items of a window the way a person looking at it would.
namespace inspect {

QRectF sceneBox(const QQuickItem* item);

std::vector<Widget> widgets(QQuickItem* canvas);
std::vector<Widget> controls(QQuickItem* canvas);

/// Whether a press on the item's centre is meant for it: inside the window, and under no other control.
bool reachable(QQuickItem* canvas, QQuickItem* item);

std::vector<std::string> layoutFaults(QQuickItem* canvas);

}  // namespace inspect
