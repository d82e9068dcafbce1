// The load list's own hand-offs around the NF-e actions: the carrier's e-mail, the grid's
// spreadsheet, the billing-date control, the reclassification question and the trip-monitoring
// integration.
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDoc_MonitoramentoViagem.h"
#include "Webhooks.API.Reclassificacao.h"

namespace {

// Every outbound note of the load lists that hold a note of key list 15, when the load list's
// carrier wants its e-mail; the higher load list first.
const char *const SQLTransportadora =
    "SELECT NS.SEQUENCIAL_ROMANEIO, T.SEQUENCIAL_TRANSPORTADORA, T.ID_AUTO_TEXTO, E.E_MAIL, NS.SEQUENCIAL_PEDIDO,"
    " NS.NOTA_SAIDA, NF.DATA_EMISSAO, NF.CHAVE_ACESSO, NVL(NF.PESO_BRUTO, NS.PESO_BRUTO) PESO_BRUTO, NF.VALOR_TOTAL,"
    " R.PLACA_VEICULO, T.RAZAO_SOCIAL, AT.MENSAGEM TEXTO"
    " FROM KOVRA_MAT.NOTA_SAIDA NS, KOVRA_NFE.NOTA_FISCAL NF, KOVRA_VEN.ROMANEIO R, KOVRA_VEN.TRANSPORTADORA T,"
    " KOVRA_VEN.ENTIDADE E, KOVRA.AUTO_TEXTO AT"
    " WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"
    " AND T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA AND E.ID_ENTIDADE (+) = T.ID_ENTIDADE"
    " AND AT.ID_AUTO_TEXTO (+) = T.ID_AUTO_TEXTO AND NVL(T.ENVIAR_EMAIL_TRANSPORTADORA, 0) = 1"
    " AND NS.SEQUENCIAL_ROMANEIO IN (SELECT X.SEQUENCIAL_ROMANEIO FROM KOVRA_MAT.NOTA_SAIDA X"
    "   WHERE X.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 15))"
    " ORDER BY NS.SEQUENCIAL_ROMANEIO DESC, NS.NOTA_SAIDA";

// Subject and body are templates whose tags EnviarEmailTransportadora fills.
// ID_PROCESSO_NOTIFICACAO can be null and is then handed on as null.
const char *const SQLAutoTexto =
    "SELECT ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO FROM KOVRA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :ID_AUTO_TEXTO";

// The carrier's addresses and the company's sender; the company's mail-server settings stay
// in the database.
const char *const SQLDadosEmailTransp =
    "SELECT EE.EMAIL DESTINO, EMP.MAIL_FATURAMENTO_SAIDA REMETENTE, EMP.RAZAO_SOCIAL"
    " FROM KOVRA_VEN.TRANSPORTADORA T, KOVRA_VEN.ENTIDADE_EMAIL EE, KOVRA_FIS.EMPRESA EMP"
    " WHERE EE.ID_ENTIDADE = T.ID_ENTIDADE AND T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA"
    " AND EMP.CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY EE.ID_ENTIDADE_EMAIL";

// The row is stored with ENVIADO 0, so this records a message and does not send it. The block
// commits by itself: each recipient's row stays even if the next one fails, and work pending in
// the same session is committed with it.
const char *const SQLInserirNotificacao =
    "BEGIN"
    " INSERT INTO KOVRA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO,"
    " REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)"
    " VALUES (KOVRA.SQ_NOTIFICACAO.NEXTVAL, :ID_PROCESSO_NOTIFICACAO, TRUNC(SYSDATE), TRIM(USER), 'E', :REMETENTE,"
    " :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'KOVRA_NFE.NOTA_FISCAL', :CHAVE, :CODIGO_EMPRESA);"
    " COMMIT;"
    " END;";

// A null flag is read as 0, which utilizaIntegracaoMonitoramentoViagem takes as not in use.
const char *const SQLValidaMonitoramentoInegracao =
    "SELECT NVL(UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM, LAYOUT_INTEGRACAO"
    " FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// Creates the query on first use and stores it through the reference, so the form's own member is
// set. On later calls nome and sql are ignored.
TQuery *Consulta(TF_eDoc *tela, TQuery *&q, const QString &nome, const QString &sql) {
  if (!q) q = NovaQueryEdoc(tela, nome, sql);
  return q;
}

int Inteiro(TQuery *q, const QString &campo) { return q->FieldByName(campo)->AsInteger(); }

}  // namespace

// ---- Carrier e-mail ------------------------------------------------------------------------

void TF_eDoc::EnviarEmailTransportadora(TQuery *query) {
  Consulta(this, Q_Transportadora, "Q_Transportadora", SQLTransportadora);
  Consulta(this, qryAutoTexto, "qryAutoTexto", SQLAutoTexto);
  Consulta(this, Q_DadosEmailTransp, "Q_DadosEmailTransp", SQLDadosEmailTransp);
  Consulta(this, Q_InserirNotificacao, "Q_InserirNotificacao", SQLInserirNotificacao);
  // SQLTransportadora reads key list 15, so the list must be emptied and filled before that query
  // opens; ids left from an earlier run would bring in their load lists too.
  LimpaClausulaIn(15);
  // Notes in another situacao do not enter the key list, yet they can still appear in the message:
  // the query takes the notes of each load list that holds at least one listed note.
  for (query->First(); !query->Eof(); query->Next())
    if (query->FieldByName("situacao")->AsString() == "A")
      InsereClausulaIn(15, query->FieldByName("id_nota_fiscal")->AsFloat());
  Q_Transportadora->Close();
  Q_Transportadora->Open();
  if (Q_Transportadora->IsEmpty()) return;
  exibirLog("Enviando e-mail para Transportadora ...", clBlack);
  // The notification's key and the sender's company come from the selection's current row.
  const QString chave = query->FieldByName("id_nota_fiscal")->AsString();
  const double empresa = query->FieldByName("CODIGO_EMPRESA")->AsFloat();
  // A romaneio of 0 means that a new message starts with the current row; contadas counts the
  // notes already in that message.
  int romaneio = 0, transportadora = 0, contadas = 0;
  QString assunto, mensagem, notas;
  TQuery *t = Q_Transportadora;
  // The loop header has no step, because the body itself advances and then looks at the new row to
  // decide whether the message is complete.
  for (t->First(); !t->Eof();) {
    // Runs at the start of each message, also when a long load list continues in a further one, so
    // text and addresses belong to the carrier of the row about to be added.
    if (romaneio == 0) {
      qryAutoTexto->Close();
      qryAutoTexto->ParamByName("ID_AUTO_TEXTO")->SetAsFloat(t->FieldByName("ID_AUTO_TEXTO")->AsFloat());
      qryAutoTexto->Open();
      Q_DadosEmailTransp->Close();
      Q_DadosEmailTransp->ParamByName("SEQUENCIAL_TRANSPORTADORA")->SetAsFloat(t->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat());
      Q_DadosEmailTransp->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
      Q_DadosEmailTransp->Open();
      // Fills the tags from the message's first row, in any letter case. The tag for the list of
      // notes stays in the text, as the notes are not gathered yet.
      const auto preenche = [&](QString texto) {
        texto.replace("<placa_veiculo>", t->FieldByName("PLACA_VEICULO")->AsString(), Qt::CaseInsensitive);
        texto.replace("<sequencial_romaneio>", QString::number(Inteiro(t, "SEQUENCIAL_ROMANEIO")), Qt::CaseInsensitive);
        // This name comes from the address query, which therefore has to be open before the
        // templates are filled.
        texto.replace("<razao_social_empresa>", Q_DadosEmailTransp->FieldByName("RAZAO_SOCIAL")->AsString(),
                      Qt::CaseInsensitive);
        texto.replace("<razao_social_transportadora>", t->FieldByName("RAZAO_SOCIAL")->AsString(), Qt::CaseInsensitive);
        return texto;
      };
      assunto = preenche(qryAutoTexto->FieldByName("ASSUNTO")->AsString());
      mensagem = preenche(qryAutoTexto->FieldByName("MENSAGEM")->AsString());
    }
    notas += "     Pedido: " + QString::number(Inteiro(t, "SEQUENCIAL_PEDIDO")) + "\r\n" +
             "     Nota: " + QString::number(Inteiro(t, "NOTA_SAIDA")) + "\r\n" +
             "     Data: " + t->FieldByName("DATA_EMISSAO")->AsDateTime().toString("dd/MM/yyyy") + "\r\n" +
             "     Chave de Acesso: " + t->FieldByName("CHAVE_ACESSO")->AsString() + "\r\n" +
             "     Peso Bruto: " + t->FieldByName("PESO_BRUTO")->AsString() + " Kg \r\n" +
             "     Valor Total: R$ " + t->FieldByName("VALOR_TOTAL")->AsString() + "\r\n\r\n";
    // Kept before Next, since the log lines below speak of the row just left and not of the one
    // the cursor moves to.
    romaneio = Inteiro(t, "SEQUENCIAL_ROMANEIO");
    transportadora = Inteiro(t, "SEQUENCIAL_TRANSPORTADORA");
    ++contadas;
    t->Next();
    // Comparing with the next row alone is enough because the query is sorted by load list; in
    // another order one list would be split over several messages.
    const bool outroRomaneio = !t->Eof() && Inteiro(t, "SEQUENCIAL_ROMANEIO") != romaneio;
    // A message closes at the end of the rows, at a change of load list or at ten notes. With 23
    // notes in one list the messages hold 10, 10 and 3, and the first two end in CONTINUE. With
    // exactly ten the end of the rows closes it, so that mark is not added.
    if (!outroRomaneio && !t->Eof() && contadas < 10) continue;
    if (!outroRomaneio && !t->Eof()) notas += "CONTINUE...";
    contadas = 0;
    const QString corpo = QString(mensagem).replace("<lista_dados_notas>", notas, Qt::CaseInsensitive);
    // A carrier without text or address is logged and passed over; the loop goes on with the next
    // message.
    if (qryAutoTexto->IsEmpty()) {
      exibirLog("Texto de E-mail da Transportadora (" + QString::number(transportadora) + ") não configurado!", clBlack);
    } else if (Q_DadosEmailTransp->IsEmpty()) {
      exibirLog("Nenhum e-mail da Transportadora (" + QString::number(transportadora) + ") configurado!", clBlack);
    } else {
      bool gravou = false;
      // One notification per address of the carrier. A failure is logged and the remaining
      // addresses are still tried.
      for (Q_DadosEmailTransp->First(); !Q_DadosEmailTransp->Eof(); Q_DadosEmailTransp->Next()) {
        try {
          TQuery *n = Q_InserirNotificacao;
          n->ParamByName("ID_PROCESSO_NOTIFICACAO")->SetAsFloat(qryAutoTexto->FieldByName("ID_PROCESSO_NOTIFICACAO")->AsFloat());
          // AsFloat cannot carry a null, so Clear must come after the assignment to put the null
          // back.
          if (qryAutoTexto->FieldByName("ID_PROCESSO_NOTIFICACAO")->IsNull()) n->ParamByName("ID_PROCESSO_NOTIFICACAO")->Clear();
          n->ParamByName("REMETENTE")->SetAsString(Q_DadosEmailTransp->FieldByName("REMETENTE")->AsString());
          n->ParamByName("DESTINATARIO")->SetAsString(Q_DadosEmailTransp->FieldByName("DESTINO")->AsString());
          n->ParamByName("ASSUNTO")->SetAsString(assunto);
          n->ParamByName("MENSAGEM")->SetAsMemo(corpo);
          n->ParamByName("CHAVE")->SetAsString(chave);
          n->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
          n->ExecSQL();
          gravou = true;
        } catch (const EAbort &) {
          // An abort ends the whole action instead of being logged as the failure of one address.
          throw;
        } catch (const std::exception &) {
          exibirLog("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário", clBlack);
        }
      }
      // One stored row among several addresses is enough for this line to be logged.
      if (gravou)
        exibirLog("E-mail do Romaneio (" + QString::number(romaneio) + ") enviado para Transportadora (" +
                      QString::number(transportadora) + ").",
                  clBlack);
    }
    // Makes the next row open a new message, even when it belongs to the same load list.
    romaneio = 0;
    notas.clear();
  }
  exibirLog("Envio de email para Transportadora finalizado.", clBlack);
}

// ---- Spreadsheet and billing date ------------------------------------------------------------

void TF_eDoc::btnExportaRomaneioExcelClick(TComponent *) {
  // With the list closed or empty the click does nothing and shows no message.
  if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()) ExportaGridExcel(GridRomaneio);
}

void TF_eDoc::validarDataFaturamentoRomaneio() {
  // Any parameter value other than 1 turns the control off, and a closed list is accepted without
  // a check.
  if (vParametroDataFaturamento != 1 || !Q_Romaneio->Active()) return;
  // Rows with another forma_emissao are passed over. The walk leaves the list's cursor at its end,
  // so a caller that needs its current row must save the place first.
  for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next())
    if (Q_Romaneio->FieldByName("forma_emissao")->AsInteger() == 1)
      validaControleDataFaturamento(this, vDataFaturamento, Q_Romaneio->FieldByName("DATA_SAIDA_ENTRADA")->AsString(),
                                    vCodigoEmpresa);
}

// ---- Reclassification items ------------------------------------------------------------------

bool TF_eDoc::romaneioPossuiItemContaCorrente(double sequencialRomaneio) {
  return PossuiItemReclassificado(sequencialRomaneio);
}

// ---- Trip-monitoring integration ---------------------------------------------------------------

bool TF_eDoc::utilizaIntegracaoMonitoramentoViagem() {
  Consulta(this, Q_ValidaMonitoramentoInegracao, "Q_ValidaMonitoramentoInegracao", SQLValidaMonitoramentoInegracao);
  // Reopened on each call, so a change of company or of its parameters takes effect at once.
  Q_ValidaMonitoramentoInegracao->Close();
  Q_ValidaMonitoramentoInegracao->ParamByName("CODIGO_EMPRESA")->SetAsFloat(codigoEmpresaAtual());
  Q_ValidaMonitoramentoInegracao->Open();
  const QString layout = Q_ValidaMonitoramentoInegracao->FieldByName("LAYOUT_INTEGRACAO")->AsString();
  // Both conditions are needed: a flag of 1 with an empty layout, or with a letter other than T or
  // A, still gives false.
  return Q_ValidaMonitoramentoInegracao->FieldByName("UTILIZA_MONITORAMENTO_VIAGEM")->AsInteger() == 1 &&
         (layout == "T" || layout == "A");
}

void TF_eDoc::enviarIntegracaoMonitoramentoViagem() {
  // The lambda lets the sending code write to this form's log. This method does not itself ask
  // utilizaIntegracaoMonitoramentoViagem.
  EnviaMonitoramentoRomaneios(this, Q_RomaneioEnvioMonitoramentoViagem, codigoEmpresaAtual(),
                              [this](const QString &texto, TColor cor) { exibirLog(texto, cor); });
}
