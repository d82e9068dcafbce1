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
  // A failed login or module load: the message, with the technical text behind a
  // "Mostrar detalhes..." button.
  static void ShowError(QWidget *parent, const QString &message, const QString &details);

private:
  QLineEdit *server, *database, *user, *password;
  QSpinBox *port;
  LoginParams defaults;
};
