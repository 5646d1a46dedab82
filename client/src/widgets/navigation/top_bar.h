#pragma once

#include <QLabel>
#include <QWidget>

#include <array>

#include "models/providers/page_location_cells.h"

class AppBarItem;
class FishButton;
class ImageButton;
class ResourcesStats;
class TopBarStats;
class UserInfo;

// The band above every page: a 700 px block with the fish button and the
// seven page buttons (with their badges), the cooldown line above them and,
// once the player may go to sea, the news feed, profession and ecosystem
// buttons below; on the right the ores, the player and the balance column.
// It redraws on every loop answer and page change. The right-hand group never
// reaches into the block: in a bar too narrow for both (a window manager may
// ignore the window's minimum size) it is cut off at the right edge instead.
class TopBar : public QWidget {
  Q_OBJECT
 public:
  static inline constexpr int blockWidth = 700;
  static inline constexpr int rightMargin = 5;

  explicit TopBar(QWidget* parent = nullptr);

  static QString getRemaining(qint64 seconds);

  AppBarItem* item(int value) const { return m_items[static_cast<size_t>(value - 1)]; }
  QString cooldownText() const { return m_cooldown->text(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refresh();
  void placeBlock();

  QWidget* m_block;
  FishButton* m_fish;
  std::array<AppBarItem*, 7> m_items{};
  QLabel* m_cooldown;
  ImageButton* m_newsFeed;
  ImageButton* m_profession;
  ImageButton* m_ecoSystem;
  QWidget* m_status;
  ResourcesStats* m_resources;
  UserInfo* m_user;
  TopBarStats* m_stats;
};
