// The tab "Patrimônio": under a category with asset control every unit of the item becomes a
// fixed asset ("A" new, "T" transferred in with its CIAP), or the item is tied to an asset
// already registered ("R"). The item carries the assets' data; the database makes the assets,
// their series rows and the CIAP instalments when the item is saved or asked to.
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"
#include "U_ImpostoArredondamento.h"

#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>

namespace {

// Locks or frees a field and shows its state by colour, so callers don't have to set the two
// separately. Livre true means the clerk may type. Callers pass the condition for freeing the
// field, such as "the code is still empty" or "the category gives no rate".
void Trava(TWinControl *c, bool Livre) {
  c->SetEnabled(Livre);
  c->SetColor(Livre ? clWindow : clMenu);
}

QString Moeda(double Valor) { return FormatFloat("#,##0.00", Valor); }

// A routine of the database run as one step: a failure names the routine.
void Executa(const QString &Rotina, const QString &Sql, const nota_entrada::Parametros &Parametros) {
  // Binds and runs in one place, so a bad parameter is reported under the routine's name just like
  // a failure inside the routine.
  try {
    auto q = NovaConsulta(Sql);
    nota_entrada::Vincula(q.get(), Parametros);
    q->ExecSQL();
  } catch (const EAbort &) {
    // EAbort is the silent exception and has to pass unchanged. It derives from Exception, so this
    // handler must stand before the general one; otherwise a quiet cancel would be wrapped and
    // shown to the clerk as a failed routine.
    throw;
  } catch (const Exception &e) {
    throw Exception("Falha em " + Rotina + ": " + e.Message());
  }
}

// A row of a grid the clerk changes here is written as it is posted.
void GravaJa(TDataSet *d) {
  // The cast holds only for a TQuery with cached updates, so this handler may be hung on no other
  // kind of dataset. ApplyUpdates sends the changed row to the database, and CommitUpdates then
  // empties the cache; without the second step the same change would still count as pending at the
  // next post.
  auto *q = static_cast<TQuery *>(d);
  q->ApplyUpdates();
  q->CommitUpdates();
}

// Points one of the item's grids at an item. The query must have a parameter named
// SEQUENCIAL_ITEM_ENTRADA, and it is closed first because a new parameter value takes effect only
// at the next opening. Reopening also drops a row still being typed, so a caller that wants to
// keep it must post it before.
void ReabreDoItem(TQuery *q, double Item) {
  q->Close();
  q->ParamByName("SEQUENCIAL_ITEM_ENTRADA")->SetAsFloat(Item);
  q->Open();
}

// The asset's code is the second column, which is why the searches built on this text ask for
// column 2. Assets with a write-off date are not offered. The same list serves the asset field and
// the aggregate field.
const char *const SqlBens =
    "SELECT DESCRICAO \"Descrição\", CODIGO_BEM \"Código\" FROM KOVRA_FIS.BEM\n"
    "WHERE DATA_BAIXA IS NULL ORDER BY DESCRICAO";

}  // namespace

// Builds the whole tab and ties its events, but decides nothing about what is shown:
// MostraAbaPatrimonio does that for each item and needs every control made here to exist already.
// Components are owned by the form, so they are freed with it. The lookups are tied near the end
// because they take the buttons and fields created above them.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CriaAbaPatrimonio() {
  auto edit = [this](TWinControl *pai, const QString &nome, const QString &titulo, const char *campo, int x, int y,
                     int w) { return EditRotulado(pai, nome, titulo, campo, x, y, w); };
  auto texto = [this](TWinControl *pai, const QString &nome, const char *campo, int x, int y, int w) {
    return CriaTextoDados(this, pai, nome, ds, campo, x, y, w);
  };
  TTabSheet *p = tsPatrimonio;
  edtCodigoBemInicial = edit(p, "edtCodigoBemInicial", "Código Bem Inicial", "CODIGO_BEM_INICIAL", 8, 2, 110);
  // The label is found by its name, "lbl" plus the field's name, and kept so that it can be hidden
  // together with the field. Whoever renames the field must change this text too, and the same
  // goes for the other FindComponent calls.
  lblCodigoBemInicial = static_cast<TLabel *>(FindComponent("lbledtCodigoBemInicial"));
  // Sits on the same spot as the initial code field. MostraAbaPatrimonio shows just one of the
  // two: the initial code for "A" and "T", this one for "R".
  DBEdit29 = edit(p, "DBEdit29", "Código Bem", "CODIGO_BEM", 8, 2, 80);
  lblCodigoBem = static_cast<TLabel *>(FindComponent("lblDBEdit29"));
  SpeedButton8 = CriaBotaoPesquisa(this, p, "SpeedButton8", 90, 18);
  edtDescricaoBem = edit(p, "edtDescricaoBem", "Descrição", "DESCRICAO_BEM", 140, 2, 190);
  edtDescricaoBem->SetCharCase(ecUpperCase);
  // Category, brand and model share a panel so that one call hides them all for an "R" item, where
  // the description field then takes the room.
  pnlCategoriaBem = CreateControl<TPanel>(this, p, "pnlCategoriaBem");
  pnlCategoriaBem->SetBounds(340, 0, 552, 40);
  edtCategoriaBem = edit(pnlCategoriaBem, "edtCategoriaBem", "Categoria", "ID_CATEGORIA_BEM", 0, 2, 50);
  btnCategoriaBem = CriaBotaoPesquisa(this, pnlCategoriaBem, "btnCategoriaBem", 52, 18);
  texto(pnlCategoriaBem, "dbDescCategoria", "DESC_CATEGORIA", 82, 19, 100);
  edtMarcaBem = edit(pnlCategoriaBem, "edtMarcaBem", "Marca", "CODIGO_MARCA_BEM", 186, 2, 50);
  btnMarcaBem = CriaBotaoPesquisa(this, pnlCategoriaBem, "btnMarcaBem", 238, 18);
  texto(pnlCategoriaBem, "dbDescMarca", "DESC_MARCA_BEM", 268, 19, 90);
  edtModeloBem = edit(pnlCategoriaBem, "edtModeloBem", "Modelo", "CODIGO_MODELO_BEM", 362, 2, 50);
  btnModeloBem = CriaBotaoPesquisa(this, pnlCategoriaBem, "btnModeloBem", 414, 18);
  // a model's name is long: it wraps over the panel's two rows
  TDBText *modelo = texto(pnlCategoriaBem, "dbDescModelo", "DESC_MODELO_BEM", 444, 0, 106);
  modelo->SetAutoSize(false);
  modelo->SetWordWrap(true);
  modelo->SetLayout(tlCenter);
  modelo->SetBounds(444, 0, 106, 40);

  pgcPatrimonio = CreateControl<TPageControl>(this, p, "pgcPatrimonio");
  pgcPatrimonio->SetBounds(0, 42, 892, 164);
  tsBemGeral = CriaAba(this, pgcPatrimonio, "tsBemGeral", "Geral");
  tsSeriePlaca = CriaAba(this, pgcPatrimonio, "tsSeriePlaca", "Série e Placa (Registro)");
  tsDepreciacao = CriaAba(this, pgcPatrimonio, "tsDepreciacao", "Depreciação");
  tsCiap = CriaAba(this, pgcPatrimonio, "tsCiap", "CIAP");
  tsAgregado = CriaAba(this, pgcPatrimonio, "tsAgregado", "Agregado");
  tsLocalizacao = CriaAba(this, pgcPatrimonio, "tsLocalizacao", "Localização");
  tsComplemento = CriaAba(this, pgcPatrimonio, "tsComplemento", "Complemento");

  // Geral: where the asset stands and who answers for it
  edtObjetoCustoBem = edit(tsBemGeral, "edtObjetoCustoBem", "Objeto Custo", "CODIGO_OBJETO_CUSTO_BEM", 8, 2, 70);
  btnObjetoCustoBem = CriaBotaoPesquisa(this, tsBemGeral, "btnObjetoCustoBem", 80, 18);
  texto(tsBemGeral, "dbDescObjetoCusto", "DESC_OBJETO_CUSTO", 110, 22, 200);
  edtLocalBem = edit(tsBemGeral, "edtLocalBem", "Local", "ID_LOCAL_BEM", 320, 2, 70);
  btnLocalBem = CriaBotaoPesquisa(this, tsBemGeral, "btnLocalBem", 392, 18);
  texto(tsBemGeral, "dbDescLocal", "DESC_LOCAL", 422, 22, 200);
  edtResponsavelBem = edit(tsBemGeral, "edtResponsavelBem", "Responsável", "RESPONSAVEL_BEM", 632, 2, 210);
  btnResponsavelBem = CriaBotaoPesquisa(this, tsBemGeral, "btnResponsavelBem", 844, 18);
  edtObservacaoLocalBem = edit(tsBemGeral, "edtObservacaoLocalBem", "Observação", "OBSERVACAO_LOCAL_BEM", 8, 46, 830);

  // the series and plate of each unit, as the database made the rows
  Q_SeriePlaca = new TQuery(this);
  Q_SeriePlaca->SetName("Q_SeriePlaca");
  Q_SeriePlaca->SetDatabaseName("Data_Base");
  // SEQ is only a running number for the screen, counted in the order the rows were made. The
  // outer join keeps a unit whose asset does not exist yet: its row appears with a blank asset
  // code.
  Q_SeriePlaca->SQL()->SetText(
      "SELECT ROW_NUMBER() OVER (ORDER BY S.ID_ITEM_ENTRADA_BEM) SEQ, S.ID_ITEM_ENTRADA_BEM, S.SEQUENCIAL_ITEM_ENTRADA,\n"
      "  S.ID_BEM, B.CODIGO_BEM, S.NUMERO_SERIE, S.NUMERO_PLACA_REGISTRO\n"
      "FROM KOVRA_MAT.ITEM_ENTRADA_BEM S LEFT JOIN KOVRA_FIS.BEM B ON B.ID_BEM = S.ID_BEM\n"
      "WHERE S.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
      "ORDER BY S.ID_ITEM_ENTRADA_BEM");
  Upd_SeriePlaca = new TUpdateSQL(this);
  Upd_SeriePlaca->SetName("Upd_SeriePlaca");
  // Only columns of ITEM_ENTRADA_BEM are written; the asset code comes from the join and is for
  // display. The OLD_ prefix makes the row be found by the key as it was read.
  Upd_SeriePlaca->ModifySQL()->SetText(
      "UPDATE KOVRA_MAT.ITEM_ENTRADA_BEM SET SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA,\n"
      "  NUMERO_SERIE = :NUMERO_SERIE, NUMERO_PLACA_REGISTRO = :NUMERO_PLACA_REGISTRO\n"
      "WHERE ID_ITEM_ENTRADA_BEM = :OLD_ID_ITEM_ENTRADA_BEM");
  Q_SeriePlaca->SetCachedUpdates(true);
  Q_SeriePlaca->SetUpdateObject(Upd_SeriePlaca);
  // one row per unit, made by the database: none added or taken away here
  Q_SeriePlaca->BeforeInsert = [](TDataSet *) { Abort(); };
  Q_SeriePlaca->BeforeDelete = [](TDataSet *) { Abort(); };
  // The item's key is among the columns the update writes, so it is filled from the current item
  // before each post.
  Q_SeriePlaca->BeforePost = [this](TDataSet *d) {
    d->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->SetAsFloat(Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat());
  };
  Q_SeriePlaca->AfterPost = GravaJa;
  DS_SeriePlaca = new TDataSource(this);
  DS_SeriePlaca->SetName("DS_SeriePlaca");
  DS_SeriePlaca->SetDataSet(Q_SeriePlaca);
  grdSeriePlaca = CreateControl<TDBGrid>(this, tsSeriePlaca, "grdSeriePlaca");
  grdSeriePlaca->SetBounds(4, 2, 700, 128);
  grdSeriePlaca->SetDataSource(DS_SeriePlaca);
  grdSeriePlaca->BeginUpdate();
  grdSeriePlaca->AddColumn("SEQ", "Seq", 40)->SetReadOnly(true);
  grdSeriePlaca->AddColumn("CODIGO_BEM", "Código Bem", 100)->SetReadOnly(true);
  grdSeriePlaca->AddColumn("NUMERO_SERIE", "Número Série", 220);
  grdSeriePlaca->AddColumn("NUMERO_PLACA_REGISTRO", "Número Placa (Registro)", 220);
  grdSeriePlaca->EndUpdate();

  // Depreciação
  edtTaxaDepreciacao = edit(tsDepreciacao, "edtTaxaDepreciacao", "Taxa Depreciação (% a.a.)", "TAXA_DEPRECIACAO_BEM", 8, 2, 150);
  edtVidaUtil = edit(tsDepreciacao, "edtVidaUtil", "Vida Útil (anos)", "VIDA_UTIL_BEM", 170, 2, 110);
  pnlBaseDepreciacao = CreateControl<TPanel>(this, tsDepreciacao, "pnlBaseDepreciacao");
  pnlBaseDepreciacao->SetBounds(290, 0, 170, 44);
  edtBaseDepreciacao =
      edit(pnlBaseDepreciacao, "edtBaseDepreciacao", "Valor Base Depreciação", "VALOR_BASE_DEPRECIACAO_BEM", 0, 2, 150);
  edtDepreciacaoAcumulada =
      edit(tsDepreciacao, "edtDepreciacaoAcumulada", "Acumulada", "VALOR_DEPRECIACAO_ACUMULADA", 470, 2, 120);
  lblAcumulada = static_cast<TLabel *>(FindComponent("lbledtDepreciacaoAcumulada"));

  // CIAP: the ICMS credit of one unit taken in monthly instalments
  chkGerarCiap = CreateControl<TDBCheckBox>(this, tsCiap, "chkGerarCiap");
  chkGerarCiap->SetCaption("Gerar CIAP");
  chkGerarCiap->SetDataSource(ds);
  chkGerarCiap->SetDataField("GERAR_CIAP_BEM");
  chkGerarCiap->SetValueChecked("1");
  chkGerarCiap->SetValueUnchecked("0");
  chkGerarCiap->SetBounds(8, 4, 100, 20);
  // Tag 1 marks a click made by the clerk, which may clear the CIAP values. MostraAbaPatrimonio
  // sets it to 0 while it calls the same handler just to arrange the fields.
  chkGerarCiap->SetTag(1);
  pnlCiap = CreateControl<TPanel>(this, tsCiap, "pnlCiap");
  pnlCiap->SetBounds(0, 26, 300, 84);
  edtValorBaseCiap = edit(pnlCiap, "edtValorBaseCiap", "Valor ICMS Unitário", "VALOR_BASE_CIAP_BEM", 8, 0, 130);
  edtValorOriginalCiap = edit(pnlCiap, "edtValorOriginalCiap", "Valor Original", "VALOR_ORIGINAL_CIAP_BEM", 150, 0, 130);
  lblValorOriginalCiap = static_cast<TLabel *>(FindComponent("lbledtValorOriginalCiap"));
  lblNumeroParcela = CriaRotulo(this, pnlCiap, "lblNumeroParcela", "Número Parcela(s)", 8, 38, 110);
  cbNumeroParcelaCiap = CreateControl<TDBComboBox>(this, pnlCiap, "cbNumeroParcelaCiap");
  // The blank entry lets the clerk take the count back; its text converts to 0, which
  // cbNumeroParcelaCiapChange treats as no instalment value.
  cbNumeroParcelaCiap->Items()->Add("");
  for (int n = 1; n <= 48; ++n) cbNumeroParcelaCiap->Items()->Add(QString::number(n));
  cbNumeroParcelaCiap->SetDataSource(ds);
  cbNumeroParcelaCiap->SetDataField("NUMERO_PARCELA_CIAP_BEM");
  cbNumeroParcelaCiap->SetBounds(8, 52, 70, 22);
  lblValorParcela = CriaRotulo(this, pnlCiap, "lblValorParcela", "Valor Parcela", 150, 38, 110);
  // A plain edit, not tied to a field of the item: its text is worked out or typed here and read
  // again by btnGerarParcelasClick. It therefore has to be reset by hand whenever the credit
  // changes.
  edtValorParcelaCiap = CreateControl<TEdit>(this, pnlCiap, "edtValorParcelaCiap");
  edtValorParcelaCiap->SetBounds(150, 52, 130, 22);
  btnGerarParcelas = CreateControl<TButton>(this, tsCiap, "btnGerarParcelas");
  btnGerarParcelas->SetCaption("Gerar Parcelas");
  btnGerarParcelas->SetBounds(120, 2, 110, 24);
  Q_CiapBem = new TQuery(this);
  Q_CiapBem->SetName("Q_CiapBem");
  Q_CiapBem->SetDatabaseName("Data_Base");
  // each instalment dated from the entry, a month apart in the order the rows were made
  Q_CiapBem->SQL()->SetText(
      "SELECT X.ID_ITEM_ENTRADA_BEM_CIAP, X.SEQUENCIAL_ITEM_ENTRADA, X.NUMERO_PARCELA, X.VALOR,\n"
      "  TO_CHAR(ADD_MONTHS(X.DATA_ENTRADA, CAST(X.LINHA AS INTEGER) - 1), 'YYYY') ANO, TO_CHAR(ADD_MONTHS(X.DATA_ENTRADA, CAST(X.LINHA AS INTEGER) - 1), 'MM') MES,\n"
      "  SUM(X.VALOR) OVER () TOTAL_PARCELAS\n"
      "FROM (SELECT C.ID_ITEM_ENTRADA_BEM_CIAP, C.SEQUENCIAL_ITEM_ENTRADA, C.NUMERO_PARCELA, C.VALOR, N.DATA_ENTRADA,\n"
      "        ROW_NUMBER() OVER (ORDER BY C.ID_ITEM_ENTRADA_BEM_CIAP) LINHA\n"
      "      FROM KOVRA_MAT.ITEM_ENTRADA_BEM_CIAP C\n"
      "        JOIN KOVRA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_ITEM_ENTRADA = C.SEQUENCIAL_ITEM_ENTRADA\n"
      "        JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
      "      WHERE C.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA) X\n"
      "ORDER BY X.NUMERO_PARCELA");
  Upd_CiapBem = new TUpdateSQL(this);
  Upd_CiapBem->SetName("Upd_CiapBem");
  // Only the value of an instalment can be changed from the grid. Year, month and total are worked
  // out by the query and have no column to be written to.
  Upd_CiapBem->ModifySQL()->SetText(
      "UPDATE KOVRA_MAT.ITEM_ENTRADA_BEM_CIAP SET VALOR = :VALOR WHERE ID_ITEM_ENTRADA_BEM_CIAP = :OLD_ID_ITEM_ENTRADA_BEM_CIAP");
  Q_CiapBem->SetCachedUpdates(true);
  Q_CiapBem->SetUpdateObject(Upd_CiapBem);
  // The formats are set at each opening because the query's fields exist only once it is open.
  Q_CiapBem->AfterOpen = [](TDataSet *d) {
    for (const char *c : {"VALOR", "TOTAL_PARCELAS"}) d->FieldByName(c)->SetDisplayFormat("R$ ,0.000;-R$ ,0.000");
  };
  Q_CiapBem->BeforeInsert = [](TDataSet *) { Abort(); };
  Q_CiapBem->BeforeDelete = [](TDataSet *) { Abort(); };
  // A corrected instalment goes to the database at the post, apart from the saving of the item.
  // That is why the check of the sum can reopen the query without losing what was typed.
  Q_CiapBem->AfterPost = GravaJa;
  DS_CiapBem = new TDataSource(this);
  DS_CiapBem->SetName("DS_CiapBem");
  DS_CiapBem->SetDataSet(Q_CiapBem);
  grdCiap = CreateControl<TDBGrid>(this, tsCiap, "grdCiap");
  grdCiap->SetBounds(304, 2, 400, 128);
  grdCiap->SetDataSource(DS_CiapBem);
  grdCiap->BeginUpdate();
  grdCiap->AddColumn("NUMERO_PARCELA", "Parcela", 60)->SetReadOnly(true);
  grdCiap->AddColumn("ANO", "Ano", 60)->SetReadOnly(true);
  grdCiap->AddColumn("MES", "Mês", 50)->SetReadOnly(true);
  grdCiap->AddColumn("VALOR", "Valor", 140)->SetFooterSummary(skSum, "R$ ,0.000;-R$ ,0.000");
  grdCiap->EndUpdate();
  grdCiap->SetShowFooter(true);

  // Agregado: the asset the new ones are added to
  edtAgregado = edit(tsAgregado, "edtAgregado", "Código Agregado", "CODIGO_AGREGADO", 8, 2, 100);
  btnAgregado = CriaBotaoPesquisa(this, tsAgregado, "btnAgregado", 110, 18);
  texto(tsAgregado, "dbDescAgregado", "DESC_AGREGADO", 140, 22, 400);

  // Localização → Objeto Custo: how many units go to which cost object
  pgcLocalizacao = CreateControl<TPageControl>(this, tsLocalizacao, "pgcLocalizacao");
  pgcLocalizacao->SetBounds(0, 0, 884, 134);
  tsObjetoCusto = CriaAba(this, pgcLocalizacao, "tsObjetoCusto", "Objeto Custo");
  Q_Localizacao_Bem = new TQuery(this);
  Q_Localizacao_Bem->SetName("Q_Localizacao_Bem");
  Q_Localizacao_Bem->SetDatabaseName("Data_Base");
  Q_Localizacao_Bem->SQL()->SetText(
      "SELECT L.ID_LOCALIZACAO_BEM, L.SEQUENCIAL_ITEM_ENTRADA, L.CODIGO_OBJETO_CUSTO, L.QUANTIDADE, O.DESCRICAO\n"
      "FROM KOVRA_FIS.LOCALIZACAO_BEM L LEFT JOIN KOVRA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = L.CODIGO_OBJETO_CUSTO\n"
      "WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
      "ORDER BY L.ID_LOCALIZACAO_BEM");
  Upd_Localizacao_Bem = new TUpdateSQL(this);
  Upd_Localizacao_Bem->SetName("Upd_Localizacao_Bem");
  Upd_Localizacao_Bem->InsertSQL()->SetText(
      "INSERT INTO KOVRA_FIS.LOCALIZACAO_BEM (ID_LOCALIZACAO_BEM, SEQUENCIAL_ITEM_ENTRADA, CODIGO_OBJETO_CUSTO, QUANTIDADE)\n"
      "VALUES (:ID_LOCALIZACAO_BEM, :SEQUENCIAL_ITEM_ENTRADA, :CODIGO_OBJETO_CUSTO, :QUANTIDADE)");
  Upd_Localizacao_Bem->ModifySQL()->SetText(
      "UPDATE KOVRA_FIS.LOCALIZACAO_BEM SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, QUANTIDADE = :QUANTIDADE\n"
      "WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM");
  Upd_Localizacao_Bem->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIS.LOCALIZACAO_BEM WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM");
  // The query joins the cost object's description, so the three statements of Upd_Localizacao_Bem
  // say how a row is written. Together with the handlers below, each added, changed or deleted row
  // is sent at once and not with the item.
  Q_Localizacao_Bem->SetCachedUpdates(true);
  Q_Localizacao_Bem->SetUpdateObject(Upd_Localizacao_Bem);
  Q_Localizacao_Bem->AfterOpen = [](TDataSet *d) { d->FieldByName("QUANTIDADE")->SetDisplayFormat("0"); };
  // The key is drawn from the sequence as soon as the row is added, so a row given up before its
  // post leaves a gap in the numbers. The item's key ties the row to the item and is what every
  // later reading of the locations filters by.
  Q_Localizacao_Bem->AfterInsert = [this](TDataSet *d) {
    d->FieldByName("ID_LOCALIZACAO_BEM")->SetAsFloat(RetornaProximoSequencial("kovra_fis.sq_localizacao_bem"));
    d->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->SetAsFloat(Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat());
  };
  // Serves posts and deletes alike. The row must be written before the total is taken, since
  // TotalLocalizacoes sums what the database holds. Going over the item's quantity only brings a
  // message and puts the focus back in the grid: with 5 units and rows of 3 and 4, the total of 7
  // is reported and both rows stay stored until the clerk corrects them.
  auto grava = [this](TDataSet *d) {
    GravaJa(d);
    const double total = TotalLocalizacoes();
    if (total > 0 && total > Item("QUANTIDADE_CONVERSAO")->AsFloat()) {
      MessageDlg("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! ", mtError, {mbOK});
      FocaControle(grdLocalizacao);
    }
  };
  Q_Localizacao_Bem->AfterPost = grava;
  Q_Localizacao_Bem->AfterDelete = grava;
  DS_Localizacao_Bem = new TDataSource(this);
  DS_Localizacao_Bem->SetName("DS_Localizacao_Bem");
  DS_Localizacao_Bem->SetDataSet(Q_Localizacao_Bem);
  grdLocalizacao = CreateControl<TDBGrid>(this, tsObjetoCusto, "grdLocalizacao");
  grdLocalizacao->SetBounds(4, 2, 560, 100);
  grdLocalizacao->SetDataSource(DS_Localizacao_Bem);
  grdLocalizacao->BeginUpdate();
  grdLocalizacao->AddColumn("CODIGO_OBJETO_CUSTO", "Objeto Custo", 90);
  grdLocalizacao->AddColumn("DESCRICAO", "Descrição", 320)->SetReadOnly(true);
  grdLocalizacao->AddColumn("QUANTIDADE", "Quantidade", 90)->SetFooterSummary(skSum, "0");
  grdLocalizacao->EndUpdate();
  grdLocalizacao->SetShowFooter(true);
  btnObjetoCustoLocal = CriaBotaoPesquisa(this, tsObjetoCusto, "btnObjetoCustoLocal", 568, 2);
  btnAdicionaLocal = CreateControl<TButton>(this, tsObjetoCusto, "btnAdicionaLocal");
  btnAdicionaLocal->SetCaption("Adiciona");
  btnAdicionaLocal->SetBounds(604, 2, 88, 25);
  btnExcluiLocal = CreateControl<TButton>(this, tsObjetoCusto, "btnExcluiLocal");
  btnExcluiLocal->SetCaption("Exclui");
  btnExcluiLocal->SetBounds(604, 32, 88, 25);
  // Buttons and menu entries lead to the same method, which looks at the button's enabled state
  // itself. Disabling a button therefore blocks its menu entry and its shortcut as well.
  btnAdicionaLocal->OnClick = [this](TComponent *) { LocalizacaoClick(true); };
  btnExcluiLocal->OnClick = [this](TComponent *) { LocalizacaoClick(false); };
  TPopupMenu *menu = CriaPopup(this, "PopupMenuLocalizacao");
  CriaItem(this, menu, "AdicionaLocal1", "Adiciona", "Ins")->OnClick = [this](TComponent *) { LocalizacaoClick(true); };
  CriaItem(this, menu, "ExcluiLocal1", "Exclui", "Ctrl+Del")->OnClick = [this](TComponent *) { LocalizacaoClick(false); };
  grdLocalizacao->SetPopupMenu(menu);
  // a typed cost object is an active one, its description beside it
  auto objetoAtivo = [](const QVariant &codigo) {
    return RetornaCampo("KOVRA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "ATIVO = 1", codigo);
  };
  // The check on the typed code is attached at each opening, because the field objects belong to
  // the open query. The display format is set here too, since an event holds a single handler.
  Q_Localizacao_Bem->AfterOpen = [objetoAtivo](TDataSet *d) {
    d->FieldByName("QUANTIDADE")->SetDisplayFormat("0");
    d->FieldByName("CODIGO_OBJETO_CUSTO")->OnValidate = [objetoAtivo](TField *f) {
      TDataSet *l = f->DataSet();
      // The description is filled only while the row is being changed, as assigning a field in
      // another state raises an error. An emptied code empties the description. DESCRICAO is shown
      // only: neither the insert nor the update statement writes it.
      if (l->State() != dsEdit && l->State() != dsInsert) return;
      l->FieldByName("DESCRICAO")->SetValue(f->IsNull() ? QVariant() : objetoAtivo(f->Value()));
    };
  };
  btnObjetoCustoLocal->OnClick = [this](TComponent *) {
    // The search fills the current row and does not add one, so without rows there is nothing for
    // it to do.
    if (!Q_Localizacao_Bem->Active() || Q_Localizacao_Bem->IsEmpty()) return;
    const QVariant codigo = nota_entrada::Pesquisa2(
        "SELECT DESCRICAO \"Objeto Custo\", CODIGO_OBJETO_CUSTO \"Código\" FROM KOVRA_GER.OBJETO_CUSTO WHERE ATIVO = 1\n"
        " ORDER BY DESCRICAO",
        {}, 2);
    if (codigo.isNull()) return;
    // The clerk may start the search from a row that is only being looked at, and such a row must
    // enter edit before a field can be set. A row already in edit or insert is left in its state.
    if (Q_Localizacao_Bem->State() != dsEdit && Q_Localizacao_Bem->State() != dsInsert) Q_Localizacao_Bem->Edit();
    Q_Localizacao_Bem->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(codigo);
  };

  memoComplementoBem = CreateControl<TDBMemo>(this, tsComplemento, "memoComplementoBem");
  memoComplementoBem->SetDataSource(ds);
  memoComplementoBem->SetDataField("COMPLEMENTO_BEM");
  memoComplementoBem->SetBounds(4, 2, 876, 128);

  Q_Bem = new TQuery(this);
  Q_Bem->SetName("Q_Bem");
  Q_Bem->SetDatabaseName("Data_Base");
  // Finds an asset by its code together with the descriptions the tab shows. The outer joins
  // matter: an asset without brand, model, cost object or location is still found, with those
  // columns null. CarregaBem reads these columns by name, so a renamed alias must be changed there
  // too.
  Q_Bem->SQL()->SetText(
      "SELECT B.ID_BEM, B.CODIGO_BEM, B.DESCRICAO, B.COMPLEMENTO, B.ID_CATEGORIA, B.ID_MARCA_BEM, B.ID_MODELO_BEM,\n"
      "  B.NUMERO_SERIE, B.VALOR_BASE_DEPRECIACAO, B.VIDA_UTIL, B.TAXA_DEPRECIACAO, B.VALOR_DEPRECIACAO_ACUMULADA,\n"
      "  B.CODIGO_OBJETO_CUSTO, B.ID_LOCAL, B.RESPONSAVEL, C.DESCRICAO DESC_CATEGORIA, M.CODIGO_MARCA_BEM,\n"
      "  M.DESCRICAO DESC_MARCA_BEM, MO.CODIGO_MODELO_BEM, MO.DESCRICAO DESC_MODELO_BEM, O.DESCRICAO DESC_OBJETO_CUSTO,\n"
      "  L.DESCRICAO DESC_LOCAL\n"
      "FROM KOVRA_FIS.BEM B\n"
      "  LEFT JOIN KOVRA_FIS.CATEGORIA C ON C.ID_CATEGORIA = B.ID_CATEGORIA\n"
      "  LEFT JOIN KOVRA_FIS.MARCA_BEM M ON M.ID_MARCA_BEM = B.ID_MARCA_BEM\n"
      "  LEFT JOIN KOVRA_FIS.MODELO_BEM MO ON MO.ID_MODELO_BEM = B.ID_MODELO_BEM\n"
      "  LEFT JOIN KOVRA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = B.CODIGO_OBJETO_CUSTO\n"
      "  LEFT JOIN KOVRA_FIS.LOCAL L ON L.ID_LOCAL = B.ID_LOCAL\n"
      "WHERE B.CODIGO_BEM = :CODIGO_BEM");

  // ---- lookups (F3 in the field while its button is enabled)
  auto pesquisa = [this](TSpeedButton *b, TDBEdit *e, const char *campo, std::function<QString()> sql, int coluna,
                         std::function<void()> saida) {
    b->SetWidth(28);
    // The search puts the focus in the field, lets the clerk choose and stores the value of the
    // column asked for, counted from 1. The SQL comes as a function so that it is built at the
    // click, with the item's values of that moment. After a choice the follow-up runs at once,
    // because the clerk has not left the field; it runs again on leaving, which also covers a
    // typed code.
    b->OnClick = [this, b, e, campo, sql, coluna, saida](TComponent *) {
      if (!b->Enabled()) return;
      FocaControle(e);
      const QVariant escolha = nota_entrada::Pesquisa2(sql(), {}, coluna);
      if (escolha.isNull() || !Editando()) return;
      Item(campo)->SetValue(escolha);
      if (saida) saida();
    };
    LigaF3(e, b);
    if (saida) e->OnExit = [saida](TComponent *) { saida(); };
  };
  // The follow-up is CarregaBem, told by the field's name whether the asset or the aggregate was
  // chosen: the first fills the whole tab, the second just the aggregate's description and id.
  pesquisa(SpeedButton8, DBEdit29, "CODIGO_BEM", [] { return QString(SqlBens); }, 2, [this] { CarregaBem("CODIGO_BEM"); });
  pesquisa(btnAgregado, edtAgregado, "CODIGO_AGREGADO", [] { return QString(SqlBens); }, 2,
           [this] { CarregaBem("CODIGO_AGREGADO"); });
  pesquisa(btnCategoriaBem, edtCategoriaBem, "ID_CATEGORIA_BEM",
           [] {
             return QString("SELECT ID_CATEGORIA \"Categoria\", DESCRICAO \"Descrição\" FROM KOVRA_FIS.CATEGORIA\n"
                            "ORDER BY DESCRICAO");
           },
           1, [this] { edtCategoriaBemExit(); });
  pesquisa(btnMarcaBem, edtMarcaBem, "CODIGO_MARCA_BEM",
           [] {
             return QString("SELECT CODIGO_MARCA_BEM \"Código\", DESCRICAO \"Marca\" FROM KOVRA_FIS.MARCA_BEM\n"
                            "ORDER BY DESCRICAO");
           },
           1, [this] {
             // The clerk works with the brand's code while the item also keeps its internal id,
             // which the model's search and the asset routines use. A code that matches no brand
             // clears both id and description, so an id from an earlier brand cannot stay behind.
             if (!Editando() || Item("CODIGO_MARCA_BEM")->IsNull()) return;
             auto m = nota_entrada::Consulta("SELECT ID_MARCA_BEM, DESCRICAO FROM KOVRA_FIS.MARCA_BEM WHERE CODIGO_MARCA_BEM = :C",
                                             {{"C", Item("CODIGO_MARCA_BEM")->AsFloat()}});
             Item("ID_MARCA_BEM")->SetValue(m->IsEmpty() ? QVariant() : m->Fields(0)->Value());
             Item("DESC_MARCA_BEM")->SetValue(m->IsEmpty() ? QVariant() : m->Fields(1)->Value());
           });
  pesquisa(btnModeloBem, edtModeloBem, "CODIGO_MODELO_BEM",
           [this] {
             // Only models of the chosen brand are offered. The id is written into the text
             // because the search is called without parameters, and it is formatted as a whole
             // number: by default QString::number would turn 1234567 into 1.23457e+06. With no
             // brand the id reads as 0.
             return "SELECT CODIGO_MODELO_BEM \"Código\", DESCRICAO \"Modelo\" FROM KOVRA_FIS.MODELO_BEM\nWHERE ID_MARCA_BEM = " +
                    QString::number(Item("ID_MARCA_BEM")->AsFloat(), 'f', 0) +
                    " ORDER BY DESCRICAO";
           },
           1, [this] {
             // A model is looked up by its code and its brand together, so the brand must be known
             // first. Without a brand nothing is changed; with one, a code it does not have clears
             // the model's id and description.
             if (!Editando() || Item("CODIGO_MODELO_BEM")->IsNull() || Item("ID_MARCA_BEM")->IsNull()) return;
             auto m = nota_entrada::Consulta(
                 "SELECT ID_MODELO_BEM, DESCRICAO FROM KOVRA_FIS.MODELO_BEM WHERE CODIGO_MODELO_BEM = :C AND ID_MARCA_BEM = :M",
                 {{"C", Item("CODIGO_MODELO_BEM")->AsFloat()}, {"M", Item("ID_MARCA_BEM")->AsFloat()}});
             Item("ID_MODELO_BEM")->SetValue(m->IsEmpty() ? QVariant() : m->Fields(0)->Value());
             Item("DESC_MODELO_BEM")->SetValue(m->IsEmpty() ? QVariant() : m->Fields(1)->Value());
           });
  pesquisa(btnObjetoCustoBem, edtObjetoCustoBem, "CODIGO_OBJETO_CUSTO_BEM",
           [] {
             return QString("SELECT DESCRICAO \"Objeto Custo\", CODIGO_OBJETO_CUSTO \"Código\" FROM KOVRA_GER.OBJETO_CUSTO\n"
                            "WHERE ATIVO = 1 ORDER BY DESCRICAO");
           },
           2, [this, objetoAtivo] {
             if (Editando() && !Item("CODIGO_OBJETO_CUSTO_BEM")->IsNull())
               Item("DESC_OBJETO_CUSTO")->SetValue(objetoAtivo(Item("CODIGO_OBJETO_CUSTO_BEM")->Value()));
           });
  pesquisa(btnLocalBem, edtLocalBem, "ID_LOCAL_BEM",
           [this] {
             // the locations of the asset's cost object, or of those its units go to
             const QString objetos =
                 vOperacaoControlePatrimonial == "R" && edtObjetoCustoBem->Enabled()
                     ? QString::number(Item("CODIGO_OBJETO_CUSTO_BEM")->AsFloat(), 'f', 0)
                     : "SELECT CODIGO_OBJETO_CUSTO FROM KOVRA_FIS.LOCALIZACAO_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = " +
                           QString::number(Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat(), 'f', 0);
             // The text put between the brackets is either one code or a subselect, and both are
             // valid after IN. Locations without a cost object are offered in either case. The
             // subselect reads stored rows, so a location row not yet posted has no effect on the
             // list.
             return "SELECT DESCRICAO \"Local\", ID_LOCAL \"Código\" FROM KOVRA_FIS.LOCAL\n"
                    "WHERE (CODIGO_OBJETO_CUSTO IS NULL OR CODIGO_OBJETO_CUSTO IN (" +
                    objetos + "))\nORDER BY DESCRICAO";
           },
           2, [this] {
             if (Editando() && !Item("ID_LOCAL_BEM")->IsNull())
               Item("DESC_LOCAL")->SetValue(RetornaCampo("KOVRA_FIS.LOCAL", "DESCRICAO", "ID_LOCAL", "", Item("ID_LOCAL_BEM")->AsFloat()));
           });
  // Column 2 is the name, so the item keeps the employee's name and not the code. No follow-up is
  // needed, as there is no description to fetch, and a name typed by hand is taken as it is.
  pesquisa(btnResponsavelBem, edtResponsavelBem, "RESPONSAVEL_BEM",
           [] {
             return QString("SELECT CODIGO_FUNCIONARIO \"Código\", NOME \"Nome\" FROM KOVRA_RH.FUNCIONARIO\n"
                            "ORDER BY NOME");
           },
           2, nullptr);

  // the depreciation rate gives the life; the initial code and the CIAP fields
  edtTaxaDepreciacao->OnExit = [this](TComponent *) { edtTaxaDepreciacaoExit(); };
  edtCodigoBemInicial->OnEnter = [this](TComponent *) { edtCodigoBemInicialEnter(); };
  edtCodigoBemInicial->OnExit = [this](TComponent *) { edtCodigoBemInicialExit(); };
  chkGerarCiap->OnClick = [this](TComponent *) { chkGerarCiapClick(); };
  // The credit is remembered on entering the field; edtValorBaseCiapExit compares it with the new
  // one and recalculates only if it has changed.
  edtValorBaseCiap->OnEnter = [this](TComponent *) { valorBaseCiapOld = Item("VALOR_BASE_CIAP_BEM")->AsFloat(); };
  edtValorBaseCiap->OnExit = [this](TComponent *) { edtValorBaseCiapExit(); };
  cbNumeroParcelaCiap->OnChange = [this](TComponent *) { cbNumeroParcelaCiapChange(); };
  cbNumeroParcelaCiap->OnExit = [this](TComponent *) { cbNumeroParcelaCiapExit(); };
  btnGerarParcelas->OnClick = [this](TComponent *) { btnGerarParcelasClick(); };
  pgcPatrimonio->OnChange = [this](TComponent *) { pgcPatrimonioChange(); };
}

// ---- the opening

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::MostraAbaPatrimonio() {
  // Arranges the tab for the item being shown, from the category's control flag and operation. It
  // must run after Q_Categoria has been opened for the item, because the operation kept here also
  // steers GerarBem, the CIAP methods and the check of the instalments. An item without a category
  // counts as having no asset control.
  controle_patrimonial = Q_Categoria->IsEmpty() ? 0 : Q_Categoria->FieldByName("CONTROLE_PATRIMONIAL")->AsInteger();
  if (controle_patrimonial != 1) {
    // The cost object page is hidden as well as the tab itself, since DistribuiBensAoFechar looks
    // at both. With the operation emptied, the other methods treat the item as one without assets.
    for (TTabSheet *t : {tsPatrimonio, tsAgregado, tsObjetoCusto}) t->SetTabVisible(false);
    vOperacaoControlePatrimonial.clear();
    codBemOld = codBemNew = Item("CODIGO_BEM_INICIAL")->AsString();
    return;
  }
  tsPatrimonio->SetTabVisible(true);
  vOperacaoControlePatrimonial = Q_Categoria->FieldByName("OPERACAO_CONTROLE_PATRIMONIAL")->AsString().left(1);
  const QString op = vOperacaoControlePatrimonial;
  const bool novos = op == "A" || op == "T";
  if (novos || op == "R") {
    for (TControl *c : std::initializer_list<TControl *>{lblCodigoBemInicial, edtCodigoBemInicial}) c->SetVisible(novos);
    for (TControl *c : std::initializer_list<TControl *>{lblCodigoBem, DBEdit29, SpeedButton8}) c->SetVisible(!novos);
    // The code can be typed only while it is empty; once the item has one it is locked, and the
    // search button beside the asset code follows the same state.
    Trava(novos ? edtCodigoBemInicial : static_cast<TWinControl *>(DBEdit29),
          Item(novos ? "CODIGO_BEM_INICIAL" : "CODIGO_BEM")->AsString().isEmpty());
    SpeedButton8->SetEnabled(DBEdit29->Enabled());
    Trava(edtDescricaoBem, novos);
    edtDescricaoBem->SetReadOnly(!novos);
    pnlCategoriaBem->SetVisible(novos);
    edtDescricaoBem->SetWidth(novos ? 200 : 500);  // the whole line without category, brand and model
    tsDepreciacao->SetTabVisible(novos);
    pnlBaseDepreciacao->SetVisible(novos);
    for (TControl *c : std::initializer_list<TControl *>{lblAcumulada, edtDepreciacaoAcumulada}) c->SetVisible(op != "A");
    // An aggregate is offered only for a new asset of a single unit: with a quantity of 2 the page
    // stays hidden.
    tsAgregado->SetTabVisible(op == "A" && Item("QUANTIDADE_CONVERSAO")->AsFloat() == 1);
    tsLocalizacao->SetTabVisible(novos);
    tsObjetoCusto->SetTabVisible(novos);
    // For new assets the cost object is not given here but through the location rows, which
    // DistribuiBensAoFechar spreads over the assets. The field, its label, button and description
    // are therefore locked and hidden together, and used only for "R".
    Trava(edtObjetoCustoBem, !novos);
    btnObjetoCustoBem->SetEnabled(!novos);
    for (TControl *c : std::initializer_list<TControl *>{static_cast<TControl *>(FindComponent("lbledtObjetoCustoBem")), edtObjetoCustoBem,
                                                         btnObjetoCustoBem, static_cast<TControl *>(FindComponent("dbDescObjetoCusto"))})
      c->SetVisible(!novos);
    tsSeriePlaca->SetTabVisible(novos);
    tsCiap->SetTabVisible(novos);
    pgcPatrimonio->SetActivePage(novos ? tsSeriePlaca : tsBemGeral);
  }
  if (novos) {
    // the asset category decides the depreciation sub-tab and whether its rate is given
    if (Item("CALCULAR_DEPRECIACAO")->AsInteger() == 1) {
      tsDepreciacao->SetTabVisible(true);
      // If the category has a rate of its own, rate and life follow from it and are locked; a rate
      // of 0, or no category yet, leaves both open to the clerk. The fields are only locked or
      // freed here; edtCategoriaBemExit is what fills them.
      const double taxa = Item("ID_CATEGORIA_BEM")->IsNull()
                              ? 0
                              : RetornaCampo("KOVRA_FIS.CATEGORIA", "NVL(TAXA_DEPRECIACAO, 0)", "ID_CATEGORIA", "",
                                             Item("ID_CATEGORIA_BEM")->AsFloat())
                                    .toDouble();
      for (TDBEdit *e : {edtTaxaDepreciacao, edtVidaUtil}) Trava(e, taxa == 0);
    } else {
      tsDepreciacao->SetTabVisible(false);
      pnlBaseDepreciacao->SetVisible(false);
    }
    // the box's rule shows or hides the CIAP fields without clearing anything
    chkGerarCiap->SetTag(0);
    chkGerarCiapClick();
    chkGerarCiap->SetTag(1);
    if (tsObjetoCusto->TabVisible()) pgcLocalizacao->SetActivePage(tsObjetoCusto);
  }
  // 34: the count as stored, undoing what the box's rule set
  if (Editando() && MainTable->State() == dsEdit) {
    // A ticked box makes the handler above put 48 in the count, or clear it for a transfer. For an
    // item transferred in with 30 instalments left, the stored 30 is put back here. The value is
    // compared first, so an unchanged count is not assigned again.
    const QVariant guardado =
        RetornaCampo("KOVRA_MAT.ITEM_ENTRADA", "NUMERO_PARCELA_CIAP_BEM", "SEQUENCIAL_ITEM_ENTRADA", "",
                     Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat());
    if (Item("NUMERO_PARCELA_CIAP_BEM")->Value() != guardado) Item("NUMERO_PARCELA_CIAP_BEM")->SetValue(guardado);
  }
  // An item still being inserted has no stored series rows to show, so the query is left alone.
  if (MainTable->State() != dsInsert) ReabreSeriePlaca();
  ReabreLocalizacoes();
  // Starting points for noticing a change: edtCodigoBemInicialExit compares the two codes and
  // Base_Depreciacao_Bem the two credits. They must be taken last, after the steps above have
  // finished with the item's values.
  codBemOld = codBemNew = Item("CODIGO_BEM_INICIAL")->AsString();
  valorBaseCiapOld = valorBaseCiapNew = Item("VALOR_BASE_CIAP_BEM")->AsFloat();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ReabreSeriePlaca() {
  ReabreDoItem(Q_SeriePlaca, Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat());
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ReabreCiap() {
  ReabreDoItem(Q_CiapBem, Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat());
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ReabreLocalizacoes() {
  ReabreDoItem(Q_Localizacao_Bem, Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat());
}

// Sums the location rows in the database and also leaves the result in qtde_objeto. A row still
// being typed is not counted, so callers post first. An item without rows gives 0 and not null.
double TF_Nota_Entrada_Detalhe_Item_Novo_Tela::TotalLocalizacoes() {
  // every row is written as it is posted: the stored rows are the grid's
  const double total =
      nota_entrada::Consulta("SELECT NVL(SUM(QUANTIDADE), 0) FROM KOVRA_FIS.LOCALIZACAO_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
                             {{"I", Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat()}})
          ->Fields(0)
          ->AsFloat();
  qtde_objeto = total;
  return total;
}

// ---- depreciation

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::edtCategoriaBemExit() {
  // Brings the category's depreciation rules into the item when the field is left or a category is
  // picked. The life in years is 100 divided by the yearly rate: a category with 20% gives 5
  // years. With a rate of 0 the item's own rate and life stay as they are and are opened for
  // typing.
  if (!Editando() || Item("ID_CATEGORIA_BEM")->IsNull()) return;
  auto c = nota_entrada::Consulta("SELECT NVL(CALCULAR_DEPRECIACAO, 0), NVL(TAXA_DEPRECIACAO, 0), VIDA_UTIL, DESCRICAO\n"
                                  "FROM KOVRA_FIS.CATEGORIA WHERE ID_CATEGORIA = :C",
                                  {{"C", Item("ID_CATEGORIA_BEM")->AsFloat()}});
  Item("DESC_CATEGORIA")->SetValue(c->IsEmpty() ? QVariant() : c->Fields(3)->Value());
  Item("CALCULAR_DEPRECIACAO")->SetValue(c->IsEmpty() ? QVariant() : c->Fields(0)->Value());
  // An unknown category is treated like one without depreciation: the page is hidden. The return
  // comes before the rate is read, so the item's rate and life are not touched.
  if (c->IsEmpty() || c->Fields(0)->AsInteger() != 1) {
    tsDepreciacao->SetTabVisible(false);
    return;
  }
  tsDepreciacao->SetTabVisible(true);
  const double taxa = c->Fields(1)->AsFloat();
  if (taxa != 0) {
    Item("TAXA_DEPRECIACAO_BEM")->SetAsFloat(taxa);
    Item("VIDA_UTIL_BEM")->SetAsFloat(100 / taxa);
  }
  for (TDBEdit *e : {edtTaxaDepreciacao, edtVidaUtil}) Trava(e, taxa == 0);
}

// Works out the life again from the typed rate: 12.5% a year gives 8 years. A rate of 0 or an
// empty one gives a life of 0, which also avoids dividing by zero.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::edtTaxaDepreciacaoExit() {
  if (!Editando()) return;
  const double taxa = Item("TAXA_DEPRECIACAO_BEM")->AsFloat();
  Item("VIDA_UTIL_BEM")->SetAsFloat(taxa != 0 ? 100 / taxa : 0);
}

// The base is the unit price less the ICMS credit, as the credit is recovered apart: 1000.00 with
// a credit of 120.00 gives 880.00. Callers must set valorBaseCiapOld and valorBaseCiapNew before
// the call, because their difference is what allows a base already filled to be replaced. A base
// of 0 is always worked out.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::Base_Depreciacao_Bem() {
  if (controle_patrimonial != 1 || !Editando()) return;
  const double base = Item("VALOR_BASE_DEPRECIACAO_BEM")->AsFloat();
  // unchanged since the item was shown: a base already set stays as it is
  if (base != 0 && Item("VALOR_UNITARIO")->AsFloat() == ValorUnitarioAntigo && valorBaseCiapOld == valorBaseCiapNew)
    return;
  Item("VALOR_BASE_DEPRECIACAO_BEM")->SetAsFloat(Item("VALOR_UNITARIO")->AsFloat() - Item("VALOR_BASE_CIAP_BEM")->AsFloat());
}

// ---- the asset codes and the assets

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::edtCodigoBemInicialEnter() {
  // An empty code is filled with the database's next one as a proposal, which the clerk may type
  // over. The number is formatted without decimals or exponent because the field holds text.
  if (Item("CODIGO_BEM_INICIAL")->AsString().isEmpty() && Editando())
    Item("CODIGO_BEM_INICIAL")->SetAsString(
        QString::number(nota_entrada::Consulta("SELECT KOVRA_FIS.PROXIMO_CODIGO_BEM() PROXIMO FROM DUAL", {})->Fields(0)->AsFloat(),
                        'f', 0));
  codBemNew = Item("CODIGO_BEM_INICIAL")->AsString();
}

// Refuses a code held by another asset of the same company. Assets made from this item do not
// count, so leaving the field unchanged is accepted; an asset with no item is compared as -1 and
// therefore counts as someone else's. On a clash the focus returns to the field and Abort stops
// whatever was going on.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::edtCodigoBemInicialExit() {
  codBemNew = Item("CODIGO_BEM_INICIAL")->AsString();
  auto usado = nota_entrada::Consulta(
      "SELECT COUNT(*) FROM KOVRA_FIS.BEM WHERE CODIGO_EMPRESA = :E AND CODIGO_BEM = :C AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :I",
      {{"E", Nota("CODIGO_EMPRESA")->AsFloat()}, {"C", codBemNew}, {"I", Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat()}});
  if (usado->Fields(0)->AsInteger() > 0) {
    MessageDlg("O Código do Bem informado já existe! Por favor verifique", mtInformation, {mbOK});
    FocaControle(edtCodigoBemInicial);
    Abort();
  }
  // A changed code on a stored item is saved straight away, and the series rows are then read
  // again to show what the database made of it. An item still being inserted waits for its normal
  // save.
  if (codBemNew != codBemOld && MainTable->State() == dsEdit) {
    gravaItemSemEventos();
    ReabreSeriePlaca();
  }
}

// Fills the item from a registered asset found by the code in the named field. For CODIGO_AGREGADO
// only the description and the id are taken; for CODIGO_BEM the whole tab is. A code that is not
// found changes nothing, and neither does a call while the item is not being edited.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CarregaBem(const char *CampoCodigo) {
  const bool agregado = QString(CampoCodigo) == "CODIGO_AGREGADO";
  if (Item(CampoCodigo)->AsString().isEmpty()) {
    // Emptying the aggregate's code must empty its id too, or the next save would still send the
    // old aggregate to the database. An emptied asset code has no such effect: the copied data
    // stays.
    if (agregado && Editando()) {
      Item("DESC_AGREGADO")->SetAsString("");
      Item("ID_AGREGADO")->Clear();
    }
    return;
  }
  Q_Bem->Close();
  Q_Bem->ParamByName("CODIGO_BEM")->SetAsString(Item(CampoCodigo)->AsString());
  Q_Bem->Open();
  if (Q_Bem->IsEmpty() || !Editando()) return;
  auto bem = [this](const char *c) { return Q_Bem->FieldByName(c)->Value(); };
  if (agregado) {
    Item("DESC_AGREGADO")->SetValue(bem("DESCRICAO"));
    Item("ID_AGREGADO")->SetValue(bem("ID_BEM"));
    return;
  }
  // Every pair is copied, nulls included, so a value left from another asset is overwritten even
  // where this asset has none. Internal ids and visible codes travel together and must be kept
  // together when a pair is added or removed.
  for (auto [item, origem] : std::initializer_list<std::pair<const char *, const char *>>{
           {"DESCRICAO_BEM", "DESCRICAO"}, {"ID_BEM", "ID_BEM"}, {"COMPLEMENTO_BEM", "COMPLEMENTO"},
           {"ID_CATEGORIA_BEM", "ID_CATEGORIA"}, {"ID_MARCA_BEM", "ID_MARCA_BEM"}, {"ID_MODELO_BEM", "ID_MODELO_BEM"},
           {"NUMERO_SERIE_BEM", "NUMERO_SERIE"}, {"VALOR_BASE_DEPRECIACAO_BEM", "VALOR_BASE_DEPRECIACAO"},
           {"VIDA_UTIL_BEM", "VIDA_UTIL"}, {"TAXA_DEPRECIACAO_BEM", "TAXA_DEPRECIACAO"},
           {"VALOR_DEPRECIACAO_ACUMULADA", "VALOR_DEPRECIACAO_ACUMULADA"}, {"CODIGO_OBJETO_CUSTO_BEM", "CODIGO_OBJETO_CUSTO"},
           {"ID_LOCAL_BEM", "ID_LOCAL"}, {"RESPONSAVEL_BEM", "RESPONSAVEL"}, {"DESC_CATEGORIA", "DESC_CATEGORIA"},
           {"CODIGO_MARCA_BEM", "CODIGO_MARCA_BEM"}, {"DESC_MARCA_BEM", "DESC_MARCA_BEM"},
           {"CODIGO_MODELO_BEM", "CODIGO_MODELO_BEM"}, {"DESC_MODELO_BEM", "DESC_MODELO_BEM"},
           {"DESC_OBJETO_CUSTO", "DESC_OBJETO_CUSTO"}, {"DESC_LOCAL", "DESC_LOCAL"}})
    Item(item)->SetValue(bem(origem));
}

// Has the database make the item's assets anew: unit rows first, then the old assets removed, then
// the new ones included. True is returned also when there is nothing to do; a failing routine
// comes out as an exception carrying its name and stops the steps after it.
bool TF_Nota_Entrada_Detalhe_Item_Novo_Tela::GerarBem() {
  const QString op = vOperacaoControlePatrimonial;
  if (controle_patrimonial != 1 || (op != "A" && op != "T")) return true;
  // Nothing is made while the tab is untouched, that is, with the CIAP box unticked and
  // description, category, brand and model all blank. One of them filled is enough to go on. A
  // description of spaces counts as blank.
  bool vazio = Item("GERAR_CIAP_BEM")->AsInteger() != 1;
  for (const char *c : {"DESCRICAO_BEM", "ID_CATEGORIA_BEM", "CODIGO_MARCA_BEM", "CODIGO_MODELO_BEM"})
    vazio = vazio && Item(c)->AsString().trimmed().isEmpty();
  if (vazio) return true;
  const double item = Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat();
  // Reopens the series grid on every way out, also when a routine below throws. The destructor
  // swallows errors because one that escapes it would end the program, and during a failure it
  // would hide the cause already on its way to the clerk.
  struct Reabre {
    TF_Nota_Entrada_Detalhe_Item_Novo_Tela *t;
    ~Reabre() {
      try {
        t->ReabreSeriePlaca();
      } catch (...) {
      }
    }
  } reabre{this};
  // The grid is closed before the routines run, so it does not go on showing unit rows and asset
  // codes that they are about to replace.
  Q_SeriePlaca->Close();
  Executa("KOVRA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM",
          "BEGIN KOVRA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM(:SEQUENCIAL_ITEM_ENTRADA, :QUANTIDADE_NEW); END;",
          {{"SEQUENCIAL_ITEM_ENTRADA", item}, {"QUANTIDADE_NEW", Item("QUANTIDADE_UND")->AsFloat()}});
  Executa("KOVRA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM", "BEGIN KOVRA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM(:SEQUENCIAL_ITEM_ENTRADA); END;",
          {{"SEQUENCIAL_ITEM_ENTRADA", item}});
  // Checked only after this item's old assets have been removed. If the code belongs to another
  // item or to an asset without one, the next free code replaces it without asking, since no field
  // has the focus here to send the clerk back to.
  auto usado = nota_entrada::Consulta(
      "SELECT COUNT(*) FROM KOVRA_FIS.BEM WHERE CODIGO_BEM = :C AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :I",
      {{"C", codBemNew}, {"I", item}});
  if (usado->Fields(0)->AsInteger() > 0)
    codBemNew = QString::number(
        nota_entrada::Consulta("SELECT KOVRA_FIS.PROXIMO_CODIGO_BEM() FROM DUAL", {})->Fields(0)->AsFloat(), 'f', 0);
  // Also a free code goes through the database's routine: checking and taking it are one
  // step under the register's lock, held until the item's save commits.
  auto texto = [this](const char *c) { return Item(c)->IsNull() ? QVariant(QString()) : QVariant(Item(c)->AsString()); };
  // Keeps an empty number null. Read with AsFloat it would arrive as 0, and an item without a
  // model would be sent with a model of id 0. The amounts below are read with AsFloat on purpose:
  // for them an empty field means 0.
  auto numero = [this](const char *c) { return Item(c)->IsNull() ? QVariant() : QVariant(Item(c)->AsFloat()); };
  Executa("KOVRA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM",
          "BEGIN KOVRA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM(:SEQUENCIAL_NOTA_ENTRADA, :QUANTIDADE, :SEQUENCIAL_ITEM_ENTRADA,\n"
          "  :DESCRICAO_BEM, :COMPLEMENTO_BEM, :ID_CATEGORIA_BEM, :ID_MARCA_BEM, :ID_MODELO_BEM, :VALOR_TOTAL,\n"
          "  :VALOR_BASE_DEPRECIACAO_BEM, :VIDA_UTIL_BEM, :TAXA_DEPRECIACAO_BEM, :VALOR_DEPRECIACAO_ACUMULADA,\n"
          "  :CODIGO_OBJETO_CUSTO_BEM, :ID_LOCAL_BEM, :RESPONSAVEL_BEM, :ID_BEM, :OBSERVACAO_LOCAL_BEM, :CODIGO_BEM_INICIAL,\n"
          "  :VALOR_BASE_CIAP, :CREDITA_PIS, :ALIQUOTA_PIS, :CREDITA_COFINS, :ALIQUOTA_COFINS, :ID_AGREGADO,\n"
          "  :NUMERO_PARCELA_CIAP_BEM, :VALOR_ORIGINAL_CIAP_BEM); END;",
          {{"SEQUENCIAL_NOTA_ENTRADA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()},
           {"QUANTIDADE", Item("QUANTIDADE_UND")->AsFloat()},
           {"SEQUENCIAL_ITEM_ENTRADA", item},
           {"DESCRICAO_BEM", texto("DESCRICAO_BEM")},
           {"COMPLEMENTO_BEM", texto("COMPLEMENTO_BEM")},
           {"ID_CATEGORIA_BEM", numero("ID_CATEGORIA_BEM")},
           {"ID_MARCA_BEM", numero("ID_MARCA_BEM")},
           {"ID_MODELO_BEM", numero("ID_MODELO_BEM")},
           {"VALOR_TOTAL", Item("VALOR_UNITARIO_ITEM")->AsFloat()},
           {"VALOR_BASE_DEPRECIACAO_BEM", Item("VALOR_BASE_DEPRECIACAO_BEM")->AsFloat()},
           {"VIDA_UTIL_BEM", Item("VIDA_UTIL_BEM")->AsFloat()},
           {"TAXA_DEPRECIACAO_BEM", Item("TAXA_DEPRECIACAO_BEM")->AsFloat()},
           {"VALOR_DEPRECIACAO_ACUMULADA", Item("VALOR_DEPRECIACAO_ACUMULADA")->AsFloat()},
           {"CODIGO_OBJETO_CUSTO_BEM", texto("CODIGO_OBJETO_CUSTO_BEM")},
           {"ID_LOCAL_BEM", texto("ID_LOCAL_BEM")},
           {"RESPONSAVEL_BEM", texto("RESPONSAVEL_BEM")},
           {"ID_BEM", numero("ID_BEM")},
           {"OBSERVACAO_LOCAL_BEM", texto("OBSERVACAO_LOCAL_BEM")},
           {"CODIGO_BEM_INICIAL", codBemNew},
           {"VALOR_BASE_CIAP", Item("VALOR_BASE_CIAP_BEM")->AsFloat()},
           {"CREDITA_PIS", Item("CREDITA_PIS")->AsFloat()},
           {"ALIQUOTA_PIS", Item("ALIQUOTA_PIS")->AsFloat()},
           {"CREDITA_COFINS", Item("CREDITA_COFINS")->AsFloat()},
           {"ALIQUOTA_COFINS", Item("ALIQUOTA_COFINS")->AsFloat()},
           {"ID_AGREGADO", texto("ID_AGREGADO")},
           {"NUMERO_PARCELA_CIAP_BEM", Item("NUMERO_PARCELA_CIAP_BEM")->AsFloat()},
           {"VALOR_ORIGINAL_CIAP_BEM", Item("VALOR_ORIGINAL_CIAP_BEM")->AsFloat()}});
  // The routine may have used another code than the one sent, so the first code is read back from
  // the assets themselves. The smallest is taken as a number, because as text "10" would come
  // before "9".
  auto primeiro = nota_entrada::Consulta(
      "SELECT MIN(TO_NUMBER(CODIGO_BEM)) FROM KOVRA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :I", {{"I", item}});
  if (!primeiro->Fields(0)->IsNull()) codBemNew = QString::number(primeiro->Fields(0)->AsFloat(), 'f', 0);
  // The item is given the code really used, so that the field, the item and its assets agree.
  if (Editando()) Item("CODIGO_BEM_INICIAL")->SetAsString(codBemNew);
  return true;
}

// Carries the item's data over to an asset that already exists, without making it anew. The asset
// is the one whose code is the item's initial code; further units of the same item have other
// codes and are not updated here. The filter by item is what protects an asset of somebody else
// that happens to hold the code.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::atualizaDadosBemPatrimonio() {
  // only an asset made from this item: a code another item holds is never written over
  auto id = nota_entrada::Consulta("SELECT NVL(MAX(ID_BEM), 0) FROM KOVRA_FIS.BEM WHERE CODIGO_EMPRESA = :E AND CODIGO_BEM = :C\n"
                                   "  AND SEQUENCIAL_ITEM_ENTRADA = :I",
                                   {{"I", Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat()},
                                    {"E", Nota("CODIGO_EMPRESA")->AsFloat()},
                                    {"C", Item("CODIGO_BEM_INICIAL")->AsString().isEmpty()
                                              ? QString("0")
                                              : Item("CODIGO_BEM_INICIAL")->AsString()}});
  auto q = NovaConsulta(
      "UPDATE KOVRA_FIS.BEM SET DESCRICAO = :DESCRICAO, COMPLEMENTO = :COMPLEMENTO, ID_CATEGORIA = :ID_CATEGORIA,\n"
      "  ID_MARCA_BEM = :ID_MARCA_BEM, ID_MODELO_BEM = :ID_MODELO_BEM, VALOR_AQUISICAO = :VALOR_AQUISICAO,\n"
      "  VALOR_BASE_DEPRECIACAO = :VALOR_BASE_DEPRECIACAO, VALOR_DEPRECIACAO_ACUMULADA = :VALOR_DEPRECIACAO_ACUMULADA,\n"
      "  VIDA_UTIL = :VIDA_UTIL, TAXA_DEPRECIACAO = :TAXA_DEPRECIACAO, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,\n"
      "  ID_LOCAL = :ID_LOCAL, RESPONSAVEL = :RESPONSAVEL, OBSERVACAO_LOCAL = :OBSERVACAO_LOCAL,\n"
      "  VALOR_BASE_CIAP = :VALOR_BASE_CIAP, CREDITA_PIS = :CREDITA_PIS, ALIQUOTA_PIS = :ALIQUOTA_PIS,\n"
      "  CREDITA_COFINS = :CREDITA_COFINS, ALIQUOTA_COFINS = :ALIQUOTA_COFINS, NUMERO_PARCELA_CIAP = :NUMERO_PARCELA_CIAP,\n"
      "  VALOR_ORIGINAL_CIAP = :VALOR_ORIGINAL_CIAP\n"
      "WHERE ID_BEM = :ID_BEM");
  // Category, brand, model, cost object and location go with Value, so an empty one is stored as
  // null. The amounts go with AsFloat, so an empty one is stored as 0.
  nota_entrada::Vincula(q.get(), {{"DESCRICAO", Item("DESCRICAO_BEM")->AsString()},
                                  {"COMPLEMENTO", Item("COMPLEMENTO_BEM")->AsString()},
                                  {"ID_CATEGORIA", Item("ID_CATEGORIA_BEM")->Value()},
                                  {"ID_MARCA_BEM", Item("ID_MARCA_BEM")->Value()},
                                  {"ID_MODELO_BEM", Item("ID_MODELO_BEM")->Value()},
                                  {"VALOR_AQUISICAO", Item("VALOR_UNITARIO_ITEM")->AsFloat()},
                                  {"VALOR_BASE_DEPRECIACAO", Item("VALOR_BASE_DEPRECIACAO_BEM")->AsFloat()},
                                  {"VALOR_DEPRECIACAO_ACUMULADA", Item("VALOR_DEPRECIACAO_ACUMULADA")->AsFloat()},
                                  {"VIDA_UTIL", Item("VIDA_UTIL_BEM")->AsFloat()},
                                  {"TAXA_DEPRECIACAO", Item("TAXA_DEPRECIACAO_BEM")->AsFloat()},
                                  {"CODIGO_OBJETO_CUSTO", Item("CODIGO_OBJETO_CUSTO_BEM")->Value()},
                                  {"ID_LOCAL", Item("ID_LOCAL_BEM")->Value()},
                                  {"RESPONSAVEL", Item("RESPONSAVEL_BEM")->AsString()},
                                  {"OBSERVACAO_LOCAL", Item("OBSERVACAO_LOCAL_BEM")->AsString()},
                                  {"VALOR_BASE_CIAP", Item("VALOR_BASE_CIAP_BEM")->AsFloat()},
                                  {"CREDITA_PIS", Item("CREDITA_PIS")->AsFloat()},
                                  {"ALIQUOTA_PIS", Item("ALIQUOTA_PIS")->AsFloat()},
                                  {"CREDITA_COFINS", Item("CREDITA_COFINS")->AsFloat()},
                                  {"ALIQUOTA_COFINS", Item("ALIQUOTA_COFINS")->AsFloat()},
                                  {"NUMERO_PARCELA_CIAP", Item("NUMERO_PARCELA_CIAP_BEM")->AsFloat()},
                                  {"VALOR_ORIGINAL_CIAP", Item("VALOR_ORIGINAL_CIAP_BEM")->AsFloat()},
                                  {"ID_BEM", id->Fields(0)->AsFloat()}});
  q->ExecSQL();
}

// ---- CIAP

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::excluirCiapItem(double SequencialItemEntrada) {
  // The block commits by itself, so the deletion cannot be taken back by discarding the item, and
  // other work pending in the same session is made permanent with it. Where the instalments should
  // go only if the item is saved, ExcluiCiapDesmarcado is the one to call.
  NovaConsulta("BEGIN\n  DELETE FROM KOVRA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA;\n"
               "  COMMIT;\nEND;",
               {{"SEQUENCIAL_ITEM_ENTRADA", SequencialItemEntrada}})
      ->ExecSQL();
}

// Removes the instalments of an item whose box is no longer ticked. There is no commit here: the
// deletion stands or falls with the transaction it is called in, which lets chkGerarCiapClick
// leave the stored rows alone when the box is cleared.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ExcluiCiapDesmarcado() {
  if (controle_patrimonial != 1 || Item("GERAR_CIAP_BEM")->AsInteger() == 1) return;
  NovaConsulta("DELETE FROM KOVRA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
               {{"I", Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat()}})
      ->ExecSQL();
}

// Arranges the CIAP page by the box and the operation. A new asset has a fixed count of 48, so
// count, instalment and original value are hidden and the grid is read only. A transferred one may
// have fewer left: the fields are shown, the count is cleared for the clerk to choose and the
// values can be edited.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::chkGerarCiapClick() {
  const bool transferencia = vOperacaoControlePatrimonial == "T";
  if (Item("GERAR_CIAP_BEM")->AsInteger() == 1 && Editando()) {
    pnlCiap->SetVisible(true);
    btnGerarParcelas->SetVisible(true);
    grdCiap->SetEnabled(true);
    for (TControl *c : std::initializer_list<TControl *>{lblNumeroParcela, cbNumeroParcelaCiap, lblValorParcela,
                                                         edtValorParcelaCiap, lblValorOriginalCiap, edtValorOriginalCiap})
      c->SetVisible(transferencia);
    grdCiap->ColumnByFieldName("VALOR")->SetReadOnly(!transferencia);
    if (transferencia) Item("NUMERO_PARCELA_CIAP_BEM")->Clear();
    else Item("NUMERO_PARCELA_CIAP_BEM")->SetAsInteger(48);
    ReabreCiap();
  } else {
    pnlCiap->SetVisible(false);
    btnGerarParcelas->SetVisible(false);
    edtValorParcelaCiap->SetText("0");
    // the instalments go with the item's save, so a discarded change keeps them
    if (chkGerarCiap->Tag() == 1 && Editando()) {
      Item("GERAR_CIAP_BEM")->SetAsInteger(0);
      valorBaseCiapOld = Item("VALOR_BASE_CIAP_BEM")->AsFloat();
      Item("VALOR_BASE_CIAP_BEM")->SetAsFloat(0);
      valorBaseCiapNew = 0;
      Item("VALOR_ORIGINAL_CIAP_BEM")->SetAsFloat(0);
      Item("NUMERO_PARCELA_CIAP_BEM")->SetAsInteger(0);
    }
    // Closing only empties the grid; the stored instalments are still there and are read again if
    // the box is ticked once more.
    Q_CiapBem->Close();
    grdCiap->SetEnabled(false);
  }
  if (Editando()) Base_Depreciacao_Bem();
}

// Settles the fields that depend on the credit. A credit without a count gets 48 instalments, and
// no credit means no count. With 48 nothing has been taken yet, so the original value equals the
// credit.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::edtValorBaseCiapExit() {
  if (!Editando()) return;
  const double credito = Item("VALOR_BASE_CIAP_BEM")->AsFloat();
  if (credito != 0) {
    if (Item("NUMERO_PARCELA_CIAP_BEM")->AsInteger() == 0) Item("NUMERO_PARCELA_CIAP_BEM")->SetAsInteger(48);
  } else {
    Item("NUMERO_PARCELA_CIAP_BEM")->Clear();
  }
  valorBaseCiapNew = credito;
  if (Item("NUMERO_PARCELA_CIAP_BEM")->AsInteger() == 48) Item("VALOR_ORIGINAL_CIAP_BEM")->SetAsFloat(credito);
  // The old instalment value no longer fits the new credit. At "0", btnGerarParcelasClick divides
  // again instead of using it; for a transfer it is worked out at once, because there the clerk
  // sees the field. valorBaseCiapNew has to be set before the base is calculated.
  if (valorBaseCiapNew != valorBaseCiapOld) {
    edtValorParcelaCiap->SetText("0");
    Base_Depreciacao_Bem();
    if (vOperacaoControlePatrimonial == "T") cbNumeroParcelaCiapChange();
  }
}

// Reads the count from the box's text, as the item's field may not have the new choice until the
// box is left. A credit of 480.00 in 48 instalments shows 10.000; a blank count shows 0.000 and
// avoids dividing by zero.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::cbNumeroParcelaCiapChange() {
  const int parcelas = cbNumeroParcelaCiap->Text().toInt();
  const double credito = Item("VALOR_BASE_CIAP_BEM")->AsFloat();
  edtValorParcelaCiap->SetText(FormatFloat("0.000", parcelas > 0 ? credito / parcelas : 0));
}

// The original value can be typed only when the count is not 48. Changing from 48 to 36 with a
// credit of 480.00 finds the original still equal to 480.00, takes it for the copy made under 48
// and clears it, so that the clerk enters the real one. A different value is kept.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::cbNumeroParcelaCiapExit() {
  if (!Editando()) return;
  const int parcelas = Item("NUMERO_PARCELA_CIAP_BEM")->AsInteger();
  const double credito = Item("VALOR_BASE_CIAP_BEM")->AsFloat();
  Trava(edtValorOriginalCiap, parcelas != 48);
  if (parcelas == 48) Item("VALOR_ORIGINAL_CIAP_BEM")->SetAsFloat(credito);
  else if (Item("VALOR_ORIGINAL_CIAP_BEM")->AsFloat() == credito) Item("VALOR_ORIGINAL_CIAP_BEM")->Clear();
}

// Has the database make the instalments of an item. The count and the credit must both be above
// zero, and a refusal ends in Abort after its message. The order matters: the item is saved first,
// since the routine finds it by its key, and the grid is read again last.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::btnGerarParcelasClick() {
  const QString op = vOperacaoControlePatrimonial;
  if (controle_patrimonial != 1 || (op != "A" && op != "T")) return;
  if (Item("NUMERO_PARCELA_CIAP_BEM")->AsInteger() <= 0) {
    MessageDlg("O número de parcelas do CIAP deve ser informado. Por favor verifique!", mtError, {mbOK});
    Abort();
  }
  if (Item("VALOR_BASE_CIAP_BEM")->AsFloat() <= 0) {
    MessageDlg("O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!", mtError, {mbOK});
    Abort();
  }
  gravaItemSemEventos();
  const double credito = Item("VALOR_BASE_CIAP_BEM")->AsFloat();
  const int parcelas = Item("NUMERO_PARCELA_CIAP_BEM")->AsInteger();
  double parcela = StrToFloatDef(edtValorParcelaCiap->Text(), 0);
  // A visible, non-zero instalment is used as it stands. Otherwise credit and count decide, always
  // so for a new asset, whose field is hidden. A credit of 1000.00 in 48 parts gives 20.8333...;
  // the routine receives the unrounded number while the field shows 20.833.
  if (!edtValorParcelaCiap->Visible() || parcela == 0) {
    parcela = credito / parcelas;
    // the clerk sees the instalment the routine was given
    edtValorParcelaCiap->SetText(FormatFloat("0.000", parcela));
  }
  Executa("KOVRA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA",
          "BEGIN KOVRA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA(:SEQUENCIAL_ITEM_ENTRADA, :NUMERO_PARCELAS,\n"
          "  :VALOR_CREDITO, :VALOR_PARCELA); END;",
          {{"SEQUENCIAL_ITEM_ENTRADA", Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat()},
           {"NUMERO_PARCELAS", parcelas},
           {"VALOR_CREDITO", credito},
           {"VALOR_PARCELA", parcela}});
  gravaItemSemEventos();
  ReabreCiap();
}

// Saves the item from within the tab, for steps that need it stored before they go on. The credit
// must be lower than the unit price; an equal one is refused, so a price of 0 does not pass even
// without a credit. Abort leaves the caller too, and nothing after the call runs.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::gravaItemSemEventos() {
  const double credito = Item("VALOR_BASE_CIAP_BEM")->AsFloat(), preco = Item("VALOR_UNITARIO_ITEM")->AsFloat();
  if (credito >= preco) {
    MessageDlg("ATENÇÃO! O valor ICMS unitário do CIAP " + Moeda(credito) +
                   " (Aba Patrimônio) deve ser menor que o valor unitário do item " + Moeda(preco),
               mtError, {mbOK});
    Abort();
  }
  PreGravaItem(false, true);
  // the database may have moved a taken code on to the next free one
  const QString codigo = RetornaCampo("KOVRA_MAT.ITEM_ENTRADA", "CODIGO_BEM_INICIAL", "SEQUENCIAL_ITEM_ENTRADA", "",
                                      Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat())
                             .toString();
  // Old and new code are set alike, so the code brought back by the save is not taken for a change
  // typed by the clerk, which would save the item once more on leaving the field.
  if (Editando() && !codigo.isEmpty() && codigo != Item("CODIGO_BEM_INICIAL")->AsString()) {
    Item("CODIGO_BEM_INICIAL")->SetAsString(codigo);
    codBemOld = codBemNew = codigo;
  }
}

// Tells whether the stored instalments fit the item: they exist, their number equals the count,
// and their sum equals the credit. The first mismatch is reported and gives false. Items without
// asset control and "R" items pass unchecked. The rows are read again first, so the answer rests
// on what the database holds.
bool TF_Nota_Entrada_Detalhe_Item_Novo_Tela::validaSomaParcelaCIAPBem() {
  const QString op = vOperacaoControlePatrimonial;
  if (controle_patrimonial != 1 || (op != "A" && op != "T")) return true;
  ReabreCiap();
  const bool confere = [this] {
    // validaBaseCiap at false lets one check through. It is set back to true below, after
    // whichever answer this inner function gave, so the next call checks again; a return added
    // outside the function would skip that.
    if (!validaBaseCiap || Item("GERAR_CIAP_BEM")->AsInteger() != 1) return true;
    const QString veja = "\nPor favor, verifique na aba CIAP dentro da aba Patrimônio!";
    if (Q_CiapBem->IsEmpty()) {
      MessageDlg("As parcelas do CIAP não foram geradas." + veja, mtInformation, {mbOK});
      return false;
    }
    if (Q_CiapBem->RecordCount() != Item("NUMERO_PARCELA_CIAP_BEM")->AsInteger()) {
      MessageDlg("A quantidade de parcelas do CIAP não confere com o número de parcelas informado." + veja, mtInformation,
                 {mbOK});
      return false;
    }
    const double total = Q_CiapBem->FieldByName("TOTAL_PARCELAS")->AsFloat(),
                 credito = Item("VALOR_BASE_CIAP_BEM")->AsFloat();
    // Rounding to four decimals removes the noise of binary sums, yet still finds a lost
    // remainder: 48 rows of 20.8333 add up to 999.9984 and do not match a credit of 1000.00. One
    // of the rows has to carry the missing 0.0016.
    if (Redonda(total, 4) != Redonda(credito, 4)) {
      MessageDlg("A Soma das parcelas do CIAP (R$ " + Moeda(total) + ") não confere com o valor do Crédito (R$ " +
                     Moeda(credito) + "). \nPor favor, verifique os valores na aba CIAP dentro da aba Patrimônio!",
                 mtInformation, {mbOK});
      return false;
    }
    return true;
  }();
  validaBaseCiap = true;
  return confere;
}

// ---- series, locations and the hand-out on close

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::pgcPatrimonioChange() {
  // Only the series page needs work when it is shown. If it has no rows while the item is being
  // edited, the item is saved so that the database can make them, and then read again. A refused
  // save aborts here, before the second reading.
  if (pgcPatrimonio->ActivePage() != tsSeriePlaca) return;
  ReabreSeriePlaca();
  if (Q_SeriePlaca->IsEmpty() && Editando()) {
    gravaItemSemEventos();
    ReabreSeriePlaca();
  }
  // Once the note's status is "F" series and plates can only be looked at. Set at each visit to
  // the page, as the status belongs to the note and may have changed in between.
  grdSeriePlaca->SetReadOnly(Nota("SITUACAO")->AsString() == "F");
}

// Adds or removes a location row, for the buttons and the menu alike. A pending item is saved
// first and put back in edit, so that the item is stored before rows carrying its key are written.
// The deletion asks first, and writing it and checking the total are left to the dataset's events.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::LocalizacaoClick(bool Adiciona) {
  TButton *b = Adiciona ? btnAdicionaLocal : btnExcluiLocal;
  if (!b->Enabled()) return;
  if (Editando()) {
    Grava();
    MainTable->Edit();
  }
  if (!Q_Localizacao_Bem->Active()) ReabreLocalizacoes();
  if (Adiciona) {
    Q_Localizacao_Bem->Append();
    FocaControle(grdLocalizacao);
    return;
  }
  if (Q_Localizacao_Bem->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  Q_Localizacao_Bem->Delete();
}

// Gives the item's assets their cost objects by the location rows. False comes back only when the
// quantities do not add up to the item's and the clerk chooses not to go on; an item without the
// visible pages passes at once.
bool TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DistribuiBensAoFechar() {
  if (!tsPatrimonio->TabVisible() || !tsObjetoCusto->TabVisible()) return true;
  const double item = Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat();
  // A row still being typed is posted first: the reopening below would drop it, and the total is
  // taken from the database.
  if (Q_Localizacao_Bem->Active() && Q_Localizacao_Bem->State() != dsBrowse) Q_Localizacao_Bem->Post();
  ReabreLocalizacoes();
  if (!Item("QUANTIDADE_CONVERSAO")->IsNull() && TotalLocalizacoes() != Item("QUANTIDADE_CONVERSAO")->AsFloat() &&
      MessageDlg("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a "
                 "quantidade Compra do Item da Nota! Deseja continuar?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return false;
  // The order by id makes the hand-out repeatable: with the same rows and assets, each asset gets
  // the same cost object every time.
  auto bens = nota_entrada::Consulta("SELECT ID_BEM FROM KOVRA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :I ORDER BY ID_BEM",
                                     {{"I", item}});
  // each location row takes the next assets, as many as its whole quantity
  for (Q_Localizacao_Bem->First(); !Q_Localizacao_Bem->Eof() && !bens->Eof(); Q_Localizacao_Bem->Next()) {
    const int quantidade = int(Q_Localizacao_Bem->FieldByName("QUANTIDADE")->AsFloat());
    // The asset cursor is not reset between rows, so each row goes on where the last one stopped:
    // with rows of 3 and 2 and five assets, the first three go to the first cost object and the
    // last two to the second. A quantity of 2.9 counts as 2. When assets or rows run out the work
    // ends, and assets left over keep the cost object they had.
    for (int n = 0; n < quantidade && !bens->Eof(); ++n, bens->Next())
      NovaConsulta("UPDATE KOVRA_FIS.BEM SET CODIGO_OBJETO_CUSTO = :O WHERE ID_BEM = :B",
                   {{"O", Q_Localizacao_Bem->FieldByName("CODIGO_OBJETO_CUSTO")->Value()},
                    {"B", bens->FieldByName("ID_BEM")->AsFloat()}})
          ->ExecSQL();
  }
  return true;
}
