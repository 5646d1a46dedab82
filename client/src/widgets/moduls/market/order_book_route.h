#pragma once

// The screen the market overview pushes for one asset: the asset's order
// book, made with the asset code, the location code and the section key.
// `onBack` runs once the book has loaded the market view again and asks to
// go back.

#include <QString>
#include <QWidget>

#include <functional>

QWidget* makeOrderBook(const QString& code, const QString& location, const QString& section,
                       std::function<void()> onBack, QWidget* parent = nullptr);
