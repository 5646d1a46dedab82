#pragma once

#include <QWidget>

class ModalRoute;

// The control center is shown either as a dialog (a modal route of the root
// navigator) or as a page of the main layout. Its boat actions close the
// dialog it sits in, exactly that route; on the page there is none.
namespace ControlCenterRoute {

// The modal route that holds `widget`, or null when it sits on a page.
ModalRoute* of(QWidget* widget);

}  // namespace ControlCenterRoute
