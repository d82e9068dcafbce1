/*
 * Reads and updates coupons over a connection the caller supplies. GravaLogCupom chooses a log
 * statement and hands it to ExecutaNoPDV, which owns the transaction, while CFeResolvidoNoSAT
 * consults the SAT and acts on the coupon through the callbacks in Acoes.
 */
#include "U_eDoc_CupomPDV.h"

#include "ComCtrls.h"
#include "OwnTransaction.h"
#include "SysUtils.h"
#include "U_SAT.h"

void ExecutaNoPDV(TDatabase *Conexao, const QString &Sql, const std::function<void(TQuery &)> &Parametros) {
  TQuery q;
  q.SetDatabase(Conexao);
  q.SQL()->SetText(Sql);
  // The text must be set first, since ParamByName finds only parameters of the current statement.
  // Filling them before the transaction object exists means an error here involves no transaction.
  Parametros(q);
  TOwnTransaction transacao(Conexao);
  q.ExecSQL();
  transacao.Commit();
}

void GravaLogCupom(TDatabase *Conexao, double IdCupom, const QString &Ocorrencia, TRichEdit *Fita, bool Acrescenta) {
  try {
    if (!Fita) {
      ExecutaNoPDV(Conexao, "UPDATE KOVRA_PDV.CUPOM SET LOG_OPERACAO_ENVIO = :LOG WHERE ID_CUPOM = :ID_CUPOM",
                   [&](TQuery &q) {
                     q.ParamByName("LOG")->SetAsString(Ocorrencia);
                     q.ParamByName("ID_CUPOM")->SetAsFloat(IdCupom);
                   });
      return;
    }
    ExecutaNoPDV(Conexao,
                 Acrescenta ? "UPDATE KOVRA_PDV.CUPOM SET LOG_OPERACAO_VENDA = CASE WHEN LOG_OPERACAO_VENDA IS NULL"
                              " THEN :LOG ELSE LOG_OPERACAO_VENDA || CHR(10) || :LOG END WHERE ID_CUPOM = :ID_CUPOM"
                            : "UPDATE KOVRA_PDV.CUPOM SET LOG_OPERACAO_VENDA = :LOG WHERE ID_CUPOM = :ID_CUPOM",
                 [&](TQuery &q) {
                   q.ParamByName("LOG")->SetAsMemo(Fita->Text());
                   q.ParamByName("ID_CUPOM")->SetAsFloat(IdCupom);
                 });
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: " + QString::fromUtf8(E.what()));
  }
}

TVersoesCupom VersoesLayoutCupom(TQuery *ParametrosPDV, double Empresa) {
  // A query already open keeps its row, and Empresa is then ignored; a caller changing company has
  // to close it first.
  if (!ParametrosPDV->Active()) {
    ParametrosPDV->ParamByName("CODIGO_EMPRESA")->SetAsFloat(Empresa);
    ParametrosPDV->ParamByName("SEQUENCIAL_PDV")->SetAsFloat(0);
    ParametrosPDV->Open();
  }
  return {ParametrosPDV->FieldByName("VERSAO_XML_NFCE")->AsString(), ParametrosPDV->FieldByName("VERSAO_XML")->AsString()};
}

bool CFeResolvidoNoSAT(double IdCupom, TDatabase *Conexao, TQuery *Cupom, const TReenvioCFe &Acoes) {
  Cupom->Close();
  Cupom->ParamByName("P_ID_CUPOM")->SetAsFloat(IdCupom);
  Cupom->Open();
  const QString situacaoCupom = Cupom->FieldByName("SITUACAO")->AsString();
  // Stays at its initial state when the record is not found, so the test for A or C below fails
  // and the coupon goes on to the resend.
  TRetornoManager retorno;
  try {
    TSAT sat(IdCupom, Conexao);
    retorno = sat.ConsultarCFeSAT();
  } catch (const TRegistroNaoEncontrado &) {
    // The SAT manager never received it: it is sent again.
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception(QString::fromUtf8(E.what()));
  }
  if (retorno.situacao == "A" || retorno.situacao == "C") {
    Acoes.log("Atualização realizada!");
    Acoes.log(retorno.descricaoRetorno);
    if (situacaoCupom != retorno.situacao) {
      // Closing and opening again refetches the row with the P_ID_CUPOM bound above.
      Cupom->Close();
      Cupom->Open();
    }
    return true;
  }
  if (situacaoCupom == "P") Acoes.digitacao(IdCupom);
  return false;
}
