#pragma once
// The sheets of a certificate whose observation stands at the foot of the item area: the
// report's rows one per line from the first item line, the observation in pieces on the last
// lines of the first sheet (as many as its length reserves), free lines voided with a filler
// row, and the observation built again for the last sheet. Each layout gives its area and its
// reservation table; the item line, the closing block and the stamp of a row are its own.
#include <QChar>
#include <QString>

#include <functional>
#include <vector>

class TContextoCertificado;

namespace LayoutsVendix {

// An observation of up to `ate` characters keeps `linhas` lines at the foot; `semFiller`: the
// last filler line is the first item line, so no filler follows the items.
struct TReservaObservacao {
  int ate, linhas;
  bool semFiller = false;
};
// 0 nothing; 1 none and no filler; 120 characters a line up to eight; longer none, no filler.
extern const std::vector<TReservaObservacao> ReservaPor120;
// The same, where one character keeps a line too.
extern const std::vector<TReservaObservacao> ReservaPor120DesdeUm;

struct TRodapeObservacao {
  int primeiraLinha, linhasItens;  // F and L
  int coluna, largura;             // of the pieces and the fillers
  QChar enchimento;
  const std::vector<TReservaObservacao> &reservas;
  // The observation printed right after the first sheet's items is built again for the last
  // sheet also when those items just filled the first sheet (it then prints on a sheet of
  // its own, under zero totals, at the foot below fillers); else only when the items went
  // on past it.
  bool denovoAposUmaFolhaCheia = false;
};

struct TFolhasObservacao {
  std::function<QString()> Observacao;       // from the current row
  std::function<void()> Carimba;             // before the current row's item
  std::function<void(int Linha)> Item;       // the current row's item line
  std::function<void(bool Fim)> Fecha;       // the closing block on the current row
};

// Walks Q_Relatorio from its first row to its end. A closing block ends every sheet; the
// sheet is ejected after every one but the last. An observation that does not fit goes on
// over further sheets, from their first item line, each with its closing block.
void ImprimeFolhasObservacao(TContextoCertificado &F, const TRodapeObservacao &R, const TFolhasObservacao &Folhas);

}  // namespace LayoutsVendix
