/*
 * Lays out a header row of a back button, a picture and a title, with the title stretched to take
 * the remaining width. Callers set the picture and the title after construction and reach the back
 * button through backButton().
 */
#include "widgets/kit/detail_header.h"

#include <QHBoxLayout>

#include "helper/app_fonts.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/shell_images.h"

DetailHeader::DetailHeader(const QString& name, QWidget* parent)
    : QWidget(parent),
      m_back(new ImageButton(QStringLiteral("assets/buttons/back.png"), 60, name + QStringLiteral("Back"), this)),
      m_picture(new QLabel(this)),
      m_title(new QLabel(this)) {
  setObjectName(name + QStringLiteral("Header"));
  m_picture->setObjectName(name + QStringLiteral("Image"));
  // Only the height is fixed: the picture's width follows its pixmap, which setPicture scales down
  // to at most 120 by 60.
  m_picture->setFixedHeight(60);
  m_title->setObjectName(name + QStringLiteral("Title"));
  m_title->setTextFormat(Qt::PlainText);
  m_title->setFont(AppFonts::font(AppFonts::baloo, 18, QFont::DemiBold));
  m_title->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 5, 10, 5);
  row->setSpacing(12);
  row->addWidget(m_back);
  row->addWidget(m_picture);
  row->addWidget(m_title, 1);
}

void DetailHeader::setPicture(const QString& path) {
  m_picture->setPixmap(ShellImages::scaledDown(ShellImages::image(path), QSize(120, 60)));
}

void DetailHeader::setTitle(const QString& text) { m_title->setText(text); }
