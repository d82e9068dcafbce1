#pragma once
// The frame most transit guides print on: the selected orders' edible check, their batches
// stamped once with the document, the report's rows from the first body line, the
// observation in asterisk-filled pieces, asterisk lines to the end of the body, and a
// closing block with its own sheet's totals on every sheet. Each guide gives its values.
#include "U_TabelaCertificado.h"

#include <QDate>

#include <functional>

class TContextoCertificado;

namespace LayoutsVendix {

struct TQuadroGuia {
  int linhaInicial, linhasCorpo;    // LinIni, and the body lines of a sheet
  int colunaObservacao, largura;    // of the observation pieces and the asterisk lines
  TTabela item;                     // lines from Lin
  int colunaContinua;               // "CONTINUA..." at a page break, on the line the block leaves
  int linhaContinua = 0;            // or on this line
  const char *marcaComestivel = "8637";  // the edible check's program mark; nullptr: no check
  const char *juncao = "";          // between the observation's three pieces
  // The consignee, sender and shipper kept from the first row: the edit when its trimmed text
  // is not empty (the consignee cut to `corteConsignatario` when not 0), else the row's.
  bool digitados = false;
  int corteConsignatario = 0;
};

// A run's state, for the layout's closing block.
struct TGuia {
  TContextoCertificado &F;
  int Lin = 0;
  double Peso = 0, Quantidade = 0;  // of the sheet
  QString Consignatario, Destino;   // of the first row
  QString Remetente, Embarcador;    // of the first row, when the frame keeps them
  // The sheet's totals, the first row's consignee, sender and shipper, the degrees, the copies ("00", also 0),
  // the seal time (none for 0) and the origin (the row's, else its brand and SIF).
  TValores Valores() const;
  // The same, the copies only when more than 0, dated on the issue date typed (else today),
  // and "@CIDADE" the report's city followed by ",".
  TValores ValoresEmissao(const char *MascaraAno) const;
  // The current report row's item line at Lin, its quantity and weight added to the sheet's.
  void ImprimeItem(const TTabela &Item);
  // Ends the sheet: its closing block, "CONTINUA..." at that column of LinhaContinua (none:
  // the line the block leaves Lin on), a new sheet from LinhaInicial, the totals back to 0.
  void Quebra(const std::function<void()> &Fecha, int ColunaContinua, int LinhaInicial, int LinhaContinua = 0);
};

// A date's day ("@DIA"), month's name ("@MES") and year ("@ANO", in that mask).
void AnotaData(TValores &Valores, const QDate &Data, const char *MascaraAno);

// The selected orders' products (key 0) are edible: the first row the query marked so returns
// decides; none: "Não há produtos para imprimir!" and a silent abort.
bool PedidosComestiveis(TContextoCertificado &F, const char *Marca);

// The batches of every order under key 0 whose plant is the order's company's, stamped with
// the document's kind ("G" for a guide, else "C") and number.
void CarimbaPedidos(TContextoCertificado &F);
// The item rows' bookkeeping on the form: the first row's consignee and destination, the
// sheet's totals, then the "DIVERSOS" decision on the row the report moved to.
void AnotaLinha(TContextoCertificado &F, const TGuia &G);

// Runs the frame's steps on RDprint1; ImprimeTotais is the layout's closing block.
void ImprimeQuadroGuia(TContextoCertificado &F, const TQuadroGuia &Q,
                       const std::function<void(TGuia &)> &ImprimeTotais);

}  // namespace LayoutsVendix
