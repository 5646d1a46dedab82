#include "widgets/common_widgets/autorelease_dialog.h"

#include "helper/guard.h"
#include "helper/string_helper.h"
#include "models/providers/autorelease_data_provider.h"
#include "widgets/interim/interim_page.h"

Completion showAutoReleaseDialog(QWidget* context) {
  QString header = QStringLiteral("Auto-release");
  QStringList lines;
  guarded("auto-release texts", [&] {
    header = StringHelper::instance().getAppString(QStringLiteral("autorelease_header"));
    lines << StringHelper::instance().getAppString(QStringLiteral("autorelease_content"));
  });
  const SharedList<AutoReleaseData> settings = globalStateContainer().value(autoreleaseDataProvider);
  for (const AutoReleaseData& item : *settings) {
    lines << item.Label.value_or(item.Code.value_or(QString())) +
                 (item.IsAutoReleaseSet.value_or(false) ? QStringLiteral(": on") : QStringLiteral(": off"));
  }
  return showInterimDialog(context, QStringLiteral("autoReleaseDialog"), header, lines, QSize(700, 550));
}
