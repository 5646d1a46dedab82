#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

#include <memory>
#include <string>
#include <vector>

#include "mapforge/base/background_color_game.h"
#include "mapforge/base/game_component.h"
#include "mapforge/base/game_controller.h"
#include "mapforge/base/rpg_game.h"
#include "mapforge/base/tap_gesture.h"
#include "mapforge/joystick/touch_to_position.h"
#include "mapforge/map/map_world.h"
#include "spritecore/sprite.h"

// Games and components for the engine tests.
namespace fixtures {

// A game as the map screen builds it, without a map unless one is given.
struct GameSetup {
  std::shared_ptr<mapforge::MapWorld> map;
  QColor background = Qt::black;
  std::vector<std::shared_ptr<mapforge::GameComponent>> components;
  std::shared_ptr<mapforge::GameController> controller = std::make_shared<mapforge::GameController>();
  std::shared_ptr<mapforge::TouchToPosition> joystick = std::make_shared<mapforge::TouchToPosition>();
};
std::unique_ptr<mapforge::RPGGame> makeGame(GameSetup setup = {});

// A sprite of w × h filled with one colour.
std::shared_ptr<spritecore::Sprite> solidSprite(QColor color, int w = 4, int h = 4);

// Renders the game into a fresh image of its size (filled with magenta first).
QImage renderGame(mapforge::RPGGame& game, QSize size);

// A component that fills its rectangle with a colour and logs its updates and taps.
class Probe : public mapforge::GameComponent, public mapforge::TapGesture {
 public:
  Probe(int priority, QColor color, std::vector<std::string>* log = nullptr, std::string name = {})
      : m_priority(priority), m_color(color), m_log(log), m_name(std::move(name)) {}

  int priority() const override { return m_priority; }
  bool isScreenFixed() const override { return screenFixed; }
  void update(double dt) override {
    if (m_log) m_log->push_back("update " + m_name);
    GameComponent::update(dt);
  }
  void render(QPainter& canvas) override {
    if (rect) canvas.fillRect(*rect, m_color);
    if (m_log) m_log->push_back("render " + m_name);
  }
  void onTap() override {
    ++taps;
    if (m_log) m_log->push_back("tap " + m_name);
  }

  bool screenFixed = false;
  int taps = 0;

 private:
  int m_priority;
  QColor m_color;
  std::vector<std::string>* m_log;
  std::string m_name;
};

}  // namespace fixtures
