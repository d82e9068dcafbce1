#pragma once
// The returns screen "Devoluções Notas Saída" and the print contract of the return-note
// layouts. The screen is the host's: it lists one company's customer returns of a period
// and prints the marked ones through the layout the configuration names
// (imprime_nota_devolucao of KOVRA.CONFIG_KOVRA). The layouts never see this class: they
// find the screen's components by name (PrintDialog1) and read its print context.
//
// A layout is called with the screen (as a component: it owns every query the layout
// makes) and the screen's RDprint1. Before each call the screen has put the returns to print
// under key 0 of KOVRA.CLAUSULA_IN (NUMERO = ID_DEVOLUCAO_CLIENTE), left the current row of
// Q_Devolucao on one of them, left the rural property chosen for the print in its print
// context (TContextoDevolucao) and switched RDprint1's preview; the layout opens, fills and
// closes the job itself. After the call a job the layout left open is discarded unprinted.
#include "C_Print_Form.h"

#include <DBTables.h>
#include <RDprint.h>

#include <QList>
#include <functional>

class TDBGrid;
class TDBLookupComboBox;
class TDataSource;
class TDateTimePicker;
class TPanel;

// A return-note layout: the calling screen and its printer.
using TLayoutNotaDevolucao = void (*)(TComponent *Tela, TRDprint *RDprint);

class TF_Devolucao_Nota_Saida : public TF_Print_Form {
public:
  explicit TF_Devolucao_Nota_Saida(TComponent *AOwner);

  // ---- what the layouts read (PrintDialog1 is the print form's)
  // The company's returns whose note was issued in the period, by note number; its current
  // row (ID_DEVOLUCAO_CLIENTE) is the screen's current return.
  TQuery *Q_Devolucao;
  // The text printer the layouts print on: port "LPT1" through the spooler, accents
  // removed, no preview unless "&Visualiza"; a cancelled set-up ends the call silently.
  TRDprint *RDprint1;

  // ---- the screen
  TQuery *Q_Empresa, *Q_Propriedade;
  TDataSource *DS_Empresa, *DS_Devolucao, *DS_Propriedade;
  TPanel *Panel_Filtro;
  TDBLookupComboBox *combo_empresas, *combo_propriedade;
  TDateTimePicker *ADTDataInicial, *ADTDataFinal;
  TSpeedButton *B_Localiza;
  TDBGrid *DBGrid1;  // multi-select

  // Finds the layout export of a name (the host: among Faturix's return-note layouts);
  // nullptr for a name that is none.
  std::function<TLayoutNotaDevolucao(const QString &Nome)> ProcuraLayout;

  enum class TResultado { Impresso, NadaImpresso, Falhou };
  // Prints returns through the layout of that name, prepared as the header says. NadaImpresso
  // when the layout ended silently or printed nothing (a preview among them); Falhou with the
  // clerk's message in Erro for an empty or unknown name, or the layout's failure.
  TResultado Imprime(const QString &Layout, const QList<double> &Devolucoes, bool Visualiza, QString &Erro);
  // The list on the company and issue date of one return, its row current (false without it).
  bool MostraDevolucao(double Devolucao);
  // The marked returns, else the current one; empty when the list is.
  QList<double> Selecionadas();

  void FormShow(TComponent *Sender) override;
  void B_VisualizaClick(TComponent *Sender) override;
  void B_ImprimeClick(TComponent *Sender) override;
  void B_LocalizaClick(TComponent *Sender);

private:
  void Localiza();
  void ImprimeSelecionadas(bool Visualiza);
  void DeclaraImpressora(bool Visualiza);
};
