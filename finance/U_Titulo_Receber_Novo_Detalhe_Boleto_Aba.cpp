// The editor's "Boleto" tab: the title's stored slips, viewing the newest and
// generating one for the title, or for every selected title of the list in
// its batch.
#include <DBGrids.h>
#include <Dialogs.h>
#include <SysUtils.h>

#include <memory>

#include "SemSubsistema.h"
#include "U_EdocImpressaoBoleto.h"
#include "U_KOVRA.h"
#include "U_Titulo_Receber_Novo.h"
#include "U_Titulo_Receber_Novo_Detalhe.h"
#include "U_Titulo_Receber_Novo_Detalhe_Boleto.h"

void TF_Titulo_Receber_Novo_Detalhe::CriaAbaBoleto() {
  // The newest slip comes first, with the id deciding between equal dates. Any origin other than
  // 'A', null included, is shown as Manual.
  qryTituloReceberBoleto = ConsultaNomeada(
      this, "qryTituloReceberBoleto",
      "SELECT ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM,\n"
      "       VALOR_BOLETO, JUSTIFICATIVA, DECODE(ORIGEM, 'A', 'Faturamento', 'Manual') DESCRICAO_ORIGEM\n"
      "  FROM KOVRA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
      " ORDER BY DATA_CRIACAO DESC, ID_TITULO_RECEBER_BOLETO DESC");
  // Returns a row when the title has a value-changing instruction and at least one stored slip.
  // BoletoPermitido refuses on any row, so an instruction on a title without slips does not block
  // its first one.
  Q_InstrucaoValor = ConsultaNomeada(
      this, "Q_InstrucaoValor",
      "SELECT 1 FROM KOVRA_FIN.INSTRUCAO_TITULO IT JOIN KOVRA_FIN.INSTRUCAO_COBRANCA IC\n"
      "    ON IC.ID_INSTRUCAO_COBRANCA = IT.ID_INSTRUCAO_COBRANCA\n"
      " WHERE IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER AND IC.CAMPO_MODIFICACAO = 'V'\n"
      "   AND IC.TIPO_COMPLEMENTO = 'N' AND IC.ATUALIZA_TITULO = 1\n"
      "   AND EXISTS (SELECT 1 FROM KOVRA_FIN.TITULO_RECEBER_BOLETO B WHERE B.SEQUENCIAL_TITULO_RECEBER = "
      "IT.SEQUENCIAL_TITULO_RECEBER)");
  DS_TituloReceberBoleto = new TDataSource(this);
  DS_TituloReceberBoleto->SetDataSet(qryTituloReceberBoleto);
  auto *painel = CreateControl<TPanel>(this, TabBoleto, "pnlBotoesBoleto");
  painel->SetAlign(alTop);
  painel->SetHeight(40);
  const auto botao = [this, painel](const QString &nome, const QString &texto, int x) {
    auto *b = CreateControl<TSpeedButton>(this, painel, nome);
    b->SetCaption(texto);
    b->SetBounds(x, 7, 110, 26);
    return b;
  };
  btnVisualizarBoleto = botao("btnVisualizaBoleto", "Visualiza", 8);
  btnNovoBoleto = botao("btnNovoBoleto", "Atualizar", 124);
  btnVisualizarBoleto->OnClick = [this](TComponent *s) { btnVisualizaBoletoClick(s); };
  btnNovoBoleto->OnClick = [this](TComponent *s) { btnNovoBoletoClick(s); };
  auto *grade = CreateControl<TDBGrid>(this, TabBoleto, "grdBoletos");
  grade->SetAlign(alClient);
  grade->SetDataSource(DS_TituloReceberBoleto);
  grade->SetReadOnly(true);
  grade->BeginUpdate();
  for (const auto &[campo, titulo, largura] :
       {std::tuple{"DESCRICAO_ORIGEM", "Origem", 90}, std::tuple{"DATA_CRIACAO", "Criação", 130},
        std::tuple{"USUARIO_CRIACAO", "Usuário", 100}, std::tuple{"VALOR_BOLETO", "Valor Boleto", 90},
        std::tuple{"JUSTIFICATIVA", "Justificativa", 300}}) {
    grade->AddColumn(campo, QString::fromUtf8(titulo), largura);
  }
  grade->EndUpdate();
}

// Reads the slips of the current title again. The button handlers call it before testing whether
// any slip exists, and after generating one, so that both the test and the grid follow the
// database.
void TF_Titulo_Receber_Novo_Detalhe::AbreBoletos() {
  qryTituloReceberBoleto->Close();
  qryTituloReceberBoleto->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(MainTable->FieldByName("CHAVE")->AsFloat());
  qryTituloReceberBoleto->Open();
  if (TField *v = qryTituloReceberBoleto->FindField("VALOR_BOLETO")) v->SetDisplayFormat(",0.00");
}

void TF_Titulo_Receber_Novo_Detalhe::VerificaSituacaoNota(double p_sequencial_titulo_receber) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(
      "SELECT NF.SITUACAO, NF.NUMERO NUMERO_DOCUMENTO FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
      "  JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA\n"
      "  JOIN KOVRA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
      " WHERE R.SEQUENCIAL_TITULO_RECEBER = :TITULO");
  q.ParamByName("TITULO")->SetAsFloat(p_sequencial_titulo_receber);
  q.Open();
  // A title linked to no note passes, as does one whose note has situation "A".
  if (q.IsEmpty() || q.FieldByName("SITUACAO")->AsString() == "A") return;
  const QString texto = "Só é possível visualizar o boleto se a Nota Fiscal " +
                        q.FieldByName("NUMERO_DOCUMENTO")->AsString() + " estiver Autorizada!";
  // In a batch the refusal is thrown so that GeraBoletosLote can record it against the title.
  // Otherwise the clerk gets the message and Abort ends the click silently.
  if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(texto);
  MessageDlg(texto + " Por favor, verifique!", mtError, {mbOK});
  Abort();
}

// For a title with a supplier authorisation code, viewing is allowed and updating is not, whatever
// was decided before. It therefore has to run last in AjustaBotoesBoleto. A blank code changes
// nothing.
void TF_Titulo_Receber_Novo_Detalhe::AjustaBotoesBoletoSupplier() {
  if (MainTable->FieldByName("CODIGO_AUTORIZACAO_FORNECEDOR")->AsString().trimmed().isEmpty()) return;
  btnNovoBoleto->SetEnabled(false);
  btnVisualizarBoleto->SetEnabled(true);
}

void TF_Titulo_Receber_Novo_Detalhe::AjustaBotoesBoleto() {
  TQuery *t = MainTable;
  const bool comEspecie = !t->FieldByName("ID_ESPECIE_COBRANCA")->IsNull();
  bool habilita;
  // A title with a charge kind and no outgoing note is enabled outright under METODO_A. Otherwise
  // it needs billing type "CO" or origin "F": type "CO" with another origin passes, another type
  // with origin "F" passes, and a title with neither has both buttons disabled.
  if (comEspecie && t->FieldByName("SEQUENCIAL_NOTA_SAIDA")->IsNull() &&
      RetornaConfiguracao("CALCULO_FATURAMENTO").toString() == "METODO_A")
    habilita = true;
  else
    habilita = !(t->FieldByName("TIPO_COBRANCA")->AsString() != "CO" && t->FieldByName("ORIGEM")->AsString() != "F");
  btnNovoBoleto->SetEnabled(habilita);
  btnVisualizarBoleto->SetEnabled(habilita);
  AjustaBotoesBoletoSupplier();
}

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick(TComponent *) {
  // This click concerns only the open title. With the batch mark left on, answering yes to the
  // question below would start the batch over the list, and a refused note would throw instead of
  // showing its message.
  ImpressaoBoletoPelaTelaTituloReceber = false;
  if (!btnVisualizarBoleto->Enabled()) return;
  AbreBoletos();
  const double chave = MainTable->FieldByName("CHAVE")->AsFloat();
  if (qryTituloReceberBoleto->IsEmpty()) {
    if (MessageDlg("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?", mtWarning, {mbYes, mbNo}) == mrYes)
      btnNovoBoletoClick(btnNovoBoleto);
    // Also reached after a yes: the generation dialog has its own viewing and printing, so nothing
    // more is shown from here.
    return;
  }
  VerificaSituacaoNota(chave);
  // The object is freed at the end of the click instead of living as long as its owner form; a
  // component destroyed early removes itself from its owner.
  std::unique_ptr<TF_eDocImpressaoBoleto> boletos(new TF_eDocImpressaoBoleto(this));
  boletos->ImpressaoBoletoPelaTelaTituloReceber = false;
  boletos->Empresa = MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat();
  boletos->ImprimeBoletoGerado(chave, true);
}

// Refuses a new slip for a title that already has receipts or whose value was changed by an
// instruction after a slip existed. A batch gets the refusal as an exception, the open title as a
// message and false.
bool TF_Titulo_Receber_Novo_Detalhe::BoletoPermitido(double Chave, bool Lote) {
  Q_Baixa->Close();
  Q_Baixa->ParamByName("sequencial")->SetAsFloat(Chave);
  Q_Baixa->Open();
  const QString recebido = "Operação não permitida porque o título já possui histórico de recebimento. Por favor "
                           "utilize a opção Complementar!";
  const QString alterado = "Operação não permitida porque o valor original do título já foi modificado. Por favor "
                           "utilize a opção Substituir ou Complementar!";
  Q_InstrucaoValor->Close();
  Q_InstrucaoValor->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(Chave);
  Q_InstrucaoValor->Open();
  // The receipts are tested first, so a title with both obstacles reports only that one.
  for (const auto &[recusa, texto] : {std::pair{!Q_Baixa->IsEmpty(), recebido}, {!Q_InstrucaoValor->IsEmpty(), alterado}})
    if (recusa) {
      if (Lote) throw Exception(texto);
      MessageDlg(texto, mtInformation, {mbOK});
      return false;
    }
  return true;
}

void TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick(TComponent *) {
  if (!btnNovoBoleto->Enabled()) return;
  // Pending edits are saved first because the checks and the generation read the title from the
  // database. The record is then put back into edit state.
  if (Editando()) {
    B_GravaClick(B_Grava);
    MainTable->Edit();
  }
  // The batch makes its own checks for each title, so none of the ones below apply to it.
  if (ImpressaoBoletoPelaTelaTituloReceber) {
    GeraBoletosLote();
    return;
  }
  TQuery *t = MainTable;
  const double chave = t->FieldByName("CHAVE")->AsFloat();
  AbreBoletos();
  const QVariant convenio = RetornaCampo("KOVRA_FIN.ESPECIE_COBRANCA", "ID_CONVENIO_PLUGBOLETO", "ID_ESPECIE_COBRANCA",
                                         "", t->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat());
  // A charge kind with an agreement may get its first slip here but not replace one. The slips
  // were reread just above, so the emptiness test is current.
  if (!convenio.isNull() && !qryTituloReceberBoleto->IsEmpty()) {
    MessageDlg("Atenção! Não é permitido atualizar boletos para Espécie de Cobrança que utiliza PlugBoleto! Utilize as "
               "opções substituir ou complementar",
               mtWarning, {mbOK});
    Abort();
  }
  VerificaSituacaoNota(chave);
  if (!BoletoPermitido(chave, false)) return;
  // A correspondent account, when present, replaces the title's own, and its number and key must
  // be taken together. A null key reads as 0 and leaves the title's own account in use.
  const bool correspondente = t->FieldByName("SEQ_CONTA_CORRESPONDENTE")->AsFloat() > 0;
  if (!VerificaHomologacaoBoleto(t->FieldByName(correspondente ? "NUMERO_CONTA_CORRES" : "NUMERO_CONTA")->AsString(),
                                 true,
                                 t->FieldByName(correspondente ? "SEQ_CONTA_CORRESPONDENTE" : "SEQUENCIAL_CONTA_CORRENTE")
                                     ->AsFloat(),
                                 t->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat()))
    return;
  std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto> dialogo(F_Titulo_Receber_Novo_Detalhe_Boleto =
                                                                     new TF_Titulo_Receber_Novo_Detalhe_Boleto(this));
  // Must come before ShowModal, since the dialog's opening looks up the e-mail setting by this
  // title.
  dialogo->setSequencialTitulo(chave);
  Q_ParametrosVenda->Close();
  Q_ParametrosVenda->ParamByName("CODIGO_EMPRESA")->SetAsFloat(t->FieldByName("CODIGO_EMPRESA")->AsFloat());
  Q_ParametrosVenda->Open();
  // A setting of 1 passes true, which locks the date and the value option in the dialog; with 0 or
  // no parameter row the clerk can choose both.
  dialogo->habilitaOpcaoValorDocumento(!Q_ParametrosVenda->IsEmpty() &&
                                       Q_ParametrosVenda->FieldByName("DESCONTO_ABATIMENTO_BOLETO")->AsInteger() == 1);
  dialogo->ShowModal();
  F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
  if (dialogo->getNovoBoletoGerado()) AbreBoletos();
}

// Goes through the list's own query and handles the ticked titles that have no slip yet. Most
// refusals are recorded as inconsistencies of the title and the loop moves on. The first title to
// pass the checks shows the dialog, and the following ones repeat its answers.
void TF_Titulo_Receber_Novo_Detalhe::GeraBoletosLote() {
  TF_Titulo_Receber_Novo *lista = Lista;
  TQuery *t = lista->Q_Titulo_Receber;
  std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto> dialogo(F_Titulo_Receber_Novo_Detalhe_Boleto =
                                                                     new TF_Titulo_Receber_Novo_Detalhe_Boleto(this));
  // Clears the global pointer however the method is left, exceptions included. Being declared
  // after dialogo it is destroyed first, so the pointer never outlives the dialog.
  struct TFim {
    ~TFim() { F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr; }
  } fim;
  for (t->First(); !t->Eof(); t->Next()) {
    if (t->FieldByName("check")->AsInteger() != 1 || t->FieldByName("QTDE_BOLETOS")->AsInteger() != 0) continue;
    const double chave = t->FieldByName("CHAVE")->AsFloat();
    // Earlier inconsistencies are removed before the checks, leaving only those of this run.
    // Titles skipped by the test above keep theirs.
    auto exclui = NovaConsulta("DELETE FROM KOVRA_FIN.TITULO_RECEB_INCONSISTENCIA WHERE SEQUENCIAL_TITULO_RECEBER = :T");
    exclui->ParamByName("T")->SetAsFloat(chave);
    exclui->ExecSQL();
    if (t->FieldByName("TIPO_COBRANCA")->AsString() != "CO") {
      lista->InsereInconsistencia("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!",
                                  chave);
      continue;
    }
    if (!t->FieldByName("DATA_BAIXA")->IsNull()) {
      lista->InsereInconsistencia("Não é permitido gerar boleto de títulos liquidados!", chave);
      continue;
    }
    // A refused note does not skip the title at once: the account checks still run, so one pass
    // can record more than one reason. The title is left out further down.
    bool falhou = false;
    try {
      VerificaSituacaoNota(chave);
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &e) {
      lista->InsereInconsistencia(QString::fromUtf8(e.what()), chave);
      falhou = true;
    }
    BoletoPermitido(chave, true);
    // A null account reads as 0 and is caught here too. The title's own account is required even
    // when a correspondent one would be used.
    if (t->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat() <= 0) {
      vErroHomologacao = false;
      lista->InsereInconsistencia("Não foi informado a Conta Corrente no Título a Receber!", chave);
      continue;
    }
    const bool correspondente = t->FieldByName("SEQ_CONTA_CORRESPONDENTE")->AsFloat() > 0;
    // With own account 12 and no correspondent the key is 12; with correspondent 30 it is 30, and
    // the account number below follows the same choice.
    const double conta = t->FieldByName(correspondente ? "SEQ_CONTA_CORRESPONDENTE" : "SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
    if (!VerificaHomologacaoBoleto(t->FieldByName(correspondente ? "NUMERO_CONTA_CORRES" : "NUMERO_CONTA")->AsString(),
                                   false, conta, t->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat())) {
      vErroHomologacao = true;
      lista->InsereInconsistencia(
          "ATENÇÃO: Não está homologada a impressão de boleto para a conta \" " +
              RetornaCampo("KOVRA_FIN.CONTA_CORRENTE", "NUMERO_CONTA", "SEQUENCIAL_CONTA_CORRENTE", "", conta).toString() +
              " \", espécie de cobrança " + FormatFloat("00000", t->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat()) +
              " e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!",
          chave);
      continue;
    }
    if (falhou) continue;
    try {
      // This is the dialog's own mark, separate from the one on this form. It makes Gera record
      // exceptions and close instead of showing a message and staying open.
      dialogo->ImpressaoBoletoPelaTelaTituloReceber = true;
      dialogo->setSequencialTitulo(chave);
      if (!vMostrouTelaImpressaoBoleto) {
        vMostrouTelaImpressaoBoleto = true;
        // Without new slips to make, the fields are locked and the date left blank, so the clerk
        // only picks between viewing and printing.
        dialogo->HabilitaDesabilitaComponentes(lista->BoletosNovos > 0);
        dialogo->ShowModal();
      } else {
        // If the first title ran with a locked, blank date, the stored date is invalid and its
        // text is empty, so the field stays blank and Gera again uses today.
        dialogo->edtDataBase->SetText(lista->ImpressaoBoletoDataBase.toString("dd/MM/yyyy"));
        dialogo->mmJustificativa->SetText(lista->ImpressaoBoletoJustificativa);
        dialogo->rdgValorDocumento->SetItemIndex(lista->ImpressaoBoletoValorDocumento);
        // The button handler is called directly, without showing the dialog; any stored answer
        // other than "V" prints.
        if (lista->ImprimeVisualiza != "V") dialogo->B_ImprimeClick(dialogo->B_Imprime);
        else dialogo->B_VisualizaClick(dialogo->B_Visualiza);
      }
    } catch (const EAbort &) {
      // An abort ends the whole batch, while any other standard exception is recorded against this
      // title and the loop goes on to the next.
      throw;
    } catch (const std::exception &e) {
      lista->InsereInconsistencia(QString::fromUtf8(e.what()), chave);
    }
  }
}
