/*
 * Asks for the login data in a form filled from the given defaults and hands the answers back as a
 * new LoginParams. Nothing is checked against the server here; the caller runs the dialog, reads
 * Params and reports problems through the two static message boxes.
 */
#include "LoginDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QSpinBox>

// Inside the body "defaults" is the parameter, not the member; the member copy is kept for Params.
// The layout takes the widgets over as children of the dialog, so nothing is deleted by hand.
LoginDialog::LoginDialog(const LoginParams &defaults, QWidget *parent)
    : QDialog(parent), defaults(defaults) {
  setWindowTitle("KOVRA - Login");
  auto *form = new QFormLayout(this);
  server = new QLineEdit(defaults.Server);
  port = new QSpinBox;
  port->setRange(1, 65535);
  port->setValue(defaults.Port);
  database = new QLineEdit(defaults.Database);
  user = new QLineEdit(defaults.User);
  password = new QLineEdit(defaults.Password);
  password->setEchoMode(QLineEdit::Password);
  user->setObjectName("Usuario");
  password->setObjectName("Senha");
  company = new QSpinBox;
  company->setObjectName("Empresa");
  company->setRange(1, 9999);
  company->setValue(defaults.DefaultCompany);
  // the machine's printers, the first entry its default
  printer = new QComboBox;
  printer->setObjectName("Impressora");
  // The caption is only for display; the entry's data is an empty string, so choosing it makes
  // Params return an empty printer name.
  printer->addItem("(padrão do sistema)", QString());
  for (const QString &name : QPrinterInfo::availablePrinterNames()) printer->addItem(name, name);
  // A remembered printer that this machine no longer lists is still offered, so that confirming
  // the dialog does not silently change it. With two printers installed, it becomes entry 3 after
  // the default and the two, and is selected.
  if (!defaults.Printer.isEmpty() && printer->findData(defaults.Printer) < 0)
    printer->addItem(defaults.Printer, defaults.Printer);
  // findData answers -1 when nothing matches, and qMax turns that into the default entry.
  printer->setCurrentIndex(qMax(0, printer->findData(defaults.Printer)));
  form->addRow("Servidor", server);
  form->addRow("Porta", port);
  form->addRow("Banco de dados", database);
  form->addRow("Usuário", user);
  form->addRow("Senha", password);
  form->addRow("Empresa", company);
  form->addRow("Impressora", printer);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
  (defaults.User.isEmpty() ? user : password)->setFocus();
}

// Starts from the defaults so that settings the dialog does not show pass through unchanged. The
// password alone is not trimmed, since spaces may belong to it.
LoginParams LoginDialog::Params() const {
  LoginParams p = defaults;
  p.Server = server->text().trimmed();
  p.Port = port->value();
  p.Database = database->text().trimmed();
  p.User = user->text().trimmed();
  p.Password = password->text();
  p.DefaultCompany = company->value();
  p.Printer = printer->currentData().toString();
  return p;
}

void LoginDialog::ShowError(QWidget *parent, const QString &message, const QString &details) {
  QMessageBox box(QMessageBox::Critical, "KOVRA", message, QMessageBox::Ok, parent);
  box.setObjectName("ErroLogin");
  // Setting a detailed text is what makes the details button appear, so an empty one is skipped.
  if (!details.isEmpty()) box.setDetailedText(details);
  box.exec();
}

void LoginDialog::ShowWarning(QWidget *parent, const QString &message) {
  QMessageBox box(QMessageBox::Warning, "KOVRA", message, QMessageBox::Ok, parent);
  box.setObjectName("AvisoLogin");
  box.exec();
}
