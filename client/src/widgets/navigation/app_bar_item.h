#pragma once

#include <QAbstractButton>

#include <functional>
#include <optional>

class CountBadge;

// One page button of the top bar: the active or the plain picture (65 px
// wide), its label as tooltip, and a red badge with the count while the count
// is present and at least 1.
class AppBarItem : public QAbstractButton {
  Q_OBJECT
 public:
  static inline constexpr int iconWidth = 65;

  AppBarItem(const QString& label, const QString& objectName, QWidget* parent = nullptr);

  // Redraws with the given fields (icons are resource paths).
  void setItem(const QString& icon, const QString& activeIcon, bool active, std::optional<qint64> count);
  void setTapCallback(std::function<void()> tap) { m_tap = std::move(tap); }

  QString label() const { return m_label; }
  bool isActive() const { return m_active; }
  QString shownIcon() const { return m_active ? m_activeIcon : m_icon; }
  QString badgeText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_label;
  QString m_icon;
  QString m_activeIcon;
  bool m_active = false;
  std::function<void()> m_tap;
  CountBadge* m_badge;
};
