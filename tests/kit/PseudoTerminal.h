#pragma once
// A pseudo-terminal pair standing for a serial device: the test writes on the master side
// what the device would send and reads what was sent to it; the port under test opens the
// slave side by its device path.
#include <QByteArray>
#include <QString>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

class PseudoTerminal {
public:
  PseudoTerminal() {
    char name[256] = {0};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
    path = QString::fromLocal8Bit(name);
  }
  ~PseudoTerminal() {
    ::close(master);
    ::close(slave);
  }
  void Send(const QByteArray &bytes) const { ASSERT_EQ(::write(master, bytes.constData(), size_t(bytes.size())), bytes.size()); }
  QByteArray Receive() const {
    QByteArray bytes(256, '\0');
    fcntl(master, F_SETFL, O_NONBLOCK);
    const ssize_t n = ::read(master, bytes.data(), size_t(bytes.size()));
    return bytes.left(n > 0 ? qsizetype(n) : 0);
  }
  termios Settings() const {
    termios t{};
    tcgetattr(slave, &t);
    return t;
  }

  QString path;
  int master = -1, slave = -1;
};
