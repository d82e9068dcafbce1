/*
 * Writes the payment groups by one of two routes: card payments end the work at once, and
 * otherwise the other payments are used. In both routes a payment query is checked to its end
 * before any of its rows reaches Tx2.
 */
#include "U_eDoc_PagamentosNFe.h"

#include "SysUtils.h"
#include "U_KOVRA.h"

void GruposPagamentoNFe(QStringList &Tx2, QString &Enviou, const TPagamentosNFe &P) {
  const QDate hoje = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
  // Whole days are compared: a vigencia of 14:00 on the 5th is in force from midnight of the 5th.
  // An invalid vigencia leaves emVigor false, yet refuses no code.
  const bool emVigor = P.vigencia.isValid() && hoje >= P.vigencia.date();
  const auto abre = [&](TQuery *q, const QString &campoNota) {
    P.abre(q, campoNota);
    for (q->First(); !q->Eof(); q->Next()) {
      const int codigo = q->FieldByName("TPAG_YA02")->AsInteger();
      if (codigo < 16 || codigo > 19 || !P.vigencia.isValid() || emVigor) continue;
      q->Close();
      P.recusa("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia " +
               P.vigencia.toString("dd/MM/yyyy hh:mm:ss") + " para o ambiente de " + P.ambiente + ".");
      Abort();
    }
  };
  const auto grupos = [&](TQuery *q) {
    for (q->First(); !q->Eof(); q->Next()) {
      Tx2 << "INCLUIRPARTE=YA";
      P.campos(Tx2, q);
      Tx2 << "SALVARPARTE=YA";
    }
    q->Close();
  };
  const auto grupoIntermediador = [&] {
    if (Enviou == "1" && P.saida && !P.intermediador->IsEmpty()) {
      Tx2 << "INCLUIRPARTE=YB";
      P.campos(Tx2, P.intermediador);
      Tx2 << "SALVARPARTE=YB";
    }
    P.intermediador->Close();
  };

  abre(P.cartao, "id_nota_fiscal");
  P.abreIntermediador();
  if (!P.cartao->IsEmpty()) {
    grupos(P.cartao);
    if (emVigor) grupoIntermediador();
    P.intermediador->Close();
    return;
  }
  P.cartao->Close();
  const bool vigente = emVigor && P.vigencia.date() > QDate(2021, 1, 1);
  // This comes before the next openings because they use Enviou as it stands then, and "0" also
  // keeps YB from being written.
  if (!vigente && P.linhaIntermed >= 0) {
    Tx2.removeAt(P.linhaIntermed);
    Enviou = "0";
  }
  abre(P.pagamentos, "ID_NOTA_FISCAL");
  P.abreIntermediador();
  grupos(P.pagamentos);
  grupoIntermediador();
}
