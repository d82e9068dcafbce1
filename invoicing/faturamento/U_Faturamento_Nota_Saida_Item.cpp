// The items of the outbound-note editor: the editor's item actions and the item form with
// its weighings.
#include "U_Faturamento_Nota_Saida_Item.h"

#include "C_PesquisaGlobal2.h"
#include "DecimalRound.h"
#include "OwnTransaction.h"
#include "U_Faturamento.h"
#include "U_Faturamento_Nota_Saida.h"
#include "U_KOVRA.h"
#include "U_Nota_Faturada.h"

#include <DBGrids.h>
#include <Dialogs.h>
#include <SysUtils.h>

#include <cmath>

namespace {

// The setting is read again at each call, so a change takes effect at the next comparison. The
// code here tests for "METODO_B" and "METODO_C"; any other value takes the default branches.
QString Metodo() { return RetornaConfiguracao("calculo_faturamento").toString(); }

QString Numero(double valor, const QString &formato) { return FormatFloat(formato, valor); }

// The note's weights from its stored items, an item with weighings weighing their sum;
// with "METODO_B" the database routine decides them (gross weight included).
void AtualizaPesoNota(TDataSet *nota) {
  const double chave = nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  const bool metodoB = Metodo() == "METODO_B";
  // The routine has to run before the SELECT below, which in this mode just reads back the two
  // weights from the note's stored row.
  if (metodoB) {
    auto rotina = ConsultaFaturamento("BEGIN KOVRA_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B(:nota); END;");
    rotina->ParamByName("nota")->SetAsFloat(chave);
    rotina->ExecSQL();
  }
  // Without "METODO_B", the sum of an item's weighings replaces its own PESO. An item of 10 with
  // weighings 4.2 and 5.1 counts as 9.3, one of 10 without weighings counts as 10, and a note
  // without items gives 0.
  auto q = ConsultaFaturamento(
      metodoB ? "SELECT PESO_LIQUIDO, PESO_BRUTO FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :nota"
              : "SELECT NVL(SUM(NVL((SELECT SUM(L.PESO) FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO_LOTE L\n"
                "  WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO), I.PESO)),0) PESO_LIQUIDO\n"
                "FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :nota");
  q->ParamByName("nota")->SetAsFloat(chave);
  q->Open();
  // The weights go into the note's edit buffer and nothing is posted here, so they reach the
  // database when the note itself is saved.
  nota->Edit();
  nota->FieldByName("PESO_LIQUIDO")->SetAsFloat(q->FieldByName("PESO_LIQUIDO")->AsFloat());
  // In the other modes the query returns no PESO_BRUTO column, and the gross weight already in the
  // note is left alone.
  if (metodoB) nota->FieldByName("PESO_BRUTO")->SetAsFloat(q->FieldByName("PESO_BRUTO")->AsFloat());
}

// Stores the posted (or deleted) rows of a dataset of its own, in a transaction of its own.
void GravaAgora(TQuery *q) {
  // ApplyUpdates sends the cached rows, Commit makes them permanent, and CommitUpdates then
  // empties the cache. If ApplyUpdates throws, the last two steps are skipped and the change is
  // still pending in the dataset, so the caller must cancel it or try again.
  TDatabase *db = q->Database();
  TOwnTransaction transacao(db);
  q->ApplyUpdates();
  transacao.Commit();
  q->CommitUpdates();
}

}  // namespace

// Prices by weight when Frig is set, unless the unit letter is not "P" and the radio index is not
// 0; both must point to units before the quantity is used. For quantity 3, weight 12.5, price 8
// and discount 10 (a percentage), Frig with "P" gives 100 - 10 = 90, while Frig with "U" and index
// 1 gives 24 - 2.4 = 21.6. Without Frig the quantity is the base whatever the unit. The result has
// two decimals.
double ValorTotalItem(bool Frig, const QString &TipoUnidade, int Escolha, double Quantidade, double Peso,
                      double ValorUnitario, double Desconto) {
  const double base = Frig && !(TipoUnidade != "P" && Escolha != 0) ? Peso : Quantidade;
  const double total = base * ValorUnitario - base * ValorUnitario * Desconto / 100;
  return RoundStored(total, 2, arMetadePar);
}

// ---- the editor's item actions ------------------------------------------------------

void TF_Faturamento_Nota_Saida::AuditaItem(const QString &Operacao, const QString &Acao) {
  // The line describes whichever row is current in the grid's dataset, so a caller that removes or
  // changes the row must call this first if the old values are to be logged.
  TDataSet *item = DS_Item_Saida->DataSet();
  GravaLogAuditoria("(" + Operacao + ") - ID Item Saida Produto: " + item->FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsString() +
                        " - Quantidade: " + item->FieldByName("QUANTIDADE")->AsString() + " - Peso: " +
                        item->FieldByName("PESO")->AsString() + " - Total: " + item->FieldByName("VALOR_TOTAL")->AsString() +
                        " - Usuário: " + RetornaUsuario() + " - Data: " + DateToStr(RetornaDataHoraServidor()),
                    Acao, "F_Faturamento_Nota_Saida");
}

// Shared ending of the three item actions. It runs however the item form was left, since the
// actions do not test a result, and it leaves the new totals and weights in the note's buffer.
void TF_Faturamento_Nota_Saida::DepoisDoItem() {
  Atualiza_Totais();
  AtualizaPesoNota(MainTable);
}

void TF_Faturamento_Nota_Saida::b_AdicionaItemClick(TComponent *) {
  GravaLogAuditoria("(Inclusão - Itens NF) - Nota Saída: " + MainTable->FieldByName("NOTA_SAIDA")->AsString() +
                        " - Valor Total: " + MainTable->FieldByName("VALOR_TOTAL")->AsString() + " - Usuário: " +
                        RetornaUsuario() + " - Data: " + DateToStr(RetornaDataHoraServidor()),
                    "insert", "F_Faturamento_Nota_Saida");
  // The note must be stored before its first item. The item row carries the note's key, and the
  // totals and weights worked out afterwards are queried from the database by that key.
  GravaNota();
  F_Faturamento_Nota_Saida_Item->NovoRegistro(F_Faturamento_Nota_Saida_Item->Itens);
  DepoisDoItem();
}

void TF_Faturamento_Nota_Saida::b_ModificaItemClick(TComponent *) {
  if (DS_Item_Saida->DataSet()->IsEmpty()) return;
  // Logs the values before the change. The AfterPost handler set in the item form's constructor
  // logs the row again once posted, so the log holds both states.
  AuditaItem("Alteração - Itens NF", "update");
  F_Faturamento_Nota_Saida_Item->AlteraRegistro(F_Faturamento_Nota_Saida_Item->Itens);
  DepoisDoItem();
}

void TF_Faturamento_Nota_Saida::b_ExcluiItemClick(TComponent *) {
  TQuery *itens = F_Faturamento_Nota_Saida_Item->Itens;
  if (itens->IsEmpty()) return;
  AuditaItem("Exclusão - Itens NF [Antes]", "delete");
  // The key is copied now because the current row is a different one, or none, once the item is
  // deleted; the handler below works from this copy.
  item_saida = itens->FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsFloat();
  // The item goes with its weighings, and the batches it took are free again, all in the
  // transaction of the delete.
  const bool libera = browser->RamoFrigorifico() && browser->Dividido();
  // The handler acts on operation code 1 and ignores other codes. Its statements are tied to the
  // delete, so an error in them must not be swallowed here, or the item could go while its
  // weighings or batches stay behind.
  F_Faturamento_Nota_Saida_Item->OnCommit = [this, libera](int operacao) {
    if (operacao != 1) return;
    auto q = ConsultaFaturamento("DELETE FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO_LOTE WHERE ID_ITEM_SAIDA_PRODUTO = :item");
    q->ParamByName("item")->SetAsFloat(item_saida);
    q->ExecSQL();
    if (!libera) return;
    // Matching on the item's key as well as on DISTRIBUIDO = 1 leaves batches taken by other items
    // untouched.
    q = ConsultaFaturamento("UPDATE KOVRA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL\n"
                            "WHERE DISTRIBUIDO = 1 AND ID_ITEM_SAIDA_PRODUTO = :item");
    q->ParamByName("item")->SetAsFloat(item_saida);
    q->ExecSQL();
  };
  // Clears the handler on every way out of this method, exceptions included. The same form object
  // serves adding and editing too, and a handler left behind would keep reacting to later commits
  // with an outdated item_saida.
  struct Solta {
    TF_Faturamento_Nota_Saida_Item *f;
    ~Solta() { f->OnCommit = nullptr; }
  } solta{F_Faturamento_Nota_Saida_Item};
  F_Faturamento_Nota_Saida_Item->ExcluiRegistro(itens);
  DepoisDoItem();
}

// ---- the item form -------------------------------------------------------------------

TF_Faturamento_Nota_Saida_Item::TF_Faturamento_Nota_Saida_Item(TF_Faturamento_Nota_Saida *AOwner)
    : TF_DetailGrid2(AOwner), editor(AOwner) {
  // The editor must already have created Q_Item_Saida and Q_Item_Saida_MetodoC when this
  // constructor runs, because their event handlers are attached near its end.
  SetName("F_Faturamento_Nota_Saida_Item");
  SetCaption("Detalhes Item");
  SetClientWidth(673);
  SetClientHeight(484);
  DS_Item = new TDataSource(this);
  auto rotulo = [this](const QString &nome, const QString &texto, int x, int y) {
    auto *l = CreateControl<TLabel>(this, this, nome);
    l->SetCaption(texto);
    l->SetBounds(x, y, 110, 16);
    return l;
  };
  // Here y is the top of the label and the field sits 16 pixels lower: y = 90 puts the label at 90
  // and the edit at 106. The texto helper below takes the y of the text itself and puts the label
  // 16 above it, so 150 gives a label at 134.
  auto edit = [&](const QString &nome, const QString &texto, const QString &campo, int x, int y, int largura) {
    rotulo("lbl" + nome, texto, x, y);
    auto *e = CreateControl<TDBEdit>(this, this, nome);
    e->SetDataSource(DS_Item);
    e->SetDataField(campo);
    e->SetBounds(x, y + 16, largura, 22);
    return e;
  };
  auto texto = [&](const QString &nome, const QString &titulo, const QString &campo, int x, int y, int largura) {
    if (!titulo.isEmpty()) rotulo("lbl" + nome, titulo, x, y - 16);
    auto *t = CreateControl<TDBText>(this, this, nome);
    t->SetDataSource(DS_Item);
    t->SetDataField(campo);
    t->SetBounds(x, y, largura, 18);
    return t;
  };
  DBEdit_Produto = edit("DBEdit_Produto", "Produto", "CODIGO_PRODUTO", 8, 44, 90);
  DBText_Descricao = texto("DBText_Descricao", {}, "DESCRICAO_PRODUTO", 106, 64, 400);
  DBEdit_Quantidade = edit("DBEdit_Quantidade", "Quantidade", "QUANTIDADE", 8, 90, 100);
  DBEdit_ValorUnitario = edit("DBEdit_ValorUnitario", "Valor Unitário", "VALOR_UNITARIO", 116, 90, 100);
  DBEdit_Desconto = edit("DBEdit_Desconto", "Desconto", "DESCONTO", 224, 90, 60);
  // The edit helper names each label "lbl" plus the field's name, and this lookup depends on that
  // pattern. FormShow needs the pointer to hide the label.
  Label_Desconto = static_cast<TLabel *>(FindComponent("lblDBEdit_Desconto"));
  Label_Percentual = rotulo("Label_Percentual", "%", 288, 110);
  DBEdit_Peso = edit("DBEdit_Peso", "Peso", "PESO", 300, 90, 100);
  DBText_ValorPauta = texto("DBText_ValorPauta", "Valor Unit. Pauta", "VALOR_UNITARIO_PAUTA", 8, 150, 100);
  DBText_ValorTotal = texto("DBText_ValorTotal", "Valor Total", "VALOR_TOTAL", 116, 150, 100);
  DBRadio_TipoUnidade = CreateControl<TDBRadioGroup>(this, this, "DBRadio_TipoUnidade");
  DBRadio_TipoUnidade->Items()->Add("Peso");
  DBRadio_TipoUnidade->Items()->Add("Unidade");
  // The order must match the captions added above: index 0 is weight ("P") and index 1 is unit
  // ("U"). ValorTotalItem and Verifica_Pesagens test these indexes directly.
  DBRadio_TipoUnidade->SetValues({"P", "U"});
  DBRadio_TipoUnidade->SetDataSource(DS_Item);
  DBRadio_TipoUnidade->SetDataField("TIPO_UNIDADE_MEDIDA");
  DBRadio_TipoUnidade->SetBounds(420, 84, 160, 60);

  GroupBox_Pesagens = CreateControl<TGroupBox>(this, this, "GroupBox_Pesagens");
  GroupBox_Pesagens->SetCaption("Pesagens");
  GroupBox_Pesagens->SetBounds(8, 196, 656, 280);
  Q_Item_Lote = ConsultaNomeada(this, "Q_Item_Lote",
                                "SELECT ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO, ID_LOTE, PESO, NUMERO_CAIXA,\n"
                                "  DATA_PRODUCAO FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO_LOTE\n"
                                "WHERE ID_ITEM_SAIDA_PRODUTO = :id_item_saida_produto ORDER BY ID_ITEM_SAIDA_PRODUTO_LOTE");
  UpdateLote = new TUpdateSQL(this);
  UpdateLote->InsertSQL()->SetText(
      "INSERT INTO KOVRA_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO, ID_LOTE, PESO,\n"
      "  NUMERO_CAIXA, DATA_PRODUCAO) VALUES (:ID_ITEM_SAIDA_PRODUTO_LOTE, :ID_ITEM_SAIDA_PRODUTO, :ID_LOTE, :PESO,\n"
      "  :NUMERO_CAIXA, :DATA_PRODUCAO)");
  // The OLD_ parameter carries the key as it was when the row was read, so the statement still
  // finds the row if the buffer has changed. The owning item is not updated, so a weighing cannot
  // be moved to another item here.
  UpdateLote->ModifySQL()->SetText(
      "UPDATE KOVRA_VEN.ITEM_SAIDA_PRODUTO_LOTE SET ID_LOTE = :ID_LOTE, PESO = :PESO, NUMERO_CAIXA = :NUMERO_CAIXA,\n"
      "  DATA_PRODUCAO = :DATA_PRODUCAO WHERE ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE");
  UpdateLote->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO_LOTE WHERE ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE");
  // With cached updates a Post or Delete changes the dataset alone; the statements of UpdateLote
  // run when GravaAgora applies the cache.
  Q_Item_Lote->SetCachedUpdates(true);
  Q_Item_Lote->SetUpdateObject(UpdateLote);
  DS_Lote = new TDataSource(this);
  DS_Lote->SetDataSet(Q_Item_Lote);
  DBGrid_Lotes = CreateControl<TDBGrid>(this, GroupBox_Pesagens, "DBGrid_Lotes");
  DBGrid_Lotes->SetDataSource(DS_Lote);
  DBGrid_Lotes->SetBounds(8, 18, 540, 254);
  DBGrid_Lotes->AddColumn("ID_LOTE", "Lote", 200);
  DBGrid_Lotes->AddColumn("PESO", "Peso", 100);
  auto botao = [this](const QString &nome, const QString &titulo, int y) {
    auto *b = CreateControl<TSpeedButton>(this, GroupBox_Pesagens, nome);
    b->SetCaption(titulo);
    b->SetBounds(556, y, 90, 24);
    return b;
  };
  b_AdicionaLote = botao("b_AdicionaLote", "Adiciona", 18);
  b_ModificaLote = botao("b_ModificaLote", "Modifica", 46);
  b_ExcluiLote = botao("b_ExcluiLote", "Exclui", 74);
  PopupLotes = CriaPopup(this, "PopupLotes");
  AdicionaLote1 = CriaItemDoBotao(this, PopupLotes, "AdicionaLote1", "Adiciona", "Ins", b_AdicionaLote);
  ExcluiLote1 = CriaItemDoBotao(this, PopupLotes, "ExcluiLote1", "Exclui", "Ctrl+Del", b_ExcluiLote);
  DBGrid_Lotes->SetPopupMenu(PopupLotes);
  b_AdicionaLote->OnClick = [this](TComponent *s) { b_AdicionaLoteClick(s); };
  b_ModificaLote->OnClick = [this](TComponent *s) { b_ModificaLoteClick(s); };
  b_ExcluiLote->OnClick = [this](TComponent *s) { b_ExcluiLoteClick(s); };

  // The weighing gets its own key and its item's key as soon as the row is appended. Itens must
  // therefore be positioned on the item being weighed, and a cancelled row simply leaves a gap in
  // the numbering.
  Q_Item_Lote->OnNewRecord = [this](TDataSet *d) {
    d->FieldByName("ID_ITEM_SAIDA_PRODUTO_LOTE")->SetAsFloat(RetornaProximoSequencial("kovra_ven.sq_item_saida_produto_lote"));
    d->FieldByName("ID_ITEM_SAIDA_PRODUTO")->SetAsFloat(Itens->FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsFloat());
  };
  // The row is stored first because the note's weight is summed from the database and would
  // otherwise miss this weighing. It is then permanent even if the item or the note is later
  // cancelled.
  Q_Item_Lote->AfterPost = [this](TDataSet *) {
    GravaAgora(Q_Item_Lote);
    AtualizaPesoNota(editor->MainTable);
  };

  // Leaving a value or clicking the unit type recomputes the total.
  for (TDBEdit *e : {DBEdit_Quantidade, DBEdit_ValorUnitario, DBEdit_Desconto, DBEdit_Peso})
    e->OnExit = [this](TComponent *) { Valor_Total(); };
  DBRadio_TipoUnidade->OnClick = [this](TComponent *) { Valor_Total(); };
  DBEdit_Produto->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) PesquisaProduto();
  };
  // An unknown code just blanks the description here, so the user can go on typing. The refusal
  // comes in AntesDeGravar when the item is posted.
  DBEdit_Produto->OnExit = [this](TComponent *) {
    if (Itens->State() != dsInsert && Itens->State() != dsEdit) return;
    auto q = ConsultaFaturamento("SELECT DESCRICAO FROM KOVRA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :codigo");
    q->ParamByName("codigo")->SetAsString(Itens->FieldByName("CODIGO_PRODUTO")->AsString());
    q->Open();
    Itens->FieldByName("DESCRICAO_PRODUTO")->SetAsString(q->IsEmpty() ? QString() : q->FieldByName("DESCRICAO")->AsString());
  };

  // The editor's item lists: a new row's defaults, the checks before it is stored and the
  // audit after.
  for (TQuery *lista : {AOwner->Q_Item_Saida, AOwner->Q_Item_Saida_MetodoC}) {
    // Both lists get the same handlers because Itens can be either of them. The key is drawn when
    // the row is created, so weighings can refer to the item by it.
    lista->OnNewRecord = [this](TDataSet *d) {
      d->FieldByName("ID_ITEM_SAIDA_PRODUTO")->SetAsFloat(RetornaProximoSequencial("kovra_ven.sq_item_saida_produto"));
      d->FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(editor->MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
      for (const char *campo : {"VALOR_UNITARIO", "QUANTIDADE", "DESCONTO"}) d->FieldByName(campo)->SetAsFloat(0);
      d->FieldByName("DESCRICAO_TIPO_UNIDADE")->SetAsString("Peso");
      d->FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString("P");
      // Here the default unit becomes "U" while the description still says "Peso"; AntesDeGravar
      // sets the description again from the letter before the row is posted.
      if (Metodo() == "METODO_B") {
        d->FieldByName("PESO")->SetAsFloat(0);
        d->FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString("U");
      }
    };
    lista->BeforePost = [this](TDataSet *d) { AntesDeGravar(d); };
    lista->AfterPost = [this](TDataSet *) { editor->AuditaItem("Alteração - Itens NF [Gravação]", "update"); };
  }
  // With "METODO_B" the database decides the note's weights once the item is stored.
  OnCommit = nullptr;
}

// Runs as BeforePost: it completes the product, total, list price and tax fields, and a refusal
// stops the post. It also calls Valor_Total, which works on Itens, so the list being posted must
// be the one Itens points to.
void TF_Faturamento_Nota_Saida_Item::AntesDeGravar(TDataSet *d) {
  auto produto = ConsultaFaturamento("SELECT SEQUENCIAL_PRODUTO, ID_GRUPO_ICMS FROM KOVRA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :codigo");
  produto->ParamByName("codigo")->SetAsString(d->FieldByName("CODIGO_PRODUTO")->AsString());
  produto->Open();
  // The lines below read the product row, so they rely on this call not returning.
  if (produto->IsEmpty()) RecusaFaturamento("Produto não cadastrado!");
  d->FieldByName("SEQUENCIAL_PRODUTO")->SetAsFloat(produto->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat());
  d->FieldByName("DESCRICAO_TIPO_UNIDADE")->SetAsString(d->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "U" ? "Unidade"
                                                                                                                : "Peso");
  // Computed again because a post can come without the user leaving the last field, in which case
  // no exit handler has updated the total.
  Valor_Total();
  // A null reads as 0, so both an empty and a zero list price are looked up, while one already
  // filled is kept. The highest positive price in the configured table is taken; with none found
  // the field is 0 and the next post looks again.
  if (d->FieldByName("VALOR_UNITARIO_PAUTA")->AsFloat() == 0) {
    auto pauta = ConsultaFaturamento("SELECT NVL(MAX(PRECO),0) PRECO FROM KOVRA_VEN.ITEM_PRECO, KOVRA.CONFIG_KOVRA C\n"
                                     "WHERE SEQUENCIAL_TABELA_PRECO = C.TABELA_PAUTA AND SEQUENCIAL_PRODUTO = :produto\n"
                                     "  AND PRECO > 0");
    pauta->ParamByName("produto")->SetAsFloat(produto->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat());
    pauta->Open();
    d->FieldByName("VALOR_UNITARIO_PAUTA")->SetAsFloat(pauta->FieldByName("PRECO")->AsFloat());
  }
  // The three tax fields are kept only as a complete set. If one of them is null, all three are
  // filled again from the group, replacing any that had a value.
  if (!d->FieldByName("CODIGO_NATUREZA_OPERACAO")->IsNull() && !d->FieldByName("ALIQUOTA_ICMS")->IsNull() &&
      !d->FieldByName("ALIQUOTA_REDUCAO")->IsNull())
    return;
  TDataSet *nota = editor->MainTable;
  // A null category or destination in the table matches any note, and NULLS LAST puts the specific
  // rows first, category before destination. With rows (3, null), (null, region) and (3, region)
  // for a note of category 3, the last one wins; without it (3, null) comes before (null, region).
  // Just the first row is read.
  auto grupo = ConsultaFaturamento(
      "SELECT CFOP, NVL(ALIQUOTA_ICMS,0) ALIQUOTA_ICMS, NVL(ALIQUOTA_REDUCAO,0) ALIQUOTA_REDUCAO\n"
      "FROM KOVRA_VEN.ITEM_GRUPO_ICMS WHERE ID_GRUPO_ICMS = :grupo\n"
      "  AND NVL(SEQUENCIAL_CATEGORIA_PEDIDO, :categoria) = :categoria AND NVL(DESTINO, :regiao) = :regiao\n"
      "ORDER BY SEQUENCIAL_CATEGORIA_PEDIDO NULLS LAST, DESTINO NULLS LAST, ID_ITEM_GRUPO_ICMS");
  grupo->ParamByName("grupo")->SetAsFloat(produto->FieldByName("ID_GRUPO_ICMS")->AsFloat());
  grupo->ParamByName("categoria")->SetAsFloat(nota->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat());
  grupo->ParamByName("regiao")->SetAsString(RetornaRegiaoUFCliente(nota->FieldByName("CODIGO_CLIENTE")->AsFloat()));
  grupo->Open();
  if (grupo->IsEmpty()) RecusaFaturamento("Grupo Icms não encontrado para o produto!");
  d->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsString(grupo->FieldByName("CFOP")->AsString());
  d->FieldByName("ALIQUOTA_ICMS")->SetAsFloat(grupo->FieldByName("ALIQUOTA_ICMS")->AsFloat());
  d->FieldByName("ALIQUOTA_REDUCAO")->SetAsFloat(grupo->FieldByName("ALIQUOTA_REDUCAO")->AsFloat());
}

// The exit and click handlers also fire while the item is merely being viewed, when writing to a
// field would raise an error, hence the state test. During BeforePost the row is still in edit or
// insert state, so the call from AntesDeGravar passes.
void TF_Faturamento_Nota_Saida_Item::Valor_Total() {
  if (Itens->State() != dsInsert && Itens->State() != dsEdit) return;
  const bool frig = editor->Browser()->ramo_atividade == "FRIG";
  Itens->FieldByName("VALOR_TOTAL")
      ->SetAsFloat(ValorTotalItem(frig, Itens->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString(),
                                  DBRadio_TipoUnidade->ItemIndex(), Itens->FieldByName("QUANTIDADE")->AsFloat(),
                                  Itens->FieldByName("PESO")->AsFloat(), Itens->FieldByName("VALOR_UNITARIO")->AsFloat(),
                                  Itens->FieldByName("DESCONTO")->AsFloat()));
}

// The parameter takes effect on opening, so the query is closed first. The display format is set
// after Open, when the fields exist, and must be set again at each opening.
void TF_Faturamento_Nota_Saida_Item::AbreLotes() {
  Q_Item_Lote->Close();
  Q_Item_Lote->ParamByName("id_item_saida_produto")->SetAsFloat(Itens->FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsFloat());
  Q_Item_Lote->Open();
  Q_Item_Lote->FieldByName("PESO")->SetDisplayFormat(",0.000");
}

void TF_Faturamento_Nota_Saida_Item::FormShow(TComponent *Sender) {
  // Bound at each show and not in the constructor, so the controls follow the list Itens points to
  // at that moment.
  DS_Item->SetDataSet(Itens);
  const bool frig = editor->Browser()->ramo_atividade == "FRIG";
  // The weighings box starts at y = 196, so an outer height of 218 leaves at most 22 pixels of it
  // in view. The other branch restores the full height, as the form object is reused.
  if (frig) SetHeight(218);
  else SetClientHeight(484);
  // The weight can be typed just for "FRIG", the one case where ValorTotalItem may price by it.
  HabilitaEdicaoControle(DBEdit_Peso, frig);
  DBEdit_Peso->SetColor(frig ? clWindow : clSilver);
  const bool novo = Itens->State() == dsInsert;
  HabilitaEdicaoControle(DBEdit_Produto, novo);
  DBEdit_Produto->SetColor(novo ? clWindow : clMenu);
  // The product code is locked on an existing item and a disabled control cannot take the focus,
  // so editing starts at the quantity. This is set before the base's FormShow runs.
  FirstTabField = novo ? static_cast<TWinControl *>(DBEdit_Produto) : DBEdit_Quantidade;
  TF_DetailGrid2::FormShow(Sender);
  AbreLotes();
  // The discount is hidden but still part of the calculation: a new item starts with 0, and a
  // stored item keeps its percentage in the total.
  for (TControl *c : std::initializer_list<TControl *>{Label_Desconto, DBEdit_Desconto, Label_Percentual})
    c->SetVisible(false);
}

void TF_Faturamento_Nota_Saida_Item::PesquisaProduto() {
  if (Itens->State() != dsInsert) return;
  QString sql = "SELECT DESCRICAO \"Descrição\", CODIGO_PRODUTO \"Código\" FROM KOVRA_VEN.PRODUTO";
  const double pedido = editor->MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  // For a note that comes from an order, the search offers the products of that order. With
  // "METODO_C" or no order the whole product table is offered. The key is turned into a whole
  // number so that the SQL text has no decimals or exponent.
  if (Metodo() != "METODO_C" && pedido > 0)
    sql += " WHERE SEQUENCIAL_PRODUTO IN (SELECT SEQUENCIAL_PRODUTO FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = " +
           QString::number(qint64(pedido)) + ")";
  QVariant codigo;
  F_PesquisaGlobal2->Open(sql, 2, codigo, pgWordSearch, 1, 1);
  if (codigo.isNull()) return;
  Itens->FieldByName("CODIGO_PRODUTO")->SetAsString(codigo.toString());
  // Setting the field from code does not fire the control's exit event, so the handler is called
  // by hand to fill in the description.
  DBEdit_Produto->OnExit(DBEdit_Produto);
}

// Returns true when the item's stored weighings agree with its quantity, or when it has none. On a
// mismatch it shows both figures, puts the item back into edit mode and returns false, and the
// caller must then stop.
bool TF_Faturamento_Nota_Saida_Item::Verifica_Pesagens() {
  // A weighing still being typed is posted first; its AfterPost stores it, so the query below
  // counts it.
  if (Q_Item_Lote->State() == dsEdit || Q_Item_Lote->State() == dsInsert) Q_Item_Lote->Post();
  if (DBEdit_Produto->Enabled() && DBEdit_Produto->CanFocus()) DBEdit_Produto->SetFocus();
  auto q = ConsultaFaturamento("SELECT COUNT(*) PESAGENS, NVL(SUM(PESO),0) PESO FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO_LOTE\n"
                               "WHERE ID_ITEM_SAIDA_PRODUTO = :item");
  q->ParamByName("item")->SetAsFloat(Itens->FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsFloat());
  q->Open();
  if (q->FieldByName("PESAGENS")->AsInteger() == 0) return true;
  const double quantidade = Itens->FieldByName("QUANTIDADE")->AsFloat();
  const bool unidade = DBRadio_TipoUnidade->ItemIndex() == 1;
  // Units compare the number of weighings with the quantity cut to a whole number: 3.7 expects 3
  // rows. Weight compares the sum with the quantity, not with the item's PESO, at three decimals.
  // Comparing the formatted texts hides smaller differences: 12.3456 and 12.3461 both become
  // 12.346 and match.
  const QString formato = unidade ? ",0" : ",0.000";
  const QString pesagens = Numero(unidade ? q->FieldByName("PESAGENS")->AsFloat() : q->FieldByName("PESO")->AsFloat(), formato);
  const QString esperado = Numero(unidade ? double(qint64(quantidade)) : quantidade, formato);
  if (pesagens == esperado) return true;
  MessageDlg("O total de pesagens ( " + pesagens + " ), não confere com a quantidade do item ( " + esperado + " ) !",
             mtError, {mbOK});
  Itens->Edit();
  return false;
}

void TF_Faturamento_Nota_Saida_Item::FormClose(TComponent *Sender, TCloseAction &Action) {
  // With caNone the form stays open, and the base's FormClose is skipped so that none of its
  // closing work happens. "METODO_C" closes without comparing weighings.
  if (Metodo() != "METODO_C" && !Verifica_Pesagens()) {
    Action = caNone;
    return;
  }
  TF_DetailGrid2::FormClose(Sender, Action);
}

// The weighings belong to the current item, so they must agree with it before the form moves on to
// a new one. This check applies with any calculation method.
void TF_Faturamento_Nota_Saida_Item::B_NovoClick(TComponent *Sender) {
  if (!Verifica_Pesagens()) return;
  TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Faturamento_Nota_Saida_Item::b_AdicionaLoteClick(TComponent *) {
  DBGrid_Lotes->SetFocus();
  // A weighing is stored at once, in its own transaction, so its item has to be stored before it.
  // Grava saves the item, Altera reopens it for editing, and AbreLotes reloads the list under its
  // key before the new row is appended. An item not being edited needs none of this.
  if (Itens->State() == dsEdit || Itens->State() == dsInsert) {
    Grava();
    Altera();
    AbreLotes();
  }
  Q_Item_Lote->Append();
}

void TF_Faturamento_Nota_Saida_Item::b_ModificaLoteClick(TComponent *) {
  // This just opens the row for editing; the AfterPost handler stores it and updates the note's
  // weight when it is posted.
  if (!Q_Item_Lote->IsEmpty()) Q_Item_Lote->Edit();
}

void TF_Faturamento_Nota_Saida_Item::b_ExcluiLoteClick(TComponent *) {
  if (Q_Item_Lote->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  try {
    // Deleting does not fire AfterPost, so the cached delete is stored explicitly here and the
    // note's weight is refreshed at the end of the method. If storing fails, the early return
    // leaves the weight as it was, which still matches the stored rows.
    Q_Item_Lote->Delete();
    GravaAgora(Q_Item_Lote);
  } catch (const Exception &) {
    // a weighing that could not go stays as it was
    Q_Item_Lote->CancelUpdates();
    return;
  }
  AtualizaPesoNota(editor->MainTable);
}
