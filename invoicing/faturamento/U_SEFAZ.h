#pragma once
// Whether a company's state registration is enabled at the state tax
// authority's taxpayer registry, with its name and address; replies younger
// than a day are kept in the database.
#include <ExtCtrls.h>
#include <StdCtrls.h>

#include <Forms.h>

struct TXMLCadastro {
  QString XML, SituacaoRetorno, MotivoRetorno, SituacaoCadastro, Nome, Fantasia, CNPJ, IE, Endereco, Numero, Bairro,
      Cidade, CEP, UF, RegimeApuracao, CNAE;
};

enum TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

class TF_CEP;

class TF_SEFAZ : public TForm {
 public:
  explicit TF_SEFAZ(TComponent *AOwner);
  ~TF_SEFAZ() override;

  TLabel *Label1, *LTipoDocumento, *Label3, *LProgresso, *Label4, *L_nome, *Label5, *Label6, *L_cep;
  TComboBox *cmbUF;
  TEdit *edDocumento;
  TButton *cxButton1, *b_confirmar;
  TPanel *Panel1;
  TRadioButton *R_endereco1, *R_endereco2;
  TXMLCadastro XMLCadastro;

  int ConsultaCNPJ(double CodigoEmpresa, const QString &CNPJ, const QString &UF);
  int ConsultaNovoCNPJ(double CodigoEmpresa, const QString &CNPJ);
  QString NomeDocumento() const;
  void Inicializa(double CodigoEmpresa);
  static bool FindString(const QString &sSubString, const QString &sString);
  static QString GetValueTag(const QString &sTag, const QString &sXML);

  void cxButton1Click(TComponent *Sender);
  void b_confirmarClick(TComponent *Sender);
  TF_CEP *F_CEP() const { return _F_CEP; }

 private:
  void ConsultaCadastroSefaz(const QString &CNPJ, const QString &UF, TXMLCadastro &Cadastro);
  void Progresso(const QString &Texto);
  // The address fields of a registration block into the record and the panel.
  void LeEndereco(const QString &Bloco, TXMLCadastro &Cadastro);

  double _CodigoEmpresa = 0;
  TTipoDocumentoConsulta _TipoDocumento = tdCNPJ;
  QString _Documento;
  int _Resultado = -1;
  TF_CEP *_F_CEP = nullptr;
  int v_Height = 0;
};
extern TF_SEFAZ *F_SEFAZ;
