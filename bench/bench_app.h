#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdio>

#include "api/backend.h"
#include "models/backend/a_loop.h"
#include "my_app.h"

// What a benchmark of the client needs before its QApplication: offscreen
// unless a platform is asked for, the library's data in a fresh folder of its
// own and no sound. Declare it first in main, so the folder outlives the app.
struct BenchEnvironment {
  BenchEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("BCR_DATA_DIR", data.path().toUtf8());
    qputenv("BCR_AUDIO", "null");
  }
  QTemporaryDir data;
};

// Lets a page lay itself out (the tiles in view are made then) and paints
// the window into `frame`: one frame of a page benchmark.
inline void layOutAndPaint(QWidget& window, QImage& frame) {
  QCoreApplication::processEvents();
  QPainter painter(&frame);
  window.render(&painter);
}

// Makes the bench player's account in the fresh folder; says so on stderr
// when the library refuses.
inline bool logInBenchPlayer() {
  const Shared<ALoop> login = aLoopFromJson(
      Backend::backendFacade().Game.aInitialize(QStringLiteral("bench passphrase"), QStringLiteral("BenchPlayer")));
  if (!login || !login->succeeded()) {
    std::fprintf(stderr, "The library refused the bench player's login\n");
    return false;
  }
  return true;
}

inline int runBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The whole main of a benchmark of the screens: the app with its theme and
// services, the bench player logged in, then the benchmarks.
inline int runLoggedInBenchmarks(int argc, char** argv) {
  BenchEnvironment environment;
  QApplication app(argc, argv);
  MyApp::applyTheme();
  MyApp::startServices();
  if (!logInBenchPlayer()) return 1;
  return runBenchmarks(argc, argv);
}
