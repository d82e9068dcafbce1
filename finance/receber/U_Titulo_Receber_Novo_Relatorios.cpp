// The reports of the receivables list: the listing of the titles found, the
// single-title report of a manual title and the slip homologation divergences.
#include "U_Titulo_Receber_Novo.h"

#include <SysUtils.h>

#include "U_KOVRA.h"
#include "U_Preview.h"
#include "U_Rel_DivergenciaHomologacao.h"
#include "U_Relatorio_Default.h"

namespace {

// One listing column: caption, dataset field and width in the units Px converts. valor marks an
// amount, which gets right alignment, the money mask and a total in the summary band.
struct TColunaRelatorio {
  const char *titulo, *campo;
  int largura;
  bool valor;
};

// Coordinates arrive unscaled and go through Px here, so callers must not convert them first.
// Autosize is switched off because the width given is the column's width; the height is fixed at
// 15.
TQRLabel *Texto(TReportBand *banda, const QString &texto, double x, double y, double w, bool negrito = false) {
  auto *l = new TQRLabel(banda);
  l->SetAutoSize(false);
  l->SetCaption(texto);
  l->SetBounds(Px(x), Px(y), Px(w), Px(15));
  l->Font().Size = 8;
  l->Font().Bold = negrito;
  return l;
}

// The data-bound counterpart of Texto. With valor set the text is aligned right under the ",0.00"
// mask, so that amounts line up by their decimals.
TQRDBText *Campo(TReportBand *banda, const QString &campo, double x, double y, double w, bool valor) {
  auto *d = new TQRDBText(banda);
  d->SetAutoSize(false);
  d->SetDataField(campo);
  d->SetBounds(Px(x), Px(y), Px(w), Px(14));
  d->Font().Size = 8;
  if (valor) {
    d->SetMask(",0.00");
    d->SetAlignment(reportalign::Right);
  }
  return d;
}

// "Listagem de Títulos a Receber": one line per title, the three amounts totalled.
std::unique_ptr<TF_Relatorio_Default> Listagem(TF_Titulo_Receber_Novo *lista) {
  auto r = std::make_unique<TF_Relatorio_Default>(lista);
  r->SetOrientation(poLandscape);
  r->QRLabel1->SetCaption("Listagem de Títulos a Receber");
  r->QRLabel1->SetWidth(r->ContentWidth() - r->QRLabel1->Left());
  // The page template's lines and footer reach the wider page.
  for (TQRShape *linha : {r->QRShape1, r->QRShape2}) linha->SetWidth(r->ContentWidth());
  // These items keep their spacing to one another: each moves right by the same distance instead
  // of getting a new position.
  for (TReportItem *item : std::initializer_list<TReportItem *>{r->QRLabel5, r->QRSysData1, r->QRLabel6, r->QRSysData2})
    item->SetLeft(item->Left() + Px(328));
  r->SetDataSet(lista->Q_Titulo_Receber);
  auto *cabecalho = new TQRBand(r.get(), rbColumnHeader);
  cabecalho->SetHeight(Px(56));
  // The marks copy the list's check boxes at the moment of printing; index 0, 1 and 2 must stay in
  // step with the captions joined to them below.
  const QString marca[] = {lista->CheckBox1->Checked() ? "[X]" : "[ ]", lista->CheckBox2->Checked() ? "[X]" : "[ ]",
                           lista->CheckBox3->Checked() ? "[X]" : "[ ]"};
  Texto(cabecalho, "Empresa: " + lista->DBLookupComboBox1->Text(), 0, 2, 500);
  Texto(cabecalho, marca[0] + " Abertos   " + marca[1] + " Liquidados   " + marca[2] + " Vencidos", 520, 2, 400);
  Texto(cabecalho, "Usuário: " + RetornaUsuario().trimmed(), 0, 18, 300);
  // Array order is print order. Widths total 868 and the nine gaps of 6 add 54, so the last column
  // ends at 922; a wider or additional column has to fit the landscape width too.
  const TColunaRelatorio colunas[] = {
      {"Emp.", "CODIGO_EMPRESA", 35, false},        {"Chave", "CHAVE", 55, false},
      {"Esp.", "CODIGO_ESPECIE", 35, false},        {"Número", "NUMERO_TITULO", 90, false},
      {"Favorecido", "DESCRICAO_TITULO", 250, false}, {"Emissão", "DATA_EMISSAO", 70, false},
      {"Vencimento", "DATA_VENCIMENTO", 78, false}, {"Vr. Original", "VALOR", 85, true},
      {"Vr. Recebido", "VALOR_RECEBIDO_GRID", 85, true}, {"Vr. Atualizado", "VALOR_ATUALIZADO", 85, true}};
  auto *detalhe = new TQRBand(r.get(), rbDetail);
  detalhe->SetHeight(Px(15));
  auto *resumo = new TQRBand(r.get(), rbSummary);
  resumo->SetHeight(Px(20));
  double x = 0;
  Texto(resumo, "Totais", 0, 3, 100, true);
  for (const TColunaRelatorio &c : colunas) {
    TQRLabel *t = Texto(cabecalho, c.titulo, x, 38, c.largura, true);
    Campo(detalhe, c.campo, x, 0, c.largura, c.valor);
    if (c.valor) {
      t->SetAlignment(reportalign::Right);
      auto *soma = new TQRExpr(resumo);
      // The total sums the very field printed in the column, for example SUM(VALOR), and is placed
      // at the same x and width so that it falls under it.
      soma->SetExpression(QString("SUM(%1)").arg(c.campo));
      soma->SetAutoSize(false);
      soma->SetDisplayFormat(",0.00");
      soma->SetAlignment(reportalign::Right);
      soma->SetBounds(Px(x), Px(3), Px(c.largura), Px(14));
      soma->Font().Size = 8;
      soma->Font().Bold = true;
    }
    // Heading, field and total share this running x. It goes 0, 41, 102, 143 for the first four
    // columns: each width plus a gap of 6.
    x += c.largura + 6;
  }
  return r;
}

// "Título a Receber Manual": the title's fields, one under the other.
std::unique_ptr<TF_Relatorio_Default> TituloManual(TF_Titulo_Receber_Novo *lista, TQuery *q) {
  auto r = std::make_unique<TF_Relatorio_Default>(lista);
  r->QRLabel1->SetCaption("Título a Receber Manual");
  r->SetDataSet(q);
  auto *detalhe = new TQRBand(r.get(), rbDetail);
  const std::pair<const char *, const char *> linhas[] = {
      {"Chave", "CHAVE"}, {"Número", "NUMERO_TITULO"}, {"Empresa Local", "EMPRESA_LOCAL"}, {"Empresa", "EMPRESA"},
      {"Espécie", "ESPECIE"}, {"Cliente", "CLIENTE"}, {"Emitente", "EMITENTE"}, {"Agente", "AGENTE"},
      {"Conta Contábil", "CONTA"}, {"Banco", "BANCO"}, {"Conta Corrente", "CONTA_CORRENTE"}, {"Emissão", "DATA_EMISSAO"},
      {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL"}, {"Vencimento", "DATA_VENCIMENTO"}, {"Moeda", "MOEDA"},
      {"Valor", "VALOR"}, {"Multa %", "MULTA"}, {"Mora Diária R$", "MORA_DIARIA"}, {"Desconto", "DESCONTO"},
      {"Data Desconto", "DATA_DESCONTO"}, {"Abatimento", "ABATIMENTO"}, {"Valor Atualizado", "VALOR_ATUALIZADO"},
      {"Criação", "CRIACAO"}, {"Observação", "OBSERVACAO"}};
  // Each pair takes 18 units from a start of 4. With 24 pairs y ends at 436, so the band is given
  // a height of Px(442); adding a pair makes the band grow by itself.
  double y = 4;
  for (auto [titulo, campo] : linhas) {
    Texto(detalhe, titulo, 0, y, 150, true);
    TQRDBText *d = Campo(detalhe, campo, 160, y, 520, false);
    // Campo was called with valor false, so amounts stay left-aligned beside their captions and
    // receive just the mask here. The VALOR prefix covers both VALOR and VALOR_ATUALIZADO.
    if (QString(campo).startsWith("VALOR") || QString(campo) == "MULTA" || QString(campo) == "ABATIMENTO") d->SetMask(",0.00");
    y += 18;
  }
  detalhe->SetHeight(Px(y + 6));
  return r;
}

}  // namespace

// The temporary report lives until the end of the full statement, so it exists for the whole
// VisualizaRelatorio call and is destroyed right after it.
void TF_Titulo_Receber_Novo::ImprimeListagem() { VisualizaRelatorio(Listagem(this).get()); }

void TF_Titulo_Receber_Novo::VisualizaTituloReceberManual(TQuery *Relatorio) {
  VisualizaRelatorio(TituloManual(this, Relatorio).get());
}

// Uses the same layout as the preview, written straight to Caminho, so a change in TituloManual
// shows in both.
void TF_Titulo_Receber_Novo::GravaTituloReceberManualPDF(TQuery *Relatorio, const QString &Caminho) {
  TituloManual(this, Relatorio)->ExportToPdf(Caminho);
}

void TF_Titulo_Receber_Novo::ExportaListagemPDF(const QString &Caminho) { Listagem(this)->ExportToPdf(Caminho); }

void TF_Titulo_Receber_Novo::MostraDivergenciasHomologacao() {
  CreateScopedForm<TF_Rel_DivergenciaHomologacao>(Application)->Pr_ImprimeDivergenciaHomologacao();
}
