#pragma once
// The seven dialogs of the bank's cheque drawing: each edits where one printed item goes
// (a line and a column of the form), bound straight to F_Banco's bank row, so the values
// stay there until the bank is saved or cancelled. The due date adds the text printed
// before it, the year how many digits it prints.
#include "C_Form.h"

#include <DBCtrls.h>
#include <cxEdits.h>

// Which item a dialog edits.
struct TPosicaoCheque {
  const char *Nome, *Titulo, *CampoLinha, *CampoColuna;
};

class TF_Detalhe_Banco_Cheque : public TF_Single_Form {
public:
  TF_Detalhe_Banco_Cheque(TComponent *AOwner, const TPosicaoCheque &posicao);

  TcxDBSpinEdit *SpinEdit1, *SpinEdit2;  // line, column

  void FormShow(TComponent *Sender) override;
  void B_SairClick(TComponent *Sender) override;

protected:
  TDataSource *DS_Banco;
};

class TF_Detalhe_Banco_Cheque_Valores : public TF_Detalhe_Banco_Cheque {
public:
  explicit TF_Detalhe_Banco_Cheque_Valores(TComponent *AOwner);
};
class TF_Detalhe_Banco_Cheque_Extenso : public TF_Detalhe_Banco_Cheque {
public:
  explicit TF_Detalhe_Banco_Cheque_Extenso(TComponent *AOwner);
};
class TF_Detalhe_Banco_Cheque_Extenso2 : public TF_Detalhe_Banco_Cheque {
public:
  explicit TF_Detalhe_Banco_Cheque_Extenso2(TComponent *AOwner);
};
class TF_Detalhe_Banco_Cheque_Nominal : public TF_Detalhe_Banco_Cheque {
public:
  explicit TF_Detalhe_Banco_Cheque_Nominal(TComponent *AOwner);
};
class TF_Detalhe_Banco_Cheque_Data : public TF_Detalhe_Banco_Cheque {
public:
  explicit TF_Detalhe_Banco_Cheque_Data(TComponent *AOwner);
};

class TF_Detalhe_Banco_Cheque_Ano : public TF_Detalhe_Banco_Cheque {
public:
  explicit TF_Detalhe_Banco_Cheque_Ano(TComponent *AOwner);
  TQuery *Q_QuantidadeCasas;
  TDataSource *DS_QuantidadeCasas;
  TDBLookupComboBox *DBLookupComboBox1;
  void FormShow(TComponent *Sender) override;
};

class TF_Detalhe_Banco_Cheque_Vencimento : public TF_Detalhe_Banco_Cheque {
public:
  explicit TF_Detalhe_Banco_Cheque_Vencimento(TComponent *AOwner);
  TDBEdit *DBEdit1;
  // Its show is the framework's alone: the line receives no focus of its own.
  void FormShow(TComponent *Sender) override;
};
