// "&Imprimir Divergencias": what the tax authority answered differently for the company's
// XML imported today, on an A4 report in the preview.
#include "U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"
#include "U_Utils.h"
#include "U_Preview.h"

#include <ReportComponents.h>

// Builds the query and the layout without opening anything; B_NovoClick opens the query and shows
// the report, so this must have run before the click.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaDivergencia() {
  // TRUNC on both sides drops the time of day, and today is the database server's date. The left
  // joins keep a divergence whose return code or company has no description.
  Q_Divergencia = ConsultaNomeada(
      this, "Q_Divergencia",
      "SELECT D.DATA_IMPORTACAO, D.USUARIO_IMPORTACAO, D.CODIGO_RETORNO_SEFAZ, S.DESCRICAO_SEFAZ, D.CHAVE_NFE,\n"
      "  E.RAZAO_SOCIAL EMPRESA\n"
      "FROM KOVRA_MAT.DIVERGENCIA_XML D\n"
      "  LEFT JOIN KOVRA_MAT.DIVERGENCIAS_SEFAZ S ON S.CODIGO_RETORNO_SEFAZ = D.CODIGO_RETORNO_SEFAZ\n"
      "  LEFT JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = D.CODIGO_EMPRESA\n"
      "WHERE D.CODIGO_EMPRESA = :EMPRESA AND TRUNC(D.DATA_IMPORTACAO) = TRUNC(SYSDATE)\n"
      "ORDER BY D.DATA_IMPORTACAO, D.CHAVE_NFE");
  ppRDivergencia = new TppReport(this);
  ppRDivergencia->SetName("ppRDivergencia");
  ppRDivergencia->SetReportTitle("Divergências da Importação do XML");
  ppRDivergencia->SetPaperSize(210, 297);
  ppRDivergencia->SetOrientation(poPortrait);
  ppRDivergencia->SetMargins(6.35, 6.35, 6.35, 6.35);
  TppDBPipeline *dados = PipelineRelatorio(this, Q_Divergencia, "ppDBDivergencia");
  ppRDivergencia->SetDataPipeline(dados);
  // the logo is tried once per run: a company without one prints without it
  ppRDivergencia->BeforePrint = [this](TCustomReport *) {
    // Cleared first, so that a picture from an earlier run does not remain when none is found now.
    // The handler reads ppLogoDivergencia only at printing, which is why it can be assigned before
    // the image is created.
    ppLogoDivergencia->SetPicture(QImage());
    try {
      if (const auto logotipo = RetornaLogotipoEmpresa()) ppLogoDivergencia->SetPicture(logotipo->Image());
    } catch (const std::exception &) {
    }
  };

  // The printable width: 210 mm of paper less two margins of 6.35.
  const double largura = 197.3;
  auto *cabecalho = new TppHeaderBand(ppRDivergencia);
  cabecalho->SetHeight(34);
  ppLogoDivergencia = new TppImage(cabecalho);
  ppLogoDivergencia->SetBounds(0, 0, 38, 12);
  RotuloRelatorio(cabecalho, "RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA", 40, 3, largura - 40, 9,
                  true, reportalign::Center);
  RotuloRelatorio(cabecalho, "Empresa:", 40, 14, 18, 9, true);
  CampoRelatorio(cabecalho, dados, "EMPRESA", 58, 14, largura - 58, {}, reportalign::Left, 9);
  (new TppLine(cabecalho))->SetBounds(0, 22, largura, 0.3);
  struct TColuna {
    const char *titulo, *campo;
    double x, w;
  };
  // Titles and detail fields are both placed from this table, which keeps them aligned. A column
  // must end within largura: the last one runs from 126 for 71.3 and ends exactly at 197.3.
  static const TColuna colunas[] = {{"Data Importação", "DATA_IMPORTACAO", 0, 27},
                                    {"Usuário", "USUARIO_IMPORTACAO", 29, 20},
                                    {"Cód. Divergencia", "CODIGO_RETORNO_SEFAZ", 51, 26},
                                    {"Descrição Divergencia", "DESCRICAO_SEFAZ", 79, 46},
                                    {"Chave NFe", "CHAVE_NFE", 126, 71.3}};
  for (const TColuna &c : colunas) RotuloRelatorio(cabecalho, c.titulo, c.x, 26, c.w, 7, true);
  (new TppLine(cabecalho))->SetBounds(0, 32, largura, 0.3);
  auto *detalhe = new TppDetailBand(ppRDivergencia);
  detalhe->SetHeight(5);
  for (const TColuna &c : colunas) {
    // the 44 digits of a key in the last column's width
    const double tamanho = QString(c.campo) == "CHAVE_NFE" ? 6.5 : 7;
    TppDBText *t = CampoRelatorio(detalhe, dados, c.campo, c.x, 0.5, c.w, {}, reportalign::Left, tamanho);
    // In these format masks nn stands for minutes, since mm is the month.
    if (QString(c.campo) == "DATA_IMPORTACAO") t->SetDisplayFormat("dd/mm/yyyy hh:nn");
  }
  auto *rodape = new TppFooterBand(ppRDivergencia);
  rodape->SetHeight(8);
  (new TppLine(rodape))->SetBounds(0, 0.5, largura, 0.3);
  RotuloRelatorio(rodape, "Sistemas Corporativos - KOVRA", 0, 2, 50, 7);
  // The user's name is fixed when the layout is built, whereas the issue time is a system variable
  // of the report.
  RotuloRelatorio(rodape, "Usuário: " + RetornaUsuario(), 55, 2, 45, 7);
  RotuloRelatorio(rodape, "Emissão:", 105, 2, 14, 7);
  auto *emissao = new TppSystemVariable(rodape);
  emissao->SetVarType(vtPrintDateTime);
  emissao->SetDisplayFormat("dd/mm/yyyy hh:nn");
  emissao->SetBounds(119, 2, 32, 4);
  emissao->Font().Size = 7;
  auto *pagina = new TppSystemVariable(rodape);
  pagina->SetVarType(vtPageNoDesc);
  pagina->SetDisplayFormat("Página %1 de %2");
  pagina->SetBounds(160, 2, largura - 160, 4);
  pagina->Font().Size = 7;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_NovoClick(TComponent *) {
  // Closed first so that the company is set anew and the rows are read again at each click.
  Q_Divergencia->Close();
  Q_Divergencia->ParamByName("EMPRESA")->SetAsFloat(CodigoEmpresa);
  Q_Divergencia->Open();
  // Closes the query on every way out, exceptions included. Being declared before the preview, it
  // is destroyed after it, so the data stay open as long as the preview exists.
  struct Fecha {
    TQuery *q;
    ~Fecha() { q->Close(); }
  } fecha{Q_Divergencia};
  ppRDivergencia->SetDeviceType("Screen");
  auto preview = CreateScopedForm<TF_Preview>(this);
  preview->Execute(ppRDivergencia);
}
