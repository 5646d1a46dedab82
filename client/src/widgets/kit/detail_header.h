#pragma once

// The header row of a page pushed on a page's own navigator (an order book,
// a draw or stock table): the back picture button (60 wide), a picture 60
// high and a title in white "Baloo" 18 semi-bold. Object names: `name` +
// "Back", "Image" and "Title".

#include <QLabel>
#include <QString>
#include <QWidget>

class ImageButton;

class DetailHeader : public QWidget {
  Q_OBJECT

 public:
  DetailHeader(const QString& name, QWidget* parent = nullptr);

  void setPicture(const QString& path);
  void setTitle(const QString& text);
  ImageButton* backButton() const { return m_back; }
  QLabel* title() const { return m_title; }

 private:
  ImageButton* m_back;
  QLabel* m_picture;
  QLabel* m_title;
};
