#pragma once
// What the authority's answer does to a point-of-sale coupon (KOVRA_PDV.CUPOM), the same in
// both managers; each writes through its own connection of the point of sale.
#include <DBTables.h>

#include <functional>

#include "U_KOVRA.h"

// How a manager runs a statement on the point of sale's coupon tables.
using TExecutaCupom = std::function<void(const QString &Sql, const std::function<void(TQuery &)> &Parametros)>;

// An authorised answer to the consult by key (code 100 or 150, or a description "100") reads
// "Autorizado o uso da NFe" for a coupon NF-e, else "Autorizado o uso da NFCe", with
// ", Autorização Fora Do Prazo" after it for 150; any other answer keeps its description.
void DescreveAutorizacaoCupom(TRetornoManager &Resultado, bool NFe);

// The coupon's situation written: "D" typing, "P" in processing, "G" denied, "B" not
// transmitted; a failure raises the situation's message with the database's text below it.
void SetarSituacaoCupom(const TExecutaCupom &Executa, double IdCupom, const QString &Situacao);

// The manager's own steps on a coupon.
struct TAcoesCupom {
  std::function<void(const TRetornoManager &)> autoriza;  // authorised: protocol, date, key
  std::function<void(double)> denega, processamento, digitacao;
  std::function<void(const TRetornoManager &)> descarta;  // discarded at the manager
};
// The coupon after the answer's situation: "A" authorised; "G" authorised, then denied; "P" in
// processing; "D" discarded and back in typing; none, "R" (refused) and the manager's
// "ENVIADA", "RECEBIDA" and "REGISTRADA" back in typing; any other leaves it as it is.
void AplicaRetornoCupom(const TRetornoManager &Resultado, const TAcoesCupom &Acoes);
