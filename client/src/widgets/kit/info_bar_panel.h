#pragma once

// The frame every information bar shares: in the page's side column, either
// one intro card (the "i" picture, the title "Information" and the bar's
// text) or the pinned cards in a list, newest at the bottom, with a
// scrollbar that is always shown. Each card is 200 high (or what its bar
// asks), white with rounded corners, a thin border and the picture
// "assets/buttons/information-background.png" at its left, and the close
// cross "assets/buttons/close-x.png" standing 10 over its top-right corner.
// Every text is "Baloo".

#include <QImage>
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
  int cardCount() const { return m_cardCount; }
  // Gives the intro card a fixed height at the top of the column, instead
  // of the whole column (0, the default).
  void setIntroHeight(int height);
  // Once the list has been laid out, scrolls it to its end over 500 ms
  // (nothing while there are no cards).
  void scrollToNewest();
  QScrollArea* area() const { return m_area; }

 private:
  QWidget* makeIntro(const QString& text);

  QScrollArea* m_area;
  QWidget* m_content;
  QVBoxLayout* m_list;
  QString m_introText;
  int m_cardCount = 0;
  int m_introHeight = 0;
  QPointer<QPropertyAnimation> m_scroll;
};
