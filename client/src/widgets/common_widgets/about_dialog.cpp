/*
 * Opens the about box as a modal route. The box is a dialog frame whose card holds a header and a
 * read-only text view, with a corner cross that closes the route. The completion comes from the
 * route, and the cross is wired only when a route opened.
 */
#include "widgets/common_widgets/about_dialog.h"

#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include "helper/app_fonts.h"
#include "helper/theme.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"

namespace {
QTextEdit* aboutText(const QString& text, QWidget* parent) {
  auto* view = new QTextEdit(parent);
  view->setObjectName(QStringLiteral("aboutDialogText"));
  view->setReadOnly(true);
  view->setFrameShape(QFrame::NoFrame);
  // With no text interaction the text can't be selected or edited, while the scroll bars still
  // move it.
  view->setTextInteractionFlags(Qt::NoTextInteraction);
  view->setFont(AppFonts::font(AppFonts::baloo, 16, QFont::Normal, true));
  // The viewport does not fill its background and the style sheet makes the editor transparent, so
  // the card shows through.
  view->viewport()->setAutoFillBackground(false);
  view->setStyleSheet(
      QStringLiteral("QTextEdit { background: transparent; color: %1; }").arg(Theme::css(Theme::accent)));
  view->document()->setDocumentMargin(20);
  view->setPlainText(text);
  // Alignment is set on the document's default text option rather than on each paragraph.
  QTextOption option = view->document()->defaultTextOption();
  option.setAlignment(Qt::AlignJustify);
  view->document()->setDefaultTextOption(option);
  return view;
}
}  // namespace

Completion showAboutAppDialog(QWidget* context, const QString& text) {
  auto* frame =
      new DialogFrame(QSize(640, 540), QMargins(0, 8, 10, 0), QMargins(20, 20, 20, 20), QStringLiteral("aboutDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn();
  auto* header = DialogCard::makeHeader(QStringLiteral("About"), QStringLiteral("aboutDialogHeader"), card);
  header->setFixedHeight(40);
  column->addWidget(header);
  column->addWidget(aboutText(text, card), 1);
  column->addSpacing(10);
  ImageButton* cross = frame->addCornerCross(40, 8, 10, QStringLiteral("aboutDialogClose"));
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("aboutDialog"));
  // A null route means the dialog did not open; completionOf still receives it and chooses the
  // result for that case.
  if (route) QObject::connect(cross, &QAbstractButton::clicked, route, [route] { route->close(); });
  return DialogRoute::completionOf(route);
}
