/*
 * Shows the licence question of a first run. eulaText holds the licence, reflowed joins its
 * hard-wrapped lines into paragraphs, and licenceView shows the result as transparent, read-only,
 * justified text. showEulaDialog lays out the header, the view and the buttons and opens the
 * route. Yes closes the route, which finishes the completion; no calls the app's exit hook with
 * status 0 and never closes it.
 */
#include "widgets/common_widgets/eula_dialog.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QTextEdit>
#include <QVBoxLayout>

#include "helper/app_fonts.h"
#include "helper/dialog_hooks.h"
#include "helper/theme.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"

// The licence lines break at about 80 columns, while each numbered provision is one long line;
// reflowed relies on this layout.
QString eulaText() {
  return QStringLiteral(
      "Permission is hereby granted, free of charge, to any person obtaining a copy\n"
      "of this software and associated documentation files (the \"Software\"), to deal\n"
      "in the Software without restriction, including without limitation the rights\n"
      "to use, copy, modify, merge, publish, distribute, sublicense, and/or sell\n"
      "copies of the Software, and to permit persons to whom the Software is\n"
      "furnished to do so, subject to the following conditions:\n"
      "\n"
      "The above copyright notice and this permission notice shall be included in all\n"
      "copies or substantial portions of the Software.\n"
      "\n"
      "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR\n"
      "IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,\n"
      "FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE\n"
      "AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER\n"
      "LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,\n"
      "OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE\n"
      "SOFTWARE.\n"
      "\n"
      "When you use the Product, you agree and undertake to comply with the following provisions:\n"
      "1.  During the use of the Product, all activities you carry out should comply with the requirements of "
      "applicable laws and regulations, this EULA, and various guidelines of the Product;\n"
      "2.  Your use of the Product should not violate public interests, public morals, or the legitimate interests "
      "of others, including any actions that would interfere with, disrupt, negatively affect, or prohibit other "
      "Users from using the Product;\n"
      "3.  You agree not to use the services for market manipulation (such as pump and dump schemes, wash trading, "
      "self-trading, front running, quote stuffing, and spoofing or layering, regardless of whether prohibited by "
      "law)\n");
}

namespace {
// The licence is written with hard line breaks at 80 columns; the card is
// narrower, so each paragraph is joined into one line for display and the view
// wraps it. Empty lines and the numbered provisions keep their own lines.
QString reflowed(const QString& text) {
  // Matches a newline that has a non-newline before it and, after it, a character that is neither
  // a newline nor a digit. "copy\nof this" becomes "copy of this". In "Software.\n\nThe" neither
  // newline matches, so the blank line stays. "provisions:\n1." keeps its break because a digit
  // follows, and the final "law)\n" keeps its newline because nothing follows it.
  static const QRegularExpression innerBreak(QStringLiteral("(?<=[^\\n])\\n(?=[^\\n\\d])"));
  QString result = text;
  return result.replace(innerBreak, QStringLiteral(" "));
}

QTextEdit* licenceView(QWidget* parent) {
  auto* view = new QTextEdit(parent);
  view->setObjectName(QStringLiteral("eulaDialogText"));
  view->setReadOnly(true);
  view->setFrameShape(QFrame::NoFrame);
  view->setFont(AppFonts::font(AppFonts::baloo, 14));
  // The viewport does not fill its background and the style sheet sets the background transparent,
  // so the card shows through behind the text.
  view->viewport()->setAutoFillBackground(false);
  view->setStyleSheet(
      QStringLiteral("QTextEdit { background: transparent; color: %1; }").arg(Theme::css(Theme::accent)));
  view->setPlainText(reflowed(eulaText()));
  // Justification is set on the document's default text option, because plain text carries no
  // alignment of its own.
  QTextOption option = view->document()->defaultTextOption();
  option.setAlignment(Qt::AlignJustify);
  view->document()->setDefaultTextOption(option);
  return view;
}
}  // namespace

Completion showEulaDialog(QWidget* context) {
  auto* frame = new DialogFrame(QSize(550, 550), {}, QMargins(20, 20, 20, 15), QStringLiteral("eulaDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn();
  column->addWidget(DialogCard::makeHeader(QStringLiteral("Accept EULA?"), QStringLiteral("eulaDialogHeader"), card));
  column->addSpacing(15);
  // Stretch factor 1 gives the view all of the card's spare height, so long text scrolls inside
  // it.
  column->addWidget(licenceView(card), 1);
  column->addSpacing(15);
  auto* no = new ImageButton(QStringLiteral("assets/buttons/no.png"), ImageButton::dialogButtonWidth,
                             QStringLiteral("eulaDialogNo"), card);
  auto* yes = new ImageButton(QStringLiteral("assets/buttons/yes.png"), ImageButton::dialogButtonWidth,
                              QStringLiteral("eulaDialogYes"), card);
  column->addLayout(DialogCard::makeButtonRow({no, yes}));
  // The last argument is false, as for the home city dialog; escape and taps outside leave this
  // dialog open, so the two buttons are the only way out.
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("eulaDialog"), false);
  if (route) {
    QObject::connect(yes, &QAbstractButton::clicked, route, [route] { route->close(); });
    // No never closes the route: the exit hook ends the process with status 0, so the completion
    // never finishes.
    QObject::connect(no, &QAbstractButton::clicked, route, [] { dialogHooks().exitApplication(0); });
  }
  return DialogRoute::completionOf(route);
}
