/*
 * Builds and fills the delivery receipt and the stub report. For the receipt, Colunas and
 * Rastreabilidade lay out bands and labels once, then MontaParte runs for each part, loading its
 * items and setting captions, copy number, page break and footer height. LinhaImpressa gives back
 * the footer space that printed lines use up. The stub functions are independent: CanhotoCanhotos
 * creates the band that ChaveCanhoto then completes.
 */
#include "U_eDoc_ComprovanteEntrega.h"

#include "DBTables.h"
#include "SysUtils.h"
#include "U_RelatoriosDocumentos.h"
#include "U_KOVRA.h"

#include <algorithm>

TppSubReport *TabelaComprovante(TReportBand *Pai, const QString &Nome, double Y, TppDBPipeline *Fonte) {
  auto *t = new TppSubReport(Pai);
  t->SetName(Nome);
  t->SetBounds(0, Y, 190, 0);
  t->SetDataPipeline(Fonte);
  return t;
}

// The label is stored under its name so that MontaParte can fetch it later; a renamed label must
// be renamed there too.
TppLabel *TComprovanteEntrega::Rotulo(TReportBand *banda, const QString &nome, const QString &texto, double x, double y,
                                      double w, double tamanho, bool negrito, int alinhamento) {
  TppLabel *l = RotuloRelatorio(banda, texto, x, y, w, tamanho, negrito, alinhamento);
  l->SetName(nome);
  rotulos.insert(nome, l);
  return l;
}

void TComprovanteEntrega::Colunas(TReportBand *titulos, TReportBand *linha, TppDBPipeline *fonte,
                                  const QString &prefixo, double y, const std::vector<TColunaComprovante> &colunas,
                                  double tamanhoCampo) {
  for (const auto &c : colunas) {
    // A format starting with '#' marks a number: "#,0.00" is aligned right, "dd/mm/yyyy" or no
    // format left. Title and field share the alignment, so they stay in line.
    const int alinhamento = QString(c.formato).startsWith('#') ? reportalign::Right : reportalign::Left;
    Rotulo(titulos, prefixo + c.campo, c.titulo, c.x, y, c.w, 7, true, alinhamento);
    CampoRelatorio(linha, fonte, c.campo, c.x, 0, c.w, c.formato, alinhamento, tamanhoCampo);
  }
}

// Must run before AbreRastreabilidade and CarregaLogo, which use the summary band and the image
// created here.
void TComprovanteEntrega::Rastreabilidade(TppReport *relatorio, TppDBPipeline *lotes, const QString &titulo,
                                          const std::vector<TColunaComprovante> &colunas, double tamanhoCampo,
                                          const TEventosRastreabilidade &eventos) {
  sumario = new TppSummaryBand(relatorio);
  sumario->SetName("ppSummaryBand5");
  sumario->SetHeight(0);
  // The callbacks are captured by copy because the bands call them while printing, after this
  // function has returned and `eventos` may be gone.
  sumario->BeforePrint = [antes = eventos.Antes](TReportBand *, bool &) { antes(); };
  sumario->AfterPrint = [depois = eventos.Depois](TReportBand *, bool) { depois(); };
  TppSubReport *rastreio = TabelaComprovante(sumario, "ppSubReportRastreabilidade", 0, lotes);
  TReportBand *cabecalho = rastreio->TitleBand();
  cabecalho->SetName("ppGroupHeaderBand7");
  cabecalho->SetHeight(24);
  cabecalho->BeforePrint = [antes = eventos.Cabecalho](TReportBand *, bool &) { antes(); };
  logo = new TppImage(cabecalho);
  logo->SetName("ppImage1SbrCompRast");
  logo->SetBounds(0, 0, 30, 14);
  Rotulo(cabecalho, "ppLabelRastreabilidade", titulo, 35, 4, 155, 12, true);
  TReportBand *lote = rastreio->DetailBand();
  lote->SetHeight(LinhaItem);
  Colunas(cabecalho, lote, lotes, "ppTituloLote_", 18, colunas, tamanhoCampo);
}

// Takes the current row of `quebra` as the part to print: the note plus the range of items from
// inicio_selecao to fim_selecao. The queries are closed before their parameters change, so that
// they run again for this part.
void TComprovanteEntrega::MontaParte(TQuery *quebra, TQuery *itens, TQuery *titulos, const char *campoTitulo,
                                     TQuery *total, const std::vector<TTotalComprovante> &totais) {
  const double nota = quebra->FieldByName("id_nota_fiscal")->AsFloat();
  itens->Close();
  itens->ParamByName("id_nota_fiscal")->SetAsFloat(nota);
  itens->ParamByName("inicio")->SetAsFloat(quebra->FieldByName("inicio_selecao")->AsFloat());
  itens->ParamByName("fim")->SetAsFloat(quebra->FieldByName("fim_selecao")->AsFloat());
  itens->Open();
  rodape->SetVisible(true);
  // Each part adds its order to key list 13, which is not emptied here.
  InsereClausulaIn(13, quebra->FieldByName("sequencial_pedido")->AsFloat());
  titulos->Close();
  titulos->ParamByName("id_nota_fiscal")->SetAsFloat(nota);
  titulos->Open();
  QStringList lista;
  for (; !titulos->Eof(); titulos->Next())
    lista << titulos->FieldByName(campoTitulo)->AsString() + " venc. " +
                 titulos->FieldByName("data_vencimento")->AsDateTime().toString("dd/MM/yyyy") + " " +
                 FormatFloat("#,0.00", titulos->FieldByName("valor")->AsFloat());
  Rotulo("ppLabelTitulos")->SetCaption(lista.isEmpty() ? QString() : "Títulos: " + lista.join("; "));
  // Totals appear only on the note's last part and the continuation label only on the others: with
  // quebra 1 of 3 the label shows, with 3 of 3 the totals do.
  const bool ultima = quebra->FieldByName("quebra")->AsInteger() >= quebra->FieldByName("quebra_final")->AsInteger();
  Rotulo("ppLabelContinua")->SetVisible(!ultima);
  for (const auto &t : totais) {
    TppLabel *l = Rotulo(t.nome);
    l->SetCaption(t.rotulo + FormatFloat(t.formato, total->FieldByName(t.campo)->AsFloat()));
    l->SetVisible(ultima);
  }
  // Two parts to a page (a part keeps its height): the second one on a page is the second copy.
  const bool segunda = partes % 2 == 1;
  Rotulo("ppLabelVia")->SetCaption(segunda ? "2a. Via" : "1a. Via");
  // With `partes` at 0, 1 and 2 the copies are first, second and first, and only the third part
  // starts a new page. The counter must go up after both tests.
  detalhe->SetForceNewPage(!segunda && partes > 0);
  ++partes;
  // The footer starts with room for `linhas` item lines, and LinhaImpressa takes off the height of
  // each one printed. After 3 lines of LinhaItem height, RodapeBase plus `linhas` - 3 lines
  // remain, so the part keeps its total height.
  rodape->SetHeight(RodapeBase + linhas * LinhaItem);
}

void TComprovanteEntrega::LinhaImpressa(double altura) {
  // The limit at RodapeBase keeps the footer's own content from being cut when more lines print
  // than were reserved.
  rodape->SetHeight(std::max(RodapeBase, rodape->Height() - altura));
}

void TComprovanteEntrega::AbreRastreabilidade(TQuery *rastreabilidade) {
  rastreabilidade->Close();
  rastreabilidade->Open();
  // The page break is set only when there are lots to show, so an empty query does not add a page.
  sumario->SetForceNewPage(!rastreabilidade->IsEmpty());
}

void TComprovanteEntrega::CarregaLogo() { LogoDocumento(logo); }

// Shows page and page count as one text in the right-hand 50 units of the 190-wide header.
void PaginaCanhotos(TReportBand *Cabecalho) {
  auto *pagina = new TppSystemVariable(Cabecalho);
  pagina->SetVarType(vtPageNoDesc);
  pagina->SetDisplayFormat("Página %1 de %2");
  pagina->SetBounds(140, 0, 50, 5);
  pagina->SetAutoSize(false);
  pagina->SetAlignment(reportalign::Right);
  pagina->Font().Size = 8;
}

// The fields fill the top of the 40-high band; the space from 20 down is left for the bar code and
// signature that ChaveCanhoto adds to the returned band.
TReportBand *CanhotoCanhotos(TppReport *Relatorio, TppDBPipeline *Canhotos) {
  auto *canhoto = new TppDetailBand(Relatorio);
  canhoto->SetName("ppDetailBandCanhoto");
  canhoto->SetHeight(40);
  auto *linha = new TppLine(canhoto);
  linha->SetBounds(0, 0, 190, 0.5);
  CampoRelatorio(canhoto, Canhotos, "NUMERO_EXTENSO", 0, 2, 40, {}, reportalign::Left, 10, true);
  CampoRelatorio(canhoto, Canhotos, "SERIE_EXTENSO", 40, 2, 30, {}, reportalign::Left, 10, true);
  CampoRelatorio(canhoto, Canhotos, "DATA_EMISSAO", 72, 2, 25, "dd/mm/yyyy");
  CampoRelatorio(canhoto, Canhotos, "VALOR_TOTAL", 100, 2, 30, "#,0.00", reportalign::Right);
  CampoRelatorio(canhoto, Canhotos, "SITUACAO", 135, 2, 55);
  CampoRelatorio(canhoto, Canhotos, "CNPJ_CLIENTE", 0, 8, 38);
  CampoRelatorio(canhoto, Canhotos, "RAZAO_SOCIAL", 40, 8, 150);
  return canhoto;
}

// The same field is printed as bars and as text below them: the bars end at 32 and the digits
// start at 33. The date and signature lines use the free width from 125 to 190.
void ChaveCanhoto(TReportBand *Canhoto, TppDBPipeline *Canhotos, const QString &Nome, const QString &Campo) {
  auto *barras = new TReportBarCode(Canhoto);
  barras->SetName(Nome);
  barras->SetBarCodeType(bcCode128);
  barras->SetDataSource(Canhotos);
  barras->SetDataField(Campo);
  barras->SetModuleWidth(0.3);
  barras->SetBounds(0, 20, 120, 12);
  CampoRelatorio(Canhoto, Canhotos, Campo, 0, 33, 120, {}, reportalign::Left, 7);
  RotuloRelatorio(Canhoto, "Data: ____/____/______", 125, 22, 65, 8)->SetName("ppLabelCanhotoData");
  RotuloRelatorio(Canhoto, "Assinatura: _______________________", 125, 30, 65, 8)->SetName("ppLabelCanhotoAssinatura");
}
