#pragma once

#include <QWidget>

class GaugeBar;
class StatPill;

// The right column of the top bar: the coin balance (a tap switches between
// satoshi and coin units), the players online and the meld count bar.
class TopBarStats : public QWidget {
  Q_OBJECT
 public:
  explicit TopBarStats(QWidget* parent = nullptr);

  // True unless the wallet status holds "RESCAN IN PROGRESS".
  static bool isWalletReady(const QString& walletStatus);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();

  StatPill* m_balance;
  StatPill* m_players;
  StatPill* m_meld;
  GaugeBar* m_meldBar;
};
