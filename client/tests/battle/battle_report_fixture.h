#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "helper/completion.h"
#include "models/providers/global_state.h"
#include "support/routes.h"
#include "support/shell_window.h"
#include "support/stand_in_fixture.h"
#include "widgets/kit/navigator.h"

struct BattleData;

// The stand-in library at sea with a captain logged in, a 1100 x 650 window
// (or $BCR_SHOTS_SIZE, e.g. "1920x1080") holding the root navigator, and the fight reports of the loop answers
// opened in that window (every other dialog of a loop answer stays shut).
class BattleReportTest : public WithShellWindow<StandInTest> {
 protected:
  BattleReportTest();
  ~BattleReportTest() override;
  void SetUp() override;
  void TearDown() override;

  // Queues a fight of boat V1 with the test control's `battle` event (extra
  // fields such as winner, rounds, sunk and spoils given in `fields`) and
  // returns its key.
  QString queueFight(const nlohmann::json& fields);
  // Applies one loop answer of the library as the poll would.
  void applyLoop();
  // The world as the library answers it now, with the profession replaced
  // when one is given.
  void loadWorld(const std::optional<QString>& profession = std::nullopt);
  // Opens the report of a battle made by hand.
  Completion openReport(const BattleData& battle);

  template <typename T>
  T* inTop(const char* name) const {
    return top() ? top()->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  }
  QString textOf(const char* name) const;
  // Saves the window as `name`.png into $BCR_SHOTS_DIR when that is set.
  void shot(const QString& name) const;
  void click(QWidget* widget) const;

 private:
  struct Sandbox;
  std::unique_ptr<Sandbox> m_sandbox;
};
