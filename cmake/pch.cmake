# Precompiled headers, off by default: bcr_precompile gives a target of
# several files one precompiled header with the headers of the toolkit, the
# JSON library and the test frameworks that its files include.
#
# Measured on the shared 8-core machine (RelWithDebInfo, GCC 12, one compile
# before and one after, back to back, CPU seconds): the headers come to
# 120-240 MB with their debug information, and loading them costs more than
# parsing saves in most files: settings.cpp 20.9 -> 23.0, top_bar.cpp
# 14.1 -> 17.7, test_bip39.cpp 6.6 -> 15.2; only the heaviest JSON files gain
# (game_state.cpp 37.2 -> 32.4). The whole cold build agrees (everything
# scripts/test.sh builds, fresh folder, ccache off, nice 19, -j2, user+sys):
# 95.0 CPU-minutes without (79.6 user, 15.3 system), 112.4 with (75.0 user,
# 37.3 system: reading the large headers back). Hence opt-in, to measure again
# where memory is not contended: -DBCR_PRECOMPILE_HEADERS=ON. The unity build
# (unity.cmake, on by default) now parses those headers once a batch of eight
# files, which takes most of what a precompiled header could save.
option(BCR_PRECOMPILE_HEADERS "Precompile the common headers of the large targets" OFF)

set(BCR_PCH_STD
    <algorithm> <array> <chrono> <cstdint> <functional> <map> <memory> <optional>
    <stdexcept> <string> <string_view> <utility> <vector>)
set(BCR_PCH_JSON <nlohmann/json.hpp>)
set(BCR_PCH_QT_CORE
    <QByteArray> <QCoreApplication> <QDateTime> <QFuture> <QHash> <QList> <QObject>
    <QPointer> <QString> <QStringList> <QTimer>)
set(BCR_PCH_QT_GUI
    <QApplication> <QColor> <QFont> <QHBoxLayout> <QImage> <QLabel> <QMouseEvent> <QPainter>
    <QVBoxLayout> <QWidget>)
set(BCR_PCH_TESTS <gtest/gtest.h>)
set(BCR_PCH_QT_TESTS <QSignalSpy> <QTest>)

# bcr_precompile(target KIND): KIND is CORE (the library's core: the standard
# library and nlohmann-json), RECORDS (plus Qt Core), CLIENT (plus Qt Gui and
# Widgets), CORE_TESTS or CLIENT_TESTS (plus GoogleTest, and Qt Test).
# Targets of fewer than three files go without (they would pay for the header
# twice). A header left out of the lists still works; each file that includes
# it parses it again.
function(bcr_precompile target kind)
  if(NOT BCR_PRECOMPILE_HEADERS)
    return()
  endif()
  get_target_property(_sources ${target} SOURCES)
  list(FILTER _sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH _sources _count)
  if(_count LESS 3)
    return()
  endif()
  set(_headers ${BCR_PCH_STD} ${BCR_PCH_JSON})
  if(kind STREQUAL "RECORDS")
    list(APPEND _headers ${BCR_PCH_QT_CORE})
  elseif(kind STREQUAL "CLIENT")
    list(APPEND _headers ${BCR_PCH_QT_CORE} ${BCR_PCH_QT_GUI})
  elseif(kind STREQUAL "CORE_TESTS")
    list(APPEND _headers ${BCR_PCH_TESTS})
  elseif(kind STREQUAL "CLIENT_TESTS")
    list(APPEND _headers ${BCR_PCH_QT_CORE} ${BCR_PCH_QT_GUI} ${BCR_PCH_TESTS} ${BCR_PCH_QT_TESTS})
  elseif(NOT kind STREQUAL "CORE")
    message(FATAL_ERROR "bcr_precompile: unknown kind ${kind}")
  endif()
  target_precompile_headers(${target} PRIVATE ${_headers})
endfunction()
