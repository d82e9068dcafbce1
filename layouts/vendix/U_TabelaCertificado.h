#pragma once
// The print tables of Vendix's certificate and guide layouts: every cell of a sheet block is a
// row (line, column, font, where its text comes from, its format and width), printed by one
// mechanism on the form's RDprint1. A layout's own computed values go in by name ("@PESO").
#include "RDprint.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

class TEdit;
class TContextoCertificado;

namespace LayoutsVendix {

// Where a cell's text comes from. "Column or value": a column of Q_Relatorio's current row,
// or a value of the layout when the name starts with "@" (absent: the cell prints nothing).
enum TOrigem {
  orTexto,          // the fixed text
  orCampo,          // the column or value
  orEdit,           // the edit's text as it stands
  orEditOu,         // the edit when its text is not empty, else the column or value
  orEditAparadoOu,  // the edit when its trimmed text is not empty, else the column or value
  orDivisao,        // transfer split checked: the edit, empty or not; else the column or value
  orDivisaoPreenchida,  // transfer split checked and the edit not empty: the edit; else the column or value
  orDiversos,       // the edit when not empty; else "DIVERSOS" when ImprimeDiversos; else the column or value
};

struct TCelula {
  short linha, coluna;
  TOrigem origem;
  const char *nome = "";                   // the column, the value ("@...") or the fixed text
  TEdit *TContextoCertificado::*edit = nullptr;
  const char *formato = "";                // FormatFloat mask of a number
  short largura = 0;                       // right-aligned in this many characters
  short corte = 0;                         // at most this many characters ("DIVERSOS" is never cut)
  const char *prefixo = "";                // before a text that prints
  TFonte fonte = comp17;
  bool relativa = false;                   // the line counts from the block's base line
  bool somaCol = false;                    // the column counts from the form's Col
  bool fontePadrao = false;                // in the printer's default font (Imp), not `fonte`
};
using TTabela = std::vector<TCelula>;
using TValores = QHash<QString, QVariant>;

// On RDprint1 unless another of the form's printers is named.
void ImprimeTabela(TContextoCertificado &F, const TTabela &Tabela, const TValores &Valores = {}, int LinhaBase = 0,
                   TRDprint *Impressora = nullptr);

}  // namespace LayoutsVendix
