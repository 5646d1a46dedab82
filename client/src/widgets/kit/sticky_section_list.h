#pragma once

// The scrolling list of the inventory, achievements and market pages: rows
// stacked top to bottom, some of them section headers. While a section
// scrolls under the top edge, a copy of its header stays pinned there (and
// taps on it do what taps on the header do). The scrollbar is always shown,
// 12 px thick and 14 under the pointer.

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <vector>

// Lays out a page's list under its header bar: `bar` at the top of `owner`
// (5 below its edge), `list` taking the rest.
void placeUnderHeaderBar(QWidget* owner, QWidget* bar, QWidget* list);

// A section header: its title in white "Baloo" bold with a rule under it; a
// tap runs its action.
class StickyHeader : public QWidget {
  Q_OBJECT

 public:
  StickyHeader(const QString& title, std::function<void()> onTap, const QString& objectName, QWidget* parent = nullptr);
  QString title() const { return m_title->text(); }
  const std::function<void()>& onTap() const { return m_onTap; }
  void assign(const QString& title, std::function<void()> onTap);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* m_title;
  std::function<void()> m_onTap;
};

class StickySectionList : public QScrollArea {
  Q_OBJECT

 public:
  explicit StickySectionList(const QString& objectName, QWidget* parent = nullptr);

  // Removes every row (and header).
  void clear();
  // Appends a header or another row.
  StickyHeader* addHeader(const QString& title, std::function<void()> onTap, const QString& objectName);
  void addRow(QWidget* row);
  // Ends the rows: what is below the last row is empty space.
  void finish();
  // The header pinned at the top now, or null.
  StickyHeader* pinned() const { return m_pinned->isVisible() ? m_pinned : nullptr; }
  QWidget* content() const { return m_content; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void placePinned();

  QWidget* m_content;
  QVBoxLayout* m_rows;
  std::vector<QPointer<StickyHeader>> m_headers;
  StickyHeader* m_pinned;
  bool m_placeQueued = false;
};
