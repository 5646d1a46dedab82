/*
 * Sets up each boat test with the scripted library, a fresh global container, reset dialog hooks
 * and an open shell window, and tears these down in reverse, running pending events before the
 * cells are cleared. The static helpers build nlohmann JSON with the library's own key spelling
 * ("proffesion", "vechicles"), so the world and vehicle parsers read it as they would read a real
 * answer. holdWorld parses such a world into the world loop cell, boatOf turns one boat into a
 * Vechicle record, and options builds the permitted boat actions with their embarkable routes.
 */
#pragma once

// The control center's boat screens against the scripted library: a window
// of 1100 x 650 with the root navigator, a fresh state container, and
// helpers that build world and vehicle answers the way the library writes
// them.

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "fake_control.h"
#include "helper/dialog_hooks.h"
#include "models/game/world_loop.h"
#include "models/providers/error_provider.h"
#include "models/providers/global_state.h"
#include "models/providers/world_loop_provider.h"
#include "support/record_of.h"
#include "support/shell_window.h"
#include "support/wait_until.h"
#include "widgets/kit/navigator.h"

class BoatsTest : public WithShellWindow<FakeLibraryTest> {
 protected:
  using Json = nlohmann::json;

  void SetUp() override {
    FakeLibraryTest::SetUp();
    globalStateContainer().clear();
    resetDialogHooks();
    openWindow();
  }
  void TearDown() override {
    closeWindow();
    // Events queued by closing the window run here, before the cells are cleared, so none of them
    // meets an emptied container.
    QCoreApplication::processEvents();
    globalStateContainer().clear();
  }


  static StateContainer& cells() { return globalStateContainer(); }
  static std::optional<QString> lastError() { return cells().value(errorProvider).errorDescription; }
  // Drains queued cell reactions and ignores whether the queue emptied, so screens show the latest
  // cell values before a check.
  static void settle() { drainCellReactions(); }

  // A boat anchored at `place` ("AL" … "Y").
  static Json anchored(const std::string& code, const std::string& place, const std::string& label = "") {
    // The label defaults to "Boat <code>". The point name maps X to BeachBar and Y to Lighthouse,
    // and any other place to "<place> harbour", so "AL" gives "AL harbour".
    return Json{{"base", {{"code", code}, {"label", label.empty() ? "Boat " + code : label}, {"level", 2}}},
                {"isAnchored", true},
                {"anchoredAt", place},
                {"anchoringPointName", place == "X" ? "BeachBar" : (place == "Y" ? "Lighthouse" : place + " harbour")},
                {"health", 80},
                {"maxHealth", 100},
                {"crewCount", 6},
                {"maxInventoryCapacity", 20}};
  }
  // A boat `done` percent of the way from `from` to `to`.
  static Json underWay(const std::string& code, const std::string& from, const std::string& to, int done) {
    // Unlike anchored, a route keeps other place codes bare: "AL" stays "AL", with no " harbour".
    auto name = [](const std::string& place) {
      return place == "X" ? std::string("BeachBar") : place == "Y" ? std::string("Lighthouse") : place;
    };
    return Json{{"base", {{"code", code}, {"label", "Boat " + code}, {"level", 1}}},
                {"isAnchored", false},
                {"route",
                 {{"startPoint", from},
                  {"startPointName", name(from)},
                  {"destinationPoint", to},
                  {"destinationPointName", name(to)},
                  {"distanceDone", done}}},
                {"health", 100},
                {"maxHealth", 100},
                {"crewCount", 4},
                {"maxInventoryCapacity", 30}};
  }
  static Json worldWith(const Json& boats, const std::string& profession = "FISHERMAN") {
    // The misspelled keys are the ones the world parser expects, and the cities list is left
    // empty.
    return Json{{"proffesion", {{"code", profession}}}, {"cities", Json::array()}, {"vechicles", boats}};
  }
  static void holdWorld(const Json& world) {
    // Goes through dump and worldLoopFromJson so the cell holds exactly what the parser makes of
    // the JSON.
    cells().read(worldLoopProvider).replace(worldLoopFromJson(QString::fromStdString(world.dump())));
  }
  static Vechicle boatOf(const Json& boat) { return recordOf<Vechicle>(boat); }
  static Json options(bool equip, bool inventory, bool embark, bool repair, bool payRepair,
                      const Json& routes = Json::array()) {
    return Json{{"canEquip", equip},   {"canOpenInventory", inventory}, {"canEmbark", embark},
                {"canRepair", repair}, {"canPayForRepair", payRepair},  {"embarkableRoutes", routes}};
  }
};
