/*
 * Holds the interface buttons and forwards the game's update, render, resize and pointer calls to
 * each of them in list order.
 */
#include "mapforge/game_interface/game_interface.h"

#include <QPainter>

namespace mapforge {

GameInterface::GameInterface() : m_textGreen(14, Qt::green), m_textYellow(14, Qt::yellow), m_textRed(14, Qt::red) {}

void GameInterface::add(std::shared_ptr<InterfaceComponent> button) {
  // A null button is ignored.
  if (!button) return;
  // Removing first keeps ids unique. A replaced button moves to the end of the list, so it is
  // drawn last.
  removeById(button->id());
  m_buttons.push_back(std::move(button));
}

void GameInterface::removeById(int id) {
  std::erase_if(m_buttons, [id](const auto& button) { return button->id() == id; });
}

void GameInterface::update(double) {
  // Buttons get the game reference only here, so a newly added button has none until the next
  // update.
  for (const auto& button : m_buttons) button->gameRef = gameRef;
}

void GameInterface::render(QPainter& canvas) {
  for (const auto& button : m_buttons) {
    // The save and restore let a button change painter state without affecting the buttons after
    // it.
    canvas.save();
    button->render(canvas);
    canvas.restore();
  }
}

void GameInterface::resize(const QSizeF& size) {
  for (const auto& button : m_buttons) button->resize(size);
}

void GameInterface::handlerPointerDown(int pointer, const QPointF& point) {
  // The loop walks a copy, so a button callback that adds or removes buttons cannot invalidate the
  // iteration.
  const auto buttons = m_buttons;
  for (const auto& button : buttons) button->handlerPointerDown(pointer, point);
  GameComponent::handlerPointerDown(pointer, point);
}

void GameInterface::handlerPointerUp(int pointer, const QPointF& point) {
  const auto buttons = m_buttons;
  for (const auto& button : buttons) button->handlerPointerUp(pointer, point);
  GameComponent::handlerPointerUp(pointer, point);
}

}  // namespace mapforge
