#pragma once
// "Recebimento Título": the titles staged on the settlement screen settled through a bank
// account: one bank movement for the sum of their net values and one settlement row per
// title pointing at it, written together or not at all. The titles' amounts are adjusted in
// the settlement detail, a title dropped from the settlement before OK.
#include "C_Filter.h"

#include <DBGrids.h>
#include <Mask.h>
#include <StdCtrls.h>

class TF_Recebimento_Titulo_Banco : public TFilter {
public:
  explicit TF_Recebimento_Titulo_Banco(TComponent *AOwner);
  ~TF_Recebimento_Titulo_Banco() override;

  double seq_conta = 0;
  double seq_movimento_bancario = 0;
  QString operacao;

  TGroupBox *GroupBox1;
  TDBGrid *DBGrid1;
  TPopupMenu *PopupMenu1;
  TMenuItem *Modifica1, *Exclui1;
  TSpeedButton *b_modifica, *b_exclui, *b_conta, *b_historico, *b_especie;
  TEdit *Edit3, *Edit5, *Edit6, *Edit7;
  TMaskEdit *DateEdit1;
  TLabel *Label12, *Label6, *Label22, *Label16, *Label11, *Label13, *Label9, *Label14;
  TQuery *Q_Work_Recebimento;

  void FormCreate(TComponent *Sender);
  void FormDestroy(TComponent *Sender);
  void FormShow(TComponent *Sender);
  void B_OKClick(TComponent *Sender) override;
  void B_CancelaClick(TComponent *Sender) override;
  void b_modificaClick(TComponent *Sender);
  void b_excluiClick(TComponent *Sender);
  // A sender shows the message of a refusal; without one the check is silent.
  void Edit3Exit(TComponent *Sender);
  void Edit5Exit(TComponent *Sender);
  void Edit7Exit(TComponent *Sender);
  void b_contaClick(TComponent *Sender);
  void b_historicoClick(TComponent *Sender);
  void b_especieClick(TComponent *Sender);

  // The group of the titles a settlement dialog settles (shared by the settlement dialogs):
  // the screen's work list with its amounts, the gross one under its caption, and its
  // "Modifica" and "Exclui" buttons, which its popup items and a double click press.
  static void CriaTitulos(TForm *Form, const char *CaptionBruto, int Largura, int Altura, TGroupBox *&GroupBox1,
                          TDBGrid *&DBGrid1, TPopupMenu *&PopupMenu1, TMenuItem *&Modifica1, TMenuItem *&Exclui1,
                          TSpeedButton *&b_modifica, TSpeedButton *&b_exclui);
  // The bank accounts a settlement may move (shared by the settlement dialogs): active,
  // allowed for the screen's settlement type, of the local or its branches when the
  // installation works by local. The account of a number among them, with its bank and
  // agency (empty when none); its name, bank and agency shown in the five labels.
  static std::unique_ptr<TQuery> Conta(const QString &Numero);
  static void MostraConta(TQuery *Conta, TLabel *Nome, TLabel *Banco, TLabel *NomeBanco, TLabel *Agencia,
                          TLabel *NomeAgencia);
  // The lookup of those accounts: number (the answer), name, agency and, when asked, bank.
  static QVariant PesquisaConta(bool ComBanco);

private:
  bool GeraDocumentoSequencial() const;
  static QString CondicaoContas();
  static void ParametrosContas(TQuery *Consulta);
  void Totaliza();
};

extern TF_Recebimento_Titulo_Banco *F_Recebimento_Titulo_Banco;
