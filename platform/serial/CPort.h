#pragma once
// The ComPort component set over QtSerialPort: a serial port (TComPort), a packet splitter
// fed by it (TComDataPacket) and a lamp that shows whether it is open (TComLed).
//
// Port names: "COMn" stands for a serial port of this machine, by default /dev/ttyS(n-1);
// the environment variable KOVRA_COMn names another device ("KOVRA_COM2=/dev/ttyUSB0").
// A name that starts with "/" is a device path as it stands.
//
// Open() applies every setting and throws EComPort naming the port and the reason when the
// port does not open or refuses a setting; the port is then closed. A pseudo-terminal
// (/dev/pts/…) has no line to set: its refusal of data bits, stop bits, parity or flow
// control is not an error. Settings changed while
// the port is open apply at once. Incoming bytes are read by the event loop of the thread
// that owns the port; the packet and read handlers run inside Application->Invoke.
// OnAfterOpen, OnAfterClose and the lamps' OnChange run inside Open() and Close(). A device
// that goes away while open (unplugged, or a pseudo-terminal's other end closed) closes the port.
#include "Controls.h"
#include "SysUtils.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

class QSerialPort;
class TComDataPacket;
class TComLed;

class EComPort : public Exception {
public:
  using Exception::Exception;
};

enum TBaudRate { brCustom, br110, br300, br600, br1200, br2400, br4800, br9600, br14400, br19200, br38400, br56000, br57600, br115200 };
enum TDataBits { dbFive, dbSix, dbSeven, dbEight };
// Linux knows no one-and-a-half stop bits: sbOne5StopBits asks for two, which the UART
// sends as one and a half with five data bits.
enum TStopBits { sbOneStopBit, sbOne5StopBits, sbTwoStopBits };
enum TParityBits { prNone, prOdd, prEven, prMark, prSpace };
enum TDTRFlowControl { dtrDisable, dtrEnable, dtrHandshake };
enum TRTSFlowControl { rtsDisable, rtsEnable, rtsHandshake, rtsToggle };
enum TFlowControl { fcHardware, fcSoftware, fcNone, fcCustom };

struct TComParity {
  TParityBits Bits = prNone;
};

// The port's flow control, member by member, and the three usual settings at once.
struct TComFlowControl {
  bool OutCTSFlow = false;
  bool OutDSRFlow = false;
  TDTRFlowControl ControlDTR = dtrDisable;
  TRTSFlowControl ControlRTS = rtsDisable;
  bool XonXoffOut = false;
  bool XonXoffIn = false;

  TFlowControl FlowControl() const;  // fcCustom for any other combination
  void SetFlowControl(TFlowControl value);  // fcCustom changes nothing
};

class TComPort : public TComponent {
public:
  explicit TComPort(TComponent *AOwner);
  ~TComPort() override;

  const QString &Port() const { return port; }
  void SetPort(const QString &value);
  TBaudRate BaudRate() const { return baudRate; }
  void SetBaudRate(TBaudRate value);
  int CustomBaudRate() const { return customBaudRate; }  // the rate of brCustom
  void SetCustomBaudRate(int value);
  TDataBits DataBits() const { return dataBits; }
  void SetDataBits(TDataBits value);
  TStopBits StopBits() const { return stopBits; }
  void SetStopBits(TStopBits value);
  TComParity &Parity() { return parity; }  // applied by Open() or ApplySettings()
  TComFlowControl &FlowControl() { return flowControl; }  // likewise

  void Open();
  void Close();
  bool Connected() const;
  void SetConnected(bool value);
  // Applies the settings to the open port (Parity and FlowControl changed in place).
  void ApplySettings();

  // Writes the bytes; the number written. EComPort when the port is not open.
  int Write(const QByteArray &data);
  int WriteStr(const QString &text);  // as Latin-1

  // The device that a port name stands for.
  static QString DevicePath(const QString &portName);

  // The port's own setup dialog (form "ComSetupForm", shown modally): port, baud rate,
  // data bits, stop bits, parity and flow control; OK applies the choices (to the open
  // port at once). False when it was cancelled.
  bool ShowSetupDialog();

  TNotifyEvent OnAfterOpen;
  TNotifyEvent OnAfterClose;
  std::function<void(TComponent *Sender, int Count)> OnRxChar;

private:
  friend class TComDataPacket;
  friend class TComLed;
  void Received();
  void Apply();
  void StateChanged();

  QString port = "COM1";
  QString device;  // what the port name stood for when it was opened
  TBaudRate baudRate = br9600;
  int customBaudRate = 9600;
  TDataBits dataBits = dbEight;
  TStopBits stopBits = sbOneStopBit;
  TComParity parity;
  TComFlowControl flowControl;
  QSerialPort *serial;
  std::vector<TComDataPacket *> packets;
  std::vector<TComLed *> leds;
};

// Splits what the port receives into packets: everything after StartString (from the
// first byte when it is empty) up to StopString, or Size bytes when StopString is empty
// and Size is set. OnPacket gets the text between them (with them when IncludeStrings),
// bytes read as Latin-1.
class TComDataPacket : public TComponent {
public:
  explicit TComDataPacket(TComponent *AOwner);
  ~TComDataPacket() override;

  TComPort *ComPort() const { return port; }
  void SetComPort(TComPort *value);
  const QString &StartString() const { return startString; }
  void SetStartString(const QString &value);
  const QString &StopString() const { return stopString; }
  void SetStopString(const QString &value);
  int Size() const { return size; }
  void SetSize(int value);
  bool IncludeStrings() const { return includeStrings; }
  void SetIncludeStrings(bool value) { includeStrings = value; }
  // Forgets what was received so far.
  void ResetBuffer() { buffer.clear(); }

  std::function<void(TComponent *Sender, const QString &Str)> OnPacket;

private:
  friend class TComPort;
  void Take(const QByteArray &data);

  TComPort *port = nullptr;
  QString startString, stopString;
  int size = 0;
  bool includeStrings = false;
  QByteArray buffer;
  bool started = false;
};

enum TLedState { lsOff, lsOn };
enum TComLedSignal { lsConn };

// A lamp bound to a port: lit while the port is open.
class TComLed : public TGraphicControl {
public:
  explicit TComLed(TComponent *AOwner);
  ~TComLed() override;

  TComPort *ComPort() const { return port; }
  void SetComPort(TComPort *value);
  TComLedSignal ComProperty() const { return lsConn; }
  TLedState State() const { return state; }

  std::function<void(TComponent *Sender, TLedState AState)> OnChange;

private:
  friend class TComPort;
  void Update();

  TComPort *port = nullptr;
  TLedState state = lsOff;
};
