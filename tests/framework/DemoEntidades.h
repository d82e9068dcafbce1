#pragma once
// Demonstration screens over KOVRA_VEN.ENTIDADE built as the system's screens are:
// a browse screen derived from TF_EntryGrid5 and its record editor derived from
// TF_DetailGrid5, each extending the base's handlers and calling the base first.
#include "C_DetailGrid5.h"
#include "C_EntryGrid5.h"

#include <DBGrids.h>
#include <cxEdits.h>

class TF_EntidadeDetalhe : public TF_DetailGrid5 {
public:
  explicit TF_EntidadeDetalhe(TComponent *AOwner);

  TDataSource *DS_Entidade;
  TGroupBox *GroupBox1;
  TDBEdit *DBEdit_Codigo, *DBEdit_RazaoSocial, *DBEdit_Fantasia, *DBEdit_CpfCnpj, *DBEdit_UF, *DBEdit_Email;
  TcxDBCheckBox *DBCheckBox_Ativa;

  void NovoRegistro(TQuery *MTable) override;
  void AlteraRegistro(TQuery *MTable) override;
  void Novo() override;

private:
  TDBEdit *Campo(const QString &nome, const QString &rotulo, const QString &campo, int left, int top, int width);
};

class TF_Entidades : public TF_EntryGrid5 {
public:
  explicit TF_Entidades(TComponent *AOwner);

  TDBGrid *DBGrid1;
  TF_EntidadeDetalhe *F_EntidadeDetalhe = nullptr;

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void B_AlteraClick(TComponent *Sender) override;
  void B_ExcluiClick(TComponent *Sender) override;
  void B_LocalizaClick(TComponent *Sender) override;
};
