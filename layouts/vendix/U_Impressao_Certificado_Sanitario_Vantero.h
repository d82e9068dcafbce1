#pragma once
// The sanitary certificate of Vantero's plants: one procedure over a table per plant, the
// edible and the non-edible page of each. It stamps the batches it certifies. The firm's
// transit guide is the same sheet on its guide form's places.
#include "U_ObservacaoRodape.h"

#include <QString>

class TF_CertificadoInspecao;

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
};

void ImprimeCertificadoVantero(TF_CertificadoInspecao &F, const TCertificadoVantero &C);

}  // namespace LayoutsVendix
