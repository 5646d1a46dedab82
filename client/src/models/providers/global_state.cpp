#include "models/providers/global_state.h"

#include <QObject>

namespace {

// Holds one shared reference for as long as its parent object lives.
class CellKeeper final : public QObject {
 public:
  CellKeeper(QObject* owner, std::shared_ptr<CellBase> cell) : QObject(owner), m_cell(std::move(cell)) {}

 private:
  std::shared_ptr<CellBase> m_cell;
};

}  // namespace

StateContainer::~StateContainer() { clear(); }

void StateContainer::clear() {
  // Holders may read other cells while they go; drop them outside the map.
  auto longLived = std::move(m_longLived);
  m_longLived.clear();
  m_autoDisposed.clear();
  longLived.clear();
}

void StateContainer::keepWhileAlive(QObject* owner, std::shared_ptr<CellBase> cell) {
  new CellKeeper(owner, std::move(cell));
}

StateContainer& globalStateContainer() {
  static StateContainer container;
  return container;
}
