#pragma once
// The bank slips of the open titles of invoiced notes: the notes with their
// titles' bank and situation, the bank, first slip number and base date, and
// the print through each bank's own layout.
#include <DBGrids.h>
#include <DBTables.h>
#include <Mask.h>
#include <StdCtrls.h>
#include <cxEdits.h>

#include "C_Filter.h"

#include <RDprint.h>

#include <memory>

#include "CobreBemX.h"
#include "gbBoleto.h"

class TF_Nota_Faturada_Detalhe_Impressao : public TFilter {
 public:
  explicit TF_Nota_Faturada_Detalhe_Impressao(TComponent *AOwner);

  TSpeedButton *b_Sair, *b_imprime, *B_ImpressaoLaser;
  TCheckBox *CheckBox1;
  TButton *b_banco;
  TDBGrid *DBGrid1;
  TDataSource *DS_Nota;
  TQuery *Q_Nota, *Q_Impressao_Boleto, *Q_Impressao_Boleto_Laser;
  // The note list of a split load list (the opener puts its text into Q_Nota).
  TQuery *Q_NotaZirevevi;
  // A stand-alone note's own: the note with its titles linked by note, and its slips.
  TQuery *Q_Nota_Avulsa, *Q_Impressao_Boleto_Avulsa, *Q_Impressao_Boleto_Avulsa_Laser;
  TQuery *Q_DadosCedente, *Q_AgenciaBoleto, *Q_Observacao_Banco, *Q_ParametrosFinanceiro, *Q_Parametros;
  TLabel *Label1, *Label2, *Label3, *Label4, *Label5;
  TNumEdit *CurrencyEdit1, *boleto_1, *boleto_2;
  TcxDateEdit *ZoruzoDateTimeEdit1;
  TRDprint *RDprint;
  TgbTitulo *gbBoleto;

  // The CobreBemX account object of the last title printed through it.
  std::unique_ptr<TCobreBemXContaCorrente> CobreBemX;
  QString CaminhoExe, NumeroBoletoTitulo;

  double Empresa = 0;
  bool NotaAvulsa = false;
  QString clausula_in, sql_impressao_boleto, sql_boleto_laser, sql_boleto_avulso, RamoAtividade;
  QString Metodo_Faturamento, Calculo_Mora, Calculo_Multa;

  // What the stand-alone note screen opens the dialog on: one note of its company, the
  // stand-alone slip queries, the base date when a title is in another currency.
  void AbreNotaAvulsa(double SequencialNotaSaida, double CodigoEmpresa);

  void FormShow(TComponent *Sender);
  void CheckBox1Click(TComponent *Sender);
  void CurrencyEdit1Exit(TComponent *Sender);
  void b_imprimeClick(TComponent *Sender);
  void B_ImpressaoLaserClick(TComponent *Sender);
  bool AcabouFaixaNN(double CodigoBanco, double SeqContaCorrente);

 private:
  bool Frigorifico() const { return RamoAtividade == "FRIG" || RamoAtividade == "SOAP"; }
  // The selected notes into key list 0 or clausula_in; their numbers.
  QStringList ColetaSelecionadas();
  void Reabre();
  // One title of an account marked for CobreBemX, printed as its own job
  // (SoVerifica: composed and checked without its number, not printed).
  void ImprimeCobreBemX(double SequencialConta, bool SoVerifica = false);
};
extern TF_Nota_Faturada_Detalhe_Impressao *F_Nota_Faturada_Detalhe_Impressao;

// The dot-matrix slip query as designed: the open titles of collection species
// of :banco (0: all), their value at :data_base; the caller adds the note filter.
extern const char *const SqlImpressaoBoleto;
// Reloads the slip query from Sql with the note filter and prints its rows, each
// bank's titles through that bank's own layout (Banco 0: every bank of the rows);
// a layout that does not resolve shows "Erro na impressão". False when there is
// no row.
bool ImprimeBoletosMatricial(TQuery *Q, const QString &Sql, const QString &Filtro, double PrimeiroBoleto,
                             double Banco, const QDateTime &DataBase, TRDprint **RDprint);
