#pragma once
// The sanitary certificate of Vantero's plants: one procedure over a table per plant, the
// edible and the non-edible page of each. It stamps the batches it certifies.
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
};

struct TCertificadoVantero {
  TPaginaCertificadoVantero comestivel, naoComestivel;
  bool emissaoDaNota;             // no date typed: the note's issue date, else today
  int corteConsignatario;         // 0: the consignee prints whole
  const char *horaLacreZero;      // printed for a seal time of 0 (nullptr: nothing)
  const char *mascaraAno;
  const char *marcaCarimbo;       // the stamp's program mark
};

void ImprimeCertificadoVantero(TF_CertificadoInspecao &F, const TCertificadoVantero &C);

}  // namespace LayoutsVendix
