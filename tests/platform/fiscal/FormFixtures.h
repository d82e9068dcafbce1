#pragma once
// Notes of the demo company for the printed forms, as TX2 the engine turns into XML: any
// number of items with ICMS (some with ST), IPI on some, freight with the vehicle, the
// instalments, additional data; the NF-e or the NFC-e, in any emission type.
#include <QString>

struct TNotaTeste {
  QString nNF = "7001";
  QString mod = "55";
  QString tpEmis = "1";
  int itens = 2;
  int duplicatas = 0;
  bool st = false, ipi = false, frete = false, infAdProd = false;
  QString destinatario = "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
  QString transportadora = "TRANSPORTES CERRADO LTDA";
  QString infCpl = "Pedido 123 - Lote 45";
  QString cpfConsumidor;  // NFC-e: the consumer; empty: not identified
};

QString NotaTx2(const TNotaTeste &n);
// The item's code, as the note writes it.
QString CodigoItem(int item);
// Lines added to a TX2 text after its first line that starts with the given field.
QString ComLinhas(const QString &tx2, const QString &depoisDe, const QStringList &linhas);
