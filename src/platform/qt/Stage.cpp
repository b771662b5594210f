#include "platform/qt/Stage.h"

#include <QDirIterator>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlContext>
#include <QStyleHints>
#include <algorithm>
#include <map>
#include <stdexcept>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/device.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/popups.h"
#include "platform/qt/items/Box.h"
#include "platform/qt/items/DrawingPad.h"
#include "platform/qt/items/FittedText.h"
#include "platform/qt/items/Letters.h"
#include "platform/qt/items/Picture.h"
#include "platform/qt/items/TypedText.h"
#include "platform/qt/resources.h"
#include "platform/qt/tree.h"
#include "platform/schedule.h"
#include "platform/store.h"

namespace platform {
namespace qt {
namespace {

Stage* the_stage = nullptr;

void registerItems() {
  [[maybe_unused]] static const bool registered = [] {
    const char* module = "Sondara.Native";
    qmlRegisterType<Control>(module, 1, 0, "Control");
    qmlRegisterType<Tappable>(module, 1, 0, "Tappable");
    qmlRegisterType<FittedText>(module, 1, 0, "FittedText");
    qmlRegisterType<TypedText>(module, 1, 0, "TypedText");
    qmlRegisterType<Letters>(module, 1, 0, "Letters");
    qmlRegisterType<Picture>(module, 1, 0, "Picture");
    qmlRegisterType<Box>(module, 1, 0, "Box");
    qmlRegisterType<DrawingPad>(module, 1, 0, "DrawingPad");
    qmlRegisterType<Zoom>(module, 1, 0, "Zoom");
    return true;
  }();
}

/// Layouts lie beside their controllers and have names of their own, so the last step of a path finds one.
QUrl findLayout(const QString& path) {
  const QString file = path.section('/', -1) + ".qml";
  // Most paths name the folder as well, which spares a walk through every folder.
  for (const QString& exact : {":/src/" + path + ".qml", ":/qml/Sondara/" + file})
    if (QFile::exists(exact)) return {"qrc" + exact};
  static const std::map<QString, QString> everywhere = [] {
    std::map<QString, QString> found;
    for (const char* folder : {":/src", ":/qml"}) {
      for (QDirIterator files(folder, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
           files.hasNext();) {
        const QString at = files.next();
        found.try_emplace(at.section('/', -1), at);
      }
    }
    return found;
  }();
  if (const auto found = everywhere.find(file); found != everywhere.end()) return {"qrc" + found->second};
  throw std::logic_error("there is no layout \"" + path.toStdString() + '"');
}

/// Qt reads the layout on a thread of its own, and a later load of it waits only for what is left.
std::unique_ptr<QQmlComponent> loadAhead(QQmlEngine& engine, const QString& path) {
  return std::make_unique<QQmlComponent>(&engine, findLayout(path), QQmlComponent::Asynchronous);
}

/// Pictures of all sizes come and go, and glibc would keep the holes that they leave.
void returnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

std::optional<Key> keyOf(int code) {
  switch (code) {
    case Qt::Key_Back:
    case Qt::Key_Escape: return Key::Back;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    default: break;
  }
  if (code >= Qt::Key_A && code <= Qt::Key_Z) return letterKey(static_cast<char>(code));
  return std::nullopt;
}

}  // namespace

Stage::Stage(ScreenTable screens, QSize size, const std::function<void()>& meanwhile)
    : screens_(std::move(screens)) {
  the_stage = this;
  // Our text cursor does not blink, but Qt would redraw for it all the same.
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  window_.setTitle("Sondara");
  window_.setColor(Qt::black);
  window_.resize(size);
  window_.contentItem()->setSize(size);
  window_.installEventFilter(this);
  // Qt is reading the window's layout on a thread of its own, and the caller may use the wait.
  if (meanwhile) meanwhile();
  root_ = create(layout("theme/Root"), window_.contentItem());
  canvas_ = root_->findChild<QQuickItem*>("canvas");
  page_ = root_->findChild<QQuickItem*>("page");
  overlay_ = root_->findChild<QQuickItem*>("overlay");
  installFonts();
  device().showScores = [](const ScoreView& view) { popups::table(view.title, view.caption, view.rows); };
}

Stage::~Stage() {
  clear();
  takeRequestedScreen();
  store().commit();
  device().showScores = nullptr;
  window_.removeEventFilter(this);
  delete root_;
  the_stage = nullptr;
}

Stage& Stage::current() {
  if (!the_stage) throw std::logic_error("there is no window");
  return *the_stage;
}

void Stage::frame() {
  scheduler::runFrame();
  bool changed = false;
  while (const auto index = takeRequestedScreen()) {
    show(*index);
    changed = true;
  }
  store().commit();
  if (!changed) rehearse();
}

// A copy made once leaves Qt with what each of the layout's bindings names, and its texts name the
// typefaces to load: each load asks the system's font settings, and the first text at a size shapes with it.
// A layout of several hundred items takes a few milliseconds, a typeface one.
void Stage::rehearse() {
  if (!typefaces_.empty()) {
    static_cast<void>(QFontMetricsF(typefaces_.back()).horizontalAdvance(QStringLiteral("Aa")));
    typefaces_.pop_back();
    return;
  }
  const auto next = std::ranges::find_if(rehearsals_, [this](const QString& path) { return read(path); });
  if (next == rehearsals_.end()) return;
  QQmlComponent* component = components_.at(*next).get();
  rehearsals_.erase(next);
  if (!component->isReady()) return;
  const std::unique_ptr<QQuickItem> copy(create(*component, nullptr));
  // With one of each item that its controller makes as many times as it needs.
  std::vector<std::unique_ptr<QQuickItem>> made{};
  for (const Control* control : copy->findChildren<Control*>()) {
    auto* item =
        control->kind() == "template" ? control->property("component").value<QQmlComponent*>() : nullptr;
    if (item) made.emplace_back(create(*item, nullptr));
  }
  const auto need = [this](const QQuickItem* item) {
    for (const FittedText* text : item->findChildren<FittedText*>())
      for (const QFont& typeface : text->typefaces())
        if (std::ranges::find(typefaces_, typeface) == typefaces_.end()) typefaces_.push_back(typeface);
  };
  need(copy.get());
  for (const auto& item : made) need(item.get());
}

void Stage::clear() {
  for (QQuickItem* layer : {page_, overlay_})
    while (!layer->childItems().isEmpty()) delete layer->childItems().constFirst();
  controller_.reset();
  input::endScreen();
  scheduler::endScreen();
  pointer_.reset();
}

void Stage::show(int index) {
  const auto entry = screens_.find(index);
  if (entry == screens_.end()) throw std::logic_error("there is no screen " + std::to_string(index));
  clear();
  screen_ = index;
  // A screen that came before its copy was made needs none.
  std::erase(rehearsals_, QString::fromStdString(entry->second.path));
  controller_ = entry->second.create(ui::load(entry->second.path, nodeOf(page_)));
  returnFreedMemory();
}

void Stage::setLandscapeForced(bool forced) {
  const bool resizable = !(window_.windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen));
  const QSize size = window_.size();
  if (forced && resizable && size.width() < size.height()) {
    upright_ = size;
    window_.resize(size.transposed());
  } else if (!forced && upright_) {
    if (resizable) window_.resize(*upright_);
    upright_.reset();
  }
  root_->setProperty("landscapeForced", forced);
}

std::map<QString, std::unique_ptr<QQmlComponent>> Stage::loadRoot(QQmlEngine& engine) {
  mountResources();
  registerItems();
  engine.addImportPath("qrc:/qml");
  std::map<QString, std::unique_ptr<QQmlComponent>> components;
  components.emplace("theme/Root", loadAhead(engine, "theme/Root"));
  return components;
}

void Stage::preload(const QString& path) {
  auto& component = components_[path];
  if (component) return;
  component = loadAhead(engine_, path);
  rehearsals_.push_back(path);
}

bool Stage::readingAhead() const {
  return std::ranges::any_of(rehearsals_, [this](const QString& path) { return !read(path); });
}

bool Stage::read(const QString& path) const { return !components_.at(path)->isLoading(); }

QQmlComponent& Stage::layout(const QString& path) {
  auto& component = components_[path];
  // A layout that began to load beside other work is finished as any other is loaded.
  if (!component || component->isLoading())
    component = std::make_unique<QQmlComponent>(&engine_, findLayout(path));
  return *component;
}

QQmlComponent& Stage::primitive(const char* type) {
  auto& component = components_[QString("QtQuick.") + type];
  if (!component) {
    component = std::make_unique<QQmlComponent>(&engine_);
    component->setData(QByteArray("import QtQuick\n") + type + " {}", QUrl());
  }
  return *component;
}

QQuickItem* Stage::create(QQmlComponent& component, QQuickItem* parent) {
  QQmlContext* context = component.creationContext();
  auto* item = qobject_cast<QQuickItem*>(component.beginCreate(context ? context : engine_.rootContext()));
  if (!item) throw std::logic_error(component.errorString().toStdString());
  item->setParent(parent);
  item->setParentItem(parent);
  component.completeCreate();
  return item;
}

bool Stage::popupOpen() const { return topModal(overlay_) != nullptr; }

bool Stage::deliverKey(const QKeyEvent& event) {
  const auto key = keyOf(event.key());
  const bool down = event.type() == QEvent::KeyPress;
  if (!key || (key != Key::Back && takesText(window_.activeFocusItem()))) return false;
  if (event.isAutoRepeat()) return true;
  if (!popupOpen())
    input::deliver(*key, down);
  else if (key == Key::Back && down)
    QMetaObject::invokeMethod(topModal(overlay_), "dismissed");
  return true;
}

void Stage::deliverPointer(const QPointerEvent& event) {
  for (const QEventPoint& point : event.points()) {
    const bool down = point.state() == QEventPoint::Pressed && !pointer_ && !popupOpen();
    const bool up = point.state() == QEventPoint::Released && pointer_ == point.id();
    if (!down && !up) continue;
    pointer_ = down ? std::optional(point.id()) : std::nullopt;
    const QPointF at = point.scenePosition();
    input::deliver({down, {static_cast<float>(at.x()), static_cast<float>(at.y())}});
  }
}

bool Stage::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (onInput && (event->isInputEvent() || event->type() == QEvent::InputMethod)) onInput();
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return deliverKey(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
      const auto& mouse = *static_cast<QMouseEvent*>(event);
      // A touch that nothing took comes again as a mouse event.
      if (mouse.button() == Qt::LeftButton && mouse.source() == Qt::MouseEventNotSynthesized)
        deliverPointer(mouse);
      break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: deliverPointer(*static_cast<QTouchEvent*>(event)); break;
    case QEvent::TouchCancel: pointer_.reset(); break;
    default: break;
  }
  return false;
}

}  // namespace qt

Vec2 canvasSize() {
  const QQuickItem* canvas = qt::Stage::current().canvas();
  return {static_cast<float>(canvas->width()), static_cast<float>(canvas->height())};
}

bool isLandscape() { return canvasSize().x > canvasSize().y; }
void forceLandscape() { qt::Stage::current().setLandscapeForced(true); }
void autoRotate() { qt::Stage::current().setLandscapeForced(false); }
ui::Node overlay() { return qt::nodeOf(qt::Stage::current().overlay()); }

}  // namespace platform
