/*
 * Edits one request through data-aware controls bound to the list form's DS_MainTable, so what is
 * typed goes into the list's current record and no copy is kept here. Leaving the client code or
 * picking a client copies that client's identification into the record, while a separate query
 * fills a panel of credit figures when the form is shown. The form is reused: FormShow locks
 * fields to suit the record, and FormClose unlocks them for the next opening. DadosCliente is a
 * second way in, for a caller that already knows the client.
 */
#include "U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include "C_PesquisaGlobal5.h"
#include "U_KOVRA.h"
#include "U_Solicita_Alteracao_Limite_Credito.h"

#include <Dialogs.h>
#include <SysUtils.h>

TF_Solicita_Alteracao_Limite_Credito_Detalhe *F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;

namespace {

// The form leaves the order category empty, so the tolerance is 0.
const char *const SQLSituacaoCliente =
    "SELECT X.*, X.VALOR_DEBITO_FINANCEIRO + X.VALOR_DEBITO_PED_EXIBICAO VALOR_DEBITO_TOTAL,\n"
    " X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO - X.VALOR_DEBITO_PED_EXIBICAO"
    " VALOR_DISPONIVEL_EXIBICAO\n"
    "  FROM (SELECT S.DESCRICAO DESCRICAO_SITUACAO, C.CGC_MATRIZ, C.TIPO_PESSOA, C.UF,"
    " UPPER(TRIM(TRANSLATE(C.INSCRICAO_ESTADUAL, 'A.-/', 'A'))) INSCRICAO_ESTADUAL,"
    " C.BLOQUEIO_LIMITE BLOQUEIO_LIMITE_CLIENTE,\n"
    "         NVL(KOVRA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0) VALOR_CREDITO_TOTAL,\n"
    "         NVL(KOVRA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0) * NVL(CP.TOLERANCIA, 0) / 100"
    " VALOR_TOLERANCIA_CTG,\n"
    "         NVL(KOVRA_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE), 0) VALOR_DEBITO_FINANCEIRO,\n"
    "         NVL(KOVRA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0) VALOR_DEBITO_PED_EXIBICAO,\n"
    "         NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,\n"
    "         NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM KOVRA_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ), 0)"
    " VALOR_LIMITE_PEDIDO_REDE\n"
    "          FROM KOVRA_FIN.CLIENTE C\n"
    "          LEFT JOIN KOVRA_FIN.SITUACAO_CLIENTE S ON S.ID_SITUACAO_CLIENTE = C.ID_SITUACAO_CLIENTE\n"
    "          LEFT JOIN KOVRA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X";

// The rows of "Situação do Cliente": caption, the client's figure, the network's.
struct TLinhaSituacao {
  // The last two are column names of SQLSituacaoCliente, resolved by FieldByName once the query is
  // open, so a misspelt one is noticed only at run time.
  const char *rotulo, *cliente, *rede;
};
// The constructor creates a pair of labels per entry, and Q_Situacao_ClienteAfterOpen matches them
// by index. Only the last row has its own network figure, the highest LIMITE_PEDIDO among clients
// whose CGC equals CGC_MATRIZ; the others name one column twice. "Saldo" is limit plus tolerance
// less both debts: 10000 + 0 - 3000 - 1500 gives 5500.
const TLinhaSituacao LinhasSituacao[] = {
    {"Limite Crédito", "VALOR_CREDITO_TOTAL", "VALOR_CREDITO_TOTAL"},
    {"Tolerância Categ.", "VALOR_TOLERANCIA_CTG", "VALOR_TOLERANCIA_CTG"},
    {"Débito", "VALOR_DEBITO_FINANCEIRO", "VALOR_DEBITO_FINANCEIRO"},
    {"Pedidos Pendentes", "VALOR_DEBITO_PED_EXIBICAO", "VALOR_DEBITO_PED_EXIBICAO"},
    {"Saldo", "VALOR_DISPONIVEL_EXIBICAO", "VALOR_DISPONIVEL_EXIBICAO"},
    {"Limite p/ Pedido", "VALOR_LIMITE_PEDIDO", "VALOR_LIMITE_PEDIDO_REDE"},
};

}  // namespace

TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(TComponent *AOwner)
    : TF_DetailGrid5(AOwner) {
  SetName("F_Solicita_Alteracao_Limite_Credito_Detalhe");
  SetCaption("Detalhes Solicitação de Limite de Crédito");
  SetBorderStyle(bsSingle);
  SetPosition(poScreenCenter);
  // static_cast checks nothing at run time, so AOwner must really be the list form, with its
  // DS_MainTable already created.
  TDataSource *ds = static_cast<TF_Solicita_Alteracao_Limite_Credito *>(AOwner)->DS_MainTable;
  Q_Situacao_Cliente = ConsultaNomeada(this, "Q_Situacao_Cliente", SQLSituacaoCliente);
  Q_Situacao_Cliente->AfterOpen = [this](TDataSet *d) { Q_Situacao_ClienteAfterOpen(d); };
  // The rows below are placed relative to topo, so the layout follows the toolbar's height.
  const int topo = Panel_ToolBar->Top() + Panel_ToolBar->Height() + 8;
  CriaRotulo(this, this, "lblCodigo", "Cliente", 8, topo + 3, 100);
  DBE_Codigo = CriaEditDados(this, this, "DBE_Codigo", ds, "CODIGO_CLIENTE", 112, topo, 90);
  B_ProcuraCliente = CriaBotaoPesquisa(this, this, "B_ProcuraCliente", 204, topo);
  lblCNPJ = CriaRotulo(this, this, "lblCNPJ", "CNPJ ", 8, topo + 33, 100);
  DBT_CNPJ = CriaTextoDados(this, this, "DBT_CNPJ", ds, "CGC", 112, topo + 33, 200);
  lblRazaoSocial = CriaRotulo(this, this, "lblRazaoSocial", "Razão Social ", 8, topo + 58, 100);
  DBT_RazaoSocial = CriaTextoDados(this, this, "DBT_RazaoSocial", ds, "RAZAO_SOCIAL", 112, topo + 58, 420);
  CriaRotulo(this, this, "lblNomeFantasia", "Nome Fantasia", 8, topo + 83, 100);
  DBT_NomeFantasia = CriaTextoDados(this, this, "DBT_NomeFantasia", ds, "NOME_FANTAZIA", 112, topo + 83, 420);
  CriaRotulo(this, this, "lblLimite", "Limite Solicitado", 8, topo + 111, 100);
  DBE_LimiteSolicitado = CriaEditDados(this, this, "DBE_LimiteSolicitado", ds, "VALOR_SOLICITADO", 112, topo + 108, 120);
  CriaRotulo(this, this, "lblMotivo", "Motivo", 8, topo + 140, 100);
  DBM_Motivo = CreateControl<TDBMemo>(this, this, "DBM_Motivo");
  DBM_Motivo->SetBounds(112, topo + 138, 420, 60);
  DBM_Motivo->SetDataSource(ds);
  DBM_Motivo->SetDataField("MOTIVO");
  DBM_Motivo->SetMaxLength(128);

  gbEstaSolicitacao = CreateControl<TGroupBox>(this, this, "gbEstaSolicitacao");
  gbEstaSolicitacao->SetCaption("Esta Solicitação");
  gbEstaSolicitacao->SetBounds(8, topo + 206, 524, 110);
  // Each entry carries the address of a member, so the loop can create the control and store it
  // there. The rows land at 20, 41, 62 and 83.
  const std::tuple<const char *, const char *, TDBText **> linhas[] = {
      {"Situação", "INFO_SITUACAO", &DBT_Situacao},
      {"Solicitado Por", "USUARIO", &DBT_Usuario},
      {"Aprovado Por", "USUARIO_APROVACAO", &DBT_Aprovador},
      {"Origem", "ORIGEM_SOLICITACAO", &DBT_Origem}};
  int y = 20;
  for (const auto &[rotulo, campo, texto] : linhas) {
    CriaRotulo(this, gbEstaSolicitacao, QString("lbl") + campo, rotulo, 8, y, 100);
    *texto = CriaTextoDados(this, gbEstaSolicitacao, QString("DBT_") + campo, ds, campo, 112, y, 200);
    y += 21;
  }
  // 41 is the loop's second row (20 + 21), which puts the date beside the requesting user; if that
  // row moves, this number must follow.
  DBT_DataSituacao = CriaTextoDados(this, gbEstaSolicitacao, "DBT_DataSituacao", ds, "DATA_SITUACAO", 320, 41, 190);

  gbSituacaoCliente = CreateControl<TGroupBox>(this, this, "gbSituacaoCliente");
  gbSituacaoCliente->SetCaption("Situação do Cliente");
  gbSituacaoCliente->SetBounds(544, topo, 330, 316);
  CriaRotulo(this, gbSituacaoCliente, "lblColunaCliente", "Cliente", 130, 20, 90)->SetAlignment(taRightJustify);
  lblColunaRede = CriaRotulo(this, gbSituacaoCliente, "lblColunaRede", "Rede", 226, 20, 90);
  lblColunaRede->SetAlignment(taRightJustify);
  y = 44;
  int n = 0;
  // n keeps the component names distinct, from lblCliente0 to lblCliente5. Six rows from 44 in
  // steps of 24 leave y at 188, so the description below them stands at 196.
  for (const TLinhaSituacao &l : LinhasSituacao) {
    CriaRotulo(this, gbSituacaoCliente, QString("lblLinha%1").arg(n), l.rotulo, 8, y, 120);
    auto *c = CriaRotulo(this, gbSituacaoCliente, QString("lblCliente%1").arg(n), "", 130, y, 90);
    auto *r = CriaRotulo(this, gbSituacaoCliente, QString("lblRede%1").arg(n), "", 226, y, 90);
    c->SetAlignment(taRightJustify);
    r->SetAlignment(taRightJustify);
    ValoresCliente.push_back(c);
    ValoresRede.push_back(r);
    y += 24;
    ++n;
  }
  lblDescricaoSituacao = CriaRotulo(this, gbSituacaoCliente, "lblDescricaoSituacao", "", 8, y + 8, 310);
  SetClientWidth(884);
  SetClientHeight(topo + 326);
  FirstTabField = DBE_Codigo;
  DBE_Codigo->OnExit = [this](TComponent *s) { DBE_CodigoExit(s); };
  B_ProcuraCliente->OnClick = [this](TComponent *s) { B_ProcuraClienteClick(s); };
}

TQuery *TF_Solicita_Alteracao_Limite_Credito_Detalhe::M() const { return MainTable; }

// The new-record button and menu item are locked along with the client code, so a form opened for
// a given client stays on its record. FormClose releases the lock.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::TravaCliente(bool trava) {
  DBE_Codigo->SetEnabled(!trava);
  B_ProcuraCliente->SetEnabled(!trava);
  B_Novo->SetEnabled(!trava);
  Novo1->SetEnabled(!trava);
}

// "F" gives the 11-digit CPF mask and "J" the 14-digit CNPJ one; the 0 in the mask keeps the
// punctuation out of the field's value. Any other type, an empty one included, leaves the captions
// and mask as they were.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraTipoPessoa(const QString &tipo) {
  if (tipo == "F") {
    lblCNPJ->SetCaption("CPF ");
    lblRazaoSocial->SetCaption("Nome ");
    M()->FieldByName("CGC")->SetEditMask("999.999.999-99;0;_");
  } else if (tipo == "J") {
    lblCNPJ->SetCaption("CNPJ ");
    lblRazaoSocial->SetCaption("Razão Social ");
    M()->FieldByName("CGC")->SetEditMask("99.999.999/9999-99;0;_");
  }
}

// MainTable is assigned first because M() returns it and the later calls depend on that. Append
// fires the list's MainTableAfterInsert, which sets the origin to "MA", so AOrigem has to be
// written after it. The client code is set through the field, which fires no OnExit, hence the
// direct call to DBE_CodigoExit.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(double ACodigoCliente, const QString &AOrigem) {
  TQuery *lista = static_cast<TF_Solicita_Alteracao_Limite_Credito *>(Owner())->MainTable;
  MainTable = lista;
  lista->Close();
  lista->Open();
  lista->Append();
  lista->FieldByName("CODIGO_CLIENTE")->SetAsFloat(ACodigoCliente);
  lista->FieldByName("ORIGEM")->SetAsString(AOrigem);
  DBE_CodigoExit(DBE_Codigo);
  // FormShow locks the client only for a record in dsEdit; this one is in dsInsert, so the lock is
  // set here.
  TravaCliente(true);
  GuardaEstadoAoAbrir();
  ShowModal();
  // A form closed without saving leaves the appended record pending; cancelling takes the list
  // back to browsing.
  if (lista->State() == dsInsert || lista->State() == dsEdit) lista->Cancel();
}

// The person type is read from the record, where DBE_CodigoExit has put it for a request begun by
// DadosCliente. A record in dsEdit keeps its client, and an approved one also loses its amount,
// reason and save controls, in line with the list's UPDATE, which skips rows in situation 'A'.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow(TComponent *Sender) {
  TF_DetailGrid5::FormShow(Sender);
  Q_Situacao_Cliente->Close();
  ConfiguraTipoPessoa(M()->FieldByName("TIPO_PESSOA")->AsString());
  const bool alterando = M()->State() == dsEdit;
  if (alterando) {
    TravaCliente(true);
    const bool aprovada = M()->FieldByName("SITUACAO")->AsString() == "A";
    for (TWinControl *c : {static_cast<TWinControl *>(DBE_LimiteSolicitado), static_cast<TWinControl *>(DBM_Motivo)})
      c->SetEnabled(!aprovada);
    B_Grava->SetEnabled(!aprovada);
    Grava1->SetEnabled(!aprovada);
  }
  Q_Situacao_Cliente->ParamByName("CODIGO_CLIENTE")->SetAsFloat(M()->FieldByName("CODIGO_CLIENTE")->AsFloat());
  // A null category matches no row of the LEFT JOIN, so NVL turns the tolerance into 0 while the
  // client's row is still returned.
  Q_Situacao_Cliente->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Clear();
  Q_Situacao_Cliente->Open();
  DBT_Situacao->Font()->SetColor(M()->FieldByName("INFO_SITUACAO")->AsString() == "Pendente" ? clRed : clNavy);
  // A disabled control cannot take the focus, which is the case whenever the client is locked.
  if (DBE_Codigo->Enabled() && DBE_Codigo->CanFocus()) DBE_Codigo->SetFocus();
  M()->FieldByName("VALOR_SOLICITADO")->SetDisplayFormat("###,###,##0.00");
}

// Fills the panel on each opening of the query. Without a row the captions are blanked, so figures
// of a client shown earlier do not linger.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::Q_Situacao_ClienteAfterOpen(TDataSet *) {
  TQuery *q = Q_Situacao_Cliente;
  // The network column appears only for a client with a CGC_MATRIZ; trimming makes a value of
  // spaces count as none.
  const bool rede = !q->IsEmpty() && !q->FieldByName("CGC_MATRIZ")->IsNull() &&
                    !q->FieldByName("CGC_MATRIZ")->AsString().trimmed().isEmpty();
  for (size_t i = 0; i < ValoresCliente.size(); ++i) {
    const TLinhaSituacao &l = LinhasSituacao[i];
    ValoresCliente[i]->SetCaption(q->IsEmpty() ? QString()
                                               : FormatFloat("#,###,###,##0.00", q->FieldByName(l.cliente)->AsFloat()));
    ValoresRede[i]->SetCaption(q->IsEmpty() ? QString()
                                            : FormatFloat("#,###,###,##0.00", q->FieldByName(l.rede)->AsFloat()));
    ValoresRede[i]->SetVisible(rede);
  }
  lblColunaRede->SetVisible(rede);
  lblDescricaoSituacao->SetCaption(q->IsEmpty() ? QString() : q->FieldByName("DESCRICAO_SITUACAO")->AsString());
}

// Brings the client's identification into the record from the code it holds now. These four fields
// come from the list's join and are absent from its insert and update statements, so they serve
// the display only.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DBE_CodigoExit(TComponent *) {
  TQuery *m = M();
  auto c = NovaConsulta("SELECT CODIGO_CLIENTE, CGC, RAZAO_SOCIAL, NOME_FANTAZIA, TIPO_PESSOA FROM KOVRA_FIN.CLIENTE"
                        " WHERE CODIGO_CLIENTE = :CLIENTE",
                        {{"CLIENTE", m->FieldByName("CODIGO_CLIENTE")->AsFloat()}});
  c->Open();
  // Fields can be assigned only in edit or insert state; a record being inserted already qualifies
  // and is left as it is.
  if (m->State() == dsBrowse) m->Edit();
  for (const char *campo : {"CGC", "RAZAO_SOCIAL", "NOME_FANTAZIA", "TIPO_PESSOA"})
    m->FieldByName(campo)->SetValue(c->FieldByName(campo)->Value());
  ConfiguraTipoPessoa(c->FieldByName("TIPO_PESSOA")->AsString());
}

// Cancelling the lookup leaves v null and the record unchanged, not even put into edit state.
// Writing the field does not fire the edit's OnExit, so the handler is called directly.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_ProcuraClienteClick(TComponent *) {
  QVariant v;
  F_PesquisaGlobal5->Open(SQLClientesSolicitacao(), 1, v);
  if (v.isNull()) return;
  if (M()->State() == dsBrowse) M()->Edit();
  M()->FieldByName("CODIGO_CLIENTE")->SetValue(v);
  DBE_CodigoExit(DBE_Codigo);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_GravaClick(TComponent *Sender) {
  TF_DetailGrid5::B_GravaClick(Sender);
}

// Undoes the locks of FormShow and DadosCliente. Without this, viewing an approved request would
// leave the amount, reason and save controls disabled for the next one opened.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormClose(TComponent *Sender, TCloseAction &Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
  TravaCliente(false);
  B_ProcuraCliente->SetVisible(true);
  DBE_LimiteSolicitado->SetEnabled(true);
  DBM_Motivo->SetEnabled(true);
  B_Grava->SetEnabled(true);
  Grava1->SetEnabled(true);
}
