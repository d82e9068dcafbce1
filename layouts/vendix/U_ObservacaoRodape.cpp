/*
 * Prints report rows with the observation on the last lines of the item area. The text's length
 * first reserves foot lines, then the rows print, and the pieces follow once the first sheet has
 * only the reserved lines left. What remains goes through a second loop of fillers and pieces,
 * carried over further sheets if needed. Line, text and reservation are shared state in TFolhas,
 * and the layout's callbacks draw the rest.
 */
#include "U_ObservacaoRodape.h"

#include "U_ContextoImpressao.h"
#include "U_CertificadoInspecaoRotinas.h"
#include "U_Utils.h"

#include <DBTables.h>
#include <RDprint.h>
#include <SysUtils.h>

#include <climits>

namespace LayoutsVendix {

const std::vector<TReservaObservacao> ReservaPor120 = {
    {0, 0},        {1, 0, true},  {120, 1},      {240, 2}, {360, 3}, {480, 4}, {600, 5},
    {720, 6},      {840, 7},      {960, 8},      {INT_MAX, 0, true},
};

const std::vector<TReservaObservacao> ReservaPor120DesdeUm = {
    {0, 0}, {120, 1}, {240, 2}, {360, 3}, {480, 4}, {600, 5}, {720, 6}, {840, 7}, {960, 8}, {INT_MAX, 0, true},
};

namespace {

class TFolhas {
public:
  TFolhas(TContextoCertificado &F, const TRodapeObservacao &R, const TFolhasObservacao &H)
      : f(F), r(R), h(H), fim(R.primeiraLinha + R.linhasItens) {}

  void Imprime() {
    TQuery *q = f.Q_Relatorio;
    q->First();
    observacao = h.Observacao();
    Reserva();
    linha = r.primeiraLinha;
    int itens = 0;
    while (!q->Eof()) {
      ++itens;
      h.Carimba();
      if (itens + reservadas > r.linhasItens && linha == fim) NovaFolha();
      h.Item(linha);
      q->Next();
      ++linha;
      VerificaDiversosImpressao(f);
      if (!observacao.isEmpty() && itens == r.linhasItens - reservadas)
        while (linha > ultimoFiller && linha < fim) Peca();
    }
    if (itens != r.linhasItens - reservadas + (r.denovoAposUmaFolhaCheia ? 1 : 0)) observacao = h.Observacao();
    bool iniciada = false;
    // Every pass prints a line or opens a sheet. Once the text is used up, Peca still prints empty
    // pieces until the area is full, which ends the loop.
    while (!observacao.isEmpty() || linha < fim) {
      if (linha >= fim) {
        // what did not fit goes on from the next sheet's first item line; one built again
        // that has not begun keeps its lines at the foot
        NovaFolha();
        if (iniciada || !r.denovoAposUmaFolhaCheia) ultimoFiller = r.primeiraLinha - 1;
      }
      if (linha < fim && linha <= ultimoFiller) Filler();
      if (linha > ultimoFiller && linha < fim) {
        Peca();
        iniciada = true;
      }
    }
    h.Fecha(true);
  }

private:
  void Reserva() {
    const int n = int(observacao.size());
    for (const TReservaObservacao &faixa : r.reservas) {
      // The table must be in rising order, as the first range that holds the length wins: 200
      // characters pass 120 and stop at 240, reserving two lines.
      if (n > faixa.ate) continue;
      reservadas = faixa.linhas;
      ultimoFiller = faixa.semFiller ? r.primeiraLinha : fim - 1 - reservadas;
      return;
    }
  }
  void NovaFolha() {
    h.Fecha(false);
    f.RDprint1->Novapagina();
    linha = r.primeiraLinha;
  }
  void Peca() {
    f.RDprint1->ImpF(linha, r.coluna, RemoveQuebraLinha(f, Trim(observacao.left(r.largura))), comp17);
    // Cuts the full width, not the trimmed length, so no character prints twice.
    observacao.remove(0, r.largura);
    ++linha;
  }
  void Filler() {
    f.RDprint1->ImpF(linha, r.coluna, ReplicaCaractere(r.enchimento, r.largura), comp17);
    ++linha;
  }

  TContextoCertificado &f;
  const TRodapeObservacao &r;
  const TFolhasObservacao &h;
  const int fim;  // the line after the item area
  QString observacao;
  int reservadas = 0, ultimoFiller = 0, linha = 0;
};

}  // namespace

void ImprimeFolhasObservacao(TContextoCertificado &F, const TRodapeObservacao &R, const TFolhasObservacao &Folhas) {
  TFolhas(F, R, Folhas).Imprime();
}

}  // namespace LayoutsVendix
