#pragma once
// The point-of-sale coupon as both managers write and resend it: a statement on the point
// of sale's tables, the coupon's log, the layout versions of the TX2 and the resend of a
// CF-e through the SAT. Each manager passes its own connection of the point of sale.
#include <DBTables.h>

#include <functional>

#include "U_KOVRA.h"

class TRichEdit;

// One statement in a transaction of its own on the connection (committed at once).
void ExecutaNoPDV(TDatabase *Conexao, const QString &Sql, const std::function<void(TQuery &)> &Parametros);

// The coupon's log: without a tape the occurrence is its sending log (LOG_OPERACAO_ENVIO);
// with one the tape's whole text is its sale log (LOG_OPERACAO_VENDA), added below what the
// terminal already wrote when Acrescenta. A failure raises "Ocorreu o seguinte erro ao tentar
// gerar o log no banco de dados: " and the database's text.
void GravaLogCupom(TDatabase *Conexao, double IdCupom, const QString &Ocorrencia, TRichEdit *Fita, bool Acrescenta);

// The TX2 layout versions of the company's coupons (VERSAO_XML_NFCE, VERSAO_XML), read from the
// point-of-sale parameters query (CODIGO_EMPRESA, SEQUENCIAL_PDV 0) unless it is already open.
struct TVersoesCupom {
  QString nfce, nfe;
};
TVersoesCupom VersoesLayoutCupom(TQuery *ParametrosPDV, double Empresa);

// A CF-e sent again asks the SAT manager first (the coupon's query Cupom, by P_ID_CUPOM, is
// reopened here). True when the SAT has it authorised or cancelled: the tape gets
// "Atualização realizada!" and the SAT's description, and Cupom is read again when its
// situation was behind. False when it is to be sent again: unknown to the SAT manager or
// neither, a coupon left in processing first put back in typing. Any other failure of the
// consult raises its text.
struct TReenvioCFe {
  std::function<void(const QString &)> log;
  std::function<void(double)> digitacao;
};
bool CFeResolvidoNoSAT(double IdCupom, TDatabase *Conexao, TQuery *Cupom, const TReenvioCFe &Acoes);

// The TX2 header's contingency fields of a coupon (alias C the coupon, PV the terminal, P the
// point-of-sale parameters): a coupon in contingency states when (the terminal's entry, at the
// latest its emission) and why.
#define SQL_CONTINGENCIA_CUPOM_TX2                                                                                   \
  " CASE WHEN NVL(C.TIPO_EMISSAO_NFCE, 1) <> 1 THEN CONCAT(TO_CHAR(LEAST(NVL(PV.CONTINGENCIA_DATA, C.DATA_EMISSAO),"   \
  "  C.DATA_EMISSAO), 'YYYY-MM-DD\"T\"HH24:MI:SS'), '-03:00') END AS \"DHCONT_B28\","                                \
  " CASE WHEN NVL(C.TIPO_EMISSAO_NFCE, 1) <> 1 THEN NVL(PV.CONTINGENCIA_MOTIVO, NVL(P.CONTINGENCIA_MOTIVO,"             \
  "  'Contingência OFFLINE configurada automaticamente pelo sistema')) END AS \"XJUST_B29\","
