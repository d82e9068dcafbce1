/*
 * Edits one freight payment of a load list and keeps its dependent data consistent. The
 * constructor binds the controls to the payment row owned by the load-list detail form and opens
 * nothing itself; showing the form loads the lists and sets which fields are enabled. From then on
 * the exit handlers write names back, make bank data and the CNPJ displace each other, and tie the
 * advance and the instalment page to the payment type. Components and instalments are edited in
 * child dialogs and stored row by row, so closing compares the payment with totals read from the
 * database. A separate validation function holds the field checks that apply to the payment row
 * itself.
 */
#include "U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"

#include "C_PesquisaGlobal5.h"
#include "U_Faturamento.h"
#include "U_Faturamento_Detalhe_Romaneio.h"
#include "U_Faturamento_Detalhe_RomaneioCompPagFrete.h"
#include "U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <cmath>

namespace {

// Null and text made of spaces both count as blank here, which is looser than the IsNull tests
// used beside it.
bool Vazio(TDataSet *d, const char *campo) { return Trim(d->FieldByName(campo)->AsString()).isEmpty(); }

// The sum of one column of a payment's stored rows.
double SomaGravada(const QString &tabela, const QString &coluna, double pagamento) {
  // Table and column names cannot be bound as parameters, so they are placed in the text and
  // callers pass fixed literals; the key is bound. NVL turns the null SUM of a payment without
  // rows into 0.
  auto q = ConsultaFaturamento(QString("SELECT NVL(SUM(%1),0) TOTAL FROM %2 WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :ID")
                                   .arg(coluna, tabela));
  q->ParamByName("ID")->SetAsFloat(pagamento);
  q->Open();
  return q->FieldByName("TOTAL")->AsFloat();
}

bool Confere(double a, double b) { return std::abs(a - b) <= 0.01 + 1e-9; }

// A child dialog over one of the payment's lists: the payment stored first when a row
// is added, the list read again and the dialog freed whatever happens.
template <class Dialogo>
void EditaFilho(TF_Faturamento_Detalhe_RomaneioPagamentoFrete *f, TQuery *lista, int acao, bool editando) {
  // A new child row carries the payment's key, so the payment has to be stored before the dialog
  // opens. Edit then returns it to edit state, so the user can go on changing it afterwards.
  if (acao == 0 && editando) {
    f->Grava();
    f->MainTable->Edit();
  }
  // Changing or deleting needs a current row. Double-clicking an empty grid also ends up here,
  // where disabled buttons give no protection.
  if (acao != 0 && lista->IsEmpty()) return;
  auto d = std::make_unique<Dialogo>(f);
  // Locals are destroyed in reverse order, so this guard reads the list again first and the dialog
  // is freed after it. Being a destructor, it also runs when the dialog call leaves by an
  // exception.
  struct Reabre {
    TQuery *q;
    ~Reabre() { ReabreDataSet(q); }
  } reabre{lista};
  // The action code picks the dialog's mode: 0 adds, 1 changes, any other value deletes. The
  // callers pass 0, 1 or 2.
  if (acao == 0) d->NovoRegistro(lista);
  else if (acao == 1) d->AlteraRegistro(lista);
  else d->ExcluiRegistro(lista, true, 0);
}

}  // namespace

// Works on whichever row is current in the dataset and reads no control, so it does not depend on
// the form being open. The checks run in a fixed order, which decides the message the user sees
// first when several fields are wrong.
void ValidaPagamentoFrete(TDataSet *p) {
  auto recusa = [](const QString &m) { RecusaFaturamento(m, mtError); };
  if (p->FieldByName("ID_RESPONSAVEL_PAGAMENTO")->IsNull())
    recusa("É necessário informar o Responsável Pagamento. Por favor, verifique!");
  if (p->FieldByName("TIPO_PAGAMENTO")->IsNull()) recusa("É necessário informar o Tipo do Pagamento. Por favor, verifique!");
  if (p->FieldByName("VALOR_TOTAL_FRETE")->IsNull())
    recusa("É necessário informar o Valor Total do Frete. Por favor, verifique!");
  const bool semBanco = Vazio(p, "CODIGO_BANCO"), semAgencia = Vazio(p, "AGENCIA"), semCNPJ = Vazio(p, "CNPJ_EPEF");
  // With neither bank nor agency the money has no bank destination, so the CNPJ of the payment
  // institution becomes mandatory, even when a Pix key is given.
  if (semBanco && semAgencia && p->FieldByName("CNPJ_EPEF")->IsNull())
    recusa("É necessário informar o CNPJ da IPEF. Por favor, verifique!");
  // The reverse case: bank, agency and CNPJ all filled would name two destinations for one
  // payment.
  if (!semBanco && !semAgencia && !semCNPJ)
    recusa("Atenção! O Campo \"CNPJ da IPEF\" só deverá ser informado quando os campo \"Banco\" e \"Agencia\" não forem "
           "informados. ");
  // Without a Pix key, bank and agency are demanded one by one unless a CNPJ is present. For
  // example, bank filled, agency blank and no CNPJ stops at the agency message. A CNPJ without a
  // Pix key gets past this block and is refused by the next check.
  if (Vazio(p, "CHAVE_PIX")) {
    if (p->FieldByName("CODIGO_BANCO")->IsNull() && semCNPJ)
      recusa("É obrigatório informar o Código do Banco. Por favor, verifique!");
    if (semAgencia && semCNPJ) recusa("É obrigatório informar a Agência. Por favor, verifique!");
  }
  if (!semCNPJ && Vazio(p, "CHAVE_PIX"))
    recusa("Atenção! Quando o campo \"CNPJ da IPEF\" for informado é necessário informar o campo \"Chave PIX\".");
  // The CNPJ is optional, so its validity is tested when one was typed; a blank one would
  // otherwise be reported as invalid.
  if (!semCNPJ && !ValidaCNPJ(p->FieldByName("CNPJ_EPEF")->AsString())) recusa("CNPJ Inválido. Por favor, verifique!");
  // Null is tested apart from the value because a null field reads as 0 and would get the "greater
  // than zero" message instead of the "required" one.
  if (p->FieldByName("VALOR_CONTRATO")->IsNull()) recusa("É necessário informar o Valor Contrato. Por favor, verifique!");
  if (p->FieldByName("VALOR_CONTRATO")->AsFloat() <= 0)
    recusa("É necessário que o Valor Contrato seja Maior que Zero. Por favor, verifique!");
}

TF_Faturamento_Detalhe_RomaneioPagamentoFrete::TF_Faturamento_Detalhe_RomaneioPagamentoFrete(TComponent *AOwner)
    : TF_DetailGrid5(AOwner) {
  SetName("F_Faturamento_Detalhe_RomaneioPagamentoFrete");
  SetCaption("Detalhes Pagamento de Frete");
  SetBounds(0, 0, 760, 600);
  // The payment list belongs to the load-list detail form, so that form must exist before this one
  // is constructed. Pagamento() returns this pointer, and every handler depends on it.
  MainTable = F_Faturamento_Detalhe_Romaneio->Q_PagamentoFrete;
  TDataSource *ds = F_Faturamento_Detalhe_Romaneio->DS_PagamentoFrete;

  // Creates a list query together with the data source that feeds a combo or grid. The source
  // comes back through the reference parameter, so one call fills both members.
  auto lista = [this](const QString &nome, const QString &sql, TDataSource *&fonte) {
    TQuery *q = ConsultaNomeada(this, nome, sql);
    fonte = new TDataSource(this);
    fonte->SetDataSet(q);
    return q;
  };
  Q_TipoPagamento = lista("Q_TipoPagamento",
                          "SELECT CODIGO, DESCRICAO, CODIGO || ' - ' || DESCRICAO DESCRITIVO FROM KOVRA_FIS.V_TIPO_PAGAMENTO_FRETE "
                          "ORDER BY CODIGO",
                          DS_TipoPagamento);
  // The options are constants selected from DUAL, which lets the lookup combo treat them like a
  // table. The numbers 0 to 2 are what goes into ANTECIPACAO_PARCELA, so renumbering them would
  // change the meaning of stored payments.
  Q_AntecipacaoParcela = lista("Q_AntecipacaoParcela",
                               "SELECT 0 CODIGO, 'Não permite antecipar ' DESCRICAO FROM DUAL UNION ALL\n"
                               "SELECT 1, 'Permite antecipar as parcelas' FROM DUAL UNION ALL\n"
                               "SELECT 2, 'Permite antecipar as parcelas mediante confirmação' FROM DUAL",
                               DS_AntecipacaoParcela);
  // DESCRITIVO comes from the joined view and exists for the grid. The update statements below
  // leave it out and write the base table's own columns.
  Q_ComponentesPagFrete = lista("Q_ComponentesPagFrete",
                                "SELECT C.ID_ROM_COMPONENTES_PAG_FRETE, C.ID_ROMANEIO_PAGAMENTO_FRETE, C.TIPO_COMPONENTE,\n"
                                "       C.VALOR_COMPONENTE, C.DESCRICAO, V.CODIGO || ' - ' || V.DESCRICAO DESCRITIVO\n"
                                "  FROM KOVRA_FIS.ROM_COMPONENTES_PAG_FRETE C, KOVRA_FIS.V_TIPO_COMPONENTE_FRETE V\n"
                                " WHERE V.CODIGO = C.TIPO_COMPONENTE AND C.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_PAGAMENTO_FRETE\n"
                                " ORDER BY C.ID_ROM_COMPONENTES_PAG_FRETE",
                                DS_ComponentesPagFrete);
  // Ordered by due date, with the key breaking ties so that instalments due on the same day keep a
  // stable order.
  Q_InformacoesPagPrazo = lista("Q_InformacoesPagPrazo",
                                "SELECT ID_ROMANEIO_PAGAMENTO_PRAZO, ID_ROMANEIO_PAGAMENTO_FRETE, DATA_VENCIMENTO, VALOR_PARCELA\n"
                                "  FROM KOVRA_FIS.ROMANEIO_PAGAMENTO_PRAZO WHERE ID_ROMANEIO_PAGAMENTO_FRETE = "
                                ":ID_ROMANEIO_PAGAMENTO_FRETE ORDER BY DATA_VENCIMENTO, ID_ROMANEIO_PAGAMENTO_PRAZO",
                                DS_InformacoesPagPrazo);
  Upd_ComponentesPagFrete = new TUpdateSQL(this);
  Upd_ComponentesPagFrete->SetName("Upd_ComponentesPagFrete");
  Upd_ComponentesPagFrete->InsertSQL()->SetText(
      "INSERT INTO KOVRA_FIS.ROM_COMPONENTES_PAG_FRETE (ID_ROM_COMPONENTES_PAG_FRETE, ID_ROMANEIO_PAGAMENTO_FRETE,\n"
      "  TIPO_COMPONENTE, VALOR_COMPONENTE, DESCRICAO) VALUES (:ID_ROM_COMPONENTES_PAG_FRETE, :ID_ROMANEIO_PAGAMENTO_FRETE,\n"
      "  :TIPO_COMPONENTE, :VALOR_COMPONENTE, :DESCRICAO)");
  // A parameter with the OLD_ prefix takes the value the field had before the edit, so the
  // statement finds the stored row by its original key.
  Upd_ComponentesPagFrete->ModifySQL()->SetText(
      "UPDATE KOVRA_FIS.ROM_COMPONENTES_PAG_FRETE SET TIPO_COMPONENTE = :TIPO_COMPONENTE, VALOR_COMPONENTE = :VALOR_COMPONENTE,\n"
      "  DESCRICAO = :DESCRICAO WHERE ID_ROM_COMPONENTES_PAG_FRETE = :OLD_ID_ROM_COMPONENTES_PAG_FRETE");
  Upd_ComponentesPagFrete->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIS.ROM_COMPONENTES_PAG_FRETE WHERE ID_ROM_COMPONENTES_PAG_FRETE = :OLD_ID_ROM_COMPONENTES_PAG_FRETE");
  Upd_InformacoesPagPrazo = new TUpdateSQL(this);
  Upd_InformacoesPagPrazo->SetName("Upd_InformacoesPagPrazo");
  // TRUNC drops the time of day on insert, and the update below does the same, so due dates are
  // stored as whole days.
  Upd_InformacoesPagPrazo->InsertSQL()->SetText(
      "INSERT INTO KOVRA_FIS.ROMANEIO_PAGAMENTO_PRAZO (ID_ROMANEIO_PAGAMENTO_PRAZO, ID_ROMANEIO_PAGAMENTO_FRETE,\n"
      "  DATA_VENCIMENTO, VALOR_PARCELA) VALUES (:ID_ROMANEIO_PAGAMENTO_PRAZO, :ID_ROMANEIO_PAGAMENTO_FRETE,\n"
      "  TRUNC(:DATA_VENCIMENTO), :VALOR_PARCELA)");
  Upd_InformacoesPagPrazo->ModifySQL()->SetText(
      "UPDATE KOVRA_FIS.ROMANEIO_PAGAMENTO_PRAZO SET DATA_VENCIMENTO = TRUNC(:DATA_VENCIMENTO), VALOR_PARCELA = :VALOR_PARCELA\n"
      " WHERE ID_ROMANEIO_PAGAMENTO_PRAZO = :OLD_ID_ROMANEIO_PAGAMENTO_PRAZO");
  Upd_InformacoesPagPrazo->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIS.ROMANEIO_PAGAMENTO_PRAZO WHERE ID_ROMANEIO_PAGAMENTO_PRAZO = :OLD_ID_ROMANEIO_PAGAMENTO_PRAZO");
  // With cached updates a Post stays in memory. Applying the cache right after each Post sends the
  // confirmed row to the database, which the totals read at closing rely on. A Delete does not
  // fire AfterPost, so code that deletes must apply the cache itself.
  for (auto [q, u] : {std::pair{Q_ComponentesPagFrete, Upd_ComponentesPagFrete}, std::pair{Q_InformacoesPagPrazo, Upd_InformacoesPagPrazo}}) {
    q->SetCachedUpdates(true);
    q->SetUpdateObject(u);
    q->AfterPost = [q](TDataSet *) {
      q->ApplyUpdates();
      q->CommitUpdates();
    };
  }

  // ---- upper panel ----
  auto *painel = CreateControl<TPanel>(this, this, "pnlPagamento");
  painel->SetAlign(alTop);
  painel->SetHeight(250);
  painel->SetBevelOuter(bvNone);
  // Shared by reference among the label helpers so that labels get distinct names, lblPagamento1,
  // lblPagamento2 and so on; two components of one owner cannot have the same name.
  int nome = 0;
  auto rotulo = [&](const QString &texto, int x, int y) {
    auto *l = CreateControl<TLabel>(this, painel, QString("lblPagamento%1").arg(++nome));
    l->SetCaption(texto);
    l->SetBounds(x, y, 230, 16);
  };
  // The label sits at y and the edit 16 pixels lower: a call with y = 50 puts the edit at 66.
  auto edit = [&](const QString &nomeEdit, const QString &texto, const QString &campo, int x, int y, int largura) {
    rotulo(texto, x, y);
    auto *e = CreateControl<TDBEdit>(this, painel, nomeEdit);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y + 16, largura, 22);
    return e;
  };
  // Placed from the neighbour's current bounds, so the neighbour must be positioned first. The
  // bank edit starts at 12 and is 60 wide, so its button lands at 74 and the bank name, placed
  // after the button, at 100.
  auto botao = [&](const QString &nomeBotao, TControl *junto) {
    auto *b = CreateControl<TSpeedButton>(this, painel, nomeBotao);
    b->SetCaption("...");
    b->SetBounds(junto->Left() + junto->Width() + 2, junto->Top(), 22, 22);
    return b;
  };
  auto texto = [&](const QString &nomeTexto, const QString &campo, TControl *junto, int largura) {
    auto *t = CreateControl<TDBText>(this, painel, nomeTexto);
    t->SetDataSource(ds);
    t->SetDataField(campo);
    t->SetBounds(junto->Left() + junto->Width() + 4, junto->Top() + 3, largura, 18);
    return t;
  };
  // The key column is fixed as CODIGO, so a query used as the list source has to return a column
  // with that name.
  auto combo = [&](const QString &nomeCombo, const QString &titulo, const QString &campo, TDataSource *fonte,
                   const QString &mostra, int x, int y, int largura) {
    rotulo(titulo, x, y);
    auto *c = CreateControl<TDBLookupComboBox>(this, painel, nomeCombo);
    c->SetDataSource(ds);
    c->SetDataField(campo);
    c->SetListSource(fonte);
    c->SetKeyField("CODIGO");
    c->SetListField(mostra);
    c->SetBounds(x, y + 16, largura, 22);
    return c;
  };
  // Ticked and unticked are stored as 1 and 0. HabilitaAntecipacaoAdiantamento writes the same 0
  // when it clears its box.
  auto caixa = [&](const QString &nomeCaixa, const QString &titulo, const QString &campo, int x, int y) {
    auto *c = CreateControl<TDBCheckBox>(this, painel, nomeCaixa);
    c->SetCaption(titulo);
    c->SetDataSource(ds);
    c->SetDataField(campo);
    c->SetValueChecked("1");
    c->SetValueUnchecked("0");
    c->SetBounds(x, y, 330, 20);
    return c;
  };
  DBEResponsavel = edit("DBEResponsavel", "Responsável Pagamento", "ID_RESPONSAVEL_PAGAMENTO", 12, 8, 90);
  B_Entidade = botao("B_Entidade", DBEResponsavel);
  DBTEntidade = texto("DBTEntidade", "FANTASIA", B_Entidade, 260);
  DBLK_TipoPagamento = combo("DBLK_TipoPagamento", "Tipo do Pagamento", "TIPO_PAGAMENTO", DS_TipoPagamento, "DESCRITIVO",
                             12, 50, 220);
  DBEValorTotalFrete = edit("DBEValorTotalFrete", "Valor Total do Frete", "VALOR_TOTAL_FRETE", 250, 50, 120);
  DBECNPJ = edit("DBECNPJ", "CNPJ da IPEF", "CNPJ_EPEF", 390, 50, 150);
  DBEBanco = edit("DBEBanco", "Banco", "CODIGO_BANCO", 12, 92, 60);
  B_Banco = botao("B_Banco", DBEBanco);
  DBT_Banco = texto("DBT_Banco", "NOME_BANCO", B_Banco, 200);
  DBEAgencia = edit("DBEAgencia", "Agencia", "AGENCIA", 330, 92, 80);
  DBEDigito = edit("DBEDigito", "Digito", "DIGITO_AGENCIA", 420, 92, 30);
  DBEChavePix = edit("DBEChavePix", "Chave PIX", "CHAVE_PIX", 470, 92, 260);
  DBEChavePix->SetMaxLength(60);
  DBEValorContrato = edit("DBEValorContrato", "Valor Contrato", "VALOR_CONTRATO", 12, 134, 120);
  DBEVALORADIANTAMENTO = edit("DBEVALORADIANTAMENTO", "Valor Adiantamento", "VALOR_ADIANTAMENTO", 150, 134, 120);
  DBLK_AntecipacaoParcela = combo("DBLK_AntecipacaoParcela", "Antecipação Parcela", "ANTECIPACAO_PARCELA",
                                  DS_AntecipacaoParcela, "DESCRICAO", 290, 134, 330);
  DBCkB_AltoDesempenho = caixa("DBCkB_AltoDesempenho", "Operação de Transporte de Alto Desempenho",
                               "TRANSPORTE_ALTO_DESEMPENHO", 12, 184);
  DBCkB_AntecipaAdiantamento = caixa("DBCkB_AntecipaAdiantamento", "Permite antecipar o Adiantamento",
                                     "PERMITE_ANTECIPAR_ADIANTAMENTO", 12, 210);
  // Stays disabled until an advance greater than zero is found; FormShow reaches that test through
  // TipoPagamentoMudou.
  DBCkB_AntecipaAdiantamento->SetEnabled(false);

  // ---- lower pages ----
  PGC_Informacoes = CreateControl<TPageControl>(this, this, "PGC_Informacoes");
  PGC_Informacoes->SetAlign(alClient);
  // Builds one page with a button strip on the right and a grid in the remaining space. The grid,
  // view and button pointers are references to the form's members, so they are unset until this
  // has run and the handlers must be attached later.
  auto pagina = [&](const QString &nomePagina, const QString &titulo, TDataSource *fonte, TcxGrid *&g,
                    TcxGridDBTableView *&v, TSpeedButton *&novo, TSpeedButton *&altera, TSpeedButton *&exclui,
                    const QStringList &nomesBotoes) {
    auto *p = CreateControl<TTabSheet>(this, PGC_Informacoes, nomePagina);
    p->SetCaption(titulo);
    auto *b = CreateControl<TPanel>(this, p, nomePagina + "Botoes");
    b->SetAlign(alRight);
    b->SetWidth(40);
    b->SetBevelOuter(bvNone);
    // This order has to match both the captions below and the names passed by the caller: add,
    // change, delete. The three buttons land at tops 4, 34 and 64.
    TSpeedButton **botoes[] = {&novo, &altera, &exclui};
    const char *legendas[] = {"+", "...", "-"};
    for (int i = 0; i < 3; ++i) {
      *botoes[i] = CreateControl<TSpeedButton>(this, b, nomesBotoes[i]);
      (*botoes[i])->SetCaption(legendas[i]);
      (*botoes[i])->SetBounds(4, 4 + i * 30, 32, 26);
    }
    g = CreateControl<TcxGrid>(this, p, nomePagina + "Grade");
    g->SetAlign(alClient);
    v = new TcxGridDBTableView(this);
    v->SetName(nomePagina + "DBTV");
    v->SetDataSource(fonte);
    v->SetGroupByBox(false);
    // Rows are changed through the child dialogs, so the grid itself takes no input.
    v->SetReadOnly(true);
    g->Levels()->Add()->SetGridView(v);
    return p;
  };
  TBS_Componentes = pagina("TBS_Componentes", "Componentes do Pagamento do Frete", DS_ComponentesPagFrete, grdComponentes,
                           grdComponentesDBTV, B_AddCompPag, B_ModPagFrete, B_ExcluiPagFrete,
                           {"B_AddCompPag", "B_ModPagFrete", "B_ExcluiPagFrete"});
  grdComponentesDBTV->CreateColumn("colTipoComponente", "DESCRITIVO", "Tipo", 360);
  grdComponentesDBTV->CreateColumn("colValorComponente", "VALOR_COMPONENTE", "Valor", 140);
  TBS_PagamentoPrazo = pagina("TBS_PagamentoPrazo", "Informações do Pagamento a Prazo", DS_InformacoesPagPrazo,
                              grdPagamentoPrazo, grdPagamentoPrazoDBTV, B_AddInfoPrazo, B_ModPagPrazo, B_ExcluiPagPrazo,
                              {"B_AddInfoPrazo", "B_ModPagPrazo", "B_ExcluiPagPrazo"});
  grdPagamentoPrazoDBTV->CreateColumn("colDataVencimento", "DATA_VENCIMENTO", "Data Vencimento", 160);
  grdPagamentoPrazoDBTV->CreateColumn("colValorParcela", "VALOR_PARCELA", "Valor Parcela", 140);
  PGC_Informacoes->SetActivePageIndex(0);

  // ---- list rules ----
  Q_ComponentesPagFrete->BeforeOpen = [this](TDataSet *) {
    Q_ComponentesPagFrete->ParamByName("ID_PAGAMENTO_FRETE")->SetAsFloat(IdPagamento());
  };
  // The buttons are set again at each opening, so after a dialog deletes the last row the reopened
  // list disables change and delete.
  Q_ComponentesPagFrete->AfterOpen = [this](TDataSet *d) {
    d->FieldByName("VALOR_COMPONENTE")->SetDisplayFormat(",0.00");
    B_ModPagFrete->SetEnabled(!d->IsEmpty());
    B_ExcluiPagFrete->SetEnabled(!d->IsEmpty());
  };
  // The new row gets its own key and its payment's key at once, so both are there when the insert
  // statement runs; the dialog does not have to supply them.
  Q_ComponentesPagFrete->AfterInsert = [this](TDataSet *d) {
    d->FieldByName("ID_ROM_COMPONENTES_PAG_FRETE")->SetAsFloat(RetornaProximoSequencial("KOVRA_FIS.SQ_ROM_COMPONENTES_PAG_FRETE"));
    d->FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE")->SetAsFloat(IdPagamento());
  };
  // Component type 99 is the one whose description is compulsory; for the others an empty
  // description passes.
  Q_ComponentesPagFrete->BeforePost = [](TDataSet *d) {
    if (d->FieldByName("TIPO_COMPONENTE")->IsNull())
      RecusaFaturamento("É necessário informar o Tipo do Componente. Por favor, verifique!", mtError);
    if (d->FieldByName("VALOR_COMPONENTE")->IsNull())
      RecusaFaturamento("É necessário informar o Valor do Componente. Por favor, verifique!", mtError);
    if (d->FieldByName("TIPO_COMPONENTE")->AsString() == "99" && d->FieldByName("DESCRICAO")->IsNull())
      RecusaFaturamento("É necessário informar a Descrição. Por favor, verifique!", mtError);
  };
  Q_InformacoesPagPrazo->BeforeOpen = [this](TDataSet *) {
    Q_InformacoesPagPrazo->ParamByName("ID_ROMANEIO_PAGAMENTO_FRETE")->SetAsFloat(IdPagamento());
  };
  Q_InformacoesPagPrazo->AfterOpen = [this](TDataSet *d) {
    d->FieldByName("VALOR_PARCELA")->SetDisplayFormat(",0.00");
    B_ModPagPrazo->SetEnabled(!d->IsEmpty());
    B_ExcluiPagPrazo->SetEnabled(!d->IsEmpty());
  };
  Q_InformacoesPagPrazo->AfterInsert = [this](TDataSet *d) {
    d->FieldByName("ID_ROMANEIO_PAGAMENTO_PRAZO")->SetAsFloat(RetornaProximoSequencial("KOVRA_FIS.SQ_ROMANEIO_PAGAMENTO_PRAZO"));
    d->FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE")->SetAsFloat(IdPagamento());
  };
  // The due date is required before it is compared, since a null date has no meaning in the
  // comparison with the other instalments.
  Q_InformacoesPagPrazo->BeforePost = [this](TDataSet *d) {
    TField *vencimento = d->FieldByName("DATA_VENCIMENTO");
    if (vencimento->IsNull()) RecusaFaturamento("É necessário informar a Data de Vencimento. Por favor, verifique!", mtError);
    if (d->FieldByName("VALOR_PARCELA")->IsNull())
      RecusaFaturamento("É necessário informar o Valor Parcela. Por favor, verifique!", mtError);
    if (d->FieldByName("VALOR_PARCELA")->AsFloat() <= 0)
      RecusaFaturamento("O Valor Parcela deve ser maior que Zero. Por favor, verifique!", mtError);
    // The order of dates is checked only when the date changed. With instalments due on days 10
    // and 20, correcting the value of the first passes, but moving it to day 12 is refused because
    // day 20 is later.
    if (vencimento->Value() != vencimento->OldValue() &&
        !VencimentoPosteriorValido(vencimento->AsDateTime().date(), d->FieldByName("ID_ROMANEIO_PAGAMENTO_PRAZO")->AsFloat(),
                                   IdPagamento()))
      RecusaFaturamento("A Data de Vencimento da Parcela precisa ser Maior que o Vencimento Anterior. Por favor, verifique!",
                        mtError);
  };

  // ---- handlers ----
  DBEResponsavel->OnExit = [this](TComponent *s) { DBEResponsavelExit(s); };
  DBEBanco->OnExit = [this](TComponent *s) { DBEBancoExit(s); };
  DBEAgencia->OnExit = [this](TComponent *s) { DBEAgenciaExit(s); };
  // Agency and digit share one handler, which tells them apart by the sender.
  DBEDigito->OnExit = [this](TComponent *s) { DBEAgenciaExit(s); };
  DBECNPJ->OnExit = [this](TComponent *s) { DBECNPJExit(s); };
  DBEVALORADIANTAMENTO->OnExit = [this](TComponent *s) { DBEVALORADIANTAMENTOExit(s); };
  // Runs both when an item is picked and when the combo loses focus, so it can run twice for one
  // choice. The second run asks nothing: by then either the instalments are gone or the type is
  // back to 1.
  DBLK_TipoPagamento->OnCloseUp = [this](TComponent *s) { TipoPagamentoMudou(s); };
  DBLK_TipoPagamento->OnExit = [this](TComponent *s) { TipoPagamentoMudou(s); };
  B_Entidade->OnClick = [this](TComponent *s) { B_EntidadeClick(s); };
  B_Banco->OnClick = [this](TComponent *s) { B_BancoClick(s); };
  B_AddCompPag->OnClick = [this](TComponent *s) { B_AddCompPagClick(s); };
  B_ModPagFrete->OnClick = [this](TComponent *s) { B_ModPagFreteClick(s); };
  B_ExcluiPagFrete->OnClick = [this](TComponent *s) { B_ExcluiPagFreteClick(s); };
  B_AddInfoPrazo->OnClick = [this](TComponent *s) { B_AddInfoPrazoClick(s); };
  B_ModPagPrazo->OnClick = [this](TComponent *s) { B_ModPagPrazoClick(s); };
  B_ExcluiPagPrazo->OnClick = [this](TComponent *s) { B_ExcluiPagPrazoClick(s); };
  // A double-click takes the same path as the change button.
  grdComponentesDBTV->OnDblClick = [this](TComponent *s) { B_ModPagFreteClick(s); };
  grdPagamentoPrazoDBTV->OnDblClick = [this](TComponent *s) { B_ModPagPrazoClick(s); };
  FirstTabField = DBEResponsavel;
}

// Read from the current row on each call, not kept. A null key reads as 0, a value
// VencimentoPosteriorValido treats as no payment yet.
double TF_Faturamento_Detalhe_RomaneioPagamentoFrete::IdPagamento() const {
  return Pagamento()->FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE")->AsFloat();
}

// Fields can be written only in these two states, so handlers that also run while the form is
// merely being shown ask here first.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Editando() const {
  return Pagamento()->State() == dsEdit || Pagamento()->State() == dsInsert;
}

// The order matters. The instalments must be open before TipoPagamentoMudou looks whether there
// are any. The bank fields are set from the CNPJ before DBECNPJExit runs, so that it sees no
// change from disabled to enabled and does not pull the focus to the bank when the form opens.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormShow(TComponent *Sender) {
  TF_DetailGrid5::FormShow(Sender);
  TDataSet *p = Pagamento();
  ReabreDataSet(Q_TipoPagamento);
  if (!Trim(DBEResponsavel->Text()).isEmpty()) DBEResponsavelExit(DBEResponsavel);
  for (TQuery *q : {Q_AntecipacaoParcela, Q_ComponentesPagFrete, Q_InformacoesPagPrazo}) ReabreDataSet(q);
  TipoPagamentoMudou(DBLK_TipoPagamento);
  HabilitaDadosBancarios(Vazio(p, "CNPJ_EPEF"));
  DBECNPJExit(DBECNPJ);
  HabilitaCNPJIpef(Vazio(p, "CODIGO_BANCO"));
}

// The contract value comes from the row as edited, the totals from stored rows. A failed check
// shows its message, puts the payment back in edit state so it can be corrected, and sets caNone
// to keep the form open. The base class close runs only when the three checks pass.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormClose(TComponent *Sender, TCloseAction &Action) {
  auto recusa = [&](const QString &mensagem) {
    MessageDlg(mensagem, mtError, {mbOK});
    if (!Editando()) Pagamento()->Edit();
    Action = caNone;
  };
  if (!ComponentesConferemContrato())
    return recusa("O Valor Total dos Componentes deve ser igual ao Valor do Contrato. Por favor, verifique!");
  if (!PossuiParcelas())
    return recusa("Quando o Tipo Pagamento for a Prazo é Necessário ter Pelo Menos uma Parcela. Por favor, verifique!");
  if (!ParcelasConferemContrato())
    return recusa("Quando o Tipo Pagamento for a Prazo é Necessário que a Somatória do Valor Parcelas mais o Adiantamento "
                  "ser igual ao Valor do Contrato. Por favor, verifique!");
  TF_DetailGrid5::FormClose(Sender, Action);
}

// A payment without components sums to 0, so a contract of 1000 cannot be closed until, say,
// components of 600 and 400 are stored.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::ComponentesConferemContrato() {
  return Confere(Pagamento()->FieldByName("VALOR_CONTRATO")->AsFloat(),
                 SomaGravada("KOVRA_FIS.ROM_COMPONENTES_PAG_FRETE", "VALOR_COMPONENTE", IdPagamento()));
}

// Type 1 is the term payment; other types, and a null one read as 0, need no instalment. This is
// asked apart from the sum because an advance of 1000 on a contract of 1000 would add up with no
// instalment at all.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::PossuiParcelas() {
  if (Pagamento()->FieldByName("TIPO_PAGAMENTO")->AsInteger() != 1) return true;
  auto q = ConsultaFaturamento("SELECT 1 FROM KOVRA_FIS.ROMANEIO_PAGAMENTO_PRAZO WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :ID");
  q->ParamByName("ID")->SetAsFloat(IdPagamento());
  q->Open();
  return !q->IsEmpty();
}

// For a term payment the instalments and the advance together make the contract: 1000 matches an
// advance of 400 plus two instalments of 300. A null advance counts as 0.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::ParcelasConferemContrato() {
  TDataSet *p = Pagamento();
  if (p->FieldByName("TIPO_PAGAMENTO")->AsInteger() != 1) return true;
  return Confere(p->FieldByName("VALOR_CONTRATO")->AsFloat(),
                 SomaGravada("KOVRA_FIS.ROMANEIO_PAGAMENTO_PRAZO", "VALOR_PARCELA", IdPagamento()) +
                     p->FieldByName("VALOR_ADIANTAMENTO")->AsFloat());
}

// True when no other instalment of the payment falls due after the given day. With days 10 and 20
// stored, a new instalment on day 15 fails and one on day 20 passes, since equal dates are
// allowed. The instalment's own key is excluded so that its stored date does not block moving it
// earlier.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::VencimentoPosteriorValido(const QDate &Vencimento, double IdParcela,
                                                                              double IdPagamentoFrete) {
  if (IdPagamentoFrete <= 0) return true;
  auto q = ConsultaFaturamento("SELECT 1 FROM KOVRA_FIS.ROMANEIO_PAGAMENTO_PRAZO WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :PAGAMENTO\n"
                               "   AND ID_ROMANEIO_PAGAMENTO_PRAZO <> :PARCELA AND TRUNC(DATA_VENCIMENTO) > TRUNC(:VENCIMENTO)");
  q->ParamByName("PAGAMENTO")->SetAsFloat(IdPagamentoFrete);
  q->ParamByName("PARCELA")->SetAsFloat(IdParcela);
  q->ParamByName("VENCIMENTO")->SetAsDateTime(QDateTime(Vencimento, QTime(0, 0)));
  q->Open();
  return q->IsEmpty();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaCNPJIpef(bool Habilita) {
  DBECNPJ->SetEnabled(Habilita);
  DBECNPJ->SetColor(Habilita ? clWindow : clMenu);
}

// The search button goes with the edits; left enabled, it would let a bank be picked while the
// CNPJ holds the destination.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaDadosBancarios(bool Habilita) {
  for (TWinControl *c : std::initializer_list<TWinControl *>{DBEBanco, DBEAgencia, DBEDigito}) {
    c->SetEnabled(Habilita);
    c->SetColor(Habilita ? clWindow : clMenu);
  }
  B_Banco->SetEnabled(Habilita);
}

// Disabling a ticked box also unticks it and stores 0, otherwise the permission would outlive the
// advance it refers to. When enabling, or when the box is already clear, the payment is left
// untouched.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaAntecipacaoAdiantamento(bool Habilita) {
  DBCkB_AntecipaAdiantamento->SetEnabled(Habilita);
  if (Habilita || !DBCkB_AntecipaAdiantamento->Checked()) return;
  DBCkB_AntecipaAdiantamento->SetChecked(false);
  if (Editando()) Pagamento()->FieldByName("PERMITE_ANTECIPAR_ADIANTAMENTO")->SetAsInteger(0);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEResponsavelExit(TComponent *) {
  if (Trim(DBEResponsavel->Text()).isEmpty()) return;
  TDataSet *p = Pagamento();
  // The trade name and the existence are looked up separately, because an entity may exist with no
  // trade name; testing the name alone would reject it.
  const QVariant fantasia =
      RetornaCampo("KOVRA_VEN.ENTIDADE", "FANTASIA", "ID_ENTIDADE", "", p->FieldByName("ID_RESPONSAVEL_PAGAMENTO")->AsFloat());
  const bool existe =
      !RetornaCampo("KOVRA_VEN.ENTIDADE", "ID_ENTIDADE", "ID_ENTIDADE", "", p->FieldByName("ID_RESPONSAVEL_PAGAMENTO")->AsFloat())
           .isNull();
  if (existe) {
    p->FieldByName("FANTASIA")->SetValue(fantasia);
    return;
  }
  // An unknown entity takes the focus back to the edit, and both the code and the name are cleared
  // so that no stale name stays beside an empty code.
  MessageDlg("Entidade não encontrada. Por favor, verifique!", mtError, {mbOK});
  if (DBEResponsavel->CanFocus()) SetActiveControl(DBEResponsavel);
  p->FieldByName("ID_RESPONSAVEL_PAGAMENTO")->Clear();
  p->FieldByName("FANTASIA")->Clear();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEBancoExit(TComponent *) {
  TDataSet *p = Pagamento();
  if (!Trim(DBEBanco->Text()).isEmpty()) {
    const QVariant nome = RetornaCampo("KOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", p->FieldByName("CODIGO_BANCO")->AsFloat());
    if (nome.isNull()) {
      // Focus and fields are dealt with before the refusal, so the unknown code is already gone
      // from the row when the message appears.
      if (DBEBanco->CanFocus()) SetActiveControl(DBEBanco);
      p->FieldByName("CODIGO_BANCO")->Clear();
      p->FieldByName("NOME_BANCO")->Clear();
      RecusaFaturamento("Banco não encontrado. Por favor, verifique!", mtError);
    }
    p->FieldByName("NOME_BANCO")->SetValue(nome);
  } else if (Editando()) {
    p->FieldByName("NOME_BANCO")->Clear();
  }
  // Entering a bank drops the CNPJ, as DBECNPJExit drops the bank data in the opposite case:
  // whichever was filled last stays.
  if (Editando() && !Vazio(p, "CODIGO_BANCO") && !Vazio(p, "CNPJ_EPEF")) p->FieldByName("CNPJ_EPEF")->Clear();
  // The CNPJ opens again only when bank, agency and digit are all blank; clearing just one of them
  // is not enough.
  HabilitaCNPJIpef(Vazio(p, "CODIGO_BANCO") && Vazio(p, "AGENCIA") && Vazio(p, "DIGITO_AGENCIA"));
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEAgenciaExit(TComponent *Sender) {
  TDataSet *p = Pagamento();
  // Only the field just left is tested, so passing through an empty digit does not clear the CNPJ.
  const char *campo = Sender == DBEDigito ? "DIGITO_AGENCIA" : "AGENCIA";
  if (Editando() && !Vazio(p, campo) && !Vazio(p, "CNPJ_EPEF")) p->FieldByName("CNPJ_EPEF")->Clear();
  HabilitaCNPJIpef(Vazio(p, "CODIGO_BANCO") && Vazio(p, "AGENCIA") && Vazio(p, "DIGITO_AGENCIA"));
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBECNPJExit(TComponent *) {
  TDataSet *p = Pagamento();
  if (Editando() && !Vazio(p, "CNPJ_EPEF") &&
      (!Vazio(p, "CODIGO_BANCO") || !Vazio(p, "AGENCIA") || !Vazio(p, "DIGITO_AGENCIA")))
    for (const char *c : {"CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "DIGITO_AGENCIA"}) p->FieldByName(c)->Clear();
  // The earlier state is remembered so that the focus moves to the bank only when emptying the
  // CNPJ has just enabled it. Leaving the CNPJ while the bank was already open lets the user go
  // where they chose.
  const bool desabilitado = !DBEBanco->Enabled();
  HabilitaDadosBancarios(Vazio(p, "CNPJ_EPEF"));
  if (desabilitado && DBEBanco->Enabled() && DBEBanco->CanFocus()) SetActiveControl(DBEBanco);
}

// Uses the same before-and-after comparison: the focus goes to the check box only when the advance
// has just become positive.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEVALORADIANTAMENTOExit(TComponent *) {
  const bool desabilitada = !DBCkB_AntecipaAdiantamento->Enabled();
  HabilitaAntecipacaoAdiantamento(Pagamento()->FieldByName("VALOR_ADIANTAMENTO")->AsFloat() > 0);
  if (desabilitada && DBCkB_AntecipaAdiantamento->Enabled() && DBCkB_AntecipaAdiantamento->CanFocus())
    SetActiveControl(DBCkB_AntecipaAdiantamento);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::TipoPagamentoMudou(TComponent *) {
  TDataSet *p = Pagamento();
  TField *tipo = p->FieldByName("TIPO_PAGAMENTO");
  // Kept as a lambda because it is needed again when the user declines the change and the type
  // goes back.
  auto aplica = [&] {
    const bool prazo = !tipo->IsNull() && tipo->AsInteger() == 1;
    TBS_PagamentoPrazo->SetTabVisible(prazo);
    HabilitaEdicaoControle(DBEVALORADIANTAMENTO, prazo);
  };
  aplica();
  // A null type reads as 0, so it is ruled out explicitly; otherwise a payment with no type chosen
  // yet would lose its instalments or advance. Outside edit state nothing is asked or changed.
  if (!tipo->IsNull() && tipo->AsInteger() == 0 && Editando()) {
    if (!Q_InformacoesPagPrazo->IsEmpty()) {
      if (MessageDlg("Deseja realmente Mudar o Tipo Pagamento? Pois Existe Lançamentos de Parcela. Se Continuar Será Apagada.",
                     mtConfirmation, mbYesNo) == mrYes) {
        // There is no Next call: deleting moves the cursor to a neighbouring row, and the loop
        // ends when the list is empty. Each deletion is applied on its own because AfterPost does
        // not cover it.
        for (Q_InformacoesPagPrazo->First(); !Q_InformacoesPagPrazo->IsEmpty();) {
          Q_InformacoesPagPrazo->Delete();
          Q_InformacoesPagPrazo->ApplyUpdates();
          Q_InformacoesPagPrazo->CommitUpdates();
        }
      } else {
        tipo->SetAsInteger(1);
        aplica();
      }
    }
    // The type is read again because a refusal has just restored it to 1, in which case the
    // advance is kept. For type 0 an advance of 500 becomes 0, and the call below then disables
    // and unticks its permission.
    if (tipo->AsInteger() == 0 && p->FieldByName("VALOR_ADIANTAMENTO")->AsFloat() > 0)
      p->FieldByName("VALOR_ADIANTAMENTO")->SetAsFloat(0);
  }
  HabilitaAntecipacaoAdiantamento(p->FieldByName("VALOR_ADIANTAMENTO")->AsFloat() > 0);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_EntidadeClick(TComponent *) {
  QVariant escolhido;
  F_PesquisaGlobal5->Open("SELECT ID_ENTIDADE \"Código\", NOME \"Nome\", FANTASIA \"Nome Fantasia\" FROM KOVRA_VEN.ENTIDADE "
                          "ORDER BY ID_ENTIDADE",
                          1, escolhido, {}, pgWordSearch, 1, 2);
  // A null result means nothing was picked, and the payment keeps its current entity.
  if (escolhido.isNull()) return;
  Pagamento()->FieldByName("ID_RESPONSAVEL_PAGAMENTO")->SetAsFloat(escolhido.toDouble());
  // Setting the field from code does not fire the edit's exit event, so the handler is called
  // directly to fill in the name.
  DBEResponsavelExit(DBEResponsavel);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_BancoClick(TComponent *) {
  QVariant escolhido;
  F_PesquisaGlobal5->Open("SELECT CODIGO_BANCO \"Código\", NOME \"Nome\" FROM KOVRA_FIN.BANCO ORDER BY CODIGO_BANCO", 1,
                          escolhido, {}, pgWordSearch, 1, 2);
  if (escolhido.isNull()) return;
  Pagamento()->FieldByName("CODIGO_BANCO")->SetAsFloat(escolhido.toDouble());
  // Besides filling in the bank name, this clears a CNPJ already typed and disables its field, as
  // if the code had been entered by hand.
  DBEBancoExit(DBEBanco);
}

// The editing state matters just for adding, where it decides whether the payment is stored first.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_AddCompPagClick(TComponent *) {
  EditaFilho<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(this, Q_ComponentesPagFrete, 0, Editando());
}
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ModPagFreteClick(TComponent *) {
  EditaFilho<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(this, Q_ComponentesPagFrete, 1, Editando());
}
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ExcluiPagFreteClick(TComponent *) {
  EditaFilho<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(this, Q_ComponentesPagFrete, 2, Editando());
}
// Adding an instalment stores the payment first as well, so the date check in BeforePost has a
// payment key to search by.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_AddInfoPrazoClick(TComponent *) {
  EditaFilho<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(this, Q_InformacoesPagPrazo, 0, Editando());
}
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ModPagPrazoClick(TComponent *) {
  EditaFilho<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(this, Q_InformacoesPagPrazo, 1, Editando());
}
// The list is read again after the deletion, but the totals are not compared here, so rows can be
// removed and re-entered freely before the form is closed.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ExcluiPagPrazoClick(TComponent *) {
  EditaFilho<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(this, Q_InformacoesPagPrazo, 2, Editando());
}
