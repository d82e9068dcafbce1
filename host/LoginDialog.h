#pragma once
#include "HostConnection.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;

// Login of the host ERP: server, database, user and password, the company and the printer
// (proposed from the clerk's last login).
class LoginDialog : public QDialog {
  Q_OBJECT
public:
  explicit LoginDialog(const LoginParams &defaults, QWidget *parent = nullptr);
  LoginParams Params() const;
  // A failed login or module load: the message, with the technical text behind a
  // "Mostrar detalhes..." button.
  static void ShowError(QWidget *parent, const QString &message, const QString &details);
  // What the login let through but the clerk should know (what will not work).
  static void ShowWarning(QWidget *parent, const QString &message);

private:
  QLineEdit *server, *database, *user, *password;
  QSpinBox *port, *company;
  QComboBox *printer;
  LoginParams defaults;
};
