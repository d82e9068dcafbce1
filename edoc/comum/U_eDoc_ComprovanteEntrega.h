#pragma once
// What the delivery receipts of both managers share (ppComprovante): one part per row of the
// break query and block of item lines, two parts to a page as first and second copy, each
// part's footer keeping the receipt's height whatever the number of its items, and the
// slaughter traceability of the goods on a page of its own after them. The managers keep
// their statements, captions and band events; this keeps the labels by name and the layout.
#include "U_ControleTipoDocumento.h"

#include <QHash>

#include <vector>

// A column of a receipt's table: its caption above, its field below; a number format aligns
// both right.
struct TColunaComprovante {
  const char *titulo, *campo;
  double x, w;
  const char *formato;
};
// A total of the last part: the label, its caption before the value, the column of the total
// query and the number format.
struct TTotalComprovante {
  const char *nome, *rotulo, *campo, *formato;
};

// The list of delivery stubs (ppCanhotos), one stub per NF-e. The page number ("Página %1
// de %2") at the top right of the header.
void PaginaCanhotos(TReportBand *Cabecalho);
// The stub's band: a line, number and series in bold, emission date, value, situation, the
// customer's CNPJ and name.
TReportBand *CanhotoCanhotos(TppReport *Relatorio, TppDBPipeline *Canhotos);
// Under the stub's data: the access key as a Code 128 bar code (of Campo) and in text, and the
// receipt's date and signature lines.
void ChaveCanhoto(TReportBand *Canhoto, TppDBPipeline *Canhotos, const QString &Nome, const QString &Campo);

// A receipt's table: a sub-report named Nome at Y on Pai over Fonte, the width of the page.
TppSubReport *TabelaComprovante(TReportBand *Pai, const QString &Nome, double Y, TppDBPipeline *Fonte);

class TComprovanteEntrega {
 public:
  // linhaItem: mm of an item line; rodapeBase: mm of the footer without item lines.
  TComprovanteEntrega(double linhaItem, double rodapeBase) : LinhaItem(linhaItem), RodapeBase(rodapeBase) {}

  const double LinhaItem, RodapeBase;
  QHash<QString, TppLabel *> rotulos;  // the labels the band events change, by name
  int linhas = 13;
  int partes = 0;  // parts laid out so far
  TReportBand *detalhe = nullptr, *rodape = nullptr, *sumario = nullptr;
  TppImage *logo = nullptr;

  // A caption kept by its name.
  TppLabel *Rotulo(TReportBand *banda, const QString &nome, const QString &texto, double x, double y, double w,
                   double tamanho = 8, bool negrito = false, int alinhamento = reportalign::Left);
  TppLabel *Rotulo(const QString &nome) const { return rotulos.value(nome); }
  // The columns: captions (named prefixo + field) on titulos at y, fields on linha at 0.
  void Colunas(TReportBand *titulos, TReportBand *linha, TppDBPipeline *fonte, const QString &prefixo, double y,
               const std::vector<TColunaComprovante> &colunas, double tamanhoCampo);
  // The summary band with the traceability sub-report over lotes: the logo and the title in
  // its header, the columns under them. The band's before- and after-print run Antes and
  // Depois, its header's before-print Cabecalho (the managers' ppSummaryBand5 and
  // ppGroupHeaderBand7 events).
  struct TEventosRastreabilidade {
    std::function<void()> Antes, Depois, Cabecalho;
  };
  void Rastreabilidade(TppReport *relatorio, TppDBPipeline *lotes, const QString &titulo,
                       const std::vector<TColunaComprovante> &colunas, double tamanhoCampo,
                       const TEventosRastreabilidade &eventos);
  // ppDetailBand8's part: the items inicio..fim of the part's note, its order into key list
  // 13, its titles ("Títulos: " with the number of campoTitulo, due date and value), the
  // totals on the last part only, the copy and the page break, the footer's full height.
  void MontaParte(TQuery *quebra, TQuery *itens, TQuery *titulos, const char *campoTitulo, TQuery *total,
                  const std::vector<TTotalComprovante> &totais);
  // ppDetailBand10's after-print: the footer shrinks by the line printed, not under its base.
  void LinhaImpressa(double altura);
  // ppSummaryBand5's before-print: the traceability opens on a new page when it has rows.
  void AbreRastreabilidade(TQuery *rastreabilidade);
  // ppGroupHeaderBand7's before-print: the company's logo, tried once per print.
  void CarregaLogo();
};
