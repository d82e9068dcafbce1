#pragma once
// The payment groups of an NF-e's TX2 (YA, and YB for a sale through an intermediary), the
// same in both managers; each opens the groups' queries with its own parameters and writes a
// row's fields with its own writer.
#include <DBTables.h>

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

struct TPagamentosNFe {
  // The card payments, the other payments and the intermediary's group (YB).
  TQuery *cartao, *pagamentos, *intermediador;
  // Opens a payment query for the note (the field naming the note in it) with Enviou as it is then.
  std::function<void(TQuery *, const QString &)> abre;
  std::function<void()> abreIntermediador;
  std::function<void(QStringList &, TQuery *)> campos;
  // Codes 16 to 19 before the technical note's day: the manager shows the warning and puts
  // the note back in typing; the send then ends silently.
  std::function<void(const QString &)> recusa;
  QDateTime vigencia;  // the technical note 2020.006's, invalid when it has none
  QString ambiente;    // the environment's name in the warning
  bool saida = false;
  int linhaIntermed = -1;  // the header's indIntermed_B25c line, -1 when it has none
};

// Technical note 2020.006 is in force from its day, on the database server's clock. Payment
// codes 16 to 19 (bank deposit, PIX, transfer, loyalty) in any payment row before that day are
// refused. With card payments: their YA groups, and YB when the header says the sale went
// through an intermediary (Enviou "1"), the note is outbound and the technical note is in
// force. Otherwise a header's intermediary line is dropped while the technical note is not in
// force (Enviou becomes "0"), then the other payments' YA groups and the YB group as above,
// whatever the day.
void GruposPagamentoNFe(QStringList &Tx2, QString &Enviou, const TPagamentosNFe &P);
