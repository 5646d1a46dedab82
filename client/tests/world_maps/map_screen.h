#pragma once

// A lake or sea map on the real stand-in, at 1100 x 650, its game driven frame
// by frame by a manual ticker, with views of what the map holds and shows.

#include <QImage>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <vector>

#include "helper/dialog_hooks.h"
#include "mapforge/base/game_controller.h"
#include "mapforge/base/rpg_game.h"
#include "mapforge/decoration/game_decoration.h"
#include "mapforge/util/camera.h"
#include "mapforge/widgets/game_view.h"
#include "mapforge/widgets/mapforge_tiled_widget.h"
#include "models/providers/global_state.h"
#include "spritecore/manual_ticker.h"
#include "support/manual_frames.h"
#include "support/stand_in_fixture.h"
#include "support/wait_until.h"

template <class Map>
class MapScreen : public StandInTest {
 protected:
  void SetUp() override {
    globalStateContainer().clear();
    StandInTest::SetUp();
  }
  void TearDown() override {
    m_screen.reset();
    resetDialogHooks();
    globalStateContainer().clear();
    StandInTest::TearDown();
  }

  // Builds the screen at 1100 × 650 and runs the game to its first map update.
  void open() {
    using namespace std::chrono_literals;
    m_screen = std::make_unique<Map>(nullptr, spritecore::ManualTicker::factory(&m_ticker));
    m_screen->resize(1100, 650);
    m_screen->show();
    ASSERT_TRUE(waitUntil([&] { return !m_screen->mapWidget()->loading(); }));
    ASSERT_TRUE(m_ticker);
    frames(250ms);
  }
  // Runs the game frame by frame for `span`.
  void frames(std::chrono::milliseconds span) { runFrames(*m_ticker, span); }
  QStringList ids() const {
    QStringList out;
    for (const auto& decoration : m_screen->controller().allDecorations()) {
      if (decoration->decorationId && !decoration->shouldRemove()) out << *decoration->decorationId;
    }
    out.sort();
    return out;
  }
  template <class T>
  std::vector<std::shared_ptr<T>> all() const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& decoration : m_screen->controller().allDecorations()) {
      if (auto found = std::dynamic_pointer_cast<T>(decoration); found && !found->shouldRemove()) out.push_back(found);
    }
    return out;
  }
  // The screen as drawn now, with the camera on `point` of the map at zoom 1.
  QImage shotAt(const spritecore::Position& point) {
    mapforge::Camera& camera = m_screen->controller().gameRef->camera();
    camera.position = point;
    camera.zoom = 1;
    frames(std::chrono::milliseconds(50));
    return m_screen->mapWidget()->gameView()->grab().toImage();
  }

  // The library answers `world` to the next world reads.
  static void injectWorld(const nlohmann::json& world, int times = 100) {
    StandInTest::inject("M58", world.dump(), times);
  }

  spritecore::ManualTicker* m_ticker = nullptr;
  std::unique_ptr<Map> m_screen;
};
