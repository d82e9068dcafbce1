/*
 * Shows a small popup naming where a print went, reusing one label whose child timer hides it
 * after eight seconds.
 */
#include "PrintNotice.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace printers {
namespace {

// Holds no ownership: if the label is deleted, the pointer turns null and the next ShowDestination
// builds a new one.
QPointer<QLabel> &Notice() {
  static QPointer<QLabel> notice;
  return notice;
}

}  // namespace

void ShowDestination(const QString &destination) {
  // Widgets need a QApplication; under any other application object, or none, the call does
  // nothing.
  if (!qobject_cast<QApplication *>(QCoreApplication::instance())) return;
  if (!Notice()) {  // the one notice, made once
    // a tool window: it takes no focus and no modal loop waits on it
    Notice() = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    Notice()->setObjectName(QStringLiteral("PrintNotice"));
    Notice()->setAttribute(Qt::WA_ShowWithoutActivating);
    Notice()->setStyleSheet(QStringLiteral("QLabel { background: #fff8c4; color: #202020; border: 1px solid #a08800; "
                                           "padding: 6px 10px; }"));
    Notice()->setWordWrap(true);
    Notice()->setMaximumWidth(640);
    auto *timer = new QTimer(Notice());
    timer->setObjectName(QStringLiteral("PrintNoticeTimer"));
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, Notice(), &QWidget::hide);
  }
  Notice()->setText(QStringLiteral("Impressão enviada para %1").arg(destination));
  // Must precede the move, which centres by the label's new size.
  Notice()->adjustSize();
  // over the bottom of the window the clerk works in
  const QWidget *window = QApplication::activeWindow();
  const QRect area = window ? window->frameGeometry()
                            : (QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry() : QRect());
  // With an area of 1920 by 1040 at 0,0 and a 300 by 40 label: x = 810, y = 1039 - 40 - 40 = 959.
  Notice()->move(area.left() + (area.width() - Notice()->width()) / 2, area.bottom() - Notice()->height() - 40);
  Notice()->show();
  Notice()->raise();
  // Restarts a running countdown, so a second print gets its full eight seconds.
  Notice()->findChild<QTimer *>(QStringLiteral("PrintNoticeTimer"))->start(8000);
}

QWidget *DestinationNotice() { return Notice() && Notice()->isVisible() ? Notice().data() : nullptr; }

}  // namespace printers
