// The serial port on a pseudo-terminal pair: the test writes on the master side what a
// reader would send, the port opens the slave side by its device path.
#include "CPort.h"
#include "PseudoTerminal.h"
#include "Dialogs.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs each framing through a real device path. Start and stop strings are cut off before the
// packet is handed over, and bytes ahead of a start string are dropped.
TEST(ComPort, PacketsAreFramedAsTheReadersSendThem) {
  struct Case {
    const char *name;
    QString start, stop;
    int size;
    std::vector<QByteArray> chunks;  // written one after the other, the port reading between
    QStringList packets;
  };
  // The first reader sends noise, then a packet broken across two writes, with a second packet
  // behind it in the same write. Without a start string everything up to the stop string counts,
  // so leading blanks stay and a second line end gives an empty packet. With only a size, "12",
  // "3456" and "78" are regrouped into fours.
  const Case cases[] = {
      {"cheque reader", QString("\x02<"), QString(":\x03"), 0,
       {"ru\xED" "do\x02<23701234", "5678901234567890123456:\x03\x02<00112345:\x03"},
       {"237012345678901234567890123456", "00112345"}},
      {"barcode reader", "", "\r\n", 0, {"  34191790010", "104351004791020150008291070026000\r\n\r\n"},
       {"  34191790010104351004791020150008291070026000", ""}},
      {"start string in pieces", QString("\x02<"), QString(":\x03"), 0, {"xx\x02", "<1:", "\x03"}, {"1"}},
      {"fixed size", "", "", 4, {"12", "3456", "78"}, {"1234", "5678"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PseudoTerminal pty;
    TComPort port(nullptr);
    // Declared after the port it points to, so it is destroyed first, while the port still exists.
    TComDataPacket packet(nullptr);
    packet.SetComPort(&port);
    packet.SetStartString(c.start);
    packet.SetStopString(c.stop);
    packet.SetSize(c.size);
    QStringList received;
    packet.OnPacket = [&](TComponent *, const QString &text) { received << text; };
    port.SetPort(pty.path);
    port.Open();
    for (const QByteArray &chunk : c.chunks) {
      pty.Send(chunk);
      // The wait runs the event loop, so the port can read this chunk before the next is written.
      // Without it the pieces could arrive joined and the split cases would prove nothing.
      QTest::qWait(60);
    }
    // Waits only until enough packets are in; the comparison below then checks their content and
    // order.
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() >= c.packets.size(); }, 2000));
    EXPECT_EQ(received, c.packets);
  }
}

TEST(ComPort, SettingsReachTheDeviceAndStateIsShown) {
  PseudoTerminal pty;
  TComPort port(nullptr);
  TComLed led(nullptr);
  led.SetComPort(&port);
  QStringList events;
  port.OnAfterOpen = [&](TComponent *) { events << "open"; };
  port.OnAfterClose = [&](TComponent *) { events << "close"; };
  led.OnChange = [&](TComponent *, TLedState state) { events << (state == lsOn ? "lit" : "dark"); };
  // The variable gives the device path that stands for COM2. It is needed only until Open has
  // returned and is removed then, so that it does not reach other tests.
  qputenv("KOVRA_COM2", pty.path.toLocal8Bit());
  port.SetPort("COM2");
  // Settings made on a closed port are kept and reach the device when it opens, as the speed read
  // back from the terminal shows.
  port.SetBaudRate(br2400);
  port.SetDataBits(dbSeven);
  port.Parity().Bits = prEven;
  port.FlowControl().SetFlowControl(fcNone);
  port.Open();
  qunsetenv("KOVRA_COM2");
  ASSERT_TRUE(port.Connected());
  EXPECT_EQ(led.State(), lsOn);
  termios t = pty.Settings();  // a pseudo-terminal keeps eight bits without parity
  EXPECT_EQ(cfgetispeed(&t), B2400);

  port.SetBaudRate(br38400);  // applies to the open port
  t = pty.Settings();
  EXPECT_EQ(cfgetispeed(&t), B38400);

  // The result is the number of bytes written: three letters, carriage return and line feed.
  EXPECT_EQ(port.WriteStr("ENQ\r\n"), 5);
  EXPECT_EQ(pty.Receive(), "ENQ\r\n");

  port.Close();
  EXPECT_EQ(led.State(), lsOff);
  // The lamp changes before the port's own event both times, so a handler of OnAfterOpen or
  // OnAfterClose already finds it in its new state.
  EXPECT_EQ(events, (QStringList{"lit", "open", "dark", "close"}));
  EXPECT_THROW(port.WriteStr("x"), EComPort);
}

// The reader unplugged (the pseudo-terminal's master closed): the port closes, its lamp goes
// off and tells so; a lamp freed after its label tells no one.
TEST(ComPort, AnUnpluggedDeviceClosesThePort) {
  PseudoTerminal pty;
  TComPort port(nullptr);
  port.SetPort(pty.path);
  auto *lamp = new TComLed(nullptr);
  lamp->SetComPort(&port);
  QList<TLedState> seen;
  lamp->OnChange = [&](TComponent *, TLedState s) { seen << s; };
  port.Open();
  ASSERT_TRUE(port.Connected());
  ::close(pty.master);
  // The system may give the closed descriptor's number to the next file opened, here the second
  // terminal, so the old number must not be kept.
  pty.master = -1;
  // The loss is noticed while events are processed, not at the moment of the close, hence the
  // wait.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !port.Connected(); }, 3000));
  // Exactly two changes: the loss of the device may not be told twice.
  EXPECT_EQ(seen, QList<TLedState>({lsOn, lsOff}));
  PseudoTerminal outro;  // plugged in again
  port.SetPort(outro.path);
  port.Open();
  lamp->OnChange = [](TComponent *, TLedState) { ADD_FAILURE() << "told while freed"; };
  // The lamp is lit again at this point, so a destructor that switched it off through OnChange
  // would trip the handler above. The port must also outlive the lamp and stay open.
  delete lamp;
  EXPECT_TRUE(port.Connected());
}

TEST(ComPort, APortThatDoesNotOpenSaysWhichAndWhy) {
  // The message must hold both the name that was set and the device it led to. For COM77 these
  // differ, since the variable below maps it to a path; for the other two they are the same text.
  const struct {
    QString port;
    QString named;
  } cases[] = {
      {"COM77", "/dev/kovra-no-such-port"},
      {"/dev/kovra-no-such-port", "/dev/kovra-no-such-port"},
      {"LPT1", "LPT1"},
  };
  qputenv("KOVRA_COM77", "/dev/kovra-no-such-port");
  for (const auto &c : cases) {
    TComPort port(nullptr);
    TComLed led(nullptr);
    led.SetComPort(&port);
    bool opened = false;
    port.OnAfterOpen = [&](TComponent *) { opened = true; };
    port.SetPort(c.port);
    try {
      port.Open();
      ADD_FAILURE() << "opened " << c.port.toStdString();
    } catch (const EComPort &e) {
      EXPECT_TRUE(e.Message().contains(c.named)) << e.Message().toStdString();
      EXPECT_TRUE(e.Message().contains(c.port)) << e.Message().toStdString();
    }
    // A failed Open must leave no trace: not connected, no OnAfterOpen, lamp dark.
    EXPECT_FALSE(port.Connected());
    EXPECT_FALSE(opened);
    EXPECT_EQ(led.State(), lsOff);
  }
  qunsetenv("KOVRA_COM77");
  // Without a variable, COM names map to the system's serial devices, which count from 0 where COM
  // counts from 1. The case of the name does not matter.
  EXPECT_EQ(TComPort::DevicePath("COM1"), "/dev/ttyS0");
  EXPECT_EQ(TComPort::DevicePath("com3"), "/dev/ttyS2");
}

TEST(ComPort, TheSetupDialogChangesThePortOnlyWhenConfirmed) {
  PseudoTerminal pty;
  TComPort port(nullptr);
  port.SetPort("COM2");
  TScriptedDialogs dialogs;
  // The script is registered before the dialog is shown, because ShowSetupDialog returns only once
  // a button has closed the form.
  dialogs.OnModal("ComSetupForm", [](TForm &form) { static_cast<TButton *>(form.FindComponent("B_Cancel"))->Click(); });
  EXPECT_FALSE(port.ShowSetupDialog());
  EXPECT_EQ(port.Port(), "COM2");
  // No speed was set, so this is the one a new port starts with.
  EXPECT_EQ(port.BaudRate(), br9600);

  dialogs.OnModal("ComSetupForm", [&](TForm &form) {
    static_cast<TComboBox *>(form.FindComponent("CB_Port"))->SetText(pty.path);
    // The enumeration value serves as the index in the list, so the entries of this box and the
    // ones below must keep the order of their enumerations.
    static_cast<TComboBox *>(form.FindComponent("CB_BaudRate"))->SetItemIndex(br4800);
    static_cast<TComboBox *>(form.FindComponent("CB_StopBits"))->SetItemIndex(sbTwoStopBits);
    static_cast<TComboBox *>(form.FindComponent("CB_Parity"))->SetItemIndex(prOdd);
    static_cast<TComboBox *>(form.FindComponent("CB_FlowControl"))->SetItemIndex(fcHardware);
    // A picture is saved only when the variable names a folder, and it is taken before the click
    // on B_OK so that it shows the form still open with the new choices.
    if (const QByteArray dir = qgetenv("KOVRA_GRAB_DIR"); !dir.isEmpty()) form.GrabToFile(dir + "/ComSetupForm.png");
    static_cast<TButton *>(form.FindComponent("B_OK"))->Click();
  });
  EXPECT_TRUE(port.ShowSetupDialog());
  EXPECT_EQ(port.Port(), pty.path);
  EXPECT_EQ(port.BaudRate(), br4800);
  EXPECT_EQ(port.StopBits(), sbTwoStopBits);
  EXPECT_EQ(port.Parity().Bits, prOdd);
  EXPECT_EQ(port.FlowControl().FlowControl(), fcHardware);
  // The script did not touch the data bits, so confirming must hand back the value the port had.
  EXPECT_EQ(port.DataBits(), dbEight);
  port.Open();
  EXPECT_TRUE(port.Connected());
}

}  // namespace
