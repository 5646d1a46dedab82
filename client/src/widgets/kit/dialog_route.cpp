#include "widgets/kit/dialog_route.h"

#include "widgets/navigation/navigator.h"

namespace DialogRoute {

ModalRoute* open(QWidget* context, QWidget* content, const QString& name, bool dismissible) {
  Navigator* navigator = Navigator::of(context);
  if (!navigator) {
    qWarning("No root navigator to open the dialog '%s' on", qPrintable(name));
    delete content;
    return nullptr;
  }
  RouteOptions options;
  options.dismissible = dismissible;
  options.name = name;
  return navigator->push(content, options);
}

Completion completionOf(ModalRoute* route) { return route ? route->completion() : Completion::done(); }

}  // namespace DialogRoute
