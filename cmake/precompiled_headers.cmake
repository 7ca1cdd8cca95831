# Qt's headers are most of what each source file costs to compile: every library and test
# program reads the ones its folder uses most from a precompiled header instead. Only Qt's own
# headers go in, never the program's, so the folders' include rules stay as strict as before.

set(SKYQUILL_PCH_CORE
  <QString> <QStringList> <QByteArray> <QList> <QObject> <QCoreApplication> <QFile> <QDir>
  <QFileInfo> <QDate> <QRect> <QRectF> <QSize> <QPoint> <QColor> <QPixmap> <QPainter>
  <QGuiApplication> <QScreen> <array> <vector> <functional> <optional> <algorithm>)
set(SKYQUILL_PCH_WIDGETS ${SKYQUILL_PCH_CORE}
  <QWidget> <QApplication> <QLabel> <QDialog> <QPushButton> <QToolButton> <QRadioButton>
  <QLineEdit> <QGroupBox> <QFrame> <QVBoxLayout> <QHBoxLayout> <QTimer> <QEvent> <QKeyEvent>
  <QMouseEvent> <QPointer> <QAccessible>)
# The audio engine stands beside widgets and never sees Qt Widgets; only its module code
# (cmake/modules.cmake) sees Qt Multimedia.
set(SKYQUILL_PCH_AUDIO ${SKYQUILL_PCH_CORE} <QAudioFormat> <QAudioDevice> <QMediaDevices>)
# The test programs: those of core and audio without Qt Widgets, the others with them.
set(SKYQUILL_PCH_TESTS_CORE ${SKYQUILL_PCH_CORE} <QtTest> <QTemporaryDir> <QSignalSpy>)
set(SKYQUILL_PCH_TESTS ${SKYQUILL_PCH_WIDGETS} <QtTest> <QTemporaryDir> <QSignalSpy>)

option(SKYQUILL_PRECOMPILED_HEADERS "Compile Qt's headers once per library" ON)

# The precompiled header of a folder's library, of the set its CMakeLists.txt names: core,
# audio or widgets.
function(skyquill_precompile_layer target kind)
  if(NOT SKYQUILL_PRECOMPILED_HEADERS)
    return()
  endif()
  string(TOUPPER ${kind} kind)
  if(NOT DEFINED SKYQUILL_PCH_${kind})
    message(FATAL_ERROR "No precompiled header set ${kind} for ${target}")
  endif()
  target_precompile_headers(${target} PRIVATE ${SKYQUILL_PCH_${kind}})
endfunction()
