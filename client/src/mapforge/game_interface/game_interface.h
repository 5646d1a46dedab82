#pragma once

#include <memory>
#include <vector>

#include "mapforge/base/game_component.h"
#include "mapforge/base/tap_gesture.h"
#include "mapforge/game_interface/interface_component.h"
#include "spritecore/text_config.h"

namespace mapforge {

// The screen-fixed interface layer: a list of buttons drawn over the map.
// It has no rectangle of its own; pointer events go to each button, then to itself.
class GameInterface : public GameComponent, public TapGesture {
 public:
  GameInterface();

  int priority() const override { return 90; }
  bool isScreenFixed() const override { return true; }

  // Removes the buttons with the same id, then appends this one.
  void add(std::shared_ptr<InterfaceComponent> button);
  void removeById(int id);
  const std::vector<std::shared_ptr<InterfaceComponent>>& buttons() const { return m_buttons; }

  void update(double dt) override;
  void render(QPainter& canvas) override;
  // Its buttons change only when tapped or replaced.
  double secondsUntilChange() const override { return spritecore::staysStill; }
  // A hook where subclasses lay out their buttons.
  void resize(const QSizeF& size) override;
  void onTap() override {}

  void handlerPointerDown(int pointer, const QPointF& point) override;
  void handlerPointerUp(int pointer, const QPointF& point) override;

 private:
  std::vector<std::shared_ptr<InterfaceComponent>> m_buttons;
  spritecore::TextConfig m_textGreen;
  spritecore::TextConfig m_textYellow;
  spritecore::TextConfig m_textRed;
};

}  // namespace mapforge
