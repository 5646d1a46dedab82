#pragma once

#include <QWidget>

class WalletList;

// The wallet page's content: the transaction list with its command bar. The
// main layout frames it with the chat or the wallet information bar.
class WalletPage : public QWidget {
  Q_OBJECT

 public:
  explicit WalletPage(QWidget* parent = nullptr);
  WalletList* list() const { return m_list; }

 private:
  WalletList* m_list;
};
