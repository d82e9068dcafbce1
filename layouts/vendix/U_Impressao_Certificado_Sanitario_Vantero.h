#pragma once
// The sanitary certificate of Vantero's plants: one procedure over a table per plant, the
// edible and the non-edible page of each. It stamps the batches it certifies. The firm's
// transit guide is the same sheet on its guide form's places.
#include "U_ObservacaoRodape.h"
#include "U_TabelaCertificado.h"

#include <QString>

#include <functional>

class TContextoCertificado;

namespace LayoutsVendix {

struct TPaginaCertificadoVantero {
  int primeiraLinha, linhasItens;
  int colunaPeso, colunaQuantidade, colunaEmbalagem;          // of an item
  int linhaTotais, colunaPesoTotal, colunaQuantidadeTotal, colunaGraus;
  int linhaPontoEmbarque, colunaRemetente;
  int linhaMarca, colunaConsignatarioDigitado;
  int linhaOrigem, colunaOrigem, colunaEmbarcador;
  int linhaPlacas, colunaPlacas;
  const char *placas;                                           // the column of the plates
  int colunaDestinoDigitado;
  int linhaLacre;
  int linhaVias, colunaVias;
  int linhaData, colunaLocal, colunaMes;
  // the consignee and destination of the report, and the seal number: at a sheet's eject,
  // and on the last sheet
  int colunaConsignatario[2], colunaDestino[2], colunaNumeroLacre[2];
  int colunaItem = 8, colunaNotas = 30, colunaSerie = 60, colunaPontoEmbarque = 37;  // the brand's too
  int colunaHora = 49, colunaDia = 101, colunaAno = 150;
  int linhaHora = 0, linhaGraus = 0;  // 0: on linhaLacre, on linhaTotais
  // Without IMPRIME_DADOS_CERTIFICADO 1 a closing block carries today's date: never, on every
  // sheet, or on the sheets ejected (the last carries the issue date).
  enum { hjNunca, hjSemDados, hjSemDadosNaQuebra } hoje = hjNunca;
};

struct TCertificadoVantero {
  TPaginaCertificadoVantero comestivel, naoComestivel;
  bool emissaoDaNota;             // no date typed: the note's issue date, else today
  int corteConsignatario;         // 0: the consignee prints whole
  const char *horaLacreZero;      // printed for a seal time of 0 (nullptr: nothing)
  const char *mascaraAno;
  const char *marcaCarimbo;       // the stamp's program mark (nullptr: none)
  const std::vector<TReservaObservacao> *reservas = &ReservaPor120;
  int colunaObservacao = 8, larguraObservacao = 120;
  bool denovoAposUmaFolhaCheia = false;  // see TRodapeObservacao
  bool marcaNoUpdate = false;     // the program mark also before the update's table
  bool marcaNoComestivel = false; // and in the edible check
  bool sifDigitado = true;        // the origin's "SIF - " takes EdtSIF before the row's SIF
  bool memoAparado = true;        // the observation joins Memo1 trimmed (else as typed)
  // The first row's values (@REMETENTE, @EMBARCADOR...) as the layout has them, on either page.
  std::function<void(TContextoCertificado &F, bool Comestivel, TValores &Valores)> primeiraLinha;
};

void ImprimeCertificadoVantero(TContextoCertificado &F, const TCertificadoVantero &C);

}  // namespace LayoutsVendix
