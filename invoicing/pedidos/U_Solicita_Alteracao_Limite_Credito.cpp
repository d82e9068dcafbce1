/*
 * Lists credit limit requests for a client and a period, and passes new, changed or deleted ones
 * to a detail form that works on the same MainTable. The filter boxes feed Reabre, which sets the
 * query parameters and reopens the list; creating or showing the form, searching and filing a
 * request all lead there. MainTableAfterInsert fills the defaults of a new record, whichever form
 * appends it. Showing the form also checks the user's permission and closes it when that is
 * refused.
 */
#include "U_Solicita_Alteracao_Limite_Credito.h"

#include "C_PesquisaGlobal5.h"
#include "Biblioteca.h"
#include "ModuleExport.h"
#include "U_KOVRA.h"
#include "U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include <DBGrids.h>
#include <Dialogs.h>
#include <SysUtils.h>

TF_Solicita_Alteracao_Limite_Credito *F_Solicita_Alteracao_Limite_Credito = nullptr;

// ORDER BY 2 sorts by the second column, RAZAO_SOCIAL, so a column put in front of it would change
// the order. The detail form's client lookup uses this text too.
QString SQLClientesSolicitacao() {
  return "SELECT /*PRG# 9086*/ C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ\""
         " FROM KOVRA_FIN.CLIENTE C ORDER BY 2";
}

TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito(TComponent *AOwner)
    : TF_EntryGrid5(AOwner) {
  SetName("F_Solicita_Alteracao_Limite_Credito");
  SetCaption("Solicitação de Limite de Crédito");
  SetBounds(0, 0, 1300, 560);
  // The inherited filter controls are hidden because pnlFiltro, built below, takes their place.
  B_Filtro->SetVisible(false);
  Filtro1->SetVisible(false);
  // A CODIGO_CLIENTE parameter of 0 makes DECODE compare the column with itself, which matches all
  // clients; 57 matches client 57 alone. INFO_SITUACAO and ORIGEM_SOLICITACAO are computed and the
  // C columns come from the join, so the insert and update statements must leave them out.
  MainTable->SQL()->SetText(
      "SELECT L.ID_LIMITE_SOLICITACAO, L.CODIGO_CLIENTE, L.DATA, L.USUARIO, L.VALOR_SOLICITADO, L.MOTIVO, L.SITUACAO,"
      " DECODE(L.SITUACAO, 'P', 'Pendente', 'E', 'Em Avaliação', 'A', 'Aprovada', 'C', 'Recusada') INFO_SITUACAO,"
      " L.DATA_SITUACAO, L.ORIGEM, DECODE(L.ORIGEM, 'MA', 'Manual', 'TE', 'Telemarketing', 'EN', 'Entidade Novo',"
      " 'ES', 'Entidade Solicitação', 'PD', 'Pedido Desktop', 'PW', 'Pedido Web', 'FC', 'Perfil Cliente')"
      " ORIGEM_SOLICITACAO, L.VALOR_ANTERIOR, L.VALOR_RECOMENDADO, L.VALOR_APROVADO, L.SITUACAO_APROVADA,"
      " L.SEQUENCIAL_SITUACAO_CLIENTE, L.OBSERVACAO, L.DATA_APROVACAO, L.USUARIO_APROVACAO,"
      " C.TIPO_PESSOA, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA\n"
      "  FROM KOVRA_FIN.LIMITE_SOLICITACAO L JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = L.CODIGO_CLIENTE\n"
      " WHERE C.CODIGO_CLIENTE = DECODE(:CODIGO_CLIENTE, 0, C.CODIGO_CLIENTE, :CODIGO_CLIENTE)\n"
      "   AND L.DATA BETWEEN :DATA_INICIO AND :DATA_FINAL + 1\n"
      " ORDER BY L.DATA");
  // A field filled in MainTableAfterInsert is stored only if it is listed here too. In the update
  // that follows, NVL reads a null SITUACAO as 'P', because null <> 'A' is not true in SQL and the
  // row would never be updated.
  UPD_MainTable->InsertSQL()->SetText(
      "INSERT INTO KOVRA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, MOTIVO,"
      " VALOR_SOLICITADO, SITUACAO, ORIGEM) VALUES (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, :DATA, :USUARIO, :MOTIVO,"
      " :VALOR_SOLICITADO, :SITUACAO, :ORIGEM)");
  // an approved request is the credit department's: its value and reason stay as approved
  UPD_MainTable->ModifySQL()->SetText(
      "UPDATE KOVRA_FIN.LIMITE_SOLICITACAO SET MOTIVO = :MOTIVO, VALOR_SOLICITADO = :VALOR_SOLICITADO"
      " WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO AND NVL(SITUACAO, 'P') <> 'A'");
  UPD_MainTable->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO");
  // The LEFT JOIN keeps the company's row for a user without a permission record;
  // SOLICITAR_CREDITO is then null.
  Q_ValidaUsuario = ConsultaNomeada(
      this, "Q_ValidaUsuario",
      "SELECT NVL(P.ATIVAR_CONTROLE_ANALI_CREDITO, 0) ATIVAR_CONTROLE_ANALI_CREDITO, AC.SOLICITAR_CREDITO\n"
      "  FROM KOVRA_VEN.PARAMETROS P LEFT JOIN KOVRA_VEN.PERMISSAO_ANALISE_CREDITO AC ON AC.USUARIO = :USER\n"
      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");

  pnlFiltro = CreateControl<TPanel>(this, this, "pnlFiltro");
  pnlFiltro->SetAlign(alTop);
  pnlFiltro->SetHeight(40);
  pnlFiltro->SetBevelOuter(bvNone);
  CriaRotulo(this, pnlFiltro, "lblPeriodo", "Período", 8, 12, 50);
  edtDataInicial = CreateControl<TDateTimePicker>(this, pnlFiltro, "edtDataInicial");
  edtDataInicial->SetBounds(62, 8, 110, 23);
  CriaRotulo(this, pnlFiltro, "lblA", "a", 178, 12, 12);
  edtDataFinal = CreateControl<TDateTimePicker>(this, pnlFiltro, "edtDataFinal");
  edtDataFinal->SetBounds(194, 8, 110, 23);
  CriaRotulo(this, pnlFiltro, "lblClienteFiltro", "Cliente", 320, 12, 50);
  edtCliente = CreateControl<TEdit>(this, pnlFiltro, "edtCliente");
  edtCliente->SetBounds(372, 8, 80, 23);
  // 0 is the code the SQL reads as all clients, in step with the label's starting text.
  edtCliente->SetText("0");
  B_ClienteSolicitaLimite = CriaBotaoPesquisa(this, pnlFiltro, "B_ClienteSolicitaLimite", 454, 8);
  lblCliente = CriaRotulo(this, pnlFiltro, "lblCliente", "< Todos >", 482, 12, 400);
  edtCliente->OnExit = [this](TComponent *s) { edtClienteExit(s); };
  edtCliente->OnKeyDown = [this](TComponent *s, int &Key, TShiftState) {
    if (Key == VK_F3) B_ClienteSolicitaLimiteClick(s);
  };
  B_ClienteSolicitaLimite->OnClick = [this](TComponent *s) { B_ClienteSolicitaLimiteClick(s); };

  gridManutencaoCredito = CriaGradeLeitura(this, this, "gridManutencaoCredito", DS_MainTable,
                                           {{"ID_LIMITE_SOLICITACAO", "ID", 50},
                                            {"ORIGEM_SOLICITACAO", "Origem", 105},
                                            {"CODIGO_CLIENTE", "Código Cliente", 95},
                                            {"RAZAO_SOCIAL", "Razão Social", 170},
                                            {"DATA", "Data", 135},
                                            {"USUARIO", "Usuário", 85},
                                            {"MOTIVO", "Motivo", 130},
                                            {"VALOR_SOLICITADO", "Valor", 80},
                                            {"VALOR_APROVADO", "Aprovação: Valor", 115},
                                            {"DATA_APROVACAO", "Data", 135},
                                            {"USUARIO_APROVACAO", "Usuário", 85},
                                            {"INFO_SITUACAO", "Situação", 90}});
  gridManutencaoCredito->SetAlign(alClient);
  gridManutencaoCredito->OnDblClick = [this](TComponent *s) { B_AlteraClick(s); };
  // a pending request stands out in red
  gridManutencaoCredito->OnDrawColumnCell = [this](TComponent *, const TRect &Rect, int DataCol, TColumn *Column,
                                                   TGridDrawState State) {
    TCanvas *canvas = gridManutencaoCredito->Canvas();
    if (State & gdSelected) {
      canvas->Font()->SetColor(clWhite);
      canvas->Brush()->SetColor(TColor(6956042));
    } else {
      // The status is read from MainTable itself, so the colour relies on the grid making the
      // painted row current while it draws.
      canvas->Font()->SetColor(MainTable->FieldByName("INFO_SITUACAO")->AsString() == "Pendente" ? clRed : clBlack);
    }
    // This has to come last, since it paints the cell with the font and brush chosen above.
    gridManutencaoCredito->DefaultDrawColumnCell(Rect, DataCol, Column, State);
  };
  Grid = gridManutencaoCredito;
  Localiza1 = CriaItem(this, PopupMenu1, "Localiza1", "&Localiza", "F9");
  Localiza1->OnClick = [this](TComponent *s) { B_LocalizaClick(s); };
  // Also fires when the detail form's DadosCliente appends to this table.
  MainTable->AfterInsert = [this](TDataSet *d) { MainTableAfterInsert(d); };
}

// The detail form's constructor casts its owner to this class and binds to DS_MainTable, so it
// must be given this form. The dates are set before Reabre, which reads the period from those
// boxes; the first list therefore covers the current day and all clients.
void TF_Solicita_Alteracao_Limite_Credito::FormCreate(TComponent *Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  F_Solicita_Alteracao_Limite_Credito_Detalhe = CreateForm<TF_Solicita_Alteracao_Limite_Credito_Detalhe>(this);
  edtDataInicial->SetDate(CurrentDate());
  edtDataFinal->SetDate(CurrentDate());
  Reabre();
}

void TF_Solicita_Alteracao_Limite_Credito::FormDestroy(TComponent *Sender) {
  TF_EntryGrid5::FormDestroy(Sender);
  if (F_Solicita_Alteracao_Limite_Credito_Detalhe) {
    F_Solicita_Alteracao_Limite_Credito_Detalhe->Free();
    F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;
  }
  // ex_solicita_limite_credito points the global at a new form on each call, so it is cleared only
  // while it still refers to this one.
  if (F_Solicita_Alteracao_Limite_Credito == this) F_Solicita_Alteracao_Limite_Credito = nullptr;
}

// Blank or non-numeric client text converts to 0 and lists all clients. Both dates are sent at
// midnight and the SQL adds a day to the last: a period from 10 to 10 March runs from 00:00 on the
// 10th to 00:00 on the 11th, which takes in requests made at any hour of the 10th.
void TF_Solicita_Alteracao_Limite_Credito::Reabre() {
  MainTable->Close();
  MainTable->ParamByName("CODIGO_CLIENTE")->SetAsFloat(edtCliente->Text().trimmed().toDouble());
  MainTable->ParamByName("DATA_INICIO")->SetAsDateTime(QDateTime(edtDataInicial->Date(), QTime(0, 0)));
  MainTable->ParamByName("DATA_FINAL")->SetAsDateTime(QDateTime(edtDataFinal->Date(), QTime(0, 0)));
  MainTable->Open();
}

// The permission check comes last because it reads Q_ValidaUsuario, opened just before for the
// current company and user, and may close the form.
void TF_Solicita_Alteracao_Limite_Credito::FormShow(TComponent *Sender) {
  Reabre();
  TF_EntryGrid5::FormShow(Sender);
  Q_ValidaUsuario->Close();
  Q_ValidaUsuario->ParamByName("CODIGO_EMPRESA")->SetAsFloat(RetornaEmpresa());
  Q_ValidaUsuario->ParamByName("USER")->SetAsString(RetornaUsuario());
  Q_ValidaUsuario->Open();
  ValidaPermissaoSolicitacao();
}

// Needs Q_ValidaUsuario open. The company parameter and the user's permission must both be
// non-zero: 1 and 1 return true, 1 and 0 show the permission message, and a parameter of 0 shows
// the parameter message whatever the permission. A refusal has already closed the form when false
// is returned.
bool TF_Solicita_Alteracao_Limite_Credito::ValidaPermissaoSolicitacao() {
  const bool parametro = Q_ValidaUsuario->FieldByName("ATIVAR_CONTROLE_ANALI_CREDITO")->AsInteger() != 0;
  TField *permissao = Q_ValidaUsuario->FieldByName("SOLICITAR_CREDITO");
  if (parametro && !permissao->IsNull() && permissao->AsInteger() != 0) return true;
  if (parametro && !permissao->IsNull())
    MessageDlg("Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em "
               "Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito.",
               mtError, {mbOK});
  else
    MessageDlg("Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de "
               "Análise de Crédito\" estiver marcado. Por favor, verifique!",
               mtError, {mbOK});
  Close();
  return false;
}

// F9 can arrive while the cursor is still in the client box, before its OnExit has run, so
// edtClienteExit is called here to bring the name label in line with the code.
void TF_Solicita_Alteracao_Limite_Credito::B_LocalizaClick(TComponent *Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  Reabre();
  edtClienteExit(edtCliente);
}

// Updates the name label without rereading the list. Zero, blank or non-numeric text counts as all
// clients; an unknown code empties the box and takes the cursor back to it.
void TF_Solicita_Alteracao_Limite_Credito::edtClienteExit(TComponent *) {
  const double cliente = edtCliente->Text().trimmed().toDouble();
  if (cliente == 0) {
    lblCliente->SetCaption("< Todos >");
    return;
  }
  // Going through qint64 keeps all the digits: QString::number on the double 1234567 would give
  // 1.23457e+06, which is no client code.
  const QVariant nome = RetornaCampo("KOVRA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", {}, QString::number(qint64(cliente)));
  if (nome.isNull()) {
    MessageDlg("Cliente não Cadastrado no Sistema!", mtWarning, {mbOK});
    edtCliente->SetText("");
    if (edtCliente->CanFocus()) edtCliente->SetFocus();
    return;
  }
  lblCliente->SetCaption(nome.toString());
}

// A null v means nothing was chosen, and the filter keeps its value. Setting the text from code
// does not fire OnExit, so the handler is called by hand to fetch the name.
void TF_Solicita_Alteracao_Limite_Credito::B_ClienteSolicitaLimiteClick(TComponent *) {
  QVariant v;
  F_PesquisaGlobal5->Open(SQLClientesSolicitacao(), 1, v);
  if (v.isNull()) return;
  edtCliente->SetText(QString::number(qint64(v.toDouble())));
  edtClienteExit(edtCliente);
}

// The reread shows the request as the query returns it, with the origin text and joined columns;
// it appears only if its client and date fit the filter.
void TF_Solicita_Alteracao_Limite_Credito::B_NovoClick(TComponent *) {
  F_Solicita_Alteracao_Limite_Credito_Detalhe->NovoRegistro(MainTable);
  B_LocalizaClick(B_Localiza);
}

// The empty check matters because a double-click on a grid without rows lands here too.
void TF_Solicita_Alteracao_Limite_Credito::B_AlteraClick(TComponent *) {
  if (!MainTable->IsEmpty()) F_Solicita_Alteracao_Limite_Credito_Detalhe->AlteraRegistro(MainTable);
}

void TF_Solicita_Alteracao_Limite_Credito::B_ExcluiClick(TComponent *) {
  if (!MainTable->IsEmpty()) F_Solicita_Alteracao_Limite_Credito_Detalhe->ExcluiRegistro(MainTable, true, 0);
}

// Applied on opening, so Reabre need not repeat it. It changes the display only: 1234.5 is shown
// with digit grouping and two decimals.
void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterOpen(TDataSet *DataSet) {
  TF_EntryGrid5::MainTableAfterOpen(DataSet);
  for (const char *c : {"VALOR_SOLICITADO", "VALOR_APROVADO"})
    MainTable->FieldByName(c)->SetDisplayFormat("###,###,##0.00");
}

// Runs during Append, before the caller assigns its own fields, so these values are defaults:
// DadosCliente replaces the origin "MA" afterwards. The date is taken from the server rather than
// from the workstation clock.
void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterInsert(TDataSet *) {
  MainTable->FieldByName("ID_LIMITE_SOLICITACAO")
      ->SetAsFloat(RetornaProximoSequencial("KOVRA_FIN.SQ_LIMITE_SOLICITACAO"));
  MainTable->FieldByName("DATA")->SetAsDateTime(DateTimeToQDateTime(RetornaDataHoraServidor()));
  MainTable->FieldByName("USUARIO")->SetAsString(RetornaUsuario());
  MainTable->FieldByName("SITUACAO")->SetAsString("P");
  // The SELECT computes this text and no statement stores it; setting it by hand lets the detail
  // form show and colour the request as pending before any reread.
  MainTable->FieldByName("INFO_SITUACAO")->SetAsString("Pendente");
  MainTable->FieldByName("ORIGEM")->SetAsString("MA");
}

KOVRA_EXPORT void ex_solicita_limite_credito(void *, unsigned char Modal) {
  F_Solicita_Alteracao_Limite_Credito = CreateForm<TF_Solicita_Alteracao_Limite_Credito>(Application);
  ExibeFormulario(F_Solicita_Alteracao_Limite_Credito, Modal != 0);
}
