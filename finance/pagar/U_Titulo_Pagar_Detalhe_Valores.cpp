// The values of a payable title as its detail computes them: the net value of the day, the
// updated value of the database, index values and rounding.
#include "DecimalRound.h"
#include "U_Titulo_Pagar_Detalhe.h"

#include <SysUtils.h>

#include "U_KOVRA.h"
#include "U_Titulo_Pagar.h"

#include <cmath>

// Computes a payable title's net value for a given day as plain arithmetic over
// TValoresTituloPagar, with no database access; the form's methods fill that struct from the
// current record and write the result back. A settled title is worth 0. The sum is neither rounded
// nor floored at 0, so a caller needing cents rounds it itself.
double ValorLiquidoTituloPagar(const TValoresTituloPagar &v, const QDate &Hoje) {
  if (v.Baixado) return 0;
  double base = v.Valor;
  if (v.Abatimento > 0) base -= v.Abatimento;
  // the due date carries the interest; a due date on a weekend is paid on Monday
  QDate r = v.VencimentoOriginal.isValid() ? v.VencimentoOriginal : v.Vencimento;
  if (r.isValid() && Hoje.dayOfWeek() == Qt::Monday) {
    // Only a Monday moves a weekend due date. Due Saturday 01/06/2024 and paid Monday 03/06, the
    // title is not late; on Tuesday 04/06 nothing moves and three days of MoraDiaria are charged.
    if (r.dayOfWeek() == Qt::Saturday) r = r.addDays(2);
    else if (r.dayOfWeek() == Qt::Sunday) r = r.addDays(1);
  }
  const bool atrasado = r.isValid() && Hoje > r;
  const double multa = atrasado && v.Multa > 0 ? v.Multa : 0;
  const double mora = atrasado && v.MoraDiaria > 0 ? double(r.daysTo(Hoje)) * v.MoraDiaria : 0;
  const double juros = v.ValorJuros > 0 ? v.ValorJuros : 0;
  double desconto = 0;
  if (v.DataDesconto.isValid() && v.DataDesconto >= Hoje && v.Desconto > 0)
    desconto = v.DescontoPercentual ? v.Desconto / 100 * v.Valor : v.Desconto;
  double diario = 0;
  if (v.VencimentoOriginal.isValid() && v.VencimentoOriginal > Hoje && v.DescontoDiario > 0)
    diario = v.DescontoDiario * double(Hoje.daysTo(v.VencimentoOriginal));
  double total = base + multa + mora + juros;
  // Without an abatement both discounts apply; with one, only one does, and the dated discount
  // wins over the daily one. For 1000 with 50 and 20 the result is 930; with an abatement of 100
  // it is 900 - 50 = 850.
  if (v.Abatimento <= 0) total -= desconto + diario;
  else total -= desconto > 0 ? desconto : diario;
  return total + v.TaxaBoleto;
}

double TF_Titulo_Pagar_Detalhe::Arredonda_Centavos(int Casas, double Valor) {
  return RoundHalfEven(Valor, Casas);
}

double TF_Titulo_Pagar_Detalhe::Retorna_Valor_Indice(double Indice) {
  auto q = NovaConsulta("SELECT KOVRA_FIN.VALOR_INDICE(:INDICE, :DATA) FROM DUAL",
                        {{"INDICE", Indice}, {"DATA", DateTimeToQDateTime(RetornaDataHoraServidor()).date()}});
  q->Open();
  // An index without a value today counts as 1, which leaves an amount multiplied by it unchanged.
  return q->IsEmpty() || q->Fields(0)->IsNull() ? 1 : q->Fields(0)->AsFloat();
}

double TF_Titulo_Pagar_Detalhe::Retorna_Valor_Liquido() {
  TQuery *t = MainTable;
  // A null date becomes an invalid QDate, which the calculation's isValid tests skip.
  auto data = [t](const char *c) { return t->FieldByName(c)->IsNull() ? QDate() : t->FieldByName(c)->AsDateTime().date(); };
  auto valor = [t](const char *c) { return t->FieldByName(c)->AsFloat(); };
  TValoresTituloPagar v;
  v.Baixado = !t->FieldByName("DATA_BAIXA")->IsNull();
  v.Valor = valor("VALOR");
  v.Abatimento = valor("ABATIMENTO");
  v.Multa = valor("MULTA");
  v.MoraDiaria = valor("MORA_DIARIA");
  v.ValorJuros = valor("VALOR_JUROS");
  v.Desconto = valor("DESCONTO");
  v.DescontoPercentual = t->FieldByName("DESC_TIPO_DESCONTO")->AsString() == "%";
  v.DescontoDiario = valor("DESCONTO_DIARIO");
  v.TaxaBoleto = valor("TAXA_BOLETO");
  v.VencimentoOriginal = data("DATA_VENCIMENTO_ORIGINAL");
  v.Vencimento = data("DATA_VENCIMENTO");
  v.DataDesconto = data("DATA_DESCONTO");
  return ValorLiquidoTituloPagar(v, HojeServidor());
}

void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() {
  TQuery *t = MainTable;
  auto q = NovaConsulta("SELECT KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE))\n"
                        "  VALOR_ATUALIZADO FROM KOVRA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar",
                        {{"sequencial_titulo_pagar", t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat()}});
  q->Open();
  if (!Editando()) return;
  // The updated value comes from the stored row and the net value from the record on screen, so
  // unsaved edits reach only the latter. A title not yet stored gets a null updated value.
  t->FieldByName("VALOR_ATUALIZADO")->SetValue(q->IsEmpty() ? QVariant() : q->Fields(0)->Value());
  t->FieldByName("VALOR_LIQUIDO")->SetAsFloat(Retorna_Valor_Liquido());
}
