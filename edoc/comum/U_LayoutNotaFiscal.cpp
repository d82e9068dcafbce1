/*
 * Keeps note layouts as report template text in a table, edits them in a designer and loads them
 * back to print a note. The register lists the rows and hands its own query to the detail form,
 * which writes code and description through it. The template text takes another path: the detail
 * form reads and saves it with separate queries while the designer is open. For printing,
 * NovosLayoutsDaNota builds a query, source and pipeline, and CarregaLayoutDaNota reopens that
 * query with the layout id carried by the note's row.
 */
#include "U_LayoutNotaFiscal.h"

#include "C_PesquisaGlobal5.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "Dialogs.h"
#include "Printers.h"
#include "ReportComponents.h"
#include "ReportDesigner.h"
#include "ReportTemplate.h"
#include "SysUtils.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"

// The outer joins (+) keep the note's row when it has no recipient record, outgoing note or order
// category; the layout id then becomes 0 through nvl, which CarregaLayoutDaNota refuses. The two
// decode calls tick one box: tipo_documento 1 puts 'X' in saida, any other value or null puts it
// in entrada. Stored templates refer to fields by name, so renaming an alias breaks them.
const char *const SQLNotaFiscalLayout =
    "select nf.id_nota_fiscal, nf.codigo_empresa, nf.numero numero_documento, nf.serie, nf.situacao,"
    " nf.data_emissao, nf.data_saida_entrada, nf.natureza_operacao, nf.destinatario, nf.valor_total,"
    " decode(nf.tipo_documento, 1, 'X', '') saida, decode(nf.tipo_documento, 1, '', 'X') entrada,"
    " e.cpf_cnpj cnpj_cpf_dest, nf.destinatario || ' - ' || e.uf endereco_dest,"
    " ns.total_produtos, ns.peso_bruto, ns.peso_liquido, ns.quantidade_volumes, ns.especie_volumes,"
    " nf.informacoes_complementares rodape,"
    " nvl(cp.id_layout_nota_fiscal, 0) id_layout_nota_fiscal, cp.descricao desc_categoria"
    " from kovra_nfe.nota_fiscal nf, kovra_ven.entidade e, kovra_mat.nota_saida ns, kovra_ven.categoria_pedido cp"
    " where e.id_entidade(+) = nf.id_entidade_dest and ns.id_nota_fiscal(+) = nf.id_nota_fiscal"
    " and cp.sequencial_categoria_pedido(+) = ns.sequencial_categoria_pedido"
    " and nf.id_nota_fiscal = :id_nota_fiscal";

// The item's quantity goes out under the alias peso, the name a template has to use for it.
const char *const SQLItemNotaLayout =
    "select i.numero_item, i.codigo_produto, i.descricao, i.ncm, i.cfop, i.unidade unidade_medida,"
    " i.quantidade peso, i.valor_unitario, i.valor_total total_item, i.cst_icms, i.aliquota_icms, i.valor_icms"
    " from kovra_nfe.item_nota_fiscal i where i.id_nota_fiscal = :id_nota_fiscal order by i.numero_item";

const char *const SQLComprovanteRetencaoLayout =
    "select c.*, p.*, f.*, m.* from kovra_fis.comprovante_retencao_iva c, kovra_fis.parametro_retencao_iva p,"
    " kovra_ven.entidade f, kovra.indice_moeda m"
    " where c.id_relacionamento_retencao_iva = :ID_RELACIONAMENTO_RETENCAO_IVA";

namespace {
const QString TituloDesigner = "Gerador de Relatórios";
}

// ---- Detail ----------------------------------------------------------------------------

TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe(TComponent *AOwner) : TF_DetailGrid5(AOwner) {
  SetName("F_LayoutNotaFiscalDetalhe");
  SetCaption("Detalhes Layout Nota Fiscal");
  SetBounds(0, 0, 520, 200);
  DS_Layout = new TDataSource(this);
  DS_Layout->SetName("DS_Layout");
  GroupBox1 = CreateControl<TGroupBox>(this, this, "GroupBox1");
  GroupBox1->SetAlign(alClient);
  // Builds a caption with its edit 18 units below, both starting at left. The label is named after
  // the field, so each call needs a different field to keep component names distinct.
  const auto campo = [this](const QString &nome, const QString &rotulo, const QString &field, int left, int width) {
    auto *label = CreateControl<TLabel>(this, GroupBox1, "Label_" + field);
    label->SetCaption(rotulo);
    label->SetLeft(left);
    label->SetTop(20);
    auto *edit = CreateControl<TDBEdit>(this, GroupBox1, nome);
    edit->SetBounds(left, 38, width, 23);
    edit->SetDataSource(DS_Layout);
    edit->SetDataField(field);
    return edit;
  };
  DBEdit_Codigo = campo("DBEdit_Codigo", "Código", "ID_LAYOUT_NOTA_FISCAL", 12, 80);
  // The key comes from the sequence in Novo and is what SalvaLayout updates by, so the user cannot
  // type it.
  DBEdit_Codigo->SetReadOnly(true);
  DBEdit_Descricao = campo("DBEdit_Descricao", "Descrição", "DESCRICAO", 102, 380);
  DBEdit_Descricao->SetCharCase(ecUpperCase);
  DBEdit_Descricao->SetMaxLength(40);
  btnAbrirArquivo = CreateControl<TButton>(this, GroupBox1, "btnAbrirArquivo");
  btnAbrirArquivo->SetCaption("A&brir Arquivo");
  btnAbrirArquivo->SetBounds(12, 76, 130, 27);
  btnAbrirArquivo->OnClick = [this](TComponent *s) { btnAbrirArquivoClick(s); };
  SetActiveControl(DBEdit_Descricao);
}

TF_LayoutNotaFiscalDetalhe::~TF_LayoutNotaFiscalDetalhe() = default;

void TF_LayoutNotaFiscalDetalhe::NovoRegistro(TQuery *MTable) {
  // The edits are bound to the register's query before the base method starts the record, so they
  // already show it when the form works on it.
  DS_Layout->SetDataSet(MTable);
  TF_DetailGrid5::NovoRegistro(MTable);
}

void TF_LayoutNotaFiscalDetalhe::AlteraRegistro(TQuery *MTable) {
  DS_Layout->SetDataSet(MTable);
  TF_DetailGrid5::AlteraRegistro(MTable);
}

void TF_LayoutNotaFiscalDetalhe::Novo() {
  TF_DetailGrid5::Novo();
  // Comes after the base call because a field accepts a value only while its record is being
  // inserted or edited.
  MainTable->FieldByName("ID_LAYOUT_NOTA_FISCAL")->SetAsFloat(RetornaProximoSequencial("KOVRA_FIS.SQ_LAYOUT_NOTA_FISCAL"));
}

// Finds the pipelines by name, since no member keeps them; on the first opening there are none and
// the loop does nothing. The names must match those given to criaPipeline.
void TF_LayoutNotaFiscalDetalhe::liberaPipelines() {
  for (const char *nome : {"RBpp_NotaFiscal", "RBpp_ItemNota", "RBpp_Imprime_Comprovante_Retencao"})
    if (TComponent *c = FindComponent(nome)) delete c;
}

// The source is named "DS_" plus the pipeline's name, for example DS_RBpp_ItemNota, and
// btnAbrirArquivoClick deletes it by that name before building a new one. The form owns both
// objects.
TppDBPipeline *TF_LayoutNotaFiscalDetalhe::criaPipeline(const QString &nome, TQuery *query) {
  auto *ds = new TDataSource(this);
  ds->SetName("DS_" + nome);
  ds->SetDataSet(query);
  auto *pipeline = new TppDBPipeline(this);
  pipeline->SetName(nome);
  pipeline->SetDataSource(ds);
  return pipeline;
}

void TF_LayoutNotaFiscalDetalhe::btnAbrirArquivoClick(TComponent *) {
  // A new layout is written first, so that its template can be saved into it by key.
  if (MainTable->State() == dsEdit || MainTable->State() == dsInsert) {
    Grava();
    MainTable->Edit();
  }
  const QString descricao = MainTable->FieldByName("DESCRICAO")->AsString().trimmed();
  if (descricao.isEmpty()) {
    MessageDlg("É necessário preencher o campo Descrição! Por favor, verifique!", mtError, {mbOK}, 0);
    return;
  }
  // Everything from the previous opening goes before it is rebuilt under the same names, readers
  // first: report, pipelines, sources, then queries. At the first opening the pointers are null,
  // and deleting null does nothing.
  delete Report;
  liberaPipelines();
  for (const char *nome : {"DS_RBpp_NotaFiscal", "DS_RBpp_ItemNota", "DS_RBpp_Imprime_Comprovante_Retencao"})
    if (TComponent *c = FindComponent(nome)) delete c;
  delete Q_NotaFiscal;
  delete Q_ItemNota;
  delete Q_ComprovanteRetencao;
  Report = new TppReport(this);
  Report->SetName("Report");
  Report->SetPrinterName("Epson LX-300");
  Report->SetReportTitle(descricao);
  // The data a layout may read: the SQL and parameters the managers print the notes with.
  const auto query = [this](const QString &nome, const char *sql) {
    auto *q = new TQuery(this);
    q->SetName(nome);
    q->SetDatabaseName("Data_Base");
    q->SQL()->SetText(sql);
    return q;
  };
  Q_NotaFiscal = query("Q_NotaFiscal", SQLNotaFiscalLayout);
  Q_ItemNota = query("Q_ItemNota", SQLItemNotaLayout);
  Q_ComprovanteRetencao = query("Q_ComprovanteRetencao", SQLComprovanteRetencaoLayout);
  criaPipeline("RBpp_NotaFiscal", Q_NotaFiscal);
  criaPipeline("RBpp_ItemNota", Q_ItemNota);
  criaPipeline("RBpp_Imprime_Comprovante_Retencao", Q_ComprovanteRetencao);

  TQuery layout;
  layout.SetDatabaseName("Data_Base");
  layout.SQL()->SetText("SELECT LAYOUT FROM KOVRA_FIS.LAYOUT_NOTA_FISCAL WHERE DESCRICAO = :DESCRICAO");
  layout.ParamByName("DESCRICAO")->SetAsString(descricao);
  layout.Open();
  // No row, or a row whose LAYOUT is still blank, leaves the report just created, so a new layout
  // opens as an empty design.
  const QString texto = layout.IsEmpty() ? QString() : layout.FieldByName("LAYOUT")->AsString();
  if (!texto.trimmed().isEmpty()) LoadReportFromText(*Report, texto);
  // Loading a template can replace the title set above, so an empty one falls back to the
  // description.
  if (Report->ReportTitle().isEmpty()) Report->SetReportTitle(descricao);

  TDatabase *db = MainTable->Database();
  // A transaction already open is joined rather than nested; either way it is committed when the
  // designer closes.
  if (!db->InTransaction()) db->StartTransaction();
  TReportDesigner designer(*Report, TituloDesigner);
  designer.setWindowState(Qt::WindowMaximized);
  designer.OnSave = [this](TReportDesigner &) { SalvaLayout(); };
  // Cancel keeps the designer open, Yes writes the template before closing, and No closes without
  // writing. No does not undo earlier saves, because SalvaLayout has already committed them.
  designer.OnCloseQuery = [this](TReportDesigner &) {
    const int resposta = MessageDlg("Deseja salvar as alterações?", mtConfirmation, {mbYes, mbNo, mbCancel}, 0);
    if (resposta == mrCancel) return dcaCancel;
    if (resposta == mrYes) {
      SalvaLayout();
      return dcaSave;
    }
    return dcaDiscard;
  };
  try {
    ShowDesigner(designer);
  } catch (...) {
    if (db->InTransaction()) db->Commit();
    throw;
  }
  if (db->InTransaction()) db->Commit();
}

void TF_LayoutNotaFiscalDetalhe::SalvaLayout() {
  // The title is filled in before the report is turned into text, so the stored template carries
  // it.
  if (Report->ReportTitle().isEmpty()) Report->SetReportTitle(MainTable->FieldByName("DESCRICAO")->AsString());
  TQuery grava;
  grava.SetDatabaseName("Data_Base");
  grava.SQL()->SetText("UPDATE KOVRA_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = :LAYOUT WHERE ID_LAYOUT_NOTA_FISCAL = :ID");
  grava.ParamByName("LAYOUT")->SetAsString(SaveReportToText(*Report));
  grava.ParamByName("ID")->SetAsFloat(MainTable->FieldByName("ID_LAYOUT_NOTA_FISCAL")->AsFloat());
  grava.ExecSQL();
  TDatabase *db = MainTable->Database();
  // Committing here makes each save final while the designer stays open; the new transaction
  // restores the state the session began with, ready for the next save.
  if (db->InTransaction()) {
    db->Commit();
    db->StartTransaction();
  }
}

// ---- Register --------------------------------------------------------------------------

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(TComponent *AOwner) : TF_EntryGrid5(AOwner) {
  SetName("F_LayoutNotaFiscal");
  SetCaption("Layout Nota Fiscal");
  SetBounds(0, 0, 620, 420);
  // LAYOUT is left out on purpose of this list and of the statements below: changing a description
  // leaves the stored template alone, and a newly inserted row has none until the designer saves
  // one.
  MainTable->SQL()->SetText(
      "SELECT ID_LAYOUT_NOTA_FISCAL, DESCRICAO\n"
      "  FROM KOVRA_FIS.LAYOUT_NOTA_FISCAL\n"
      "/* Clausula WHERE */\n"
      "/* Clausula ORDER BY */\n"
      "ORDER BY DESCRICAO");
  UPD_MainTable->InsertSQL()->SetText(
      "INSERT INTO KOVRA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO) VALUES (:ID_LAYOUT_NOTA_FISCAL, :DESCRICAO)");
  // The OLD_ prefix binds the key as it was before the edit, so the statement finds the row that
  // was read.
  UPD_MainTable->ModifySQL()->SetText(
      "UPDATE KOVRA_FIS.LAYOUT_NOTA_FISCAL SET DESCRICAO = :DESCRICAO WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL");
  UPD_MainTable->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL");
  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_MainTable);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect);
  DBGrid1->TitleFont()->SetStyle(fsBold);
  DBGrid1->AddColumn("ID_LAYOUT_NOTA_FISCAL", "Código", 70)->SetAlignment(taRightJustify);
  DBGrid1->AddColumn("DESCRICAO", "Descrição", 380);
  // Goes through the button's Click, so a double-click follows the same path as the toolbar.
  DBGrid1->OnDblClick = [this](TComponent *) { B_Altera->Click(); };
  for (TSpeedButton *b : {B_Filtro, B_Print}) b->SetVisible(false);
}

void TF_LayoutNotaFiscal::FormCreate(TComponent *Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  // Novo, Altera and Exclui all use this form without testing it, so it has to exist before any of
  // them runs.
  F_LayoutNotaFiscalDetalhe = CreateForm<TF_LayoutNotaFiscalDetalhe>(this);
}

void TF_LayoutNotaFiscal::FormShow(TComponent *Sender) {
  // Assigned before the base call so that the base code finds the grid already set.
  Grid = DBGrid1;
  TF_EntryGrid5::FormShow(Sender);
  // Repeated after the base call, so both buttons end up hidden whatever it did to them.
  for (TSpeedButton *b : {B_Filtro, B_Print}) b->SetVisible(false);
}

void TF_LayoutNotaFiscal::B_NovoClick(TComponent *Sender) {
  TF_EntryGrid5::B_NovoClick(Sender);
  F_LayoutNotaFiscalDetalhe->NovoRegistro(MainTable);
}

void TF_LayoutNotaFiscal::B_AlteraClick(TComponent *Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  F_LayoutNotaFiscalDetalhe->AlteraRegistro(MainTable);
}

void TF_LayoutNotaFiscal::B_ExcluiClick(TComponent *Sender) {
  TF_EntryGrid5::B_ExcluiClick(Sender);
  F_LayoutNotaFiscalDetalhe->ExcluiRegistro(MainTable, true, 0);
}

void TF_LayoutNotaFiscal::B_LocalizaClick(TComponent *Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  // Reopening runs the query again, which brings in rows written since the last read.
  MainTable->Close();
  MainTable->Open();
}

void TF_LayoutNotaFiscal::SetCustomForm(const QString &FormName, int ax, int ay) {
  const QString impressora = printers::Current();
  if (impressora.isEmpty()) return;
  // Centimetres become millimetres: a form of 21 by 14 is passed on as 210.0 by 140.0.
  printers::SetCustomForm(impressora, FormName, ax * 10.0, ay * 10.0);
}

TLayoutsDaNota NovosLayoutsDaNota(TComponent *Dono) {
  TLayoutsDaNota l;
  // The query is left closed and without a parameter value; CarregaLayoutDaNota supplies the id
  // and opens it for each note.
  l.consulta = NovaQueryEdoc(Dono, "ppQ_Reports",
                             "select id_layout_nota_fiscal, descricao, layout from kovra_fis.layout_nota_fiscal"
                             " where id_layout_nota_fiscal = :id_layout_nota_fiscal");
  l.fonte = new TDataSource(Dono);
  l.fonte->SetName("ppDS_Reports");
  l.fonte->SetDataSet(l.consulta);
  l.pipeline = new TppDBPipeline(Dono);
  l.pipeline->SetName("pp_Reports");
  l.pipeline->SetDataSource(l.fonte);
  return l;
}

void CarregaLayoutDaNota(TppReport *Relatorio, TQuery *Layouts, TppDBPipeline *Pipeline, TQuery *Nota) {
  const double layout = Nota->FieldByName("id_layout_nota_fiscal")->AsFloat();
  // The query may still be open on the previous note's layout; it is closed so that the new id
  // takes effect when it opens again.
  Layouts->Close();
  Layouts->ParamByName("id_layout_nota_fiscal")->SetAsFloat(layout);
  Layouts->Open();
  // An id of 0 means that the note has no category or that its category has no layout. Raising
  // here stops before the report is touched.
  if (layout <= 0)
    throw Exception("Layout não cadastrado na Categoria " + Nota->FieldByName("desc_categoria")->AsString() +
                    "! Por favor, verifique!");
  TReportTemplate modelo(*Relatorio);
  modelo.DatabaseSettings().DataPipeline = Pipeline;
  modelo.DatabaseSettings().NameField = "DESCRICAO";
  modelo.DatabaseSettings().TemplateField = "LAYOUT";
  // The template is looked up by name through the pipeline, and the name comes from the row just
  // opened. For instance, id 7 described as "NOTA A" makes the loader look for "NOTA A" in
  // DESCRICAO and take its LAYOUT text.
  modelo.DatabaseSettings().Name = Layouts->FieldByName("DESCRICAO")->AsString();
  modelo.LoadFromDatabase();
}
