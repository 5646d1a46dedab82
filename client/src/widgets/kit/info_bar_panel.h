#pragma once

// The frame every information bar shares: in the page's side column, either
// one intro card (the "i" picture, the title "Information" and the bar's
// text) or the pinned cards in a list, newest at the bottom, with a
// scrollbar that is always shown. Each card is 200 high (or what its bar
// asks), white with rounded corners, a thin border and the picture
// "assets/buttons/information-background.png" at its left, and the close
// cross "assets/buttons/close-x.png" standing 10 over its top-right corner.
// Every text is "Baloo".

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

class ImageButton;
class QPropertyAnimation;

class InfoBarCard : public QWidget {
  Q_OBJECT

 public:
  // How far the close cross stands over the card's top and right edges.
  static inline constexpr int crossOverlap = 10;
  static inline constexpr int crossSide = 30;

  // The card's picture stands in the background strip at the left, over
  // the content column.
  InfoBarCard(int height, const QString& objectName, std::function<void()> onClose, QWidget* parent = nullptr);
  // The card's picture, `width` wide at most, at the top of the strip.
  void setPicture(const QString& path, int width);
  // The card's content column, right of the strip, inside its padding.
  QVBoxLayout* column() const { return m_column; }
  ImageButton* closeButton() const { return m_close; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRectF cardRect() const;
  QRectF stripRect() const;
  QVBoxLayout* m_column;
  QImage m_picture;
  int m_pictureWidth = 0;
  ImageButton* m_close;
};

class InfoBarPanel : public QWidget {
  Q_OBJECT

 public:
  // `introText` is the bar's text on the intro card.
  InfoBarPanel(const QString& introText, const QString& objectName, QWidget* parent = nullptr);

  // Shows `cards` in order, or the intro card when there are none; the list
  // keeps its scroll position.
  void setCards(const QList<QWidget*>& cards);
  // One card that is made only once it comes into view (or near it).
  struct LazyCard {
    QString key;     // names the card among the others of the list
    int height = 0;  // the height its InfoBarCard is given
    std::function<QWidget*()> make;
  };
  // Shows `cards` in order (the intro card when there are none), each made
  // as it scrolls into view; a card made before whose key and height are
  // listed again is kept as it is, unless `remake` (its data changed). The
  // list keeps its scroll position.
  void setLazyCards(const QList<LazyCard>& cards, bool remake = false);
  int cardCount() const { return m_cardCount; }
  // How many of the listed cards have been made so far.
  int madeCount() const;
  // Gives the intro card a fixed height at the top of the column, instead
  // of the whole column (0, the default).
  void setIntroHeight(int height);
  // Once the list has been laid out, scrolls it to its end over 500 ms
  // (nothing while there are no cards); from far above it glides over the
  // last view only.
  void scrollToNewest();
  QScrollArea* area() const { return m_area; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* makeIntro(const QString& text);
  // Empties the list; the slots of `keep` are only taken out, the rest deleted.
  void clearList(const QList<QWidget*>& keep = {});
  void showIntro();
  // Makes the lazy cards that stand in view or near it.
  void makeCardsInView();

  QScrollArea* m_area;
  QWidget* m_content;
  QVBoxLayout* m_list;
  QString m_introText;
  int m_cardCount = 0;
  int m_introHeight = 0;
  // The lazy cards' places in the list, and how each card not yet made is made.
  QList<QPointer<QWidget>> m_slots;
  QHash<QWidget*, std::function<QWidget*()>> m_makers;
  bool m_making = false;
  QPointer<QPropertyAnimation> m_scroll;
};
