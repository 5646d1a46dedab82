#include "widgets/common_widgets/home_city_dialog.h"

#include "widgets/interim/interim_page.h"

Completion showHomeCityDialog(QWidget* context) {
  return showInterimDialog(context, QStringLiteral("homeCityDialog"), QStringLiteral("Choose your home city"), {},
                           QSize(950, 550), false);
}
