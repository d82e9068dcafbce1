#pragma once
// What the Ravex operations of the trip-monitoring screen share: the value forms of their
// bodies, one exchange with its outcome, and the write of a returned id.
#include "U_IntegracaoMonitoramentoViagens.h"

#include <SysUtils.h>

#include <QUrl>

#include <functional>

namespace Ravex {

inline QString Numero(double v) { return FloatToStr(v); }

// A column as the body's text form: the workstation's own way of writing it.
inline TJSONValue Texto(TQuery *q, const QString &campo) { return TJSONValue::String(q->FieldByName(campo)->AsString()); }

// A number whose separator the provider reads as a point, whatever the workstation writes.
inline TJSONValue Ponto(TQuery *q, const QString &campo) {
  return TJSONValue::String(q->FieldByName(campo)->AsString().replace(',', '.'));
}

// The true instant in UTC, so that the provider's "Z" holds.
inline TJSONValue Iso(const QDateTime &local) {
  return TJSONValue::String(local.isValid() ? WallClockToUtc(local).toString("yyyy-MM-ddTHH:mm:ss.zzz") + "Z" : QString());
}

// What every Ravex operation does apart from its body and its write.
struct TOperacaoRavex {
  const char *falha;          // failure name of the registry check
  const char *progresso;      // black line first; none when empty
  const char *sucesso;        // green line
  const char *identificador;  // of the success log row
  const char *excecao;        // red prefix of an exception
  const char *fim;            // red suffix of an exception
  bool abortaRegistro;        // a failed registry check ends with the silent abort
  const char *progressoAposRegistro = "";  // black line once the registry row is found
};

enum class TDesfecho { Sucesso, Recusa, Falha, SemRegistro };


inline QString Com(QString url, const QString &marca, const QString &valor) {
  return url.replace(marca, QString::fromLatin1(QUrl::toPercentEncoding(valor)));
}


}  // namespace Ravex

// One Ravex exchange: the registry check, the request, and whether the provider accepted it.
// The operation writes its id before the green line and the log row (Sucesso).
class TTrocaRavex {
public:
  TTrocaRavex(TF_IntegracaoMonitoramentoViagens &tela, const Ravex::TOperacaoRavex &op) : tela(tela), op(op) {}

  Ravex::TDesfecho Executa(double AIdAPI, const QString &ARecurso, TRESTRequestMethod metodo,
                    const std::function<QString(QString)> &caminho, const QString &corpo) {
    envio = corpo;
    try {
      tela.PreparaOperacao(op.progresso, ARecurso, op.falha, AIdAPI);
    } catch (const EAbort &) {
      if (op.abortaRegistro) throw;
      return Ravex::TDesfecho::SemRegistro;
    }
    if (*op.progressoAposRegistro) tela.exibirLog(op.progressoAposRegistro, clBlack);
    try {
      tela.restClient.BaseURL = caminho(tela.Q_ParametrosIntegracao->FieldByName("RECURSO")->AsString());
      tela.restRequest.Method = metodo;
      tela.restRequest.AddBody(corpo, "application/json");
      tela.restRequest.Execute();
      retorno = tela.restResponse.Content();
    } catch (const std::exception &e) {
      retorno = TextoExcecao(e);
      return Ravex::TDesfecho::Falha;
    }
    return tela.restResponse.StatusCode() == 200 &&
                   TF_IntegracaoMonitoramentoViagens::getCamposJsonString(retorno, "success") == "true"
               ? Ravex::TDesfecho::Sucesso
               : Ravex::TDesfecho::Recusa;
  }
  QString Campo(const QString &nome) const { return TF_IntegracaoMonitoramentoViagens::getCamposJsonString(retorno, nome); }
  // The green line (when the operation has one) and the success row.
  void Sucesso(double AIdAPI, const QString &ARecurso, const QString &chave, const QString &identificador = {}) {
    if (*op.sucesso) tela.exibirLog(op.sucesso, clGreen);
    tela.GravaLogIntegracao(ARecurso, 0, identificador.isNull() ? QString(op.identificador) : identificador, retorno,
                            envio, chave, 200, AIdAPI);
  }
  // A look-up's outcome: what the provider does not know is a highlighted line, not a failure;
  // on success `grava` keeps what it found (when there is anything to keep).
  bool Localiza(Ravex::TDesfecho desfecho, const QString &naoEncontrado, const std::function<void()> &grava,
                double AIdAPI, const QString &ARecurso, const QString &chave) {
    switch (desfecho) {
    case Ravex::TDesfecho::SemRegistro: return false;
    case Ravex::TDesfecho::Falha: return Falha(retorno, true);
    case Ravex::TDesfecho::Recusa: tela.exibirLog(naoEncontrado, clHighlight); return true;
    case Ravex::TDesfecho::Sucesso:
      tela.vStatusCode = 200;
      if (grava) grava();
      Sucesso(AIdAPI, ARecurso, chave);
      return true;
    }
    return false;
  }
  // A registration's outcome: on success the id the provider answered is stored (`grava`)
  // before the green line and the log row.
  bool Registra(Ravex::TDesfecho desfecho, bool paraEnvio, const std::function<void(const QString &)> &grava,
                double AIdAPI, const QString &ARecurso, const QString &chave) {
    switch (desfecho) {
    case Ravex::TDesfecho::SemRegistro: return false;
    case Ravex::TDesfecho::Falha: return Falha(retorno, paraEnvio);
    case Ravex::TDesfecho::Recusa: return Recusa(paraEnvio);
    case Ravex::TDesfecho::Sucesso:
      tela.vStatusCode = 200;
      grava(Campo("data"));
      Sucesso(AIdAPI, ARecurso, chave);
      return true;
    }
    return false;
  }
  // The failure record, the red line and the silent abort; the action writes the failure row.
  [[noreturn]] void Aborta(const QString &identificador) {
    tela.vStatusCode = tela.restResponse.StatusCode();
    tela.vRecurso = op.falha;
    tela.vJsonEnvio = envioFalha.isNull() ? envio : envioFalha;
    tela.vIdentificador = identificador;
    tela.vErro = true;
    tela.exibirLog(op.excecao + retorno + op.fim, clRed);
    Abort();
  }
  // The red line of an exception; the trip and delivery steps also stop the send.
  bool Falha(const QString &texto, bool paraEnvio) {
    tela.exibirLog(op.excecao + texto + op.fim, clRed);
    if (paraEnvio) tela.vErro = true;
    return false;
  }
  // The operation's handling of the reply; an exception other than the silent abort is its
  // failure (a database error included).
  bool Protege(bool paraEnvio, const std::function<bool()> &passos) {
    try {
      return passos();
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &e) {
      return Falha(TextoExcecao(e), paraEnvio);
    }
  }
  // A refusal shown as the provider's reply; the trip and delivery steps stop the send.
  bool Recusa(bool paraEnvio) {
    tela.exibirLog(retorno, clRed);
    if (paraEnvio) tela.vErro = true;
    return true;
  }

  QString envio, retorno;
  QString envioFalha;  // the failure record's request text, when not the body

private:
  TF_IntegracaoMonitoramentoViagens &tela;
  const Ravex::TOperacaoRavex &op;
};

