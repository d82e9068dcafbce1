#pragma once
// The host's certificate forms "Certificado de Inspeção" and "Certificado de Inspeção Avulso"
// on the host's own copy of the framework, bound to the session's connection, printing through
// Vendix's layouts; and their prints without a window.
#include "U_CertificadoInspecao.h"

#include <QList>
#include <QString>
#include <QStringList>

class HostSession;

// The layout of that name among libvendix.so's exports that takes the certificate form (the
// loose-sheet form), else nullptr: Faturix's layouts of the same names take its own dialog.
TLayoutCertificado LayoutCertificado(HostSession &session, const QString &Nome);
TLayoutCertificadoAvulsa LayoutCertificadoAvulso(HostSession &session, const QString &Nome);

// Show the forms modally.
void AbreCertificadoInspecao(HostSession &session);
void AbreCertificadoInspecaoAvulsa(HostSession &session);

// Prints a load list's orders (all when Pedidos is empty) as the form's "Imprime" does, for a
// document kind (0 guide, 1 certificate, 2 additional certificate) and number, through the
// configured layout (or the export named by Layout); every job lands in the folder (RDprint's
// KOVRA_PRINT_TO), and what the layout wrote is kept once it printed. Exit code: 0
// printed, 4 nothing printed, 3 failed (an unknown load list, an order not of it, the form's
// or the layout's message), each with a message on the error output.
// Campos fills the form's print parameters first, each "name=value" for a field of that
// name: the text edits and Memo1 take the text, edVias a number, CheckBox1 and CheckBox2 0 or 1,
// ZoruzoDateTimeEdit3 "hh:mm" and edit_data_emissao "dd/mm/yyyy" (an unknown name or value fails).
int ImprimeCertificadoHeadless(HostSession &session, double Romaneio, const QList<double> &Pedidos, int Tipo,
                               int NumeroDocumento, const QString &Pasta, const QString &Layout = {},
                               const QStringList &Campos = {});

struct TProdutoAvulso {
  double produto = 0, peso = 0, volume = 0;
  QString natureza;
};
// Prints typed products on a loose sheet through the loose-sheet layout Export, the form's
// texts as they stand but for Campos ("Edit8=232011": Edit1-Edit15 and Memo1 take the text;
// an unknown name fails) and the observation given; exit codes as above.
int ImprimeCertificadoAvulsoHeadless(HostSession &session, const QString &Export, const QList<TProdutoAvulso> &Produtos,
                                     const QString &Observacao, const QString &Pasta, const QStringList &Campos = {});
