/*
 * Queues one e-mail with the expedition file attached by writing a KOVRA.NOTIFICACAO row and its
 * NOTIFICACAO_ANEXO row; nothing is sent from here. The auto text is read first and its absence
 * ends the work before any write. Both rows are then inserted in one try block, either inside the
 * caller's transaction or in one opened here, and that choice also decides how a failure is
 * undone.
 */
#include "U_EmailArquivoExpedicao.h"

#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"

#include <QFile>
#include <QFileInfo>

bool EnviaEmailArquivoExpedicao(const QString &Arquivo, const QString &Destinatario, double CodigoEmpresa,
                                const QString &Chave, TDataSet *Romaneio, const std::function<void(const QString &)> &Erro) {
  TQuery texto, notificacao, arquivo;
  for (TQuery *q : {&texto, &notificacao, &arquivo}) q->SetDatabaseName("Data_Base");
  texto.SQL()->SetText("SELECT AT.MENSAGEM, AT.ASSUNTO, PN.REMETENTE_DEFAULT FROM KOVRA_VEN.PARAMETROS P,"
                       " KOVRA.AUTO_TEXTO AT, KOVRA.PROCESSO_NOTIFICACAO PN"
                       " WHERE AT.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_EXPED_FAT_EMAIL"
                       " AND PN.ID_PROCESSO_NOTIFICACAO = AT.ID_PROCESSO_NOTIFICACAO AND PN.ID_PROCESSO_NOTIFICACAO = 7"
                       " AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  texto.ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
  texto.Open();
  // The join gives a row only when the company's parameters name an auto text that belongs to
  // process 7, so an empty result means there is no text to send.
  if (texto.IsEmpty()) {
    Erro("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! Por"
         " favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!");
    return false;
  }
  // A missing, closed or differently shaped load list is no error: the number stays empty and the
  // placeholder is simply removed.
  const QString pedido = Romaneio && Romaneio->Active() && Romaneio->FindField("numero_pedido")
                             ? Romaneio->FieldByName("numero_pedido")->AsString()
                             : QString();
  // Takes its text by value because replace changes it in place; with order 4512, "Pedido
  // <numero_pedido>" becomes "Pedido 4512".
  const auto preenche = [&pedido](QString t) { return t.replace("<NUMERO_PEDIDO>", pedido, Qt::CaseInsensitive); };
  TDatabase *db = DataModule_Library->Database1;
  const bool propria = !db->InTransaction();
  if (propria) db->StartTransaction();
  // Stays 0 until a number is drawn, which tells the catch block whether any row could exist to
  // delete.
  double id = 0;
  try {
    QFile anexo(Arquivo);
    // Opened before the number is drawn, so an unreadable file fails with nothing written.
    if (!anexo.open(QIODevice::ReadOnly)) throw Exception("Não foi possível ler o arquivo " + Arquivo);
    id = RetornaProximoSequencial("KOVRA.SQ_NOTIFICACAO");
    notificacao.SQL()->SetText(
        "INSERT INTO KOVRA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO,"
        " REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA) VALUES (:ID_NOTIFICACAO,"
        " 7, SYSDATE, TRIM(USER), 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'KOVRA_NFE.NOTA_FISCAL',"
        " :CHAVE, :CODIGO_EMPRESA)");
    notificacao.ParamByName("ID_NOTIFICACAO")->SetAsFloat(id);
    notificacao.ParamByName("REMETENTE")->SetAsString(texto.FieldByName("REMETENTE_DEFAULT")->AsString());
    notificacao.ParamByName("DESTINATARIO")->SetAsString(Destinatario);
    notificacao.ParamByName("ASSUNTO")->SetAsString(preenche(texto.FieldByName("ASSUNTO")->AsString()));
    notificacao.ParamByName("MENSAGEM")->SetAsMemo(preenche(texto.FieldByName("MENSAGEM")->AsString()));
    notificacao.ParamByName("CHAVE")->SetAsString(Chave);
    notificacao.ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
    notificacao.ExecSQL();
    arquivo.SQL()->SetText("INSERT INTO KOVRA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)"
                           " VALUES (KOVRA.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)");
    arquivo.ParamByName("ID_NOTIFICACAO")->SetAsFloat(id);
    arquivo.ParamByName("ANEXO")->SetAsBlob(anexo.readAll());
    arquivo.ParamByName("NOME_ARQUIVO")->SetAsString(QFileInfo(Arquivo).fileName());
    arquivo.ExecSQL();
    if (propria) db->Commit();
  } catch (const std::exception &E) {
    // Inside a caller's transaction a rollback would also lose the caller's work, so only the rows
    // of this id are deleted, the attachment before the message it refers to.
    if (propria) {
      if (db->InTransaction()) db->Rollback();
    } else if (id != 0) {
      TParams chave;
      chave.CreateParam(ftFloat, "ID_NOTIFICACAO", ptInput)->SetAsFloat(id);
      try {
        db->Execute("DELETE FROM KOVRA.NOTIFICACAO_ANEXO WHERE ID_NOTIFICACAO = :ID_NOTIFICACAO", &chave);
        db->Execute("DELETE FROM KOVRA.NOTIFICACAO WHERE ID_NOTIFICACAO = :ID_NOTIFICACAO", &chave);
      } catch (const std::exception &) {
        // the red line below tells the clerk the message failed
      }
    }
    Erro("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: " +
         QString::fromUtf8(E.what()));
  }
  // Reached after a reported failure too; callers learn of that only through Erro.
  return true;
}
