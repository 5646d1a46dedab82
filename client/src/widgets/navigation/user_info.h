#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>

class GaugeBar;
class ImageButton;

// The player's picture with the two connection lights, the player's name and
// the tier row, from the latest loop answer and the `avatarImg` preference.
// A tap on a light explains it in an info box. The column has a fixed width:
// a name too long for it is cut with an ellipsis and shown whole as the
// name's tooltip.
class UserInfo : public QWidget {
  Q_OBJECT
 public:
  static inline constexpr int columnWidth = 150;

  explicit UserInfo(QWidget* parent = nullptr);

  // The player's name as the loop answer gives it (the label may show less).
  QString fullName() const { return m_fullName; }

  // The avatar picture of `path`, decoded once per path with the reader's
  // default size limit; a missing or unreadable file gives a null image.
  static QImage avatarPicture(const QString& path);

  // The light picture for a status (tests read the names).
  static QString p2pLight(const std::optional<QString>& status);
  static QString walletLight(const std::optional<QString>& chainStatus);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();
  void explainP2p();
  void explainWallet();

  QWidget* m_pictureBlock;
  QImage m_avatar;
  ImageButton* m_p2pLight;
  ImageButton* m_walletLight;
  QLabel* m_name;
  QString m_fullName;
  QWidget* m_tierRow;
  QLabel* m_tier;
  GaugeBar* m_tierBar;
  QLabel* m_nextTier;
  std::optional<QString> m_networkStatus;
  std::optional<QString> m_chainStatus;
};
