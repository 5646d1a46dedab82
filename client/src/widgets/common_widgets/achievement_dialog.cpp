/*
 * Opens an achievement box on the root navigator's current context. The dialog frame holds a bold
 * title, a centred italic message and a scaled picture. A glow and a star picture sit above the
 * card, and a corner cross closes the route.
 */
#include "widgets/common_widgets/achievement_dialog.h"

#include <QVBoxLayout>

#include "helper/app_fonts.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/navigator.h"
#include "widgets/kit/shell_images.h"

namespace {
// How far the glow and the stars reach above the card.
inline constexpr int reachAbove = 85;
}  // namespace

Completion showAchievementDialog(const QString& title, const QString& message, const QString& imagePath) {
  // The top outer margin of reachAbove (85) leaves room for the stars, which start 85 px above the
  // card.
  auto* frame = new DialogFrame(QSize(350, 300), QMargins(0, reachAbove, 8, 0), QMargins(20, 40, 20, 5),
                                QStringLiteral("achievementDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn();
  auto* header = DialogCard::makeHeader(title, QStringLiteral("achievementDialogTitle"), card);
  header->setFont(AppFonts::font(AppFonts::baloo, 24, QFont::Bold));
  column->addWidget(header);
  column->addWidget(
      DialogCard::makeBody(message, 13, true, Qt::AlignCenter, QStringLiteral("achievementDialogMessage"), card));
  auto* picture = new QLabel(card);
  picture->setObjectName(QStringLiteral("achievementDialogImage"));
  picture->setAlignment(Qt::AlignCenter);
  picture->setMargin(15);
  // The picture is scaled down to fit within 280 x 110, and the label's 15 px margin pads it
  // further.
  picture->setPixmap(ShellImages::scaledDown(ShellImages::image(imagePath), QSize(280, 110)));
  column->addWidget(picture, 1);
  // The glow is added before the stars and starts 80 px above the card at x 54; the stars start at
  // the full 85 px.
  frame->addPicture(QStringLiteral("assets/achievement/star-illumination-background.png"), QPoint(54, -80), 230, true,
                    QStringLiteral("achievementDialogGlow"));
  frame->addPicture(QStringLiteral("assets/achievement/stars.png"), QPoint(80, -reachAbove), 180, false,
                    QStringLiteral("achievementDialogStars"));
  ImageButton* cross = frame->addCornerCross(30, 5, 8, QStringLiteral("achievementDialogClose"));
  ModalRoute* route = DialogRoute::open(navigatorKey().currentContext(), frame, QStringLiteral("achievementDialog"));
  if (route) QObject::connect(cross, &QAbstractButton::clicked, route, [route] { route->close(); });
  return DialogRoute::completionOf(route);
}
