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
set(SKYQUILL_PCH_TESTS ${SKYQUILL_PCH_WIDGETS} <QtTest> <QTemporaryDir> <QSignalSpy>)

option(SKYQUILL_PRECOMPILED_HEADERS "Compile Qt's headers once per library" ON)

# The precompiled header of a folder's library: Qt Widgets from the widgets folder up.
function(skyquill_precompile_layer target layer)
  if(NOT SKYQUILL_PRECOMPILED_HEADERS)
    return()
  endif()
  if(layer STREQUAL "core")
    target_precompile_headers(${target} PRIVATE ${SKYQUILL_PCH_CORE})
  else()
    target_precompile_headers(${target} PRIVATE ${SKYQUILL_PCH_WIDGETS})
  endif()
endfunction()
