#pragma once

// Support for a record's copyWith: the changes are given as a record of the
// same type in which only the changed fields are present (an absent field
// means "keep"; a copy cannot clear a field). Fields are compared as the
// records hold them: nested records and lists by identity (the same object),
// numbers, flags and texts by value.

// True when every listed field of `changes` is absent or the same as in `record`.
template <class T, class... Fields>
bool changesNothing(const T& record, const T& changes, Fields T::*... fields) {
  return ((!(changes.*fields) || changes.*fields == record.*fields) && ...);
}

// A copy of `record` with the present listed fields of `changes` put in; nested
// records and lists are shared with `record`, not copied.
template <class T, class... Fields>
T withChanges(const T& record, const T& changes, Fields T::*... fields) {
  T copy = record;
  ((changes.*fields ? void(copy.*fields = changes.*fields) : void()), ...);
  return copy;
}
