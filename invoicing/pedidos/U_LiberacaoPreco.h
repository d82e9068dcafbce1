#pragma once
// The price releases of one company: the list, and the record whose save decides whether a
// release may be written (the user's authority bands, the table of the company, the payment
// condition and the predicted quantity). The order editor keeps one hidden instance and
// drives it through the detail form's vLiberacaoTelaPedido.
#include "C_LiberacaoPreco.h"

#include <DBCtrls.h>
#include <Dialogs.h>

#include <functional>

class TDBGrid;
class TF_LiberacaoPrecoDetalhe;

// The table price of a product under a table and payment condition for a quantity (the
// quantity selects the band of a table whose price varies with it).
struct TPrecoTabela {
  bool Achou = false;
  double Preco = 0, PrecoCusto = 0;
  int VendaLiberada = 1;
};
TPrecoTabela ConsultaPrecoTabela(double SequencialTabela, double SequencialProduto, double SequencialCondicao,
                                 double Quantidade);
// Whether the condition may be used by the client under the table: one of the client's
// situation and accepted by the table's price type ("CA" listed, "CO" priced, "UN" any).
bool CondicaoPermitida(double CodigoCliente, double SequencialTabela, double SequencialCondicao);
// The statement of the conditions that pass that check for :CLIENTE and :TABELA (code and
// description), for a lookup or a proposal.
QString SQLCondicoesPermitidas();

// The authority of the connected user over a price reduction.
struct TAlcadaLiberacao {
  bool Permitida = true;      // false: Mensagem says why
  bool ForaDaAlcada = false;  // allowed only by the permission beyond the bands
  QString Mensagem;
};
// Reductions in money and percent rounded to cents. Each band the user holds (or, with
// PorTipo, each kind's widest span) is tried in order of its minimum, limits inclusive; the
// permission beyond the bands, read afresh, decides when none covers.
TAlcadaLiberacao VerificaAlcada(double PrecoAnterior, double PrecoLiberado, bool PorTipo);
// The connected user's permission to release beyond the bands.
bool PermiteForaDaAlcada();
// A refusal: its message, the focus back on the entry when it can take it, the silent abort.
[[noreturn]] void RecusaLiberacao(const QString &Texto, TMsgDlgType Tipo, TWinControl *Foco = nullptr);
// The writes of Grava in a transaction of their own, committed, or rolled back when they fail.
void GravaEmTransacao(const std::function<void()> &Grava);

class TF_LiberacaoPreco : public TCF_LiberacaoPreco {
public:
  explicit TF_LiberacaoPreco(TComponent *AOwner);

  TQuery *Q_Empresa, *Q_Parametros, *Q_PermissaoUsuario;
  TDataSource *DS_Empresa;
  TPanel *Panel1, *Panel2;
  TLabel *Label1;
  TDBLookupComboBox *DBLookupComboBox1;
  TSpeedButton *SpeedButton1;
  TDBGrid *DBGrid1;
  // This list's record editor (also F_LiberacaoPrecoDetalhe while the list is the last made).
  TF_LiberacaoPrecoDetalhe *Detalhe = nullptr;

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormDestroy(TComponent *Sender) override;
  void B_LocalizaClick(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void B_AlteraClick(TComponent *Sender) override;
  void B_ExcluiClick(TComponent *Sender) override;
  void B_PrintClick(TComponent *Sender) override;
  void MainTableAfterOpen(TDataSet *DataSet) override;
  void DBLookupComboBox1CloseUp(TComponent *Sender);
  void SpeedButton1Click(TComponent *Sender);
  void MainTableAfterInsert(TDataSet *DataSet);
  void MainTableBeforePost(TDataSet *DataSet);

  // The company selected in the box.
  double EmpresaSelecionada() const;
  // Q_Parametros read again for the selected company.
  void AbreParametros();

private:
  // One handler for the three buttons and the grid, told apart by the sender.
  void Registro(TComponent *Sender);
};

extern TF_LiberacaoPreco *F_LiberacaoPreco;
