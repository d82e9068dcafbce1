#pragma once
// What a screen test needs: scripted dialogs that fail the test on any dialog
// nothing was queued for, a clock for the timers, and key presses delivered the
// way the user's keyboard delivers them (to the focused widget).
#include "KitConfig.h"

#include <ExtCtrls.h>
#include <Forms.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

// Where a screen grabbed to PNG goes (build/screens/NAME.png).
inline QString ScreenFile(const QString &name) {
  const QString folder = QString(KOVRA_BUILD_BIN_DIR) + "/../screens";
  QDir().mkpath(folder);
  return folder + "/" + name + ".png";
}

class ScriptedScreen : public ::testing::Test {
protected:
  ScriptedScreen() {
    dialogs.OnUnexpected = [](const QString &what) { ADD_FAILURE() << what.toStdString(); };
    Application->OnException = nullptr;
  }
  ~ScriptedScreen() override {
    EXPECT_EQ(dialogs.Pending(), 0) << "answers left unused";
    Application->OnException = nullptr;
  }

  // A key as the user types it: to the widget that has the focus.
  static void Press(TForm *form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget *target = QApplication::focusWidget();
    if (!target || !form->Widget()->isAncestorOf(target))
      target = form->ActiveControl() ? form->ActiveControl()->Widget() : form->Widget();
    QTest::keyClick(target, key, modifiers);
  }
  static void Type(TForm *form, const QString &text) {
    QTest::keyClicks(form->ActiveControl()->Widget(), text);
  }

  TScriptedDialogs dialogs;
  TManualTimerClock clock;
};
