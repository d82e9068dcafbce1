/*
 * Builds in code a form that lists accounting inconsistencies in a read-only grid and prints them
 * as an A4 report. One query feeds both: the grid reads it through DS_Inconsistencia, and the
 * report through the pipeline Q_Relatorio on that same data source. The constructor creates the
 * query and grid and then calls MontaRelatorio, which lays out the report. FormCreate later
 * prepares the company and period texts, which RelatorioBeforePrint copies into the report header
 * when B_ImprimeClick starts a print.
 */
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include "U_KOVRA.h"

TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

// One report column: heading, query field and place across the page. The header band and the
// detail band both loop over this table, so a heading and its data stay aligned when a row is
// changed. Neighbouring columns keep a 1 mm gap: Empresa ends at 0 + 16 = 16 and Data starts at
// 17.
struct ColunaRelatorio {
  const char *titulo, *campo;
  double esquerda, largura;
};

// Left and width in millimetres over the 197.3 mm between the margins.
const ColunaRelatorio ColunasRelatorio[] = {
    {"Empresa", "CODIGO_EMPRESA", 0, 16},  {"Data", "DATA", 17, 20},        {"Chave", "CHAVE", 38, 30},
    {"Espécie", "ESPECIE", 69, 22},        {"Documento", "DOCUMENTO", 92, 26}, {"Descrição", "DESCRICAO_ERRO", 119, 78.3},
};

// Places a label with a fixed height of 4.5 mm, whatever the font size, so a caller using a larger
// font has to raise the height afterwards, as the report title does. The band is passed to the
// label's constructor, so the result needs keeping only when it is changed later.
TppLabel *Rotulo(TReportBand *banda, const QString &texto, double esquerda, double topo, double largura,
                 double tamanho = 8, bool negrito = false) {
  auto *rotulo = new TppLabel(banda);
  rotulo->SetCaption(texto);
  rotulo->SetBounds(esquerda, topo, largura, 4.5);
  rotulo->Font().Size = tamanho;
  rotulo->Font().Bold = negrito;
  return rotulo;
}

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(TComponent *AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_ProcessarContabilizacaoInconsistencia");
  SetCaption(QString::fromUtf8("Inconsistências Contábeis"));
  SetClientWidth(885);
  SetClientHeight(560);

  // The order matters from here on: the data source needs the query, the grid view needs the data
  // source, and MontaRelatorio at the end needs the data source too.
  Q_Inconsistencia = new TQuery(this);
  Q_Inconsistencia->SetName("Q_Inconsistencia");
  Q_Inconsistencia->SetDatabaseName("Data_Base");
  // The alias descricao holds the first 250 characters of the error text and is what the grid
  // shows; the report prints descricao_erro, which i.* brings in. Renaming either one breaks only
  // its own output.
  for (const char *linha : {"select i.*,", "substr(i.descricao_erro, 1, 250) descricao",
                            "from kovra_fis.inconsistencia_contabilizacao i", "order by i.data,", "i.especie"})
    Q_Inconsistencia->SQL()->Add(QString::fromLatin1(linha));
  DS_Inconsistencia = new TDataSource(this);
  DS_Inconsistencia->SetName("DS_Inconsistencia");
  DS_Inconsistencia->SetDataSet(Q_Inconsistencia);

  B_Imprime = CriaBotao(this, ToolBar1, "B_Imprime", "&Imprime", QString::fromUtf8("Imprimir o relatório"), FamiliaNova);
  B_Imprime->OnClick = [this](TComponent *Sender) { B_ImprimeClick(Sender); };

  cxGrid1 = CreateControl<TcxGrid>(this, this, "cxGrid1");
  cxGrid1->SetAlign(alClient);
  cxGrid1DBTableView1 = new TcxGridDBTableView(this);
  cxGrid1DBTableView1->SetName("cxGrid1DBTableView1");
  cxGrid1DBTableView1->SetDataSource(DS_Inconsistencia);
  cxGrid1DBTableView1->SetReadOnly(true);
  cxGrid1DBTableView1->SetShowFooter(true);
  cxGrid1->SetActiveView(cxGrid1DBTableView1);
  // The component name is the view's name plus the field, so DATA becomes cxGrid1DBTableView1DATA.
  // Titles go through fromUtf8 because some have accents, while field names are plain ASCII.
  auto coluna = [this](const char *campo, const char *titulo, int largura) {
    TcxGridDBColumn *column = cxGrid1DBTableView1->CreateColumn(
        QString("cxGrid1DBTableView1") + campo, QString::fromLatin1(campo), QString::fromUtf8(titulo), largura);
    column->Title()->SetAlignment(taCenter);
    return column;
  };
  cxGrid1DBTableView1CODIGO_EMPRESA = coluna("CODIGO_EMPRESA", "Empresa", 70);
  // The footer under this column counts rows; it does not add up company codes.
  cxGrid1DBTableView1CODIGO_EMPRESA->SetFooterSummary(skCount, "Total:,0");
  cxGrid1DBTableView1DATA = coluna("DATA", "Data", 130);
  cxGrid1DBTableView1CHAVE = coluna("CHAVE", "Chave", 110);
  cxGrid1DBTableView1ESPECIE = coluna("ESPECIE", "Espécie", 80);
  cxGrid1DBTableView1DOCUMENTO = coluna("DOCUMENTO", "Documento", 100);
  cxGrid1DBTableView1DESCRICAO = coluna("DESCRICAO", "Descrição", 370);

  MontaRelatorio();
}

// Runs once, from the constructor, and requires DS_Inconsistencia to exist. Positions are in
// millimetres: 210 of paper less two margins of 6.35 leaves the 197.3 used for full-width items.
void TF_ProcessarContabilizacaoInconsistencia::MontaRelatorio() {
  Q_Relatorio = new TppDBPipeline(this);
  Q_Relatorio->SetName("Q_Relatorio");
  Q_Relatorio->SetDataSource(DS_Inconsistencia);
  Relatorio = new TppReport(this);
  Relatorio->SetName("Relatorio");
  Relatorio->SetReportTitle(QString::fromUtf8("Relação Inconsistências Contabilização"));
  Relatorio->SetPaperSize(210, 297);
  Relatorio->SetOrientation(poPortrait);
  Relatorio->SetMargins(6.35, 6.35, 6.35, 19.05);
  Relatorio->SetDataPipeline(Q_Relatorio);
  // The handler receives the form instead of the report as sender, which is harmless because
  // RelatorioBeforePrint ignores its argument.
  Relatorio->BeforePrint = [this](TCustomReport *) { RelatorioBeforePrint(this); };

  auto *cabecalho = new TppHeaderBand(Relatorio);
  cabecalho->SetHeight(30);
  TppLabel *titulo = Rotulo(cabecalho, QString::fromUtf8("Relação Inconsistências Contabilização"), 0, 1, 197.3, 12, true);
  titulo->SetAlignment(reportalign::Center);
  titulo->SetHeight(6);
  Rotulo(cabecalho, "Empresa:", 0, 10, 18, 8, true);
  // Created empty and kept in a member, because the text is not known until FormCreate has run.
  pplbEmpresa = Rotulo(cabecalho, QString(), 19, 10, 178);
  pplbEmpresa->SetName("pplbEmpresa");
  Rotulo(cabecalho, QString::fromUtf8("Período:"), 0, 15, 18, 8, true);
  pplbPeriodo = Rotulo(cabecalho, QString(), 19, 15, 178);
  pplbPeriodo->SetName("pplbPeriodo");
  // Headings occupy 23 to 27.5 mm, leaving room for the line at 28.5 inside the 30 mm band.
  for (const ColunaRelatorio &c : ColunasRelatorio)
    Rotulo(cabecalho, QString::fromUtf8(c.titulo), c.esquerda, 23, c.largura, 8, true);
  auto *linhaCabecalho = new TppLine(cabecalho);
  linhaCabecalho->SetBounds(0, 28.5, 197.3, 0.5);

  auto *detalhe = new TppDetailBand(Relatorio);
  detalhe->SetHeight(5);
  for (const ColunaRelatorio &c : ColunasRelatorio) {
    const bool descricao = QLatin1String(c.campo) == QLatin1String("DESCRICAO_ERRO");
    // The error text gets a memo because it can be far longer than its 78.3 mm column; the other
    // fields are single values.
    TppDBText *texto = descricao ? new TppDBMemo(detalhe) : new TppDBText(detalhe);
    texto->SetDataPipeline(Q_Relatorio);
    texto->SetDataField(QString::fromLatin1(c.campo));
    texto->SetBounds(c.esquerda, 0.5, c.largura, 4);
    texto->Font().Size = 8;
    if (QLatin1String(c.campo) == QLatin1String("DATA")) texto->SetDisplayFormat("dd/mm/yyyy");
  }

  auto *rodape = new TppFooterBand(Relatorio);
  rodape->SetHeight(8);
  auto *linhaRodape = new TppLine(rodape);
  linhaRodape->SetBounds(0, 0.5, 197.3, 0.5);
  Rotulo(rodape, "KOVRA", 0, 2, 60);
  Rotulo(rodape, QString::fromUtf8("Emissão:"), 120, 2, 14);
  auto *emissao = new TppSystemVariable(rodape);
  emissao->SetVarType(vtPrintDate);
  emissao->SetBounds(134, 2, 22, 4.5);
  emissao->Font().Size = 8;
  Rotulo(rodape, "Pag.:", 170, 2, 9);
  auto *pagina = new TppSystemVariable(rodape);
  pagina->SetVarType(vtPageNo);
  pagina->SetBounds(179, 2, 18, 4.5);
  pagina->Font().Size = 8;
}

// Both texts are taken once, when the form is created, and reused for later prints from the same
// form.
void TF_ProcessarContabilizacaoInconsistencia::FormCreate(TComponent *Sender) {
  TF_Single_Form5::FormCreate(Sender);
  sEmpresaContabil = RetornaNomeEmpresa(RetornaEmpresa());
  sPeriodoContabil = DateToStr(RetornaDataHoraServidor()) + " a " + DateToStr(RetornaDataHoraServidor());
}

// Fills the labels at print time, since MontaRelatorio built them while both strings were still
// empty.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(TComponent *) {
  pplbEmpresa->SetCaption(sEmpresaContabil);
  pplbPeriodo->SetCaption(sPeriodoContabil);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(TComponent *) {
  // Has to come before Print, which sends the report to the device set here.
  Relatorio->SetDeviceType("Printer");
  Relatorio->Print();
}
