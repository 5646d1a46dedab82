#pragma once

#include <QWidget>

class AchievementList;

// The achievements and melds page's content. The main layout frames it with
// the chat or the achievement information bar.
class Achievement : public QWidget {
  Q_OBJECT

 public:
  explicit Achievement(QWidget* parent = nullptr);
  AchievementList* list() const { return m_list; }

 private:
  AchievementList* m_list;
};
