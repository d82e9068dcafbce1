// The order spread over the stores of the client's network or over delivery dates: the
// two boxes, the tab's grid of fifty quantity columns per item and its checks, and the
// two dialogs that choose the destinations. The child orders are made when the order
// closes.
#include "U_DigitacaoPedidoDetalhe.h"

#include "C_FormKit.h"
#include "U_Datamodule_Library.h"
#include "U_DigitacaoPedido.h"
#include "U_DigitacaoPedidoDetalheDistribuicaoFilho.h"
#include "U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

// The SQL, the grid columns and the loops in this file are all driven by this number, and the
// table must have CODIGO_CLIENTE_n and QUANTIDADE_n for each n up to it.
const int Colunas = TF_DigitacaoPedidoDetalhe::ColunasDistribuicao;

// "A1, A2, …" for n = 1 … 50, joined by `separador`.
QString PorColuna(const QString &molde, const QString &separador) {
  // The template is copied because replace changes the string in place, and it substitutes every
  // %n: "L%n ON L%n" becomes "L3 ON L3" for n = 3. The separator goes between the parts, with none
  // at the end.
  QStringList partes;
  for (int n = 1; n <= Colunas; ++n) partes << QString(molde).replace("%n", QString::number(n));
  return partes.join(separador);
}

// One row per order item, with its distribution row if there is one. For a kilogram item the
// pieces are estimated from the mean weight: 10 kg at 2.5 kg gives 4, while 2 kg gives 0.8 and is
// raised to 1. NULLIF turns a zero weight into null, which also falls to 1 instead of dividing by
// zero.
QString SQLItemDistribuicaoRede() {
  // Empty quantities are null, and one null would make the whole sum null, hence the NVL on each
  // term. The same expression is summed over the full result to give the order's total on every
  // row.
  const QString soma = "(" + PorColuna("NVL(D.QUANTIDADE_%n, 0)", " + ") + ")";
  return "SELECT /*PRG# 0264*/ D.ID_PEDIDO_DISTRIBUICAO_REDE, I.SEQUENCIAL_ITEM_PEDIDO,\n " +
         PorColuna("D.CODIGO_CLIENTE_%n", ", ") + ",\n " + PorColuna("D.QUANTIDADE_%n", ", ") + ",\n " +
         PorColuna("L%n.NOME_FANTAZIA NOME_FANTASIA_%n", ", ") + ",\n " + soma + " TOTAL_DISTRIBUIDO, SUM(" + soma +
         ") OVER () TOTAL_DISTRIBUIDO_GERAL,\n"
         " PR.CODIGO_PRODUTO, PR.DESCRICAO, I.QUANTIDADE, DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'P', 'KG')"
         " TIPO_UNIDADE_MEDIDA,\n"
         " CASE WHEN NVL(I.EXPEDIDO, 0) = 1 THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_PESO)\n"
         "      WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))\n"
         "      ELSE I.QUANTIDADE END PESO_ITEM,\n"
         " CASE WHEN NVL(I.EXPEDIDO, 0) = 1 THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, I.QUANTIDADE,"
         " I.QUANTIDADE_EXPEDIDO)\n"
         "      WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE, 1)\n"
         "      WHEN I.QUANTIDADE / NULLIF(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0) >= 1"
         " THEN I.QUANTIDADE / NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO)\n"
         "      ELSE 1 END QUANTIDADE_ITEM\n"
         "  FROM KOVRA_VEN.ITEM_PEDIDO I\n"
         "  JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
         "  LEFT JOIN KOVRA_VEN.PEDIDO_DISTRIBUICAO_REDE D ON D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n " +
         PorColuna("LEFT JOIN KOVRA_FIN.CLIENTE L%n ON L%n.CODIGO_CLIENTE = D.CODIGO_CLIENTE_%n", "\n ") +
         "\n WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";
}

// Shared by the cell validation and by the check before posting, so the user reads the same
// refusal from both.
const char *const Excesso = "Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade "
                            "do pedido. Por favor verifique.";

}  // namespace

// Builds the queries, the bar and the grid in code and connects them. The fifty quantity columns
// are created once and kept hidden; CarregaDistribuicaoRede later shows those that have a
// destination.
void TF_DigitacaoPedidoDetalhe::CriaDistribuicao() {
  Q_ItemDistribuicaoRede = ConsultaNomeada(this, "Q_ItemDistribuicaoRede", SQLItemDistribuicaoRede());
  // The result is a join, so edits are held in the cache and written through the update object,
  // which names the one table to change.
  Q_ItemDistribuicaoRede->SetCachedUpdates(true);
  UPD_ItemDistribuicaoRede = new TUpdateSQL(this);
  UPD_ItemDistribuicaoRede->SetName("UPD_ItemDistribuicaoRede");
  // Only the quantities are written; the destinations are set by GeraLinhasDistribuicaoRede. The
  // row is found by its id, so it has to exist already, which InsereLinhasDistribuicao sees to.
  // There is no insert or delete statement.
  UPD_ItemDistribuicaoRede->ModifySQL()->SetText("UPDATE KOVRA_VEN.PEDIDO_DISTRIBUICAO_REDE SET " +
                                                  PorColuna("QUANTIDADE_%n = :QUANTIDADE_%n", ", ") +
                                                  " WHERE ID_PEDIDO_DISTRIBUICAO_REDE = :OLD_ID_PEDIDO_DISTRIBUICAO_REDE");
  Q_ItemDistribuicaoRede->SetUpdateObject(UPD_ItemDistribuicaoRede);
  Q_ItemDistribuicaoRede->AfterOpen = [this](TDataSet *) {
    Q_ItemDistribuicaoRede->FieldByName("TOTAL_DISTRIBUIDO")->SetDisplayFormat("###,###0.000");
    Q_ItemDistribuicaoRede->FieldByName("PESO_ITEM")->SetDisplayFormat("###,###0.000");
    Q_ItemDistribuicaoRede->FieldByName("QUANTIDADE_ITEM")->SetDisplayFormat("###,##0.#");
  };
  Q_ItemDistribuicaoRede->BeforePost = [this](TDataSet *) { Q_ItemDistribuicaoRedeBeforePost(); };
  Q_ItemDistribuicaoRede->AfterPost = [this](TDataSet *) {
    // Each posted row goes to the database at once. CommitUpdates comes second because it clears
    // the cache, which may be dropped only after the updates have been applied.
    Q_ItemDistribuicaoRede->ApplyUpdates();
    Q_ItemDistribuicaoRede->CommitUpdates();
  };
  // MAX ignores nulls, so a destination is found for a column if at least one row of the order has
  // it. With no GROUP BY the query returns one row even for an order without rows, with all
  // columns null.
  Q_LocalizaColuna = ConsultaNomeada(
      this, "Q_LocalizaColuna",
      "SELECT /*PRG# 0264*/ " + PorColuna("MAX(D.CODIGO_CLIENTE_%n) CODIGO_CLIENTE_%n", ", ") +
          "\n  FROM KOVRA_VEN.PEDIDO_DISTRIBUICAO_REDE D\n"
          "  JOIN KOVRA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO\n"
          " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  DS_ItemDistribuicaoRede = new TDataSource(this);
  DS_ItemDistribuicaoRede->SetName("DS_ItemDistribuicaoRede");
  DS_ItemDistribuicaoRede->SetDataSet(Q_ItemDistribuicaoRede);

  auto *barra = CreateControl<TPanel>(this, tabDistribuicaoRede, "pnlDistribuicaoRede");
  barra->SetAlign(alTop);
  barra->SetHeight(32);
  barra->SetBevelOuter(bvNone);
  // Both buttons get the same hint and the same bounds, and so share one spot on the bar.
  const auto botao = [this, barra](const QString &nome, const QString &titulo) {
    auto *b = CreateControl<TSpeedButton>(this, barra, nome);
    b->SetCaption(titulo);
    b->SetHint("Adicionar Clientes Distribuição");
    b->SetBounds(4, 3, 110, 26);
    return b;
  };
  btnDestinos = botao("btnDestinos", "Destinos");
  btnEntregas = botao("btnEntregas", "Entregas");
  btnDestinos->OnClick = [this](TComponent *s) { btnDestinosClick(s); };
  btnEntregas->OnClick = [this](TComponent *s) { btnEntregasClick(s); };

  auto *grade = CreateControl<TcxGrid>(this, tabDistribuicaoRede, "cxGridDistribuicaoRedeGrid");
  grade->SetAlign(alClient);
  cxGridDistribuicaoRede = new TcxGridDBBandedTableView(this);
  cxGridDistribuicaoRede->SetName("cxGridDistribuicaoRede");
  // The order of the bands matters, since columns refer to them by index: 0 is the fixed band with
  // the item's data, 1 the scrolling one with the quantities.
  cxGridDistribuicaoRede->Bands()->Add("")->SetFixedKind(fkLeft);
  cxGridDistribuicaoRede->Bands()->Add("Distribuição");
  grade->Levels()->Add()->SetGridView(cxGridDistribuicaoRede);
  cxGridDistribuicaoRede->SetDataSource(DS_ItemDistribuicaoRede);
  struct TFixa {
    const char *campo, *titulo;
    int largura;
  };
  int posicao = 0;
  // These columns identify the item and stay in view while the quantities scroll. They are
  // read-only because they come from the item and product or are calculated.
  for (const TFixa &c : {TFixa{"CODIGO_PRODUTO", "Produto", 60}, {"DESCRICAO", "Descrição", 220},
                         {"QUANTIDADE_ITEM", "Qtde", 60}, {"PESO_ITEM", "Peso", 70}, {"TIPO_UNIDADE_MEDIDA", "Und.", 40},
                         {"TOTAL_DISTRIBUIDO", "Total   Distribuido", 80}}) {
    TColumn *coluna = cxGridDistribuicaoRede->CreateColumn(QString("cxGridDistribuicaoRedeDBBTV") + c.campo, c.campo,
                                                           QString::fromUtf8(c.titulo), c.largura);
    coluna->SetBandIndex(0, posicao++);
    coluna->SetWidth(c.largura);  // placed in its band, the column keeps the width asked
    coluna->SetReadOnly(true);
  }
  // A row's quantities are typed and shown in the item's own unit, which each cell names
  // ("4,000 KG", "2,000 UN"): a kilogram item's pieces are not what the clerk types.
  const auto emUnidades = [this](int registro) {
    // Read from the grid's own values by record number: the grid asks for the properties of rows
    // other than the dataset's current one, so a dataset field would give the wrong row's unit.
    return cxGridDistribuicaoRede->DataController()
               ->Values(registro, cxGridDistribuicaoRede->ColumnByFieldName("TIPO_UNIDADE_MEDIDA")->Index())
               .toString() == "UN";
  };
  const auto formato = [](TcxCurrencyEditProperties *p, const char *unidade) {
    // The unit is quoted to be taken literally: for KG the positive part becomes ,0.000" KG". The
    // second part repeats it with a minus sign.
    p->SetDisplayFormat(QString(",0.000\" %1\";-,0.000\" %1\"").arg(unidade));
  };
  {
    TColumn *total = cxGridDistribuicaoRede->ColumnByFieldName("TOTAL_DISTRIBUIDO");
    formato(total->SetPropertiesClass<TcxCurrencyEditProperties>(), "KG");
    // The column is handed a plain pointer, so the shared pointer captured by the handler is what
    // keeps these properties alive as long as the handler exists.
    auto un = std::make_shared<TcxCurrencyEditProperties>();
    formato(un.get(), "UN");
    total->OnGetProperties = [emUnidades, un](TColumn *, int registro, TcxCustomEditProperties *&p) {
      if (emUnidades(registro)) p = un.get();
    };
  }
  // Each column has a KG and a UN set of properties, and the handler switches to the second by the
  // row's unit. The validation is attached to both, or rows in one of the units would go unchecked
  // while typing.
  for (int n = 1; n <= Colunas; ++n) {
    const QString campo = "QUANTIDADE_" + QString::number(n);
    TColumn *coluna = cxGridDistribuicaoRede->CreateColumn("cxGridDistribuicaoRedeDBBTV" + campo, campo, {}, 100);
    coluna->SetBandIndex(1, n - 1);
    // The typed value is not in the dataset yet, so it is passed along with its column number to
    // replace the stored one. For an item of 10 with 4 and 3 in two columns, typing 3 in a third
    // is accepted, while 3.5 makes 10.5 and is refused.
    const auto valida = [this, n](TComponent *, QVariant &digitado, QString &erro, bool &recusa) {
      if (calculaTotalDistribuido(digitado, n) > Q_ItemDistribuicaoRede->FieldByName("QUANTIDADE")->AsFloat()) {
        erro = Excesso;
        recusa = true;
      }
    };
    auto *kg = coluna->SetPropertiesClass<TcxCurrencyEditProperties>();
    formato(kg, "KG");
    kg->OnValidate = valida;
    auto un = std::make_shared<TcxCurrencyEditProperties>();
    formato(un.get(), "UN");
    un->OnValidate = valida;
    coluna->OnGetProperties = [emUnidades, un](TColumn *, int registro, TcxCustomEditProperties *&p) {
      if (emUnidades(registro)) p = un.get();
    };
    // Hidden until CarregaDistribuicaoRede finds a destination for the column and gives it a
    // caption.
    coluna->SetVisible(false);
  }
  // A row is normally posted on moving to another one; leaving the grid posts the row being
  // edited, so its quantities are not left pending.
  cxGridDistribuicaoRede->OnExit = [this](TComponent *) { PostaDistribuicaoRede(); };

  ckbDistribuicaoRede->OnClick = [this](TComponent *s) { ckbDistribuicaoRedeClick(s); };
  ckbDistribuirPedidoFilho->OnClick = [this](TComponent *s) { ckbDistribuirPedidoFilhoClick(s); };
}

// ---- the two boxes ----------------------------------------------------------------------------

namespace {

// The box that turns one distribution on refuses while the other is on; it writes the
// order's flag and shows or hides the tab.
void MarcaDistribuicao(TF_DigitacaoPedidoDetalhe &d, TCheckBox *caixa, TCheckBox *outra, const char *campo,
                       const QString &titulo, const QString &recusa, bool editando) {
  // Refused before anything is written: the box is unticked and Abort ends the click, leaving the
  // order's flag as it was.
  if (caixa->Checked() && outra->Checked()) {
    caixa->SetChecked(false);
    MessageDlg(recusa, mtWarning, {mbOK});
    Abort();
  }
  // The flag is written only while the order is being edited; otherwise the click just brings the
  // tab into line with the box.
  if (editando) d.MainTable->FieldByName(campo)->SetAsInteger(caixa->Checked() ? 1 : 0);
  if (caixa->Checked()) {
    d.tabDistribuicaoRede->SetCaption(titulo);
    d.tabDistribuicaoRede->SetTabVisible(true);
    d.AbreDistribuicaoRede();
  } else {
    d.Q_ItemDistribuicaoRede->Close();
    d.tabDistribuicaoRede->SetTabVisible(false);
  }
  // Called last, as the child order panel is hidden while the network box is ticked and must come
  // back when it is cleared.
  d.HabilitaDistribuirPedidoFilho();
}

}  // namespace

void TF_DigitacaoPedidoDetalhe::ckbDistribuicaoRedeClick(TComponent *) {
  // Clicks that arrive while the box is disabled are ignored, so they change neither the flag nor
  // the tab.
  if (!ckbDistribuicaoRede->Enabled()) return;
  MarcaDistribuicao(*this, ckbDistribuicaoRede, ckbDistribuirPedidoFilho, "DISTRIBUICAO_REDE", "Distribuição Rede",
                    "Operação não permitida! Para ativar a Distribuição de Rede o parâmetro Dividir em pedidos filhos "
                    "para o mesmo cliente deverá estar desmarcado. Verifique!",
                    Editando());
}

void TF_DigitacaoPedidoDetalhe::ckbDistribuirPedidoFilhoClick(TComponent *) {
  // This box is governed by its panel: while HabilitaDistribuirPedidoFilho keeps the panel hidden,
  // a click has no effect.
  if (!pnlDistribuirPedidoFilho->Visible()) return;
  MarcaDistribuicao(*this, ckbDistribuirPedidoFilho, ckbDistribuicaoRede, "DISTRIBUIR_PEDIDO_FILHO",
                    "Distribuição Pedido",
                    "Operação não permitida! Para ativar a Dividir em pedidos filhos para o mesmo cliente o parâmetro "
                    "Distribuição de Rede deverá estar desmarcado. Verifique!",
                    Editando());
}

// ---- rows and grid ----------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::InsereLinhasDistribuicao(double pedido) {
  // Adds a row for the items that have none, so it can be run again after items are added without
  // duplicating or touching existing rows. The new rows hold just the key and the item; the
  // destinations are filled in afterwards.
  auto insere = NovaConsulta(
      "INSERT INTO KOVRA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO)\n"
      "SELECT KOVRA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, I.SEQUENCIAL_ITEM_PEDIDO FROM KOVRA_VEN.ITEM_PEDIDO I\n"
      " WHERE I.SEQUENCIAL_PEDIDO = :P AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.PEDIDO_DISTRIBUICAO_REDE D"
      " WHERE D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)");
  insere->ParamByName("P")->SetAsFloat(pedido);
  insere->ExecSQL();
}

// Locks the order's row through FOR UPDATE. The lock lasts until the transaction ends, so this has
// to be called inside one, and before the rows it protects are read or inserted.
void TF_DigitacaoPedidoDetalhe::TravaDistribuicao(double pedido) {
  auto trava = NovaConsulta("SELECT SEQUENCIAL_PEDIDO FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P FOR UPDATE");
  trava->ParamByName("P")->SetAsFloat(pedido);
  trava->Open();
}

void TF_DigitacaoPedidoDetalhe::GeraLinhasDistribuicaoRede() {
  const double pedido = MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  // one workstation at a time completes the rows, so that every item gets one row and
  // every row the same destinations
  EmTransacao(DataModule_Library->Database1, [&] {
    // The lock comes first: two stations could otherwise both find an item without a row and
    // insert one each.
    TravaDistribuicao(pedido);
    InsereLinhasDistribuicao(pedido);
    // This leaves the lambda alone, after the missing rows were inserted; in situation 'C' the
    // destinations are not copied.
    if (MainTable->FieldByName("SITUACAO")->AsString() == "C") return;
    Q_LocalizaColuna->Close();
    Q_LocalizaColuna->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
    Q_LocalizaColuna->Open();
    QStringList colunas;
    // Collects the columns that have a destination in some row. With clients in columns 1 and 2,
    // the SET list becomes "CODIGO_CLIENTE_1 = :C1, CODIGO_CLIENTE_2 = :C2", and a row just
    // created for a new item receives both.
    for (int n = 1; n <= Colunas; ++n)
      if (!Q_LocalizaColuna->FieldByName("CODIGO_CLIENTE_" + QString::number(n))->IsNull())
        colunas << QString("CODIGO_CLIENTE_%1 = :C%1").arg(n);
    // Without destinations the UPDATE would have an empty SET list, which is not valid SQL.
    if (colunas.isEmpty()) return;
    auto completa = NovaConsulta("UPDATE KOVRA_VEN.PEDIDO_DISTRIBUICAO_REDE SET " + colunas.join(", ") +
                                 " WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO"
                                 " FROM KOVRA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :P)");
    for (int n = 1; n <= Colunas; ++n) {
      TField *f = Q_LocalizaColuna->FieldByName("CODIGO_CLIENTE_" + QString::number(n));
      // The same test as when the list was built, so exactly the parameters present in the
      // statement are bound.
      if (!f->IsNull()) completa->ParamByName("C" + QString::number(n))->SetAsFloat(f->AsFloat());
    }
    completa->ParamByName("P")->SetAsFloat(pedido);
    completa->ExecSQL();
  });
}

void TF_DigitacaoPedidoDetalhe::AbreDistribuicaoRede() {
  Q_ItemDistribuicaoRede->Close();
  Q_ItemDistribuicaoRede->ParamByName("SEQUENCIAL_PEDIDO")
      ->SetAsFloat(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  Q_ItemDistribuicaoRede->Open();
}

// Completes the rows, reopens the query and rebuilds the visible columns from the destinations.
// The rows must be completed before the query opens, since it reads the ids and destinations just
// written.
void TF_DigitacaoPedidoDetalhe::CarregaDistribuicaoRede() {
  GeraLinhasDistribuicaoRede();
  AbreDistribuicaoRede();
  cxGridDistribuicaoRede->BeginUpdate();
  // Ends the grid's update on every way out, including the return for an order without items and
  // an exception; a missing EndUpdate would leave the grid suspended.
  struct TFim {
    TcxGridDBBandedTableView *v;
    ~TFim() { v->EndUpdate(); }
  } fim{cxGridDistribuicaoRede};
  // Hidden first, because a destination shown by an earlier load may have been removed since.
  for (int n = 1; n <= Colunas; ++n)
    cxGridDistribuicaoRede->ColumnByFieldName("QUANTIDADE_" + QString::number(n))->SetVisible(false);
  cxGridDistribuicaoRede->Bands()->Items(1)->SetVisible(false);
  TQuery *d = Q_ItemDistribuicaoRede;
  if (d->IsEmpty()) return;
  const bool porData = MainTable->FieldByName("DISTRIBUIR_PEDIDO_FILHO")->AsInteger() == 1;
  QStringList datas;
  if (porData) {
    auto entregas = NovaConsulta("SELECT DATA_ENTREGA FROM KOVRA_VEN.PEDIDO_DISTRIB_REDE_ENTREGA"
                                 " WHERE SEQUENCIAL_PEDIDO = :P ORDER BY DATA_ENTREGA");
    entregas->ParamByName("P")->SetAsFloat(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    for (entregas->Open(); !entregas->Eof(); entregas->Next())
      datas << entregas->FieldByName("DATA_ENTREGA")->AsDateTime().date().toString("dd/MM/yyyy");
  }
  // Counts the columns shown, not the column number, to pair them with the dates: if columns 1 and
  // 3 are in use, they take the first and second delivery dates. The pairing relies on the columns
  // being filled in date order, and a column beyond the list gets an empty caption.
  int mostradas = 0;
  for (int n = 1; n <= Colunas; ++n) {
    const QString sufixo = QString::number(n);
    TColumn *coluna = cxGridDistribuicaoRede->ColumnByFieldName("QUANTIDADE_" + sufixo);
    // The destinations are read from the current row alone, which is enough because
    // GeraLinhasDistribuicaoRede gives the rows of an order the same ones.
    if (!coluna || d->FieldByName("CODIGO_CLIENTE_" + sufixo)->IsNull()) continue;
    // By network, the caption is the client's code with the first 11 characters of the trade name
    // on a second line.
    coluna->SetCaption(porData ? datas.value(mostradas)
                               : d->FieldByName("CODIGO_CLIENTE_" + sufixo)->AsString() + "\r" +
                                     d->FieldByName("NOME_FANTASIA_" + sufixo)->AsString().left(11));
    coluna->SetVisible(true);
    ++mostradas;
  }
  if (mostradas > 0) cxGridDistribuicaoRede->Bands()->Items(1)->SetVisible(true);
  // the quantities are typed while the order is open
  cxGridDistribuicaoRede->SetReadOnly(MainTable->FieldByName("FECHADO")->AsInteger() == 1);
}

// Adds the row's stored quantities, with novoValor in place of the given column. This lets a value
// still being typed be tested before it reaches the dataset; an empty text counts as zero.
double TF_DigitacaoPedidoDetalhe::calculaTotalDistribuido(const QVariant &novoValor, int coluna) {
  double total = 0;
  for (int n = 1; n <= Colunas; ++n)
    if (n != coluna) total += Q_ItemDistribuicaoRede->FieldByName("QUANTIDADE_" + QString::number(n))->AsFloat();
  const QString texto = novoValor.toString().trimmed();
  return total + (texto.isEmpty() ? 0 : StrToFloat(texto));
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeBeforePost() {
  // Column 1 is replaced by its own value, which makes the result the plain total of the row as it
  // is about to be posted.
  const double total = calculaTotalDistribuido(Q_ItemDistribuicaoRede->FieldByName("QUANTIDADE_1")->Value(), 1);
  // The cell check looks at one typed value; this one covers the whole row at the last moment
  // before it is written. Distributing less than the item's quantity is allowed here.
  if (total > Q_ItemDistribuicaoRede->FieldByName("QUANTIDADE")->AsFloat()) {
    MessageDlg(Excesso, mtError, {mbOK});
    Abort();
  }
  // Keeps the displayed total in step without reopening the query. The update statement does not
  // include this column, so it is not written to the table.
  Q_ItemDistribuicaoRede->FieldByName("TOTAL_DISTRIBUIDO")->SetAsFloat(total);
}

void TF_DigitacaoPedidoDetalhe::PostaDistribuicaoRede() {
  // The state is tested because posting a dataset that is not being edited is an error, and the
  // grid is often left without a change.
  if (Q_ItemDistribuicaoRede->Active() && Q_ItemDistribuicaoRede->State() == dsEdit) Q_ItemDistribuicaoRede->Post();
}

// ---- the dialogs ------------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::btnDestinosClick(TComponent *) {
  // The dialog works on the order as stored, so pending changes are saved first; the order then
  // returns to editing, so the user can carry on after it.
  if (Editando()) {
    Grava();
    MainTable->Edit();
  }
  MostraDialogo(F_DigitacaoPedidoDetalhesRedeLojas, [](TF_DigitacaoPedidoDetalhesRedeLojas &) {},
                [this] { CarregaDistribuicaoRede(); });
}

void TF_DigitacaoPedidoDetalhe::btnEntregasClick(TComponent *) {
  if (Editando()) {
    Grava();
    MainTable->Edit();
  }
  TQuery *m = MainTable;
  // An order without an issue date takes the server's date rather than the workstation's clock,
  // which may be wrong.
  const QDate emissao = m->FieldByName("DATA_EMISSAO")->IsNull()
                            ? DateTimeToQDateTime(RetornaDataHoraServidor()).date()
                            : m->FieldByName("DATA_EMISSAO")->AsDateTime().date();
  // TOTAL_DISTRIBUIDO_GERAL repeats the order's total on every row, so looking at the current row
  // is enough to know whether something has been distributed.
  const bool distribuido = Q_ItemDistribuicaoRede->Active() && !Q_ItemDistribuicaoRede->IsEmpty() &&
                           Q_ItemDistribuicaoRede->FieldByName("TOTAL_DISTRIBUIDO_GERAL")->AsFloat() > 0;
  MostraDialogo(
      F_DigitacaoPedidoDetalheDistribuicaoFilho,
      [&](TF_DigitacaoPedidoDetalheDistribuicaoFilho &f) {
        // The dialog receives the order's data as values before it is shown, and the second lambda
        // reloads the rows and columns to reflect the delivery dates chosen in it.
        f.FSequencialPedido = m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
        f.FCodigoCliente = m->FieldByName("CODIGO_CLIENTE")->AsFloat();
        f.FNomeCliente = m->FieldByName("NOME_CLIENTE")->AsString();
        f.FDataEmissaoPedido = emissao;
        f.FPossuiDistribuicao = distribuido;
      },
      [this] { CarregaDistribuicaoRede(); });
}
