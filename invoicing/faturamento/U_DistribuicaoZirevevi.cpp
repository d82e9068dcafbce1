/*
 * Splits one order's items among several customers: a share is a DISTRIBUICAO_ZIREVEVI row for a
 * customer and payment condition, with item rows below it. FormShow loads the order, the edits at
 * the top choose a share, and Reabre reloads the queries from those edits. The item buttons run
 * Grava first, so that the share exists before Detalhe works on its items, and Atualiza then
 * recomputes what is left. Edit_Distribuicao holds the chosen key, with 0 for none, while
 * sequencial_distribuicao gives new items their parent.
 */
#include "C_FormKit.h"
#include "U_DistribuicaoZirevevi.h"

#include <Dialogs.h>
#include <ExtCtrls.h>
#include <cxGrid.h>
#include <SysUtils.h>

#include "C_PesquisaGlobal2.h"
#include "U_Datamodule_Library.h"
#include "U_DistribuicaoZireveviDetalhe.h"
#include "U_Faturamento.h"
#include "U_KOVRA.h"

TF_DistribuicaoZirevevi *F_DistribuicaoZirevevi = nullptr;

namespace {

}  // namespace

// Builds the list of what is still to be shared: the ordered quantity per product minus the shares
// already recorded for the order. With 10 ordered and shares of 4 and 3, the row shows 3. A fully
// shared product drops out, which is why an empty Q_Produto means the order is done; one shared
// beyond its quantity stays, with a negative number. quantidade is a column name and filtro a
// piece of SQL, both pasted into the text, so they must be program constants.
QString SqlAPartilhar(const QString &quantidade, const QString &filtro) {
  // A product with a composition is replaced by its components: 2 kits holding 3 of a component
  // count as 6 of it. The NOT EXISTS keeps the kit itself out of the list. A component that is
  // also ordered alone is summed with the kit's part and takes the higher of the unit prices.
  return "SELECT * FROM (SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA UNID_MEDIDA,\n"
         "  P.PESO_BRUTO PESO, X.VALOR_UNITARIO, X.QUANTIDADE - NVL((SELECT SUM(DI.QUANTIDADE)\n"
         "    FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI_ITEM DI, KOVRA_VEN.DISTRIBUICAO_ZIREVEVI D\n"
         "   WHERE D.ID_DISTRIBUICAO_ZIREVEVI = DI.ID_DISTRIBUICAO_ZIREVEVI AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
         "     AND DI.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO),0) QUANTIDADE\n"
         "FROM (SELECT U.SEQUENCIAL_PRODUTO, SUM(U.QUANTIDADE) QUANTIDADE, MAX(U.VALOR_UNITARIO) VALOR_UNITARIO FROM (\n"
         "  SELECT IP.SEQUENCIAL_PRODUTO, NVL(IP." + quantidade + ",0) QUANTIDADE, IP.PRECO_UNITARIO VALOR_UNITARIO\n"
         "    FROM KOVRA_VEN.ITEM_PEDIDO IP WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
         "     AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO)\n"
         "  UNION ALL\n"
         "  SELECT C.SEQUENCIAL_PRODUTO_FILHO, NVL(IP.QUANTIDADE,0) * C.QUANTIDADE, IP.PRECO_UNITARIO\n"
         "    FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.COMPOSICAO C\n"
         "   WHERE C.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) U\n"
         "  GROUP BY U.SEQUENCIAL_PRODUTO) X, KOVRA_VEN.PRODUTO P\n"
         "WHERE P.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO" + filtro + ") Y\n"
         "WHERE QUANTIDADE <> 0 ORDER BY CODIGO_PRODUTO";
}

namespace {

// A customer's latest blocking-history entry (latest date, then highest key) is not a block.
const char *const NaoBloqueado =
    "NOT EXISTS (SELECT 1 FROM KOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "  AND H.TIPO = 'B' AND H.ID_HISTORICO_BLOQUEIO = (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO)\n"
    "    FROM KOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2 WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "     AND H2.DATA = (SELECT MAX(H3.DATA) FROM KOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE H3\n"
    "                     WHERE H3.CODIGO_CLIENTE = C.CODIGO_CLIENTE)))";

TSpeedButton *Botao(TForm *form, TWinControl *pai, const QString &nome, const QString &texto, int x, int y, int w) {
  auto *b = CreateControl<TSpeedButton>(form, pai, nome);
  b->SetCaption(texto);
  b->SetBounds(x, y, w, 23);
  return b;
}

}  // namespace

// The standard variant: it shares the QUANTIDADE_FATURAR column without an extra filter, and the
// final false leaves Peso off.
TF_DistribuicaoZirevevi::TF_DistribuicaoZirevevi(TComponent *AOwner)
    : TF_DistribuicaoZirevevi(
          AOwner, {"SELECT P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE,\n"
                   "  P.CODIGO_REPRESENTANTE || ' - ' || R.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE,\n"
                   "  P.CODIGO_CONDICAO_PAGAMENTO, C.DESCRICAO\n"
                   "FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.CONDICAO_PAGAMENTO C, KOVRA_FIN.REPRESENTANTE R\n"
                   "WHERE C.CODIGO_CONDICAO_PAGAMENTO = P.CODIGO_CONDICAO_PAGAMENTO\n"
                   "  AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                   "ORDER BY P.SEQUENCIAL_PEDIDO",
                   SqlAPartilhar("QUANTIDADE_FATURAR", ""), false}) {
  // Created by this constructor alone. A form built through the TVariante constructor has to
  // provide Detalhe before its item buttons are used.
  Detalhe = new TF_DistribuicaoZireveviDetalhe(this);
}

TF_DistribuicaoZirevevi::TF_DistribuicaoZirevevi(TComponent *AOwner, const TVariante &Variante)
    : TF_Single_Form(AOwner) {
  Monta(Variante);
}

// Builds the whole form from a variant. Peso chooses the grid type, the extra columns, the number
// formats and the visible labels. The variant's queries must offer the parameters and fields that
// the rest of the code asks for, such as SEQUENCIAL_ROMANEIO on the order query and
// SEQUENCIAL_PEDIDO on both.
void TF_DistribuicaoZirevevi::Monta(const TVariante &v) {
  Peso = v.Peso;
  SetName("F_DistribuicaoZirevevi");
  SetCaption("Distribuição");
  SetBounds(0, 0, 900, 620);
  SetPosition(poScreenCenter);
  b_desfaz = CriaBotao(this, ToolBar1, "b_desfaz", "&Desfazer Distribuição", "Desfazer Distribuição", FamiliaAntiga);
  b_desfaz->SetWidth(150);
  OrganizaToolBar(ToolBar1);

  Q_Pedido = ConsultaNomeada(this, "Q_Pedido", v.SqlPedido);
  Q_Produto = ConsultaNomeada(this, "Q_Produto", v.SqlProduto);
  // Key, customer and order must all match, so a share number that belongs to another customer or
  // order opens empty.
  Q_Distribuicao = ConsultaNomeada(this, "Q_Distribuicao",
                                   "SELECT * FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                                   "  AND CODIGO_CLIENTE = :CODIGO_CLIENTE AND ID_DISTRIBUICAO_ZIREVEVI = :ID_DISTRIBUICAO_ZIREVEVI");
  // Inserts and edits wait in memory until SalvaDistribuicao applies them through the statements
  // of Upd_Distribuicao.
  Q_Distribuicao->SetCachedUpdates(true);
  Upd_Distribuicao = new TUpdateSQL(this);
  Upd_Distribuicao->InsertSQL()->SetText(
      "INSERT INTO KOVRA_VEN.DISTRIBUICAO_ZIREVEVI (ID_DISTRIBUICAO_ZIREVEVI, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO,\n"
      "  SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA) VALUES (:ID_DISTRIBUICAO_ZIREVEVI, :CODIGO_CLIENTE,\n"
      "  :SEQUENCIAL_PEDIDO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :ID_ESPECIE_COBRANCA)");
  // The OLD_ parameter carries the key as it was read from the database, which keeps pointing at
  // the right row whatever the edit changed.
  Upd_Distribuicao->ModifySQL()->SetText(
      "UPDATE KOVRA_VEN.DISTRIBUICAO_ZIREVEVI SET CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO,\n"
      "  SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA\n"
      "WHERE ID_DISTRIBUICAO_ZIREVEVI = :OLD_ID_DISTRIBUICAO_ZIREVEVI");
  Upd_Distribuicao->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI WHERE ID_DISTRIBUICAO_ZIREVEVI = :OLD_ID_DISTRIBUICAO_ZIREVEVI");
  Q_Distribuicao->SetUpdateObject(Upd_Distribuicao);
  // The outer join keeps an item whose product cannot be found; its product columns are then
  // blank.
  Q_ItemDistribuicao = ConsultaNomeada(
      this, "Q_ItemDistribuicao",
      "SELECT I.*, P.CODIGO_PRODUTO, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA\n"
      "FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI_ITEM I, KOVRA_VEN.PRODUTO P\n"
      "WHERE P.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO AND I.ID_DISTRIBUICAO_ZIREVEVI = :ID_DISTRIBUICAO_ZIREVEVI\n"
      "ORDER BY I.ID_DISTRIBUICAO_ZIREVEVI_ITEM");
  Q_ItemDistribuicao->SetCachedUpdates(true);
  Upd_ItemDistribuicao = new TUpdateSQL(this);
  Upd_ItemDistribuicao->InsertSQL()->SetText(
      "INSERT INTO KOVRA_VEN.DISTRIBUICAO_ZIREVEVI_ITEM (ID_DISTRIBUICAO_ZIREVEVI_ITEM, ID_DISTRIBUICAO_ZIREVEVI,\n"
      "  SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO_ZIREVEVI) VALUES (:ID_DISTRIBUICAO_ZIREVEVI_ITEM,\n"
      "  :ID_DISTRIBUICAO_ZIREVEVI, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO, :PESO_ZIREVEVI)");
  Upd_ItemDistribuicao->ModifySQL()->SetText(
      "UPDATE KOVRA_VEN.DISTRIBUICAO_ZIREVEVI_ITEM SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,\n"
      "  VALOR_UNITARIO = :VALOR_UNITARIO, PESO_ZIREVEVI = :PESO_ZIREVEVI\n"
      "WHERE ID_DISTRIBUICAO_ZIREVEVI_ITEM = :OLD_ID_DISTRIBUICAO_ZIREVEVI_ITEM");
  Upd_ItemDistribuicao->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI_ITEM WHERE ID_DISTRIBUICAO_ZIREVEVI_ITEM = :OLD_ID_DISTRIBUICAO_ZIREVEVI_ITEM\n"
      "  AND ID_DISTRIBUICAO_ZIREVEVI = :OLD_ID_DISTRIBUICAO_ZIREVEVI");
  Q_ItemDistribuicao->SetUpdateObject(Upd_ItemDistribuicao);

  // top-aligned panels stack above those made before them: the lowest is made first
  auto *grupoAPartilhar = CreateControl<TGroupBox>(this, this, "GroupBox1");
  grupoAPartilhar->SetCaption("A Distribuir");
  grupoAPartilhar->SetAlign(alTop);
  grupoAPartilhar->SetHeight(230);
  auto *grupoItens = CreateControl<TGroupBox>(this, this, "GroupBox2");
  grupoItens->SetCaption("Distribuição");
  grupoItens->SetAlign(alClient);
  auto *botoes = CreateControl<TPanel>(this, grupoItens, "Panel_Botoes");
  botoes->SetAlign(alBottom);
  botoes->SetHeight(34);
  b_adiciona = Botao(this, botoes, "b_adiciona", "&Adiciona", 8, 5, 100);
  b_modifica = Botao(this, botoes, "b_modifica", "&Modifica", 112, 5, 100);
  b_exclui = Botao(this, botoes, "b_exclui", "&Exclui", 216, 5, 100);

  DS_Produto = new TDataSource(this);
  DS_Produto->SetDataSet(Q_Produto);
  TWinControl *aDistribuir;
  if (v.Peso) {
    // the weight variant's list is a banded grid, its three averages under "Média Peso"
    auto *grade = CreateControl<TcxGrid>(this, grupoAPartilhar, "cxGrid1");
    auto *visao = new TcxGridDBBandedTableView(this);
    visao->SetName("cxGrid1DBBandedTableView1");
    visao->Bands()->Add("");
    visao->Bands()->Add("Média Peso");
    grade->Levels()->Add()->SetGridView(visao);
    DBGrid_Produto = visao;
    aDistribuir = grade;
  } else {
    DBGrid_Produto = CreateControl<TDBGrid>(this, grupoAPartilhar, "DBGrid_Produto");
    aDistribuir = DBGrid_Produto;
  }
  aDistribuir->SetAlign(alClient);
  DBGrid_Produto->SetDataSource(DS_Produto);
  DBGrid_Produto->SetReadOnly(true);
  DS_Distribuicao = new TDataSource(this);
  DS_Distribuicao->SetDataSet(Q_Distribuicao);
  DS_ItemDistribuicao = new TDataSource(this);
  DS_ItemDistribuicao->SetDataSet(Q_ItemDistribuicao);
  DBGrid_Item = CreateControl<TDBGrid>(this, grupoItens, "DBGrid_Item");
  DBGrid_Item->SetAlign(alClient);
  DBGrid_Item->SetDataSource(DS_ItemDistribuicao);
  DBGrid_Item->SetReadOnly(true);
  // banda refers to the bands in the order they were added above: 0 has no title, 1 is "Média
  // Peso". The plain grid ignores it.
  struct TColuna {
    const char *campo, *titulo;
    int largura, banda = 0;
  };
  std::vector<TColuna> aPartilhar = {{"CODIGO_PRODUTO", "Código", 60}, {"DESCRICAO", "Produto", v.Peso ? 220 : 260},
                                     {"UNID_MEDIDA", "Unidade", 60},    {"QUANTIDADE", "Quantidade", 90},
                                     {"VALOR_UNITARIO", "Vlr Unit", 90}};
  if (v.Peso)
    aPartilhar.insert(aPartilhar.end(), {{"PESO_A_DISTRIBUIR", "Peso a Distribuir", 110},
                                         {"PESO_MEDIO_PRODUTO", "Produto", 80, 1},
                                         {"PESO_MEDIO_EMBARCADO", "Embarcado", 80, 1},
                                         {"PESO_MEDIO_DISTRIBUIR", "Distribuído", 80, 1}});
  else
    aPartilhar.push_back({"PESO", "Peso Médio", 90});
  // A running position for each band, so that the second band starts again at 0. In the weight
  // variant, band 0 takes positions 0 to 5 and band 1 takes 0 to 2.
  int posicao[2] = {0, 0};
  for (const TColuna &c : aPartilhar) {
    if (auto *visao = dynamic_cast<TcxGridDBBandedTableView *>(DBGrid_Produto))
      visao->CreateColumn(QString("col") + c.campo, c.campo, QString::fromUtf8(c.titulo), c.largura)
          ->SetBandIndex(c.banda, posicao[c.banda]++);
    else
      DBGrid_Produto->AddColumn(c.campo, QString::fromUtf8(c.titulo), c.largura);
  }
  std::vector<TColuna> itens = {{"CODIGO_PRODUTO", "Código", 70}, {"DESCRICAO", "Produto", 260},
                                {"CODIGO_UNIDADE_MEDIDA", "Unidade", 60}, {"QUANTIDADE", "Quantidade", 90},
                                {"VALOR_UNITARIO", "Vlr Unit.", 90}};
  if (v.Peso) itens.push_back({"PESO_ZIREVEVI", "Peso", 90});
  for (const TColuna &c : itens) DBGrid_Item->AddColumn(c.campo, QString::fromUtf8(c.titulo), c.largura);
  // peso is copied into the handler because v is a reference that may be gone when the query
  // opens. QUANTIDADE and VALOR_UNITARIO must be in the query, while the weight fields go through
  // FindField because variants select different ones.
  Q_Produto->AfterOpen = [peso = v.Peso](TDataSet *d) {
    d->FieldByName("QUANTIDADE")->SetDisplayFormat(peso ? "0.##" : ",0.000");
    d->FieldByName("VALOR_UNITARIO")->SetDisplayFormat("###,##0.00");
    for (const char *campo : {"PESO", "PESO_A_DISTRIBUIR", "PESO_MEDIO_PRODUTO", "PESO_MEDIO_EMBARCADO",
                              "PESO_MEDIO_DISTRIBUIR", "PESO_DISTRIBUICAO"})
      if (TField *f = d->FindField(campo)) f->SetDisplayFormat(peso ? ",0.00" : ",0.000");
  };
  Q_ItemDistribuicao->AfterOpen = [peso = v.Peso](TDataSet *d) {
    d->FieldByName("QUANTIDADE")->SetDisplayFormat(",0.000");
    d->FieldByName("VALOR_UNITARIO")->SetDisplayFormat("###,##0.00");
    if (peso) d->FieldByName("PESO_ZIREVEVI")->SetDisplayFormat("##,##0.000");
  };

  Panel_Cabecalho = CreateControl<TPanel>(this, this, "Panel_Cabecalho");
  Panel_Cabecalho->SetAlign(alTop);
  Panel_Cabecalho->SetHeight(v.Peso ? 130 : 96);
  Panel_Cabecalho->SetBevelOuter(bvNone);
  CriaRotulo(this, Panel_Cabecalho, "Label1", "Pedido", 8, 6, 60);
  Label_Pedido = CriaRotulo(this, Panel_Cabecalho, "Label_Pedido", "", 80, 6, 120);
  Label_Pedido->Font()->SetStyle(fsBold);
  Label_Agente = CriaRotulo(this, Panel_Cabecalho, "Label_Agente", "", 290, 6, 300);
  CriaRotulo(this, Panel_Cabecalho, "Label2", "Agente", 220, 6, 60)->SetVisible(!v.Peso);
  Label_Agente->SetVisible(!v.Peso);
  CriaRotulo(this, Panel_Cabecalho, "Label3", "Cond. Pagamento", 600, 6, 110);
  Label_CondicaoPedido = CriaRotulo(this, Panel_Cabecalho, "Label_CondicaoPedido", "", 715, 6, 170);
  CriaRotulo(this, Panel_Cabecalho, "Label4", "Cliente", 8, 36, 100);
  Edit_Cliente = CreateControl<TEdit>(this, Panel_Cabecalho, "Edit_Cliente");
  Edit_Cliente->SetBounds(120, 32, 90, 23);
  b_cliente = Botao(this, Panel_Cabecalho, "b_cliente", "...", 212, 32, 24);
  Label_Cliente = CriaRotulo(this, Panel_Cabecalho, "Label_Cliente", "", 242, 36, 330);
  CriaRotulo(this, Panel_Cabecalho, "Label5", "Cond. Pagamento", 8, 66, 110);
  Edit_Condicao = CreateControl<TEdit>(this, Panel_Cabecalho, "Edit_Condicao");
  Edit_Condicao->SetBounds(120, 62, 90, 23);
  // 0 stands for no condition chosen, and Edit_CondicaoExit returns early on it.
  Edit_Condicao->SetText("0");
  b_Condicao = Botao(this, Panel_Cabecalho, "b_Condicao", "...", 212, 62, 24);
  Label_Condicao = CriaRotulo(this, Panel_Cabecalho, "Label_Condicao", "", 242, 66, 330);
  Label_Distribuicao = CriaRotulo(this, Panel_Cabecalho, "Label_Distribuicao", "Distribuição", 600, 36, 100);
  Edit_Distribuicao = CreateControl<TEdit>(this, Panel_Cabecalho, "Edit_Distribuicao");
  Edit_Distribuicao->SetBounds(700, 32, 90, 23);
  // 0 stands for no share; DistribuicaoInformada also gives 0 for text that is not a number.
  Edit_Distribuicao->SetText("0");
  b_distribuicao = Botao(this, Panel_Cabecalho, "b_distribuicao", "...", 792, 32, 24);
  b_executa = Botao(this, Panel_Cabecalho, "b_executa", "F9", 840, 32, 40);

  b_desfaz->OnClick = [this](TComponent *s) { b_desfazClick(s); };
  b_cliente->OnClick = [this](TComponent *s) { b_clienteClick(s); };
  b_Condicao->OnClick = [this](TComponent *s) { b_CondicaoClick(s); };
  b_distribuicao->OnClick = [this](TComponent *s) { b_distribuicaoClick(s); };
  b_executa->OnClick = [this](TComponent *s) { b_executaClick(s); };
  b_adiciona->OnClick = [this](TComponent *s) { b_adicionaClick(s); };
  b_modifica->OnClick = [this](TComponent *s) { b_modificaClick(s); };
  DBGrid_Item->OnDblClick = [this](TComponent *s) { b_modificaClick(s); };
  b_exclui->OnClick = [this](TComponent *s) { b_excluiClick(s); };
  B_Sair->OnClick = [this](TComponent *s) { B_SairClick(s); };
  Edit_Cliente->OnExit = [this](TComponent *s) { Edit_ClienteExit(s); };
  Edit_Condicao->OnExit = [this](TComponent *s) { Edit_CondicaoExit(s); };
  Edit_Distribuicao->OnExit = [this](TComponent *s) { Edit_DistribuicaoExit(s); };
  Edit_Cliente->OnKeyDown = [this](TComponent *s, int &Key, TShiftState) { if (Key == VK_F3) b_clienteClick(s); };
  Edit_Condicao->OnKeyDown = [this](TComponent *s, int &Key, TShiftState) { if (Key == VK_F3) b_CondicaoClick(s); };
  Edit_Distribuicao->OnKeyDown = [this, peso = v.Peso](TComponent *s, int &Key, TShiftState) {
    if (Key == VK_F3) b_distribuicaoClick(s);
    if (Key == VK_RETURN && !peso) {
      // Called by hand so that the typed share is loaded before an item is added to it. In the
      // weight variant, Enter does nothing here.
      Edit_DistribuicaoExit(s);
      b_adicionaClick(s);
    }
  };
  OnKeyDown = [this](TComponent *s, int &Key, TShiftState) { if (Key == VK_F9) b_executaClick(s); };
  OnClose = [this](TComponent *s, TCloseAction &a) { FormClose(s, a); };
  // A new item takes its own key from a sequence and its parent from sequencial_distribuicao. That
  // member must hold the share's key before Detalhe inserts, which is the work of Grava.
  Q_ItemDistribuicao->AfterInsert = [this](TDataSet *d) {
    d->FieldByName("ID_DISTRIBUICAO_ZIREVEVI_ITEM")->SetAsFloat(RetornaProximoSequencial("KOVRA_VEN.SQ_DISTRIBUICAO_ZIREVEVI_ITEM"));
    d->FieldByName("ID_DISTRIBUICAO_ZIREVEVI")->SetAsFloat(sequencial_distribuicao);
  };
  Q_ItemDistribuicao->BeforePost = [this](TDataSet *d) { Q_ItemDistribuicaoBeforePost(d); };
}

// Text that is not a number counts as 0, which the checks here treat as no customer.
double TF_DistribuicaoZirevevi::Cliente() const { return StrToFloatDef(Edit_Cliente->Text(), 0); }
// FormShow opens Q_Pedido and leaves it on its first row. In the standard variant, that is the
// load list's order with the lowest key.
double TF_DistribuicaoZirevevi::Pedido() const { return Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat(); }
double TF_DistribuicaoZirevevi::DistribuicaoInformada() const { return StrToFloatDef(Edit_Distribuicao->Text(), 0); }

// F_Faturamento must exist with Q_Romaneio on the wanted load list. Q_Pedido is opened before
// Atualiza and AbreDistribuicao, because both need the order key that Pedido() reads from it.
void TF_DistribuicaoZirevevi::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
  Label_Cliente->SetCaption("");
  Label_Condicao->SetCaption("");
  b_desfaz->SetEnabled(false);
  Q_Pedido->Close();
  Q_Pedido->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(F_Faturamento->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  Q_Pedido->Open();
  Label_Pedido->SetCaption(Q_Pedido->FieldByName("NUMERO_PEDIDO")->AsString());
  // Looked up with FindField because a variant's order query may leave the agent's name out.
  if (TField *agente = Q_Pedido->FindField("NOME_FANTASIA_REPRESENTANTE")) Label_Agente->SetCaption(agente->AsString());
  Label_CondicaoPedido->SetCaption(Q_Pedido->FieldByName("DESCRICAO")->AsString());
  Atualiza();
  // With key 0 no share is chosen yet, but both queries are active, so the handlers can test their
  // state and contents.
  AbreDistribuicao(0, 0, Pedido());
  AbreItensDistribuicao(0);
}

// ---- queries -------------------------------------------------------------------

void TF_DistribuicaoZirevevi::Atualiza() {
  Q_Produto->Close();
  Q_Produto->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Pedido());
  Q_Produto->Open();
  // An empty list means the whole order is shared, so there is nothing left to add.
  b_adiciona->SetEnabled(!Q_Produto->IsEmpty());
}

// Closing drops cached changes that were not applied, so a caller must have saved them or be ready
// to lose them.
void TF_DistribuicaoZirevevi::AbreDistribuicao(double Distribuicao, double Cliente, double Pedido) {
  Q_Distribuicao->Close();
  Q_Distribuicao->ParamByName("ID_DISTRIBUICAO_ZIREVEVI")->SetAsFloat(Distribuicao);
  Q_Distribuicao->ParamByName("CODIGO_CLIENTE")->SetAsFloat(Cliente);
  Q_Distribuicao->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Pedido);
  Q_Distribuicao->Open();
}

void TF_DistribuicaoZirevevi::AbreItensDistribuicao(double Distribuicao) {
  Q_ItemDistribuicao->Close();
  Q_ItemDistribuicao->ParamByName("ID_DISTRIBUICAO_ZIREVEVI")->SetAsFloat(Distribuicao);
  Q_ItemDistribuicao->Open();
}

// Expects Q_Distribuicao in edit or insert state and leaves the posting to SalvaDistribuicao. The
// share stores the condition's internal key, not the code the clerk types, hence the lookup. The
// row's own key is returned for Grava to keep in sequencial_distribuicao.
double TF_DistribuicaoZirevevi::PreencheDistribuicao(const QString &Condicao, double Cliente) {
  Q_Distribuicao->FieldByName("CODIGO_CLIENTE")->SetAsFloat(Cliente);
  Q_Distribuicao->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")
      ->SetValue(RetornaCampo("KOVRA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO",
                              "", Condicao.trimmed()));
  return Q_Distribuicao->FieldByName("ID_DISTRIBUICAO_ZIREVEVI")->AsFloat();
}

// Tells whether the customer already has a share in this order and, if so, loads it into the edits
// and the grids. With several shares, the one with the lowest key is taken, because
// DistribuicaoDoCliente sorts by key.
bool TF_DistribuicaoZirevevi::LocalizaDistribuicaoCliente(double Cliente, double Pedido) {
  if (Cliente == 0) {
    if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
    // The lines below count on RecusaFaturamento not returning, which is why the focus is moved
    // first.
    RecusaFaturamento("Por favor Informe um cliente!");
  }
  auto q = DistribuicaoDoCliente(Cliente, Pedido);
  if (q->IsEmpty()) return false;
  Edit_Condicao->SetText(q->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString());
  Label_Condicao->SetCaption(q->FieldByName("DESCRICAO")->AsString());
  sequencial_condicao = q->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat();
  sequencial_distribuicao = q->FieldByName("ID_DISTRIBUICAO_ZIREVEVI")->AsFloat();
  // Must be set before b_executaClick, because the reload reads the key from this edit and not
  // from the member.
  Edit_Distribuicao->SetText(FormatFloat("0", sequencial_distribuicao));
  b_executaClick(this);
  return true;
}

// The payment condition is joined with an inner join, so a share without one does not come back
// from this query. The returned query is already open.
std::unique_ptr<TQuery> TF_DistribuicaoZirevevi::DistribuicaoDoCliente(double Cliente, double Pedido) const {
  auto q = ConsultaFaturamento(
      "SELECT D.ID_DISTRIBUICAO_ZIREVEVI, D.CODIGO_CLIENTE, C.CODIGO_CONDICAO_PAGAMENTO, C.DESCRICAO,\n"
      "  C.SEQUENCIAL_CONDICAO_PAGAMENTO FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI D, KOVRA_VEN.CONDICAO_PAGAMENTO C\n"
      "WHERE C.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO AND D.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
      "  AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ORDER BY D.ID_DISTRIBUICAO_ZIREVEVI");
  q->ParamByName("CODIGO_CLIENTE")->SetAsFloat(Cliente);
  q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Pedido);
  q->Open();
  return q;
}

// Works in two ways. With PedidoInteiro false it checks one share and, if that has no items,
// warns, reloads and calls Abort, so the caller's remaining steps do not run. With true it looks
// at the whole order, ignores Distribuicao, and after a message deletes the empty shares and
// returns normally.
void TF_DistribuicaoZirevevi::ValidaDistribuicaoSemItens(bool PedidoInteiro, double Distribuicao) {
  if (!PedidoInteiro) {
    auto q = ConsultaFaturamento(
        "SELECT COUNT(*) QTDE FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI_ITEM WHERE ID_DISTRIBUICAO_ZIREVEVI = :ID");
    q->ParamByName("ID")->SetAsFloat(Distribuicao);
    q->Open();
    if (q->FieldByName("QTDE")->AsInteger() > 0) return;
    MessageDlg("A distribuição de código " + FormatFloat("0", Distribuicao) + " não possue itens. Verifique.",
               mtInformation, {mbOK});
    // The share edit may be hidden in a variant, and a hidden control cannot take the focus.
    TEdit *foco = Edit_Distribuicao->Visible() ? Edit_Distribuicao : Edit_Cliente;
    if (foco->CanFocus()) foco->SetFocus();
    b_executaClick(this);
    Abort();
  }
  // The outer join yields one row with a NULL item key for a share without items, so the count is
  // the number of empty shares: shares with 2, 0 and 1 items give 1.
  auto q = ConsultaFaturamento(
      "SELECT COUNT(*) QTDE FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI D, KOVRA_VEN.DISTRIBUICAO_ZIREVEVI_ITEM I\n"
      "WHERE I.ID_DISTRIBUICAO_ZIREVEVI(+) = D.ID_DISTRIBUICAO_ZIREVEVI AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
      "  AND I.ID_DISTRIBUICAO_ZIREVEVI_ITEM IS NULL");
  q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Pedido());
  q->Open();
  if (q->FieldByName("QTDE")->AsInteger() == 0) return;
  MessageDlg("Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas.", mtInformation,
             {mbOK});
  ExcluiDistribuicoesSemItens();
}

void TF_DistribuicaoZirevevi::ExcluiDistribuicoesSemItens() {
  // The PL/SQL block commits by itself, so the deletion cannot be rolled back by the caller.
  auto exclui = ConsultaFaturamento(
      "BEGIN\n"
      "  DELETE FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI D WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
      "     AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI_ITEM I\n"
      "                      WHERE I.ID_DISTRIBUICAO_ZIREVEVI = D.ID_DISTRIBUICAO_ZIREVEVI);\n"
      "  COMMIT;\n"
      "END;");
  exclui->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Pedido());
  exclui->ExecSQL();
}

// ---- customers and conditions ----------------------------------------------------

QString TF_DistribuicaoZirevevi::FiltroRepresentantes() const {
  // The "0" format writes the code as a whole number without separators, which keeps the SQL valid
  // when the text is pasted in.
  return "CR.CODIGO_REPRESENTANTE = " + FormatFloat("0", Q_Pedido->FieldByName("CODIGO_REPRESENTANTE")->AsFloat());
}

// One text serves both the search window and ClientePermitido, so a typed code follows the same
// rules as a picked one: the customer belongs to the order's agent, and the latest history entry
// is not of type 'B'. A customer without history passes. There is no ORDER BY, so that
// ClientePermitido can wrap the text and b_clienteClick can add its own.
QString TF_DistribuicaoZirevevi::SqlClientes() const {
  return "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.RAZAO_SOCIAL \"Razão Social\", "
         "E.CPF_CNPJ \"CNPJ\"\nFROM KOVRA_FIN.CLIENTE C, KOVRA_FIN.CLIENTE_REPRESENTANTE CR, KOVRA_VEN.ENTIDADE E\n"
         "WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND E.ID_ENTIDADE = C.ID_ENTIDADE AND " +
         FiltroRepresentantes() + "\n  AND " + NaoBloqueado;
}

bool TF_DistribuicaoZirevevi::ClientePermitido(double Cliente) const {
  // The quoted alias is case-sensitive and comes from SqlClientes; a change there has to be made
  // here too.
  auto q = ConsultaFaturamento("SELECT COUNT(*) QTDE FROM (" + SqlClientes() + ") X WHERE X.\"Código\" = :CLIENTE");
  q->ParamByName("CLIENTE")->SetAsFloat(Cliente);
  q->Open();
  return q->FieldByName("QTDE")->AsInteger() > 0;
}

// Gives the description of the condition if the customer's situation allows it, and a null
// QVariant if not, which ConfereCondicao tests. Text that is not a number is looked up as code 0.
QVariant TF_DistribuicaoZirevevi::CondicaoPermitida(const QString &Condicao, double Cliente) const {
  auto q = ConsultaFaturamento(
      "SELECT CP.DESCRICAO FROM KOVRA_VEN.CONDICAO_PAGAMENTO CP, KOVRA_FIN.CONDICAO_SITUACAO CS, KOVRA_FIN.CLIENTE C\n"
      "WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      "  AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE AND C.CODIGO_CLIENTE = :CLIENTE\n"
      "  AND CP.CODIGO_CONDICAO_PAGAMENTO = :CONDICAO");
  q->ParamByName("CLIENTE")->SetAsFloat(Cliente);
  q->ParamByName("CONDICAO")->SetAsFloat(StrToFloatDef(Condicao, 0));
  q->Open();
  return q->IsEmpty() ? QVariant() : q->FieldByName("DESCRICAO")->Value();
}

void TF_DistribuicaoZirevevi::b_clienteClick(TComponent *Sender) {
  QVariant codigo;
  F_PesquisaGlobal2->Open(SqlClientes() + "\nORDER BY 2", 1, codigo, pgWordSearch, 1, 2);
  // A null code means that nothing was picked, and the edits stay as they were.
  if (codigo.isNull()) return;
  Edit_Cliente->SetText(codigo.toString());
  // Setting the text does not raise OnExit, so the checks for a typed code are run by hand; the
  // other two search buttons do the same.
  Edit_ClienteExit(Sender);
}

void TF_DistribuicaoZirevevi::Edit_ClienteExit(TComponent *) {
  // The number shown belongs to the earlier customer. It is cleared before the reloads below,
  // which would otherwise look for that share under the new customer.
  Edit_Distribuicao->SetText("0");
  const double cliente = Cliente();
  if (cliente <= 0) return;
  if (!ClientePermitido(cliente)) {
    if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
    RecusaFaturamento("Cliente bloqueado ou não pertence a este Agente!", mtError);
  }
  Label_Cliente->SetCaption(RetornaCampo("KOVRA_FIN.CLIENTE", "nome_fantazia", "CODIGO_CLIENTE", "", cliente).toString());
  // A share found here has already filled the form. Otherwise the customer has none yet: the share
  // edit still reads 0, so the queries open without a share, and the condition is cleared to be
  // chosen afresh.
  if (LocalizaDistribuicaoCliente(cliente, Pedido())) return;
  Atualiza();
  AbreDistribuicao(DistribuicaoInformada(), cliente, Pedido());
  AbreItensDistribuicao(DistribuicaoInformada());
  Edit_Condicao->SetText("0");
  Label_Condicao->SetCaption("");
  Edit_Distribuicao->SetText("0");
}

void TF_DistribuicaoZirevevi::b_CondicaoClick(TComponent *Sender) {
  // the weight variant looks the conditions up without asking for the customer first
  if (Cliente() == 0 && !Peso) RecusaFaturamento("Por favor Informe um cliente!");
  QVariant codigo;
  // Offers the conditions tied to the customer's situation, the same rule that CondicaoPermitida
  // applies to a typed code.
  F_PesquisaGlobal2->Open(
      "SELECT CP.CODIGO_CONDICAO_PAGAMENTO \"Código\", CP.DESCRICAO \"Descrição\"\n"
      "FROM KOVRA_VEN.CONDICAO_PAGAMENTO CP, KOVRA_FIN.CONDICAO_SITUACAO CS, KOVRA_FIN.CLIENTE C\n"
      "WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      "  AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE AND C.CODIGO_CLIENTE = " +
          FormatFloat("0", Cliente()),
      1, codigo, pgWordSearch, 1, 2);
  if (codigo.isNull()) return;
  Edit_Condicao->SetText(codigo.toString());
  Edit_CondicaoExit(Sender);
}

void TF_DistribuicaoZirevevi::Edit_CondicaoExit(TComponent *) {
  const QString condicao = Edit_Condicao->Text().trimmed();
  // a condition is chosen while the share has no items yet
  if (condicao == "0" || (Q_ItemDistribuicao->Active() && !Q_ItemDistribuicao->IsEmpty())) return;
  // Keeps the key of the typed condition; FormClose compares an open edit against it to decide
  // between saving and dropping.
  sequencial_condicao = RetornaCampo("KOVRA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                                     "CODIGO_CONDICAO_PAGAMENTO", "", condicao)
                            .toDouble();
  if (Cliente() == 0) {
    if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
    RecusaFaturamento("Por favor Informe um cliente!");
  }
  ConfereCondicao(condicao);
}

// The check informs but does not stop: after the warning the typed code stays in the edit and the
// label keeps its earlier description.
void TF_DistribuicaoZirevevi::ConfereCondicao(const QString &Condicao) {
  const QVariant descricao = CondicaoPermitida(Condicao, Cliente());
  if (descricao.isNull())
    Aviso("Condição de Pagamento inexistente ou não permitida para este cliente ! ");
  else
    Label_Condicao->SetCaption(descricao.toString());
}

void TF_DistribuicaoZirevevi::Aviso(const QString &Texto) { MessageDlg(Texto, mtWarning, {mbOK}); }

// ---- shares --------------------------------------------------------------------

void TF_DistribuicaoZirevevi::b_distribuicaoClick(TComponent *Sender) {
  QVariant codigo;
  // The outer join on the condition lets shares without one be picked as well.
  F_PesquisaGlobal2->Open(
      "SELECT D.ID_DISTRIBUICAO_ZIREVEVI \"Código Distribuição\", D.CODIGO_CLIENTE \"Código_Cliente\",\n"
      "  C.RAZAO_SOCIAL \"Razão Social\", CP.CODIGO_CONDICAO_PAGAMENTO \"Cond. Pagamento\"\n"
      "FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI D, KOVRA_FIN.CLIENTE C, KOVRA_VEN.CONDICAO_PAGAMENTO CP\n"
      "WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      "  AND D.SEQUENCIAL_PEDIDO = " +
          FormatFloat("0", Pedido()),
      1, codigo, pgWordSearch, 1, 3);
  if (codigo.isNull()) return;
  Edit_Distribuicao->SetText(codigo.toString());
  Edit_DistribuicaoExit(Sender);
}

void TF_DistribuicaoZirevevi::Edit_DistribuicaoExit(TComponent *) {
  const double chave = DistribuicaoInformada();
  if (chave == 0) return;
  // a key typed by hand reaches only the shares of this order
  auto q = ConsultaFaturamento(
      "SELECT D.ID_DISTRIBUICAO_ZIREVEVI, D.CODIGO_CLIENTE, C.RAZAO_SOCIAL, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO,\n"
      "  D.SEQUENCIAL_CONDICAO_PAGAMENTO FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI D, KOVRA_FIN.CLIENTE C,\n"
      "  KOVRA_VEN.CONDICAO_PAGAMENTO CP WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE\n"
      "  AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      "  AND D.ID_DISTRIBUICAO_ZIREVEVI = :ID AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  q->ParamByName("ID")->SetAsFloat(chave);
  q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Pedido());
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg("Distribuição não Cadastrada. Por Favor Verifique!", mtWarning, {mbOK});
    return;
  }
  // Customer, condition and keys are all taken from the stored share, because later reloads match
  // key, customer and order together and would find nothing if one of them differed.
  Edit_Cliente->SetText(q->FieldByName("CODIGO_CLIENTE")->AsString());
  Label_Cliente->SetCaption(q->FieldByName("RAZAO_SOCIAL")->AsString());
  Edit_Condicao->SetText(q->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString());
  Label_Condicao->SetCaption(q->FieldByName("DESCRICAO")->AsString());
  sequencial_condicao = q->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat();
  sequencial_distribuicao = chave;
  b_desfaz->SetEnabled(true);
  // Reloads only if the items shown are not yet those of this share, so that leaving the edit
  // again does not reopen the grids and lose the current row.
  if (!Q_ItemDistribuicao->Active() || Q_ItemDistribuicao->ParamByName("ID_DISTRIBUICAO_ZIREVEVI")->AsFloat() != chave)
    b_executaClick(this);
}

void TF_DistribuicaoZirevevi::b_executaClick(TComponent *) {
  // The share query filters on the customer, so a reload without one could not find the share.
  if (Cliente() == 0) {
    if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
    RecusaFaturamento("Por favor Informe um cliente!");
  }
  Reabre();
}

void TF_DistribuicaoZirevevi::Reabre() {
  // Reloads from what the edits show, not from sequencial_distribuicao, so the edits must be up to
  // date before this is called.
  Atualiza();
  AbreDistribuicao(DistribuicaoInformada(), Cliente(), Pedido());
  AbreItensDistribuicao(DistribuicaoInformada());
  // Undo is offered for a share that has items. This also overrides the state set by
  // Edit_DistribuicaoExit when that handler goes on to reload.
  b_desfaz->SetEnabled(!Q_ItemDistribuicao->IsEmpty());
}

// Makes sure the share row is stored before its items are touched, in one of three ways. A number
// in the share edit is reopened and given the typed condition; without a number, the customer's
// existing share is taken; if there is none, a new one is inserted. In all three,
// sequencial_distribuicao ends up with the share's key.
void TF_DistribuicaoZirevevi::Grava() {
  if (Cliente() == 0) {
    if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
    RecusaFaturamento("Por favor Informe um cliente!");
  }
  if (DistribuicaoInformada() != 0) {
    AbreDistribuicao(DistribuicaoInformada(), Cliente(), Pedido());
    Q_Distribuicao->Edit();
    sequencial_distribuicao = PreencheDistribuicao(Edit_Condicao->Text(), Cliente());
  } else if (LocalizaDistribuicaoCliente(Cliente(), Pedido())) {
    b_executaClick(this);
    // LocalizaDistribuicaoCliente has just put the stored condition and key into the form, so
    // nothing is filled in and the row is posted as it stands.
    Q_Distribuicao->Edit();
  } else {
    NovaDistribuicao();
    sequencial_distribuicao = PreencheDistribuicao(Edit_Condicao->Text(), Cliente());
  }
  SalvaDistribuicao();
  AbreDistribuicao(DistribuicaoInformada(), Cliente(), Pedido());
}

// Leaves Q_Distribuicao in insert state with its key and order set. PreencheDistribuicao has to
// add the customer and the condition before SalvaDistribuicao posts the row.
void TF_DistribuicaoZirevevi::NovaDistribuicao() {
  // Opened with zeros to get an active dataset for the insert, without any share of this order in
  // it.
  AbreDistribuicao(0, 0, 0);
  Q_Distribuicao->Insert();
  Q_Distribuicao->FieldByName("ID_DISTRIBUICAO_ZIREVEVI")
      ->SetAsFloat(RetornaProximoSequencial("KOVRA_VEN.SQ_DISTRIBUICAO_ZIREVEVI"));
  Q_Distribuicao->FieldByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Pedido());
}

// Expects Q_Distribuicao in edit or insert state. Post only moves the row into the cache;
// ApplyUpdates sends the SQL, and CommitUpdates then marks the cached changes as done.
void TF_DistribuicaoZirevevi::SalvaDistribuicao() {
  TDatabase *db = DataModule_Library->Database1;
  // A transaction that is already open is joined instead of nested, and the Commit or Rollback
  // below then ends that one as well.
  if (!db->InTransaction()) db->StartTransaction();
  try {
    Q_Distribuicao->Post();
    Q_Distribuicao->ApplyUpdates();
    Q_Distribuicao->CommitUpdates();
    db->Commit();
  } catch (...) {
    if (db->InTransaction()) db->Rollback();
    // Without this, the failed change would stay in the cache and be sent again by the next
    // ApplyUpdates.
    Q_Distribuicao->CancelUpdates();
    throw;
  }
}

void TF_DistribuicaoZirevevi::Cancela() {
  // The cached change is dropped first, and the reload then shows the share as the database has
  // it.
  Q_Distribuicao->CancelUpdates();
  AbreDistribuicao(DistribuicaoInformada(), Cliente(), Pedido());
}

// ---- items -----------------------------------------------------------------------

void TF_DistribuicaoZirevevi::Q_ItemDistribuicaoBeforePost(TDataSet *DataSet) {
  // Runs for each item about to be posted. A blank quantity reads as 0 and is refused like a
  // negative one; the refusal has to raise in order to stop the post.
  if (DataSet->FieldByName("QUANTIDADE")->AsFloat() <= 0) RecusaFaturamento("Quantidade Informada deve ser maior que zero!");
}

void TF_DistribuicaoZirevevi::b_adicionaClick(TComponent *) {
  Grava();
  // A new item starts from 0, where b_modificaClick stores the quantity the item already had.
  quantidade = 0;
  Detalhe->NovoRegistro(Q_ItemDistribuicao);
  Atualiza();
  // For a new share, the key reaches the edit only here, since Grava leaves 0 in it. The check at
  // the end reads the key from the edit, so this line has to come before it.
  Edit_Distribuicao->SetText(FormatFloat("0", sequencial_distribuicao));
  AbreItensDistribuicao(sequencial_distribuicao);
  if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
  // If the detail window was left without adding an item, a new share is still empty, and this
  // warns and aborts.
  ValidaDistribuicaoSemItens(false, DistribuicaoInformada());
}

void TF_DistribuicaoZirevevi::b_modificaClick(TComponent *) {
  // Returning before Grava keeps a double click on an empty grid from creating or changing a
  // share.
  if (!Q_ItemDistribuicao->Active() || Q_ItemDistribuicao->IsEmpty()) return;
  Grava();
  quantidade = Q_ItemDistribuicao->FieldByName("QUANTIDADE")->AsFloat();
  Detalhe->AlteraRegistro(Q_ItemDistribuicao);
  Atualiza();
  ValidaDistribuicaoSemItens(false, DistribuicaoInformada());
}

void TF_DistribuicaoZirevevi::b_excluiClick(TComponent *) {
  if (!Q_ItemDistribuicao->Active() || Q_ItemDistribuicao->IsEmpty()) return;
  Grava();
  Detalhe->ExcluiRegistro(Q_ItemDistribuicao);
  Atualiza();
  // Deleting the last item leaves the share empty, so this warns and aborts. The share row itself
  // stays until b_desfazClick or the check in B_SairClick removes it.
  ValidaDistribuicaoSemItens(false, DistribuicaoInformada());
}

void TF_DistribuicaoZirevevi::b_desfazClick(TComponent *) {
  const double chave = DistribuicaoInformada();
  if (MessageDlg("Deseja desfazer a Distribuição " + FormatFloat("0", chave) + " ?", mtConfirmation, {mbYes, mbNo}) !=
      mrYes)
    return;
  // The items go before their share, and one block commits both, so no item is left behind without
  // its parent.
  auto desfaz = ConsultaFaturamento(
      "BEGIN\n"
      "  DELETE FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI_ITEM WHERE ID_DISTRIBUICAO_ZIREVEVI = :ID;\n"
      "  DELETE FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI WHERE ID_DISTRIBUICAO_ZIREVEVI = :ID;\n"
      "  COMMIT;\n"
      "END;");
  desfaz->ParamByName("ID")->SetAsFloat(chave);
  desfaz->ExecSQL();
  // Cleared before the reload, so that it does not look for the deleted key. The quantities return
  // to the upper list: with 10 ordered and a single share of 4, undoing it raises the remainder
  // from 6 to 10.
  Edit_Distribuicao->SetText("0");
  b_executaClick(this);
}

void TF_DistribuicaoZirevevi::B_SairClick(TComponent *) {
  // Recomputed first, so the question below rests on the shares as now stored. If anything is left
  // over, the clerk has to confirm, and any other answer than yes keeps the form open.
  Atualiza();
  if (!Q_Produto->IsEmpty() &&
      MessageDlg("Não foram distribuídos todos os itens deste Pedido. Deseja sair? ", mtInformation, {mbYes, mbNo}) !=
          mrYes) {
    if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
    return;
  }
  // With true, the whole order is checked and empty shares are deleted without an Abort, so Close
  // still runs; the 0 is not used.
  ValidaDistribuicaoSemItens(true, 0);
  Close();
}

// Settles a share still open when the form closes. A new one that was not posted is dropped. An
// edited one is saved if its stored condition differs from sequencial_condicao, the last one
// chosen, and is otherwise put back as it was.
void TF_DistribuicaoZirevevi::FormClose(TComponent *, TCloseAction &) {
  if (Q_Distribuicao->State() == dsInsert) {
    Q_Distribuicao->Cancel();
    return;
  }
  if (Q_Distribuicao->State() != dsEdit) return;
  if (Q_Distribuicao->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat() != sequencial_condicao)
    Grava();
  else
    Cancela();
}
