#pragma once
// "Dados XML": one supplier document into the product-mapping screens: an NF-e by its key from
// the document manager, a CT-e from a file or found by its key in a folder. Every file goes
// through the checked reader; the folder mode keeps its folders as the machine's preferences
// and moves the imported file to the backup folder once the mapping saved the invoice.
#include "C_Form5.h"

#include <ExtCtrls.h>
#include <StdCtrls.h>

#include <memory>

class TConexaoManagerEdoc;
class TOpenDialog;
class TSupplierDocument;

class TF_Dados_XML_Novo : public TF_Single_Form5 {
public:
  explicit TF_Dados_XML_Novo(TComponent *AOwner);
  ~TF_Dados_XML_Novo() override;

  TRadioGroup *RGPTIPO;           // "Tipo Documento": NFe, CTe
  TRadioGroup *RGTipoImportacao;  // "Tipo Importação": Arquivo, Pasta (CT-e only)
  TLabel *lblComando, *lblChaveAcesso, *lblCaminhoBackup;
  TEdit *edt_ChaveAcesso;  // the key, the file or the folder
  TEdit *edtChaveAcesso;   // folder mode: the key looked for in the file names
  TEdit *edtCaminhoBackup;
  TSpeedButton *b_arquivo, *btnImportacaoPasta, *btnCaminhoBackup, *B_Importa;
  TOpenDialog *OpenDialog1;
  TQuery *Q_ParametrosEDoc;
  std::unique_ptr<TConexaoManagerEdoc> IdHTTP1;  // the document manager's wire
  double codEmpresa = 0;
  QString edoc_delimitador, identificacao_ambiente_nfe, ServerURL;
  // Developer mode (Ctrl+Shift+M, off at every showing): an NF-e read from the local file
  // named by the key, through the same checked reader.
  bool ModoDesenvolvedor = false;

  // The company's document-manager settings checked (each missing one raises), then the dialog.
  void ImportaXML(TComponent *Sender, const QVariant &Empresa);
  // Folder mode: the file of the last import written to the backup folder and removed.
  void moverXML();
  void rdgTipoDocumentoClick(TComponent *Sender);
  void RGTipoImportacaoClick(TComponent *Sender);
  void B_ImportaClick(TComponent *Sender);
  void FormShow(TComponent *Sender) override;
  // An error reply of the manager raised as its message (its not-found with the advice).
  void VerificaErroGerenciador(const QString &Retorno);

private:
  QString pastaImportada, pastaBackup, arquivoImportado;
  QByteArray xmlImportado;
  void Preferencia(const QString &Nome, const QString &Valor);
  QString Preferencia(const QString &Nome) const;
  void Entrega(const TSupplierDocument &Documento, const QString &Especie);
};

extern TF_Dados_XML_Novo *F_Dados_XML_Novo;
