#pragma once

#include <QWidget>

#include <cstdint>

// A facility's ore price as a small column: one centred row per ore above
// zero, aluminium, iron, copper, titanium, each the ore's icon 30 px wide
// and the amount in "Baloo" 15 bold of the accent colour. All amounts zero
// give an empty column. Rows are named "facilityPrice" + "Al"/"Fe"/"Cu"/"Ti".
QWidget* getFacilityPrice(std::int64_t al, std::int64_t cu, std::int64_t fe, std::int64_t ti,
                          QWidget* parent = nullptr);
