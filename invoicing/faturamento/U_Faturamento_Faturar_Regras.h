#pragma once
// The invoicing run of one load list apart from the screen: the checks that refuse it (with the
// clerk's text), the weighing difference it records, and the package calls that invoice it and
// the load lists it invoiced. The screen gathers the row and the parameters, asks the clerk
// where the run needs an answer, and shows what comes back.
#include <Dialogs.h>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class TDataSet;

// What the run reads of the focused load list's row.
struct TRomaneioFaturar {
  double romaneio = 0;               // SEQUENCIAL_ROMANEIO
  QString numero;                    // the same as the clerk reads it
  double empresa = 0;                // CODIGO_EMPRESA
  bool porFilho = false;             // the company's line is FRIG or SOAP: the master and each child
  bool zirevevi = false;             // ZIREVEVI > 0: representative's orders
  bool distribuir = false;           // DISTRIBUIR 'C'
  int modalidadeFrete = 0;           // CODIGO_MODALIDADE_FRETE
  bool freteFechado = false;         // DATA_FECHAMENTO_FRETE set
  std::optional<double> pesagem;     // ID_PESAGEM
  QString numeroPesagem;             // ID_PESAGEM as the clerk reads it
  bool obrigaPesagem = false;        // OBRIGA_CONFERENCIA_PESAGEM > 0
  bool boletos = false;              // QUANTIDADE_BOLETOS > 0
};
// The current row of the screen's load-list query, with its company's line of business.
TRomaneioFaturar RomaneioFaturarDe(TDataSet &linha);

// The company's parameters the run reads (KOVRA_VEN.PARAMETROS).
struct TParametrosFaturar {
  bool fechamentoFrete = false;         // FECHAMENTO_FRETE_FATURAMENTO = 1
  bool distribuicaoAutomatica = false;  // DISTRIBUICAO_ZIREVEVI 'A'
  bool pesagemDesabilitada = false;     // DESABILITAR_PESAGEM_BALANCAO not 0
  double pesoMaximo = 0, pesoMinimo = 0;  // PESO_MAXIMO_BALANCAO, PESO_MINIMO_BALANCAO
  bool linhaDigitavelDanfe = false;     // INCLUIR_LINHA_DIGITAVEL_DANFE = 1
};
TParametrosFaturar ParametrosFaturarDe(TDataSet &parametros);

// The weighing of the load list as the screen's weighing queries read it.
struct TPesagemFaturar {
  double liquido = 0;   // the scale's net weight
  double expedido = 0;  // the weight expedited on the load lists of the weighing
  // the fleet type's limits (maximum, minimum) when it has them, else the company's apply
  std::optional<std::pair<double, double>> limitesFrota;
};
// The difference recorded on the weighing: itself beyond the tolerance (above the maximum or
// below minus the minimum), else 0.
double DiferencaPesoRegistrada(const TPesagemFaturar &pesagem, const TParametrosFaturar &p);

// A message of the run. A refusal ends the clerk's action (a silent abort after the box); a
// notice ends only the run.
struct TMensagemFaturar {
  QString texto;
  TMsgDlgType tipo = mtWarning;
  bool caixaSimples = false;  // ShowMessage's plain box in place of the kind's box
  bool recusa = true;
};

struct TVerificacaoFaturar {
  std::optional<TMensagemFaturar> recusa;  // the first check that fails, in the run's order
  // a difference recorded without a release: the weighing-divergence dialog decides
  bool liberarPeso = false;
  std::optional<TMensagemFaturar> pendentes;  // every order pending: a notice, nothing invoiced
};

// The checks before the run's question, in order: the exported quantities, the freight closing,
// the distribution of representative's orders, the truck's weighing with its gross weight; then
// the weighing difference is recorded on the weighing (a write of its own, committed by itself)
// and the release and the pending orders are read. LePesagem is called once, only when the load
// list has a weighing and every refusal before it passed (the screen opens its weighing queries
// there, which the divergence dialog reads).
TVerificacaoFaturar VerificaFaturar(const TRomaneioFaturar &r, const TParametrosFaturar &p,
                                    const std::function<TPesagemFaturar()> &LePesagem);

// What the run asks of the screen while it goes.
struct TTelaFaturar {
  std::function<void(const QString &)> passo;   // the step under way, in the status label
  std::function<void(double romaneio)> boletos;  // the slip form on the run's titles
  std::function<bool()> perguntaDistribuicao;   // "Deseja distribuir?": the clerk's Yes
  std::function<void()> distribuicaoManual;     // the outbound-note form (the screen commits around it)
  std::function<void(bool)> distribuido;        // the screen's flag of a distributed run
};

struct TResultadoFaturar {
  std::optional<TMensagemFaturar> recusa;  // another clerk's run invoiced it meanwhile
  std::vector<double> faturados;           // the load lists the package invoiced, in order
  QStringList passos;                      // every step shown, in order
  bool boletos = false;                    // the slips were made and their lines put on the notes
  bool zireveviAutomatico = false;         // the representative's notes were made by the package
  bool mdfe = false;                       // the cargo manifest was made
};

// The run, inside the caller's transaction (its steps' failures go on to the caller, who rolls
// back): locks the load list, invoices it (FRIG/SOAP: the master and each child, on Data),
// makes the slips, numbers the titles, distributes representative's orders, makes the
// manifest when the company's own carrier asks for it, and posts the reclassification.
TResultadoFaturar FaturaRomaneio(const TRomaneioFaturar &r, const TParametrosFaturar &p, const QDate &Data,
                                 const TTelaFaturar &tela);
