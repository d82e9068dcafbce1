// The legal processes of an item's retention.
#include "U_Nota_Entrada_Detalhe_Item_Processos.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"

#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>

// Builds the whole dialog in code: toolbar buttons, the query with its update statements, the
// dataset events, the grid and the total label. No rows are read here; the three values kept from
// the arguments become query parameters in FormShow, and the first two are also stamped on each
// new row.
TF_Nota_Entrada_Detalhe_Item_Processos::TF_Nota_Entrada_Detalhe_Item_Processos(TComponent *AOwner,
                                                                               double pSequencialItemEntrada,
                                                                               const QString &pTipo,
                                                                               double pCodigoEmpresa)
    : TF_Single_Form5(AOwner), FSequencialItemEntrada(pSequencialItemEntrada), FTipo(pTipo),
      FCodigoEmpresa(pCodigoEmpresa) {
  SetName("F_Nota_Entrada_Detalhe_Item_Processos");
  SetCaption("Valores não retidos por Processos Administrativos/Judiciais");
  SetBounds(0, 0, 820, 360);
  SetPosition(poScreenCenter);
  btnAdiciona = CriaBotao(this, ToolBar1, "btnAdiciona", "Adiciona", "Adiciona um novo registro", FamiliaNova);
  btnExclui = CriaBotao(this, ToolBar1, "btnExclui", "Exclui   ", "Exclui o registro corrente", FamiliaNova);

  // The MAX subquery yields null when no branch row matches, and NVL then falls back to the
  // company itself. With company 12 recorded as a branch of 3 and COLIGADA 0 or null, the rows
  // shown are those whose process belongs to 3; with no such record, those of 12.
  qryItemProcesso = new TQuery(this);
  qryItemProcesso->SetName("qryItemProcesso");
  qryItemProcesso->SetDatabaseName("Data_Base");
  // the processes of the company's head company when it is a branch of it, else its own
  qryItemProcesso->SQL()->SetText(
      "SELECT IP.ID_ITEM_ENTRADA_PROCESSO, IP.SEQUENCIAL_ITEM_ENTRADA, IP.TIPO, IP.ID_REINF_PROCESSO_SUSPENSAO, IP.VALOR,\n"
      "  P.NUMERO_PROCESSO, TP.DESCRICAO TIPO_PROCESSO, S.CODIGO_SUSPENSAO, IND.DESCRICAO INDICATIVO_SUSPENSAO,\n"
      "  S.DATA_DECISAO\n"
      "FROM KOVRA_MAT.ITEM_ENTRADA_PROCESSO IP\n"
      "  JOIN KOVRA_FIS.REINF_PROCESSO_SUSPENSAO S ON S.ID_REINF_PROCESSO_SUSPENSAO = IP.ID_REINF_PROCESSO_SUSPENSAO\n"
      "  JOIN KOVRA_FIS.REINF_PROCESSO P ON P.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO\n"
      "  LEFT JOIN KOVRA_FIS.V_REINF_TIPO_PROCESSO TP ON TP.CODIGO = P.CODIGO_TIPO_PROCESSO\n"
      "  LEFT JOIN KOVRA_FIS.V_REINF_INDICATIVO_SUSPENSAO IND ON IND.CODIGO = S.CODIGO_INDICATIVO_SUSPENSAO\n"
      "WHERE IP.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA AND IP.TIPO = :TIPO\n"
      "  AND P.CODIGO_EMPRESA = NVL((SELECT MAX(F.CODIGO_EMPRESA) FROM KOVRA_FIS.FILIAL F\n"
      "                             WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA AND NVL(F.COLIGADA, 0) = 0),\n"
      "                            :CODIGO_EMPRESA)\n"
      "ORDER BY IP.ID_ITEM_ENTRADA_PROCESSO");
  updItemProcesso = new TUpdateSQL(this);
  updItemProcesso->SetName("updItemProcesso");
  updItemProcesso->InsertSQL()->SetText(
      "INSERT INTO KOVRA_MAT.ITEM_ENTRADA_PROCESSO (ID_ITEM_ENTRADA_PROCESSO, SEQUENCIAL_ITEM_ENTRADA, TIPO,\n"
      "  ID_REINF_PROCESSO_SUSPENSAO, VALOR)\n"
      "VALUES (:ID_ITEM_ENTRADA_PROCESSO, :SEQUENCIAL_ITEM_ENTRADA, :TIPO, :ID_REINF_PROCESSO_SUSPENSAO, :VALOR)");
  // Only the suspension and the value can change on a stored row; item and type stay as they were
  // inserted. The OLD_ parameter finds the row by the key it had when it was read.
  updItemProcesso->ModifySQL()->SetText(
      "UPDATE KOVRA_MAT.ITEM_ENTRADA_PROCESSO SET ID_REINF_PROCESSO_SUSPENSAO = :ID_REINF_PROCESSO_SUSPENSAO,\n"
      "  VALOR = :VALOR WHERE ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO");
  updItemProcesso->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_MAT.ITEM_ENTRADA_PROCESSO WHERE ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO");
  // The query joins several tables, so posts go to the cache and reach ITEM_ENTRADA_PROCESSO
  // alone, through the three statements of updItemProcesso.
  qryItemProcesso->SetCachedUpdates(true);
  qryItemProcesso->SetUpdateObject(updItemProcesso);
  qryItemProcesso->AfterOpen = [](TDataSet *d) { d->FieldByName("VALOR")->SetDisplayFormat("R$ ,0.00"); };
  qryItemProcesso->AfterInsert = [this](TDataSet *d) {
    // The key is drawn as soon as the row is opened, since InsertSQL takes it from the field. A
    // row cancelled afterwards leaves a gap in the sequence.
    d->FieldByName("ID_ITEM_ENTRADA_PROCESSO")->SetAsFloat(RetornaProximoSequencial("KOVRA_MAT.SQ_ITEM_ENTRADA_PROCESSO"));
    d->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->SetAsFloat(FSequencialItemEntrada);
    d->FieldByName("TIPO")->SetAsString(FTipo);
  };
  qryItemProcesso->BeforePost = [](TDataSet *d) {
    // A row that names a process needs a value above zero: an empty VALOR reads as 0 and is
    // refused, 0.01 passes. Abort raises a silent exception, so the row stays in edit and whatever
    // called Post stops there too.
    if (d->FieldByName("VALOR")->AsFloat() <= 0 && !d->FieldByName("NUMERO_PROCESSO")->AsString().isEmpty()) {
      MessageDlg("O valor retido não foi informado", mtError, {mbOK});
      Abort();
    }
  };
  // each row reaches the database as it is posted or deleted
  auto grava = [this](TDataSet *) {
    // ApplyUpdates sends the cached change and CommitUpdates then clears it from the cache;
    // without the second call the same change would still be pending at the next post. If the
    // first raises, the change stays cached and the total is not refreshed.
    qryItemProcesso->ApplyUpdates();
    qryItemProcesso->CommitUpdates();
    MostraTotal();
  };
  qryItemProcesso->AfterPost = grava;
  qryItemProcesso->AfterDelete = grava;
  dsItemProcesso = new TDataSource(this);
  dsItemProcesso->SetName("dsItemProcesso");
  dsItemProcesso->SetDataSet(qryItemProcesso);

  grdProcessos = CreateControl<TDBGrid>(this, this, "grdProcessos");
  grdProcessos->SetBounds(4, 64, 812, 250);
  grdProcessos->SetDataSource(dsItemProcesso);
  grdProcessos->BeginUpdate();
  // The process columns are read-only because PesquisaProcesso fills them; VALOR is the one column
  // typed by hand.
  grdProcessos->AddColumn("NUMERO_PROCESSO", "Processo", 150)->SetReadOnly(true);
  grdProcessos->AddColumn("TIPO_PROCESSO", "Tipo", 100)->SetReadOnly(true);
  grdProcessos->AddColumn("CODIGO_SUSPENSAO", "Código Indicativo", 110)->SetReadOnly(true);
  grdProcessos->AddColumn("INDICATIVO_SUSPENSAO", "Indicativo de Suspensão", 200)->SetReadOnly(true);
  grdProcessos->AddColumn("DATA_DECISAO", "Data Decisão", 90)->SetReadOnly(true);
  TColumn *valor = grdProcessos->AddColumn("VALOR", "Valor Retido", 110);
  valor->SetColor(clInfoBk);
  grdProcessos->EndUpdate();
  lblTotal = CriaRotulo(this, this, "lblTotal", "", 600, 320, 210);
  lblTotal->SetAlignment(taRightJustify);

  btnAdiciona->OnClick = [this](TComponent *) { btnAdicionaClick(); };
  btnExclui->OnClick = [this](TComponent *) { btnExcluiClick(); };
}

void TF_Nota_Entrada_Detalhe_Item_Processos::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  Template_Separator1->SetTag(0);
  btnAdiciona->SetTag(1);
  btnExclui->SetTag(2);
  B_Sair->SetTag(3);
  OrganizaToolBar(ToolBar1);
  // Closing first lets the new parameters take effect, so each showing reads the rows again.
  // Opening does not run the post and delete handler, hence the explicit MostraTotal at the end.
  qryItemProcesso->Close();
  qryItemProcesso->ParamByName("SEQUENCIAL_ITEM_ENTRADA")->SetAsFloat(FSequencialItemEntrada);
  qryItemProcesso->ParamByName("TIPO")->SetAsString(FTipo);
  qryItemProcesso->ParamByName("CODIGO_EMPRESA")->SetAsFloat(FCodigoEmpresa);
  qryItemProcesso->Open();
  MostraTotal();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::btnAdicionaClick() {
  // A pending row is posted before another is opened. If BeforePost refuses it, the exception
  // leaves this method and nothing is appended.
  if (qryItemProcesso->State() == dsEdit || qryItemProcesso->State() == dsInsert) qryItemProcesso->Post();
  qryItemProcesso->Append();
  // When no process is picked the new row is dropped; otherwise it stays in insert state, waiting
  // for its value, and is written only when posted.
  if (!PesquisaProcesso()) qryItemProcesso->Cancel();
}

bool TF_Nota_Entrada_Detalhe_Item_Processos::PesquisaProcesso() {
  const QVariant id = nota_entrada::Pesquisa5(
      "SELECT S.ID_REINF_PROCESSO_SUSPENSAO \"ID\", P.NUMERO_PROCESSO \"Numero Processo\",\n"
      "  IND.DESCRICAO \"Indicativo Suspensão\", DECODE(P.CODIGO_TIPO_PROCESSO, 1, 'Administrativo', 2, 'Judicial')\n"
      "  \"Tipo Processo\", P.INICIO_VALIDADE \"Inicio Validade\", P.FIM_VALIDADE \"Fim Validade\"\n"
      "FROM KOVRA_FIS.REINF_PROCESSO_SUSPENSAO S JOIN KOVRA_FIS.REINF_PROCESSO P ON P.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO\n"
      "  LEFT JOIN KOVRA_FIS.V_REINF_INDICATIVO_SUSPENSAO IND ON IND.CODIGO = S.CODIGO_INDICATIVO_SUSPENSAO\n"
      "ORDER BY P.NUMERO_PROCESSO",
      {}, 1);
  // A null result means nothing was chosen, and the current row is left untouched.
  if (id.isNull()) return false;
  auto s = nota_entrada::Consulta(
      "SELECT P.NUMERO_PROCESSO, TP.DESCRICAO TIPO_PROCESSO, S.CODIGO_SUSPENSAO, IND.DESCRICAO INDICATIVO_SUSPENSAO,\n"
      "  S.DATA_DECISAO\n"
      "FROM KOVRA_FIS.REINF_PROCESSO_SUSPENSAO S JOIN KOVRA_FIS.REINF_PROCESSO P ON P.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO\n"
      "  LEFT JOIN KOVRA_FIS.V_REINF_TIPO_PROCESSO TP ON TP.CODIGO = P.CODIGO_TIPO_PROCESSO\n"
      "  LEFT JOIN KOVRA_FIS.V_REINF_INDICATIVO_SUSPENSAO IND ON IND.CODIGO = S.CODIGO_INDICATIVO_SUSPENSAO\n"
      "WHERE S.ID_REINF_PROCESSO_SUSPENSAO = :ID",
      {{"ID", id.toDouble()}});
  if (s->IsEmpty()) return false;
  TDataSet *d = qryItemProcesso;
  // Coming from btnAdicionaClick the row is already in insert state; Edit serves a call made while
  // the dataset is only browsing.
  if (d->State() != dsEdit && d->State() != dsInsert) d->Edit();
  d->FieldByName("ID_REINF_PROCESSO_SUSPENSAO")->SetAsFloat(id.toDouble());
  // These columns come from the joined tables and are not in InsertSQL. They are copied so the
  // grid shows them without reopening the query, and because BeforePost looks at NUMERO_PROCESSO
  // to decide whether a value is required.
  for (const char *c : {"NUMERO_PROCESSO", "TIPO_PROCESSO", "CODIGO_SUSPENSAO", "INDICATIVO_SUSPENSAO", "DATA_DECISAO"})
    d->FieldByName(c)->SetValue(s->FieldByName(c)->Value());
  return true;
}

void TF_Nota_Entrada_Detalhe_Item_Processos::btnExcluiClick() {
  // A row still being inserted has never reached the table, so cancelling is enough. Any other
  // current row is deleted, and AfterDelete writes that to the database and refreshes the total.
  if (qryItemProcesso->State() == dsInsert) {
    qryItemProcesso->Cancel();
  } else if (!qryItemProcesso->IsEmpty()) {
    qryItemProcesso->Delete();
  }
  FocaControle(grdProcessos);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::B_SairClick(TComponent *Sender) {
  // Pending changes are posted before leaving. If the post is refused, the exception skips the
  // inherited close and the dialog stays open on the row.
  if ((qryItemProcesso->State() == dsEdit || qryItemProcesso->State() == dsInsert) && qryItemProcesso->Modified())
    qryItemProcesso->Post();
  TF_Single_Form5::B_SairClick(Sender);
}

// Walks the open dataset rather than querying the database: rows of 100 and 50.5 give 150.5. A
// closed or empty dataset gives 0. The walk moves the cursor, so the current row is bookmarked
// first and restored afterwards; the callers here run it after an open, a post or a delete, not in
// the middle of an edit.
double TF_Nota_Entrada_Detalhe_Item_Processos::valorTotalDosProcessos() {
  double total = 0;
  if (!qryItemProcesso->Active() || qryItemProcesso->IsEmpty()) return total;
  const TBookmark atual = qryItemProcesso->GetBookmark();
  const TControlsDisabled quieto(qryItemProcesso);
  for (qryItemProcesso->First(); !qryItemProcesso->Eof(); qryItemProcesso->Next())
    total += qryItemProcesso->FieldByName("VALOR")->AsFloat();
  if (qryItemProcesso->BookmarkValid(atual)) qryItemProcesso->GotoBookmark(atual);
  return total;
}

void TF_Nota_Entrada_Detalhe_Item_Processos::MostraTotal() {
  lblTotal->SetCaption("Total: " + FormatFloat("R$ ,0.00", valorTotalDosProcessos()));
}
