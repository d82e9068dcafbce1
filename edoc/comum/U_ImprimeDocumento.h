#pragma once
// Document models: a text-processor file with merge tags, or a stored report template,
// with the SQL queries and parameters kept beside it. The dialog picks a model the user
// may use (through the folders of the user's document groups), builds an input for each
// parameter, runs the model's queries with those values bound and merges one copy of the
// file per master record (shown through the open-file hook, or printed as PDF), or shows
// or prints the report.
//
// Model SQL is code kept by whoever maintains the models: it runs only for users of the
// model's group, every value goes in as a bound parameter, and the files go to the
// platform's temporary folder of the user.
#include "C_Print_Form5.h"

#include <DBTables.h>
#include <MailMerge.h>

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TppReport;
class TppDBPipeline;
class TDateTimePicker;

// Models the session user may use, with their description.
extern const char *const SQLModelosPermitidos;

// The queries of one model, their data sources and, for reports, their pipelines, named
// after the model query (prefix + name); merging a model's office file over them.
// The document-model dialog and the CT-e document set use it with their own prefix.
class TModeloDocumentoMotor {
public:
  explicit TModeloDocumentoMotor(TComponent *Dono, const QString &Prefixo = "RBqry_") : dono(Dono), prefixo(Prefixo) {}
  ~TModeloDocumentoMotor() { destroiConsultas(); }

  // Details linked to their master's data source (the CT-e set's variant).
  bool LigaDetalhes = false;
  // Called for each query parameter that matches a model parameter, after the query is
  // typed and defaulted: the dialog binds its fields through it.
  struct TParametroModelo {
    QString nome, tipo, valorDefault;
    int ordem = 0;
    bool interno = false;
  };
  std::vector<TParametroModelo> Parametros;

  // Builds the queries of the model (not the lookups), masters first; mode 'R' adds the
  // report pipelines.
  void criaConsultas(double IdModelo, char Modo);
  void destroiConsultas();
  std::vector<TQuery *> Consultas() const;
  std::vector<TQuery *> Mestres() const;
  // The model's file as it is and one merged copy per record of its master queries,
  // numbered from Numero on: DiretorioTemp + name + number + extension. A copy that
  // cannot be written is reported through Falha and skipped. Without master queries the
  // unmerged file is the only copy when SemMestreCopiaUnica is set.
  QStringList mesclaDocumento(const QByteArray &Modelo, const QString &NomeArquivo, const QString &DiretorioTemp,
                              int &Numero, bool SemMestreCopiaUnica, const std::function<void(const QString &)> &Falha);

  // A report model: its template loaded from the model row (by its description), its
  // queries built with pipelines, shown in the form's preview or printed. The report
  // belongs to the form and replaces the one in Atual before it is shown.
  void relatorio(double IdModelo, bool Visualiza, TF_Print_Form5 *Form, const std::function<void()> &Atribui,
                 TppReport *&Atual);

private:
  TComponent *dono;
  QString prefixo;
  std::vector<TComponent *> objetos;
};

class TF_ImprimeDocumento : public TF_Print_Form5 {
public:
  explicit TF_ImprimeDocumento(TComponent *AOwner);
  ~TF_ImprimeDocumento() override;

  TLabel *lblDocumento, *lblDescricao;
  TEdit *edtDocumento;
  TSpeedButton *btnDocumento;
  TGroupBox *gbParametros;

  double NovoDocumento = 0, AntigoDocumento = 0;
  QString DiretorioTemp;
  TppReport *CurrentReport = nullptr;
  // The merged copies of the last run, in order (the open documents of the office program).
  QStringList DocOffice;

  // Prints model ID with the values of Params, without showing the dialog; Sender is
  // the dialog's "Visualiza" or "Imprime" button.
  void ImprimeDocumentoSemTela(double ID, TParams *Params, TComponent *Sender);
  // The same, showing the document: reports in the preview, office copies opened.
  void VisualizaDocumentoSemTela(double ID, TParams *Params, TComponent *Sender);

  void FormShow(TComponent *Sender) override;
  void B_VisualizaClick(TComponent *Sender) override;
  void B_ImprimeClick(TComponent *Sender) override;
  void btnDocumentoClick(TComponent *Sender);
  void edtDocumentoExit(TComponent *Sender);
  void montaParametros();
  void atribuiParametros();
  // The lookup SQL of the named parameter of the current model.
  QString retornaSqlPesquisa(const QString &Nome);
  void pesquisaParametroClick(TComponent *Sender);
  void parametroExit(TComponent *Sender);
  // Whether the text processor's role (the office converter) is there; says so when not.
  bool verificaSoftware();
  void liberaOffice();

  // The parameter inputs, in display order.
  std::vector<TWinControl *> CamposParametro;
  TControl *CampoParametro(const QString &Nome) const;

  std::unique_ptr<TModeloDocumentoMotor> Motor;

private:
  void processa(bool Visualiza, TComponent *Sender);
  void preencheCampos(TParams *Params);
  void limpaParametros();
  void visualizaRelatorio(bool Visualiza);
  void imprimeCopias(const QStringList &Copias, const QString &Impressora, int Copies);
  void advertencia(const QString &Texto, int Icone);
  void aviso(const QString &Texto);
  int alturaBase = 145;
};

// Prints each merged copy to the printer: PDF by the office converter, sent with the
// copies asked for, waiting for the spooler between copies. A copy that fails is skipped.
void ImprimeCopiasOffice(const QStringList &Copias, const QString &Pasta, const QString &Impressora, int Copies);

extern TF_ImprimeDocumento *F_ImprimeDocumento;

// The commitment term: model IdDocumento printed without the dialog with the input parameter
// SEQUENCIAL_ROMANEIO holding the distinct load lists of the notes of key list 1, one a line;
// no load list prints nothing.
void ImprimeTermoCompromissoRomaneios(double IdDocumento);
