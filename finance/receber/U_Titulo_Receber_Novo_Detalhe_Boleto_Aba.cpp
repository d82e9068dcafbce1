// The editor's "Boleto" tab: the title's stored slips, viewing the newest and
// generating one for the title, or for every selected title of the list in
// its batch.
#include <DBGrids.h>
#include <Dialogs.h>
#include <SysUtils.h>

#include <memory>

#include "OwnTransaction.h"
#include "U_Datamodule_Library.h"
#include "U_EdocImpressaoBoleto.h"
#include "U_KOVRA.h"
#include "U_Notify.h"
#include "U_Titulo_Receber_Novo.h"
#include "U_Titulo_Receber_Novo_Detalhe.h"
#include "U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

namespace {

// The titles' and items' value columns as the grids show them.
void FormataValores(TDataSet *DataSet, std::initializer_list<const char *> Campos) {
  // A column the dataset lacks is skipped, so a field list may name columns that not every query
  // returns. The format changes only the displayed text: 1234.5 shows with a thousands separator
  // and two decimals while the field keeps its value.
  for (const char *c : Campos)
    if (TField *f = DataSet->FindField(c)) f->SetDisplayFormat(",0.00");
}

}  // namespace

// Builds the tab once in code: the queries first, then the button panel and the grid that reads
// them. Nothing is opened here; AbreBoletos and the button handlers set the title key and open
// each query when they need it.
void TF_Titulo_Receber_Novo_Detalhe::CriaAbaBoleto() {
  // The order matters beyond display. btnEnviaClick takes the row the cursor stands on right after
  // opening, so the newest slip has to come first, and the id settles slips created at the same
  // moment. DECODE gives "Manual" for every origin other than 'A', a null one included.
  qryTituloReceberBoleto = ConsultaNomeada(
      this, "qryTituloReceberBoleto",
      "SELECT ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM,\n"
      "       VALOR_BOLETO, JUSTIFICATIVA, DECODE(ORIGEM, 'A', 'Faturamento', 'Manual') DESCRICAO_ORIGEM\n"
      "  FROM KOVRA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
      " ORDER BY DATA_CRIACAO DESC, ID_TITULO_RECEBER_BOLETO DESC");
  // Returns rows only when the title has a value-changing instruction that updates the title and
  // also has a stored slip. The EXISTS is what lets a title whose value was changed before its
  // first slip still get one through BoletoPermitido.
  Q_InstrucaoValor = ConsultaNomeada(
      this, "Q_InstrucaoValor",
      "SELECT 1 FROM KOVRA_FIN.INSTRUCAO_TITULO IT JOIN KOVRA_FIN.INSTRUCAO_COBRANCA IC\n"
      "    ON IC.ID_INSTRUCAO_COBRANCA = IT.ID_INSTRUCAO_COBRANCA\n"
      " WHERE IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER AND IC.CAMPO_MODIFICACAO = 'V'\n"
      "   AND IC.TIPO_COMPLEMENTO = 'N' AND IC.ATUALIZA_TITULO = 1\n"
      "   AND EXISTS (SELECT 1 FROM KOVRA_FIN.TITULO_RECEBER_BOLETO B WHERE B.SEQUENCIAL_TITULO_RECEBER = "
      "IT.SEQUENCIAL_TITULO_RECEBER)");
  // Selecting the function from DUAL yields exactly one row, so AbreBoletoComplementar reads the
  // field without testing for an empty result.
  Q_RetiradaBanco = ConsultaNomeada(
      this, "Q_RetiradaBanco",
      "SELECT KOVRA_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO(:SEQUENCIAL_TITULO_RECEBER) POSSUI_RETIRADA_BANCO "
      "FROM DUAL");
  // A row here means the title is itself the destination of a conversion with origin 'B'.
  // AbreBoletoComplementar uses it to keep such a title from being converted again.
  Q_VerficaConversao = ConsultaNomeada(
      this, "Q_VerficaConversao",
      "SELECT 1 FROM KOVRA_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO_RECEBER "
      "AND ORIGEM = 'B'");
  DS_TituloReceberBoleto = new TDataSource(this);
  DS_TituloReceberBoleto->SetDataSet(qryTituloReceberBoleto);
  auto *painel = CreateControl<TPanel>(this, TabBoleto, "pnlBotoesBoleto");
  painel->SetAlign(alTop);
  painel->SetHeight(40);
  // The left edges passed to this helper follow from the fixed width of 110 plus a gap of 6: 8,
  // then 8 + 110 + 6 = 124, then 240, 356 and 472. A change of width means recalculating the
  // positions after it.
  const auto botao = [this, painel](const QString &nome, const QString &texto, int x) {
    auto *b = CreateControl<TSpeedButton>(this, painel, nome);
    b->SetCaption(texto);
    b->SetBounds(x, 7, 110, 26);
    return b;
  };
  btnVisualizarBoleto = botao("btnVisualizaBoleto", "Visualiza", 8);
  btnEnvia = botao("btnEnvia", "Envia", 124);
  btnNovoBoleto = botao("btnNovoBoleto", "Atualizar", 240);
  btnSubstituirBoleto = botao("btnSubstituirBoleto", "Substituir", 356);
  btnComplementar = botao("btnComplementar", "Complementar", 472);
  btnVisualizarBoleto->OnClick = [this](TComponent *s) { btnVisualizaBoletoClick(s); };
  btnEnvia->OnClick = [this](TComponent *s) { btnEnviaClick(s); };
  btnNovoBoleto->OnClick = [this](TComponent *s) { btnNovoBoletoClick(s); };
  btnSubstituirBoleto->OnClick = [this](TComponent *s) { btnSubstituirBoletoClick(s); };
  btnComplementar->OnClick = [this](TComponent *s) { btnComplementarClick(s); };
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

// Closing first makes the query run again with the current title key, so the callers judge "no
// slip yet" by what is stored now and not by an earlier result. The display format is set after
// Open, when the result's fields exist.
void TF_Titulo_Receber_Novo_Detalhe::AbreBoletos() {
  qryTituloReceberBoleto->Close();
  qryTituloReceberBoleto->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(MainTable->FieldByName("CHAVE")->AsFloat());
  qryTituloReceberBoleto->Open();
  FormataValores(qryTituloReceberBoleto, {"VALOR_BOLETO"});
}

// Refuses a title whose linked outgoing invoice is in any situation other than 'A'. A title
// without a linked invoice passes. The flag ImpressaoBoletoPelaTelaTituloReceber picks the way
// out: in a batch an exception carries the text so that GeraBoletosLote can record it, otherwise a
// message is shown and Abort ends the caller's action silently.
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
  if (q.IsEmpty() || q.FieldByName("SITUACAO")->AsString() == "A") return;
  const QString texto = "Só é possível visualizar o boleto se a Nota Fiscal " +
                        q.FieldByName("NUMERO_DOCUMENTO")->AsString() + " estiver Autorizada!";
  if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(texto);
  MessageDlg(texto + " Por favor, verifique!", mtError, {mbOK});
  Abort();
}

// With a supplier authorization code on the title, viewing and sending stay possible while the
// other buttons of the panel are turned off. It enables those two whatever was decided before, so
// AjustaBotoesBoleto must call it last. A code made only of blanks counts as absent.
void TF_Titulo_Receber_Novo_Detalhe::AjustaBotoesBoletoSupplier() {
  if (MainTable->FieldByName("CODIGO_AUTORIZACAO_FORNECEDOR")->AsString().trimmed().isEmpty()) return;
  HabilitaControles(btnNovoBoleto->Parent(), false);
  btnVisualizarBoleto->SetEnabled(true);
  btnEnvia->SetEnabled(true);
}

void TF_Titulo_Receber_Novo_Detalhe::AjustaBotoesBoleto() {
  TQuery *t = MainTable;
  const bool comEspecie = !t->FieldByName("ID_ESPECIE_COBRANCA")->IsNull();
  bool habilita;
  // The configuration is read only when the title has a collection kind and no outgoing invoice.
  // If it is METODO_A, the buttons are enabled without looking at collection type or origin.
  if (comEspecie && t->FieldByName("SEQUENCIAL_NOTA_SAIDA")->IsNull() &&
      RetornaConfiguracao("CALCULO_FATURAMENTO").toString() == "METODO_A")
    habilita = true;
  else
    habilita = !(t->FieldByName("TIPO_COBRANCA")->AsString() != "CO" && t->FieldByName("ORIGEM")->AsString() != "F");
  for (TSpeedButton *b : {btnVisualizarBoleto, btnEnvia, btnNovoBoleto, btnSubstituirBoleto, btnComplementar})
    b->SetEnabled(habilita);
  AjustaBotoesBoletoSupplier();
}

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick(TComponent *) {
  // Cleared before anything else because VerificaSituacaoNota and btnNovoBoletoClick both branch
  // on it. Left set, a refusal would be thrown instead of shown, and answering "yes" below would
  // start the batch instead of one slip.
  ImpressaoBoletoPelaTelaTituloReceber = false;
  if (!btnVisualizarBoleto->Enabled()) return;
  AbreBoletos();
  const double chave = MainTable->FieldByName("CHAVE")->AsFloat();
  if (qryTituloReceberBoleto->IsEmpty()) {
    if (MessageDlg("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?", mtWarning, {mbYes, mbNo}) == mrYes)
      btnNovoBoletoClick(btnNovoBoleto);
    return;
  }
  VerificaSituacaoNota(chave);
  std::unique_ptr<TF_eDocImpressaoBoleto> boletos(new TF_eDocImpressaoBoleto(this));
  boletos->ImpressaoBoletoPelaTelaTituloReceber = false;
  boletos->Empresa = MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat();
  boletos->ImprimeBoletoGerado(chave, true);
}

// Answers whether a slip may be generated or updated for the title; true means no refusal applied.
// With Lote set a refusal leaves as an exception with the same text, so false is returned only in
// the interactive case, after the message was shown.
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
  // The order of the pairs decides which text appears, since the first refusal ends the loop. A
  // title with both receipts and a changed value is told to use "Complementar" only, which fits
  // AbreBoletoComplementar, where "Substituir" is refused once receipts exist.
  for (const auto &[recusa, texto] : {std::pair{!Q_Baixa->IsEmpty(), recebido}, {!Q_InstrucaoValor->IsEmpty(), alterado}})
    if (recusa) {
      if (Lote) throw Exception(texto);
      MessageDlg(texto, mtInformation, {mbOK});
      return false;
    }
  return true;
}

void TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick(TComponent *) {
  // The view and send handlers call this method directly, without a click, so the button's state
  // has to be tested here as well.
  if (!btnNovoBoleto->Enabled()) return;
  // Pending changes are stored before any slip is made, because the checks and queries that follow
  // read the title from the database. The dataset then goes back into edit mode so that the user
  // can carry on editing.
  if (Editando()) {
    B_GravaClick(B_Grava);
    MainTable->Edit();
  }
  if (ImpressaoBoletoPelaTelaTituloReceber) {
    GeraBoletosLote();
    return;
  }
  TQuery *t = MainTable;
  const double chave = t->FieldByName("CHAVE")->AsFloat();
  AbreBoletos();
  // A collection kind linked to an agreement through ID_CONVENIO_PLUGBOLETO may have its first
  // slip made here, but not an update of an existing one. The refusal therefore needs both
  // conditions, and the slip query must have been reopened just before.
  const QVariant convenio = RetornaCampo("KOVRA_FIN.ESPECIE_COBRANCA", "ID_CONVENIO_PLUGBOLETO", "ID_ESPECIE_COBRANCA",
                                         "", t->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat());
  if (!convenio.isNull() && !qryTituloReceberBoleto->IsEmpty()) {
    MessageDlg("Atenção! Não é permitido atualizar boletos para Espécie de Cobrança que utiliza PlugBoleto! Utilize as "
               "opções substituir ou complementar",
               mtWarning, {mbOK});
    Abort();
  }
  VerificaSituacaoNota(chave);
  if (!BoletoPermitido(chave, false)) return;
  // A correspondent account, when there is one, replaces the title's own for the approval check.
  // Number and key must come from the same account: with SEQ_CONTA_CORRESPONDENTE 15 the check
  // gets NUMERO_CONTA_CORRES and 15, with 0 it gets NUMERO_CONTA and SEQUENCIAL_CONTA_CORRENTE.
  const bool correspondente = t->FieldByName("SEQ_CONTA_CORRESPONDENTE")->AsFloat() > 0;
  if (!VerificaHomologacaoBoleto(t->FieldByName(correspondente ? "NUMERO_CONTA_CORRES" : "NUMERO_CONTA")->AsString(),
                                 true,
                                 t->FieldByName(correspondente ? "SEQ_CONTA_CORRESPONDENTE" : "SEQUENCIAL_CONTA_CORRENTE")
                                     ->AsFloat(),
                                 t->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat()))
    return;
  // The dialog is owned by the local pointer, and the global is only a second reference to it for
  // the time it is open. The global is therefore set to null after ShowModal, before the dialog is
  // destroyed at the end of this method.
  std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto> dialogo(F_Titulo_Receber_Novo_Detalhe_Boleto =
                                                                     new TF_Titulo_Receber_Novo_Detalhe_Boleto(this));
  dialogo->setSequencialTitulo(chave);
  Q_ParametrosVenda->Close();
  Q_ParametrosVenda->ParamByName("CODIGO_EMPRESA")->SetAsFloat(t->FieldByName("CODIGO_EMPRESA")->AsFloat());
  Q_ParametrosVenda->Open();
  // The choice of document value is offered only if the company has a parameter row with
  // DESCONTO_ABATIMENTO_BOLETO equal to 1. A company without parameters gets it disabled.
  dialogo->habilitaOpcaoValorDocumento(!Q_ParametrosVenda->IsEmpty() &&
                                       Q_ParametrosVenda->FieldByName("DESCONTO_ABATIMENTO_BOLETO")->AsInteger() == 1);
  dialogo->ShowModal();
  F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
  if (dialogo->getNovoBoletoGerado()) AbreBoletos();
}

// Walks the list's own query, not MainTable, and moves its cursor to the end. One dialog object
// serves the whole run: it is shown for the first title that needs it and driven through its
// controls for the following ones. Refusals recorded with InsereInconsistencia let the loop go on
// to the next title.
void TF_Titulo_Receber_Novo_Detalhe::GeraBoletosLote() {
  TF_Titulo_Receber_Novo *lista = Lista;
  TQuery *t = lista->Q_Titulo_Receber;
  std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto> dialogo(F_Titulo_Receber_Novo_Detalhe_Boleto =
                                                                     new TF_Titulo_Receber_Novo_Detalhe_Boleto(this));
  // Clears the global on every way out of the method, exceptions included. Being declared after
  // dialogo it is destroyed first, so the global is already null when the dialog is deleted.
  struct TFim {
    ~TFim() { F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr; }
  } fim;
  for (t->First(); !t->Eof(); t->Next()) {
    // Unselected titles and titles that already have a slip are passed over without recording
    // anything; their earlier inconsistencies stay as they are.
    if (t->FieldByName("check")->AsInteger() != 1 || t->FieldByName("QTDE_BOLETOS")->AsInteger() != 0) continue;
    const double chave = t->FieldByName("CHAVE")->AsFloat();
    // The title's earlier inconsistencies are removed before the checks, so what remains
    // afterwards comes from this run. It has to stand ahead of the first InsereInconsistencia for
    // the title.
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
    // An invoice refusal is recorded but does not skip the title at once. The account and approval
    // checks still run, so one pass can report several problems for a title, and the flag stops it
    // just before the slip would be made.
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
    if (t->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat() <= 0) {
      vErroHomologacao = false;
      lista->InsereInconsistencia("Não foi informado a Conta Corrente no Título a Receber!", chave);
      continue;
    }
    const bool correspondente = t->FieldByName("SEQ_CONTA_CORRESPONDENTE")->AsFloat() > 0;
    const double conta = t->FieldByName(correspondente ? "SEQ_CONTA_CORRESPONDENTE" : "SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
    if (!VerificaHomologacaoBoleto(t->FieldByName(correspondente ? "NUMERO_CONTA_CORRES" : "NUMERO_CONTA")->AsString(),
                                   false, conta, t->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat())) {
      vErroHomologacao = true;
      // The account number is looked up by the key that was actually checked, so the text names
      // the correspondent account when that one was used. The collection kind is padded to five
      // digits: 42 appears as 00042.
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
      dialogo->ImpressaoBoletoPelaTelaTituloReceber = true;
      dialogo->setSequencialTitulo(chave);
      // The flag is set before ShowModal, so an error while the first title is handled does not
      // bring the dialog up again for the second. From then on the base date, justification and
      // value option come from the list form and are copied into the hidden dialog.
      if (!vMostrouTelaImpressaoBoleto) {
        vMostrouTelaImpressaoBoleto = true;
        dialogo->HabilitaDesabilitaComponentes(lista->BoletosNovos > 0);
        dialogo->ShowModal();
      } else {
        // The control takes text, so the date is written day first with leading zeros: 5 March
        // 2024 becomes 05/03/2024. These three assignments must precede the click below, since the
        // dialog works from its controls.
        dialogo->edtDataBase->SetText(lista->ImpressaoBoletoDataBase.toString("dd/MM/yyyy"));
        dialogo->mmJustificativa->SetText(lista->ImpressaoBoletoJustificativa);
        dialogo->rdgValorDocumento->SetItemIndex(lista->ImpressaoBoletoValorDocumento);
        // Only "V" views; any other value of ImprimeVisualiza prints. The handlers are called
        // directly, as the dialog is not on screen for these titles.
        if (lista->ImprimeVisualiza != "V") dialogo->B_ImprimeClick(dialogo->B_Imprime);
        else dialogo->B_VisualizaClick(dialogo->B_Visualiza);
      }
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &e) {
      lista->InsereInconsistencia(QString::fromUtf8(e.what()), chave);
    }
  }
}

void TF_Titulo_Receber_Novo_Detalhe::btnEnviaClick(TComponent *) {
  if (!btnEnvia->Enabled()) return;
  AbreBoletos();
  if (qryTituloReceberBoleto->IsEmpty()) {
    if (MessageDlg("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?", mtWarning, {mbYes, mbNo}) == mrYes)
      btnNovoBoletoClick(btnNovoBoleto);
    return;
  }
  if (MessageDlg("Deseja Gerar Notificação para o Título Selecionado?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  TQuery *t = MainTable;
  // The slip's contents are fetched separately, for one id, because the tab's list query does not
  // select BOLETO_IMPRESSO. The id is that of the newest slip, on which AbreBoletos left the
  // cursor.
  auto boleto = NovaConsulta(
      "SELECT BOLETO_IMPRESSO, NOME_ARQUIVO FROM KOVRA_FIN.TITULO_RECEBER_BOLETO WHERE ID_TITULO_RECEBER_BOLETO = :ID");
  boleto->ParamByName("ID")->SetAsFloat(qryTituloReceberBoleto->FieldByName("ID_TITULO_RECEBER_BOLETO")->AsFloat());
  boleto->Open();
  // Only the last part of the stored name is kept, so the copy goes straight into the temporary
  // directory: "boletos/123.pdf" gives "123.pdf". An empty name is refused below, as the path
  // would then be the directory itself.
  const QString nome = QFileInfo(boleto->FieldByName("NOME_ARQUIVO")->AsString().trimmed()).fileName();
  const QString caminho = RetornaDiretorioTemporario() + nome;
  {
    // The inner block closes the file, and so flushes it, before its size is read and it is
    // attached further down.
    QFile f(caminho);
    if (nome.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(boleto->FieldByName("BOLETO_IMPRESSO")->AsBytes()) < 0) {
      MessageDlg("Não foi possível gravar o boleto \"" + caminho + "\" para anexá-lo.", mtError, {mbOK});
      return;
    }
  }
  std::unique_ptr<TF_Notify> notificacao(new TF_Notify(this));
  auto entidade = std::make_shared<TEntidade>();
  entidade->idEntidade = t->FieldByName("ID_ENTIDADE")->Value();
  // These fields bear the same name as their tags, so one list serves both. The tags after the
  // loop are written out because their names differ from the fields, or because the value is the
  // attachment's name.
  for (const char *campo : {"EMPRESA_CNPJ", "EMPRESA_RAZAO_SOCIAL", "EMPRESA_ENDERECO", "EMPRESA_CEP", "EMPRESA_UF",
                            "EMPRESA_CIDADE", "CLIENTE_CNPJ"})
    entidade->adicionarTag("<" + QString(campo) + ">", t->FieldByName(campo)->AsString());
  entidade->adicionarTag("<LISTA_ANEXO>", nome);
  entidade->adicionarTag("<CLIENTE_RAZAO_SOCIAL>", t->FieldByName("RAZAO_SOCIAL_CLIENTE")->AsString());
  entidade->adicionarTag("<RAZAO_SOCIAL_REPRESENTANTE>", t->FieldByName("RAZAO_SOCIAL_REPRESENTANTE")->AsString());
  entidade->adicionarTag("<TITULO_NUMERO_NOTA>", t->FieldByName("NOTA_SAIDA")->AsString());
  entidade->adicionarTag("<TITULO_DATA_VENCIMENTO>", t->FieldByName("DATA_VENCIMENTO")->AsString());
  // Tags without a value in this single-title notification are still registered, with empty text,
  // so the entity carries them too.
  for (const char *vazia : {"CLIENTE_LISTA_ATRASADOS", "CLIENTE_TOTAL_ATRASADOS", "CLIENTE_LISTA_VENCER",
                            "CLIENTE_TOTAL_VENCER", "CLIENTE_LISTA_ABERTOS", "CLIENTE_TOTAL_ABERTOS",
                            "CLIENTE_LIMITE_CREDITO", "CLIENTE_SALDO_LIMITE_CREDITO", "DATA_REMESSA", "CONTA_REMESSA",
                            "AGENCIA_REMESSA", "CLIENTE_TITULOS_VENCIMENTO_DIA"})
    entidade->adicionarTag("<" + QString(vazia) + ">", QString());
  TListaEntidades entidades;
  entidades.Add(entidade->idEntidade.toString(), entidade);
  const double empresa = t->FieldByName("CODIGO_EMPRESA")->AsFloat();
  notificacao->gerenciarNotificacoes(1, "KOVRA_VEN.ENTIDADE", entidades, empresa, true);
  TAnexo anexo;
  anexo.caminhoArquivo = caminho;
  anexo.nomeArquivo = nome;
  anexo.tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(caminho);
  notificacao->adicionarAnexo(anexo, 0);
  Q_Parametro->Close();
  Q_Parametro->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  Q_Parametro->Open();
  // Subject and message are filled from the company's template only if its parameter row asks for
  // it. Otherwise the notification opens without text from here, and the user can still write it
  // in the dialog.
  if (!Q_Parametro->IsEmpty() && Q_Parametro->FieldByName("ENVIAR_EMAIL_BOLETO")->AsInteger() == 1) {
    const QVariant texto = Q_Parametro->FieldByName("ID_AUTO_TEXTO")->Value();
    notificacao->edtAssunto->SetText(
        RetornaCampo("KOVRA.AUTO_TEXTO", "ASSUNTO", "ID_AUTO_TEXTO", "id_processo_notificacao = 1", texto).toString());
    notificacao->memoMensagem->Lines()->Add(
        RetornaCampo("KOVRA.AUTO_TEXTO", "MENSAGEM", "ID_AUTO_TEXTO", "id_processo_notificacao = 1", texto).toString());
  }
  notificacao->ShowModal();
}

// What "Substituir" and "Complementar" share once their own refusals passed: the slip
// tab's refusals, the dialog, and the source title read again.
void TF_Titulo_Receber_Novo_Detalhe::AbreBoletoComplementar(const QString &Origem) {
  // Any origin other than "S" is treated as complementary; the two callers pass "S" and "C". The
  // value also goes to the dialog as v_origem_processo, so it steers both the checks and the
  // conversion.
  const bool substituto = Origem == "S";
  const QString acao = substituto ? "Substituto" : "Complementar";
  AbreBoletos();
  if (qryTituloReceberBoleto->IsEmpty()) {
    MessageDlg("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!", mtInformation,
               {mbOK});
    return;
  }
  TQuery *t = MainTable;
  const double chave = t->FieldByName("CHAVE")->AsFloat();
  VerificaSituacaoNota(chave);
  Q_VerficaConversao->Close();
  Q_VerficaConversao->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(chave);
  Q_VerficaConversao->Open();
  if (!Q_VerficaConversao->IsEmpty()) {
    MessageDlg("Não é permitido gerar um Boleto " + acao +
                   " de um Título que foi originado de um Boleto Substituto ou Complementar! ",
               mtError, {mbOK});
    Abort();
  }
  Q_Baixa->Close();
  Q_Baixa->ParamByName("sequencial")->SetAsFloat(chave);
  Q_Baixa->Open();
  // Receipt history separates the two operations: a title with receipts can only be complemented,
  // one without can only be substituted. For a given title at most one of the two buttons gets
  // past this point.
  if (substituto && !Q_Baixa->IsEmpty()) {
    MessageDlg("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção "
               "Complementar!",
               mtInformation, {mbOK});
    return;
  }
  if (!substituto && Q_Baixa->IsEmpty()) {
    MessageDlg("Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a "
               "opção Substituir!",
               mtInformation, {mbOK});
    return;
  }
  Q_RetiradaBanco->Close();
  Q_RetiradaBanco->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(chave);
  Q_RetiradaBanco->Open();
  const int retirada = Q_RetiradaBanco->FieldByName("POSSUI_RETIRADA_BANCO")->AsInteger();
  const double atualizado = t->FieldByName("VALOR_ATUALIZADO")->AsFloat();
  // Both operations need the withdrawal from the bank (1) and an updated value above zero. For a
  // substitute, withdrawal 0 leads to the text about the missing instruction, whereas withdrawal 1
  // with value 0 leads to the one saying the title is already settled. The parameters are read
  // only to name the instruction code in the message.
  if (retirada != 1 || atualizado <= 0) {
    Q_ParametrosVenda->Close();
    Q_ParametrosVenda->ParamByName("CODIGO_EMPRESA")->SetAsFloat(t->FieldByName("CODIGO_EMPRESA")->AsFloat());
    Q_ParametrosVenda->Open();
    const QString instrucao = Q_ParametrosVenda->FieldByName("CODIGO_INSTRUCAO_CANCELAMENTO")->AsString();
    if (substituto && retirada != 0)
      MessageDlg("Operação não permitida porque o título já foi baixado. Por favor verifique!", mtInformation, {mbOK});
    else if (substituto)
      MessageDlg("Operação não permitida! O título não possui a instrução (" + instrucao +
                     ") de retirada do banco. Por favor verifique!",
                 mtInformation, {mbOK});
    else
      MessageDlg("Operação não permitida! O título não possui a instrução (" + instrucao +
                     ") de retirada do banco, ou já está baixado. Por favor verifique!",
                 mtInformation, {mbOK});
    return;
  }
  // the source as the conversion left it, also when the dialog failed
  const auto reabre = [this, chave] {
    // The open value is calculated by the database function, which RetornaCampo receives in place
    // of a column name. Assigning it needs the dataset in edit or insert mode, hence the test, and
    // FormShow then refreshes the editor.
    TQuery *t = MainTable;
    if (t->State() != dsEdit && t->State() != dsInsert) t->Edit();
    t->FieldByName("VALOR_ABERTO")
        ->SetAsFloat(RetornaCampo("KOVRA_FIN.TITULO_RECEBER",
                                  "KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(SEQUENCIAL_TITULO_RECEBER)",
                                  "SEQUENCIAL_TITULO_RECEBER", "", chave)
                         .toDouble());
    FormShow(this);
  };
  std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar> dialogo(
      new TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(this));
  if (substituto) dialogo->SetCaption("Título a Receber Detalhe - Boleto Substituto");
  dialogo->v_origem_processo = Origem;
  try {
    dialogo->ShowModal();
  } catch (...) {
    reabre();
    throw;
  }
  reabre();
}

void TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoletoClick(TComponent *) {
  if (btnSubstituirBoleto->Enabled()) AbreBoletoComplementar("S");
}

void TF_Titulo_Receber_Novo_Detalhe::btnComplementarClick(TComponent *) {
  if (btnComplementar->Enabled()) AbreBoletoComplementar("C");
}

// ---- "Serasa/PEFIN" -------------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::CriaAbaSerasa() {
  // The subquery finds the items that include this title, and the outer query lists all titles of
  // those items. If an item covers titles 100 and 101, opening title 100 shows both as origins of
  // the slip.
  Q_OrigemSerasa = ConsultaNomeada(
      this, "Q_OrigemSerasa",
      "SELECT T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER, I.DESCRICAO DESCRICAO_INDICE, ET.DESCRICAO ESPECIE,\n"
      "       T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR\n"
      "  FROM KOVRA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D\n"
      "  JOIN KOVRA_FIN.SERASA_PEFIN_ITEM SI ON SI.ID_SERASA_PEFIN_ITEM = D.ID_SERASA_PEFIN_ITEM\n"
      "  JOIN KOVRA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER\n"
      "  LEFT JOIN KOVRA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
      "  LEFT JOIN KOVRA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
      " WHERE SI.INDICADOR_TIPO_COMUNICADO = 'B' AND D.ID_SERASA_PEFIN_ITEM IN\n"
      "       (SELECT X.ID_SERASA_PEFIN_ITEM FROM KOVRA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO X\n"
      "         WHERE X.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER)\n"
      " ORDER BY T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER");
  // The remittance is joined with LEFT JOIN, so an item without one still appears, with null
  // closing fields. The view button treats such an item as not closed.
  Q_BoletoSerasa = ConsultaNomeada(
      this, "Q_BoletoSerasa",
      "SELECT SI.CODIGO_EMPRESA, SI.DATA_EMISSAO, SI.DATA_VENCIMENTO, SI.VALOR_BOLETO, SI.ID_ESPECIE_COBRANCA,\n"
      "       SI.ID_SERASA_PEFIN_ITEM, SI.SEQUENCIAL_TITULO_GERADO, SI.NUMERO_TITULO, SI.NUMERO_TITULO_BANCO,\n"
      "       SI.DATA_BASE, S.DATA_FECHAMENTO, S.USUARIO_FECHAMENTO, S.NUMERO_REMESSA\n"
      "  FROM KOVRA_FIN.SERASA_PEFIN_ITEM SI\n"
      "  LEFT JOIN KOVRA_FIN.SERASA_PEFIN S ON S.ID_SERASA_PEFIN = SI.ID_SERASA_PEFIN\n"
      " WHERE SI.INDICADOR_TIPO_COMUNICADO = 'B' AND SI.ID_SERASA_PEFIN_ITEM IN\n"
      "       (SELECT X.ID_SERASA_PEFIN_ITEM FROM KOVRA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO X\n"
      "         WHERE X.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER)\n"
      " ORDER BY SI.ID_SERASA_PEFIN_ITEM");
  DS_OrigemSerasa = new TDataSource(this);
  DS_OrigemSerasa->SetDataSet(Q_OrigemSerasa);
  DS_BoletoSerasa = new TDataSource(this);
  DS_BoletoSerasa->SetDataSet(Q_BoletoSerasa);
  auto *painel = CreateControl<TPanel>(this, TabSerasa, "pnlBotoesSerasa");
  painel->SetAlign(alTop);
  painel->SetHeight(40);
  btnVisualizaBoletoSerasa = CreateControl<TSpeedButton>(this, painel, "btnVisualizaBoletoSerasa");
  btnVisualizaBoletoSerasa->SetCaption("Visualiza");
  btnVisualizaBoletoSerasa->SetBounds(8, 7, 110, 26);
  btnVisualizaBoletoSerasa->SetEnabled(false);
  btnVisualizaBoletoSerasa->OnClick = [this](TComponent *s) { btnVisualizaBoletoSerasaClick(s); };
  const auto grade = [this](const QString &nome, const QString &grupo, TDataSource *ds, TAlign alinhamento,
                            std::initializer_list<std::tuple<const char *, const char *, int>> colunas) {
    auto *caixa = CreateControl<TGroupBox>(this, TabSerasa, "gb" + nome);
    caixa->SetCaption(grupo);
    caixa->SetAlign(alinhamento);
    // The height counts for the group docked at the top; the one docked with alClient takes
    // whatever space is left below it.
    caixa->SetHeight(170);
    auto *g = CreateControl<TDBGrid>(this, caixa, nome);
    g->SetAlign(alClient);
    g->SetDataSource(ds);
    g->SetReadOnly(true);
    g->BeginUpdate();
    for (const auto &[campo, titulo, largura] : colunas) g->AddColumn(campo, QString::fromUtf8(titulo), largura);
    g->EndUpdate();
  };
  grade("grdOrigemSerasa", "Origem", DS_OrigemSerasa, alTop,
        {{"CODIGO_EMPRESA", "Empresa", 60}, {"SEQUENCIAL_TITULO_RECEBER", "Chave", 70},
         {"DESCRICAO_INDICE", "Índice", 80}, {"ESPECIE", "Espécie", 110}, {"NUMERO_TITULO", "Número Título", 110},
         {"DATA_VENCIMENTO", "Vencimento", 90}, {"VALOR", "Valor", 100}});
  grade("grdBoletoSerasa", "Boleto Destino", DS_BoletoSerasa, alClient,
        {{"CODIGO_EMPRESA", "Empresa", 60}, {"NUMERO_TITULO", "Número Título", 110},
         {"NUMERO_TITULO_BANCO", "Número Título Banco", 130}, {"DATA_EMISSAO", "Emissão", 90},
         {"DATA_VENCIMENTO", "Vencimento", 90}, {"VALOR_BOLETO", "Valor", 100}});
}

// Both queries take the same parameter, so the origins and the slips shown belong to the same
// title. It also runs after a temporary title is removed, which refreshes the grids and the state
// of the view button.
void TF_Titulo_Receber_Novo_Detalhe::AbreSerasa() {
  const double chave = MainTable->FieldByName("CHAVE")->AsFloat();
  for (TQuery *q : {Q_OrigemSerasa, Q_BoletoSerasa}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(chave);
    q->Open();
  }
  FormataValores(Q_OrigemSerasa, {"VALOR"});
  FormataValores(Q_BoletoSerasa, {"VALOR_BOLETO"});
  btnVisualizaBoletoSerasa->SetEnabled(!Q_BoletoSerasa->IsEmpty());
}

// The item's slip is made on a temporary title drawn for it and stored on the item; the
// temporary title goes again whatever happens. Each step commits on its own (the slip is
// shown after its number and storage are committed, so no lock waits on the viewer); a
// transaction the caller holds is neither committed nor rolled back here.
void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoSerasaClick(TComponent *) {
  if (!btnVisualizaBoletoSerasa->Enabled() || Q_BoletoSerasa->IsEmpty()) return;
  // Either a closing date or a closing user is enough to count the remittance as closed; the
  // refusal needs both to be missing.
  if (Q_BoletoSerasa->FieldByName("DATA_FECHAMENTO")->IsNull() &&
      Q_BoletoSerasa->FieldByName("USUARIO_FECHAMENTO")->AsString().trimmed().isEmpty()) {
    MessageDlg("Atenção! Não é possivel visualizar o boleto pois a remessa " +
                   Q_BoletoSerasa->FieldByName("NUMERO_REMESSA")->AsString() +
                   " ainda não foi fechada. Por favor, verifique!",
               mtError, {mbOK});
    Abort();
  }
  // Item and base date are copied now because removeTemporario ends in AbreSerasa, which closes
  // and reopens the query they come from.
  const double item = Q_BoletoSerasa->FieldByName("ID_SERASA_PEFIN_ITEM")->AsFloat();
  const QDate base = Q_BoletoSerasa->FieldByName("DATA_BASE")->AsDateTime().date();
  TDatabase *db = DataModule_Library->Database1;
  // Commit is reached only if the step returned normally; an exception in the step leaves before
  // it.
  const auto emTransacao = [db](const std::function<void()> &passo) {
    TOwnTransaction transacao(db);
    passo();
    transacao.Commit();
  };
  double temporario = 0;
  emTransacao([&] {
    auto gera = NovaConsulta(
        "begin kovra_fin.pkg_serasa_pefin_item.gera_boleto_pefin(p_id_serasa_pefin_item => :p_id_serasa_pefin_item); "
        "end;");
    gera->ParamByName("p_id_serasa_pefin_item")->SetAsFloat(item);
    gera->ExecSQL();
    // The procedure call returns nothing, so the key of the title it drew is read back from the
    // item, inside the same transaction.
    temporario = RetornaCampo("KOVRA_FIN.SERASA_PEFIN_ITEM", "SEQUENCIAL_TITULO_GERADO", "ID_SERASA_PEFIN_ITEM", "", item)
                     .toDouble();
  });
  // Deleting the title, clearing the item's reference to it and emptying key list 10 form one
  // step, so they are committed together. The tab is read again only afterwards, and so shows the
  // item without its temporary title.
  const auto removeTemporario = [&] {
    emTransacao([&] {
      auto exclui = NovaConsulta("DELETE FROM KOVRA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T");
      exclui->ParamByName("T")->SetAsFloat(temporario);
      exclui->ExecSQL();
      auto limpa = NovaConsulta(
          "UPDATE KOVRA_FIN.SERASA_PEFIN_ITEM SET SEQUENCIAL_TITULO_GERADO = NULL WHERE ID_SERASA_PEFIN_ITEM = :I");
      limpa->ParamByName("I")->SetAsFloat(item);
      limpa->ExecSQL();
      LimpaClausulaIn(10);
    });
    AbreSerasa();
  };
  try {
    // The list is emptied first so that it holds the temporary title alone; keys left from earlier
    // use would otherwise be in it as well when the slip is made.
    LimpaClausulaIn(10);
    InsereClausulaIn(10, temporario);
    std::unique_ptr<TF_eDocImpressaoBoleto> boletos(new TF_eDocImpressaoBoleto(this));
    boletos->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
    boletos->ID_SERASA_PEFIN_ITEM = item;
    boletos->Imprimir = 0;
    boletos->Empresa = MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat();
    // An item without a valid base date uses the current date. The empty QTime makes the date-time
    // start at midnight.
    boletos->GerarBoleto("M", "N", 0, QDateTime(base.isValid() ? base : CurrentDate(), QTime()), QString(),
                         true, true, false);
  } catch (...) {
    // Cleanup runs before the error is passed on, and the same call follows the block for the
    // normal case. The number of the temporary title must be known by then, which is why it is
    // drawn before the try.
    removeTemporario();
    throw;
  }
  removeTemporario();
}
