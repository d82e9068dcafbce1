#pragma once
// "Detalhe Tributação de Impostos": one tax summary row of the note in the editor, bound
// to its DS_Tributacao_Saida: the tax, its CFOP, how it is taxed, base, rate, value,
// corresponding ICMS rate and observations. A change that really alters the row makes the
// editor have the database validate the note when it closes.
#include "C_DetailGrid5.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_NotasFiscaisDetalhe;

class TF_NotasFiscaisTributacaoDetalhe : public TF_DetailGrid5 {
public:
  TF_NotasFiscaisTributacaoDetalhe(TComponent *AOwner, TF_NotasFiscaisDetalhe *Editor);

  TDBEdit *DBEdit1, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit6, *DBEdit2, *DBEdit7;
  TSpeedButton *btnNatureza, *b_imposto;
  TDBText *DBTextNome, *DBTextImposto;
  TDBRadioGroup *ZoruzoDBRadioGroup2;
  TLabel *lblBase;

  void FormShow(TComponent *Sender) override;
  void B_GravaClick(TComponent *Sender) override;
  void btnNaturezaClick(TComponent *Sender);
  void DBEdit1Exit(TComponent *Sender);
  void b_impostoClick(TComponent *Sender);
  void DBEdit3Exit(TComponent *Sender);
  void DBEdit5Change(TComponent *Sender);
  void ZoruzoDBRadioGroup2Click(TComponent *Sender);
  void HabilitaDesabilita();
  void CalculaImpostoDebitado();

private:
  TF_NotasFiscaisDetalhe *editor;
  void Estado(TWinControl *Controle, bool Habilitado, TColor Desabilitado = clMenu);
  // Caption, rate and value edits of a taxation (the rate only when asked), the rate of a
  // tax substitution greyed with its own colour.
  void EstadosPorTributacao(int Escolha, bool Aliquota, TColor AliquotaSubstituicao);
};

extern TF_NotasFiscaisTributacaoDetalhe *F_NotasFiscaisTributacaoDetalhe;
