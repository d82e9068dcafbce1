/*
 * Sends or cancels the trips of load lists and sends their traceability documents, one query row
 * at a time. Each loop reopens its query, passes over the rows that its own tests reject, works
 * inside a try block per row and writes the outcome as log lines, so a failure stays with its load
 * list. The first loop drives a monitoring screen by calling its handlers and reads the result
 * back from it; the others call functions that return a code and a message or raise. The
 * statements read their keys from KOVRA.CLAUSULA_IN, which must be filled before the query is
 * opened.
 */
#include "U_eDoc_MonitoramentoViagem.h"

#include <DBTables.h>
#include <Forms.h>
#include <SysUtils.h>

#include "U_IntegracaoMonitoramento.h"
#include "U_IntegracaoMonitoramentoViagens.h"
#include "U_IntegracaoSafeTrace.h"

namespace {

// A transshipment goes under its master load list.
const char *const SQLRomaneioEnvioMonitoramentoViagem =
    "SELECT NVL(P.UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM,"
    " DECODE(NVL(R.TRANSBORDO_CARGA, 0), 1, R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) SEQUENCIAL_ROMANEIO,"
    " NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) POSSUI_ROMANEIO_TRANSBORDO,"
    " (SELECT COUNT(*) FROM KOVRA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
    "   AND NVL(NS.SITUACAO, 'G') = 'G') POSSUI_NOTA_PENDENTES,"
    " (SELECT COUNT(*) FROM KOVRA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
    "   AND NVL(NS.SITUACAO, 'G') = 'I') POSSUI_NOTA_APROVADAS,"
    " NVL(R.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO"
    " FROM KOVRA_VEN.ROMANEIO R, KOVRA_VEN.PARAMETROS P"
    " WHERE P.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND P.UTILIZA_MONITORAMENTO_VIAGEM = 1"
    " AND P.LAYOUT_INTEGRACAO IN ('T', 'A')"
    " AND R.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 14)"
    " ORDER BY R.SEQUENCIAL_ROMANEIO";

// The manager's log takes the screen's lines while the manager shows.
class TLogDoGerenciador : public TLogGerenciadorViagem {
public:
  // Installs itself as the global log and remembers the one before, which the destructor puts
  // back; nested instances must therefore end in reverse order. The function is kept by reference,
  // so it has to outlive the object.
  TLogDoGerenciador(TForm *g, const std::function<void(const QString &, TColor)> &l)
      : gerenciador(g), log(l), anterior(LogGerenciadorViagem) {
    LogGerenciadorViagem = this;
  }
  ~TLogDoGerenciador() override { LogGerenciadorViagem = anterior; }
  bool LogVisivel() const override { return gerenciador->Visible(); }
  void exibirLog(const QString &texto, TColor cor) override { log(texto, cor); }

private:
  TForm *gerenciador;
  const std::function<void(const QString &, TColor)> &log;
  TLogGerenciadorViagem *anterior;
};

}  // namespace

void EnviaMonitoramentoRomaneios(TForm *Gerenciador, TQuery *&q, double CodigoEmpresa,
                                 const std::function<void(const QString &, TColor)> &Log) {
  // Built on the first send only. The caller's pointer is set here, so it must start as null.
  if (!q) {
    q = new TQuery(Gerenciador);  // the manager's own, kept for its next send
    q->SetName("Q_RomaneioEnvioMonitoramentoViagem");
    q->SetDatabaseName("Data_Base");
    q->SQL()->SetText(SQLRomaneioEnvioMonitoramentoViagem);
  }
  // Open does nothing on a query that is still active, so without Close a second send would walk
  // the rows of the previous key list.
  q->Close();
  q->Open();
  if (!q->IsEmpty()) Log("Iniciando Integração", clBlack);
  // Stays in place for the whole loop; its destructor restores the previous log even when an
  // exception leaves the function.
  TLogDoGerenciador encaminha(Gerenciador, Log);
  for (q->First(); !q->Eof(); q->Next()) {
    const QString status = q->FieldByName("STATUS_MONITORAMENTO")->AsString();
    bool numero = false;
    const bool zero = status.trimmed().toDouble(&numero) == 0 && numero;
    if (q->FieldByName("UTILIZA_MONITORAMENTO_VIAGEM")->AsInteger() != 1 ||
        q->FieldByName("POSSUI_NOTA_PENDENTES")->AsInteger() > 0 || (status != "P" && !zero))
      continue;
    const QString romaneio = q->FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
    Log(" ", clBlack);
    try {
      auto *tela = F_IntegracaoMonitoramentoViagens = new TF_IntegracaoMonitoramentoViagens(Gerenciador);
      tela->vCodigoEmpresa = int(CodigoEmpresa);
      tela->vSequencialRomaneio = q->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
      // Company and load list are set above, before the first handler runs, so that both handlers
      // find them; the send comes last.
      tela->FormShow(nullptr);
      tela->btn_EnviaClick(nullptr);
      const QString texto = tela->memoRetorno->Lines()->Text().trimmed();
      if (tela->vViagemFaturada) {
        Log("Envio da Integração Concluída!", clGreen);
        Log(texto, clGreen);
      } else {
        Log("Erro: " + texto, clRed);
      }
    } catch (const std::exception &e) {
      // Only Exception has Message(); any other std::exception, a bad_alloc for instance, gives
      // its what() text.
      const auto *ex = dynamic_cast<const Exception *>(&e);
      Log("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: " + romaneio +
              ". Erro: " + (ex ? ex->Message() : QString::fromUtf8(e.what())),
          clRed);
    }
  }
}

// The trip's state and notes are the master's and all its children's: a transshipment read on
// its own would offer its master again once the master was sent.
#define NOTAS_DA_VIAGEM(situacao)                                                                           \
  " (SELECT COUNT(*) FROM KOVRA_MAT.NOTA_SAIDA X, KOVRA_VEN.ROMANEIO XR"                                     \
  "   WHERE X.SEQUENCIAL_ROMANEIO = XR.SEQUENCIAL_ROMANEIO AND NVL(X.SITUACAO, 'G') = '" situacao "'"          \
  "     AND (XR.SEQUENCIAL_ROMANEIO = M.SEQUENCIAL_ROMANEIO"                                                  \
  "          OR (XR.SEQUENCIAL_ROMANEIO_MESTRE = M.SEQUENCIAL_ROMANEIO AND NVL(XR.TRANSBORDO_CARGA, 0) = 1)))"
// DISTINCT folds the selected notes into one row per trip: notes of transshipments 51 and 52 under
// master 40 give the single row 40. The outer join keeps a load list without a carrier, whose flag
// then reads 0, so both loops skip it. ORDER BY 2 sorts by position, so the load list must stay
// the second column.
const char *const SQLRomaneioEnvioXMLMonitoramento =
    "SELECT DISTINCT NVL(T.UTILIZA_SISTEMA_MONITORAMENTO, 0) UTILIZA_SISTEMA_MONITORAMENTO, M.SEQUENCIAL_ROMANEIO,"
    " NVL(M.POSSUI_ROMANEIO_TRANSBORDO, 0) POSSUI_ROMANEIO_TRANSBORDO,"
    NOTAS_DA_VIAGEM("G") " POSSUI_NOTA_PENDENTES," NOTAS_DA_VIAGEM("I") " POSSUI_NOTA_APROVADAS,"
    " NVL(M.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO, M.PROTOCOLO_ENVIO_MONI"
    " FROM KOVRA_MAT.NOTA_SAIDA NS, KOVRA_VEN.ROMANEIO R, KOVRA_VEN.ROMANEIO M, KOVRA_VEN.TRANSPORTADORA T"
    " WHERE R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"
    " AND M.SEQUENCIAL_ROMANEIO = DECODE(NVL(R.TRANSBORDO_CARGA, 0), 1, R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO)"
    " AND T.SEQUENCIAL_TRANSPORTADORA (+) = M.SEQUENCIAL_TRANSPORTADORA"
    " AND NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1)"
    " ORDER BY 2";
#undef NOTAS_DA_VIAGEM

namespace {

QString Romaneio(TQuery *q) { return QString::number(q->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger()); }

void Falha(TRichEdit *log, const QString &romaneio, const std::exception &e) {
  const auto *ex = dynamic_cast<const Exception *>(&e);
  AdicionaLogMonitoramento(log,
                           "Falha ao enviar o XML da Viagem Monitoramento do Romaneio: " + romaneio + ". Erro: " +
                               (ex ? ex->Message() : QString::fromUtf8(e.what())),
                           clRed);
}

}  // namespace

void EnviaViagensMonitoramento(TQuery *q, double CodigoEmpresa, TRichEdit *Log) {
  q->Close();
  q->Open();
  // No First() is needed: a query just opened stands on its first row, or at Eof when it is empty.
  for (; !q->Eof(); q->Next()) {
    if (q->FieldByName("UTILIZA_SISTEMA_MONITORAMENTO")->AsInteger() != 1 ||
        q->FieldByName("POSSUI_NOTA_PENDENTES")->AsInteger() > 0 || q->FieldByName("STATUS_MONITORAMENTO")->AsString() != "P")
      continue;
    const QString romaneio = Romaneio(q);
    AdicionaLogMonitoramento(Log, "", clBlack);
    AdicionaLogMonitoramento(Log, "Iniciando o envio do XML da Viagem... Romaneio: " + romaneio, clBlack);
    try {
      QString envio, retorno, mensagem;
      // Starts below 1, so a call that returns without setting the code is logged as an error and
      // not as a success.
      int codigo = -1;
      EnviaViagemMonitoramento(envio, retorno, codigo, CodigoEmpresa, q->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat(),
                               true, mensagem);
      if (codigo < 1) {
        AdicionaLogMonitoramento(Log, "Erro: " + mensagem, clRed);
      } else {
        AdicionaLogMonitoramento(Log, "Envio do XML Concluído!", clGreen);
        AdicionaLogMonitoramento(Log, mensagem, clGreen);
      }
    } catch (const std::exception &e) {
      Falha(Log, romaneio, e);
    }
  }
}

void CancelaViagensMonitoramento(TQuery *q, double CodigoEmpresa, TRichEdit *Log) {
  q->Close();
  q->Open();
  for (; !q->Eof(); q->Next()) {
    const QString status = q->FieldByName("STATUS_MONITORAMENTO")->AsString();
    // A trip is cancelled only when no note holds it any more: one note still "G" or "I", in the
    // master or in one of its transshipments, is enough to skip the load list.
    if (q->FieldByName("UTILIZA_SISTEMA_MONITORAMENTO")->AsInteger() != 1 ||
        q->FieldByName("POSSUI_NOTA_PENDENTES")->AsInteger() > 0 || (status != "A" && status != "M") ||
        q->FieldByName("POSSUI_NOTA_APROVADAS")->AsInteger() > 0)
      continue;
    const QString romaneio = Romaneio(q);
    AdicionaLogMonitoramento(Log, "", clBlack);
    AdicionaLogMonitoramento(Log, "Iniciando o cancelamento da Integração da Viagem...", clBlack);
    try {
      QString retorno, mensagem;
      int codigo = -1;
      CancelaViagemMonitoramento(q->FieldByName("PROTOCOLO_ENVIO_MONI")->AsInteger(), romaneio, QString(), CodigoEmpresa,
                                 retorno, codigo, true, mensagem);
      if (codigo < 1) {
        AdicionaLogMonitoramento(Log, "Erro: " + mensagem, clRed);
      } else {
        AdicionaLogMonitoramento(Log, "Integração Viagem Cancelada! " + mensagem, clGreen);
        AdicionaLogMonitoramento(Log, mensagem, clGreen);
      }
    } catch (const std::exception &e) {
      Falha(Log, romaneio, e);
    }
  }
}

// SITUACAO is compared without NVL, so a note that has none is left out, whereas the monitoring
// statements count it as "G".
const char *const SQLRomaneioXMLSafeTrace =
    "SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO FROM KOVRA_MAT.NOTA_SAIDA NS, KOVRA_FIN.CLIENTE C"
    " WHERE C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND NVL(C.ATIVO_SAFE_TRACE, 0) = 1 AND NS.SITUACAO = 'I'"
    " AND NS.SEQUENCIAL_ROMANEIO IS NOT NULL"
    " AND NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1)"
    " ORDER BY 1";

void EnviaRomaneiosSafeTrace(TQuery *Romaneios, double CodigoEmpresa, TRichEdit *Log) {
  Romaneios->Close();
  Romaneios->Open();
  for (; !Romaneios->Eof(); Romaneios->Next()) {
    const double romaneio = Romaneios->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
    AdicionaLogSafeTrace(Log, " ", clBlack);
    // Converted first because QString::number writes a double with six significant digits: 1234567
    // would read 1.23457e+06.
    AdicionaLogSafeTrace(Log, "Iniciando o envio do XML da Safe Trace... Romaneio: " + QString::number(qint64(romaneio)),
                         clBlack);
    // EAbort has its own handler, which ends this load list without a log line. It must stay ahead
    // of the general one, which would otherwise catch it and write it in red.
    try {
      QString documento;
      EnviaRomaneioSafeTrace(documento, true, romaneio, CodigoEmpresa, Log);
      AdicionaLogSafeTrace(Log, "Envio do XML Concluído!", clGreen);
    } catch (const EAbort &) {
    } catch (const std::exception &e) {
      const auto *x = dynamic_cast<const Exception *>(&e);
      AdicionaLogSafeTrace(Log, x ? x->Message() : QString::fromUtf8(e.what()), clRed);
    }
  }
}
