/*
 * Holds the checks and steps around the events of an MDF-e: cancellation, closing and the
 * inclusion of a driver. For a driver, AbreCondutorMDFe opens the row that CorpoCondutorMDFe puts
 * in the request and GravaCondutorMDFe records on the manifest. EventoMDFe wraps an event's work
 * in a transaction and handles its failure.
 */
#include "U_eDoc_EventosMDFe.h"

#include "DBTables.h"
#include "Dialogs.h"
#include "Forms.h"
#include "SysUtils.h"
#include "U_ControleTipoDocumento.h"

#include <memory>

// Reads the whole selection before refusing, so one message names every manifest at fault: 10 in
// "A", 11 and 12 in "C" give "11,12". Situation "E" passes as well as "A". An empty selection
// skips the loop and meets the last test.
void VerificaSelecaoCancelamentoMDFe(TQuery *Selecao) {
  QStringList numeros;
  for (Selecao->First(); !Selecao->Eof(); Selecao->Next()) {
    const QString s = Selecao->FieldByName("situacao_mdfe")->AsString();
    if (s != "A" && s != "E") numeros << Selecao->FieldByName("numero_mdfe")->AsString();
  }
  Selecao->First();
  if (!numeros.isEmpty())
    RecusaEdoc("Não é permitido o cancelamento da(s) MDFe(s) " + numeros.join(",") +
               " pois somente é permitido o cancelamento de MDFe Autorizadas! ");
  if (Selecao->IsEmpty()) RecusaEdoc("Atenção! Selecione uma MDFe para prosseguir! ");
}

void MostraCancelamentoEdoc(const QString &ValidaReimpressao,
                            const decltype(TF_eDocCancelamento::dadosCancelamento) &Dados) {
  // Created without an owner, so the unique_ptr is what frees the dialog, also when an exception
  // leaves ShowModal.
  std::unique_ptr<TF_eDocCancelamento> dialogo(CreateForm<TF_eDocCancelamento>(nullptr));
  dialogo->dadosCancelamento = Dados;
  dialogo->MemoJustificativaCancelamento->Clear();
  dialogo->validaReimpressao(ValidaReimpressao);
  dialogo->ShowModal();
}

bool MDFeAutorizada(TQuery *Manifesto, const QString &Acao) {
  if (Manifesto->FieldByName("situacao_mdfe")->AsString() == "A") return true;
  MessageDlg("Atenção! Somente é permitido " + Acao + " uma MDFe na situação \"Autorizada\"!", mtWarning, {mbOK}, 0);
  return false;
}

bool AbreCondutorMDFe(TQuery *Condutor, const QVariant &Codigo, const std::function<void(const QString &, TColor)> &Log) {
  Condutor->Close();
  // A Codigo that is empty or not a number converts to 0, and the search then runs for code 0.
  Condutor->ParamByName("codigo")->SetAsFloat(Codigo.toDouble());
  Condutor->Open();
  Log("Configurando a Inserção do Condutor...", clBlack);
  if (!Condutor->IsEmpty()) return true;
  Log("Condutor " + Codigo.toString() + "não localizado...", clRed);
  return false;
}

// Both datasets must be open on their row. The date and its offset are joined with nothing between
// them, so the query must give them ready to join.
QString CorpoCondutorMDFe(TQuery *Evento, TDataSet *Condutor) {
  const auto c = [Evento](const char *n) { return Evento->FieldByName(n)->AsString().trimmed(); };
  return QStringList{TConexaoManagerEdoc::Campo("ChaveNota", c("chave_acesso")),
                     TConexaoManagerEdoc::Campo("DHEvento", c("data_hora_evento") + c("fuso_horario")),
                     TConexaoManagerEdoc::Campo("NumProtocolo", c("numero_protocolo")),
                     TConexaoManagerEdoc::Campo("SequenciaEvento", "1"),
                     TConexaoManagerEdoc::Campo("Documento", "ICO"),
                     TConexaoManagerEdoc::Campo("NomeCondutor", Condutor->FieldByName("nome")->AsString()),
                     TConexaoManagerEdoc::Campo("CPFCondutor", Condutor->FieldByName("cpf_cnpj")->AsString())}
      .join("&");
}

void GravaCondutorMDFe(TDataSet *Condutor, double IdMdfe) {
  if (Condutor->IsEmpty()) return;
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("insert into kovra_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, id_entidade, nome, cpf)"
                   " values (kovra_fis.sq_mdfe_motorista.nextval, :id_mdfe, :id_entidade, :nome, :cpf)");
  q.ParamByName("id_mdfe")->SetAsFloat(IdMdfe);
  q.ParamByName("id_entidade")->SetAsFloat(Condutor->FieldByName("id_entidade")->AsFloat());
  q.ParamByName("nome")->SetAsString(Condutor->FieldByName("nome")->AsString());
  q.ParamByName("cpf")->SetAsString(Condutor->FieldByName("cpf_cnpj")->AsString());
  q.ExecSQL();
}

const char *const AvisoEncerramentoMDFe =
    "Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho no campo "
    "\"Progresso\" !";

// There is no commit here: a successful Evento leaves that to itself or to the caller. A failure
// rolls back whatever transaction is open, even one the caller had begun.
void EventoMDFe(TDatabase *Db, const std::function<void()> &Evento, const QString &Aviso,
                const std::function<void()> &AposFalha) {
  try {
    if (!Db->InTransaction()) Db->StartTransaction();
    Evento();
  } catch (const EAbort &) {
    // Tested again because Evento may already have ended the transaction. An abort keeps its type
    // and shows no warning.
    if (Db->InTransaction()) Db->Rollback();
    throw;
  } catch (const std::exception &e) {
    const QString texto = QString::fromUtf8(e.what());
    if (!Aviso.isEmpty()) MessageDlg(Aviso, mtError, {mbOK}, 0);
    if (Db->InTransaction()) Db->Rollback();
    // Runs after the rollback, so what it writes is not undone with the event.
    if (AposFalha) AposFalha();
    throw Exception(texto);
  }
}
