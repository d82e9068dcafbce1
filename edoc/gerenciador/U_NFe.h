#pragma once
// " Nota Fiscal Eletrônica": the progress window that hands notes to an outside NF-e emitter.
// gerarNFe reads up to 200 notes of one kind and, by the company's emitter type, writes them
// as one pipe-delimited text file (code page 1252, CR line ends, a stored copy of each note's
// text in the database) into the folder the company configured (type 2), or only marks them
// for the conference DANFE and offers the emitter's web page (type 1). The caller creates the
// form into F_NFe, shows it, calls gerarNFe once and releases it.
//
// Refused before anything is written: a kind outside the seven ("F", "A", "DE", "DS", "FE",
// "ES", "EC"), a count above 200. A note the header query does not return is listed in
// TF_NFe_Msg (type 2). Query and file errors stop the run with the step's phrase, a CR and
// the underlying message; stored copies already written stay.
#include "Forms.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class TLabel;
class TProgressBar;
class TQuery;
class TppReport;
class TppImage;

// 200 sequence numbers, indexed from 1.
using TNronf = std::array<int, 201>;
// 200 rows by 4 columns of text, indexed from 1.
using TMnota = std::array<std::array<QString, 5>, 201>;

class TF_NFe : public TForm {
public:
  explicit TF_NFe(TComponent *AOwner);

  TLabel *lblBuscandoNFs, *lblMontandoNFe, *lblGravandoNFe;
  TProgressBar *GaugeProgressao;
  TQuery *Q_NF, *Q_NFItem, *Q_NF_Referenciadas;
  TQuery *Q_NF_Faturamento, *Q_NFItem_Faturamento;
  TQuery *Q_NF_Avulsa, *Q_NFItem_Avulsa, *Q_NF_ReferenciadasAvulsa;
  TQuery *Q_NF_DevolucaoEntrada, *Q_NFItem_DevolucaoEntrada, *Q_NF_ReferenciadasDevEntrada;
  TQuery *Q_NF_DevolucaoSaida, *Q_NFItem_DevolucaoSaida, *Q_NF_ReferenciadasDevSaida;
  TQuery *Q_NF_FaturamentoEntrada, *Q_NFItem_FaturamentoEntrada;
  TQuery *Q_NF_EntradaSuprimento, *Q_NFItem_EntradaSuprimento;
  TQuery *Q_NF_Cooperados, *Q_NFItem_Cooperados;
  TQuery *Q_infCpl, *Q_Titulo, *Q_TotalNFP, *Q_NPR;
  // The conference DANFE (built on first use).
  TppReport *Relatorio = nullptr;
  TppImage *ppImage2 = nullptr;
  TQuery *Q_Relatorio, *Q_RelatorioItens, *Q_RelatorioFatura;

  void gerarNFe(const TNronf &nronf, int count, const QString &tpnf, double nfini, int funcaoEmissor);

  void RelatorioBeforePrint();
  void ppGroupHeaderBand2BeforePrint();
  void ppDetailBand2BeforePrint();
  // Shows the conference DANFE of key list 2 in a preview; true when it found notes.
  bool mostrarDanfeConferencia();

  // What the last run wrote: the file's path (empty when none) and its text as written.
  QString ArquivoGerado;
  QByteArray TextoGerado;
  // Opens the emitter's web page; the shell by default, a test's recorder otherwise.
  std::function<void(const QString &)> AbreEndereco;

private:
  void montaRelatorio();
};

extern TF_NFe *F_NFe;

// The kinds' query texts, by kind: header, items, referenced notes (empty when none), lookup,
// and the additional information (empty for the kinds without it).
struct TConsultasNFe {
  QString cabecalho, itens, referenciadas, busca;
  bool entrada;  // stored in ARQUIVO_TEXTO_NFE_ENTRADA
  QString adicionais = {};
};
// Throws for a kind outside the seven.
const TConsultasNFe &ConsultasNFe(const QString &tpnf);
extern const char *const SQLTituloNFe;
extern const char *const SQLTotalNFP;
extern const char *const SQLNPR;
