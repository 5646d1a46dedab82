#include "widgets/moduls/market/order_book_route.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "helper/guard.h"
#include "helper/theme.h"

QWidget* makeOrderBook(const QString& code, const QString& location, const QString& section,
                       std::function<void()> onBack, QWidget* parent) {
  // The order book's header only: its back button and the asset it is for.
  auto* book = new QWidget(parent);
  book->setObjectName(QStringLiteral("marketListDetail"));
  auto* back = new QPushButton(QStringLiteral("Back"), book);
  back->setObjectName(QStringLiteral("marketListDetailBack"));
  QObject::connect(back, &QPushButton::clicked, book, [onBack = std::move(onBack)] {
    if (onBack) guarded("order book back", onBack);
  });
  auto* title =
      new QLabel(code + QStringLiteral(" (") + section + QStringLiteral(", ") + location + QLatin1Char(')'), book);
  title->setObjectName(QStringLiteral("marketListDetailTitle"));
  title->setTextFormat(Qt::PlainText);
  title->setFont(Theme::headerFont());
  title->setStyleSheet(QStringLiteral("color: white;"));
  auto* column = new QVBoxLayout(book);
  column->addWidget(back, 0, Qt::AlignLeft);
  column->addWidget(title);
  column->addStretch(1);
  return book;
}
