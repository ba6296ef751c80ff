# Build-time helpers: precompiled headers shared between targets.
#
# Most files spend most of their compile time parsing the same Qt and standard headers.
# Each layer (core, gui, widgets and their test variants) has a small donor target that
# precompiles that layer's common headers once; every target of the layer reuses the
# donor's PCH. The layers follow what a target links, so no code sees a header its
# libraries do not provide.
option(TIPPOMATIC_PCH "Precompile the common Qt and standard headers" ON)

set(TIPPO_PCH_CORE
  <algorithm> <array> <cstdint> <cstdio> <functional> <memory> <optional> <utility> <vector>
  <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QObject> <QSet> <QString> <QStringList> <QTimer>)
set(TIPPO_PCH_GUI ${TIPPO_PCH_CORE}
  <QColor> <QGuiApplication> <QImage> <QKeyEvent> <QLocale> <QPoint> <QPointF> <QRect> <QSize>)
set(TIPPO_PCH_WIDGETS ${TIPPO_PCH_GUI}
  <QApplication> <QButtonGroup> <QCheckBox> <QComboBox> <QCursor> <QDialog> <QGridLayout>
  <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QMouseEvent>
  <QPainter> <QPushButton> <QRadioButton> <QScreen> <QToolButton> <QVBoxLayout> <QWidget>)
# The tests add GoogleTest. QtTest stays out: Qt gives each test target its own
# QT_TESTCASE_BUILDDIR, which its headers read, so one PCH could not serve them all.
set(TIPPO_PCH_TEST_EXTRA <gtest/gtest.h> <QTemporaryDir>)

# tippo_pch_donor(<layer> <link libraries>...): the target tippo_pch_<layer> that builds
# the PCH of TIPPO_PCH_<LAYER> (plus the GoogleTest headers for test_* layers) with the
# usage requirements (include paths, defines, -fPIC) of the given libraries.
function(tippo_pch_donor layer)
  if(NOT TIPPOMATIC_PCH)
    return()
  endif()
  string(REGEX REPLACE "^test_" "" base "${layer}")
  string(TOUPPER "${base}" base)
  set(headers ${TIPPO_PCH_${base}})
  if(layer MATCHES "^test_")
    list(APPEND headers ${TIPPO_PCH_TEST_EXTRA})
  endif()
  add_library(tippo_pch_${layer} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_donor.cpp)
  set_target_properties(tippo_pch_${layer} PROPERTIES AUTOMOC OFF)
  target_link_libraries(tippo_pch_${layer} PRIVATE ${ARGN})
  target_precompile_headers(tippo_pch_${layer} PRIVATE ${headers})
endfunction()

# tippo_use_pch(<layer> <targets>...): the targets reuse the layer's PCH. Their compile
# flags must match the donor's (GCC warns with -Winvalid-pch and parses the headers
# itself when they do not).
function(tippo_use_pch layer)
  if(NOT TIPPOMATIC_PCH)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} REUSE_FROM tippo_pch_${layer})
  endforeach()
endfunction()
