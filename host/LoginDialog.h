#pragma once
#include "HostConnection.h"

#include <QDialog>

class QLineEdit;
class QSpinBox;

// Login of the host ERP: server, database, user and password.
class LoginDialog : public QDialog {
  Q_OBJECT
public:
  explicit LoginDialog(const LoginParams &defaults, QWidget *parent = nullptr);
  LoginParams Params() const;

private:
  QLineEdit *server, *database, *user, *password;
  QSpinBox *port;
  LoginParams defaults;
};
