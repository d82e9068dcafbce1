/*
 * Turns the answer for a coupon into a readable description, a database situation and a sequence
 * of the caller's actions. The three functions share no state, and database work goes through the
 * callables passed in.
 */
#include "U_eDoc_RetornoCupom.h"

#include <SysUtils.h>

#include <QStringList>

#include <map>

void DescreveAutorizacaoCupom(TRetornoManager &Resultado, bool NFe) {
  // Either field may carry the 100. With NFe true, code 150 reads like 100, since the late wording
  // is tested only for an NFC-e.
  if (Resultado.codigoRetorno == "100" || Resultado.codigoRetorno == "150" || Resultado.descricaoRetorno == "100")
    Resultado.descricaoRetorno = NFe ? "Autorizado o uso da NFe"
                                 : Resultado.codigoRetorno == "150"
                                     ? "Autorizado o uso da NFCe, Autorização Fora Do Prazo"
                                     : "Autorizado o uso da NFCe";
}

void SetarSituacaoCupom(const TExecutaCupom &Executa, double IdCupom, const QString &Situacao) {
  static const std::map<QString, QString> erros = {
      {"D", "Problemas ao setar a situação da NFCe para Digitação"},
      {"P", "Problemas ao setar a situação da NFCe para Em Processamento!"},
      {"G", "Problemas ao setar a situação da NFCe para Denegada!"},
      {"B", "Problemas ao setar a situação da NFCe para Não Transmitido"}};
  try {
    Executa("UPDATE KOVRA_PDV.CUPOM SET SITUACAO = :SITUACAO WHERE ID_CUPOM = :ID_CUPOM", [&](TQuery &q) {
      q.ParamByName("SITUACAO")->SetAsString(Situacao);
      q.ParamByName("ID_CUPOM")->SetAsFloat(IdCupom);
    });
  } catch (const EAbort &) {
    // The silent abort passes unwrapped, or it would show up as an error message.
    throw;
  } catch (const std::exception &E) {
    // at() has a phrase for D, P, G and B only, so Situacao must be one of these.
    throw Exception(erros.at(Situacao) + "\r" + QString::fromUtf8(E.what()));
  }
}

void AplicaRetornoCupom(const TRetornoManager &Resultado, const TAcoesCupom &Acoes) {
  const QString s = Resultado.situacao;
  if (s == "A") {
    Acoes.autoriza(Resultado);
  } else if (s == "G") {
    // Denial comes second, so its step works on a coupon that autoriza has already handled.
    Acoes.autoriza(Resultado);
    Acoes.denega(Resultado.id_documento);
  } else if (s == "P") {
    Acoes.processamento(Resultado.id_documento);
  } else if (s == "D") {
    Acoes.descarta(Resultado);
    Acoes.digitacao(Resultado.id_documento);
  } else if (s.isEmpty() || QStringList{"R", "ENVIADA", "RECEBIDA", "REGISTRADA"}.contains(s)) {
    Acoes.digitacao(Resultado.id_documento);
  }
}
