#pragma once
// The TX2 text of a point-of-sale coupon (its NFC-e or its NF-e), as both managers write it:
// "INCLUIR", header, totals, items, the payment (YA) and intermediary (YB) groups, the
// printer and e-mail lines, "SALVAR" and, for layout 3.10, the change line. Each manager
// gives its connections, its environment, its field writer and its own refusal of the
// payment codes 16 to 19.
#include "DBTables.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

struct TCupomTX2 {
  double IdCupom = 0;
  bool NFCe = true;  // the coupon's NFC-e; else NFe tells its NF-e from its CF-e
  bool NFe = false;
  QString Ambiente;                     // the environment; its first letter goes to the queries
  int ExisteCST900 = 0;                 // 1 when an item has ICMS CST 900
  TDatabase *Conexao = nullptr;         // the coupon's statements
  TDatabase *ConexaoCategoria = nullptr;  // the order category and the technical note's date
  TQuery *Parametros = nullptr;         // the point of sale's parameters (layouts, printer)
  std::function<void(QStringList &, TQuery *)> Campos;  // a row's fields
  // Logs that the payment codes 16 to 19 are not valid before that date; the text then aborts.
  std::function<void(const QDateTime &vigencia)> RecusaMeiosPagamento;
  // The model of the coupon's NF-e; empty: the coupon's own model ("65" when it has none).
  QString ModeloNFe;
  // In homologation the first item's description says the note has no fiscal value.
  bool AvisoHomologacaoItem = true;
  // The payer's and the receiver's fields of the payments (CNPJPag, UFPag, CNPJReceb).
  bool PagadorRecebedor = false;
};

// Appends the text to tx2 and gives the coupon's access key (ID_A03 without its prefix).
QString IncluiTX2Cupom(QStringList &tx2, const TCupomTX2 &c);

// The statements of the text (header, totals, items, payments), for measuring them.
QStringList ConsultasTX2Cupom();
