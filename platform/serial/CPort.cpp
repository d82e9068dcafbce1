/*
 * Runs a serial port through QSerialPort, cuts the incoming bytes into packets and keeps lamps in
 * step with the open state. Open() resolves the name, opens the device, applies the settings and
 * empties the splitters before lamps and handlers hear of it. Received() takes the bytes off the
 * port, reports their count through OnRxChar and hands them to each bound splitter's Take(). A
 * port and its splitters and lamps point at each other without ownership: Rebind keeps both sides
 * in step, and the destructor of either side cuts the link.
 */
#include "CPort.h"

#include "Forms.h"

#include <QFrame>
#include <QRegularExpression>
#include <QSerialPort>
#include <algorithm>

namespace {

int Rate(TBaudRate rate, int custom) {
  // Indexed by TBaudRate, so the order must follow the enum: br9600 is 7 and finds 9600. Entry 0
  // only fills the place of brCustom.
  static const int rates[] = {0, 110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200};
  return rate == brCustom ? custom : rates[rate];
}

// Moves a packet splitter or a lamp from the port it listened to (if any) to another.
template <class T>
void Rebind(T *self, TComPort *&current, TComPort *value, std::vector<T *> &(*listOf)(TComPort *)) {
  // Leaving the old list first means that binding to the same port again makes no second entry. A
  // null value just detaches.
  if (current) {
    std::vector<T *> &list = listOf(current);
    list.erase(std::remove(list.begin(), list.end(), self), list.end());
  }
  current = value;
  if (current) listOf(current).push_back(self);
}

QSerialPort::FlowControl QtFlow(const TComFlowControl &flow) {
  // QSerialPort takes one mode for both directions, so a single XON/XOFF flag is enough for
  // software control, and it wins over CTS/RTS.
  if (flow.XonXoffIn || flow.XonXoffOut) return QSerialPort::SoftwareControl;
  if (flow.OutCTSFlow || flow.ControlRTS == rtsHandshake) return QSerialPort::HardwareControl;
  return QSerialPort::NoFlowControl;
}

}  // namespace

// ------------------------------------------------------------------ TComFlowControl

TFlowControl TComFlowControl::FlowControl() const {
  // The three usual settings need an exact match of all six members; CTS flow with RTS merely
  // enabled, for example, is fcCustom.
  const bool noLines = !OutDSRFlow && ControlDTR == dtrDisable;
  if (noLines && OutCTSFlow && ControlRTS == rtsHandshake && !XonXoffIn && !XonXoffOut) return fcHardware;
  if (noLines && !OutCTSFlow && ControlRTS == rtsDisable && XonXoffIn && XonXoffOut) return fcSoftware;
  if (noLines && !OutCTSFlow && ControlRTS == rtsDisable && !XonXoffIn && !XonXoffOut) return fcNone;
  return fcCustom;
}

void TComFlowControl::SetFlowControl(TFlowControl value) {
  if (value == fcCustom) return;
  // DSR and DTR are reset too, so that FlowControl() afterwards reports the value just set.
  OutDSRFlow = false;
  ControlDTR = dtrDisable;
  OutCTSFlow = value == fcHardware;
  ControlRTS = value == fcHardware ? rtsHandshake : rtsDisable;
  XonXoffIn = XonXoffOut = value == fcSoftware;
}

// ------------------------------------------------------------------ TComPort

TComPort::TComPort(TComponent *AOwner) : TComponent(AOwner), serial(new QSerialPort) {
  QObject::connect(serial, &QSerialPort::readyRead, serial, [this] { Received(); });
  // a device unplugged (or its other end gone) closes the port: the lamps go off, and the
  // next Open() finds it again
  QObject::connect(serial, &QSerialPort::errorOccurred, serial, [this](QSerialPort::SerialPortError e) {
    // a pseudo-terminal whose master went away reads end of file, which Qt reports as a read error
    const bool gone = e == QSerialPort::ResourceError || e == QSerialPort::ReadError;
    if (gone && Connected()) Application->Invoke(this, [this] { Close(); });
  });
}

TComPort::~TComPort() {
  // Disconnecting comes first, so that closing and deleting the serial object cannot call back
  // into a port half destroyed.
  QObject::disconnect(serial, nullptr, nullptr, nullptr);
  serial->close();
  // The pointers are cleared directly because SetComPort(nullptr) would erase from the list being
  // walked.
  for (TComDataPacket *packet : packets) packet->port = nullptr;
  for (TComLed *led : leds) led->port = nullptr;
  delete serial;
}

QString TComPort::DevicePath(const QString &portName) {
  const QString name = portName.trimmed();
  if (name.startsWith('/')) return name;
  static const QRegularExpression com("^COM(\\d+)$", QRegularExpression::CaseInsensitiveOption);
  const auto match = com.match(name);
  // Open() takes the empty result as a bad port name and throws.
  if (!match.hasMatch()) return {};
  const QByteArray setting = qgetenv(("KOVRA_COM" + match.captured(1)).toLatin1());
  if (!setting.isEmpty()) return QString::fromLocal8Bit(setting);
  return QString("/dev/ttyS%1").arg(match.captured(1).toInt() - 1);
}

void TComPort::SetPort(const QString &value) {
  if (value == port) return;
  // An open port is closed and opened under the new name, with the events of both. If Open()
  // throws, the port stays closed and keeps the new name.
  const bool wasOpen = Connected();
  if (wasOpen) Close();
  port = value;
  if (wasOpen) Open();
}

void TComPort::SetBaudRate(TBaudRate value) {
  baudRate = value;
  if (Connected()) Apply();
}

void TComPort::SetCustomBaudRate(int value) {
  customBaudRate = value;
  if (Connected() && baudRate == brCustom) Apply();
}

void TComPort::SetDataBits(TDataBits value) {
  dataBits = value;
  if (Connected()) Apply();
}

void TComPort::SetStopBits(TStopBits value) {
  stopBits = value;
  if (Connected()) Apply();
}

void TComPort::ApplySettings() {
  if (Connected()) Apply();
}

// A refused setting throws; the port stays as it is.
void TComPort::Apply() {
  // A pseudo-terminal has no line: it keeps eight data bits without parity whatever it is
  // asked, and the other side reads the bytes all the same.
  const bool line = !device.startsWith("/dev/pts/");
  // Only refusals marked lineSetting are forgiven on a pseudo-terminal; the baud rate is not
  // marked, so its refusal throws on every device.
  const auto check = [&](bool ok, const QString &what, bool lineSetting = false) {
    if (!ok && (line || !lineSetting))
      throw EComPort(QString("A porta serial %1 recusa %2: %3").arg(port, what, serial->errorString()));
  };
  check(serial->setBaudRate(Rate(baudRate, customBaudRate)), QString("%1 bauds").arg(Rate(baudRate, customBaudRate)));
  // Counts up from five bits: dbEight is 3, which gives 5 + 3 = 8, the value of Data8.
  check(serial->setDataBits(QSerialPort::DataBits(int(QSerialPort::Data5) + int(dataBits))), "os bits de dados", true);
  check(serial->setStopBits(stopBits == sbOneStopBit ? QSerialPort::OneStop : QSerialPort::TwoStop), "os bits de parada", true);
  // Indexed by TParityBits, so both orders must stay the same.
  static const QSerialPort::Parity parities[] = {QSerialPort::NoParity, QSerialPort::OddParity, QSerialPort::EvenParity,
                                                 QSerialPort::MarkParity, QSerialPort::SpaceParity};
  check(serial->setParity(parities[parity.Bits]), "a paridade", true);
  const QSerialPort::FlowControl flow = QtFlow(flowControl);
  check(serial->setFlowControl(flow), "o controle de fluxo", true);
  // Devices without modem lines (USB adapters, pseudo-terminals) refuse these; the port
  // still works without them.
  if (flowControl.ControlDTR != dtrHandshake) serial->setDataTerminalReady(flowControl.ControlDTR == dtrEnable);
  // Under hardware control the driver moves RTS itself, and Qt refuses to have it set by hand.
  if (flow != QSerialPort::HardwareControl) serial->setRequestToSend(flowControl.ControlRTS == rtsEnable);
  // Refusals tolerated above leave an error on the serial object, which is cleared once the
  // settings are through.
  serial->clearError();
}

void TComPort::Open() {
  if (Connected()) return;
  // Must be set before Apply(), which reads it to recognise a pseudo-terminal.
  device = DevicePath(port);
  if (device.isEmpty()) throw EComPort(QString("\"%1\" não é o nome de uma porta serial").arg(port));
  serial->setPortName(device);
  if (!serial->open(QIODevice::ReadWrite))
    throw EComPort(QString("A porta serial %1 (%2) não pôde ser aberta: %3").arg(port, device, serial->errorString()));
  try {
    Apply();
  } catch (...) {
    // Closes the serial object directly: lamps and OnAfterOpen have not been told of the opening,
    // so there is no closing to report.
    serial->close();
    throw;
  }
  // Half a packet left from an earlier connection must not join the first bytes of this one.
  for (TComDataPacket *packet : packets) packet->ResetBuffer();
  StateChanged();
  if (OnAfterOpen) OnAfterOpen(this);
}

void TComPort::Close() {
  // A second Close() ends here, so OnAfterClose runs once for each closing.
  if (!Connected()) return;
  serial->close();
  StateChanged();
  if (OnAfterClose) OnAfterClose(this);
}

bool TComPort::Connected() const { return serial->isOpen(); }

void TComPort::SetConnected(bool value) { value ? Open() : Close(); }

int TComPort::Write(const QByteArray &data) {
  if (!Connected()) throw EComPort(QString("A porta serial %1 não está aberta").arg(port));
  const qint64 written = serial->write(data);
  if (written < 0) throw EComPort(QString("Não foi possível gravar na porta serial %1: %2").arg(port, serial->errorString()));
  // Sends what the device takes without blocking; the count returned is of bytes accepted for
  // writing, not of bytes already sent.
  serial->flush();
  return int(written);
}

int TComPort::WriteStr(const QString &text) { return Write(text.toLatin1()); }

void TComPort::StateChanged() {
  // Walks a copy, since an OnChange handler may bind or unbind lamps and so alter the list.
  for (TComLed *led : std::vector<TComLed *>(leds)) led->Update();
}

void TComPort::Received() {
  const QByteArray data = serial->readAll();
  if (data.isEmpty()) return;
  // The bytes have already been read off the serial object, so the handler learns their number but
  // cannot read them from it.
  if (OnRxChar) Application->Invoke(this, [&] { OnRxChar(this, int(data.size())); });
  for (TComDataPacket *packet : std::vector<TComDataPacket *>(packets)) packet->Take(data);
}

// ------------------------------------------------------------------ TComDataPacket

TComDataPacket::TComDataPacket(TComponent *AOwner) : TComponent(AOwner) {}

TComDataPacket::~TComDataPacket() { SetComPort(nullptr); }

void TComDataPacket::SetComPort(TComPort *value) {
  // The lambda reaches the port's private list as a friend's code, which Rebind itself could not.
  Rebind<TComDataPacket>(this, port, value, [](TComPort *p) -> std::vector<TComDataPacket *> & { return p->packets; });
  ResetBuffer();
}

void TComDataPacket::SetStartString(const QString &value) {
  startString = value;
  ResetBuffer();
}

void TComDataPacket::SetStopString(const QString &value) {
  stopString = value;
  ResetBuffer();
}

void TComDataPacket::SetSize(int value) {
  size = std::max(0, value);
  ResetBuffer();
}

// Bytes gather in buffer until a packet is complete, and one call may deliver several. With start
// "A" and stop ";", "xxA12;A3" delivers "12" and keeps "A3" for the next bytes; with
// includeStrings the packet is "A12;".
void TComDataPacket::Take(const QByteArray &data) {
  buffer += data;
  const QByteArray start = startString.toLatin1(), stop = stopString.toLatin1();
  for (;;) {
    // Before its start string nothing belongs to a packet.
    qsizetype begin = 0;
    if (!start.isEmpty()) {
      begin = buffer.indexOf(start);
      if (begin < 0) {
        // Keeps one byte less than the start string, the longest piece of it that can be waiting:
        // two bytes for "ABC", none for a single character.
        buffer = buffer.right(start.size() - 1);  // a start string may be arriving in pieces
        return;
      }
    }
    const qsizetype body = begin + start.size();
    qsizetype end = -1, next = -1;
    if (!stop.isEmpty()) {
      // Searching from body keeps a stop string equal to the start string from matching the start
      // itself.
      end = buffer.indexOf(stop, body);
      next = end < 0 ? -1 : end + stop.size();
    } else if (size > 0 && buffer.size() - body >= size) {
      end = body + size;
      next = end;
    } else if (stop.isEmpty() && size <= 0) {
      end = next = buffer.size();  // no framing: whatever arrived is a packet
    }
    // Waits when the end is missing or when nothing would be consumed, which would loop forever.
    // An empty body closed by a stop string passes, because next lies beyond body. Bytes before
    // the start string are dropped here.
    if (end < 0 || (end == body && next == body)) {
      buffer = buffer.mid(begin);
      return;
    }
    const QByteArray packet = includeStrings ? buffer.mid(begin, next - begin) : buffer.mid(body, end - body);
    // The packet leaves the buffer before the handler runs, so a handler that resets the buffer
    // does not disturb the loop.
    buffer = buffer.mid(next);
    if (OnPacket) {
      const QString text = QString::fromLatin1(packet);
      Application->Invoke(this, [&] { OnPacket(this, text); });
    }
  }
}

// ------------------------------------------------------------------ TComLed

TComLed::TComLed(TComponent *AOwner) : TGraphicControl(AOwner, new QFrame) {
  SetBounds(0, 0, 25, 25);
  Update();
}

// A lamp going away tells no one: its label may be gone before it.
TComLed::~TComLed() {
  OnChange = nullptr;
  SetComPort(nullptr);
}

void TComLed::SetComPort(TComPort *value) {
  Rebind<TComLed>(this, port, value, [](TComPort *p) -> std::vector<TComLed *> & { return p->leds; });
  // Shows the new port's state at once, so a lamp bound to an open port lights without waiting for
  // an event.
  Update();
}

void TComLed::Update() {
  const TLedState now = port && port->Connected() ? lsOn : lsOff;
  Widget()->setStyleSheet(QString("QFrame { border-radius: 6px; border: 1px solid #404040; background: %1; }")
                              .arg(now == lsOn ? "#20d020" : "#205020"));
  // The style is set on every call, but OnChange runs only when the state really changes.
  if (now == state) return;
  // Stored before the handler runs, so State() already gives the new value there and a nested
  // Update() does not report it again.
  state = now;
  if (OnChange) OnChange(this, state);
}
