/*
 * Draws the player column: an avatar block with two status lights, the shadowed name and the tier
 * row. `refresh` runs on each change to the game data or the preferences. It stores the network
 * and chain statuses and the avatar image, and the light handlers and the avatar block's paint
 * filter later read them. Light colours and dialog texts come from the same status words, so a
 * light and its explanation agree.
 */
#include "widgets/navigation/user_info.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "models/providers/global_state.h"
#include "helper/app_fonts.h"
#include "helper/theme.h"
#include "models/codes.h"
#include "models/providers/preferences.h"
#include "models/providers/game_data_provider.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/kit/image_button.h"
#include "widgets/common_widgets/info_dialog.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/navigation/gauge_bar.h"

namespace {
// The width of the avatar block, not to be confused with the top bar's `blockWidth`.
inline constexpr int blockWidth = 110;
inline constexpr int defaultAvatarWidth = 80;
inline constexpr int avatarRadius = 28;
inline constexpr int lightSide = 20;

// The player's name: yellow bold text over a dark shadow, drawn as a thin
// dark rim and a deeper offset copy, so the name stands out on the pale bar.
class ShadowedName : public QLabel {
 public:
  explicit ShadowedName(QWidget* parent) : QLabel(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    {
      // The painter lives in its own scope so that it ends before `QLabel::paintEvent` opens
      // another painter on the same widget.
      QPainter painter(this);
      painter.setRenderHint(QPainter::TextAntialiasing);
      painter.setFont(font());
      painter.setPen(QColor(0xFF00262Eu));
      // Eight dark copies, four at 1 px around the text and four pushed down and right, sit under
      // the yellow text that `QLabel` then paints.
      static constexpr QPoint offsets[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}, {2, 2}, {1, 2}, {2, 1}};
      for (const QPoint offset : offsets) {
        painter.drawText(contentsRect().translated(offset), static_cast<int>(alignment()), text());
      }
    }
    QLabel::paintEvent(event);
  }
};

// Both tier labels share plain text, the bold font and the accent colour, so no markup in a value
// is interpreted.
QLabel* tierNumber(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(AppFonts::font(AppFonts::baloo, 13, QFont::Bold));
  label->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::css(Theme::accent)));
  return label;
}
}  // namespace

UserInfo::UserInfo(QWidget* parent)
    : QWidget(parent),
      m_pictureBlock(new QWidget(this)),
      m_p2pLight(
          new ImageButton(QString(), QSize(lightSide, lightSide), QStringLiteral("p2pStatusLight"), m_pictureBlock)),
      m_walletLight(
          new ImageButton(QString(), QSize(lightSide, lightSide), QStringLiteral("walletStatusLight"), m_pictureBlock)),
      m_name(new ShadowedName(this)),
      m_tierRow(new QWidget(this)),
      m_tier(tierNumber(QStringLiteral("tierNumber"), m_tierRow)),
      m_tierBar(new GaugeBar(QStringLiteral("tierBar"), m_tierRow)),
      m_nextTier(tierNumber(QStringLiteral("nextTierNumber"), m_tierRow)) {
  setObjectName(QStringLiteral("userInfo"));
  setFixedWidth(columnWidth);
  m_pictureBlock->setObjectName(QStringLiteral("avatarBlock"));
  m_pictureBlock->setFixedSize(blockWidth, 72);
  // The block has no painting of its own; `eventFilter` paints the avatar onto it.
  m_pictureBlock->installEventFilter(this);
  // Both lights sit 4 px from the block's right edge, at x = 86: the first at y = 2 and the second
  // 2 px below it, at y = 24.
  m_p2pLight->move(blockWidth - lightSide - 4, 2);
  m_walletLight->move(blockWidth - lightSide - 4, 4 + lightSide);
  ButtonTooltip::attach(m_p2pLight, QStringLiteral("P2P status"));
  ButtonTooltip::attach(m_walletLight, QStringLiteral("Wallet status"));
  connect(m_p2pLight, &QAbstractButton::clicked, this, &UserInfo::explainP2p);
  connect(m_walletLight, &QAbstractButton::clicked, this, &UserInfo::explainWallet);
  m_name->setObjectName(QStringLiteral("playerName"));
  m_name->setTextFormat(Qt::PlainText);
  m_name->setAlignment(Qt::AlignCenter);
  m_name->setFont(AppFonts::font(AppFonts::baloo, 16, QFont::Bold));
  m_name->setStyleSheet(QStringLiteral("color: #FFE135;"));
  m_name->setContentsMargins(2, 0, 4, 2);
  m_tierBar->setFixedWidth(90);
  auto* row = new QHBoxLayout(m_tierRow);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  row->addWidget(m_tier);
  row->addWidget(m_tierBar);
  row->addWidget(m_nextTier);
  ButtonTooltip::attach(m_tierRow, QStringLiteral("Current tier"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(m_pictureBlock, 0, Qt::AlignHCenter);
  column->addWidget(m_name);
  column->addWidget(m_tierRow, 0, Qt::AlignHCenter);
  StateContainer& cells = globalStateContainer();
  watch(this, cells.read(gameDataProvider), [this] { refresh(); });
  watch(this, cells.read(sharedPrefsProvider), [this] { refresh(); });
  refresh();
}

QImage UserInfo::avatarPicture(const QString& path) {
  // Failed reads are cached too, so a missing file is not read again under the same path until the
  // program restarts.
  static QHash<QString, QImage> pictures;
  const auto known = pictures.constFind(path);
  if (known != pictures.constEnd()) return *known;
  QImageReader reader(path);
  // Auto-transform applies the file's orientation tag, so photos are not shown rotated.
  reader.setAutoTransform(true);
  const QImage picture = reader.read();
  pictures.insert(path, picture);
  return picture;
}

QString UserInfo::p2pLight(const std::optional<QString>& status) {
  return statusWordFromString(status) == StatusWord::Ready ? QStringLiteral("assets/icons/green-light.png")
                                                           : QStringLiteral("assets/icons/red-light.png");
}

QString UserInfo::walletLight(const std::optional<QString>& chainStatus) {
  if (statusWordFromString(chainStatus) == StatusWord::Ready) return QStringLiteral("assets/icons/green-light.png");
  // Only the ready and syncing words have their own colours; every other word, and a missing
  // status, gives red.
  if (statusWordFromString(chainStatus) == StatusWord::Syncing) return QStringLiteral("assets/icons/orange-light.png");
  return QStringLiteral("assets/icons/red-light.png");
}

void UserInfo::refresh() {
  StateContainer& cells = globalStateContainer();
  const auto& answer = cells.value(gameDataProvider);
  // The statuses are kept in members for the info dialogs, which open after this refresh has
  // returned.
  m_networkStatus = answer && answer->network ? answer->network->status : std::nullopt;
  m_chainStatus = answer && answer->wallet ? answer->wallet->chainStatus : std::nullopt;
  m_p2pLight->setImagePath(p2pLight(m_networkStatus));
  m_walletLight->setImagePath(walletLight(m_chainStatus));
  m_fullName = answer ? answer->playerUsername.value_or(QString()) : QString();
  const QMargins margins = m_name->contentsMargins();
  const QString shown = QFontMetrics(m_name->font())
                            .elidedText(m_fullName, Qt::ElideRight, columnWidth - margins.left() - margins.right());
  m_name->setText(shown);
  // An empty tooltip when the whole name fits shows no tooltip at all.
  ButtonTooltip::attach(m_name, shown == m_fullName ? QString() : m_fullName);
  const auto avatarPath = cells.read(sharedPrefsProvider).avatarImg();
  m_avatar = avatarPath ? avatarPicture(*avatarPath) : QImage();
  const Tier* tier = answer ? answer->tier.get() : nullptr;
  // The row is hidden when there is no tier or no tier id; its labels then keep their last values.
  m_tierRow->setVisible(tier && tier->TierID);
  if (tier && tier->TierID) {
    const qint64 id = *tier->TierID;
    const qint64 percent = tier->CompletenessPercent.value_or(0);
    // At tier 6 and 100 % the current number reads 7. The next number is still 7, and the gauge
    // gets the `complete` flag.
    const bool complete = id == 6 && percent == 100;
    m_tier->setText(QString::number(complete ? 7 : id));
    m_nextTier->setText(QString::number(id + 1));
    // A percent of 42 gives a 0.42 fill and the text "42.0 %".
    m_tierBar->setValue(percent / 100.0, QString::number(static_cast<double>(percent), 'f', 1) + QStringLiteral(" %"),
                        complete);
  }
  // The avatar block is repainted explicitly, because a new `m_avatar` does not repaint it by
  // itself.
  m_pictureBlock->update();
}

bool UserInfo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pictureBlock && event->type() == QEvent::Paint) {
    QPainter painter(m_pictureBlock);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage fallback = ShellImages::image(QStringLiteral("assets/icons/user-avatar.png"));
    const QPointF centre(blockWidth / 2.0, m_pictureBlock->height() / 2.0);
    if (!fallback.isNull()) {
      // The default picture is fitted within 80 px wide and the block's height and centred. It
      // stays underneath, so it shows wherever the round avatar does not cover it.
      const QSize fitted =
          fallback.size().scaled(QSize(defaultAvatarWidth, m_pictureBlock->height()), Qt::KeepAspectRatio);
      painter.drawImage(QRectF(centre.x() - fitted.width() / 2.0, centre.y() - fitted.height() / 2.0, fitted.width(),
                               fitted.height()),
                        fallback);
    }
    if (!m_avatar.isNull()) {
      const QRectF circle(centre.x() - avatarRadius, centre.y() - avatarRadius, 2 * avatarRadius, 2 * avatarRadius);
      QPainterPath clip;
      clip.addEllipse(circle);
      painter.setClipPath(clip);
      // Expanding scaling fills the 56 px circle completely; the clip cuts off the parts that
      // overflow.
      const QSize cover = m_avatar.size().scaled(circle.size().toSize(), Qt::KeepAspectRatioByExpanding);
      painter.drawImage(
          QRectF(centre.x() - cover.width() / 2.0, centre.y() - cover.height() / 2.0, cover.width(), cover.height()),
          m_avatar);
    }
    // Paint events for the block are consumed here and not handed back to the block.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void UserInfo::explainP2p() {
  showInfoDialog(this, appString(QStringLiteral("p2p_status_header")),
                 appString(statusWordFromString(m_networkStatus) == StatusWord::Ready
                               ? QStringLiteral("p2p_status_ready")
                               : QStringLiteral("p2p_status_not_connected")));
}

void UserInfo::explainWallet() {
  QString key = QStringLiteral("wallet_status_not_connected");
  // The later check overrides the earlier one, and any other word keeps the not-connected text.
  if (statusWordFromString(m_chainStatus) == StatusWord::Ready) key = QStringLiteral("wallet_status_ready");
  if (statusWordFromString(m_chainStatus) == StatusWord::Syncing) key = QStringLiteral("wallet_status_syncing");
  showInfoDialog(this, appString(QStringLiteral("wallet_status_header")), appString(key));
}
