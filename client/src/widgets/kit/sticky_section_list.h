#pragma once

// The scrolling list of the inventory, achievements, market and shop pages:
// rows stacked top to bottom, some of them section headers and, inside a
// section, group headers. While a section scrolls under the top edge, a copy
// of its header stays pinned there, and a copy of the header of the group
// being read stays pinned just below it; the next header pushes the pinned
// ones up as it arrives. A section may end before the next header
// (`endSection`): the rows after its end, such as the shop's cart, push the
// copies up in the same way and lie under none. Taps on a pinned copy do
// what taps on its header do. The scrollbar is always shown, 12 px thick
// and 14 under the pointer.
//
// The rows are built by the page through `rebuild`, which keeps the reader's
// place: the same row stands at the same height on the screen afterwards
// (or, when it is gone, the header it stood under, or the next row that was
// in view). A rebuild asked for while a mouse button is held over the list
// waits for the release, so a tap ends on the card it began on.

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <vector>

#include "widgets/kit/tap_gesture.h"

// Lays out a page's list under its header bar: `bar` at the top of `owner`
// (5 below its edge), `list` taking the rest.
void placeUnderHeaderBar(QWidget* owner, QWidget* bar, QWidget* list);

// A header: its title in white "Baloo" bold with a rule under it, both
// `indent` px further right for a group; a tap (a press and a release on
// it) runs its action.
class StickyHeader : public QWidget {
  Q_OBJECT

 public:
  enum class Level { Section, Group };
  static constexpr int rowHeight = 40;

  StickyHeader(const QString& title, std::function<void()> onTap, const QString& objectName, QWidget* parent = nullptr,
               Level level = Level::Section, int indent = 0);
  QString title() const { return m_title->text(); }
  Level level() const { return m_level; }
  int indent() const { return m_indent; }
  const std::function<void()>& onTap() const { return m_onTap; }
  // Takes over the title, indent and tap of `header` (the pinned copies).
  void assign(const StickyHeader& header);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* m_title;
  std::function<void()> m_onTap;
  Level m_level;
  int m_indent;
  TapGesture m_tap;
};

class StickySectionList : public QScrollArea {
  Q_OBJECT

 public:
  explicit StickySectionList(const QString& objectName, QWidget* parent = nullptr);

  // Removes every row and makes them anew with `build`, which adds them with
  // the calls below, then lays them out at once and keeps the reader's
  // place (see above). While a button is held over the list the newest
  // `build` waits for the release.
  void rebuild(std::function<void()> build);
  // Appends a section header, a group header inside the current section, or
  // another row (only while `build` runs).
  StickyHeader* addHeader(const QString& title, std::function<void()> onTap, const QString& objectName);
  StickyHeader* addGroupHeader(const QString& title, std::function<void()> onTap, const QString& objectName,
                               int indent);
  void addRow(QWidget* row);
  // Ends the section (and its group) being built: the rows added next, up
  // to the next header, stand on their own. No pinned copy covers them; the
  // first of them pushes the copies up as it arrives, as a next header does.
  void endSection();

  // The section header and the group header pinned at the top now, or null.
  StickyHeader* pinned() const { return m_pinned->isVisible() ? m_pinned : nullptr; }
  StickyHeader* pinnedGroup() const { return m_pinnedGroup->isVisible() ? m_pinnedGroup : nullptr; }
  // Whether a rebuild waits for a held button's release.
  bool rebuildWaiting() const { return static_cast<bool>(m_waitingBuild); }
  QWidget* content() const { return m_content; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Where the reader is: rows (by name) and the height on the screen each
  // stood at, the first one still there after a rebuild wins.
  struct Place {
    std::vector<std::pair<QString, int>> anchors;
    int value = 0;
  };

  bool pressHeldOver() const;
  void runWaitingBuild();
  void clear();
  void layOutNow();
  Place readerPlace() const;
  void restore(const Place& place);
  QList<QWidget*> rows() const;
  void materializeInView(int top);
  void placePinned();
  void pin(StickyHeader* copy, const StickyHeader* header, int y);
  // Where the section or group of `header` ends early (the top of the
  // first row after `endSection`), or INT_MAX.
  int endOf(const StickyHeader* header) const;

  QWidget* m_content;
  QVBoxLayout* m_rows;
  std::vector<QPointer<StickyHeader>> m_headers;
  // The first row after an `endSection`, by the headers it ends.
  QHash<const StickyHeader*, QPointer<QWidget>> m_ends;
  // The headers the next row ends, after an `endSection`.
  std::vector<const StickyHeader*> m_ending;
  StickyHeader* m_pinned;
  StickyHeader* m_pinnedGroup;
  QPointer<const StickyHeader> m_pinnedFrom;
  QPointer<const StickyHeader> m_pinnedGroupFrom;
  std::function<void()> m_waitingBuild;
  bool m_placeQueued = false;
};
